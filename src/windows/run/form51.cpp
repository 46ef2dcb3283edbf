/*
 * Builds the Custom Size dialog: creates its controls at fixed places and ties the form's showing
 * and the OK button to their handlers. The constructor calls wire() last, because wiring
 * dereferences Button1, which has to exist by then. Cancel closes through its own modal result,
 * while OK gets none here, since Button1Click sets it once both sides have passed.
 */
#include "windows/run/form51.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm51* Form51 = nullptr;

TForm51::TForm51(forms::TComponent* owner) : forms::TForm(owner, "TForm51", "Form51") {
    setCaption("Custom Size");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 320, 250);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Custom Size Description:", 16, 16, 180);
    Edit1 = ui.edit(this, "Edit1", 16, 32, 180);
    Label5 = ui.label(this, "Label5", "e.g. A4", 204, 36);
    Label2 = ui.label(this, "Label2", "Length*:", 16, 64, 90);
    Edit2 = ui.edit(this, "Edit2", 16, 80, 90);
    Label3 = ui.label(this, "Label3", "Width*:", 120, 64, 90);
    Edit3 = ui.edit(this, "Edit3", 120, 80, 90);
    Label2->setFontColor(forms::clRed);
    Label3->setFontColor(forms::clRed);
    Label6 = ui.label(this, "Label6", "* Mandatory Fields", 16, 108);
    GroupBox1 = ui.group(this, "GroupBox1", "Measurement:", 16, 128, 194, 44);
    RadioButton1 = ui.place<forms::TRadioButton>(GroupBox1, "RadioButton1", 8, 18, 84, 17);
    RadioButton1->setCaption("Millimeters");
    RadioButton2 = ui.place<forms::TRadioButton>(GroupBox1, "RadioButton2", 100, 18, 84, 17);
    RadioButton2->setCaption("Inches");
    // Just a starting state: FormShow picks the unit again from the settings on each showing, so a
    // changed default here would not be seen by the user.
    RadioButton1->setChecked(true);
    Label4 = ui.label(this, "Label4", "", 230, 108);
    Label4->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 136, 184);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 220, 184);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Edit1->setTabOrder(0);
    Edit2->setTabOrder(1);
    Edit3->setTabOrder(2);
    wire();
}

void TForm51::wire() {
    OnShow = forms::handler(this, &TForm51::FormShow);
    Button1->OnClick = forms::handler(this, &TForm51::Button1Click);
}
