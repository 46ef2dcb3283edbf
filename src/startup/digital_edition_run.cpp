/*
 * Rearranges the Run Details window for digital printing by moving, resizing, hiding and
 * recaptioning controls that it looks up by name. The helpers in edition turn a cost row's key
 * into its four cells, and both taking rows away and stacking them go through costCells, so a
 * missing cell stops either with an error. relabelRunDetailsCosting removes the unused rows,
 * shrinks the cells and then stacks the rows that stay. relabelRunDetails handles the other pages
 * and also captions Label78 "Paper", the label that the costing function puts at the top of its
 * stack.
 */
#include "startup/digital_edition.h"

#include "costing/item_view.h"
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "rtl/errors.h"
#include "startup/digital_edition_steps.h"

namespace startup {

namespace edition {

// SetBounds takes all four measures, so the current width and height are passed back in to leave
// the size as it is.
void moveTo(forms::TControl* control, int left, int top) {
    control->SetBounds(left, top, control->Width(), control->Height());
}

// Joins the column letter and the key into a component name: key "13g" gives Edit_e13g, Edit_f13g,
// Edit_g13g and Edit_c13g, returned in that order.
std::vector<forms::TControl*> costCells(const forms::TForm& form, const std::string& key) {
    std::vector<forms::TControl*> cells;
    for (const char column : {'e', 'f', 'g', 'c'}) {
        const std::string name = std::string("Edit_") + column + key;
        auto* cell = dynamic_cast<forms::TControl*>(form.FindComponent(name));
        // The cast also gives null for a component that has the name but is not a control, so that
        // case raises the same error.
        if (!cell) throw rtl::Exception(form.ClassName() + " has no cost cell " + name);
        cells.push_back(cell);
    }
    return cells;
}

void removeCostRows(const forms::TForm& form, const std::vector<CostRow>& rows) {
    for (const auto& [label, key] : rows) {
        if (key == "3")
            label->setLeft(1000);
        else
            label->setVisible(false);
        // The label has already changed when costCells looks the cells up, so a missing cell
        // leaves this row half removed and the later rows untouched.
        for (forms::TControl* cell : costCells(form, key)) cell->setLeft(1000);
    }
}

// Changes Top alone, so labels and cells keep their columns. A row's place comes from its index in
// the list, not from its key.
void stackCostRows(const forms::TForm& form, const std::vector<CostRow>& rows, int labelTop, int cellTop, int step) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int offset = step * static_cast<int>(k);
        rows[k].first->setTop(labelTop + offset);
        for (forms::TControl* cell : costCells(form, rows[k].second)) cell->setTop(cellTop + offset);
    }
}

std::vector<CostRow> unusedCostRows(forms::TControl* film, forms::TControl* plates, forms::TControl* pressSetup,
                                    forms::TControl* ink, forms::TControl* washUp, forms::TControl* numbering) {
    // The keys are tied to the parameters by position. All six parameters have the same type, so
    // labels passed in the wrong order would compile and take the wrong captions off the page.
    return {{film, "1"}, {plates, "2"}, {pressSetup, "3"}, {ink, "13b"}, {washUp, "4"}, {numbering, "7"}};
}

}  // namespace edition

namespace {

// Row keys whose cells get the smaller cell of the edition, in this order (13d twice, as it is).
constexpr const char* kResizedRows[] = {"13g", "1",   "2",   "5",  "9",   "3",   "6",   "13b", "7",
                                        "11",  "13e", "8",   "13i", "4",  "12",  "10",  "13",  "13c",
                                        "15",  "13d", "13j", "13a", "13h", "13d", "14", "14m"};

}  // namespace

// Every page of the Run Details window but the costing page: what only offset or wide-format
// printing needs is hidden and what stays moves up.
void relabelRunDetails() {
    const costing::RunDetailsView editor;
    const auto f = [&editor](const char* name) { return &editor.control(name); };
    // memo7 is placed first because its neighbours are worked out from its Top: 110 puts Label150
    // at 88, Label155 at 230 and GroupBox11 at 254.
    f("memo7")->setTop(110);
    f("Label150")->setTop(f("memo7")->Top() - 22);
    f("Label155")->setTop(f("memo7")->Top() + 120);
    f("GroupBox11")->setTop(f("memo7")->Top() + 144);
    f("Label44")->setCaption("Digital Printer");
    f("ComboBox41")->setLeft(104);
    // Hidden controls stay in the window, so code that looks them up by name still finds them.
    forms::setVisible({f("Label9"), f("ComboBox31"), f("GroupBox12"), f("Label199"), f("ComboBox52"), f("Label42"),
                   f("ComboBox35"), f("Label192"), f("ComboBox47"), f("Label29"), f("ComboBox23"), f("Label67"),
                   f("ComboBox3"), f("Label190"), f("ComboBox29"), f("Label100"), f("ComboBox44"), f("Label104"),
                   f("ComboBox45")}, false);
    f("Label134")->setCaption("Size of Sheet through");
    forms::setVisible({f("Label143"), f("Edit158"), f("Edit38"), f("Label207"), f("Label208"), f("Label38"), f("Edit3"),
                   f("Label30"), f("Edit1"), f("GroupBox10"), f("Label11"), f("ComboBox8"), f("Label149"),
                   f("ComboBox59"), f("Label12"), f("Edit4"), f("Label23"), f("Edit7")}, false);
    // Labels sit two pixels below the top of the boxes they line up with, as in 90 against 88 and
    // 114 against 112.
    f("Label15")->setTop(90);
    f("ComboBox11")->setTop(88);
    f("Label17")->setTop(90);
    f("Edit5")->setTop(88);
    f("Label113")->setTop(114);
    f("ComboBox55")->setTop(112);
    f("Label117")->setTop(114);
    f("Edit27")->setTop(112);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{f("Label3"), f("Label217")}) c->setTop(168);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{f("Label218"), f("Label51")}) c->setTop(144);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{f("ComboBox21"), f("Edit26d")}) c->setTop(166);
    f("ComboBox64")->setTop(138);
    f("Label170")->setTop(140);
    f("Edit8")->setTop(166);
    f("GroupBox3")->setTop(200);
    // The three labels below follow memo4, so it must be placed before them: 310 gives 312, 328
    // and 374.
    f("memo4")->setTop(310);
    f("Label169")->setTop(f("memo4")->Top() + 2);
    f("Label163")->setTop(f("memo4")->Top() + 18);
    f("Label161")->setTop(f("memo4")->Top() + 64);
    f("Label28")->setCaption("Digital Printer");
    editor.page("TabSheet3").setTabVisible(false);
    forms::setVisible({f("Toggle5"), f("Toggle7"), f("Toggle9"), f("Edit2")}, false);
    edition::moveTo(f("Toggle8"), 8, 56);
    f("Label160")->setTop(158);
    f("Label78")->setCaption("Paper");
    forms::setVisible({f("ComboBox70"), f("Label205")}, false);
}

// The costing page keeps pre-press (13g) at its place and stacks sixteen rows 26 pixels apart
// below it, with smaller cells; cost price, mark-up and total keep their places.
void relabelRunDetailsCosting() {
    const costing::RunDetailsView editor;
    const auto f = [&editor](const char* name) { return &editor.control(name); };
    // The labels must follow the parameter order of unusedCostRows, which pairs them with keys 1,
    // 2, 3, 13b, 4 and 7.
    edition::removeCostRows(editor.window(), edition::unusedCostRows(f("Label63"), f("Label66"), f("Label69"),
                                                                     f("Label209"), f("Label75"), f("Label84")));
    // Covers more than the stacked rows: the six removed ones and 13g, 14 and 14m are resized too.
    // The second pass over 13d sets the same values again.
    for (const char* key : kResizedRows) {
        for (forms::TControl* cell : edition::costCells(editor.window(), key)) {
            cell->setHeight(21);
            cell->setFontSize(8);
        }
    }
    // The order here is the order down the page, so a row inserted in the middle pushes those
    // after it down by one step.
    const std::vector<edition::CostRow> stacked = {
        {f("Label78"), "5"},    {f("Label90"), "9"},    {f("Label81"), "6"},    {f("Label172"), "11"},
        {f("Label65"), "13e"},  {f("Label87"), "8"},    {f("Label114"), "13i"}, {f("Label144"), "15"},
        {f("Label4"), "12"},    {f("Label93"), "10"},   {f("Label37"), "13"},   {f("Label214"), "13c"},
        {f("Label212"), "13d"}, {f("Label116"), "13j"}, {f("Label201"), "13a"}, {f("Label106"), "13h"}};
    // Row 5 comes first with its label at 44 and cells at 46; 13h, at index 15, gets 44 + 390 =
    // 434 and 436.
    edition::stackCostRows(editor.window(), stacked, 44, 46, 26);
}

}  // namespace startup
