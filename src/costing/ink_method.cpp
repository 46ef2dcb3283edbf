/*
 * Maps the ink grid of an item: run letters to grid columns, grid cells to slot field positions,
 * and method codes to the way a row is priced. readInkRow brings these together and collects the
 * texts of one row in the shape the pricing expects. Run costs are kept in kInkRuns order, which
 * differs from the order of the grid columns.
 */
#include "costing/ink_method.h"

#include "costing/tally_frame.h"
#include "jobs/item_slot.h"

#include <algorithm>
#include <string>

namespace costing {

const char* itemRuns(bool quote) { return quote ? "efg" : "c"; }

// 'g' gives 2 and 'c' gives 3. A letter outside kInkRuns gives 4, one past the last run, so
// callers that index with the result must pass only e, f, g or c.
int inkRunIndex(char runLetter) {
    return static_cast<int>(std::find(kInkRuns.begin(), kInkRuns.end(), runLetter) - kInkRuns.begin());
}

// Letters other than e, f and g fall through to the job run's column, so a wrong letter is not
// noticed here.
int inkRunColumn(char runLetter) {
    switch (runLetter) {
    case 'e': return 2;
    case 'f': return 3;
    case 'g': return 4;
    default: return kInkJobRunCost;
    }
}

std::string inkField(int row, int column) { return "Ink" + std::to_string(row) + "_" + std::to_string(column); }

// The 12 x 15 field names are looked up once, on the first call, and later calls only index the
// table.
int inkFieldIndex(int row, int column) {
    static const std::array<std::array<int, 15>, kInkRows> positions = [] {
        std::array<std::array<int, 15>, kInkRows> p{};
        for (int r = 1; r <= kInkRows; ++r)
            for (int c = 1; c <= 15; ++c)
                p[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                    jobs::ItemSlot::fieldIndex(inkField(r, c));
        return p;
    }();
    // This test must come before the indexing: row 0 would become -1 and wrap to a huge unsigned
    // index.
    if (row < 1 || row > kInkRows || column < 1 || column > 15) return -1;
    return positions[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

// The mixing part of a code has no effect on the choice: "2", "12" and "22" all give Predefined.
// "4", "14" and "24" match no line and end as None.
InkMethod inkMethod(const std::string& code) {
    if (code == "1" || code == "11" || code == "21") return InkMethod::Typed;
    if (code == "2" || code == "12" || code == "22") return InkMethod::Predefined;
    if (code == "3" || code == "13" || code == "23") return InkMethod::Mixture;
    if (code == "5" || code == "15" || code == "25") return InkMethod::AverageCost;
    return InkMethod::None;
}

namespace {

// A negative position means the table has no field for the cell, and the text is then fetched by
// name.
const std::string& inkText(const ItemTexts& item, int row, int column) {
    const int index = inkFieldIndex(row, column);
    return index >= 0 ? item.text(index) : item[inkField(row, column)];
}

}  // namespace

InkRowTexts readInkRow(const ItemTexts& item, int row) {
    InkRowTexts texts;
    texts.code = inkText(item, row, kInkMethodCode);
    texts.colour = inkText(item, row, kInkColour);
    texts.coverage = inkText(item, row, kInkCoverage);
    for (int k = 0; k < 4; ++k) {
        texts.mixColours[k] = inkText(item, row, kInkMixColour + k);
        texts.mixPercents[k] = inkText(item, row, kInkMixPercent + k);
        // The run letter picks the column, so entry 0 comes from column 2 (run e) and entry 3 from
        // column 1 (run c). Using k as an offset would mix up the runs.
        texts.runCosts[k] = inkText(item, row, inkRunColumn(kInkRuns[k]));
    }
    return texts;
}

}  // namespace costing
