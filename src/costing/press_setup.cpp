/*
 * Prices the plates and ink mixing an item needs before its run, and picks the speed the run
 * starts from. The item's texts are first gathered through a reader callback, so one calculation
 * serves both the open window and a stored slot. The price then depends only on those texts, the
 * make-ready passed in and the two mixing charges. The starting speed is the lower of the press
 * and stock speeds, and set_imp works it out for all slots before it writes to one of them.
 */
#include "costing/press_setup.h"

#include "costing/cost_details_view.h"
#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <string>
#include <vector>

namespace costing {

namespace {

constexpr int kSide1Inks = 6;

// A method outside both ranges, such as 0 or 15, adds no mixing charge.
bool easyMix(int method) { return method >= 11 && method <= 14; }
bool hardMix(int method) { return method >= 21 && method <= 24; }

// The last entry of the list equal to the name; the first entry when none is.
int lastEqualOrFirst(const forms::TStringList& list, const std::string& name) {
    // Searched from the end so that the last duplicate wins: in A, B, A the name A gives 2, while
    // C gives 0.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i] == name) return i;
    return 0;
}

// A "0" from here is a real candidate in defaultImpressions: an empty press speed against a stock
// speed of "5000" makes the result "0".
std::string speedText(const std::string& s) { return s.empty() ? "0" : s; }

}  // namespace

// The order is a contract: an ink's place here also picks its method field and its side, here and
// in the printing row's ink count.
const std::array<const char*, 12>& inkNameFields() {
    static const std::array<const char*, 12> names = {"Combobox4",  "Combobox16", "Combobox17", "Combobox18",
                                                      "Edit76",     "Edit77",     "Combobox36", "Combobox37",
                                                      "Combobox38", "Combobox39", "Edit78",     "Edit79"};
    return names;
}

PressSetupInputs pressSetupInputs(const std::function<std::string(const std::string& field)>& text) {
    PressSetupInputs in;
    in.originals = text("ComboBox64");
    in.press = text("ComboBox41");
    in.newPlates = text("ComboBox35");
    in.existingPlates = text("ComboBox47");
    in.sides = text("ComboBox5");
    in.printingMethod = text("ComboBox29");
    for (std::size_t i = 0; i < 12; ++i) {
        in.inkNames[i] = text(inkNameFields()[i]);
        // Method fields count from 1, so index 0 reads Ink1_15 and index 11 reads Ink12_15.
        in.inkMethods[i] = text("Ink" + std::to_string(i + 1) + "_15");
    }
    return in;
}

PressSetupInputs pressSetupFromRunDetails() {
    return pressSetupInputs([](const std::string& field) { return RunDetailsView().find(field)->Text(); });
}

std::string e_tally_3_c(const PressSetupInputs& item) {
    // An unknown press takes the first press's make-ready without a warning, unlike the press
    // set-up row, which prices the make-ready as 0.
    const int press = findPress(item.press, NoPressEqual::FirstPress, PressMatch::ChoiceFirst);
    return pressSetupCost(item, cachedStrToFloat(startup::settings().press(press).makeReady()));
}

std::string pressSetupCost(const PressSetupInputs& item, long double makeReady) {
    const bool side2 = item.sides != "Single Sided" && item.printingMethod != "Sheetwork";
    // With side 2 left out, its ink names and methods are not read at all, so a bad method text
    // there cannot stop the price.
    const std::size_t rows = side2 ? 12 : kSide1Inks;
    int easy = 0;
    int hard = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        // Skipped before the method is converted, so an unused ink may hold a method text that is
        // no number.
        if (item.inkNames[i] == "N.A.") continue;
        const int method = rtl::StrToInt(item.inkMethods[i]);
        if (easyMix(method)) ++easy;
        if (hardMix(method)) ++hard;
    }
    // One conversion per statement, so the first text that is no number is always the one named.
    const long double easyCost = cachedStrToFloat(costs().easyMixInk);
    const long double hardCost = cachedStrToFloat(costs().hardMixInk);
    const long double newPlates = cachedStrToFloat(item.newPlates);
    const long double existingPlates = cachedStrToFloat(item.existingPlates);
    // With 2 new and 1 existing plates, a make-ready of 15, two easy inks at 5 and one hard ink at
    // 8, this is 3 x 15 + 10 + 8 = 63; 2 originals then give 126.
    const long double setUp = (newPlates + existingPlates) * makeReady + easyCost * easy + hardCost * hard;
    return cachedMoneyText(rtl::StrToInt(item.originals) * setUp);
}

std::string defaultImpressions(const std::string& press, const std::string& description, const std::string& stock,
                               const std::string& envelope) {
    const std::string pressSpeed =
        speedText(startup::settings().press(findPress(press, NoPressEqual::FirstPress)).impressionsPerHour());
    const bool isEnvelopeItem = isEnvelope(description);
    // The position found among the names is used on the speed list of the same settings group, so
    // those two lists must stay in step.
    const int stockIndex = isEnvelopeItem ? lastEqualOrFirst(startup::settings().envelopes().names, envelope)
                                          : lastEqualOrFirst(startup::settings().stock().names, stock);
    const std::string stockSpeed =
        speedText(isEnvelopeItem ? startup::settings().envelopes().impressionsPerHour[stockIndex]
                                 : startup::settings().stock().impressionsPerHour[stockIndex]);
    // Compared as numbers but returned as stored: "8000" for the press and "6000" for the stock
    // gives "6000".
    return cachedStrToFloat(pressSpeed) < cachedStrToFloat(stockSpeed) ? pressSpeed : stockSpeed;
}

std::string impressionsForMechanicalPress(const std::string& impressions, const std::string& press,
                                          const std::string& description, const std::string& stock,
                                          const std::string& envelope) {
    long double set = 0;
    // The value is tested only after the text has converted. "4500" is returned as typed, while
    // "0" or "-5" goes on to the default.
    if (rtl::IsStrictNumber(impressions) && rtl::TryStrToFloat(impressions, set) && set > 0) return impressions;
    return defaultImpressions(press, description, stock, envelope);
}

// Each slot from its own press and stock: the window may still show the item of another sheet, or
// none, whose press need not be the new items' (a printer's speed of 0 priced every new offset
// item's press time at nothing).
void set_imp() {
    // Computed in a first pass because a speed that fails to convert throws: a failure at slot 7
    // then leaves slots 1 to 6 as they were.
    std::vector<std::string> chosen;
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        const jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        chosen.push_back(defaultImpressions(slot.text("ComboBox41"), slot.text("ComboBox1"), slot.text("ComboBox2"),
                                            slot.text("ComboBox28")));
    }
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        jobs::slotStore().slot(s).setText("Edit158", chosen[static_cast<std::size_t>(s - 1)]);
}

}  // namespace costing
