/*
 * Shows the twelve report slots as radio buttons and runs the main window's Print/Edit command for
 * the chosen one. FormShow takes captions and visibility from the Print/Edit menu items and moves
 * a hidden choice to a visible slot. OKroutine tests visibility once more, which covers the case
 * where no slot is in use.
 */
#include "windows/text/form58.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "paperwork/text/slot_choices.h"
#include "startup/main_window_view.h"
#include "windows/main/form1.h"

#include <algorithm>

TForm58* Form58 = nullptr;

TForm58::TForm58(forms::TComponent* owner) : forms::TForm(owner, "TForm58", "Form58") {
    setCaption("Print Reports");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 290, 331);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Which Report would you line to print:", 8, 10);
    RadioGroup1 = ui.group(this, "RadioGroup1", "Available Reports:", 8, 32, 266, 217);
    // The choices are created after the frame, so they lie over it.
    RadioButton = paperwork::makeSlotChoices(ui, this, 48);
    const paperwork::ChooserButtons buttons = paperwork::makeChooserButtons(ui, this, 256);
    Bevel1 = buttons.bevel;
    Button1 = buttons.ok;
    Button2 = buttons.close;
    RadioButton[0]->setChecked(true);
    wire();
}

void TForm58::wire() { OnShow = forms::handler(this, &TForm58::FormShow); }

void TForm58::FormShow(forms::TObject*) {
    Form1->allpanels();
    paperwork::showSlotChoices(RadioButton, startup::mainMenus().pep);
    // A choice left on a slot that has since become free would print that free slot.
    const auto chosen = std::find_if(RadioButton.begin(), RadioButton.end(), [](auto* b) { return b->Checked(); });
    // The first visible slot in slot order. With slots 2 and 5 in use and the choice left on slot
    // 3, slot 2 becomes the choice. With none in use this is end(), and the hidden choice stays
    // checked.
    const auto shown = std::find_if(RadioButton.begin(), RadioButton.end(), [](auto* b) { return b->Visible(); });
    if (chosen != RadioButton.end() && !(*chosen)->Visible() && shown != RadioButton.end()) (*shown)->setChecked(true);
}

void TForm58::OKroutine() {
    using Command = void (TForm1::*)(forms::TObject*);
    // The position ties a command to its slot, not the number in its name: slot 5 runs pep14Click
    // and slot 10 runs N4Click. Keep the order when editing.
    static constexpr std::array<Command, 12> printEdit = {
        &TForm1::pep13Click, &TForm1::pep21Click, &TForm1::pep31Click,  &TForm1::pep41Click,
        &TForm1::pep14Click, &TForm1::pep61Click, &TForm1::pep71Click,  &TForm1::pep81Click,
        &TForm1::pep91Click, &TForm1::N4Click,    &TForm1::pep111Click, &TForm1::pep121Click};
    for (std::size_t i = 0; i < RadioButton.size(); ++i)
        if (RadioButton[i]->Checked() && RadioButton[i]->Visible()) (Form1->*printEdit[i])(this);
}
