/*
 * Builds the Pre Press page on TabSheet1 and the Run page on TabSheet7. One method makes the whole
 * first page, while four methods share the second: item fields and quantities fill the left
 * column, option groups stand to the right from 324, and the notes lie beneath from 452. These
 * four do not use each other's controls, only a common plan of coordinates, so resizing a part
 * means checking its neighbours. Repeated rows come from local tables of member pointers, where
 * one entry ties a control's name to the member that keeps it.
 */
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
// Single Sided is item 0 and Double Sided item 1; the order matters to code that works with the
// item index.
const std::vector<std::string> kSides = {"Single Sided", "Double Sided"};

// Takes the base control type so that it can be applied directly to whatever a ui_ call returns,
// without first keeping the label in a member.
void red(forms::TControl* c) { c->setFontColor(forms::clRed); }

}  // namespace

void TForm2::buildPrePressPage() {
    forms::TTabSheet* page = TabSheet1;
    GroupPrePressLabor = ui_.group(page, "GroupPrePressLabor", "Pre-Press Labor:", 8, 4, 620, 124);
    struct Hours {
        forms::TEdit* TForm2::*edit;
        const char* name;
        const char* caption;
    };
    // Four lines from 20 in steps of 24 put the last at 92, inside the group height of 124.
    const Hours hours[] = {
        {&TForm2::Edit15, "Edit15", "Computer Time *:"},
        {&TForm2::Edit16, "Edit16", "Proof Reading *:"},
        {&TForm2::Edit17, "Edit17", "Imposition *:"},
        {&TForm2::Edit18, "Edit18", "Miscellaneous *:"},
    };
    int top = 20;
    for (const Hours& h : hours) {
        // No member keeps this caption, so the colour has to be set on the returned pointer here.
        red(ui_.label(GroupPrePressLabor, nullptr, h.caption, 12, top + 2, 96));
        this->*h.edit = ui_.edit(GroupPrePressLabor, h.name, 112, top, 50, "0.0");
        ui_.label(GroupPrePressLabor, nullptr, "hrs", 168, top + 2);
        top += 24;
    }
    // Three labels, 16 pixels apart, read as one sentence. The middle one starts empty and leaves
    // a gap until its text is set.
    Label98 = ui_.label(GroupPrePressLabor, "Label98", "Labor is calculated using your standard ", 232, 36, 380);
    Label103 = ui_.label(GroupPrePressLabor, "Label103", "", 232, 52, 380);
    Label171 = ui_.label(GroupPrePressLabor, "Label171", "irrespective of the number of originals.", 232, 68, 380);

    ui_.label(page, nullptr, "Computer Files:", 8, 140)->setFontStyle(forms::fsBold);
    // Each entry describes one file line: the label for the path, the button that picks a file and
    // the button that clears it. The button numbers follow no usable sequence, so every name is
    // written out beside its member.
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
    // The variable is reused from the hours above and must be reset. Five lines in steps of 28
    // start at 160 and end with one at 272, before the notes title at 308.
    top = 160;
    int number = 1;
    for (const Attachment& a : rows) {
        // Labels drop by 6 here instead of the usual 2, because they are lined up with buttons and
        // not with edit fields.
        ui_.label(page, nullptr, std::to_string(number++) + ".", 8, top + 6);
        auto* path = ui_.label(page, a.pathName, "", 24, top + 6, 436);
        // Blue, underlined text and a hand cursor make the path look like a link. The label is
        // empty at first, so nothing of this shows until a path is set.
        path->setFontColor(forms::clBlue);
        path->setFontStyle(forms::fsUnderline);
        path->setCursor(forms::TCursor::crHandPoint);
        this->*a.path = path;
        this->*a.file = ui_.button(page, a.fileName, "File...", 468, top, 70);
        // Nothing to clear until a file is picked.
        this->*a.clear = ui_.button(page, a.clearName, "Clear", 544, top, 70);
        (this->*a.clear)->setEnabled(false);
        top += 28;
    }

    ui_.label(page, nullptr, "Pre-Press Notes (limit of 255 characters):", 8, 308);
    // The memo ends at 324 + 150 = 474, and the counter follows at 478.
    memo1 = notes(page, "memo1", 8, 324, 620, 150);
    Label148 = ui_.label(page, "Label148", "Characters left: 255", 8, 478);
    // Explains the asterisks in the hours captions above, in the same red.
    Label123 = ui_.label(page, "Label123", "* Mandatory Fields", 8, 556);
    red(Label123);
}

void TForm2::buildRunItemFields() {
    forms::TTabSheet* page = TabSheet7;
    Label44 = ui_.label(page, "Label44", "Press/Digital Printer:", 8, 10);
    // The left column of this page ends at 128 + 185 = 313. Later rows split the space differently
    // but stop at the same edge, for example 180 + 133 and 276 + 37, which leaves 11 pixels before
    // the option groups at 324.
    ComboBox41 = ui_.combo(page, "ComboBox41", 128, 8, 185);
    Label1 = ui_.label(page, "Label1", "Description:", 8, 34);
    ComboBox1 = ui_.combo(page, "ComboBox1", 128, 32, 185);
    ui_.label(page, nullptr, "No. of Sides:", 8, 58);
    ComboBox5 = ui_.combo(page, "ComboBox5", 128, 56, 185, kSides);
    Label30 = ui_.label(page, "Label30", "Details:", 8, 82);
    Edit1 = ui_.edit(page, "Edit1", 128, 80, 185);

    Label15 = ui_.label(page, "Label15", "Crease:", 8, 106);
    ComboBox11 = ui_.combo(page, "ComboBox11", 72, 104, 52, kYesNo);
    Label17 = ui_.label(page, "Label17", "Position:", 130, 106, 48);
    red(Label17);
    Edit5 = ui_.edit(page, "Edit5", 180, 104, 133);
    // The crease position starts disabled, as do the embossing position and the numbering details
    // further down.
    Edit5->setEnabled(false);

    Label113 = ui_.label(page, "Label113", "Embossing:", 8, 130);
    // "No" is item 0 here, while in kYesNo it is item 1, so an index test written for one list
    // does not suit the other.
    ComboBox55 = ui_.combo(page, "ComboBox55", 72, 128, 52, {"No", "Raised", "Lowered"});
    Label117 = ui_.label(page, "Label117", "Position:", 130, 130, 48);
    red(Label117);
    Edit27 = ui_.edit(page, "Edit27", 180, 128, 133);
    Edit27->setEnabled(false);

    Label11 = ui_.label(page, "Label11", "Numbered:", 8, 154);
    ComboBox8 = ui_.combo(page, "ComboBox8", 72, 152, 52, kYesNo);
    Label149 = ui_.label(page, "Label149", "No. of Numbering Machines:", 130, 154, 144);
    ComboBox59 = ui_.combo(page, "ComboBox59", 276, 152, 37, forms::layout::numberItems(0, 16));
    // The four numbering details, this count, the start number, the position and their captions,
    // stay on screen; only the entry fields are disabled at the start.
    ComboBox59->setEnabled(false);
    Label12 = ui_.label(page, "Label12", "Numbered From:", 8, 178, 84);
    red(Label12);
    Edit4 = ui_.edit(page, "Edit4", 96, 176, 72);
    Edit4->setEnabled(false);
    Label23 = ui_.label(page, "Label23", "Position:", 176, 178, 46);
    red(Label23);
    Edit7 = ui_.edit(page, "Edit7", 224, 176, 89);
    Edit7->setEnabled(false);

    Label170 = ui_.label(page, "Label170", "No. of Originals:", 8, 206, 92);
    // The range starts at 1, unlike the counts that start at 0, so zero originals is not among the
    // requested items.
    ComboBox64 = ui_.combo(page, "ComboBox64", 104, 204, 50, forms::layout::numberItems(1, 100));
}

void TForm2::buildRunQuantities() {
    forms::TTabSheet* page = TabSheet7;
    // The job run: quantity, wastage and the price that mirrors the run's total cost.
    Label218 = ui_.label(page, "Label218", "Wastage:", 160, 210);
    // The captions at 210 share a band with the originals field, which ends at 104 + 50 = 154,
    // before the wastage column at 160.
    Label51 = ui_.label(page, "Label51", "Price:", 220, 210);
    Label3 = ui_.label(page, "Label3", "QTY:", 8, 234, 30);
    ComboBox21 = ui_.combo(page, "ComboBox21", 40, 232, 110);
    Edit26d = ui_.edit(page, "Edit26d", 160, 232, 40);
    Label217 = ui_.label(page, "Label217", "%", 203, 234, 12);
    Edit8 = ui_.edit(page, "Edit8", 220, 232, 93, "0.00");
    // Disabled because the value comes from the run's total cost and is not typed in.
    Edit8->setEnabled(false);

    GroupBox3 = ui_.group(page, "GroupBox3", "Quotes for Different QTYS:", 8, 266, 305, 108);
    Label58 = ui_.label(GroupBox3, "Label58", "Wastage:", 152, 14);
    Label57 = ui_.label(GroupBox3, "Label57", "Price:", 212, 14);
    // One entry holds all the controls of a quote run. Each member pointer is followed by the name
    // its control is created under, and the two have to agree.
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
    // Runs 1 to 3 use Edit26, Edit26b and Edit26c for wastage, while Edit26d above belongs to the
    // job run. Prices follow a different pattern: Edit9 to Edit11 here and Edit8 for the job.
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
        this->*r.qtyLabel = ui_.label(GroupBox3, r.qtyLabelName, r.caption, 8, top + 2, 46);
        // Reads the member filled by the statement before, so the two cannot be swapped.
        red(this->*r.qtyLabel);
        this->*r.qty = ui_.combo(GroupBox3, r.qtyName, 56, top, 90);
        this->*r.wastage = ui_.edit(GroupBox3, r.wastageName, 152, top, 40);
        this->*r.percent = ui_.label(GroupBox3, r.percentName, "%", 195, top + 2, 12);
        this->*r.price = ui_.edit(GroupBox3, r.priceName, 212, top, 85, "0.00");
        (this->*r.price)->setEnabled(false);
        // The lines start at 30, 54 and 78, and the group height of 108 leaves no room for a
        // fourth.
        top += 24;
    }
}

void TForm2::buildRunOptionGroups() {
    forms::TTabSheet* page = TabSheet7;
    // The three groups stack in the right column with 4 pixels between them: 4 to 100, 104 to 152
    // and 156 to 444. Making one taller means moving those below it, and the notes at 452 as well.
    GroupDigitalOptions = ui_.group(page, "GroupDigitalOptions", "Digital Printer Options:", 324, 4, 308, 96);
    Label118 = ui_.label(GroupDigitalOptions, "Label118", "Color Option:", 8, 20);
    ComboBox56 = ui_.combo(GroupDigitalOptions, "ComboBox56", 140, 16, 160, {"Color", "Black & White"});
    Label204 = ui_.label(GroupDigitalOptions, "Label204", "New/Reprint:", 8, 44);
    ComboBox31a = ui_.combo(GroupDigitalOptions, "ComboBox31a", 140, 40, 160, {"New Job", "Reprint"});
    Label132 = ui_.label(GroupDigitalOptions, "Label132", "Average Coverage (%):", 8, 68);
    SpinEdit1 = ui_.place<forms::TSpinEdit>(GroupDigitalOptions, "SpinEdit1", 140, 64, 50, 22);
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    ScrollBar1 = ui_.place<forms::TScrollBar>(GroupDigitalOptions, "ScrollBar1", 196, 66, 104, 17);
    // Position 0 in a range of 0 to 100, the same limits as the spin edit beside it. If the limits
    // differed, one control could hold a coverage that the other cannot show.
    ScrollBar1->SetParams(0, 0, 100);

    GroupBox12 = ui_.group(page, "GroupBox12", "Wide Format Printing Options:", 324, 104, 308, 48);
    Label206 = ui_.label(GroupBox12, "Label206", "Printing Mode:", 8, 22);
    ComboBox71 = ui_.combo(GroupBox12, "ComboBox71", 140, 18, 160);

    GroupBox10 = ui_.group(page, "GroupBox10", "Mechanical Press Options:", 324, 156, 308, 288);
    forms::TGroupBox* g = GroupBox10;
    constexpr int kField = 148;
    // Wide fields end at 148 + 152 = 300, which leaves a margin of 8 inside the group width of
    // 308.
    constexpr int kWide = 152;
    constexpr int kNarrow = 60;
    // Comes to 148 + 60 + 6 = 214, just right of a narrow field. The remark is 80 wide and so ends
    // at 294, within the group.
    constexpr int kPerOriginal = kField + kNarrow + 6;
    Label9 = ui_.label(g, "Label9", "Plate:", 8, 18);
    ComboBox31 = ui_.combo(g, "ComboBox31", kField, 16, kWide);
    Label199 = ui_.label(g, "Label199", "Plate Size:", 8, 42);
    ComboBox52 = ui_.combo(g, "ComboBox52", kField, 40, kWide);
    Label42 = ui_.label(g, "Label42", "No. of New Plates:", 8, 66);
    ComboBox35 = ui_.combo(g, "ComboBox35", kField, 64, kNarrow);
    Label174 = ui_.label(g, "Label174", "(per original)", kPerOriginal, 66, 80);
    Label192 = ui_.label(g, "Label192", "No. of Existing Plates:", 8, 90);
    ComboBox47 = ui_.combo(g, "ComboBox47", kField, 88, kNarrow);
    Label175 = ui_.label(g, "Label175", "(per original)", kPerOriginal, 90, 80);
    Label29 = ui_.label(g, "Label29", "Split Run:", 8, 114);
    ComboBox23 = ui_.combo(g, "ComboBox23", kField, 112, kNarrow, kYesNo);
    Label38 = ui_.label(g, "Label38", "Standing Plate Date:", 8, 138);
    Edit3 = ui_.edit(g, "Edit3", kField, 136, 100);
    // The standing plate date starts disabled; the other fields of this group start enabled.
    Edit3->setEnabled(false);
    Label67 = ui_.label(g, "Label67", "Film:", 8, 162);
    ComboBox3 =
        ui_.combo(g, "ComboBox3", kField, 160, kWide, {"Cheap Film", "Imaged Film", "Film", "CTP (computer to plate)"});
    Label190 = ui_.label(g, "Label190", "Printing Method:", 8, 186);
    ComboBox29 = ui_.combo(g, "ComboBox29", kField, 184, kWide, {"Sheetwork", "Work and Turn", "Work and Tumble"});
    Label100 = ui_.label(g, "Label100", "No. of Light Color Wash ups:", 8, 210, 138);
    ComboBox44 = ui_.combo(g, "ComboBox44", kField, 208, kNarrow, forms::layout::numberItems(0, 12));
    Label176 = ui_.label(g, "Label176", "(per original)", kPerOriginal, 210, 80);
    Label104 = ui_.label(g, "Label104", "No. of Dark Color Wash ups:", 8, 234, 138);
    ComboBox45 = ui_.combo(g, "ComboBox45", kField, 232, kNarrow, forms::layout::numberItems(0, 12));
    Label177 = ui_.label(g, "Label177", "(per original)", kPerOriginal, 234, 80);
    Label143 = ui_.label(g, "Label143", "Impressions per Hour:", 8, 258);
    // A combo box in spite of its name, so it must be handled as one. Its row at 256 is the last
    // that fits the group height of 288.
    Edit158 = ui_.combo(g, "Edit158", kField, 256, kWide);
}

void TForm2::buildRunNotes() {
    forms::TTabSheet* page = TabSheet7;
    // Leaves 8 pixels below the mechanical press group, which ends at 156 + 288 = 444. The memo,
    // its captions and the counter move with this value, but the labels below at 530 and 556 are
    // fixed.
    constexpr int kMemoTop = 452;
    // The memo stands to the right of its captions, not below them as on the Pre Press page, which
    // saves height under the groups.
    memo4 = notes(page, "memo4", 144, kMemoTop, 488, 60);
    Label169 = ui_.label(page, "Label169", "Run Notes", 8, kMemoTop + 2);
    Label163 = ui_.label(page, "Label163", "(limit of 255 characters):", 8, kMemoTop + 18);
    Label161 = ui_.label(page, "Label161", "Characters left: 255", 8, kMemoTop + 64);
    Label124 = ui_.label(page, "Label124", "* Mandatory Fields", 8, 556);
    red(Label124);
    Label13 = ui_.label(page, "Label13", "", 324, 530, 300);
    // This label and the next start both empty and hidden, so showing one takes a caption as well
    // as setVisible.
    Label13->setVisible(false);
    Label121 = ui_.label(page, "Label121", "", 324, 556, 300);
    Label121->setVisible(false);
}
