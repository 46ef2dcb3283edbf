#include "jobs/item_slot.h"

#include "rtl/text.h"
#include "windows/run/form2.h"

#include <stdexcept>
#include <unordered_map>

namespace jobs {

namespace {

using NameIndex = std::unordered_map<std::string, int>;

NameIndex indexOf(const std::vector<std::string>& names) {
    NameIndex index;
    for (std::size_t i = 0; i < names.size(); ++i) index.emplace(rtl::UpperCase(names[i]), static_cast<int>(i));
    return index;
}

int lookUp(const NameIndex& index, std::string_view name) {
    const auto it = index.find(rtl::UpperCase(std::string(name)));
    return it == index.end() ? -1 : it->second;
}

int requireField(std::string_view name) {
    const int i = ItemSlot::fieldIndex(name);
    if (i < 0) throw std::invalid_argument("no item slot field " + std::string(name));
    return i;
}

int requireFlag(std::string_view name) {
    const int i = ItemSlot::flagIndex(name);
    if (i < 0) throw std::invalid_argument("no item slot flag " + std::string(name));
    return i;
}

void requireSlotNumber(int slotNumber) {
    if (slotNumber < 1 || slotNumber > kSlotCount)
        throw std::out_of_range("slot number " + std::to_string(slotNumber) + " outside 1 to 12");
}

}  // namespace

bool isQuoteSlot(int slotNumber) {
    requireSlotNumber(slotNumber);
    return slotNumber <= kItemsPerKind;
}

int itemNumber(int slotNumber) { return isQuoteSlot(slotNumber) ? slotNumber : slotNumber - kItemsPerKind; }

int SlotNumber(bool quote, int item) {
    if (item < 1 || item > kItemsPerKind) throw std::out_of_range("item number " + std::to_string(item));
    return quote ? item : kItemsPerKind + item;
}

std::string SlotTitle(int slotNumber) {
    return std::string(isQuoteSlot(slotNumber) ? "Quote Details - Job " : "Job Sheet Details - Job ") +
           std::to_string(itemNumber(slotNumber));
}

ItemSlot::ItemSlot() : texts_(fieldNames().size()) {}

const std::vector<std::string>& ItemSlot::fieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const std::string& name : TForm2::storedFieldNames())
            if (rtl::UpperCase(name) != "SPINEDIT1") n.push_back(name);
        return n;
    }();
    return names;
}

int ItemSlot::fieldIndex(std::string_view name) {
    static const NameIndex index = indexOf(fieldNames());
    return lookUp(index, name);
}

int ItemSlot::flagIndex(std::string_view name) {
    static const NameIndex index = indexOf(TForm2::slotFlagNames());
    return lookUp(index, name);
}

const std::string& ItemSlot::text(std::string_view field) const { return text(requireField(field)); }

void ItemSlot::setText(std::string_view field, std::string value) { setText(requireField(field), std::move(value)); }

bool ItemSlot::flag(std::string_view name) const { return Flags[static_cast<std::size_t>(requireFlag(name))]; }

void ItemSlot::setFlag(std::string_view name, bool on) { Flags[static_cast<std::size_t>(requireFlag(name))] = on; }

ItemSlot& SlotStore::slot(int slotNumber) {
    requireSlotNumber(slotNumber);
    return Slots[static_cast<std::size_t>(slotNumber - 1)];
}

const ItemSlot& SlotStore::slot(int slotNumber) const {
    requireSlotNumber(slotNumber);
    return Slots[static_cast<std::size_t>(slotNumber - 1)];
}

SlotStore& slotStore() {
    static SlotStore store;
    return store;
}

void resetJobSheet() { slotStore() = SlotStore(); }

}  // namespace jobs
