/*
 * Turns the settings lists into the rows of the Cost Details grids and refills the default combos.
 * Each list is a record of parallel columns: the name column decides how many items there are, and
 * the other cells are picked by index. Row builders make plain vectors of text, and fillGrid alone
 * writes them to a grid, so header order and cell order must agree for each one. The press and
 * outwork row builders are also callable on their own, for a single row, and read the settings
 * again at each call.
 */
#include "startup/cost_tables.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/text.h"
#include "startup/cost_tables_view.h"
#include "startup/path_file.h"
#include "startup/press_options.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <iterator>

namespace startup {

namespace {

using Row = std::vector<std::string>;

// Stands in a cell whose value does not apply to that row, as opposed to the empty text that at()
// gives for a missing entry.
const std::string kNA = "N.A.";

// The entry of a parallel column at the index of its name; a column shorter than its name list
// shows nothing rather than failing the whole read.
std::string at(const forms::TStringList& list, int i) { return i < list.Count() ? list[i] : std::string(); }

int count(const forms::TStringList& names) { return names.Count(); }

// The shared grid rule: headers in row 0, the rows from row 1, the row count covering exactly the
// rows written, and row 0 fixed only while an item row follows it.
void fillGrid(forms::TStringGrid* grid, const Row& headers, const std::vector<Row>& rows) {
    // The count is set before the header is fixed and the cells are written, so the rows exist by
    // then. Three items give four rows, with item 0 in grid row 1. With no items the count is 1
    // and the fixed row is left alone. The number of columns is not set here.
    grid->setRowCount(static_cast<int>(rows.size()) + 1);
    if (!rows.empty()) grid->setFixedRows(1);
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) grid->setCells(c, 0, headers[c]);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) grid->setCells(c, r + 1, rows[r][c]);
}

// Rows of a list whose cells are the given columns of each item, from item `first` on.
std::vector<Row> columnRows(const forms::TStringList& names, const std::vector<const forms::TStringList*>& columns,
                            int first = 0) {
    std::vector<Row> rows;
    // names serves only as the item count; it is shown only if it is also among columns. With
    // first = 1, item 1 becomes the first row, and a list of one item gives no rows.
    for (int i = first; i < count(names); ++i) {
        Row row;
        for (const forms::TStringList* column : columns) row.push_back(at(*column, i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The capital letter is put in for display only; the stored film type keeps its spelling.
std::vector<Row> filmRows() {
    const FilmList film = settings().film();
    std::vector<Row> rows;
    for (int i = 0; i < count(film.names); ++i)
        rows.push_back(
            {rtl::StringReplaceAll(at(film.type, i), "computer", "Computer"), at(film.size, i), at(film.cost, i)});
    return rows;
}

// The description is composed from seal and size, and the name list only gives the count. Size
// appears again in a column of its own.
std::vector<Row> envelopeRows() {
    const EnvelopeList e = settings().envelopes();
    std::vector<Row> rows;
    for (int i = 0; i < count(e.names); ++i)
        rows.push_back({at(e.seal, i) + " " + at(e.size, i), at(e.costPer1000, i), at(e.size, i), at(e.window, i),
                        at(e.impressionsPerHour, i)});
    return rows;
}

// Units are added as text, with no conversion: width "610" shows as 610mm under "Metric" and 610"
// under any other system. Density is in gsm in both. A missing entry shows its unit alone.
std::vector<Row> mediaRows() {
    const MediaList m = settings().media();
    const bool metric = settings().measurementSystem() == "Metric";
    std::vector<Row> rows;
    for (int i = 0; i < count(m.names); ++i)
        rows.push_back({at(m.type, i), at(m.width, i) + (metric ? "mm" : "\""), at(m.length, i) + (metric ? "m" : "'"),
                        at(m.cost, i), at(m.gsm, i) + "gsm"});
    return rows;
}

void buildGrids() {
    const SettingsView s = settings();
    // The position in this array is the only link between a grid and its list, so the indexes
    // below must follow the order of costDetailsGrids.
    const std::array<forms::TStringGrid*, 13> g = costDetailsGrids();
    const bool digital = DigitalEdition();
    std::vector<Row> presses;
    for (int i = 0; i < count(s.pressNames()); ++i) presses.push_back(pressGridRow(i, digital));
    // The two header sets mirror the two layouts of pressGridRow. The press type comes last in the
    // digital edition and second otherwise, so a column moved here must be moved there too.
    fillGrid(
        g[0],
        digital
            ? Row{"Description", "B/W CTR (5%)", "B/W CTR (100%)", "Color CTR (5%)", "Color CTR (100%)", "Press Type"}
            : Row{"Description", "Press Type", "No. of Colors", "Hourly Cost", "B/W CTR (5%)", "Color CTR (5%)"},
        presses);
    const StockList stock = s.stock();
    fillGrid(g[1], {"Description", "Cost per 1000", "Size", "Impressions p/h"},
             columnRows(stock.names, {&stock.names, &stock.costPer1000, &stock.size, &stock.impressionsPerHour}));
    fillGrid(g[2], {"Description", "Cost per 1000", "Size", "Window Option", "Impressions p/h"}, envelopeRows());
    fillGrid(g[3], {"Film Type", "Size", "Cost"}, filmRows());
    const PlateSizeList plates = s.plateSizes();
    fillGrid(g[4], {"Size", "Cost", "CTP (Computer to Plate)"},
             columnRows(plates.names, {&plates.size, &plates.cost, &plates.computerToPlate}));
    // The ink list's item 0 is its hidden "N.A.": grid row r shows ink r.
    const InkList inks = s.inks();
    fillGrid(g[5], {"Ink", "Cost"}, columnRows(inks.names, {&inks.names, &inks.price}, 1));
    const PackagingList packaging = s.packaging();
    fillGrid(g[6], {"Packaging Material", "Cost"}, columnRows(packaging.names, {&packaging.names, &packaging.cost}));
    const DeliveryList delivery = s.delivery();
    fillGrid(g[7], {"Delivery Details", "Cost"}, columnRows(delivery.names, {&delivery.names, &delivery.cost}));
    const ProcessList binding = s.bindingProcesses();
    fillGrid(g[8], {"Binding Process", "Setup Cost", "Cost per Unit"},
             columnRows(binding.names, {&binding.names, &binding.setUp, &binding.costPerItem}));
    std::vector<Row> outwork;
    for (int i = 0; i < count(s.outworkCompanies().names); ++i) outwork.push_back(outworkGridRow(i));
    fillGrid(g[9], {"Outwork Company", "Delivery", "Default Delivery Cost", "Shipping Destination", "One Way/Return"},
             outwork);
    const LaminationRollList rolls = s.laminationRolls();
    fillGrid(g[10], {"Thickness", "Roll Width", "Roll Length", "Cost per Roll", "Details"},
             columnRows(rolls.names, {&rolls.thickness, &rolls.width, &rolls.length, &rolls.cost, &rolls.details}));
    const ProcessList custom = s.customProcesses();
    fillGrid(g[11], {"Custom Process", "Setup Cost", "Cost per Unit"},
             columnRows(custom.names, {&custom.names, &custom.setUp, &custom.costPerItem}));
    fillGrid(g[12], {"Media Type", "Roll Width", "Roll Length", "Cost of Roll", "Density"}, mediaRows());
}

void buildDefaultCombos() {
    for (const CostDetailsDefault& c : costDetailsDefaults()) {
        // The text is taken before the items are replaced, so that replacing them cannot lose it,
        // and is put back last. A default without a settings twin keeps what its own combo shows.
        const std::string text = c.settingsDefault ? c.settingsDefault->Text() : c.choice->Text();
        const auto& names = c.names->items();
        // Skips the first entries that are not offered as a choice. The limit keeps the iterator
        // inside the list: first = 1 on an empty list starts at the end and gives no items.
        const auto from = names.begin() + std::min<std::ptrdiff_t>(c.first, std::ssize(names));
        c.choice->Items().Assign(std::vector<std::string>(from, names.end()));
        c.choice->setText(text);
    }
}

}  // namespace

std::string clickRateShown(const std::string& tier) {
    int bars = 0;
    // Stopping one short of the end leaves out a bar in the last position, and an empty text never
    // enters the loop. "5|4|3|2|1000" becomes "5|4|3|2", while "5|4|3|2|" stays whole.
    for (std::size_t i = 0; i + 1 < tier.size(); ++i)
        if (tier[i] == '|' && ++bars == 4) return tier.substr(0, i);
    return tier;
}

// Rates are compared as text, so "5|5|5|5|1000" gives "5", but "5|5.0|5|5|1000" keeps all four as
// "5|5.0|5|5". The code relies on splitPacked returning at least four parts.
std::string clickRateGroup(const std::string& tier) {
    const std::vector<std::string> f = splitPacked(tier, 4);
    if (f[1] == f[0] && f[2] == f[0] && f[3] == f[0]) return f[0];
    return f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3];
}

std::vector<std::string> pressGridRow(int i, bool digitalEdition, PressRowForm form) {
    const PressList p = settings().presses();
    const std::string method = at(p.kind, i);
    const bool mechanical = method == "Mechanical Press";
    // The mechanical test comes before the edition test, which is what keeps such a press in the
    // standard layout even in the digital edition. In the standard layout only "Digital Printing"
    // shows rates; other non-mechanical methods get "N.A." in all four value cells.
    if (form == PressRowForm::PressDialog) {
        const auto rates = [&](const forms::TStringList& column) { return clickRateGroup(at(column, i)); };
        if (mechanical) return {at(p.names, i), method, at(p.colours, i), at(p.hourlyRate, i), kNA, kNA};
        if (digitalEdition)
            return {at(p.names, i),   rates(p.blackWhite5), rates(p.blackWhite100),
                    rates(p.colour5), rates(p.colour100),   method};
        if (method == "Digital Printing")
            return {at(p.names, i), method, kNA, kNA, rates(p.blackWhite5), rates(p.colour5)};
        return {at(p.names, i), method, kNA, kNA, kNA, kNA};
    }
    const std::string type = method == "Wide Format Printing" ? "Wide Format" : method;
    const std::string bw5 = mechanical ? kNA : clickRateShown(at(p.blackWhite5, i));
    const std::string colour5 = mechanical ? kNA : clickRateShown(at(p.colour5, i));
    if (digitalEdition)
        return {at(p.names, i),
                bw5,
                clickRateShown(at(p.blackWhite100, i)),
                colour5,
                clickRateShown(at(p.colour100, i)),
                type};
    // A wide-format press hides its click rates only in this standard layout; the digital layout
    // above has already returned with them shown. Colours and hourly cost belong to mechanical
    // presses alone.
    const bool wide = type == "Wide Format";
    return {at(p.names, i),
            type,
            mechanical ? at(p.colours, i) : kNA,
            mechanical ? at(p.hourlyRate, i) : kNA,
            wide ? kNA : bw5,
            wide ? kNA : colour5};
}

std::vector<std::string> outworkGridRow(int i) {
    const OutworkCompanyList o = settings().outworkCompanies();
    const std::string method = settings().shippingCalculation();
    // Only these three shipping methods use the destination. Under any other, or while the company
    // still has "Please Select...", the cell reads "N.A.".
    const bool byDestination =
        method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
    const std::string delivery = at(o.deliveryKind, i);
    const std::string destination = at(o.destination, i);
    // The cells follow the header order of grid 9. "Ship by Courier" shows "N.A." for the cost
    // even if one is stored for the company.
    return {at(o.names, i), delivery, delivery == "Ship by Courier" ? kNA : at(o.deliveryCost, i),
            byDestination && destination != "Please Select..." ? destination : kNA, at(o.trip, i)};
}

// Nothing is kept from one call to the next: rows and combo items are fetched again, so calling it
// again after the lists change brings both up to date.
void buildCostTables() {
    buildGrids();
    buildDefaultCombos();
}

}  // namespace startup
