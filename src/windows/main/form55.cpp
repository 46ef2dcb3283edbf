/*
 * Builds and runs the folder exchange window, whose caption decides what it does: the code asks
 * jobs::exchangeModeOf(Caption()) for the mode when it needs one and keeps no copy of it. Showing
 * the window points the hidden file list at the data folder and starts a one-shot timer, which
 * brings up the note for the mode. The directory list steers the file list in the two import
 * modes, and the action button hands the work to jobs::exchangeAction. The caption therefore has
 * to be right before the window is shown.
 */
#include "windows/main/form55.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/folder_exchange.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"
#include "windows/main/form26a.h"

TForm55* Form55 = nullptr;

TForm55::TForm55(forms::TComponent* owner) : forms::TForm(owner, "TForm55", "Form55") {
    setCaption("Import Quote/Job Files From Another Location");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 440, 380);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please                          on a folder where you want to import the", 16,
                      12, 400);
    // Set into the gap of Label1's first line.
    Label2 = ui.label(this, "Label2", "double click", 58, 12, 70);
    Label2->setFontStyle(forms::fsBold);
    Label4 = ui.label(this, "Label4", "files from", 16, 28, 400);

    DirectoryListBox1 = ui.place<forms::TDirectoryListBox>(this, "DirectoryListBox1", 16, 52, 400, 216);
    DirectoryListBox1->setTabOrder(0);
    // The chosen folder's whole path, over two lines when it is long.
    Label3 = ui.label(this, "Label3", "", 16, 272, 400);
    // With automatic sizing off, the label keeps the fixed 400 by 30 box set below, so a long path
    // wraps inside it.
    Label3->setAutoSize(false);
    Label3->setWordWrap(true);
    Label3->SetBounds(16, 272, 400, 30);
    // The directory list writes its current path into Label3 itself, so no handler here has to.
    DirectoryListBox1->setDirLabel(Label3);
    FileListBox1 = ui.place<forms::TFileListBox>(this, "FileListBox1", 16, 52, 400, 216);
    FileListBox1->setMask("*.pjf");
    FileListBox1->setVisible(false);

    Button1 = ui.button(this, "Button1", "Import", 260, 308);
    Button1->setTabOrder(1);
    Button2 = ui.button(this, "Button2", "Close", 341, 308);
    // The modal result closes the window, which is why wire() gives this button no handler.
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    Button2->setTabOrder(2);
    Button3 = ui.button(this, "Button3", "Home Folder", 16, 308, 100);
    Button3->setTabOrder(3);
    Timer1 = create<forms::TTimer>("Timer1");
    // Off until FormShow starts it, so that the second is counted from the opening and not from
    // construction.
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);
    wire();
}

// Runs last in the constructor because it dereferences the controls made there.
void TForm55::wire() {
    OnShow = forms::handler(this, &TForm55::FormShow);
    Timer1->OnTimer = forms::handler(this, &TForm55::Timer1Timer);
    DirectoryListBox1->OnChange = forms::handler(this, &TForm55::DirectoryListBox1Change);
    Button1->OnClick = forms::handler(this, &TForm55::Button1Click);
    Button3->OnClick = forms::handler(this, &TForm55::Button3Click);
}

void TForm55::FormShow(forms::TObject*) {
    if (Form26a) Form26a->ProgressBar1->setPosition(0);
    // Export and synchronize keep this folder, because DirectoryListBox1Change moves the file list
    // in the import modes only.
    FileListBox1->setDirectory(startup::run().DataFolder);
    // The directory list opens where it was left, at first at the home folder.
    if (DirectoryListBox1->Directory().empty()) DirectoryListBox1->setDirectory(rtl::homeFolder());
    Timer1->setEnabled(true);
}

void TForm55::Timer1Timer(forms::TObject*) {
    // Stopped before the message box opens: the box runs its own message loop, in which a running
    // timer would fire again and stack up further notes.
    Timer1->setEnabled(false);
    const char* note = nullptr;
    switch (jobs::exchangeModeOf(Caption())) {
        case jobs::ExchangeMode::Synchronize:
            note =
                "Please note with the synchronization the latest copy of all your quotes/jobs && settings are placed "
                "in your current working directory as well as your destination location.\n\r\n\rIf your other "
                "location is the working directory of another copy of this software, please close that copy down "
                "before and during the synchronizing process takes place.";
            break;
        case jobs::ExchangeMode::ImportJobs:
            note =
                "Please note if a quote/job is imported and there is already a quote/job with the same filename in "
                "your directory, this is only imported if this is the latest copy.";
            break;
        case jobs::ExchangeMode::ExportJobs:
            note =
                "Please note if a quote/job is exported and there is already a quote/job with the same filename in "
                "your destination directory, this is only exported if this is the latest copy.\n\r\n\rIf your "
                "other location is the working directory of another copy of this software, you are advised to close "
                "that copy down before and during the synchronizing process takes place.";
            break;
        // ImportSettings ends up here, so note stays null and no message appears.
        default:
            break;
    }
    if (note) forms::MessageDlg(note, forms::TMsgDlgType::mtInformation, forms::mbOK);
}

void TForm55::DirectoryListBox1Change(forms::TObject*) {
    const jobs::ExchangeMode mode = jobs::exchangeModeOf(Caption());
    // An import takes its files from the chosen folder, so the hidden list has to follow the
    // selection.
    if (mode == jobs::ExchangeMode::ImportJobs || mode == jobs::ExchangeMode::ImportSettings)
        FileListBox1->setDirectory(DirectoryListBox1->Directory());
}

void TForm55::Button1Click(forms::TObject*) {
    // A false result leaves the window open, so the user can pick another folder or try again.
    if (jobs::exchangeAction()) Close();
}

void TForm55::Button3Click(forms::TObject*) { DirectoryListBox1->setDirectory(rtl::homeFolder()); }

void TForm55::buttondo() { jobs::buttondo(); }

rtl::TDateTime TForm55::FileLastModified2(const std::string& path) { return jobs::FileLastModified2(path); }
