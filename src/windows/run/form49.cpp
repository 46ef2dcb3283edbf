/*
 * Builds the ink coverage dialog as four like rows, each a caption, a spin edit, a percent sign
 * and a scroll bar, from one table of member pointers. Both controls of a row start at the same
 * value and share one range, and wire() then connects them so that a change in one reaches the
 * other. OK and Cancel only close the dialog with a result; the cells are read and written by the
 * opening code around the modal showing.
 */
#include "windows/run/form49.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm49* Form49 = nullptr;

TForm49::TForm49(forms::TComponent* owner) : forms::TForm(owner, "TForm49", "Form49") {
    setCaption(kCaption);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 420, 250);

    const forms::layout::Builder ui(*this);
    Image1 = ui.place<forms::TImage>(this, "Image1", 16, 8, 372, 40);

    // Pointers to members let one loop fill the form's separate fields. The string beside each
    // pointer is the name given to the created control and has to be kept in step with it by hand.
    struct Row {
        forms::TLabel* TForm49::*name;
        forms::TSpinEdit* TForm49::*spin;
        forms::TLabel* TForm49::*percent;
        forms::TScrollBar* TForm49::*bar;
        const char *nameName, *spinName, *percentName, *barName, *caption;
    };
    // The order is cyan, magenta, yellow, black. It has to match the colour numbers 0 to 3 of
    // spin() and bar(), which also pick the grid row.
    const Row rows[] = {
        {&TForm49::Label1, &TForm49::SpinEdit1, &TForm49::Label5, &TForm49::ScrollBar1, "Label1", "SpinEdit1", "Label5",
         "ScrollBar1", "Cyan (Ink 1):"},
        {&TForm49::Label2, &TForm49::SpinEdit2, &TForm49::Label6, &TForm49::ScrollBar2, "Label2", "SpinEdit2", "Label6",
         "ScrollBar2", "Magenta (Ink 2):"},
        {&TForm49::Label3, &TForm49::SpinEdit3, &TForm49::Label7, &TForm49::ScrollBar3, "Label3", "SpinEdit3", "Label7",
         "ScrollBar3", "Yellow (Ink 3):"},
        {&TForm49::Label4, &TForm49::SpinEdit4, &TForm49::Label8, &TForm49::ScrollBar4, "Label4", "SpinEdit4", "Label8",
         "ScrollBar4", "Black (Ink 4):"},
    };
    // Rows start 32 apart, at 60, 92, 124 and 156, which ends the last one above the buttons at
    // 192.
    int top = 60;
    int tab = 0;
    for (const Row& r : rows) {
        this->*r.name = ui.label(this, r.nameName, r.caption, 16, top + 4, 90);
        auto* s = ui.place<forms::TSpinEdit>(this, r.spinName, 110, top, 50, 22);
        s->setMinValue(0);
        s->setMaxValue(100);
        s->setValue(10);
        // The counter runs across both controls of a row, so Tab goes from a spin edit to its own
        // bar: 0 and 1 for cyan, up to 6 and 7 for black.
        s->setTabOrder(tab++);
        this->*r.spin = s;
        this->*r.percent = ui.label(this, r.percentName, "%", 164, top + 4, 12);
        auto* b = ui.place<forms::TScrollBar>(this, r.barName, 184, top + 2, 204, 17);
        // Position 10, range 0 to 100, the same as the spin edit, so a value taken from either
        // control fits the other.
        b->SetParams(10, 0, 100);
        b->setTabOrder(tab++);
        this->*r.bar = b;
        top += 32;
    }

    Button1 = ui.button(this, "Button1", "OK", 224, 192);
    Button1->setDefault(true);
    Button1->setModalResult(forms::mrOk);
    Button2 = ui.button(this, "Button2", "Cancel", 308, 192);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    // Connected last because a change handler reads both controls of its pair, and a row's bar
    // does not exist yet while its spin edit is being set.
    wire();
}

void TForm49::wire() {
    ScrollBar1->OnChange = forms::handler(this, &TForm49::ScrollBar1Change);
    ScrollBar2->OnChange = forms::handler(this, &TForm49::ScrollBar2Change);
    ScrollBar3->OnChange = forms::handler(this, &TForm49::ScrollBar3Change);
    ScrollBar4->OnChange = forms::handler(this, &TForm49::ScrollBar4Change);
    SpinEdit1->OnChange = forms::handler(this, &TForm49::SpinEdit1Change);
    SpinEdit2->OnChange = forms::handler(this, &TForm49::SpinEdit2Change);
    SpinEdit3->OnChange = forms::handler(this, &TForm49::SpinEdit3Change);
    SpinEdit4->OnChange = forms::handler(this, &TForm49::SpinEdit4Change);
}
