/*
 * Creates the starting controls for five steps of the guided window: two pages of special
 * requirements, then finishing, outwork and packaging. Each build method fills a panel that must
 * already exist, makes its controls through ui_ and the heading and notes helpers, and keeps the
 * returned pointers in TForm48 members. Containers are made before the controls placed in them,
 * and disabling or hiding comes after creation. Repeated blocks run from local tables that pair a
 * member with a control name. What results is an opening state of positions, default answers and
 * closed fields.
 */
#include "windows/guided/form48.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>

// Puts a question at the top of Panel9 and the fields it governs in a group below. GroupBox1 has
// to be assigned before the controls that name it as parent, because each call uses the pointer as
// it stands at that moment.
void TForm48::buildSpecialReq1Step() {
    Label302 = heading(Panel9, "Label302", "Special Requirements 1:");
    Label303 = ui_.label(Panel9, "Label303", "Are There Any Special Requirements as setout below:", 16, 83);
    // The question lists "No" first, while the yes/no boxes inside the group list "Yes" first.
    // Item 0 therefore means "No" here but "Yes" in ComboBox11 and ComboBox8, so code that reads
    // an answer by index must know which list it has.
    space = ui_.combo(Panel9, "space", 330, 80, 60, {"No", "Yes"}, "No");

    // Opened by the answer "Yes" (or by the numbering preset of the docket step).
    GroupBox1 = ui_.group(Panel9, "GroupBox1", "Special Requirements:", 8, 112, 617, 310);
    GroupBox1->setEnabled(false);
    Label304 = ui_.label(GroupBox1, "Label304", "Details:", 12, 23);
    Edit1 = ui_.edit(GroupBox1, "Edit1", 150, 20, 450);
    Label305 = ui_.label(GroupBox1, "Label305", "Crease:", 12, 49);
    ComboBox11 = ui_.combo(GroupBox1, "ComboBox11", 150, 46, 60, {"Yes", "No"}, "No");
    Label21 = ui_.label(GroupBox1, "Label21", "Position:", 270, 49);
    Edit5 = ui_.edit(GroupBox1, "Edit5", 330, 46, 150);
    Label306 = ui_.label(GroupBox1, "Label306", "Embossing:", 12, 75);
    // Two of the three answers mean that there is embossing, so a test for "Yes" never matches
    // this list; the test has to be for something other than "No".
    ComboBox55 = ui_.combo(GroupBox1, "ComboBox55", 150, 72, 80, {"No", "Raised", "Lowered"}, "No");
    Label117 = ui_.label(GroupBox1, "Label117", "Position:", 270, 75);
    Edit27 = ui_.edit(GroupBox1, "Edit27", 330, 72, 150);
    Label23 = ui_.label(GroupBox1, "Label23", "Numbered:", 12, 101);
    ComboBox8 = ui_.combo(GroupBox1, "ComboBox8", 150, 98, 60, {"Yes", "No"}, "No");
    Label149 = ui_.label(GroupBox1, "Label149", "No. of Numbering Machines:", 270, 101);
    ComboBox59 = ui_.combo(GroupBox1, "ComboBox59", 430, 98, 50, forms::layout::numberItems(0, 16), "0");
    Label27 = ui_.label(GroupBox1, "Label27", "Numbered From:", 12, 127);
    Edit4 = ui_.edit(GroupBox1, "Edit4", 150, 124, 150);
    Label31 = ui_.label(GroupBox1, "Label31", "Position of Number(s):", 12, 153);
    Edit7 = ui_.edit(GroupBox1, "Edit7", 150, 150, 150);
    // These ten belong to answers that start as "No": Label21 and Edit5 to the crease, Label117
    // and Edit27 to the embossing, the other six to the numbering. They are disabled one by one as
    // well as through the group, so that each carries its own closed state. The casts give the
    // braced list a single element type, without which the loop would not compile. The loop has to
    // stay below the creation of all ten, as the list copies their pointers.
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label21), static_cast<forms::TControl*>(Edit5),
                               static_cast<forms::TControl*>(Label117), static_cast<forms::TControl*>(Edit27),
                               static_cast<forms::TControl*>(Label149), static_cast<forms::TControl*>(ComboBox59),
                               static_cast<forms::TControl*>(Label27), static_cast<forms::TControl*>(Edit4),
                               static_cast<forms::TControl*>(Label31), static_cast<forms::TControl*>(Edit7)})
        c->setEnabled(false);
    Label159 = ui_.label(GroupBox1, "Label159", "Run Notes (limit of 255 Characters)", 12, 182);
    memo4 = notes(GroupBox1, "memo4", 12, 200, 590, 80);
    // The figure is the whole limit and so fits an empty note only; with 40 characters in memo4 it
    // would have to read 215.
    Label161 = ui_.label(GroupBox1, "Label161", "Characters left: 255", 12, 286);
}

// Two loops store their controls through pointers to members, so another checkbox or process line
// needs a member of the matching type in TForm48 as well as a new table entry.
void TForm48::buildSpecialReq2Step() {
    Label307 = heading(Panel17, "Label307", "Specific Requirements 2:");
    // The box entry selects the member that receives the control, and name is what the control
    // itself is called. The compiler does not check that the two agree, so they must be edited
    // together.
    struct Flag {
        forms::TCheckBox* TForm48::*box;
        const char* name;
        const char* caption;
        int left, top;
    };
    // Columns are 200 pixels apart and rows 24. A box 180 wide that starts at 32 ends at 212,
    // which leaves 20 pixels before the column at 232.
    const Flag flags[] = {
        {&TForm48::Toggle3, "Toggle3", "Color Critical", 32, 88},
        {&TForm48::Toggle4, "Toggle4", "Check job with Proof", 232, 88},
        {&TForm48::Toggle5, "Toggle5", "Screens", 432, 88},
        {&TForm48::Toggle6, "Toggle6", "Press Pass", 32, 112},
        {&TForm48::Toggle7, "Toggle7", "Set Off", 232, 112},
        {&TForm48::Toggle8, "Toggle8", "Fussy Client", 432, 112},
        {&TForm48::Toggle9, "Toggle9", "Tight Registration", 32, 136},
    };
    for (const Flag& f : flags) {
        // Member access binds tighter than ->*, so f.box is read first and then applied to this
        // window.
        this->*f.box = ui_.check(Panel17, f.name, f.caption, f.left, f.top, 180);
    }
    // Stored with the item without a use of their own: hidden as in the Run Details window, since no
    // handler takes what would be ticked or typed here.
    Edit2 = ui_.edit(Panel17, "Edit2", 232, 134, 121);
    // Has to come after the loop, which is where Toggle7 gets its pointer. Hiding it leaves the
    // middle place of the second row empty.
    Toggle7->setVisible(false);
    Edit2->setVisible(false);

    Label160 = ui_.label(Panel17, "Label160", "General Detail Notes (limit of 255 characters):", 32, 190);
    memo7 = notes(Panel17, "memo7", 32, 210, 580, 110);
    Label162 = ui_.label(Panel17, "Label162", "Characters left: 255", 32, 328);

    GroupBox11 = ui_.group(Panel17, "GroupBox11", "Custom Processes:", 32, 352, 400, 170);
    forms::TLabel* TForm48::*const rowLabels[] = {&TForm48::Label308, &TForm48::Label309, &TForm48::Label310,
                                                &TForm48::Label311, &TForm48::Label312};
    // Both arrays are read with the same k while the control names are counted up from 308 and 65,
    // so the entries must stay in numerical order. With k = 2 the controls named "Label310" and
    // "ComboBox67" go into the members of those names.
    forms::TComboBox* TForm48::*const processes[] = {&TForm48::ComboBox65, &TForm48::ComboBox66,
                                                     &TForm48::ComboBox67, &TForm48::ComboBox68,
                                                     &TForm48::ComboBox69};
    for (int k = 0; k < 5; ++k) {
        // Gives 20 for the first line and 132 for the fifth. A sixth would start at 160, only 10
        // pixels above the bottom of the 170 high group, so GroupBox11 would have to grow with it.
        const int top = 20 + 28 * k;
        this->*rowLabels[k] = ui_.label(GroupBox11, "Label" + std::to_string(308 + k), std::to_string(k + 1) + ".", 12,
                                        top + 3);
        // The list is empty at this point, so "N.A." is a starting text and not one of the items.
        this->*processes[k] = ui_.combo(GroupBox11, "ComboBox" + std::to_string(65 + k), 40, top, 340, {}, "N.A.");
    }
}

// Follows the pattern of buildSpecialReq1Step: a question, a disabled group, dependent fields
// closed singly, and a note underneath. GroupBox4 sits inside GroupBox3, so the positions of its
// two checkboxes count from the inner group.
void TForm48::buildFinishingStep() {
    Label313 = heading(Panel11, "Label313", "Finishing Details:");
    Label314 = ui_.label(Panel11, "Label314", "Are there any finishing details (excluding outwork):", 16, 83);
    spad = ui_.combo(Panel11, "spad", 340, 80, 60, {"No", "Yes"}, "No");

    GroupBox3 = ui_.group(Panel11, "GroupBox3", "Finishing:", 8, 112, 617, 270);
    GroupBox3->setEnabled(false);
    // Shared by the drill, collating, die cut, perforate and round corner boxes and by the hidden
    // ComboBox24; a change to the wording or order reaches all six.
    const std::vector<std::string> yesNo = {"Yes", "No"};
    Label315 = ui_.label(GroupBox3, "Label315", "Drill:", 12, 23);
    ComboBox26 = ui_.combo(GroupBox3, "ComboBox26", 150, 20, 60, yesNo, "No");
    Label36 = ui_.label(GroupBox3, "Label36", "Bit Size:", 218, 23);
    ComboBox27 = ui_.combo(GroupBox3, "ComboBox27", 286, 20, 80);
    Label37 = ui_.label(GroupBox3, "Label37", "Position:", 372, 23);
    Edit6 = ui_.edit(GroupBox3, "Edit6", 440, 20, 80);
    Label44 = ui_.label(GroupBox3, "Label44", "Lamination:", 12, 49);
    ComboBox61 = ui_.combo(GroupBox3, "ComboBox61", 150, 46, 200);
    Label316 = ui_.label(GroupBox3, "Label316", "Binding:", 12, 75);
    ComboBox58 = ui_.combo(GroupBox3, "ComboBox58", 150, 72, 200);
    Label45 = ui_.label(GroupBox3, "Label45", "Leaves per Pad/Item:", 12, 101);
    // The second line of "Leaves per Docket" in the docket layouts.
    Label156 = ui_.label(GroupBox3, "Label156", "Book for each part", 12, 112);
    Label156->setVisible(false);
    ComboBox25 = ui_.combo(GroupBox3, "ComboBox25", 150, 98, 60);
    Label317 = ui_.label(GroupBox3, "Label317", "Folds", 12, 124);
    Label318 = ui_.label(GroupBox3, "Label318", "Per Sheet:", 12, 138);
    // "No" goes in front of the numbers so that no folding is a choice of its own. Code that turns
    // the answer into a number must deal with this word first.
    std::vector<std::string> folds = {"No"};
    for (const std::string& n : forms::layout::numberItems(1, 8)) folds.push_back(n);
    ComboBox12 = ui_.combo(GroupBox3, "ComboBox12", 150, 128, 60, folds, "No");
    Label319 = ui_.label(GroupBox3, "Label319", "Collating:", 12, 159);
    ComboBox30 = ui_.combo(GroupBox3, "ComboBox30", 150, 156, 60, yesNo, "No");
    Label320 = ui_.label(GroupBox3, "Label320", "Die Cut:", 12, 185);
    ComboBox13 = ui_.combo(GroupBox3, "ComboBox13", 150, 182, 60, yesNo, "No");
    Label237 = ui_.label(GroupBox3, "Label237", "Setup Cost:", 218, 185);
    Edit13 = ui_.edit(GroupBox3, "Edit13", 298, 182, 60, "0.00");
    Label238 = ui_.label(GroupBox3, "Label238", "Cost per 1000:", 366, 185);
    Edit14 = ui_.edit(GroupBox3, "Edit14", 464, 182, 60, "0.00");
    Label321 = ui_.label(GroupBox3, "Label321", "Perforate:", 12, 211);
    ComboBox14 = ui_.combo(GroupBox3, "ComboBox14", 150, 208, 60, yesNo, "No");
    Label200 = ui_.label(GroupBox3, "Label200", "Position:", 218, 211);
    Edit12 = ui_.edit(GroupBox3, "Edit12", 286, 208, 120);
    Label322 = ui_.label(GroupBox3, "Label322", "Round Corner:", 12, 237);
    ComboBox15 = ui_.combo(GroupBox3, "ComboBox15", 150, 234, 60, yesNo, "No");
    // Closed to match the "No" that their questions start with: bit size and position for the
    // drill, the two costs for the die cut, and the position for the perforation.
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label36), static_cast<forms::TControl*>(ComboBox27),
                               static_cast<forms::TControl*>(Label37), static_cast<forms::TControl*>(Edit6),
                               static_cast<forms::TControl*>(Label237), static_cast<forms::TControl*>(Edit13),
                               static_cast<forms::TControl*>(Label238), static_cast<forms::TControl*>(Edit14),
                               static_cast<forms::TControl*>(Label200), static_cast<forms::TControl*>(Edit12)})
        c->setEnabled(false);

    GroupBox4 = ui_.group(GroupBox3, "GroupBox4", "Guillotining:", 430, 46, 175, 70);
    Toggle1 = ui_.check(GroupBox4, "Toggle1", "Setoff", 8, 20, 160);
    Toggle2 = ui_.check(GroupBox4, "Toggle2", "Cut outside Trim Area", 8, 42, 160);
    Button18 = ui_.button(GroupBox3, "Button18", "Labor Calculator...", 430, 124, 120);

    // Stored with the item but never shown in either item editor.
    ComboBox6 = ui_.combo(GroupBox3, "ComboBox6", 430, 156, 80, {"None"}, "None");
    // Its place runs from 430 to 530 on the die cut line, where Edit14 starts at 464, so it would
    // need another position before it could be shown.
    ComboBox19 = ui_.combo(GroupBox3, "ComboBox19", 430, 182, 100, {"Single Sided", "Double Sided"});
    ComboBox19->setEnabled(false);
    ComboBox24 = ui_.combo(GroupBox3, "ComboBox24", 430, 234, 60, yesNo);
    for (forms::TControl* c : {static_cast<forms::TControl*>(ComboBox6), static_cast<forms::TControl*>(ComboBox19),
                               static_cast<forms::TControl*>(ComboBox24)})
        c->setVisible(false);

    Label323 = ui_.label(Panel11, "Label323", "Finish Notes (limit of 255 characters):", 16, 390);
    memo2 = notes(Panel11, "memo2", 16, 408, 600, 110);
    Label170 = ui_.label(Panel11, "Label170", "Characters left: 255", 16, 524);
}

// Lays out the column headings first and then three numbered lines of company, operation and four
// costs. Headings, quantity lines and cost fields take their left edge from kCostLeft, so a cost
// column is moved in one place.
void TForm48::buildOutworkStep() {
    Label324 = heading(Panel13, "Label324", "Outwork Details:");
    Label325 = ui_.label(Panel13, "Label325", "Are there any Outwork Costs:", 16, 83);
    spacef = ui_.combo(Panel13, "spacef", 190, 80, 60, {"No", "Yes"}, "No");

    // Columns: company, operation, then the cost of runs 1 to 3 and of the job run, each column with
    // its heading and the line that shows its quantity.
    constexpr int kCostLeft[] = {376, 440, 504, 568};
    Label326 = ui_.label(Panel13, "Label326", "Company", 40, 120);
    Label327 = ui_.label(Panel13, "Label327", "Operation", 248, 120);
    // heads, quantities, headNames, headCaptions and kCostLeft are parallel: index 0 to 2 is a run
    // and index 3 the job. An entry moved in one must be moved in the others.
    forms::TLabel* TForm48::*const heads[] = {&TForm48::Label108, &TForm48::Label128, &TForm48::Label129,
                                              &TForm48::Label130};
    forms::TLabel* TForm48::*const quantities[] = {&TForm48::Label139, &TForm48::Label140, &TForm48::Label141,
                                                   &TForm48::Label142};
    const char* headNames[] = {"Label108", "Label128", "Label129", "Label130"};
    const char* headCaptions[] = {"Run 1", "Run 2", "Run 3", "Job"};
    for (int k = 0; k < 4; ++k) {
        this->*heads[k] = ui_.label(Panel13, headNames[k], headCaptions[k], kCostLeft[k], 120, 56);
        // The name is computed, so quantities must keep the order 139 to 142. For k = 2 the line
        // named "Label141" stands at 504, under "Run 3"; with a width of 56 it ends 8 pixels
        // before the next column.
        this->*quantities[k] = ui_.label(Panel13, "Label" + std::to_string(139 + k), "0 Copies", kCostLeft[k], 136, 56);
    }
    // Four of these six labels get their pointers in the loop above, so this has to follow it.
    for (forms::TLabel* l : {Label326, Label327, Label108, Label128, Label129, Label130})
        l->setFontStyle(forms::fsBold);
    Bevel2 = ui_.place<forms::TBevel>(Panel13, "Bevel2", 16, 154, 425, 2);
    Bevel2->setShape(forms::TBevelShape::bsTopLine);

    // Describes one outwork line. The entries of costs and costNames follow the columns: run 1,
    // run 2, run 3, job.
    struct Line {
        forms::TLabel* TForm48::*number;
        forms::TComboBox* TForm48::*company;
        const char* companyName;
        forms::TEdit* TForm48::*operation;
        const char* operationName;
        forms::TEdit* TForm48::*costs[4];
        const char* costNames[4];
    };
    // The numbers in the edit names do not follow the columns: the run 2 costs are Edit29, Edit30
    // and Edit34. Go by the position in this table when reading or writing a cost.
    const Line lines[] = {
        {&TForm48::Label328, &TForm48::ComboBox10, "ComboBox10", &TForm48::Edit23, "Edit23",
         {&TForm48::Edit20, &TForm48::Edit29, &TForm48::Edit32, &TForm48::Edit35},
         {"Edit20", "Edit29", "Edit32", "Edit35"}},
        {&TForm48::Label329, &TForm48::ComboBox53, "ComboBox53", &TForm48::Edit24, "Edit24",
         {&TForm48::Edit21, &TForm48::Edit30, &TForm48::Edit31, &TForm48::Edit33},
         {"Edit21", "Edit30", "Edit31", "Edit33"}},
        {&TForm48::Label330, &TForm48::ComboBox54, "ComboBox54", &TForm48::Edit25, "Edit25",
         {&TForm48::Edit22, &TForm48::Edit34, &TForm48::Edit36, &TForm48::Edit37},
         {"Edit22", "Edit34", "Edit36", "Edit37"}},
    };
    // The outwork question enables the lines; until then they only show what the item holds.
    for (int i = 0; i < 3; ++i) {
        const Line& l = lines[i];
        // The lines start at 164, 192 and 220, which keeps the third clear of the note at 256.
        const int top = 164 + 28 * i;
        this->*l.number =
            ui_.label(Panel13, "Label" + std::to_string(328 + i), std::to_string(i + 1) + ".", 16, top + 3);
        forms::TComboBox* company = ui_.combo(Panel13, l.companyName, 40, top, 200);
        company->setEnabled(false);
        this->*l.company = company;
        forms::TEdit* operation = ui_.edit(Panel13, l.operationName, 248, top, 120);
        operation->setEnabled(false);
        this->*l.operation = operation;
        for (int k = 0; k < 4; ++k) {
            forms::TEdit* cost = ui_.edit(Panel13, l.costNames[k], kCostLeft[k], top, 56, "0.00");
            cost->setEnabled(false);
            this->*l.costs[k] = cost;
        }
    }
    Label163 = ui_.label(Panel13, "Label163", "No. of Originals: 1", 16, 256);
    Label182 = ui_.label(Panel13, "Label182",
                         "These costs are for the total cost, irrespective of the number of originals.", 16, 276);
}

// The "Packaging Other" label and field start disabled together, so code that opens one should
// open both. ComboBox9 gets neither items nor a starting text here.
void TForm48::buildPackagingStep() {
    Label331 = heading(Panel14, "Label331", "Packaging Details:");
    Label332 = ui_.label(Panel14, "Label332", "Packaging:", 16, 83);
    ComboBox9 = ui_.combo(Panel14, "ComboBox9", 150, 80, 250);
    Label61 = ui_.label(Panel14, "Label61", "Packaging Other :", 16, 115);
    Edit19 = ui_.edit(Panel14, "Edit19", 150, 112, 250);
    Label61->setEnabled(false);
    Edit19->setEnabled(false);
    Label333 = ui_.label(Panel14, "Label333", "Packaging Notes (limit of 255 characters):", 16, 150);
    memo3 = notes(Panel14, "memo3", 16, 168, 600, 120);
    Label173 = ui_.label(Panel14, "Label173", "Characters left: 255", 16, 294);
}
