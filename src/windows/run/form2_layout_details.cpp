/*
 * Builds three pages of TForm2: general details on TabSheet5, finishing on TabSheet4 and packaging
 * on TabSheet8. Controls are created through ui_ with a parent, a name and a position, and the
 * ones that must be reachable later are kept in members. The finishing page is shared by two
 * methods: buildFinishingFields fills it down to the notes counter at 312, and buildOutworkGroup
 * places its group box from 332 on. Only the starting state is set here, including which fields
 * begin disabled or hidden, so code that changes those states has to run afterwards.
 */
#include "windows/run/form2.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <initializer_list>
#include <string>
#include <vector>

// The "General Details", "Finishing" and "Packaging" pages.

namespace {

// "Yes" is item 0 and "No" is item 1 in each combo box that uses this list, so swapping them would
// change the meaning of an item index.
const std::vector<std::string> kYesNo = {"Yes", "No"};

}  // namespace

void TForm2::buildGeneralDetailsPage() {
    forms::TTabSheet* page = TabSheet5;
    Toggle3 = ui_.check(page, "Toggle3", "Color Critical", 8, 8, 180);
    Toggle4 = ui_.check(page, "Toggle4", "Check job with Proof", 8, 32, 180);
    Toggle5 = ui_.check(page, "Toggle5", "Screens", 8, 56, 180);
    Toggle6 = ui_.check(page, "Toggle6", "Press Pass", 200, 8, 180);
    Toggle8 = ui_.check(page, "Toggle8", "Fussy Client", 200, 32, 180);
    Toggle9 = ui_.check(page, "Toggle9", "Tight Registration", 200, 56, 180);
    // Kept with the item although nothing shows them.
    Toggle7 = ui_.check(page, "Toggle7", "Set Off", 200, 80, 180);
    Toggle7->setVisible(false);
    Edit2 = ui_.edit(page, "Edit2", 400, 8, 121);
    Edit2->setVisible(false);

    // The lower half of the page hangs on this value: the notes title is at 112, the counter at
    // 254 and the process group at 278. Changing it moves them together, while the check boxes
    // above stay put.
    constexpr int kMemoTop = 134;
    Label150 = ui_.label(page, "Label150", "General Detail Notes (limit of 255 characters):", 8, kMemoTop - 22);
    memo7 = notes(page, "memo7", 8, kMemoTop, 620, 116);
    Label155 = ui_.label(page, "Label155", "Characters left: 255", 8, kMemoTop + 120);

    GroupBox11 = ui_.group(page, "GroupBox11", "Custom Processes:", 8, kMemoTop + 144, 400, 144);
    // The order must match the names made in the loop, because entry k receives the control named
    // ComboBox(65 + k).
    forms::TComboBox* TForm2::*processes[] = {&TForm2::ComboBox65, &TForm2::ComboBox66, &TForm2::ComboBox67,
                                              &TForm2::ComboBox68, &TForm2::ComboBox69};
    for (int k = 0; k < 5; ++k) {
        // The fifth line starts at 18 + 24 * 4 = 114, which still fits the group height of 144. A
        // sixth would need a taller group.
        const int top = 18 + 24 * k;
        ui_.label(GroupBox11, nullptr, std::to_string(k + 1) + ".", 8, top + 2, 16);
        // k = 0 gives ComboBox65 and k = 4 gives ComboBox69.
        const std::string name = "ComboBox" + std::to_string(65 + k);
        this->*processes[k] = ui_.combo(GroupBox11, name, 32, top, 300);
    }
}

void TForm2::buildFinishingFields() {
    forms::TTabSheet* page = TabSheet4;
    // Common left edge of the fields in the left column. Captions start at 8, so they have 104
    // pixels before they reach a field.
    constexpr int kField = 112;
    Label33 = ui_.label(page, "Label33", "Drill:", 8, 10);
    ComboBox26 = ui_.combo(page, "ComboBox26", kField, 8, 60, kYesNo);
    Label34 = ui_.label(page, "Label34", "Bit Size:", 8, 34);
    ComboBox27 = ui_.combo(page, "ComboBox27", kField, 32, 120);
    // Bit Size and Position both start disabled, whereas the Drill choice above them is usable at
    // once.
    ComboBox27->setEnabled(false);
    Label20 = ui_.label(page, "Label20", "Position:", 8, 58);
    Edit6 = ui_.edit(page, "Edit6", kField, 56, 200);
    Edit6->setEnabled(false);
    Label8 = ui_.label(page, "Label8", "Lamination:", 8, 82);
    ComboBox61 = ui_.combo(page, "ComboBox61", kField, 80, 200);
    ui_.label(page, nullptr, "Binding:", 8, 106);
    ComboBox58 = ui_.combo(page, "ComboBox58", kField, 104, 200);
    // The width of 104 ends exactly where the field column begins, 8 + 104 = 112, so the text
    // cannot run under the combo box.
    Label32 = ui_.label(page, "Label32", "Leaves per Pad/Item:", 8, 130, 104);
    // The docket-book layout shows the second line of the leaves label.
    Label219 = ui_.label(page, "Label219", "Book for each part", 8, 144, 104);
    Label219->setVisible(false);
    ComboBox25 = ui_.combo(page, "ComboBox25", kField, 128, 60);
    ui_.label(page, nullptr, "Folds", 8, 162);
    Label216 = ui_.label(page, "Label216", "Per Sheet:", 8, 176);
    // "No" takes item 0, which pushes the entries from numberItems to item 1 onwards. Code that
    // goes by the index depends on this offset.
    std::vector<std::string> folds = {"No"};
    for (const std::string& n : forms::layout::numberItems(1, 8)) folds.push_back(n);
    // Top 166 centres the field against its two-line caption, whose lines are at 162 and 176.
    ComboBox12 = ui_.combo(page, "ComboBox12", kField, 166, 60, folds);
    ui_.label(page, nullptr, "Collating:", 8, 202);
    ComboBox30 = ui_.combo(page, "ComboBox30", kField, 200, 60, kYesNo);

    constexpr int kRight = 324;
    constexpr int kRightField = 436;
    ui_.label(page, nullptr, "Die Cut:", kRight, 10);
    ComboBox13 = ui_.combo(page, "ComboBox13", kRightField, 8, 60, kYesNo);
    Label237 = ui_.label(page, "Label237", "Setup Cost:", kRight, 34);
    Edit13 = ui_.edit(page, "Edit13", kRightField, 32, 80);
    Label238 = ui_.label(page, "Label238", "Cost Per 1000:", kRight, 58);
    Edit14 = ui_.edit(page, "Edit14", kRightField, 56, 80);
    ui_.label(page, nullptr, "Perforate:", kRight, 82);
    ComboBox14 = ui_.combo(page, "ComboBox14", kRightField, 80, 60, kYesNo);
    Label200 = ui_.label(page, "Label200", "Position:", kRight, 106);
    Edit12 = ui_.edit(page, "Edit12", kRightField, 104, 188);
    ui_.label(page, nullptr, "Round Corner:", kRight, 130);
    ComboBox15 = ui_.combo(page, "ComboBox15", kRightField, 128, 60, kYesNo);
    // The die-cut costs and the perforation position start disabled, like the drill details on the
    // left.
    for (forms::TControl* c : {Edit13, Edit14, Edit12}) c->setEnabled(false);

    // Positions of controls inside a group box count from the box, not from the page, hence the
    // small values for the two toggles.
    GroupGuillotining = ui_.group(page, "GroupGuillotining", "Guillotining:", kRight, 156, 308, 64);
    Toggle1 = ui_.check(GroupGuillotining, "Toggle1", "Setoff", 8, 18, 200);
    Toggle2 = ui_.check(GroupGuillotining, "Toggle2", "Cut outside Trim Area", 8, 38, 200);

    // Kept with the item, never shown: the lamination choice, laminated sides and padding.
    ComboBox6 = ui_.combo(page, "ComboBox6", kRightField, 226, 100, {"None"});
    Label27 = ui_.label(page, "Label27", "Sides:", kRight, 252);
    ComboBox19 = ui_.combo(page, "ComboBox19", kRightField, 250, 100, {"Single Sided", "Double Sided"});
    // Disabled as well as hidden, so making it visible would not be enough to make it usable.
    ComboBox19->setEnabled(false);
    Label31 = ui_.label(page, "Label31", "Padded:", kRight, 276);
    ComboBox24 = ui_.combo(page, "ComboBox24", kRightField, 274, 60, kYesNo);
    // The element type is spelled out because the list mixes labels and combo boxes, from which no
    // common type could be deduced.
    const std::initializer_list<forms::TControl*> neverShown = {ComboBox6, Label27, ComboBox19, Label31, ComboBox24};
    for (forms::TControl* c : neverShown) c->setVisible(false);

    ui_.label(page, nullptr, "Finish Notes (limit of 255 characters):", 8, 228);
    // The memo ends at 244 + 64 = 308, with the counter directly beneath it and the outwork group
    // following at 332.
    memo2 = notes(page, "memo2", 8, 244, 308, 64);
    Label158 = ui_.label(page, "Label158", "Characters left: 255", 8, 312);
}

void TForm2::buildOutworkGroup() {
    GroupBox7 = ui_.group(TabSheet4, "GroupBox7", "Outwork Companies:", 8, 332, 624, 168);
    forms::TGroupBox* g = GroupBox7;
    // Column lefts of the window design; the job column takes the place of run 1 for a job slot.
    constexpr int kOperation = 248;
    // Runs are 64 apart, which leaves 8 pixels between fields of width 56. The job column at 544
    // begins inside the Run 3 column, which spans 504 to 560, so the two cannot both be shown at
    // these positions without overlapping.
    constexpr int kRunLefts[] = {376, 440, 504, 544};
    constexpr int kCostWidth = 56;
    ui_.label(g, nullptr, "Operation", kOperation, 16);
    Label108 = ui_.label(g, "Label108", "Run 1", kRunLefts[0], 16, kCostWidth);
    Label128 = ui_.label(g, "Label128", "Run 2", kRunLefts[1], 16, kCostWidth);
    Label129 = ui_.label(g, "Label129", "Run 3", kRunLefts[2], 16, kCostWidth);
    Label130 = ui_.label(g, "Label130", "Job", kRunLefts[3], 16, kCostWidth);
    // A second heading line, 14 pixels below the first and with the same captions. Its labels have
    // members of their own, so each line can be changed or hidden separately.
    Label139 = ui_.label(g, "Label139", "Run 1", kRunLefts[0], 30, kCostWidth);
    Label140 = ui_.label(g, "Label140", "Run 2", kRunLefts[1], 30, kCostWidth);
    Label141 = ui_.label(g, "Label141", "Run 3", kRunLefts[2], 30, kCostWidth);
    Label142 = ui_.label(g, "Label142", "Job", kRunLefts[3], 30, kCostWidth);

    struct Line {
        forms::TComboBox* TForm2::*company;
        const char* companyName;
        forms::TEdit* TForm2::*operation;
        const char* operationName;
        // Costs run in the order Run 1, Run 2, Run 3, Job, and costNames must follow the same
        // order. The numbers in the names give no guide: on the second line Edit31 is Run 3 and
        // Edit33 is the job.
        forms::TEdit* TForm2::*costs[4];
        const char* costNames[4];
    };
    const Line lines[] = {
        {&TForm2::ComboBox10,
         "ComboBox10",
         &TForm2::Edit23,
         "Edit23",
         {&TForm2::Edit20, &TForm2::Edit29, &TForm2::Edit32, &TForm2::Edit35},
         {"Edit20", "Edit29", "Edit32", "Edit35"}},
        {&TForm2::ComboBox53,
         "ComboBox53",
         &TForm2::Edit24,
         "Edit24",
         {&TForm2::Edit21, &TForm2::Edit30, &TForm2::Edit31, &TForm2::Edit33},
         {"Edit21", "Edit30", "Edit31", "Edit33"}},
        {&TForm2::ComboBox54,
         "ComboBox54",
         &TForm2::Edit25,
         "Edit25",
         {&TForm2::Edit22, &TForm2::Edit34, &TForm2::Edit36, &TForm2::Edit37},
         {"Edit22", "Edit34", "Edit36", "Edit37"}},
    };
    // The three lines land at 48, 74 and 100, clear of the originals label at 128.
    int top = 48;
    int number = 1;
    for (const Line& l : lines) {
        ui_.label(g, nullptr, std::to_string(number++) + ".", 8, top + 2, 14);
        this->*l.company = ui_.combo(g, l.companyName, 24, top, 216);
        this->*l.operation = ui_.edit(g, l.operationName, kOperation, top, 120);
        for (int k = 0; k < 4; ++k) this->*l.costs[k] = ui_.edit(g, l.costNames[k], kRunLefts[k], top, kCostWidth);
        top += 26;
    }
    // The window starts in the quote layout; the slot loaders choose the columns of each slot.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Label130, Label142, Edit35, Edit33, Edit37})
        c->setVisible(false);

    Label173 = ui_.label(g, "Label173", "No. of Originals: ", 8, 128, 200);
    Label178 = ui_.label(g, "Label178", "These costs are for the total cost, irrespective of the number of originals.",
                         8, 146, 600);
}

void TForm2::buildPackagingPage() {
    forms::TTabSheet* page = TabSheet8;
    ui_.label(page, nullptr, "Packaging:", 8, 10);
    ComboBox9 = ui_.combo(page, "ComboBox9", 112, 8, 250);
    Label61 = ui_.label(page, "Label61", "Packaging Other:", 8, 34);
    // The colour is set once and is independent of the field's enabled state, so enabling Edit19
    // does not alter it.
    Label61->setFontColor(forms::clRed);
    Edit19 = ui_.edit(page, "Edit19", 112, 32, 250);
    Edit19->setEnabled(false);
    ui_.label(page, nullptr, "Packaging Notes (limit of 255 characters):", 8, 64);
    // Laid out like the other notes: title 16 pixels above the memo, counter just below its end at
    // 80 + 74 = 154.
    memo3 = notes(page, "memo3", 8, 80, 620, 74);
    Label160 = ui_.label(page, "Label160", "Characters left: 255", 8, 160);
}
