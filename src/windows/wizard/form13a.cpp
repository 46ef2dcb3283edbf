/*
 * Builds the small variable picker and inserts the chosen variable into a text box of the report
 * wizard. The constructor only lays out the controls; OKroutine later checks the combo's text,
 * finds the target box through the shared run state and writes the token there.
 */
#include "windows/wizard/form13a.h"

#include "forms/dialogs.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/wizard/form50.h"
#include "paperwork/wizard/wizard_token_name.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

TForm13a* Form13a = nullptr;

TForm13a::TForm13a(forms::TComponent* owner) : forms::TForm(owner, "TForm13a", "Form13a") {
    setCaption("Insert Variable");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 400, 120);
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Variable Name:", 16, 20);
    ComboBox1 = ui.combo(this, "ComboBox1", 104, 16, 272, {}, "Please Select...");
    ComboBox1->setDropDownCount(16);
    Button1 = ui.button(this, "Button1", "Ok", 216, 56);
    // The click only sets the modal result; no handler is attached here, so inserting needs a
    // separate call to OKroutine.
    Button1->setModalResult(forms::mrOk);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 300, 56);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
}

void TForm13a::OKroutine() {
    const int entry = ComboBox1->Items().IndexOfExact(ComboBox1->Text());
    if (ComboBox1->Text().empty() || entry < 0) {
        forms::MessageDlg("Invalid Input for Variable Name", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // Form50 must already exist when the target names one of its two boxes, because the pointer is
    // dereferenced without a test.
    const std::string& target = startup::run().InsertVariableTarget;
    forms::TRichEdit* box = target == "Tabsheet8"   ? Form50->RichEdit1
                            : target == "Tabsheet7" ? Form50->RichEdit4
                                                    : nullptr;
    // Any other target ends here silently, with nothing inserted.
    if (!box) return;
    box->setSelText("<<" + wizard::tokenName(ComboBox1->Text(), startup::settings().taxShortName()) + ">>");
}
