/*
 * Offers a button that rebuilds the quote and job list, with a progress bar and a hidden list of
 * job files. FormShow loads that list from the data folder, and Button1Click then starts the
 * rebuild. The work is done in the jobs functions that jlistredraw and joblistaction forward to;
 * this window only supplies the controls.
 */
#include "windows/main/form54.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_list_rebuild.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

TForm54* Form54 = nullptr;

TForm54::TForm54(forms::TComponent* owner) : forms::TForm(owner, "TForm54", "Form54") {
    setCaption("Regenerate Quote/Job List");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 200);

    const forms::layout::Builder ui(*this);
    forms::TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    const char* const texts[] = {"This function is to regenerate both the quote/job list,",
                                 "and the list of pending jobs.",
                                 "This may be necessary, when adding job(s) from another",
                                 "computer, and the quote/job list and pending job lists ", "need updating."};
    // Lines are 16 apart: the fifth label, i = 4, sits at 12 + 64 = 76 and so stays clear of the
    // progress bar at 100.
    for (int i = 0; i < 5; ++i)
        *labels[i] = ui.label(this, "Label" + std::to_string(i + 1), texts[i], 16, 12 + 16 * i, 320);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 16, 100, 320, 18);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
    Button1 = ui.button(this, "Button1", "Regenerate Job List", 16, 132, 150);
    Button2 = ui.button(this, "Button2", "Close", 261, 132);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    // Covers the same area as the labels, so it must stay hidden; it is there for its list of
    // *.pjf files.
    FileListBox1 = ui.place<forms::TFileListBox>(this, "FileListBox1", 16, 12, 320, 80);
    FileListBox1->setMask("*.pjf");
    FileListBox1->setVisible(false);
    wire();
}

void TForm54::wire() {
    OnShow = forms::handler(this, &TForm54::FormShow);
    Button1->OnClick = forms::handler(this, &TForm54::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm54::Button2Click);
}

// The list is pointed elsewhere first so that it is read afresh at every opening.
void TForm54::FormShow(forms::TObject*) {
    FileListBox1->setDirectory(startup::run().ConfigFolder);
    // The folder in the settings window's field comes first; the run state's DataFolder is used
    // only when Form4 does not exist. This has to be the last call, or the list would show the
    // configuration folder.
    FileListBox1->setDirectory(Form4 ? Form4->Edit1->Text() : startup::run().DataFolder);
}

void TForm54::Button1Click(forms::TObject*) { jlistredraw("l"); }

void TForm54::Button2Click(forms::TObject*) { Close(); }

// The mode is passed on unread, so its meaning is set by jobs::jlistredraw. The jobs:: prefix here
// and below keeps each method from calling itself.
void TForm54::jlistredraw(const std::string& mode) { jobs::jlistredraw(mode); }

void TForm54::joblistaction(const std::string& mode) { jobs::joblistaction(mode); }
