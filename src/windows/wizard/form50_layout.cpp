// The report wizard's pages: their titles, texts and answer controls. The sample drawings on the
// right of most pages are built in form50_samples.cpp, the summary pages' tool bars in
// form50_toolbars.cpp.
#include "windows/wizard/form50.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/wizard/form50_pages.h"
#include "paperwork/wizard/wizard_tiles.h"

#include <string>

using wizard::kPageHeight;
using wizard::kPageLeft;
using wizard::kPageTop;
using wizard::kPageWidth;
using wizard::kTitleTop;

namespace {

// The answer lines of the header pages and of the detail lines: the first at this top (clear of the
// page's title and the columns' headings), each 26 pixels below the last.
constexpr int kLineTop = 64, kLineStep = 26;
// The choices begin 8 pixels inside the group, and the group leaves as much on their right: 8 +
// 252 + 8 = 268.
constexpr int kTableChoiceWidth = 252, kTableOptionsWidth = kTableChoiceWidth + 16;

forms::TRadioButton* radio(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name,
                           const std::string& caption, int left, int top, int width) {
    auto* r = ui.place<forms::TRadioButton>(parent, name, left, top, width, forms::layout::Builder::kCheckHeight);
    r->setCaption(caption);
    return r;
}

// Lines of text one under another from (left, top), 13 pixels apart.
void textLines(const forms::layout::Builder& ui, forms::TWinControl* parent, int left, int top,
               std::initializer_list<const char*> lines) {
    // The labels get no name and are not returned, so this is for text that no later code has to
    // change. Three lines from 56 stand at 56, 69 and 82.
    for (const char* line : lines) {
        ui.label(parent, nullptr, line, left, top);
        top += 13;
    }
}

// The "Font:" row of a font page: the read-only name field and its "Font..." button.
void fontRow(const forms::layout::Builder& ui, forms::TWinControl* parent, int top, forms::TEdit*& field,
             const char* fieldName, forms::TButton*& button, const char* buttonName) {
    ui.label(parent, nullptr, "Font:", 16, top + 4);
    field = ui.edit(parent, fieldName, 48, top, 100);
    // The field takes no typing: its text comes from code, as when Button3Click writes the name of
    // the chosen font into Edit5.
    field->setEnabled(false);
    field->setReadOnly(true);
    button = ui.button(parent, buttonName, "Font...", 152, top - 2);
}

// A justification frame of three buttons "Left", "Center", "Right" side by side.
void justificationFrame(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* groupName,
                        const char* caption, int top, std::array<forms::TRadioButton**, 3> buttons,
                        std::array<const char*, 3> names, int initial) {
    // buttons holds the addresses of the form's own members, which the loop fills from left to
    // right. names has to follow the same order, and initial is an index from 0 to 2 into both:
    // the header title starts with 1, Center, the other frames with 0, Left.
    forms::TGroupBox* g = ui.group(parent, groupName, caption, 16, top, 208, 44);
    const std::array<const char*, 3> captions{"Left", "Center", "Right"};
    // The choices start 64 pixels apart, at 12, 76 and 140, and are 60 wide, so the last ends at
    // 200 inside the 208 of the group. The initial choice is checked after the loop, when the
    // member behind it has been filled.
    for (int i = 0; i < 3; ++i) *buttons[i] = radio(ui, g, names[i], captions[i], 12 + i * 64, 18, 60);
    (*buttons[initial])->setChecked(true);
}

}  // namespace

// Finds the page's title in kStepPages by its member pointer, places the panel and stores it in
// that member before returning it. A member without a row in the table, such as Panel8, gets a
// panel with no title. The pages share one rectangle of the window, so each starts hidden.
forms::TPanel* wizard::makePage(TForm50& form, forms::TPanel* TForm50::*member, const char* name) {
    const forms::layout::Builder ui(form);
    const StepPage* row = nullptr;
    for (const StepPage& p : kStepPages)
        if (p.page == member) row = &p;
    auto* panel = ui.place<forms::TPanel>(&form, name, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    form.*member = panel;
    panel->setBevelOuter(forms::TBevelCut::bvNone);
    panel->setVisible(false);
    if (row) {
        // kTitleTop counts inside the panel: 21 + 28 + 1 - 16 = 34. In the window that is 50, just
        // below the step indicator, whose lower edge is at 49.
        auto* title = ui.label(panel, nullptr, row->title, 16, kTitleTop);
        title->setFontStyle(forms::fsBold);
        title->setWidth(forms::layout::Builder::captionWidth(row->title) + 24);
    }
    return panel;
}

void TForm50::buildButtons() {
    const forms::layout::Builder ui(*this);
    Button2 = ui.button(this, "Button2", "< Previous", 352, 396);
    Button1 = ui.button(this, "Button1", "Next >", 432, 396);
    Button17 = ui.button(this, "Button17", "Cancel", 528, 396);
    LabelMandatory = ui.label(this, "Label1", "* Mandatory Fields", 24, 402);
    LabelMandatory->setFontColor(forms::clRed);
    FontDialog1 = create<forms::TFontDialog>("FontDialog1");
    FontDialog2 = create<forms::TFontDialog>("FontDialog2");
    FontDialog3 = create<forms::TFontDialog>("FontDialog3");
    FontDialog4 = create<forms::TFontDialog>("FontDialog4");
    FontDialog5 = create<forms::TFontDialog>("FontDialog5");
    // The hidden editors: the quote letter's opening, an empty text and the join's work editors.
    for (auto [member, name] : {std::pair{&TForm50::RichEdit2, "RichEdit2"},
                                {&TForm50::RichEdit3, "RichEdit3"},
                                {&TForm50::RichEdit6, "RichEdit6"},
                                {&TForm50::RichEdit6a, "RichEdit6a"},
                                {&TForm50::RichEdit8, "RichEdit8"}}) {
        // Left 700 is beyond the pages' right edge at 16 + 592 = 608, and the editor is hidden as
        // well. The member pointer lets one loop create the five editors; a further one needs just
        // another pair in the list.
        this->*member = ui.place<forms::TRichEdit>(this, name, 700, 16, 100, 40);
        (this->*member)->setVisible(false);
    }
    RichEdit2->setPlainText(true);
    // tileClicked copies these lines into RichEdit1 for a quote letter. The user then edits the
    // copy, and this text stays as it is for the next choice.
    RichEdit2->Lines().Assign(
        std::vector<std::string>{"Dear <<First_Name>>", "", "Quote for Printing", "",
                                 "Thank you for your interest in our printing services. We are pleased to quote for "
                                 "the following: ",
                                 ""});
    // RichEdit3 gets no lines: copying from it is how tileClicked empties RichEdit1 for the types
    // without a quote opening. Text put in here would turn up in RichEdit1 for those types.
    RichEdit3->setPlainText(true);
    // Panel8 has no row in kStepPages, so makePage leaves it untitled and the title is added
    // below, at the same place and in bold like the others.
    wizard::makePage(*this, &TForm50::Panel8, "Panel8");
    auto* title = ui.label(Panel8, nullptr, "Header Title", 16, kTitleTop);
    title->setFontStyle(forms::fsBold);
}

// The step indicator lies over the top of the pages.
void TForm50::buildStepIndicator() {
    // The parent is the window, not a page, so one indicator serves the whole wizard and its place
    // counts from the window: its top at 21 lies 5 pixels below the pages' top at 16.
    const forms::layout::Builder ui(*this);
    // With every band chosen the steps are longer than the window is wide: they go on in a second
    // line, above the pages' titles.
    RichEdit7 = ui.place<forms::TRichEdit>(this, "RichEdit7", wizard::kStepsLeft, wizard::kStepsTop,
                                           wizard::kStepsWidth, wizard::kStepsHeight);
    RichEdit7->setReadOnly(true);
    RichEdit7->setBorderStyle(forms::TBorderStyle::bsNone);
    // The wrap is what carries a long row of steps into the second line. A larger font here needs
    // a greater kStepsHeight to keep room for two lines; kTitleTop is derived from that height and
    // moves with it.
    RichEdit7->setWordWrap(true);
    RichEdit7->setFont({"Tahoma", 8, forms::fsBold, forms::clNavy});
}

void TForm50::buildReportTypePage() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* p = wizard::makePage(*this, &TForm50::Panel1, "Panel1");
    ui.label(p, nullptr, "Please select a type of Report:", 16, 56);
    // The loop stores tile and image i through these member pointers, so both lists have to stay
    // in the order of kTiles. The position counted from 1 is the report type, and tileClicked
    // lists the same six panels in the same order.
    const std::array<forms::TPanel * TForm50::*, 6> tiles{&TForm50::Panel2, &TForm50::Panel3, &TForm50::Panel4,
                                                          &TForm50::Panel5, &TForm50::Panel6, &TForm50::Panel7};
    const std::array<forms::TImage * TForm50::*, 6> images{&TForm50::Image1, &TForm50::Image2, &TForm50::Image3,
                                                           &TForm50::Image4, &TForm50::Image5, &TForm50::Image6};
    for (int i = 0; i < 6; ++i) {
        const wizard::Tile& t = wizard::kTiles[i];
        // Tiles start 94 pixels apart and are 88 wide, which leaves gaps of 6. The last runs from
        // 16 + 5 * 94 = 486 to 574, inside the page's 592; a seventh would not fit.
        auto* tile = ui.place<forms::TPanel>(p, t.panel, 16 + i * 94, 80, 88, 112);
        tile->setBevelOuter(forms::TBevelCut::bvRaised);
        this->*tiles[i] = tile;
        auto* image = ui.place<forms::TImage>(tile, t.image, 20, 8, 48, 56);
        this->*images[i] = image;
        wizard::drawTilePicture(*image, i + 1);
        ui.label(tile, nullptr, t.caption1, 4, 72, 80)->setAlignment(forms::TAlignment::taCenter);
        if (t.caption2[0] != '\0')
            ui.label(tile, nullptr, t.caption2, 4, 88, 80)->setAlignment(forms::TAlignment::taCenter);
    }
    ui.label(p, nullptr, "Report Title *:", 16, 220);
    Edit1 = ui.edit(p, "Edit1", 104, 216, 300);
    ui.label(p, nullptr,
             "Please note, to preview the reports correctly, it is best to have a sample file open if possible.", 16,
             256);
}

void TForm50::buildVariableTypePage() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* p = wizard::makePage(*this, &TForm50::Panel14, "Panel14");
    textLines(ui, p, 16, 56,
              {"When using variables your report can use either Quote Variables or Job Variables. ",
               "Please select the option that best represents your report."});
    forms::TGroupBox* g = ui.group(p, "GroupBox1", "Variable Type:", 16, 96, 240, 68);
    RadioButton7 = radio(ui, g, "RadioButton7", "Quote Based Variables", 12, 18, 200);
    RadioButton8 = radio(ui, g, "RadioButton8", "Job Based Variables", 12, 42, 200);
    ui.label(p, nullptr, "No. of Columns for Differing Quote/Job Runs:", 16, 188);
    // A combo in spite of its name. Its list offers 0 and 1 and it starts at 1; tileClicked writes
    // the count of the chosen type into it as text, 3 or 2 for the quote letters with several
    // runs.
    Edit24 = ui.combo(p, "Edit24", 256, 184, 56, {"0", "1"}, "1");
}

void TForm50::buildStructurePage() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* p = wizard::makePage(*this, &TForm50::Panel10, "Panel10");
    ui.label(p, nullptr, "This wizard will help you configure", 16, 56);
    Label19 = ui.label(p, "Label19", "your report", 16, 72, 210);
    CheckBox1 = ui.check(p, "CheckBox1", "A Header", 16, 124, 180);
    CheckBox2 = ui.check(p, "CheckBox2", "Individual details", 16, 148, 180);
    CheckBox3 = ui.check(p, "CheckBox3", "A Footer", 16, 172, 180);
}

// Moves combos that exist already onto their pages. The tables in form50_pages.h decide which
// number stands on which line, so a line's combo is changed there. Panels 11, 12, 20, 21 and 27
// have to exist before the call.
void TForm50::placeVariableCombos() {
    const auto place = [this](int number, forms::TWinControl* parent, int left, int top, int width) {
        forms::TComboBox& c = variableCombo(number);
        c.setParent(parent);
        c.SetBounds(left, top, width, forms::layout::Builder::kFieldHeight);
        c.setDropDownCount(16);
    };
    // The numbers do not run through, hence the tables: the fifth left line, i = 4, holds combo 6
    // and lies at 64 + 4 * 26 = 168. The combo starts at 104, right of the prefix box, which ends
    // at 100.
    for (int i = 0; i < 9; ++i) {
        place(wizard::kLeftHeaderCombos[i], Panel11, 104, kLineTop + i * kLineStep, 120);
        place(wizard::kRightHeaderCombos[i], Panel12, 104, kLineTop + i * kLineStep, 120);
    }
    for (int i = 0; i < 10; ++i) place(wizard::kDetailCombos[i], Panel20, 128, kLineTop + i * kLineStep, 100);
    // The runs stand at 56, 112 and 168, the same lefts as the headings made in
    // buildIndividualPages; the two places have to be changed together.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i) place(wizard::kRunCombos[r][i], Panel21, 56 + r * 56, 76 + i * 26, 54);
    // The runs stand at 248, 360 and 472, and the last column ends at 580, within the page. The
    // second run has combos 63 to 71 and the third 54 to 62, so the numbers cannot be counted on
    // from the first run.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 9; ++i) place(wizard::kFooterCombos[r][i], Panel27, 248 + r * 112, 76 + i * 26, 108);
    // ComboBox5 belongs to no line of the header pages.
    ComboBox5->setParent(Panel11);
    ComboBox5->SetBounds(700, 64, 120, forms::layout::Builder::kFieldHeight);
    ComboBox5->setVisible(false);
}

// Builds the header pages H1 to H5. The two detail pages get their prefix boxes here, while the
// variable combos beside them come later from placeVariableCombos, which uses the same line tops.
void TForm50::buildHeaderPages() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* h1 = wizard::makePage(*this, &TForm50::Panel9, "Panel9");
    ui.label(h1, nullptr, "Header Title:", 16, 60);
    Edit4 = ui.edit(h1, "Edit4", 16, 76, 208);
    justificationFrame(ui, h1, "GroupBox2", "Header Title Justification", 108,
                       {&RadioButton4, &RadioButton5, &RadioButton6}, {"RadioButton4", "RadioButton5", "RadioButton6"},
                       1);
    fontRow(ui, h1, 168, Edit5, "Edit5", Button4, "Button4");

    const std::array<std::pair<forms::TPanel * TForm50::*, const char*>, 2> sides{
        {{&TForm50::Panel11, "Panel11"}, {&TForm50::Panel12, "Panel12"}}};
    for (int side = 0; side < 2; ++side) {
        forms::TPanel* p = wizard::makePage(*this, sides[side].first, sides[side].second);
        ui.label(p, nullptr, "Prefix", 24, 48);
        ui.label(p, nullptr, "Variable", 104, 48);
        // Both sides share one loop, and the reference picks the array to fill. The boxes are
        // named Edit6 to Edit14 on the left and Edit15 to Edit23 on the right.
        auto& prefixes = side == 0 ? leftPrefixes : rightPrefixes;
        for (int i = 0; i < 9; ++i) {
            ui.label(p, nullptr, std::to_string(i + 1), 8, kLineTop + 4 + i * kLineStep);
            prefixes[i] =
                ui.edit(p, "Edit" + std::to_string((side == 0 ? 6 : 15) + i), 24, kLineTop + i * kLineStep, 76);
        }
    }

    forms::TPanel* h4 = wizard::makePage(*this, &TForm50::Panel13, "Panel13");
    textLines(ui, h4, 16, 52,
              {"Please add your details in the box below.", "You may also want to add a variable. To do",
               "this move the cursor to the position, then ", "press the Insert Variable button."});
    ui.label(h4, nullptr, "Please enter any text (if required):", 16, 112);
    RichEdit1 = ui.place<forms::TRichEdit>(h4, "RichEdit1", 16, 128, 208, 176);
    RichEdit1->setPlainText(true);
    Button5 = ui.button(h4, "Button5", "Insert Variable...", 16, 312, 112);

    forms::TPanel* h5 = wizard::makePage(*this, &TForm50::Panel15, "Panel15");
    justificationFrame(ui, h5, "GroupBox3", "Text Justification:", 56, {&RadioButton9, &RadioButton10, &RadioButton11},
                       {"RadioButton9", "RadioButton10", "RadioButton11"}, 0);
    textLines(ui, h5, 16, 116,
              {"Please choose a font from below. If you want everything in the",
               "header details to line up, please choose a proportional font like", "Courier New."});
    fontRow(ui, h5, 168, Edit25, "Edit25", Button6, "Button6");
}

void TForm50::buildIndividualPages() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* i1 = wizard::makePage(*this, &TForm50::Panel18, "Panel18");
    // The group is as wide as its longest choice, "Double Horizontal Lines Between Printed Items".
    forms::TGroupBox* g = ui.group(i1, "GroupBox4", "Table Options (With Border):", 16, 56, kTableOptionsWidth, 112);
    RadioButton12 = radio(ui, g, "RadioButton12", "Table", 8, 18, kTableChoiceWidth);
    RadioButton13 = radio(ui, g, "RadioButton13", "Horizontal Line Between Printed Items", 8, 40, kTableChoiceWidth);
    // The button numbers do not follow the order on screen: 15 is the third choice and 14 the
    // fourth. The click handlers keep to the screen order, giving styles -1, 0, 1 and 2 from top
    // to bottom.
    RadioButton15 =
        radio(ui, g, "RadioButton15", "Double Horizontal Lines Between Printed Items ", 8, 62, kTableChoiceWidth);
    RadioButton14 = radio(ui, g, "RadioButton14", "None", 8, 84, kTableChoiceWidth);
    RadioButton12->setChecked(true);

    forms::TPanel* i2 = wizard::makePage(*this, &TForm50::Panel19, "Panel19");
    ui.label(i2, nullptr, "Table Header", 64, 52);
    ui.label(i2, nullptr, "Width*", 170, 52);
    for (int k = 0; k < 4; ++k) {
        const int top = 68 + k * 28;
        auto* l = ui.label(i2, nullptr, "Column " + std::to_string(k + 1) + ":", 8, top + 4);
        // The label of column 1 is not kept. Those of columns 2 to 4 go to columnLabels[0] to [2],
        // so the label at k - 1 belongs to the header and width boxes at k.
        if (k > 0) columnLabels[k - 1] = l;
        columnHeaders[k] = ui.edit(i2, "Edit" + std::to_string(26 + k), 64, top, 100);
        columnWidths[k] = ui.edit(i2, "Edit" + std::to_string(40 + k), 170, top, 50);
    }
    ui.label(i2, nullptr, "* In Characters", 8, 188);

    forms::TPanel* i3 = wizard::makePage(*this, &TForm50::Panel20, "Panel20");
    ui.label(i3, nullptr, "Prefix", 56, 48);
    ui.label(i3, nullptr, "Variable", 128, 48);
    for (int i = 0; i < 10; ++i) {
        detailLabels[i] =
            ui.label(i3, nullptr, "Line " + std::to_string(i + 1) + ":", 4, kLineTop + 4 + i * kLineStep, 50);
        detailPrefixes[i] = ui.edit(i3, "Edit" + std::to_string(30 + i), 56, kLineTop + i * kLineStep, 70);
    }

    forms::TPanel* i4 = wizard::makePage(*this, &TForm50::Panel21, "Panel21");
    for (int r = 0; r < 3; ++r)
        runHeadings[r] = ui.label(i4, nullptr, "Run " + std::to_string(r + 1), 56 + r * 56, 56, 54);
    // The captions stand 4 pixels below the tops of their combos, 80 here against 76 in
    // placeVariableCombos, both with a step of 26. A change to one needs the other.
    for (int i = 0; i < 4; ++i) ui.label(i4, nullptr, "Line " + std::to_string(i + 1) + ":", 4, 80 + i * 26, 48);

    forms::TPanel* i5 = wizard::makePage(*this, &TForm50::Panel22, "Panel22");
    justificationFrame(ui, i5, "GroupBox5", "Table Justification:", 56,
                       {&RadioButton16, &RadioButton17, &RadioButton18},
                       {"RadioButton16", "RadioButton17", "RadioButton18"}, 0);
    textLines(ui, i5, 16, 116,
              {"Please choose a font from below. If you want the table",
               "to line up, please choose a proportional font", "like Courier New."});
    fontRow(ui, i5, 168, Edit51, "Edit51", Button7, "Button7");
}

// Builds the footer pages F1 to F5. It has to run after buildHeaderPages and buildIndividualPages,
// since it ends by placing the variable combos on their panels as well as on its own Panel27.
void TForm50::buildFooterPages() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* f1 = wizard::makePage(*this, &TForm50::Panel25, "Panel25");
    CheckBox4 = ui.check(f1, "CheckBox4", "Do you want a Footer Table ", 16, 56, 200);
    GroupBox7 = ui.group(f1, "GroupBox7", "Table Options (With Border):", 16, 84, kTableOptionsWidth, 112);
    RadioButton19 = radio(ui, GroupBox7, "RadioButton19", "Table", 8, 18, kTableChoiceWidth);
    RadioButton20 =
        radio(ui, GroupBox7, "RadioButton20", "Horizontal Line Between Printed Items", 8, 40, kTableChoiceWidth);
    RadioButton22 = radio(ui, GroupBox7, "RadioButton22", "Double Horizontal Lines Between Printed Items ", 8, 62,
                          kTableChoiceWidth);
    RadioButton21 = radio(ui, GroupBox7, "RadioButton21", "None", 8, 84, kTableChoiceWidth);
    // One of the four has to be checked: CheckBox4Click draws the style of the checked button, and
    // with none checked a tick would leave the footer drawing as it was.
    RadioButton19->setChecked(true);
    CheckBox4->setChecked(true);

    forms::TPanel* f2 = wizard::makePage(*this, &TForm50::Panel26, "Panel26");
    ui.label(f2, nullptr, "Width*", 64, 52);
    // Listed one by one because 48 + k would call the fourth box Edit51, the name of the font
    // field on the I5 page.
    const std::array<int, 4> widthNumbers{48, 49, 50, 53};
    for (int k = 0; k < 4; ++k) {
        const int top = 68 + k * 28;
        auto* l = ui.label(f2, nullptr, "Column " + std::to_string(k + 1) + ":", 8, top + 4);
        if (k > 0) footerColumnLabels[k - 1] = l;
        // The header boxes lie outside the page's visible width.
        footerHeaders[k] = ui.edit(f2, "Edit" + std::to_string(44 + k), 700, top, 100);
        footerWidths[k] = ui.edit(f2, "Edit" + std::to_string(widthNumbers[k]), 64, top, 50);
    }
    ui.label(f2, nullptr, "* In Characters", 8, 188);

    forms::TPanel* f3 = wizard::makePage(*this, &TForm50::Panel27, "Panel27");
    ui.label(f3, nullptr, "Details", 56, 56);
    for (int r = 0; r < 3; ++r)
        footerRunHeadings[r] = ui.label(f3, nullptr, "Run " + std::to_string(r + 1), 248 + r * 112, 56, 100);
    // The prefix boxes run from 56 to 240, clear of the run combos that start at 248. Indexes 4 to
    // 6 of footerPrefixes are the lines tileClicked empties for the job sheet and the last tile.
    for (int i = 0; i < 9; ++i) {
        ui.label(f3, nullptr, "Line " + std::to_string(i + 1) + ":", 8, 80 + i * 26, 46);
        footerPrefixes[i] = ui.edit(f3, "Edit" + std::to_string(54 + i), 56, 76 + i * 26, 184);
    }

    forms::TPanel* f4 = wizard::makePage(*this, &TForm50::Panel28, "Panel28");
    justificationFrame(ui, f4, "GroupBox8", "Table Justification:", 56,
                       {&RadioButton23, &RadioButton24, &RadioButton25},
                       {"RadioButton23", "RadioButton24", "RadioButton25"}, 0);
    textLines(ui, f4, 16, 116,
              {"Please choose a font from below. If you want everything in the",
               "footer to line up, please choose a proportional font", "like Courier New."});
    fontRow(ui, f4, 168, Edit63, "Edit63", Button8, "Button8");

    forms::TPanel* f5 = wizard::makePage(*this, &TForm50::Panel29, "Panel29");
    textLines(ui, f5, 16, 52,
              {"Please add your details in the box below.", "You may also want to add a variable. To do",
               "this move the cursor to the position, then ", "press the Insert Variable button."});
    // This page carries text, justification and font together, so the box is shorter than the one
    // on H4: it ends at 240, the button follows at 244, the frame at 272 and the font row at 326,
    // in a page 368 high.
    RichEdit4 = ui.place<forms::TRichEdit>(f5, "RichEdit4", 16, 112, 208, 128);
    RichEdit4->setPlainText(true);
    Button9 = ui.button(f5, "Button9", "Insert Variable...", 16, 244, 112);
    justificationFrame(ui, f5, "GroupBox9", "Table Justification:", 272,
                       {&RadioButton26, &RadioButton27, &RadioButton28},
                       {"RadioButton26", "RadioButton27", "RadioButton28"}, 0);
    fontRow(ui, f5, 326, Edit64, "Edit64", Button14, "Button14");
    placeVariableCombos();
}

void TForm50::buildFinishPage() {
    const forms::layout::Builder ui(*this);
    forms::TPanel* p = wizard::makePage(*this, &TForm50::Panel32, "Panel32");
    ui.label(p, nullptr, "The report has been created, and can be previewed using any quote/job that may be open.", 16,
             64);
    Button10 = ui.button(p, "Button10", "Preview Report...", 16, 96, 120);
}
