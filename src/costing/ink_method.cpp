#include "costing/ink_method.h"

#include "costing/tally_frame.h"

#include <algorithm>
#include <string>

namespace costing {

const char* itemRuns(bool quote) { return quote ? "efg" : "c"; }

int inkRunIndex(char runLetter) {
    return static_cast<int>(std::find(kInkRuns.begin(), kInkRuns.end(), runLetter) - kInkRuns.begin());
}

int inkRunColumn(char runLetter) {
    switch (runLetter) {
    case 'e': return 2;
    case 'f': return 3;
    case 'g': return 4;
    default: return kInkJobRunCost;
    }
}

std::string inkField(int row, int column) { return "Ink" + std::to_string(row) + "_" + std::to_string(column); }

InkMethod inkMethod(const std::string& code) {
    if (code == "1" || code == "11" || code == "21") return InkMethod::Typed;
    if (code == "2" || code == "12" || code == "22") return InkMethod::Predefined;
    if (code == "3" || code == "13" || code == "23") return InkMethod::Mixture;
    if (code == "5" || code == "15" || code == "25") return InkMethod::AverageCost;
    return InkMethod::None;
}

InkRowTexts readInkRow(const ItemTexts& item, int row) {
    InkRowTexts texts;
    texts.code = item[inkField(row, kInkMethodCode)];
    texts.colour = item[inkField(row, kInkColour)];
    texts.coverage = item[inkField(row, kInkCoverage)];
    for (int k = 0; k < 4; ++k) {
        texts.mixColours[k] = item[inkField(row, kInkMixColour + k)];
        texts.mixPercents[k] = item[inkField(row, kInkMixPercent + k)];
        texts.runCosts[k] = item[inkField(row, inkRunColumn(kInkRuns[k]))];
    }
    return texts;
}

}  // namespace costing
