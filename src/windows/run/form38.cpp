/*
 * Builds the labour cost dialog in code: the constructor creates and places the controls, and
 * wire() then connects the showing, the time choice, the rate field and OK to their handlers. The
 * handlers use the control pointers without a null test, so wire() has to come after the last
 * control is made.
 */
#include "windows/run/form38.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm38* Form38 = nullptr;

TForm38::TForm38(forms::TComponent* owner) : forms::TForm(owner, "TForm38", "Form38") {
    setCaption("Labor Cost Calculator");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 300, 264);

    const forms::layout::Builder ui(*this);
    constexpr int kLeft = 16;
    constexpr int kTextWidth = 260;
    Label1 = ui.label(this, "Label1", "This calculator works out the cost", kLeft, 12, kTextWidth);
    // Placeholder text: FormShow replaces it with the currency and the rate in force.
    Label4 = ui.label(this, "Label4", "using you hourly rate of xxx", kLeft, 28, kTextWidth);

    std::vector<std::string> times;
    for (const TimeChoice& t : timeChoices()) times.push_back(t.text);
    // "0 Mins" is only a starting text with no entry in the list. ComboBox1Change looks the choice
    // up by its text, so the items have to stay the exact texts of timeChoices().
    ComboBox1 = ui.combo(this, "ComboBox1", kLeft, 52, 160, times, "0 Mins");
    ComboBox1->setDropDownCount(16);
    ComboBox1->setTabOrder(0);
    Label2 = ui.label(this, "Label2", "Cost:", kLeft, 86, 30);
    Label3 = ui.label(this, "Label3", "0.00", kLeft + 36, 86, 120);

    Label5 = ui.label(this, "Label5", "If you would like to change the", kLeft, 118, kTextWidth);
    Label6 = ui.label(this, "Label6", "current hourly rate, please enter", kLeft, 134, kTextWidth);
    Label7 = ui.label(this, "Label7", "the new rate here:", kLeft, 150, kTextWidth);
    Edit1 = ui.edit(this, "Edit1", kLeft, 170, 100);
    Edit1->setTabOrder(1);

    Label8 = ui.label(this, "Label8", "other", kLeft, 200, 60);
    Label8->setVisible(false);

    // Unlike Cancel, OK gets no modal result here: Button1Click sets mrOk only once Edit1 holds a
    // number, so a bad rate keeps the dialog open.
    Button1 = ui.button(this, "Button1", "OK", 112, 220);
    Button1->setDefault(true);
    Button1->setTabOrder(2);
    Button2 = ui.button(this, "Button2", "Cancel", 196, 220);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(3);
    wire();
}

void TForm38::wire() {
    OnShow = forms::handler(this, &TForm38::FormShow);
    ComboBox1->OnChange = forms::handler(this, &TForm38::ComboBox1Change);
    Edit1->OnExit = forms::handler(this, &TForm38::Edit1Exit);
    Button1->OnClick = forms::handler(this, &TForm38::Button1Click);
}
