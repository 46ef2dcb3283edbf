#include "windows/run/form2.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>
#include <vector>

// The "Pre Press" and "Run" pages. Labels sit two pixels below the top of their field, the offset
// that the start-up relabelling of the digital edition keeps when it moves rows.

namespace {

const std::vector<std::string> kYesNo = {"Yes", "No"};
const std::vector<std::string> kSides = {"Single Sided", "Double Sided"};

void red(forms::TControl* c) { c->setFontColor(forms::clRed); }

}  // namespace

void TForm2::buildPrePressPage() {
    forms::TTabSheet* page = TabSheet1;
    GroupPrePressLabor = group(page, "GroupPrePressLabor", "Pre-Press Labor:", 8, 4, 620, 124);
    struct Hours {
        forms::TEdit* TForm2::*edit;
        const char* name;
        const char* caption;
    };
    const Hours hours[] = {
        {&TForm2::Edit15, "Edit15", "Computer Time *:"},
        {&TForm2::Edit16, "Edit16", "Proof Reading *:"},
        {&TForm2::Edit17, "Edit17", "Imposition *:"},
        {&TForm2::Edit18, "Edit18", "Miscellaneous *:"},
    };
    int top = 20;
    for (const Hours& h : hours) {
        red(label(GroupPrePressLabor, nullptr, h.caption, 12, top + 2, 96));
        this->*h.edit = edit(GroupPrePressLabor, h.name, 112, top, 50, "0.0");
        label(GroupPrePressLabor, nullptr, "hrs", 168, top + 2);
        top += 24;
    }
    Label98 = label(GroupPrePressLabor, "Label98", "Labor is calculated using your standard ", 232, 36, 380);
    Label103 = label(GroupPrePressLabor, "Label103", "", 232, 52, 380);
    Label171 = label(GroupPrePressLabor, "Label171", "irrespective of the number of originals.", 232, 68, 380);

    label(page, nullptr, "Computer Files:", 8, 140)->setFontStyle(forms::fsBold);
    struct Attachment {
        forms::TLabel* TForm2::*path;
        const char* pathName;
        forms::TButton* TForm2::*file;
        const char* fileName;
        forms::TButton* TForm2::*clear;
        const char* clearName;
    };
    const Attachment rows[] = {
        {&TForm2::Label184, "Label184", &TForm2::Button26, "Button26", &TForm2::Button17, "Button17"},
        {&TForm2::Label185, "Label185", &TForm2::Button16, "Button16", &TForm2::Button18, "Button18"},
        {&TForm2::Label186, "Label186", &TForm2::Button28, "Button28", &TForm2::Button19, "Button19"},
        {&TForm2::Label187, "Label187", &TForm2::Button29, "Button29", &TForm2::Button20, "Button20"},
        {&TForm2::Label188, "Label188", &TForm2::Button30, "Button30", &TForm2::Button23, "Button23"},
    };
    top = 160;
    int number = 1;
    for (const Attachment& a : rows) {
        label(page, nullptr, std::to_string(number++) + ".", 8, top + 6);
        auto* path = label(page, a.pathName, "", 24, top + 6, 436);
        path->setFontColor(forms::clBlue);
        path->setFontStyle(forms::fsUnderline);
        this->*a.path = path;
        this->*a.file = button(page, a.fileName, "File...", 468, top, 70);
        // Nothing to clear until a file is picked.
        this->*a.clear = button(page, a.clearName, "Clear", 544, top, 70);
        (this->*a.clear)->setEnabled(false);
        top += 28;
    }

    label(page, nullptr, "Pre-Press Notes (limit of 255 characters):", 8, 308);
    memo1 = notes(page, "memo1", 8, 324, 620, 150);
    Label148 = label(page, "Label148", "Characters left: 255", 8, 478);
    Label123 = label(page, "Label123", "* Mandatory Fields", 8, 556);
    red(Label123);
}

void TForm2::buildRunItemFields() {
    forms::TTabSheet* page = TabSheet7;
    Label44 = label(page, "Label44", "Press/Digital Printer:", 8, 10);
    ComboBox41 = combo(page, "ComboBox41", 128, 8, 185);
    Label1 = label(page, "Label1", "Description:", 8, 34);
    ComboBox1 = combo(page, "ComboBox1", 128, 32, 185);
    label(page, nullptr, "No. of Sides:", 8, 58);
    ComboBox5 = combo(page, "ComboBox5", 128, 56, 185, kSides);
    Label30 = label(page, "Label30", "Details:", 8, 82);
    Edit1 = edit(page, "Edit1", 128, 80, 185);

    Label15 = label(page, "Label15", "Crease:", 8, 106);
    ComboBox11 = combo(page, "ComboBox11", 72, 104, 52, kYesNo);
    Label17 = label(page, "Label17", "Position:", 130, 106, 48);
    red(Label17);
    Edit5 = edit(page, "Edit5", 180, 104, 133);
    Edit5->setEnabled(false);

    Label113 = label(page, "Label113", "Embossing:", 8, 130);
    ComboBox55 = combo(page, "ComboBox55", 72, 128, 52, {"No", "Raised", "Lowered"});
    Label117 = label(page, "Label117", "Position:", 130, 130, 48);
    red(Label117);
    Edit27 = edit(page, "Edit27", 180, 128, 133);
    Edit27->setEnabled(false);

    Label11 = label(page, "Label11", "Numbered:", 8, 154);
    ComboBox8 = combo(page, "ComboBox8", 72, 152, 52, kYesNo);
    Label149 = label(page, "Label149", "No. of Numbering Machines:", 130, 154, 144);
    ComboBox59 = combo(page, "ComboBox59", 276, 152, 37, numberItems(0, 16));
    ComboBox59->setEnabled(false);
    Label12 = label(page, "Label12", "Numbered From:", 8, 178, 84);
    red(Label12);
    Edit4 = edit(page, "Edit4", 96, 176, 72);
    Edit4->setEnabled(false);
    Label23 = label(page, "Label23", "Position:", 176, 178, 46);
    red(Label23);
    Edit7 = edit(page, "Edit7", 224, 176, 89);
    Edit7->setEnabled(false);

    Label170 = label(page, "Label170", "No. of Originals:", 8, 206, 92);
    ComboBox64 = combo(page, "ComboBox64", 104, 204, 50, numberItems(1, 100));
}

void TForm2::buildRunQuantities() {
    forms::TTabSheet* page = TabSheet7;
    // The job run: quantity, wastage and the price that mirrors the run's total cost.
    Label218 = label(page, "Label218", "Wastage:", 160, 210);
    Label51 = label(page, "Label51", "Price:", 220, 210);
    Label3 = label(page, "Label3", "QTY:", 8, 234, 30);
    ComboBox21 = combo(page, "ComboBox21", 40, 232, 110);
    Edit26d = edit(page, "Edit26d", 160, 232, 40);
    Label217 = label(page, "Label217", "%", 203, 234, 12);
    Edit8 = edit(page, "Edit8", 220, 232, 93, "0.00");
    Edit8->setEnabled(false);

    GroupBox3 = group(page, "GroupBox3", "Quotes for Different QTYS:", 8, 266, 305, 108);
    Label58 = label(GroupBox3, "Label58", "Wastage:", 152, 14);
    Label57 = label(GroupBox3, "Label57", "Price:", 212, 14);
    struct QuoteRun {
        forms::TLabel* TForm2::*qtyLabel;
        const char* qtyLabelName;
        const char* caption;
        forms::TComboBox* TForm2::*qty;
        const char* qtyName;
        forms::TEdit* TForm2::*wastage;
        const char* wastageName;
        forms::TLabel* TForm2::*percent;
        const char* percentName;
        forms::TEdit* TForm2::*price;
        const char* priceName;
    };
    const QuoteRun runs[] = {
        {&TForm2::Label52, "Label52", "QTY 1 *:", &TForm2::ComboBox40, "ComboBox40", &TForm2::Edit26, "Edit26",
         &TForm2::Label59, "Label59", &TForm2::Edit9, "Edit9"},
        {&TForm2::Label55, "Label55", "QTY 2 *:", &TForm2::ComboBox42, "ComboBox42", &TForm2::Edit26b, "Edit26b",
         &TForm2::Label213, "Label213", &TForm2::Edit10, "Edit10"},
        {&TForm2::Label56, "Label56", "QTY 3 *:", &TForm2::ComboBox43, "ComboBox43", &TForm2::Edit26c, "Edit26c",
         &TForm2::Label215, "Label215", &TForm2::Edit11, "Edit11"},
    };
    int top = 30;
    for (const QuoteRun& r : runs) {
        this->*r.qtyLabel = label(GroupBox3, r.qtyLabelName, r.caption, 8, top + 2, 46);
        red(this->*r.qtyLabel);
        this->*r.qty = combo(GroupBox3, r.qtyName, 56, top, 90);
        this->*r.wastage = edit(GroupBox3, r.wastageName, 152, top, 40);
        this->*r.percent = label(GroupBox3, r.percentName, "%", 195, top + 2, 12);
        this->*r.price = edit(GroupBox3, r.priceName, 212, top, 85, "0.00");
        (this->*r.price)->setEnabled(false);
        top += 24;
    }
}

void TForm2::buildRunOptionGroups() {
    forms::TTabSheet* page = TabSheet7;
    GroupDigitalOptions = group(page, "GroupDigitalOptions", "Digital Printer Options:", 324, 4, 308, 96);
    Label118 = label(GroupDigitalOptions, "Label118", "Color Option:", 8, 20);
    ComboBox56 = combo(GroupDigitalOptions, "ComboBox56", 140, 16, 160, {"Color", "Black & White"});
    Label204 = label(GroupDigitalOptions, "Label204", "New/Reprint:", 8, 44);
    ComboBox31a = combo(GroupDigitalOptions, "ComboBox31a", 140, 40, 160, {"New Job", "Reprint"});
    Label132 = label(GroupDigitalOptions, "Label132", "Average Coverage (%):", 8, 68);
    SpinEdit1 = place<forms::TSpinEdit>("SpinEdit1", GroupDigitalOptions, 140, 64, 50, 22);
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    SpinEdit1->setEditorEnabled(false);
    ScrollBar1 = place<forms::TScrollBar>("ScrollBar1", GroupDigitalOptions, 196, 66, 104, 17);
    ScrollBar1->SetParams(0, 0, 100);

    GroupBox12 = group(page, "GroupBox12", "Wide Format Printing Options:", 324, 104, 308, 48);
    Label206 = label(GroupBox12, "Label206", "Printing Mode:", 8, 22);
    ComboBox71 = combo(GroupBox12, "ComboBox71", 140, 18, 160);

    GroupBox10 = group(page, "GroupBox10", "Mechanical Press Options:", 324, 156, 308, 288);
    forms::TGroupBox* g = GroupBox10;
    constexpr int kField = 148;
    constexpr int kWide = 152;
    constexpr int kNarrow = 60;
    constexpr int kPerOriginal = kField + kNarrow + 6;
    Label9 = label(g, "Label9", "Plate:", 8, 18);
    ComboBox31 = combo(g, "ComboBox31", kField, 16, kWide);
    Label199 = label(g, "Label199", "Plate Size:", 8, 42);
    ComboBox52 = combo(g, "ComboBox52", kField, 40, kWide);
    Label42 = label(g, "Label42", "No. of New Plates:", 8, 66);
    ComboBox35 = combo(g, "ComboBox35", kField, 64, kNarrow);
    Label174 = label(g, "Label174", "(per original)", kPerOriginal, 66, 80);
    Label192 = label(g, "Label192", "No. of Existing Plates:", 8, 90);
    ComboBox47 = combo(g, "ComboBox47", kField, 88, kNarrow);
    Label175 = label(g, "Label175", "(per original)", kPerOriginal, 90, 80);
    Label29 = label(g, "Label29", "Split Run:", 8, 114);
    ComboBox23 = combo(g, "ComboBox23", kField, 112, kNarrow, kYesNo);
    Label38 = label(g, "Label38", "Standing Plate Date:", 8, 138);
    Edit3 = edit(g, "Edit3", kField, 136, 100);
    Edit3->setEnabled(false);
    Label67 = label(g, "Label67", "Film:", 8, 162);
    ComboBox3 = combo(g, "ComboBox3", kField, 160, kWide,
                      {"Cheap Film", "Imaged Film", "Film", "CTP (computer to plate)"});
    Label190 = label(g, "Label190", "Printing Method:", 8, 186);
    ComboBox29 = combo(g, "ComboBox29", kField, 184, kWide, {"Sheetwork", "Work and Turn", "Work and Tumble"});
    Label100 = label(g, "Label100", "No. of Light Color Wash ups:", 8, 210, 138);
    ComboBox44 = combo(g, "ComboBox44", kField, 208, kNarrow, numberItems(0, 12));
    Label176 = label(g, "Label176", "(per original)", kPerOriginal, 210, 80);
    Label104 = label(g, "Label104", "No. of Dark Color Wash ups:", 8, 234, 138);
    ComboBox45 = combo(g, "ComboBox45", kField, 232, kNarrow, numberItems(0, 12));
    Label177 = label(g, "Label177", "(per original)", kPerOriginal, 234, 80);
    Label143 = label(g, "Label143", "Impressions per Hour:", 8, 258);
    Edit158 = combo(g, "Edit158", kField, 256, kWide);
}

void TForm2::buildRunNotes() {
    forms::TTabSheet* page = TabSheet7;
    constexpr int kMemoTop = 452;
    memo4 = notes(page, "memo4", 144, kMemoTop, 488, 60);
    Label169 = label(page, "Label169", "Run Notes", 8, kMemoTop + 2);
    Label163 = label(page, "Label163", "(limit of 255 characters):", 8, kMemoTop + 18);
    Label161 = label(page, "Label161", "Characters left: 255", 8, kMemoTop + 64);
    Label124 = label(page, "Label124", "* Mandatory Fields", 8, 556);
    red(Label124);
    Label13 = label(page, "Label13", "", 324, 530, 300);
    Label13->setVisible(false);
    Label121 = label(page, "Label121", "", 324, 556, 300);
    Label121->setVisible(false);
}
