/*
 * Creates the ink dialog's controls and gives them their starting places, texts and states. The
 * constructor runs the build steps area by area and attaches the handlers at the end through
 * wire(). Some groups occupy the same part of a column, so only their visibility keeps them apart:
 * the starting state fits the estimate method, and the layout code shows and hides groups when the
 * method changes. The mixing and cost rows come from tables of member pointers, so that one loop
 * can fill the separately named fields.
 */
#include "windows/run/form32.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"

#include <initializer_list>
#include <string>

TForm32* Form32 = nullptr;

namespace {

// The columns must fit the 611 wide form: the left one ends at 16 + 281 = 297, 15 short of the
// right one, which ends at 312 + 281 = 593.
constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 312;
constexpr int kColumnWidth = 281;

// One choice of a costing or mixing group: the full width of its column.
forms::TRadioButton* radio(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name,
                           const std::string& caption, int top) {
    auto* r = ui.place<forms::TRadioButton>(parent, name, 8, top, 265, 17);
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

    Label123 = ui_.label(this, "Label123", "* Mandatory Fields", kLeftColumn, 340, 120);
    Label123->setFontColor(forms::clRed);
    // OK gets no modal result here: Button1Click sets mrOk once its checks pass, so a refused
    // field keeps the dialog open. Cancel needs no checks and closes through its own modal result.
    Button1 = ui_.button(this, "Button1", "OK", 436, 332);
    Button1->setDefault(true);
    Button2 = ui_.button(this, "Button2", "Cancel", 520, 332);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    // Comes last because it dereferences the controls built above; the starting values set until
    // here therefore reach no handler.
    wire();
}

void TForm32::buildMethodGroups() {
    GroupBox1 = ui_.group(this, "GroupBox1", "Ink Costing Method:", kLeftColumn, 4, kColumnWidth, 104);
    RadioButton1 = radio(ui_, GroupBox1, "RadioButton1", "Estimate Cost for Ink Used", 16);
    RadioButton2 = radio(ui_, GroupBox1, "RadioButton2", "Use Predefined Color", 33);
    // Third on the screen, but method 5 in the stored code: the order of the rows is not the order
    // of the method numbers.
    RadioButton8 = radio(ui_, GroupBox1, "RadioButton8", "Use Average Cost for Ink", 50);
    RadioButton3 = radio(ui_, GroupBox1, "RadioButton3", "Calculate Mixing with a Mixture of Predefined Colors", 67);
    RadioButton4 = radio(ui_, GroupBox1, "RadioButton4", "Ignore Costing", 84);
    RadioButton1->setChecked(true);

    GroupBox6 = ui_.group(this, "GroupBox6", "Ink Mixing Options:", kRightColumn, 4, kColumnWidth, 72);
    RadioButton5 = radio(ui_, GroupBox6, "RadioButton5", "No Mixing", 16);
    RadioButton6 = radio(ui_, GroupBox6, "RadioButton6", "Easy Mix", 33);
    RadioButton7 = radio(ui_, GroupBox6, "RadioButton7", "Hard Mix", 50);
    RadioButton5->setChecked(true);
}

void TForm32::buildColourFields() {
    Label1 = ui_.label(this, "Label1", "Color *:", kLeftColumn, 116, 44);
    Label1->setFontColor(forms::clRed);
    Edit1 = ui_.edit(this, "Edit1", kLeftColumn + 48, 112, kColumnWidth - 48);

    // Hidden under the estimate method; the show handler places it in the left column when it applies.
    GroupBox2 = ui_.group(this, "GroupBox2", "Ink Coverage:", kRightColumn, 108, kColumnWidth, 80);
    // The spin box and the scroll bar show the same number, so their ranges and starting values
    // must agree: 0 to 100, starting at 10. openInkRow clamps a loaded coverage to this range.
    SpinEdit1 = ui_.place<forms::TSpinEdit>(GroupBox2, "SpinEdit1", 8, 20, 60, 22);
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    SpinEdit1->setValue(10);
    Label3 = ui_.label(GroupBox2, "Label3", "%", 72, 24, 12);
    Image1 = ui_.place<forms::TImage>(GroupBox2, "Image1", 200, 14, 72, 56);
    ScrollBar1 = ui_.place<forms::TScrollBar>(GroupBox2, "ScrollBar1", 8, 52, 180, 17);
    ScrollBar1->SetParams(10, 0, 100);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{SpinEdit1, ScrollBar1, Label3})
        c->setEnabled(false);
    GroupBox2->setVisible(false);

    GroupBox3 = ui_.group(this, "GroupBox3", "Predefined Color:", kLeftColumn, 139, kColumnWidth, 72);
    Label4 = ui_.label(GroupBox3, "Label4", "Predefined Color:", 8, 20, 100);
    // The list starts empty. "None" is only a starting text, which Button1Click refuses when the
    // predefined method is on.
    ComboBox5 = ui_.combo(GroupBox3, "ComboBox5", 112, 16, 160, {}, "None");
    Label5 = ui_.label(GroupBox3, "Label5", "Cost Per Unit Weight", 8, 46, 120);
    Label18 = ui_.label(GroupBox3, "Label18", "0.00", 140, 46, 80);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Label4, ComboBox5, Label5, Label18})
        c->setEnabled(false);
    GroupBox3->setVisible(false);
}

void TForm32::buildMixingGroup() {
    // Starts inside the span of the predefined colour group, which runs from 139 to 139 + 72 =
    // 211, so the two must not be visible together.
    GroupBox4 = ui_.group(this, "GroupBox4", "Mixing Details:", kLeftColumn, 168, kColumnWidth, 128);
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
    // The rows start at 18, 44, 70 and 96. Labels sit 3 lower than their boxes to line up with the
    // text in them.
    for (const Mix& m : mixes) {
        this->*m.colourLabel =
            ui_.label(GroupBox4, m.colourLabelName, "Color " + std::to_string(k++) + ":", 8, top + 3, 40);
        this->*m.colour = ui_.combo(GroupBox4, m.colourName, 50, top, 100, {}, "N.A.");
        this->*m.percentLabel = ui_.label(GroupBox4, m.percentLabelName, "Percentage:", 156, top + 3, 62);
        (this->*m.percentLabel)->setFontColor(forms::clRed);
        this->*m.percent = ui_.edit(GroupBox4, m.percentName, 220, top, 40, "0.0");
        this->*m.percentSign = ui_.label(GroupBox4, m.percentSignName, "%", 264, top + 3, 10);
        top += 26;
    }
    // Works on whatever the group holds, so it has to follow the loop; mixingDetails enables the
    // controls again when the mixture method is chosen.
    for (forms::TControl* c : GroupBox4->children()) c->setEnabled(false);
    GroupBox4->setVisible(false);
}

void TForm32::buildEstimatedCosts() {
    // The one method-dependent group left visible, as the estimate method starts checked. It
    // overlaps the coverage group in the right column, which starts hidden.
    GroupBox5 = ui_.group(this, "GroupBox5", "Estimated Costs:", kRightColumn, 124, kColumnWidth, 124);
    struct Run {
        forms::TLabel* TForm32::*label;
        forms::TEdit* TForm32::*edit;
        const char *labelName, *editName, *caption;
    };
    // The fourth cost field is Edit9 because Edit5 to Edit8 are the mixing percentages. Other code
    // that walks the costs relies on the same pairing of fields and runs.
    const Run runs[] = {
        {&TForm32::Label2, &TForm32::Edit2, "Label2", "Edit2", "Job Cost:"},
        {&TForm32::Label19, &TForm32::Edit3, "Label19", "Edit3", "Quote Run 1:"},
        {&TForm32::Label20, &TForm32::Edit4, "Label20", "Edit4", "Quote Run 2:"},
        {&TForm32::Label21, &TForm32::Edit9, "Label21", "Edit9", "Quote Run 3:"},
    };
    int top = 20;
    for (const Run& r : runs) {
        // The width of 170 leaves room for the longer captions runLabels sets, such as "Quote Run
        // 1 (500 Copies) *:", and ends before the edit at 184.
        this->*r.label = ui_.label(GroupBox5, r.labelName, r.caption, 8, top + 3, 170);
        (this->*r.label)->setFontColor(forms::clRed);
        this->*r.edit = ui_.edit(GroupBox5, r.editName, 184, top, 89, "0.00");
        top += 24;
    }
}
