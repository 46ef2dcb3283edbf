/*
 * Builds the "More Details", "Costing Details" and "Shipping Cost Details" pages, along with the
 * buttons and check boxes that stand for the quote and job slots. The tab sheets must exist first,
 * since each method parents its groups to one of them. The large grids are driven by tables of
 * pointers to members: a loop creates a control, sets its state and stores it in the member the
 * table names. The shipping lines take their table from outworkLineRows(), which the line handlers
 * also search to find the line a control belongs to, so layout and behaviour share one definition.
 */
#include "windows/job/form1b.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The finish time: an empty entry, then every half hour of the day from "0.00am" to "11.30pm".
std::vector<std::string> halfHours() {
    // The list ends up with 49 entries: the empty one plus 2 halves x 12 hours x 2 times.
    std::vector<std::string> times = {""};
    for (const char* half : {"am", "pm"}) {
        for (int h = 0; h < 12; ++h) {
            // Only noon is written as 12: hour 0 gives "0.00am" in the morning but "12.00pm" after
            // it, and hour 1 gives "1.00pm". The conversion to std::string makes this a comparison
            // of text; comparing the bare pointers would compare addresses.
            const int shown = std::string(half) == "pm" && h == 0 ? 12 : h;
            for (const char* minutes : {".00", ".30"}) times.push_back(std::to_string(shown) + minutes + half);
        }
    }
    return times;
}

}  // namespace

void TForm1b::buildMoreDetailsPage() {
    GroupBox9 = ui_.group(TabSheet2, "GroupBox9", "More Details:", 4, 4, 320, 159);
    Label178 = ui_.label(GroupBox9, "Label178", "New Job/Reprint:", 8, 17);
    // Worked out from the item slots, never chosen.
    ComboBox7 = ui_.combo(GroupBox9, "ComboBox7", 186, 14, 120, {}, "New Job");
    ComboBox7->setEnabled(false);
    Label179 = ui_.label(GroupBox9, "Label179", "Tax Rate for Job (%): ", 8, 41);
    Edit22 = ui_.edit(GroupBox9, "Edit22", 186, 38, 50, "0.00");
    // Starts 4 pixels after the tax rate field, which ends at 186 + 50 = 236.
    Button10 = ui_.button(GroupBox9, "Button10", "Update Prices", 240, 36, 76);
    Label180 = ui_.label(GroupBox9, "Label180", "Initiated By   :", 8, 65);
    Label180->setFontColor(forms::clRed);
    ComboBox9 = ui_.combo(GroupBox9, "ComboBox9", 186, 62, 120);
    Label35 = ui_.label(GroupBox9, "Label35", "No. of New Plates for Quotes:", 8, 89);
    // Gets a starting text but no entries here, unlike the job count below, which is given "0" to
    // "20".
    ComboBox8 = ui_.combo(GroupBox9, "ComboBox8", 186, 86, 60, {}, "0");
    Label25 = ui_.label(GroupBox9, "Label25", "No. of New Plates for Jobs:", 8, 113);
    std::vector<std::string> plates;
    for (int k = 0; k <= 20; ++k) plates.push_back(std::to_string(k));
    ComboBox6 = ui_.combo(GroupBox9, "ComboBox6", 186, 110, 60, plates, "0");
    // Both counts are disabled, so the user can read them but not change them on this page.
    ComboBox8->setEnabled(false);
    ComboBox6->setEnabled(false);

    GroupBox6 = ui_.group(TabSheet2, "GroupBox6", "More Delivery Details:", 328, 4, 320, 159);
    Label181 = ui_.label(GroupBox6, "Label181", "Keep Samples:", 8, 17);
    ComboBox3 = ui_.combo(GroupBox6, "ComboBox3", 100, 14, 120, {}, "No");
    Label182 = ui_.label(GroupBox6, "Label182", "Finish:", 8, 41);
    ComboBox18 = ui_.combo(GroupBox6, "ComboBox18", 100, 38, 80, halfHours());
    // The empty first entry stands chosen until a sheet sets a time.
    ComboBox18->setText("");
    // The finish date: a list of dates that also takes any typed text.
    Edit10 = ui_.combo(GroupBox6, "Edit10", 184, 38, 128);
    Label183 = ui_.label(GroupBox6, "Label183", "Notes:", 8, 65);
    Edit50 = ui_.edit(GroupBox6, "Edit50", 100, 62, 212);
    Label184 = ui_.label(GroupBox6, "Label184", "Extra Instructions:", 8, 88);
    Memo2 = ui_.place<forms::TMemo>(GroupBox6, "Memo2", 8, 104, 304, 48);
    Memo2->setScrollBars(forms::TScrollStyle::ssVertical);

    // Two empty lines of text across the page, below the groups, which end at 4 + 159 = 163.
    Label55 = ui_.label(TabSheet2, "Label55", "", 8, 171, 630);
    Label56 = ui_.label(TabSheet2, "Label56", "", 8, 187, 630);
    // Always the finish time, a blank and the finish date.
    Label185 = ui_.label(TabSheet2, "Label185", "Time to Print:", 330, 203);
    // Created although it is hidden at once, so that code can use the member as the holder of the
    // combined text.
    Edit9 = ui_.edit(TabSheet2, "Edit9", 420, 200, 150);
    Label185->setVisible(false);
    Edit9->setVisible(false);
}

// A slot is free while its button shows the free caption, and present while its box is ticked.
void TForm1b::buildSlotHolders() {
    // One slot's button and check box. The control numbers follow no sequence, so the position in
    // the table alone decides the slot: Button20 and CheckBox7 come second and therefore serve
    // quote 2.
    struct Slot {
        forms::TButton* TForm1b::*button;
        const char* buttonName;
        forms::TCheckBox* TForm1b::*box;
        const char* boxName;
    };
    const Slot quotes[] = {
        {&TForm1b::Button17, "Button17", &TForm1b::CheckBox6, "CheckBox6"},
        {&TForm1b::Button20, "Button20", &TForm1b::CheckBox7, "CheckBox7"},
        {&TForm1b::Button18, "Button18", &TForm1b::CheckBox8, "CheckBox8"},
        {&TForm1b::Button21, "Button21", &TForm1b::CheckBox9, "CheckBox9"},
        {&TForm1b::Button19, "Button19", &TForm1b::CheckBox10, "CheckBox10"},
        {&TForm1b::Button6, "Button6", &TForm1b::CheckBox11, "CheckBox11"},
    };
    const Slot jobs[] = {
        {&TForm1b::Button1, "Button1", &TForm1b::CheckBox1, "CheckBox1"},
        {&TForm1b::Button4, "Button4", &TForm1b::CheckBox2, "CheckBox2"},
        {&TForm1b::Button2, "Button2", &TForm1b::CheckBox3, "CheckBox3"},
        {&TForm1b::Button5, "Button5", &TForm1b::CheckBox4, "CheckBox4"},
        {&TForm1b::Button3, "Button3", &TForm1b::CheckBox5, "CheckBox5"},
        {&TForm1b::Button7, "Button7", &TForm1b::CheckBox12, "CheckBox12"},
    };
    // At 700 both groups lie beyond the 660 pixels the page control is narrowed to. The user does
    // not see them, yet their captions and ticks hold the state of the slots, so they cannot be
    // dropped as leftovers.
    GroupBox7 = ui_.group(TabSheet2, "GroupBox7", "Quotes:", 700, 4, 200, 316);
    GroupBox8 = ui_.group(TabSheet2, "GroupBox8", "Job Sheets:", 904, 4, 200, 316);
    // Walks both tables together, so each must keep six entries.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k + 1);
        // Tops run from 16 to 256 in steps of 48. The check box sits 26 pixels below its button,
        // which puts the last one at 282 in a group 316 high.
        const int top = 16 + 48 * k;
        this->*quotes[k].button = ui_.button(GroupBox7, quotes[k].buttonName, "Show Quote " + n + "...", 8, top, 184);
        this->*jobs[k].button = ui_.button(GroupBox8, jobs[k].buttonName, "Show Job " + n + "...", 8, top, 184);
        this->*quotes[k].box = ui_.check(GroupBox7, quotes[k].boxName, "Quote " + n, 8, top + 26, 184);
        this->*jobs[k].box = ui_.check(GroupBox8, jobs[k].boxName, "Job " + n, 8, top + 26, 184);
    }
    Button22 = ui_.button(TabSheet2, "Button22", "Copy Details from Quotes to Job Sheets...", 700, 328, 300);
    Button28 = ui_.button(TabSheet2, "Button28", "", 700, 360);
    Button28->setVisible(false);
}

void TForm1b::buildCostingPage() {
    GroupBox10 = ui_.group(TabSheet3, "GroupBox10", "Costing Details:", 4, 4, 644, 480);
    // The two run groups are children of GroupBox10 and share the same top, so equal row positions
    // inside them line up across the page.
    GroupBox11 = ui_.group(GroupBox10, "GroupBox11", "Quote Runs:", 8, 16, 420, 360);
    GroupBox12 = ui_.group(GroupBox10, "GroupBox12", "Job Run:", 432, 16, 204, 360);

    // Rows 24 pixels apart; the settings' tax mode may hide the two tax rows and move the total up.
    auto rowTop = [](int row) { return 40 + 24 * row; };
    using LabelMember = forms::TLabel* TForm1b::*;
    using EditMember = forms::TEdit* TForm1b::*;
    // One line of the grid: a caption and three cells on the quote side, a caption and one cell on
    // the job side. Both captions get the same text.
    struct Row {
        LabelMember quoteLabel;
        const char* quoteLabelName;
        EditMember quote[3];
        const char* quoteNames[3];
        LabelMember jobLabel;
        const char* jobLabelName;
        EditMember job;
        const char* jobName;
        const char* caption;
    };
    // The order carries meaning: the loop below picks out the typed rows and the bold captions by
    // index. Inserting or moving a row means adjusting those indexes and the bound of 13 as well.
    const Row rows[] = {
        {&TForm1b::Label150, "Label150", {&TForm1b::Edit106, &TForm1b::Edit107, &TForm1b::Edit108},
         {"Edit106", "Edit107", "Edit108"}, &TForm1b::Label84, "Label84", &TForm1b::Edit109, "Edit109",
         "Printing Total:"},
        {&TForm1b::Label96, "Label96", {&TForm1b::Edit102, &TForm1b::Edit103, &TForm1b::Edit104},
         {"Edit102", "Edit103", "Edit104"}, &TForm1b::Label101, "Label101", &TForm1b::Edit105, "Edit105",
         "Printing Total:"},
        {&TForm1b::Label97, "Label97", {&TForm1b::Edit98, &TForm1b::Edit99, &TForm1b::Edit100},
         {"Edit98", "Edit99", "Edit100"}, &TForm1b::Label102, "Label102", &TForm1b::Edit101, "Edit101",
         "Printing Total:"},
        {&TForm1b::Label98, "Label98", {&TForm1b::Edit94, &TForm1b::Edit95, &TForm1b::Edit96},
         {"Edit94", "Edit95", "Edit96"}, &TForm1b::Label103, "Label103", &TForm1b::Edit97, "Edit97",
         "Printing Total:"},
        {&TForm1b::Label99, "Label99", {&TForm1b::Edit90, &TForm1b::Edit91, &TForm1b::Edit92},
         {"Edit90", "Edit91", "Edit92"}, &TForm1b::Label104, "Label104", &TForm1b::Edit93, "Edit93",
         "Printing Total:"},
        {&TForm1b::Label100, "Label100", {&TForm1b::Edit86, &TForm1b::Edit87, &TForm1b::Edit88},
         {"Edit86", "Edit87", "Edit88"}, &TForm1b::Label105, "Label105", &TForm1b::Edit89, "Edit89",
         "Printing Total:"},
        {&TForm1b::Label189, "Label189", {&TForm1b::Edit24, &TForm1b::Edit25, &TForm1b::Edit26},
         {"Edit24", "Edit25", "Edit26"}, &TForm1b::Label194, "Label194", &TForm1b::Edit42, "Edit42",
         "Printing Total:"},
        {&TForm1b::Label190, "Label190", {&TForm1b::Edit30, &TForm1b::Edit31, &TForm1b::Edit32},
         {"Edit30", "Edit31", "Edit32"}, &TForm1b::Label195, "Label195", &TForm1b::Edit44, "Edit44",
         "Adjustments:"},
        {&TForm1b::Label191, "Label191", {&TForm1b::Edit33, &TForm1b::Edit34, &TForm1b::Edit35},
         {"Edit33", "Edit34", "Edit35"}, &TForm1b::Label196, "Label196", &TForm1b::Edit45, "Edit45",
         "Discount (%):"},
        {&TForm1b::Label192, "Label192", {&TForm1b::Edit27, &TForm1b::Edit28, &TForm1b::Edit29},
         {"Edit27", "Edit28", "Edit29"}, &TForm1b::Label197, "Label197", &TForm1b::Edit43, "Edit43",
         "Total Shipping:"},
        {&TForm1b::Label54, "Label54", {&TForm1b::Edit49, &TForm1b::Edit51, &TForm1b::Edit52},
         {"Edit49", "Edit51", "Edit52"}, &TForm1b::Label115, "Label115", &TForm1b::Edit48, "Edit48",
         "Total (excl tax):"},
        {&TForm1b::Label47, "Label47", {&TForm1b::Edit36, &TForm1b::Edit37, &TForm1b::Edit38},
         {"Edit36", "Edit37", "Edit38"}, &TForm1b::Label116, "Label116", &TForm1b::Edit46, "Edit46", "Tax:"},
        {&TForm1b::Label48, "Label48", {&TForm1b::Edit39, &TForm1b::Edit40, &TForm1b::Edit41},
         {"Edit39", "Edit40", "Edit41"}, &TForm1b::Label117, "Label117", &TForm1b::Edit47, "Edit47", "Total:"},
    };
    // Cells are 78 wide and 82 apart, leaving gaps of 4. The third ends at 412, inside the group's
    // width of 420.
    constexpr int kQuoteLeft[] = {170, 252, 334};
    Label186 = ui_.label(GroupBox11, "Label186", "Quote Run 1", kQuoteLeft[0], 20, 78);
    Label187 = ui_.label(GroupBox11, "Label187", "Quote Run 2", kQuoteLeft[1], 20, 78);
    Label188 = ui_.label(GroupBox11, "Label188", "Quote Run 3", kQuoteLeft[2], 20, 78);
    Label193 = ui_.label(GroupBox12, "Label193", "Job Run", 120, 20, 78);
    for (int i = 0; i < 13; ++i) {
        const Row& r = rows[i];
        // Row 0 starts at 40, under the headings at 20, and row 12 at 40 + 24 * 12 = 328 in a
        // group 360 high.
        const int top = rowTop(i);
        // Only the adjustments and discounts are typed; every other cell is the totals' output.
        const bool typed = i == 7 || i == 8;
        // The adjustment and discount cells start blank, while the calculated ones start at
        // "0.00".
        const std::string initial = typed ? "" : "0.00";
        forms::TLabel* quoteCaption = ui_.label(GroupBox11, r.quoteLabelName, r.caption, 8, top + 3, 158);
        forms::TLabel* jobCaption = ui_.label(GroupBox12, r.jobLabelName, r.caption, 8, top + 3, 108);
        // Sets off the last printing total, the total shipping and the final total, which are rows
        // 6, 9 and 12.
        if (i == 6 || i == 9 || i == 12) {
            quoteCaption->setFontStyle(forms::fsBold);
            jobCaption->setFontStyle(forms::fsBold);
        }
        this->*r.quoteLabel = quoteCaption;
        this->*r.jobLabel = jobCaption;
        for (int k = 0; k < 3; ++k) {
            forms::TEdit* cell = ui_.edit(GroupBox11, r.quoteNames[k], kQuoteLeft[k], top, 78, initial);
            // Rows 7 and 8 stay enabled; in the other rows the user cannot type into the cells,
            // but code can still write them.
            cell->setEnabled(typed);
            this->*r.quote[k] = cell;
        }
        // Uses the same top, starting text and enabled state as the quote cells, so the job column
        // follows any change made to the row rules.
        forms::TEdit* cell = ui_.edit(GroupBox12, r.jobName, 120, top, 78, initial);
        cell->setEnabled(typed);
        this->*r.job = cell;
    }

    Label198 = ui_.label(GroupBox10, "Label198", "Notes:", 8, 382);
    Label198->setFontStyle(forms::fsBold);
    // This label and the two after it start empty and are 16 pixels apart, leaving three lines for
    // notes that are filled in later.
    Label57 = ui_.label(GroupBox10, "Label57", "", 8, 398, 620);
    Label63 = ui_.label(GroupBox10, "Label63", "", 8, 414, 620);
    Label64 = ui_.label(GroupBox10, "Label64", "", 8, 430, 620);
    Label199 = ui_.label(GroupBox10, "Label199", "See the ", 8, 452);
    // The middle part of a sentence made of three labels, split so that only these words look like
    // a link. The starts at 8, 56 and 206 are fixed, so new wording or another font means moving
    // the parts by hand.
    Label68 = ui_.label(GroupBox10, "Label68", "Shipping Cost Details Tab", 56, 452);
    Label68->setFont({"Tahoma", 8, forms::fsUnderline, forms::clBlue});
    Label68->setCursor(forms::TCursor::crHandPoint);
    Label200 = ui_.label(GroupBox10, "Label200", " for Shipping Details.", 206, 452);
    Button9 = ui_.button(GroupBox10, "Button9", "Refresh", 556, 446);
}

// The item editors place the companies on the lines; the user never chooses them here.
void TForm1b::buildShippingPage() {
    GroupBox13 = ui_.group(TabSheet4, "GroupBox13", "Outwork Companies Shipping Costs:", 4, 4, 644, 250);
    // Shared by the headings, the line costs and the totals in the second group. Both groups start
    // at 4, so the columns align down the page. The order is quote 1, 2, 3, then job.
    constexpr int kCostLeft[] = {300, 384, 468, 552};
    const char* heads[] = {"No.", "Company Name", "Quote 1", "Quote 2", "Quote 3", "Job"};
    const int headLeft[] = {8, 36, kCostLeft[0], kCostLeft[1], kCostLeft[2], kCostLeft[3]};
    forms::TLabel* TForm1b::*const headMembers[] = {&TForm1b::Label201, &TForm1b::Label202, &TForm1b::Label203,
                                                    &TForm1b::Label204, &TForm1b::Label205, &TForm1b::Label206};
    for (int k = 0; k < 6; ++k) {
        // The name is computed from the index, so headMembers must stay in ascending order: k = 0
        // gives "Label201" and has to land in the member Label201. The line numbers below work the
        // same way from 207.
        forms::TLabel* head = ui_.label(GroupBox13, "Label" + std::to_string(201 + k), heads[k], headLeft[k], 16);
        head->setFontStyle(forms::fsBold);
        this->*headMembers[k] = head;
    }

    forms::TLabel* TForm1b::*const numbers[] = {&TForm1b::Label207, &TForm1b::Label208, &TForm1b::Label209,
                                                &TForm1b::Label210, &TForm1b::Label211, &TForm1b::Label212,
                                                &TForm1b::Label213, &TForm1b::Label214};
    for (int i = 0; i < 8; ++i) {
        // The handlers look up a line by comparing the sender with the members named in this row.
        // Each control must therefore be stored in its member here, or the handlers would not
        // recognise it.
        const OutworkLineRow& l = outworkLineRows()[static_cast<std::size_t>(i)];
        const int top = 34 + 26 * i;
        this->*numbers[i] =
            ui_.label(GroupBox13, "Label" + std::to_string(207 + i), std::to_string(i + 1) + ".", 8, top + 3);
        forms::TComboBox* company = ui_.combo(GroupBox13, l.companyName, 36, top, 250, {}, "Please Select");
        company->setEnabled(false);
        this->*l.company = company;
        // There must be as many costs in a row as positions in kCostLeft, because the index is
        // used for both.
        for (std::size_t k = 0; k < l.costs.size(); ++k) {
            forms::TEdit* cost = ui_.edit(GroupBox13, l.costNames[k], kCostLeft[k], top, 78, "0.00");
            cost->setEnabled(false);
            // The line's price comes from the settings and replaces anything typed when the field
            // is left, so the field takes no typing.
            cost->setReadOnly(true);
            this->*l.costs[k] = cost;
        }
    }

    GroupBox14 = ui_.group(TabSheet4, "GroupBox14", "Shipping Cost to Client:", 4, 258, 644, 76);
    Label215 = ui_.label(GroupBox14, "Label215", "Shipping cost to Client:", 8, 21);
    Label216 = ui_.label(GroupBox14, "Label216", "Total Shipping Cost:", 8, 47);
    Label216->setFontStyle(forms::fsBold);
    forms::TEdit* TForm1b::*const toClient[] = {&TForm1b::Edit110, &TForm1b::Edit111, &TForm1b::Edit112,
                                                &TForm1b::Edit113};
    // These are separate members from Edit27, Edit28, Edit29 and Edit43, which form the "Total
    // Shipping:" row of the costing page. Writing one set does not by itself change the other.
    forms::TEdit* TForm1b::*const totals[] = {&TForm1b::Edit27a, &TForm1b::Edit28a, &TForm1b::Edit29a,
                                              &TForm1b::Edit43a};
    const char* toClientNames[] = {"Edit110", "Edit111", "Edit112", "Edit113"};
    const char* totalNames[] = {"Edit27a", "Edit28a", "Edit29a", "Edit43a"};
    for (int k = 0; k < 4; ++k) {
        forms::TEdit* shipping = ui_.edit(GroupBox14, toClientNames[k], kCostLeft[k], 18, 78, "0.00");
        forms::TEdit* total = ui_.edit(GroupBox14, totalNames[k], kCostLeft[k], 44, 78, "0.00");
        // Read-only but left enabled, unlike the line costs above, so the user can still select
        // the text without changing it.
        shipping->setReadOnly(true);
        total->setReadOnly(true);
        this->*toClient[k] = shipping;
        this->*totals[k] = total;
    }

    // Never shown; they carry no command.
    Button11 = ui_.button(TabSheet4, "Button11", "Open...", 8, 342);
    // Both buttons sit below the second group, which ends at 258 + 76 = 334.
    Button12 = ui_.button(TabSheet4, "Button12", "Delete...", 88, 342);
    Button11->setVisible(false);
    Button12->setVisible(false);
}
