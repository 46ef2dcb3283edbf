/*
 * Builds the quote and job search window in four parts: criteria, date ranges, totals and results.
 * Each part walks a local table that pairs a control's name and caption with a pointer to the
 * member that receives it, so a control's place follows from its table row and not from its
 * number. The results grid has header panels over its top row, which layHeaders positions from the
 * column widths. Handlers are connected last, once the controls exist.
 */
#include "windows/main/form64.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/job_list_commands.h"
#include "windows/main/form1.h"

TForm64* Form64 = nullptr;

namespace {

// In calendar order, so an item's index is the month number less one: March is at index 2.
const std::vector<std::string> kMonthItems = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// buildResults calls layHeaders itself, and wire() dereferences controls from several builders, so
// it has to stay last.
TForm64::TForm64(forms::TComponent* owner) : forms::TForm(owner, "TForm64", "Form64") {
    setCaption("Search Quotes and Jobs");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 1024, 592);
    buildCriteria();
    buildDateRanges();
    buildTotals();
    buildResults();
    wire();
}

// Makes the entry fields first, at 0,0, then lets the two tables pair them with labels and place
// them in two columns.
void TForm64::buildCriteria() {
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please enter any details to search for Jobs/Quotes:", 8, 6);
    // The label is a pointer to member because it is created while the table is walked; the field
    // is a plain pointer, so the fields must exist before the tables are set up.
    struct Row {
        forms::TLabel* TForm64::*label;
        const char* name;
        const char* caption;
        forms::TControl* field;
    };
    Edit1 = ui.edit(this, "Edit1", 0, 0, 110);
    Edit2 = ui.edit(this, "Edit2", 0, 0, 110);
    ComboBox1 = ui.combo(this, "ComboBox1", 0, 0, 110);
    ComboBox2 = ui.combo(this, "ComboBox2", 0, 0, 110);
    // The blank first item lets the user clear the choice again.
    ComboBox6 = ui.combo(this, "ComboBox6", 0, 0, 138, {"", "WIP", "Done", "Invoiced", "Paid"});
    ComboBox3 = ui.combo(this, "ComboBox3", 0, 0, 138);
    // The list sorts itself, so names can be added in any order, but an item's index does not tell
    // when it was added.
    ComboBox3->setSorted(true);
    ComboBox4 = ui.combo(this, "ComboBox4", 0, 0, 138);
    ComboBox4->setSorted(true);
    Edit3 = ui.edit(this, "Edit3", 0, 0, 138);
    ComboBox5 = ui.combo(this, "ComboBox5", 0, 0, 138, {"", "Quote", "Job", "Both"});
    const Row left[] = {{&TForm64::Label2, "Label2", "Job No:", Edit1},
                        {&TForm64::Label3, "Label3", "Invoice No:", Edit2},
                        {&TForm64::Label4, "Label4", "Init By:", ComboBox1},
                        {&TForm64::Label5, "Label5", "Folder:", ComboBox2}};
    const Row right[] = {{&TForm64::Label6, "Label6", "Job Status:", ComboBox6},
                         {&TForm64::Label7, "Label7", "Company:", ComboBox3},
                         {&TForm64::Label8, "Label8", "Name:", ComboBox4},
                         {&TForm64::Label9, "Label9", "General Desc:", Edit3},
                         {&TForm64::Label10, "Label10", "Job/Quote:", ComboBox5}};
    // Takes the table as auto so that its length is kept; the two tables have four and five rows.
    // Rows are 24 pixels apart, which puts the left column at 24, 48, 72 and 96 and the fifth row
    // on the right at 120.
    const auto column = [&](const auto& rows, int labelLeft, int fieldLeft) {
        int top = 24;
        for (const Row& r : rows) {
            this->*r.label = ui.label(this, r.name, r.caption, 0, 0);
            // Moves both the label and its field to their final places; the zeros given when they
            // were made do not last.
            forms::layout::labelRow(this->*r.label, r.field, top, labelLeft, fieldLeft);
            top += 24;
        }
    };
    column(left, 8, 84);
    column(right, 204, 292);
    // The left column has one row fewer than the right, which leaves room for the two buttons
    // below it. They end at 180, short of the right column's labels at 204.
    Button4 = ui.button(this, "Button4", "Search", 8, 124);
    // Enter starts the search from the entry fields.
    Button4->setDefault(true);
    Button1 = ui.button(this, "Button1", "Print List...", 90, 124, 90);
}

// Builds the four date limits as identical rows of check box, day, month and year. The controls
// belong to GroupBox1, so their positions count from its corner and not from the form's.
void TForm64::buildDateRanges() {
    const forms::layout::Builder ui(*this);
    GroupBox1 = ui.group(this, "GroupBox1", "Date Information:", 436, 4, 380, 144);
    // One date limit; names holds the names of day, month, year and bound, in that order.
    struct Range {
        forms::TCheckBox* TForm64::*box;
        const char* boxName;
        const char* caption;
        forms::TComboBox* TForm64::*day;
        forms::TComboBox* TForm64::*month;
        forms::TComboBox* TForm64::*year;
        forms::TEdit* TForm64::*bound;
        const char* names[4];
    };
    // The numbers do not follow the order on screen. The raised dates use CheckBox4 with
    // ComboBox10 to 12, then CheckBox1 with 7 to 9; the finished dates use CheckBox3 with 16 to
    // 18, then CheckBox2 with 13 to 15. Check this table before changing a handler by its number.
    const Range ranges[] = {
        {&TForm64::CheckBox4,
         "CheckBox4",
         "Date Raised From (incl):",
         &TForm64::ComboBox10,
         &TForm64::ComboBox11,
         &TForm64::ComboBox12,
         &TForm64::Edit10,
         {"ComboBox10", "ComboBox11", "ComboBox12", "Edit10"}},
        {&TForm64::CheckBox1,
         "CheckBox1",
         "Date Raised Until (Incl):",
         &TForm64::ComboBox7,
         &TForm64::ComboBox8,
         &TForm64::ComboBox9,
         &TForm64::Edit7,
         {"ComboBox7", "ComboBox8", "ComboBox9", "Edit7"}},
        {&TForm64::CheckBox3,
         "CheckBox3",
         "Finished From (incl):",
         &TForm64::ComboBox16,
         &TForm64::ComboBox17,
         &TForm64::ComboBox18,
         &TForm64::Edit9,
         {"ComboBox16", "ComboBox17", "ComboBox18", "Edit9"}},
        {&TForm64::CheckBox2,
         "CheckBox2",
         "Finished Until (Incl):",
         &TForm64::ComboBox13,
         &TForm64::ComboBox14,
         &TForm64::ComboBox15,
         &TForm64::Edit8,
         {"ComboBox13", "ComboBox14", "ComboBox15", "Edit8"}},
    };
    // Four rows 30 pixels apart start at 22, 52, 82 and 112, inside the group's height of 144.
    int top = 22;
    for (const Range& r : ranges) {
        this->*r.box = ui.check(GroupBox1, r.boxName, r.caption, 8, top + 2, 160);
        // The day list runs from 1 to 31 whatever month is chosen.
        this->*r.day = ui.combo(GroupBox1, r.names[0], 172, top, 44, forms::layout::numberItems(1, 31));
        this->*r.month = ui.combo(GroupBox1, r.names[1], 220, top, 88, kMonthItems);
        // Gets no items here, unlike day and month, so the years have to be filled in before one
        // can be picked from the list.
        this->*r.year = ui.combo(GroupBox1, r.names[2], 312, top, 58);
        // Disabled to match the check box, which starts unticked.
        for (forms::TComboBox* c : {this->*r.day, this->*r.month, this->*r.year}) c->setEnabled(false);
        // Lies exactly over the year list, so it has to be hidden or it would cover that list.
        this->*r.bound = ui.edit(GroupBox1, r.names[3], 312, top, 58);
        (this->*r.bound)->setVisible(false);
        top += 30;
    }
}

// Lays out the summary as a small table: a caption, a count and a total for each status, with the
// sum row "All:" last.
void TForm64::buildTotals() {
    const forms::layout::Builder ui(*this);
    Label11 = ui.label(this, "Label11", "Quotes/Jobs", 868, 8);
    Label13 = ui.label(this, "Label13", "Total Cost", 944, 8);
    struct Row {
        forms::TLabel* TForm64::*caption;
        const char* captionName;
        const char* text;
        forms::TLabel* TForm64::*count;
        const char* countName;
        forms::TLabel* TForm64::*total;
        const char* totalName;
    };
    // The label numbers are not in sequence here either: the "Done:" row counts in Label22 and
    // totals in Label12, the "All:" row in Label25 and Label15. Code that writes the figures must
    // use these pairs.
    const Row rows[] = {
        {&TForm64::Label14, "Label14", "WIP:", &TForm64::Label21, "Label21", &TForm64::Label20, "Label20"},
        {&TForm64::Label17, "Label17", "Done:", &TForm64::Label22, "Label22", &TForm64::Label12, "Label12"},
        {&TForm64::Label19, "Label19", "Invoiced:", &TForm64::Label23, "Label23", &TForm64::Label16, "Label16"},
        {&TForm64::Label26, "Label26", "Paid:", &TForm64::Label24, "Label24", &TForm64::Label18, "Label18"},
        {&TForm64::Label27, "Label27", "All:", &TForm64::Label25, "Label25", &TForm64::Label15, "Label15"},
    };
    int top = 30;
    for (const Row& r : rows) {
        this->*r.caption = ui.label(this, r.captionName, r.text, 826, top);
        // The starting texts stand for an empty result, so the table reads correctly before the
        // first search.
        this->*r.count = ui.label(this, r.countName, "0", 880, top, 56);
        this->*r.total = ui.label(this, r.totalName, "0.00", 944, top, 70);
        top += 22;
    }
}

// Builds the grid, its context menu, the header panels and the bottom buttons. Column widths come
// before layHeaders, which reads them back from the grid.
void TForm64::buildResults() {
    const forms::layout::Builder ui(*this);
    PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    OpenFile2 = create<forms::TMenuItem>("OpenFile2");
    OpenFile2->setCaption("Open File...");
    PopupMenu1->Items()->Add(OpenFile2);

    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 0, 152, 1016, 362);
    // The column count follows the width table. layHeaders asks for the widths of twelve columns,
    // so the table must not have fewer entries than that.
    StringGrid1->setColCount(static_cast<int>(kColumnWidths.size()));
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
                            forms::goRangeSelect | forms::goRowSelect);
    // A right click on the results offers "Open File...", next to the "Open..." button below the
    // grid.
    StringGrid1->setPopupMenu(PopupMenu1);
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c)
        StringGrid1->setColWidths(static_cast<int>(c), kColumnWidths[c]);

    struct Header {
        forms::TPanel* TForm64::*panel;
        const char* name;
        const char* caption;
    };
    // Listed by column from left to right, which is not the order of the panel numbers: Panel14
    // and Panel15 come before Panel12. layHeaders repeats this order, and the two lists must be
    // changed together.
    const Header headers[] = {
        {&TForm64::Panel3, "Panel3", "Date"},         {&TForm64::Panel4, "Panel4", "Init By"},
        {&TForm64::Panel5, "Panel5", "Job No."},      {&TForm64::Panel6, "Panel6", "Invoice No."},
        {&TForm64::Panel7, "Panel7", "Company"},      {&TForm64::Panel8, "Panel8", "Name"},
        {&TForm64::Panel9, "Panel9", "General Desc"}, {&TForm64::Panel10, "Panel10", "Job/Quote"},
        {&TForm64::Panel11, "Panel11", "Status"},     {&TForm64::Panel14, "Panel14", "Finish"},
        {&TForm64::Panel15, "Panel15", "Folder"},     {&TForm64::Panel12, "Panel12", "Job Cost"},
    };
    for (const Header& h : headers) {
        // Left 0 and width 10 are provisional and are replaced by layHeaders; the height of six
        // pixels less than a grid row is kept.
        auto* panel = ui.place<forms::TPanel>(this, h.name, 0, 156, 10, StringGrid1->DefaultRowHeight() - 6);
        panel->setCaption(h.caption);
        this->*h.panel = panel;
    }
    // Needs both the grid's widths and the twelve panels, so it cannot move further up.
    layHeaders();

    Button18 = ui.button(this, "Button18", "Open...", 8, 524);
    Button13 = ui.button(this, "Button13", "Print List...", 90, 524, 90);
    Button14 = ui.button(this, "Button14", "Close", 933, 524);
    Button14->setModalResult(forms::mrCancel);
    Button14->setCancel(true);
}

void TForm64::wire() {
    OnShow = forms::handler(this, &TForm64::FormShow);
    Button4->OnClick = forms::handler(this, &TForm64::Button4Click);
    // Both print buttons, the one under the criteria and the one under the grid, share a single
    // handler.
    Button1->OnClick = forms::handler(this, &TForm64::Button6Click);
    Button13->OnClick = forms::handler(this, &TForm64::Button6Click);
    Button18->OnClick = forms::handler(this, &TForm64::Button18Click);
    OpenFile2->OnClick = forms::handler(this, &TForm64::OpenFile2Click);
    CheckBox1->OnClick = forms::handler(this, &TForm64::CheckBox1Click);
    CheckBox2->OnClick = forms::handler(this, &TForm64::CheckBox2Click);
    CheckBox3->OnClick = forms::handler(this, &TForm64::CheckBox3Click);
    CheckBox4->OnClick = forms::handler(this, &TForm64::CheckBox4Click);
    // The twelve date lists have a handler each, numbered as in the table of buildDateRanges: 7 to
    // 9 belong to the raised "until" date, 10 to 12 to the raised "from" date.
    ComboBox7->OnChange = forms::handler(this, &TForm64::ComboBox7Change);
    ComboBox8->OnChange = forms::handler(this, &TForm64::ComboBox8Change);
    ComboBox9->OnChange = forms::handler(this, &TForm64::ComboBox9Change);
    ComboBox10->OnChange = forms::handler(this, &TForm64::ComboBox10Change);
    ComboBox11->OnChange = forms::handler(this, &TForm64::ComboBox11Change);
    ComboBox12->OnChange = forms::handler(this, &TForm64::ComboBox12Change);
    ComboBox13->OnChange = forms::handler(this, &TForm64::ComboBox13Change);
    ComboBox14->OnChange = forms::handler(this, &TForm64::ComboBox14Change);
    ComboBox15->OnChange = forms::handler(this, &TForm64::ComboBox15Change);
    ComboBox16->OnChange = forms::handler(this, &TForm64::ComboBox16Change);
    ComboBox17->OnChange = forms::handler(this, &TForm64::ComboBox17Change);
    ComboBox18->OnChange = forms::handler(this, &TForm64::ComboBox18Change);
    Panel3->OnClick = forms::handler(this, &TForm64::Panel3Click);
    Panel4->OnClick = forms::handler(this, &TForm64::Panel4Click);
    Panel5->OnClick = forms::handler(this, &TForm64::Panel5Click);
    Panel6->OnClick = forms::handler(this, &TForm64::Panel6Click);
    Panel7->OnClick = forms::handler(this, &TForm64::Panel7Click);
    Panel8->OnClick = forms::handler(this, &TForm64::Panel8Click);
    Panel9->OnClick = forms::handler(this, &TForm64::Panel9Click);
    Panel10->OnClick = forms::handler(this, &TForm64::Panel10Click);
    Panel11->OnClick = forms::handler(this, &TForm64::Panel11Click);
    Panel14->OnClick = forms::handler(this, &TForm64::Panel14Click);
    Panel15->OnClick = forms::handler(this, &TForm64::Panel15Click);
    Panel12->OnClick = forms::handler(this, &TForm64::Panel12Click);
}

// The headers lie over row 0: "Date" at 2, each other header past the widths of the columns before
// it by its own few pixels, every header 4 pixels narrower than its column.
void TForm64::layHeaders() {
    // The position in this array is the grid column that the panel covers.
    forms::TPanel* const panels[] = {Panel3, Panel4,  Panel5,  Panel6,  Panel7,  Panel8,
                                     Panel9, Panel10, Panel11, Panel14, Panel15, Panel12};
    // One offset for each panel. The first is not used, since column 0 has its fixed left edge of
    // 2.
    constexpr int kExtra[] = {0, 3, 6, 7, 6, 7, 8, 9, 10, 12, 14, 16};
    // The sum of the widths of the columns already passed, without the offsets, so these do not
    // add up from header to header.
    int before = 0;
    for (std::size_t c = 0; c < std::size(panels); ++c) {
        const int width = StringGrid1->ColWidths(static_cast<int>(c));
        // With columns 100 and 60 wide, "Date" gets left 2 and width 96, "Init By" left 103 and
        // width 56, and "Job No." left 166. A column narrower than 4 pixels would give a negative
        // width.
        panels[c]->SetBounds(c == 0 ? 2 : before + kExtra[c], 156, width - 4, panels[c]->Height());
        before += width;
    }
}

// Passes the caller's grid straight on, so it works on whichever grid is given and not just on
// StringGrid1.
void TForm64::updatestatus(forms::TStringGrid& grid, int status) { jobs::updatestatus(grid, status); }
