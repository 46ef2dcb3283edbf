#include "windows/run/form32.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"

#include <initializer_list>
#include <string>

TForm32* Form32 = nullptr;

namespace {

constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 312;
constexpr int kColumnWidth = 281;

template <class T>
T* placed(forms::TForm* form, const std::string& name, forms::TWinControl* parent, int left, int top, int width,
          int height) {
    T* c = form->create<T>(name);
    if (parent != form) c->setParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

forms::TLabel* label(forms::TForm* form, const std::string& name, forms::TWinControl* parent,
                     const std::string& caption, int left, int top, int width) {
    auto* l = placed<forms::TLabel>(form, name, parent, left, top, width, 13);
    l->setCaption(caption);
    return l;
}

forms::TEdit* edit(forms::TForm* form, const std::string& name, forms::TWinControl* parent, int left, int top,
                   int width, const std::string& text) {
    auto* e = placed<forms::TEdit>(form, name, parent, left, top, width, 21);
    e->setText(text);
    return e;
}

forms::TGroupBox* group(forms::TForm* form, const std::string& name, const std::string& caption, int left, int top,
                        int width, int height) {
    auto* g = placed<forms::TGroupBox>(form, name, form, left, top, width, height);
    g->setCaption(caption);
    return g;
}

forms::TRadioButton* radio(forms::TForm* form, const std::string& name, forms::TWinControl* parent,
                           const std::string& caption, int top) {
    auto* r = placed<forms::TRadioButton>(form, name, parent, 8, top, 265, 17);
    r->setCaption(caption);
    return r;
}

}  // namespace

TForm32::TForm32(forms::TComponent* owner) : forms::TForm(owner, "TForm32", "Form32") {
    setCaption("Ink Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 611, 366);

    buildMethodGroups();
    buildColourFields();
    buildMixingGroup();
    buildEstimatedCosts();

    Label123 = label(this, "Label123", this, "* Mandatory Fields", kLeftColumn, 340, 120);
    Label123->setFontColor(forms::clRed);
    Button1 = placed<forms::TButton>(this, "Button1", this, 436, 332, 75, 25);
    Button1->setCaption("OK");
    Button1->setDefault(true);
    Button2 = placed<forms::TButton>(this, "Button2", this, 520, 332, 75, 25);
    Button2->setCaption("Cancel");
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
}

void TForm32::buildMethodGroups() {
    GroupBox1 = group(this, "GroupBox1", "Ink Costing Method:", kLeftColumn, 4, kColumnWidth, 104);
    RadioButton1 = radio(this, "RadioButton1", GroupBox1, "Estimate Cost for Ink Used", 16);
    RadioButton2 = radio(this, "RadioButton2", GroupBox1, "Use Predefined Color", 33);
    RadioButton8 = radio(this, "RadioButton8", GroupBox1, "Use Average Cost for Ink", 50);
    RadioButton3 = radio(this, "RadioButton3", GroupBox1, "Calculate Mixing with a Mixture of Predefined Colors", 67);
    RadioButton4 = radio(this, "RadioButton4", GroupBox1, "Ignore Costing", 84);
    RadioButton1->setChecked(true);

    GroupBox6 = group(this, "GroupBox6", "Ink Mixing Options:", kRightColumn, 4, kColumnWidth, 72);
    RadioButton5 = radio(this, "RadioButton5", GroupBox6, "No Mixing", 16);
    RadioButton6 = radio(this, "RadioButton6", GroupBox6, "Easy Mix", 33);
    RadioButton7 = radio(this, "RadioButton7", GroupBox6, "Hard Mix", 50);
    RadioButton5->setChecked(true);
}

void TForm32::buildColourFields() {
    Label1 = label(this, "Label1", this, "Color *:", kLeftColumn, 116, 44);
    Label1->setFontColor(forms::clRed);
    Edit1 = edit(this, "Edit1", this, kLeftColumn + 48, 112, kColumnWidth - 48, "");

    // Hidden under the estimate method; the show handler places it in the left column when it applies.
    GroupBox2 = group(this, "GroupBox2", "Ink Coverage:", kRightColumn, 108, kColumnWidth, 80);
    SpinEdit1 = placed<forms::TSpinEdit>(this, "SpinEdit1", GroupBox2, 8, 20, 60, 22);
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    SpinEdit1->setEditorEnabled(false);
    SpinEdit1->setValue(10);
    Label3 = label(this, "Label3", GroupBox2, "%", 72, 24, 12);
    Image1 = placed<forms::TImage>(this, "Image1", GroupBox2, 200, 14, 72, 56);
    ScrollBar1 = placed<forms::TScrollBar>(this, "ScrollBar1", GroupBox2, 8, 52, 180, 17);
    ScrollBar1->SetParams(10, 0, 100);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{SpinEdit1, ScrollBar1, Label3})
        c->setEnabled(false);
    GroupBox2->setVisible(false);

    GroupBox3 = group(this, "GroupBox3", "Predefined Color:", kLeftColumn, 139, kColumnWidth, 72);
    Label4 = label(this, "Label4", GroupBox3, "Predefined Color:", 8, 20, 100);
    ComboBox5 = placed<forms::TComboBox>(this, "ComboBox5", GroupBox3, 112, 16, 160, 21);
    ComboBox5->setText("None");
    Label5 = label(this, "Label5", GroupBox3, "Cost Per Unit Weight", 8, 46, 120);
    Label18 = label(this, "Label18", GroupBox3, "0.00", 140, 46, 80);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Label4, ComboBox5, Label5, Label18})
        c->setEnabled(false);
    GroupBox3->setVisible(false);
}

void TForm32::buildMixingGroup() {
    GroupBox4 = group(this, "GroupBox4", "Mixing Details:", kLeftColumn, 168, kColumnWidth, 128);
    struct Mix {
        forms::TLabel* TForm32::*colourLabel;
        forms::TComboBox* TForm32::*colour;
        forms::TLabel* TForm32::*percentLabel;
        forms::TEdit* TForm32::*percent;
        forms::TLabel* TForm32::*percentSign;
        const char *colourLabelName, *colourName, *percentLabelName, *percentName, *percentSignName;
    };
    const Mix mixes[] = {
        {&TForm32::Label6, &TForm32::ComboBox1, &TForm32::Label7, &TForm32::Edit5, &TForm32::Label14, "Label6",
         "ComboBox1", "Label7", "Edit5", "Label14"},
        {&TForm32::Label8, &TForm32::ComboBox2, &TForm32::Label9, &TForm32::Edit6, &TForm32::Label15, "Label8",
         "ComboBox2", "Label9", "Edit6", "Label15"},
        {&TForm32::Label10, &TForm32::ComboBox3, &TForm32::Label11, &TForm32::Edit7, &TForm32::Label16, "Label10",
         "ComboBox3", "Label11", "Edit7", "Label16"},
        {&TForm32::Label12, &TForm32::ComboBox4, &TForm32::Label13, &TForm32::Edit8, &TForm32::Label17, "Label12",
         "ComboBox4", "Label13", "Edit8", "Label17"},
    };
    int top = 18;
    int k = 1;
    for (const Mix& m : mixes) {
        this->*m.colourLabel = label(this, m.colourLabelName, GroupBox4, "Color " + std::to_string(k++) + ":", 8,
                                     top + 3, 40);
        auto* colour = placed<forms::TComboBox>(this, m.colourName, GroupBox4, 50, top, 100, 21);
        colour->setText("N.A.");
        this->*m.colour = colour;
        this->*m.percentLabel = label(this, m.percentLabelName, GroupBox4, "Percentage:", 156, top + 3, 62);
        (this->*m.percentLabel)->setFontColor(forms::clRed);
        this->*m.percent = edit(this, m.percentName, GroupBox4, 220, top, 40, "0.0");
        this->*m.percentSign = label(this, m.percentSignName, GroupBox4, "%", 264, top + 3, 10);
        top += 26;
    }
    for (forms::TControl* c : GroupBox4->children()) c->setEnabled(false);
    GroupBox4->setVisible(false);
}

void TForm32::buildEstimatedCosts() {
    GroupBox5 = group(this, "GroupBox5", "Estimated Costs:", kRightColumn, 124, kColumnWidth, 124);
    struct Run {
        forms::TLabel* TForm32::*label;
        forms::TEdit* TForm32::*edit;
        const char *labelName, *editName, *caption;
    };
    const Run runs[] = {
        {&TForm32::Label2, &TForm32::Edit2, "Label2", "Edit2", "Job Cost:"},
        {&TForm32::Label19, &TForm32::Edit3, "Label19", "Edit3", "Quote Run 1:"},
        {&TForm32::Label20, &TForm32::Edit4, "Label20", "Edit4", "Quote Run 2:"},
        {&TForm32::Label21, &TForm32::Edit9, "Label21", "Edit9", "Quote Run 3:"},
    };
    int top = 20;
    for (const Run& r : runs) {
        this->*r.label = label(this, r.labelName, GroupBox5, r.caption, 8, top + 3, 170);
        (this->*r.label)->setFontColor(forms::clRed);
        this->*r.edit = edit(this, r.editName, GroupBox5, 184, top, 89, "0.00");
        top += 24;
    }
}
