/*
 * Prices the printing and the media of wide-format items. Printing reads the press's "|"-joined
 * mode record, publishes its modes to the print-mode lists, picks the chosen mode and charges its
 * rate by length or area on top of the set-up cost. Media charges the share of a roll that the
 * items use. Both take the length of one item from itemLength and scale by quantity, originals and
 * wastage factor.
 */
#include "costing/wide_format.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <string>
#include <vector>

namespace costing {

namespace {

constexpr int kModeCount = 12;
constexpr int kSetUpField = 3;
// The modes are triples of name, method and cost: twelve of them fill fields 6 to 41, the last
// starting at 6 + 3 * 11 = 39.
constexpr int kFirstModeField = 6;

// Field n (from 1) of a "|"-joined record; fields past its end are empty.
std::vector<std::string> fieldsOf(const std::string& record) {
    std::vector<std::string> fields;
    // The added bar closes the last field, so "a|b" gives "a" and "b", and an empty record gives
    // one empty field.
    const std::string text = record + "|";
    std::string::size_type from = 0;
    for (auto bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        fields.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    return fields;
}

std::string field(const std::vector<std::string>& fields, int n) {
    return n <= static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(n - 1)] : std::string();
}

int lastEqualOrFirst(const forms::TStringList& list, const std::string& name) {
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i] == name) return i;
    return 0;
}

// The modes of the press last priced, for the print-mode choices that read them.
void showModes(const std::vector<PrintMode>& modes) {
    // The four lists are filled in step, so one index means the same mode in each of them.
    const PrintModeLists shown = printModeLists();
    forms::TStringList* lists[] = {&shown.names, &shown.methods, &shown.costs, &shown.lines};
    for (forms::TStringList* list : lists) list->Clear();
    for (const PrintMode& m : modes) {
        lists[0]->Add(m.name);
        lists[1]->Add(m.method);
        lists[2]->Add(m.cost);
        lists[3]->Add(m.name + ", " + m.cost + " per " + m.method);
    }
}

// Searched from the back, so the last of several equal names wins. The modes must not be empty,
// because an unknown name takes the first one; e_tally_6_e returns before the call when there are
// none.
const PrintMode& chosenMode(const std::vector<PrintMode>& modes, const std::string& name) {
    for (auto m = modes.rbegin(); m != modes.rend(); ++m)
        if (m->name == name) return *m;
    return modes.front();
}

}  // namespace

// The item is turned so that its longer side lies across the media if that fits. On media 610 mm
// across, a 420 x 594 item uses 420 mm of length, while a 500 x 900 item uses 900 mm.
int itemLength(const std::string& mediaSize, const std::string& finalSize) {
    const int across = std::min(getmmsizex(mediaSize), getmmsizey(mediaSize));
    const int fx = getmmsizex(finalSize);
    const int fy = getmmsizey(finalSize);
    return across >= std::max(fx, fy) ? std::min(fx, fy) : std::max(fx, fy);
}

std::vector<PrintMode> printModes(const std::string& modeList) {
    const std::vector<std::string> fields = fieldsOf(modeList);
    std::vector<PrintMode> modes;
    for (int k = 0; k < kModeCount; ++k) {
        const int first = kFirstModeField + 3 * k;
        PrintMode m{field(fields, first), field(fields, first + 1), field(fields, first + 2)};
        // A triple without a name is dropped, so later modes move up and their position no longer
        // tells their field number.
        if (!m.name.empty()) modes.push_back(std::move(m));
    }
    return modes;
}

std::string e_tally_6_e(const std::string& originals, const std::string& press, const std::string& quantity,
                        const std::string& wastage, const std::string& printMode, const std::string& mediaSize,
                        const std::string& finalSize) {
    const long double factor = WastageFactor(wastage);
    const long double items = cachedStrToFloat(quantity);
    const long double copies = cachedStrToFloat(originals);
    const std::string modeList =
        startup::settings().press(lastEqualOrFirst(startup::settings().pressNames(), press)).modes();
    const std::vector<PrintMode> modes = printModes(modeList);
    // Done before the early return, so the lists show this press's modes even while no mode is
    // chosen. That return charges no set-up either.
    showModes(modes);
    if (printMode == "Please Select..." || modes.empty()) return cachedMoneyText(0.0L);

    const PrintMode& mode = chosenMode(modes, printMode);
    const long double price = cachedStrToFloat(mode.cost);
    const long double setUp = cachedStrToFloat(field(fieldsOf(modeList), kSetUpField));
    const long double length = itemLength(mediaSize, finalSize);
    const long double width = getmmsizex(finalSize);
    const long double height = getmmsizey(finalSize);
    long double amount = 0;
    // Sizes are in millimetres, hence the conversion factors: price 2, 10 items, length 420, one
    // original and factor 1 give 2 * 10 * 420 * 0.001 = 8.40. A method that matches none of the
    // four leaves the amount at 0, and only the set-up is charged.
    if (mode.method == "Linear Metre")
        amount = price * items * length * copies * factor * 0.001L;
    else if (mode.method == "Linear Foot")
        amount = price * items * length * copies * factor * 0.00328083989501L;
    else if (mode.method == "Square Metre")
        amount = price * items * copies * width * height * factor * 0.000001L;
    else if (mode.method == "Square Foot")
        amount = price * items * copies * width * height * factor * 0.0000107639104L;
    return cachedMoneyText(setUp + amount);
}

std::string e_tally_5_d(const std::string& originals, const std::string& media, const std::string& quantity,
                        const std::string& mediaSize, const std::string& wastage, const std::string& finalSize) {
    const long double factor = WastageFactor(wastage);
    const int index = lastEqualOrFirst(startup::settings().media().names, media);
    const long double rollCost = cachedStrToFloat(startup::settings().media().cost[index]);
    const long double rollLength = cachedStrToFloat(startup::settings().media().length[index]);
    const long double items = cachedStrToFloat(quantity);
    const long double copies = cachedStrToFloat(originals);
    const long double used = mediaLengthUsed(itemLength(mediaSize, finalSize), metricSettings());
    // Tested before the division below; a roll length of zero prices the row at 0.
    if (zeroDivisor(rollLength, "the Roll Length of the media \"" + startup::settings().media().names[index] + "\"",
                    "Paper/Media"))
        return cachedMoneyText(0.0L);
    // A roll costing 100 with length 50, 2 used per item, factor 1.1, 10 items and one original
    // gives 100 * 2 * 1.1 * 10 / 50 = 44.
    return cachedMoneyText(rollCost * used * factor * items * copies / rollLength);
}

}  // namespace costing
