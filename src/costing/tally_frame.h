#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The walk that every cost row takes over the twelve item slots of the open job sheet.
//
// A row is priced slot by slot, Quote 1 to 6 then Job 1 to 6. In TallyMode "l" the slot that an
// item editor holds (its caption names the slot while its shown flag is set) takes the live road:
// its inputs are the Run Details window's controls and its results go to that window's cost
// cells. Every other slot, and every slot in mode "g", takes the stored road: inputs and results
// are the slot's fields of the same names. Results of a stored slot are written only while its
// AutomaticCosting flag is set. Each call ends with est_tallytot.
//
// A text that does not convert throws rtl::EConvertError out of the walk: slots already written
// keep their new texts, later slots their old ones, est_tallytot does not run, and the job
// window's totals are recomputed from what the slots then hold.
namespace costing {

// A slot field as a row names it in its code, "ComboBox64"_field: the name with its position
// among jobs::ItemSlot::fieldNames() (-1 for a name that is no slot field), looked up once per
// name rather than on every read.
struct SlotField {
    std::string_view name;
    int index;
};

int slotFieldIndex(std::string_view name);
// The same for a name held elsewhere, which must outlive the result.
inline SlotField slotField(std::string_view name) { return SlotField{name, slotFieldIndex(name)}; }

template <std::size_t N>
struct FieldName {
    consteval FieldName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    char text[N];
};

template <FieldName name>
const SlotField& operator""_field() {
    static const SlotField field{std::string_view(name.text, sizeof(name.text) - 1),
                                 slotFieldIndex(std::string_view(name.text, sizeof(name.text) - 1))};
    return field;
}

// The texts of one item as a cost row reads them.
class ItemTexts {
public:
    // The item open in the Run Details window.
    static ItemTexts live(int slotNumber);
    // The stored slot.
    static ItemTexts stored(int slotNumber);

    // The text of the control or slot field of that name (letter case ignored). The reference
    // holds until the control or field is next written.
    const std::string& operator[](std::string_view field) const;
    const std::string& operator[](const SlotField& field) const;
    // The same by the field's position among jobs::ItemSlot::fieldNames().
    const std::string& text(int fieldIndex) const;
    // "Average Coverage (%):" as a whole number.
    int coverage() const;

    bool isLive() const { return live_; }
    int slotNumber() const { return slotNumber_; }
    bool isQuote() const;

private:
    ItemTexts(bool live, int slotNumber) : live_(live), slotNumber_(slotNumber) {}
    bool live_;
    int slotNumber_;
};

// One quantity column of an item: e, f, g are the quote runs 1 to 3, c is the job run.
struct RunColumn {
    char letter;
    std::string quantity;  // ComboBox40, ComboBox42, ComboBox43 or ComboBox21
    std::string wastage;   // Edit26, Edit26b, Edit26c or Edit26d
};
const char* quantityField(char column);
const char* wastageField(char column);
RunColumn runColumn(const ItemTexts& item, char column);

// When the results of a slot on the stored road may be written.
enum class StoreRule {
    AnyMode,  // in both modes
    GOnly,    // only in mode "g"; in mode "l" the slot is still priced and the results dropped
    GOnlyPricedWhenStored,  // only in mode "g", and the slot is priced only when it will be written
};

// When the results of the live slot may go into the Run Details window's cells.
enum class LiveWrite {
    RunDetails,    // the window's own "Automatic Costing" radio of the slot's kind is selected
    EitherEditor,  // quote: that radio of the Run Details window while it is shown, or of the
                   // guided editor while it is shown; job: the Run Details window's radio
    EitherEditorJobsToo,  // as EitherEditor, and job slots take the two-editor test as well
    InkRows,              // RunDetails for Quote 1 and the job slots, EitherEditor for Quotes 2 to 6
};

struct CostRowRule {
    std::string key;           // "13g", "1", ...
    bool oneValue = false;     // one result per slot, shown in all three quote columns
    StoreRule store = StoreRule::AnyMode;
    LiveWrite live = LiveWrite::RunDetails;
};

// Prices one run column of one item and gives the MoneyText. A one-value row is priced once per
// slot, with the slot's first column.
using RunPricing = std::function<std::string(const ItemTexts& item, const RunColumn& run)>;

void runTally(const std::string& TallyMode, const CostRowRule& row, const RunPricing& price);

// The road a slot takes in a mode.
bool takesLiveRoad(const std::string& TallyMode, int slotNumber);
// Whether this call keeps the row's results for the item: the open item's under the row's live
// write test, a stored slot's while its AutomaticCosting flag is set and the store rule allows
// the mode. Rows that tell the user about an item's inputs, or write more than their cost cells,
// ask this.
bool resultWritten(const std::string& TallyMode, const CostRowRule& row, const ItemTexts& item);

}  // namespace costing
