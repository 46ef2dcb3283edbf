/*
 * Builds the folder picker and turns the folder opened in its list into the files location. Apart
 * from a folder made with Button3, nothing outside the dialog changes until OKroutine writes the
 * DataFolderChanged flag and the location text on Form4. Paths lose their trailing delimiter
 * before they go to the list box.
 */
#include "windows/settings/form22.h"

#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/data_folder_move.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

TForm22* Form22 = nullptr;

TForm22::TForm22(forms::TComponent* owner) : forms::TForm(owner, "TForm22", "Form22") {
    setCaption("Folder Location");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 380, 370);

    const forms::layout::Builder ui(*this);
    // "Please double click on a folder:", the two words in bold in the gap of the sentence.
    Label1 = ui.label(this, "Label1", "Please", 16, 14, 40);
    Label3 = ui.label(this, "Label3", "double click", 57, 14, 80);
    Label3->setFontStyle(forms::fsBold);
    Label4 = ui.label(this, "Label4", "on a folder:", 140, 14, 120);
    Label2 = ui.label(this, "Label2", "", 16, 36, 340);
    DirectoryListBox1 = ui.place<forms::TDirectoryListBox>(this, "DirectoryListBox1", 16, 56, 340, 240);
    DirectoryListBox1->setTabOrder(0);
    // The list box keeps the linked label showing its current directory, so no handler here has to
    // update Label2.
    DirectoryListBox1->setDirLabel(Label2);
    Button3 = ui.button(this, "Button3", "Create Folder...", 16, 310, 110);
    Button3->setTabOrder(1);
    Button1 = ui.button(this, "Button1", "OK", 196, 310);
    Button1->setDefault(true);
    Button1->setTabOrder(2);
    Button2 = ui.button(this, "Button2", "Cancel", 280, 310);
    Button2->setCancel(true);
    // Cancel closes the dialog through the button's own modal result, which is why wire() gives it
    // no handler.
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(3);
    wire();
}

void TForm22::wire() {
    Button1->OnClick = forms::handler(this, &TForm22::Button1Click);
    Button3->OnClick = forms::handler(this, &TForm22::Button3Click);
}

void TForm22::openAt(const std::string& folder) {
    // A stored folder may have been deleted or its drive unplugged, so the list falls back to a
    // starting point instead of a missing path.
    const std::string start = rtl::DirectoryExists(folder) ? folder : rtl::homeFolder();
    DirectoryListBox1->setDirectory(rtl::ExcludeTrailingPathDelimiter(start));
}

void TForm22::Button1Click(forms::TObject*) { setModalResult(forms::mrOk); }

void TForm22::Button3Click(forms::TObject*) {
    const std::string made =
        startup::createPickedFolder(rtl::IncludeTrailingPathDelimiter(DirectoryListBox1->Directory()));
    // An empty result means there is no new folder to open, and the list stays where it was.
    if (!made.empty()) DirectoryListBox1->setDirectory(rtl::ExcludeTrailingPathDelimiter(made));
}

void TForm22::OKroutine() {
    startup::RunState& state = startup::run();
    const std::string location = startup::chosenFilesLocation(DirectoryListBox1->Directory());
    // The folder the program works in, reached by another path, stays under its own name.
    state.DataFolderChanged = !startup::sameFolder(location, state.PreviousDataFolder);
    // Relies on the flag set just above: for the same folder the earlier spelling is put back, not
    // the one just picked.
    Form4->Edit1->setText(state.DataFolderChanged ? location : state.PreviousDataFolder);
}
