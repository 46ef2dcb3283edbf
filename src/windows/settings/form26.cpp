/*
 * Shows a progress window and starts the folder move from a timer instead of from the show event
 * itself. The work is therefore called from a later timer message, once FormShow has returned, and
 * is done by transferfiles on Form4.
 */
#include "windows/settings/form26.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

TForm26* Form26 = nullptr;

TForm26::TForm26(forms::TComponent* owner) : forms::TForm(owner, "TForm26", "Form26") {
    setCaption("Transferring Files Across");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 130);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please wait while your files are transferred", 20, 20, 310);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 20, 48, 310, 20);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
    Timer1 = create<forms::TTimer>("Timer1");
    // The timer stays off until FormShow, so creating the form cannot start a move. With the
    // interval of 1000 ms the first tick comes about a second after showing, which leaves time for
    // the window to be painted.
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);
    wire();
}

void TForm26::wire() {
    OnShow = forms::handler(this, &TForm26::FormShow);
    Timer1->OnTimer = forms::handler(this, &TForm26::Timer1Timer);
}

void TForm26::FormShow(forms::TObject*) { Timer1->setEnabled(true); }

// While a question of the move is open the timer goes on ticking; the flag keeps those ticks from
// starting the move again.
void TForm26::Timer1Timer(forms::TObject*) {
    if (!startup::run().FolderMoveStarted) Form4->transferfiles();
}
