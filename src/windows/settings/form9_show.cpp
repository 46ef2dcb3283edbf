// The showing of the Cost Details window and the handlers of its single costs, default combos and
// labour calculator button.
#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/run/form38.h"
#include "windows/settings/form4.h"

namespace {

// Each default combo of this window and the Settings Details combo that stores the same default.
struct Twin {
    forms::TComboBox* TForm9::*mine;
    forms::TComboBox* TForm4::*theirs;
};

const Twin kTwins[] = {
    {&TForm9::ComboBox2, &TForm4::ComboBox33},  {&TForm9::ComboBox1, &TForm4::ComboBox34},
    {&TForm9::ComboBox5, &TForm4::ComboBox10},  {&TForm9::ComboBox6, &TForm4::ComboBox12},
    {&TForm9::ComboBox13, &TForm4::ComboBox54}, {&TForm9::ComboBox3, &TForm4::ComboBox20},
    {&TForm9::ComboBox4, &TForm4::ComboBox5},   {&TForm9::ComboBox12, &TForm4::ComboBox52},
    {&TForm9::ComboBox7, &TForm4::ComboBox49},  {&TForm9::ComboBox8, &TForm4::ComboBox2},
    {&TForm9::ComboBox9, &TForm4::ComboBox3},   {&TForm9::ComboBox10, &TForm4::ComboBox48},
    {&TForm9::ComboBox11, &TForm4::ComboBox51},
};

std::string taxNote() {
    const TForm4& s = *Form4;
    const std::string rest = s.Edit7->Text() + " (" + s.Edit8->Text() + ") at " + s.Edit9->Text() + "%";
    if (s.RadioButton1->Checked()) return "Please note all prices include " + rest;
    if (s.RadioButton2->Checked()) return "Please note all prices exclude " + rest;
    return "";
}

}  // namespace

std::vector<forms::TEdit*> TForm9::singleCosts() const {
    return {Edit10, Edit24, Edit3,  Edit2,  Edit18, Edit19, Edit7,  Edit23, Edit13,
            Edit14, Edit11, Edit12, Edit21, Edit22, Edit16, Edit17, Edit15, Edit20,
            Edit28, Edit1,  Edit32, Edit4,  Edit5,  Edit26, Edit8,  Edit9,  Edit6};
}

void TForm9::wireCostDetails() {
    OnShow = forms::handler(this, &TForm9::FormShow);
    Button7->OnClick = forms::handler(this, &TForm9::Button7Click);
    Button27->OnClick = forms::handler(this, &TForm9::Button27Click);
    for (forms::TEdit* e : singleCosts()) {
        e->OnChange = forms::handler(this, &TForm9::costChanged);
        e->OnExit = forms::handler(this, &TForm9::costExit);
    }
    for (const auto& twin : kTwins) (this->*twin.mine)->OnChange = forms::handler(this, &TForm9::defaultChanged);
    for (forms::TButton* b : {Button1,  Button2,  Button4,  Button5,  Button9,  Button10, Button11, Button13, Button14,
                              Button16, Button17, Button19, Button20, Button22, Button24, Button25, Button28, Button29,
                              Button31, Button32, Button34, Button35, Button37, Button38, Button40, Button41})
        b->OnClick = forms::handler(this, &TForm9::itemButtonClick);
}

void TForm9::FormShow(forms::TObject*) {
    Form1->allpanels();
    const TForm4& s = *Form4;
    if (s.RadioButton1->Checked() || s.RadioButton2->Checked() || s.RadioButton3->Checked()) {
        Label7->setCaption(taxNote());
        Form4->Label148->setCaption(Label7->Caption());
    }
    if (!startup::DigitalEdition()) return;
    StringGrid2->setColWidths(0, 300);
    StringGrid2->setColWidths(2, 145);
    StringGrid3->setColWidths(0, 200);
    StringGrid3->setColWidths(3, 146);
    const int pressWidths[] = {108, 110, 110, 110, 110};
    for (int c = 0; c < 5; ++c) StringGrid1->setColWidths(c, pressWidths[c]);
}

// A read fills the costs from code while the window is hidden; only what happens while it is
// shown (typing, the exit rewrite, the labour calculator) is a change.
void TForm9::costChanged(forms::TObject*) {
    if (Visible()) startup::run().SettingsChanged = true;
}

void TForm9::costExit(forms::TObject* Sender) {
    auto* edit = dynamic_cast<forms::TEdit*>(Sender);
    if (edit && rtl::isNumberText(edit->Text())) edit->setText(rtl::MoneyText(edit->Text()));
}

// A default is a setting: it marks the settings changed, so that Cancel offers to discard it and
// no later write of another command stores it unasked. The job sheet is not touched.
void TForm9::defaultChanged(forms::TObject* Sender) {
    for (const auto& [mine, theirs] : kTwins) {
        if (this->*mine != Sender) continue;
        (Form4->*theirs)->setText((this->*mine)->Text());
        if (Visible()) startup::run().SettingsChanged = true;
        return;
    }
}

void TForm9::Button27Click(forms::TObject*) { Form38->openWithTag("form9"); }
