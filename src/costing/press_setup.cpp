#include "costing/press_setup.h"

#include "costing/number_memo.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>

namespace costing {

namespace {

constexpr int kSide1Inks = 6;

bool easyMix(int method) { return method >= 11 && method <= 14; }
bool hardMix(int method) { return method >= 21 && method <= 24; }

// The last entry of the list equal to the name; the first entry when none is.
int lastEqualOrFirst(const forms::TStringList& list, const std::string& name) {
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i] == name) return i;
    return 0;
}

std::string speedText(const forms::TStringList& speeds, int index) {
    const std::string& s = speeds[index];
    return s.empty() ? "0" : s;
}

}  // namespace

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
        in.inkMethods[i] = text("Ink" + std::to_string(i + 1) + "_15");
    }
    return in;
}

PressSetupInputs pressSetupFromRunDetails() {
    return pressSetupInputs([](const std::string& field) { return Form2->field(field)->Text(); });
}

std::string e_tally_3_c(const PressSetupInputs& item) {
    const int choice = pressChoice(item.press, true);
    return pressSetupCost(item, cachedStrToFloat(Form4->ListBox6h->Items()[choice < 0 ? 0 : choice]));
}

std::string pressSetupCost(const PressSetupInputs& item, long double makeReady) {
    const bool side2 = item.sides != "Single Sided" && item.printingMethod != "Sheetwork";
    const std::size_t rows = side2 ? 12 : kSide1Inks;
    int easy = 0;
    int hard = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        if (item.inkNames[i] == "N.A.") continue;
        const int method = rtl::StrToInt(item.inkMethods[i]);
        if (easyMix(method)) ++easy;
        if (hardMix(method)) ++hard;
    }
    // One conversion per statement, so the first text that is no number is always the one named.
    const long double easyCost = cachedStrToFloat(Form9->Edit24->Text());
    const long double hardCost = cachedStrToFloat(Form9->Edit10->Text());
    const long double newPlates = cachedStrToFloat(item.newPlates);
    const long double existingPlates = cachedStrToFloat(item.existingPlates);
    const long double setUp = (newPlates + existingPlates) * makeReady + easyCost * easy + hardCost * hard;
    return cachedMoneyText(rtl::StrToInt(item.originals) * setUp);
}

void set_imp() {
    const int found = findPress(Form2->ComboBox41->Text());
    const std::string pressSpeed = speedText(Form4->ListBox6a->Items(), found < 0 ? 0 : found);
    const bool envelope = isEnvelope(Form2->ComboBox1->Text());
    const int stock = envelope ? lastEqualOrFirst(Form4->ListBox12->Items(), Form2->ComboBox28->Text())
                               : lastEqualOrFirst(Form4->ListBox1->Items(), Form2->ComboBox2->Text());
    const std::string stockSpeed = speedText((envelope ? Form4->ListBox12e : Form4->ListBox1d)->Items(), stock);
    const std::string& chosen =
        cachedStrToFloat(pressSpeed) < cachedStrToFloat(stockSpeed) ? pressSpeed : stockSpeed;
    for (int slot = 1; slot <= jobs::kSlotCount; ++slot) jobs::slotStore().slot(slot).setText("Edit158", chosen);
}

}  // namespace costing
