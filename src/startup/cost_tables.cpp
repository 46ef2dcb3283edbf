#include "startup/cost_tables.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/text.h"
#include "startup/path_file.h"
#include "startup/press_options.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <algorithm>
#include <iterator>

namespace startup {

namespace {

using Row = std::vector<std::string>;

const std::string kNA = "N.A.";

// The entry of a parallel column at the index of its name; a column shorter than its name list
// shows nothing rather than failing the whole read.
std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& list = column->Items();
    return i < list.Count() ? list[i] : std::string();
}

int count(const forms::TListBox* names) { return names->Items().Count(); }

// The shared grid rule: headers in row 0, the rows from row 1, the row count covering exactly the
// rows written, and row 0 fixed only while an item row follows it.
void fillGrid(forms::TStringGrid* grid, const Row& headers, const std::vector<Row>& rows) {
    grid->setRowCount(static_cast<int>(rows.size()) + 1);
    if (!rows.empty()) grid->setFixedRows(1);
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) grid->setCells(c, 0, headers[c]);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) grid->setCells(c, r + 1, rows[r][c]);
}

// Rows of a list whose cells are the given columns of each item, from item `first` on.
std::vector<Row> columnRows(const forms::TListBox* nameList, const std::vector<const forms::TListBox*>& columns,
                            int first = 0) {
    std::vector<Row> rows;
    for (int i = first; i < count(nameList); ++i) {
        Row row;
        for (const forms::TListBox* column : columns) row.push_back(at(column, i));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> filmRows() {
    const TForm4& f4 = *Form4;
    std::vector<Row> rows;
    for (int i = 0; i < count(f4.ListBox25); ++i)
        rows.push_back({rtl::StringReplaceAll(at(f4.ListBox25a, i), "computer", "Computer"), at(f4.ListBox25b, i),
                        at(f4.ListBox25c, i)});
    return rows;
}

std::vector<Row> envelopeRows() {
    const TForm4& f4 = *Form4;
    std::vector<Row> rows;
    for (int i = 0; i < count(f4.ListBox12); ++i)
        rows.push_back({at(f4.ListBox12d, i) + " " + at(f4.ListBox12a, i), at(f4.ListBox12b, i), at(f4.ListBox12a, i),
                        at(f4.ListBox12c, i), at(f4.ListBox12e, i)});
    return rows;
}

std::vector<Row> mediaRows() {
    const TForm4& f4 = *Form4;
    const bool metric = f4.ComboBox32->Text() == "Metric";
    std::vector<Row> rows;
    for (int i = 0; i < count(f4.ListBox32); ++i)
        rows.push_back({at(f4.ListBox32a, i), at(f4.ListBox32b, i) + (metric ? "mm" : "\""),
                        at(f4.ListBox32c, i) + (metric ? "m" : "'"), at(f4.ListBox32d, i),
                        at(f4.ListBox32e, i) + "gsm"});
    return rows;
}

void buildGrids() {
    const TForm4& f4 = *Form4;
    TForm9& f = *Form9;
    const bool digital = DigitalEdition();
    std::vector<Row> presses;
    for (int i = 0; i < count(f4.ListBox6); ++i) presses.push_back(pressGridRow(i, digital));
    fillGrid(f.StringGrid1,
             digital ? Row{"Description", "B/W CTR (5%)", "B/W CTR (100%)", "Color CTR (5%)", "Color CTR (100%)",
                           "Press Type"}
                     : Row{"Description", "Press Type", "No. of Colors", "Hourly Cost", "B/W CTR (5%)",
                           "Color CTR (5%)"},
             presses);
    fillGrid(f.StringGrid2, {"Description", "Cost per 1000", "Size", "Impressions p/h"},
             columnRows(f4.ListBox1, {f4.ListBox1, f4.ListBox1b, f4.ListBox1c, f4.ListBox1d}));
    fillGrid(f.StringGrid3, {"Description", "Cost per 1000", "Size", "Window Option", "Impressions p/h"},
             envelopeRows());
    fillGrid(f.StringGrid4, {"Film Type", "Size", "Cost"}, filmRows());
    fillGrid(f.StringGrid5, {"Size", "Cost", "CTP (Computer to Plate)"},
             columnRows(f4.ListBox26, {f4.ListBox26a, f4.ListBox26b, f4.ListBox26d}));
    // The ink list's item 0 is its hidden "N.A.": grid row r shows ink r.
    fillGrid(f.StringGrid6, {"Ink", "Cost"}, columnRows(f4.ListBox20, {f4.ListBox20, f4.ListBox20a}, 1));
    fillGrid(f.StringGrid7, {"Packaging Material", "Cost"}, columnRows(f4.ListBox4, {f4.ListBox4, f4.ListBox4a}));
    fillGrid(f.StringGrid8, {"Delivery Details", "Cost"}, columnRows(f4.ListBox3, {f4.ListBox3, f4.ListBox3a}));
    fillGrid(f.StringGrid9, {"Binding Process", "Setup Cost", "Cost per Unit"},
             columnRows(f4.ListBox28, {f4.ListBox28, f4.ListBox28a, f4.ListBox28b}));
    std::vector<Row> outwork;
    for (int i = 0; i < count(f4.ListBox27); ++i) outwork.push_back(outworkGridRow(i));
    fillGrid(f.StringGrid10,
             {"Outwork Company", "Delivery", "Default Delivery Cost", "Shipping Destination", "One Way/Return"},
             outwork);
    fillGrid(f.StringGrid11, {"Thickness", "Roll Width", "Roll Length", "Cost per Roll", "Details"},
             columnRows(f4.ListBox30, {f4.ListBox30b, f4.ListBox30a, f4.ListBox30c, f4.ListBox30d, f4.ListBox30e}));
    fillGrid(f.StringGrid12, {"Custom Process", "Setup Cost", "Cost per Unit"},
             columnRows(f4.ListBox31, {f4.ListBox31, f4.ListBox31a, f4.ListBox31b}));
    fillGrid(f.StringGrid13, {"Media Type", "Roll Width", "Roll Length", "Cost of Roll", "Density"}, mediaRows());
}

void buildDefaultCombos() {
    struct Combo {
        forms::TComboBox* TForm9::*combo;
        forms::TListBox* TForm4::*names;
        forms::TComboBox* TForm4::*twin;  // nullptr: the combo keeps its text
        int first;
    };
    const Combo combos[] = {
        {&TForm9::ComboBox1, &TForm4::ListBox26, &TForm4::ComboBox34, 0},
        {&TForm9::ComboBox2, &TForm4::ListBox25, &TForm4::ComboBox33, 0},
        {&TForm9::ComboBox3, &TForm4::ListBox20, &TForm4::ComboBox20, 1},
        {&TForm9::ComboBox4, &TForm4::ListBox6, &TForm4::ComboBox5, 0},
        {&TForm9::ComboBox5, &TForm4::ListBox1, &TForm4::ComboBox10, 0},
        {&TForm9::ComboBox6, &TForm4::ListBox12, &TForm4::ComboBox12, 0},
        {&TForm9::ComboBox7, &TForm4::ListBox28, &TForm4::ComboBox49, 0},
        {&TForm9::ComboBox8, &TForm4::ListBox4, &TForm4::ComboBox2, 0},
        {&TForm9::ComboBox9, &TForm4::ListBox3, &TForm4::ComboBox3, 0},
        {&TForm9::ComboBox10, &TForm4::ListBox27, nullptr, 0},
        {&TForm9::ComboBox11, &TForm4::ListBox30, &TForm4::ComboBox51, 0},
        {&TForm9::ComboBox12, &TForm4::ListBox31, &TForm4::ComboBox52, 0},
        {&TForm9::ComboBox13, &TForm4::ListBox32, &TForm4::ComboBox54, 0},
    };
    for (const Combo& c : combos) {
        forms::TComboBox* combo = Form9->*c.combo;
        const std::string text = c.twin ? (Form4->*c.twin)->Text() : combo->Text();
        const auto& names = (Form4->*c.names)->Items().items();
        const auto from = names.begin() + std::min<std::ptrdiff_t>(c.first, std::ssize(names));
        combo->Items().Assign(std::vector<std::string>(from, names.end()));
        combo->setText(text);
    }
}

}  // namespace

std::string clickRateShown(const std::string& tier) {
    int bars = 0;
    for (std::size_t i = 0; i + 1 < tier.size(); ++i)
        if (tier[i] == '|' && ++bars == 4) return tier.substr(0, i);
    return tier;
}

std::string clickRateGroup(const std::string& tier) {
    const std::vector<std::string> f = splitPacked(tier, 4);
    if (f[1] == f[0] && f[2] == f[0] && f[3] == f[0]) return f[0];
    return f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3];
}

std::vector<std::string> pressGridRow(int i, bool digitalEdition, PressRowForm form) {
    const TForm4& f4 = *Form4;
    const std::string method = at(f4.ListBox6e, i);
    const bool mechanical = method == "Mechanical Press";
    if (form == PressRowForm::PressDialog) {
        const auto rates = [&](const forms::TListBox* column) { return clickRateGroup(at(column, i)); };
        if (mechanical) return {at(f4.ListBox6, i), method, at(f4.ListBox6c, i), at(f4.ListBox6b, i), kNA, kNA};
        if (digitalEdition)
            return {at(f4.ListBox6, i),  rates(f4.ListBox6f), rates(f4.ListBox6i),
                    rates(f4.ListBox6g), rates(f4.ListBox6j), method};
        if (method == "Digital Printing")
            return {at(f4.ListBox6, i), method, kNA, kNA, rates(f4.ListBox6f), rates(f4.ListBox6g)};
        return {at(f4.ListBox6, i), method, kNA, kNA, kNA, kNA};
    }
    const std::string type = method == "Wide Format Printing" ? "Wide Format" : method;
    const std::string bw5 = mechanical ? kNA : clickRateShown(at(f4.ListBox6f, i));
    const std::string colour5 = mechanical ? kNA : clickRateShown(at(f4.ListBox6g, i));
    if (digitalEdition)
        return {at(f4.ListBox6, i), bw5, clickRateShown(at(f4.ListBox6i, i)), colour5,
                clickRateShown(at(f4.ListBox6j, i)), type};
    const bool wide = type == "Wide Format";
    return {at(f4.ListBox6, i),           type, mechanical ? at(f4.ListBox6c, i) : kNA,
            mechanical ? at(f4.ListBox6b, i) : kNA, wide ? kNA : bw5, wide ? kNA : colour5};
}

std::vector<std::string> outworkGridRow(int i) {
    const TForm4& f4 = *Form4;
    const std::string method = f4.ComboBox35->Text();
    const bool byDestination =
        method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
    const std::string delivery = at(f4.ListBox27a, i);
    const std::string destination = at(f4.ListBox27c, i);
    return {at(f4.ListBox27, i), delivery, delivery == "Ship by Courier" ? kNA : at(f4.ListBox27b, i),
            byDestination && destination != "Please Select..." ? destination : kNA, at(f4.ListBox27d, i)};
}

void buildCostTables() {
    buildGrids();
    buildDefaultCombos();
}

}  // namespace startup
