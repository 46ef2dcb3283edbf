#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The item slots of the open job sheet. A slot holds one text for every stored input control of
// the Run Details window, under that control's name, plus the average coverage (SpinEdit1) as a
// whole number and the 17 slot flags. Field names ignore letter case, as control names do.
namespace jobs {

constexpr int kSlotCount = 12;
constexpr int kItemsPerKind = 6;
constexpr int kSlotFlagCount = 17;

// Slot numbers run 1 to 12: Quote 1 to 6, then Job 1 to 6.
bool isQuoteSlot(int slotNumber);
// The item number within its kind, 1 to 6.
int itemNumber(int slotNumber);
int SlotNumber(bool quote, int item);
// "Quote Details - Job " or "Job Sheet Details - Job " followed by the item number.
std::string SlotTitle(int slotNumber);

// Toggle1 to Toggle9, then RadioButton1 to RadioButton8, in that order.
using SlotFlags = std::array<bool, kSlotFlagCount>;

class ItemSlot {
public:
    ItemSlot();

    // The text fields, in the Run Details window's page order: every stored control but
    // SpinEdit1, whose value is the whole number below.
    static const std::vector<std::string>& fieldNames();
    // Position of a field or flag among fieldNames() or the flags; -1 when there is none.
    static int fieldIndex(std::string_view name);
    static int flagIndex(std::string_view name);

    // A name that is not a text field is a programming error: std::invalid_argument.
    const std::string& text(std::string_view field) const;
    void setText(std::string_view field, std::string value);
    const std::string& text(int index) const { return texts_.at(static_cast<std::size_t>(index)); }
    void setText(int index, std::string value) { texts_.at(static_cast<std::size_t>(index)) = std::move(value); }

    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool on);

    // "Average Coverage (%):".
    int SpinEdit1 = 0;
    SlotFlags Flags{};

    bool operator==(const ItemSlot&) const = default;

private:
    std::vector<std::string> texts_;
};

// The twelve slots of the open sheet and the new-sheet marks that the item editors consult.
struct SlotStore {
    std::array<ItemSlot, kSlotCount> Slots;
    // Per slot: it still holds the defaults a new sheet gave it.
    std::array<bool, kSlotCount> SlotFreshDefaults{};

    ItemSlot& slot(int slotNumber);
    const ItemSlot& slot(int slotNumber) const;
};

// The store of the running program; a new program starts it afresh (resetJobSheet).
SlotStore& slotStore();
void resetJobSheet();

}  // namespace jobs
