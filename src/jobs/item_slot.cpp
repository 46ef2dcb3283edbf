/*
 * Holds the twelve item slots and turns slot numbers, field names and flag names into places
 * within them. Access by name looks the name up in a hash index, built once on first use, and goes
 * on by position. The look-ups themselves answer -1 for an unknown name, while the accessors built
 * on them throw, as do slot numbers out of range.
 */
#include "jobs/item_slot.h"

#include "jobs/item_fields.h"
#include "jobs/job_file.h"
#include "rtl/text.h"

#include <cstdint>
#include <stdexcept>

namespace jobs {

namespace {

char foldedAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Folding each byte before it is mixed in gives names that differ only in letter case the same
// hash, so find starts at the same place for both. The unsigned arithmetic may wrap.
std::uint32_t foldedHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(foldedAscii(c))) * 16777619u;
    return h;
}

bool sameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedAscii(a[i]) != foldedAscii(b[i])) return false;
    return true;
}

// Names to positions, letter case ignored as rtl::UpperCase folds it (ASCII letters only). The
// cost rows resolve field names thousands of times per re-pricing: a look-up neither allocates
// nor folds a copy of the name. Open addressing at most half full; a name given twice keeps its
// first position.
class NameIndex {
public:
    // The table keeps views into `names`, so that list must outlive the index and stay unchanged.
    explicit NameIndex(const std::vector<std::string>& names) {
        // The size stays a power of two, so that masking can replace a remainder: 100 names give
        // 256 places and mask 255.
        std::size_t size = 16;
        while (size < names.size() * 2) size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Searching the half-built table works, because its unfilled places already end a
            // search.
            if (find(names[i]) >= 0) continue;
            std::size_t at = foldedHash(names[i]) & mask_;
            while (slots_[at].position >= 0) at = (at + 1) & mask_;
            slots_[at] = Slot{names[i], static_cast<int>(i)};
        }
    }

    int find(std::string_view name) const {
        // Steps on from the hashed place, wrapping at the end; the loop ends because at least half
        // of the places are empty.
        for (std::size_t at = foldedHash(name) & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            // Entries are never removed, so an empty place proves that the name is absent.
            if (slot.position < 0) return -1;
            if (sameFolded(slot.name, name)) return slot.position;
        }
    }

private:
    struct Slot {
        std::string_view name;
        // A negative position marks an empty place.
        int position = -1;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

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

// A number outside 1 to 12 throws instead of counting as a job.
bool isQuoteSlot(int slotNumber) {
    requireSlotNumber(slotNumber);
    return slotNumber <= kItemsPerKind;
}

// Slot 8 is item 2 of the jobs; SlotNumber(false, 2) leads back to 8.
int itemNumber(int slotNumber) { return isQuoteSlot(slotNumber) ? slotNumber : slotNumber - kItemsPerKind; }

int SlotNumber(bool quote, int item) {
    if (item < 1 || item > kItemsPerKind) throw std::out_of_range("item number " + std::to_string(item));
    return quote ? item : kItemsPerKind + item;
}

std::string SlotTitle(int slotNumber) {
    return std::string(isQuoteSlot(slotNumber) ? "Quote Details - Job " : "Job Sheet Details - Job ") +
           std::to_string(itemNumber(slotNumber));
}

// One empty text per field, so every position that fieldIndex finds is valid in a new slot.
ItemSlot::ItemSlot() : texts_(fieldNames().size()) {}

// Leaving out SpinEdit1 moves later names up one, so positions count within this list and not
// within storedFieldNames().
const std::vector<std::string>& ItemSlot::fieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const std::string& name : storedFieldNames())
            if (rtl::UpperCase(name) != "SPINEDIT1") n.push_back(name);
        return n;
    }();
    return names;
}

int ItemSlot::fieldIndex(std::string_view name) {
    static const NameIndex index(fieldNames());
    return index.find(name);
}

int ItemSlot::flagIndex(std::string_view name) {
    static const NameIndex index(slotFlagNames());
    return index.find(name);
}

const std::string& ItemSlot::text(std::string_view field) const { return text(requireField(field)); }

void ItemSlot::setText(std::string_view field, std::string value) { setText(requireField(field), std::move(value)); }

bool ItemSlot::flag(std::string_view name) const { return Flags[static_cast<std::size_t>(requireFlag(name))]; }

void ItemSlot::setFlag(std::string_view name, bool on) { Flags[static_cast<std::size_t>(requireFlag(name))] = on; }

// The reference leads into the store itself: writes through it change the open sheet, and it shows
// new contents once a slot is shifted or the sheet reset.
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

// Assigns a fresh store over the old one, which leaves texts empty, coverage 0, and flags and
// new-sheet marks off; references to slots stay valid.
void resetJobSheet() {
    slotStore() = SlotStore();
    sheetFileSeen() = {};
}

}  // namespace jobs
