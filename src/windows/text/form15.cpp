/*
 * Lets the user pick a report title and accepts it only if it passes the list check. Button1Click
 * sets the modal result once the choice is valid; OKroutine then asks for confirmation and starts
 * the deletion, so nothing is deleted while the choice is still being made.
 */
#include "windows/text/form15.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "startup/job_file_check.h"

TForm15* Form15 = nullptr;

TForm15::TForm15(forms::TComponent* owner) : forms::TForm(owner, "TForm15", "Form15") {
    setCaption("Delete Report");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 300, 130);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Delete Report:", 16, 27);
    // The prompt is only starting text, not an item, so pressing OK without choosing is normally
    // refused by the list check.
    ComboBox1 = ui.combo(this, "ComboBox1", 100, 24, 180, {}, "Please Select...");
    ComboBox1->setTabOrder(0);
    // Gets no modal result here, unlike Cancel: Button1Click must check the choice before the
    // window may close.
    Button1 = ui.button(this, "Button1", "OK", 124, 64);
    Button1->setDefault(true);
    Button1->setTabOrder(1);
    Button2 = ui.button(this, "Button2", "Cancel", 205, 64);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(2);
    wire();
}

void TForm15::wire() {
    ComboBox1->OnChange = forms::handler(this, &TForm15::ComboBox1Change);
    Button1->OnClick = forms::handler(this, &TForm15::Button1Click);
}

void TForm15::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->ItemIndex() < 0)
        forms::MessageDlg("Invalid Input for Report", forms::TMsgDlgType::mtError, forms::mbOK);
}

// The second and third tests matter only for a report really titled so.
void TForm15::Button1Click(forms::TObject*) {
    const std::string text = ComboBox1->Text();
    // The first failing test supplies the message; null means the choice is accepted.
    const char* error = !startup::checkcombo(text, *ComboBox1)
                            ? "Invalid Input, please select a report from the drop down list"
                        : text == "Please Select..." ? "Invalid Input for Variable"
                        : text == "Please select..." ? "Invalid Input for Variable"
                                                     : nullptr;
    if (error) {
        forms::MessageDlg(error, forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // Closes the window; reached only after the tests pass.
    setModalResult(forms::mrOk);
}

void TForm15::OKroutine() {
    // Any answer but Yes leaves the report alone.
    if (forms::MessageDlg("Are you sure you want to delete the " + ComboBox1->Text() + " report?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes)
        deletereport();
}
