/*
 * Builds the variable picker and decides when it may close with mrOk. The constructor creates the
 * controls and then connects the handlers; afterwards the combo's ItemIndex is what counts, with
 * -1 meaning that no listed variable is chosen. Ok goes through Button1Click, which tests that
 * index, while Cancel closes without a handler.
 */
#include "windows/text/form13.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(forms::TComponent* owner) : forms::TForm(owner, "TForm13", "Form13") {
    setCaption("Insert Variable");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 400, 204);
    buildControls();
    // Must follow buildControls, since the control pointers are null until then.
    wire();
}

void TForm13::buildControls() {
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Variable Name:", 16, 19);
    ComboBox1 = ui.combo(this, "ComboBox1", 104, 16, 272, {}, "Please Select...");
    ComboBox1->setDropDownCount(20);
    ComboBox1->setTabOrder(0);

    RadioGroup1 = ui.group(this, "RadioGroup1", "Variable Options:", 16, 48, 360, 96);
    RadioButton1 = ui.place<forms::TRadioButton>(RadioGroup1, "RadioButton1", 12, 20, 336, 17);
    RadioButton1->setCaption("Normal (Variable Value Only)");
    // Gives the options a definite starting state; with RadioButton1 unchecked, optionDelimiters
    // takes the option and value kind.
    RadioButton1->setChecked(true);
    RadioButton1->setTabOrder(0);
    RadioButton2 = ui.place<forms::TRadioButton>(RadioGroup1, "RadioButton2", 12, 44, 336, 17);
    RadioButton2->setCaption("Include Option and Value only if not \"No\" or \"None\"");
    RadioButton2->setTabOrder(1);
    CheckBox2 = ui.check(RadioGroup1, "CheckBox2", "Include Padding for Uniform Columns (if Applicable)", 12, 68, 336);
    CheckBox2->setTabOrder(2);
    RadioGroup1->setTabOrder(1);

    Button1 = ui.button(this, "Button1", "Ok", 116, 160);
    Button1->setDefault(true);
    Button1->setTabOrder(2);
    Button2 = ui.button(this, "Button2", "Cancel", 208, 160);
    Button2->setCancel(true);
    // The button's own modal result ends the dialog, so wire connects no click handler to it.
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(3);
}

void TForm13::wire() {
    ComboBox1->OnChange = forms::handler(this, &TForm13::ComboBox1Change);
    Button1->OnClick = forms::handler(this, &TForm13::Button1Click);
}

void TForm13::ComboBox1Change(forms::TObject* /*Sender*/) {
    // This only warns: the typed text stays and the dialog remains open.
    if (ComboBox1->ItemIndex() == -1)
        forms::MessageDlg("Invalid Input for Variable Name", forms::TMsgDlgType::mtError, forms::mbOK);
}

void TForm13::Button1Click(forms::TObject* /*Sender*/) {
    // Tested again here because the combo's change handler does not run when the user presses Ok
    // without touching the list.
    if (ComboBox1->ItemIndex() == -1) {
        forms::MessageDlg("Invalid Input", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    setModalResult(forms::mrOk);
}
