/*
 * Builds the dialog in its constructor and lets OK through only when both edits hold text. The
 * controls are created first, then wire() attaches the click handler of OK; the exit button gets
 * none, because its modal result is set in advance. The handler tests the name, then the folder,
 * and stops at the first failure. Nothing is stored here: the accepted texts stay in Edit1 and
 * Edit2.
 */
#include "windows/main/form69.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

#include <string>

TForm69* Form69 = nullptr;

TForm69::TForm69(forms::TComponent* owner) : forms::TForm(owner, "TForm69", "Form69") {
    setCaption("Missing information for this software");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 560, 300);

    // The texts are lines of one column, each as wide as the column.
    const forms::layout::Builder ui(*this);
    constexpr int kTextWidth = 520;
    // Used for both the sentence in Label7 and the starting text of Edit2, so the two agree: a
    // home folder of /home/u gives /home/u/pjf.
    const std::string defaultFolder = rtl::homeFolder() + "/pjf";
    Label1 = ui.label(
        this, "Label1",
        "We're sorry when loading the correct files we noticed one of this files was either missing some critical", 16,
        12, kTextWidth);
    Label2 = ui.label(this, "Label2", "infomation or there was an error in the file.", 16, 28, kTextWidth);
    Label3 =
        ui.label(this, "Label3", "If this dialog box keeps appearing, please check the filepath loation below:", 16, 52,
                 kTextWidth);
    Label4 = ui.label(this, "Label4",
                      "This information is easily restored, can you please fill in the missing information:", 16, 76,
                      kTextWidth);
    Label5 = ui.label(this, "Label5", "Your first name (for username purposes):", 16, 104, kTextWidth);
    Label6 = ui.label(this, "Label6", "Filepath for working files", 16, 152, kTextWidth);
    Label7 = ui.label(this, "Label7",
                      "The file location of your working files. By default this was set to " + defaultFolder +
                          ", but you may have changed this.",
                      16, 196, kTextWidth);
    // The folder's name makes the sentence as long as the home folder's path: it goes on in a
    // second line above the buttons.
    Label7->setWordWrap(true);
    // From top 196 the label ends at 226, just above the buttons at 228.
    Label7->setHeight(30);

    Edit1 = ui.edit(this, "Edit1", 16, 120, 250);
    Edit1->setTabOrder(0);
    Edit2 = ui.edit(this, "Edit2", 16, 168, 520, defaultFolder);
    Edit2->setTabOrder(1);

    Button1 = ui.button(this, "Button1", "OK", 361, 228);
    Button1->setDefault(true);
    Button1->setTabOrder(2);
    // Left 446 plus width 90 ends at 536, level with the right edge of Edit2 (16 plus 520).
    Button2 = ui.button(this, "Button2", "Exit Program", 446, 228, 90);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(3);
    wire();
}

void TForm69::wire() { Button1->OnClick = forms::handler(this, &TForm69::Button1Click); }

// An empty folder would name the root as the data folder, so it is refused like an empty name.
void TForm69::Button1Click(forms::TObject*) {
    if (Edit1->Text().empty()) {
        // The early return leaves the modal result unset, so the window stays open with the focus
        // on the field to correct.
        Edit1->SetFocus();
        forms::MessageDlg("Invalid Input for Your Name", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // Trimmed for the test only: a folder of blanks is refused, but Edit2 keeps its text as typed.
    if (rtl::Trim(Edit2->Text()).empty()) {
        Edit2->SetFocus();
        forms::MessageDlg("Invalid Input for Filepath for working files", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    setModalResult(forms::mrOk);
}
