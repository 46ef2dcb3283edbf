#include "windows/guided/form48.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>

void TForm48::buildSpecReq1Step() {
    Label302 = heading("Label302", Panel9, "Special Requirements 1:");
    Label303 = label("Label303", Panel9, "Are There Any Special Requirements as setout below:", 16, 83);
    space = combo("space", Panel9, 330, 80, 60, {"No", "Yes"}, "No");

    // Opened by the answer "Yes" (or by the numbering preset of the docket step).
    GroupBox1 = put<forms::TGroupBox>("GroupBox1", Panel9, 8, 112, 617, 310);
    GroupBox1->setCaption("Special Requirements:");
    GroupBox1->setEnabled(false);
    Label304 = label("Label304", GroupBox1, "Details:", 12, 23);
    Edit1 = edit("Edit1", GroupBox1, 150, 20, 450);
    Label305 = label("Label305", GroupBox1, "Crease:", 12, 49);
    ComboBox11 = combo("ComboBox11", GroupBox1, 150, 46, 60, {"Yes", "No"}, "No");
    Label21 = label("Label21", GroupBox1, "Position:", 270, 49);
    Edit5 = edit("Edit5", GroupBox1, 330, 46, 150);
    Label306 = label("Label306", GroupBox1, "Embossing:", 12, 75);
    ComboBox55 = combo("ComboBox55", GroupBox1, 150, 72, 80, {"No", "Raised", "Lowered"}, "No");
    Label117 = label("Label117", GroupBox1, "Position:", 270, 75);
    Edit27 = edit("Edit27", GroupBox1, 330, 72, 150);
    Label23 = label("Label23", GroupBox1, "Numbered:", 12, 101);
    ComboBox8 = combo("ComboBox8", GroupBox1, 150, 98, 60, {"Yes", "No"}, "No");
    Label149 = label("Label149", GroupBox1, "No. of Numbering Machines:", 270, 101);
    ComboBox59 = combo("ComboBox59", GroupBox1, 430, 98, 50, numbers(0, 16), "0");
    Label27 = label("Label27", GroupBox1, "Numbered From:", 12, 127);
    Edit4 = edit("Edit4", GroupBox1, 150, 124, 150);
    Label31 = label("Label31", GroupBox1, "Position of Number(s):", 12, 153);
    Edit7 = edit("Edit7", GroupBox1, 150, 150, 150);
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label21), static_cast<forms::TControl*>(Edit5),
                               static_cast<forms::TControl*>(Label117), static_cast<forms::TControl*>(Edit27),
                               static_cast<forms::TControl*>(Label149), static_cast<forms::TControl*>(ComboBox59),
                               static_cast<forms::TControl*>(Label27), static_cast<forms::TControl*>(Edit4),
                               static_cast<forms::TControl*>(Label31), static_cast<forms::TControl*>(Edit7)})
        c->setEnabled(false);
    Label159 = label("Label159", GroupBox1, "Run Notes (limit of 255 Characters)", 12, 182);
    memo4 = notes("memo4", GroupBox1, 12, 200, 590, 80);
    Label161 = label("Label161", GroupBox1, "Characters left: 255", 12, 286);
}

void TForm48::buildSpecReq2Step() {
    Label307 = heading("Label307", Panel17, "Specific Requirements 2:");
    struct Flag {
        forms::TCheckBox* TForm48::*box;
        const char* name;
        const char* caption;
        int left, top;
    };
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
        auto* box = put<forms::TCheckBox>(f.name, Panel17, f.left, f.top, 180, 17);
        box->setCaption(f.caption);
        this->*f.box = box;
    }
    Edit2 = edit("Edit2", Panel17, 232, 134, 121);

    Label160 = label("Label160", Panel17, "General Detail Notes (limit of 255 characters):", 32, 190);
    memo7 = notes("memo7", Panel17, 32, 210, 580, 110);
    Label162 = label("Label162", Panel17, "Characters left: 255", 32, 328);

    GroupBox11 = put<forms::TGroupBox>("GroupBox11", Panel17, 32, 352, 400, 170);
    GroupBox11->setCaption("Custom Processes:");
    forms::TLabel* TForm48::*const rowLabels[] = {&TForm48::Label308, &TForm48::Label309, &TForm48::Label310,
                                                &TForm48::Label311, &TForm48::Label312};
    forms::TComboBox* TForm48::*const processes[] = {&TForm48::ComboBox65, &TForm48::ComboBox66,
                                                     &TForm48::ComboBox67, &TForm48::ComboBox68,
                                                     &TForm48::ComboBox69};
    for (int k = 0; k < 5; ++k) {
        const int top = 20 + 28 * k;
        this->*rowLabels[k] = label("Label" + std::to_string(308 + k), GroupBox11, std::to_string(k + 1) + ".", 12,
                                  top + 3);
        this->*processes[k] = combo("ComboBox" + std::to_string(65 + k), GroupBox11, 40, top, 340, {}, "N.A.");
    }
}

void TForm48::buildFinishingStep() {
    Label313 = heading("Label313", Panel11, "Finishing Details:");
    Label314 = label("Label314", Panel11, "Are there any finishing details (excluding outwork):", 16, 83);
    spad = combo("spad", Panel11, 340, 80, 60, {"No", "Yes"}, "No");

    GroupBox3 = put<forms::TGroupBox>("GroupBox3", Panel11, 8, 112, 617, 270);
    GroupBox3->setCaption("Finishing:");
    GroupBox3->setEnabled(false);
    const std::vector<std::string> yesNo = {"Yes", "No"};
    Label315 = label("Label315", GroupBox3, "Drill:", 12, 23);
    ComboBox26 = combo("ComboBox26", GroupBox3, 150, 20, 60, yesNo, "No");
    Label36 = label("Label36", GroupBox3, "Bit Size:", 218, 23);
    ComboBox27 = combo("ComboBox27", GroupBox3, 286, 20, 80);
    Label37 = label("Label37", GroupBox3, "Position:", 372, 23);
    Edit6 = edit("Edit6", GroupBox3, 440, 20, 80);
    Label44 = label("Label44", GroupBox3, "Lamination:", 12, 49);
    ComboBox61 = combo("ComboBox61", GroupBox3, 150, 46, 200);
    Label316 = label("Label316", GroupBox3, "Binding:", 12, 75);
    ComboBox58 = combo("ComboBox58", GroupBox3, 150, 72, 200);
    Label45 = label("Label45", GroupBox3, "Leaves per Pad/Item:", 12, 101);
    ComboBox25 = combo("ComboBox25", GroupBox3, 150, 98, 60);
    Label317 = label("Label317", GroupBox3, "Folds", 12, 124);
    Label318 = label("Label318", GroupBox3, "Per Sheet:", 12, 138);
    std::vector<std::string> folds = {"No"};
    for (const std::string& n : numbers(1, 8)) folds.push_back(n);
    ComboBox12 = combo("ComboBox12", GroupBox3, 150, 128, 60, folds, "No");
    Label319 = label("Label319", GroupBox3, "Collating:", 12, 159);
    ComboBox30 = combo("ComboBox30", GroupBox3, 150, 156, 60, yesNo, "No");
    Label320 = label("Label320", GroupBox3, "Die Cut:", 12, 185);
    ComboBox13 = combo("ComboBox13", GroupBox3, 150, 182, 60, yesNo, "No");
    Label237 = label("Label237", GroupBox3, "Setup Cost:", 218, 185);
    Edit13 = edit("Edit13", GroupBox3, 298, 182, 60, "0.00");
    Label238 = label("Label238", GroupBox3, "Cost per 1000:", 366, 185);
    Edit14 = edit("Edit14", GroupBox3, 464, 182, 60, "0.00");
    Label321 = label("Label321", GroupBox3, "Perforate:", 12, 211);
    ComboBox14 = combo("ComboBox14", GroupBox3, 150, 208, 60, yesNo, "No");
    Label200 = label("Label200", GroupBox3, "Position:", 218, 211);
    Edit12 = edit("Edit12", GroupBox3, 286, 208, 120);
    Label322 = label("Label322", GroupBox3, "Round Corner:", 12, 237);
    ComboBox15 = combo("ComboBox15", GroupBox3, 150, 234, 60, yesNo, "No");
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label36), static_cast<forms::TControl*>(ComboBox27),
                               static_cast<forms::TControl*>(Label37), static_cast<forms::TControl*>(Edit6),
                               static_cast<forms::TControl*>(Label237), static_cast<forms::TControl*>(Edit13),
                               static_cast<forms::TControl*>(Label238), static_cast<forms::TControl*>(Edit14),
                               static_cast<forms::TControl*>(Label200), static_cast<forms::TControl*>(Edit12)})
        c->setEnabled(false);

    GroupBox4 = put<forms::TGroupBox>("GroupBox4", GroupBox3, 430, 46, 175, 70);
    GroupBox4->setCaption("Guillotining:");
    Toggle1 = put<forms::TCheckBox>("Toggle1", GroupBox4, 8, 20, 160, 17);
    Toggle1->setCaption("Setoff");
    Toggle2 = put<forms::TCheckBox>("Toggle2", GroupBox4, 8, 42, 160, 17);
    Toggle2->setCaption("Cut outside Trim Area");
    Button18 = button("Button18", GroupBox3, "Labor Calculator...", 430, 124, 120);

    // Stored with the item but never shown in either item editor.
    ComboBox6 = combo("ComboBox6", GroupBox3, 430, 156, 80, {"None"}, "None");
    ComboBox19 = combo("ComboBox19", GroupBox3, 430, 182, 100, {"Single Sided", "Double Sided"});
    ComboBox19->setEnabled(false);
    ComboBox24 = combo("ComboBox24", GroupBox3, 430, 234, 60, yesNo);
    for (forms::TControl* c : {static_cast<forms::TControl*>(ComboBox6), static_cast<forms::TControl*>(ComboBox19),
                               static_cast<forms::TControl*>(ComboBox24)})
        c->setVisible(false);

    Label323 = label("Label323", Panel11, "Finish Notes (limit of 255 characters):", 16, 390);
    memo2 = notes("memo2", Panel11, 16, 408, 600, 110);
    Label170 = label("Label170", Panel11, "Characters left: 255", 16, 524);
}

void TForm48::buildOutworkStep() {
    Label324 = heading("Label324", Panel13, "Outwork Details:");
    Label325 = label("Label325", Panel13, "Are there any Outwork Costs:", 16, 83);
    spacef = combo("spacef", Panel13, 190, 80, 60, {"No", "Yes"}, "No");

    // Columns: company, operation, then the cost of runs 1 to 3 and of the job run, each column with
    // its heading and the line that shows its quantity.
    constexpr int kCostLeft[] = {376, 440, 504, 568};
    Label326 = label("Label326", Panel13, "Company", 40, 120);
    Label327 = label("Label327", Panel13, "Operation", 248, 120);
    forms::TLabel* TForm48::*const heads[] = {&TForm48::Label108, &TForm48::Label128, &TForm48::Label129,
                                              &TForm48::Label130};
    forms::TLabel* TForm48::*const quantities[] = {&TForm48::Label139, &TForm48::Label140, &TForm48::Label141,
                                                   &TForm48::Label142};
    const char* headNames[] = {"Label108", "Label128", "Label129", "Label130"};
    const char* headCaptions[] = {"Run 1", "Run 2", "Run 3", "Job"};
    for (int k = 0; k < 4; ++k) {
        this->*heads[k] = label(headNames[k], Panel13, headCaptions[k], kCostLeft[k], 120, 56);
        this->*quantities[k] = label("Label" + std::to_string(139 + k), Panel13, "0 Copies", kCostLeft[k], 136, 56);
    }
    for (forms::TLabel* l : {Label326, Label327, Label108, Label128, Label129, Label130})
        l->setFontStyle(forms::fsBold);
    Bevel2 = put<forms::TBevel>("Bevel2", Panel13, 16, 154, 425, 2);
    Bevel2->setShape(forms::TBevelShape::bsTopLine);

    struct Line {
        forms::TLabel* TForm48::*number;
        forms::TComboBox* TForm48::*company;
        const char* companyName;
        forms::TEdit* TForm48::*operation;
        const char* operationName;
        forms::TEdit* TForm48::*costs[4];
        const char* costNames[4];
    };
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
        const int top = 164 + 28 * i;
        this->*l.number = label("Label" + std::to_string(328 + i), Panel13, std::to_string(i + 1) + ".", 16, top + 3);
        forms::TComboBox* company = combo(l.companyName, Panel13, 40, top, 200);
        company->setEnabled(false);
        this->*l.company = company;
        forms::TEdit* operation = edit(l.operationName, Panel13, 248, top, 120);
        operation->setEnabled(false);
        this->*l.operation = operation;
        for (int k = 0; k < 4; ++k) {
            forms::TEdit* cost = edit(l.costNames[k], Panel13, kCostLeft[k], top, 56, "0.00");
            cost->setEnabled(false);
            this->*l.costs[k] = cost;
        }
    }
    Label163 = label("Label163", Panel13, "No. of Originals: 1", 16, 256);
    Label182 = label("Label182", Panel13,
                     "These costs are for the total cost, irrespective of the number of originals.", 16, 276);
}

void TForm48::buildPackagingStep() {
    Label331 = heading("Label331", Panel14, "Packaging Details:");
    Label332 = label("Label332", Panel14, "Packaging:", 16, 83);
    ComboBox9 = combo("ComboBox9", Panel14, 150, 80, 250);
    Label61 = label("Label61", Panel14, "Packaging Other :", 16, 115);
    Edit19 = edit("Edit19", Panel14, 150, 112, 250);
    Label61->setEnabled(false);
    Edit19->setEnabled(false);
    Label333 = label("Label333", Panel14, "Packaging Notes (limit of 255 characters):", 16, 150);
    memo3 = notes("memo3", Panel14, 16, 168, 600, 120);
    Label173 = label("Label173", Panel14, "Characters left: 255", 16, 294);
}
