#include "costing/tally_frame.h"

#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace costing {

namespace {

constexpr std::array<char, 3> kQuoteColumns = {'e', 'f', 'g'};

std::string cellName(char column, const std::string& key) { return std::string("Edit_") + column + key; }

bool runEditorHolds(int slotNumber) {
    return Form1->RunEditorShown && Form2->Caption() == jobs::SlotTitle(slotNumber);
}

bool guidedEditorHolds(int slotNumber) {
    return Form1->GuidedEditorShown && Form48->Caption() == jobs::SlotTitle(slotNumber);
}

bool runDetailsAutomatic(bool quote) {
    return quote ? Form2->RadioButton1->Checked() : Form2->RadioButton7->Checked();
}

bool eitherEditorAutomatic(bool quote) {
    forms::TRadioButton* run = quote ? Form2->RadioButton1 : Form2->RadioButton7;
    forms::TRadioButton* guided = quote ? Form48->RadioButton1 : Form48->RadioButton7;
    return (run->Checked() && Form1->RunEditorShown) || (guided->Checked() && Form1->GuidedEditorShown);
}

bool liveWriteAllowed(LiveWrite rule, int slotNumber) {
    const bool quote = jobs::isQuoteSlot(slotNumber);
    switch (rule) {
    case LiveWrite::RunDetails:
        return runDetailsAutomatic(quote);
    case LiveWrite::EitherEditor:
        return quote ? eitherEditorAutomatic(true) : runDetailsAutomatic(false);
    case LiveWrite::EitherEditorJobsToo:
        return eitherEditorAutomatic(quote);
    case LiveWrite::InkRows:
        return slotNumber == 1 || !quote ? runDetailsAutomatic(quote) : eitherEditorAutomatic(true);
    }
    return false;
}

bool storedWriteAllowed(StoreRule rule, const std::string& TallyMode, int slotNumber) {
    const jobs::ItemSlot& slot = jobs::slotStore().slot(slotNumber);
    const bool automatic = slot.flag(jobs::isQuoteSlot(slotNumber) ? "RadioButton1" : "RadioButton7");
    if (!automatic) return false;
    return rule == StoreRule::AnyMode || TallyMode == "g";
}

struct SlotResult {
    std::vector<char> columns;
    std::vector<std::string> texts;
};

// Every column of the slot is priced before any result is written, so a failing column leaves
// the whole slot as it was.
SlotResult priceSlot(const CostRowRule& row, const ItemTexts& item, const RunPricing& price) {
    SlotResult result;
    if (!item.isQuote()) {
        result.columns = {'c'};
        result.texts = {price(item, runColumn(item, 'c'))};
        return result;
    }
    result.columns.assign(kQuoteColumns.begin(), kQuoteColumns.end());
    if (row.oneValue) {
        const std::string text = price(item, runColumn(item, 'e'));
        result.texts.assign(3, text);
        return result;
    }
    for (char column : kQuoteColumns) result.texts.push_back(price(item, runColumn(item, column)));
    return result;
}

void priceOneSlot(const std::string& TallyMode, const CostRowRule& row, const RunPricing& price, int slotNumber) {
    const ItemTexts item =
        takesLiveRoad(TallyMode, slotNumber) ? ItemTexts::live(slotNumber) : ItemTexts::stored(slotNumber);
    const bool write = resultWritten(TallyMode, row, item);
    if (!write && !item.isLive() && row.store == StoreRule::GOnlyPricedWhenStored) return;
    const SlotResult result = priceSlot(row, item, price);
    if (!write) return;
    for (std::size_t i = 0; i < result.columns.size(); ++i) {
        if (item.isLive())
            Form2->costCell(result.columns[i], row.key)->setText(result.texts[i]);
        else
            jobs::slotStore().slot(slotNumber).setText(cellName(result.columns[i], row.key), result.texts[i]);
    }
}

// A walk stopped part-way leaves some slots priced anew and the rest as they were; the job
// window's totals are brought up to what the slots now hold, so that none mixes the two. The
// first error is the one the user is told about: a second one on the way is dropped.
void totalsFromWhatTheSlotsHold() {
    try {
        estr_ext();
        est_tally();
    } catch (const std::exception&) {
    }
}

}  // namespace

ItemTexts ItemTexts::live(int slotNumber) { return ItemTexts(true, slotNumber); }

ItemTexts ItemTexts::stored(int slotNumber) { return ItemTexts(false, slotNumber); }

std::string ItemTexts::operator[](std::string_view field) const {
    if (!live_) return jobs::slotStore().slot(slotNumber_).text(field);
    forms::TControl* control = Form2->field(std::string(field));
    if (!control) throw std::invalid_argument("The Run Details window has no control " + std::string(field));
    return control->Text();
}

int ItemTexts::coverage() const {
    return live_ ? Form2->SpinEdit1->Value() : jobs::slotStore().slot(slotNumber_).SpinEdit1;
}

bool ItemTexts::isQuote() const { return jobs::isQuoteSlot(slotNumber_); }

const char* quantityField(char column) {
    switch (column) {
    case 'e': return "ComboBox40";
    case 'f': return "ComboBox42";
    case 'g': return "ComboBox43";
    default: return "ComboBox21";
    }
}

const char* wastageField(char column) {
    switch (column) {
    case 'e': return "Edit26";
    case 'f': return "Edit26b";
    case 'g': return "Edit26c";
    default: return "Edit26d";
    }
}

RunColumn runColumn(const ItemTexts& item, char column) {
    return RunColumn{column, item[quantityField(column)], item[wastageField(column)]};
}

bool resultWritten(const std::string& TallyMode, const CostRowRule& row, const ItemTexts& item) {
    if (item.isLive()) return liveWriteAllowed(row.live, item.slotNumber());
    return storedWriteAllowed(row.store, TallyMode, item.slotNumber());
}

bool takesLiveRoad(const std::string& TallyMode, int slotNumber) {
    if (TallyMode != "l") return false;
    return runEditorHolds(slotNumber) || guidedEditorHolds(slotNumber);
}

void runTally(const std::string& TallyMode, const CostRowRule& row, const RunPricing& price) {
    try {
        for (int slotNumber = 1; slotNumber <= jobs::kSlotCount; ++slotNumber)
            priceOneSlot(TallyMode, row, price, slotNumber);
    } catch (const rtl::EConvertError&) {
        totalsFromWhatTheSlotsHold();
        throw;
    }
    est_tallytot();
}

}  // namespace costing
