/*
 * Searches the job list for slots that use a given media, envelope, stock or ink and adds a result
 * row for each slot found. The line number of every field is worked out once per slot; a scan then
 * asks for just the lines its variant needs and tests them slot by slot. linesRead and slotUses
 * therefore belong together: a field newly tested in one must be requested in the other. Press
 * names are turned into press types through a copy of the settings list taken at the start.
 */
#include "startup/where_used_scan.h"

#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"
#include "startup/settings_scans.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace startup {

namespace {

// These texts are compared exactly with the settings and the job files, so a change of case or
// spacing stops the match.
const std::string kWideFormatPress = "Wide Format Printing";
const std::string kMechanicalPress = "Mechanical Press";
const std::string kDuplicateCbCf = "Duplicate CB and CF";
constexpr int kInkRows = 12;

// The job-file lines of the fields the scan reads in one slot.
struct SlotLines {
    // Line numbers count from 1, and at subtracts the 1 on access; the 0 only stands until
    // slotLinesOf fills the field.
    int press = 0;
    int description = 0;
    int stock = 0;
    int envelope = 0;
    int paperType = 0;
    int cbfStock = 0;
    int cfStock = 0;
    int media = 0;
    // Per ink row: the predefined colour (column 5), then the four mix colours (columns 7 to 10).
    std::vector<int> inks;
};

SlotLines slotLinesOf(int slot) {
    SlotLines l;
    l.press = jobs::fileLineOf(slot, "ComboBox41");
    l.description = jobs::fileLineOf(slot, "ComboBox1");
    l.stock = jobs::fileLineOf(slot, "ComboBox2");
    l.envelope = jobs::fileLineOf(slot, "ComboBox28");
    l.paperType = jobs::fileLineOf(slot, "ComboBox7");
    l.cbfStock = jobs::fileLineOf(slot, "ComboBox60");
    l.cfStock = jobs::fileLineOf(slot, "ComboBox62");
    l.media = jobs::fileLineOf(slot, "ComboBox70");
    for (int r = 1; r <= kInkRows; ++r)
        for (int c : {5, 7, 8, 9, 10})
            l.inks.push_back(jobs::fileLineOf(slot, "Ink" + std::to_string(r) + "_" + std::to_string(c)));
    return l;
}

// Filled on first use and kept for the rest of the run. Slots count from 1 and the array from 0,
// so slot s is at index s - 1.
const std::array<SlotLines, jobs::kSlotCount>& slotLines() {
    static const std::array<SlotLines, jobs::kSlotCount> lines = [] {
        std::array<SlotLines, jobs::kSlotCount> all;
        for (int s = 1; s <= jobs::kSlotCount; ++s) all[static_cast<std::size_t>(s - 1)] = slotLinesOf(s);
        return all;
    }();
    return lines;
}

// Gathers the lines for all slots in one list, as each job file is read once for all of them. The
// press line is requested for every variant, though the envelope test does not look at it.
std::vector<int> linesRead(WhereUsedVariant variant) {
    std::vector<int> wanted;
    for (const SlotLines& l : slotLines()) {
        wanted.push_back(l.press);
        switch (variant) {
            case WhereUsedVariant::Media:
                wanted.push_back(l.media);
                break;
            case WhereUsedVariant::Envelope:
                wanted.insert(wanted.end(), {l.description, l.envelope});
                break;
            case WhereUsedVariant::Stock:
                wanted.insert(wanted.end(), {l.description, l.stock, l.paperType, l.cbfStock, l.cfStock});
                break;
            case WhereUsedVariant::Ink:
                wanted.insert(wanted.end(), l.inks.begin(), l.inks.end());
                break;
        }
    }
    return wanted;
}

// The press types of the press list as the scan starts; the list does not change during it.
class PressTypes {
public:
    PressTypes() {
        const auto& presses = startup::settings().pressNames().items();
        const auto& types = startup::settings().pressKinds().items();
        for (std::size_t i = 0; i < presses.size(); ++i)
            byPress_[presses[i]] = i < types.size() ? types[i] : std::string();
        if (!types.empty()) first_ = types.front();
    }
    // A job may name a press that is no longer in the list. The ink scan then assumes a mechanical
    // press, so the job can still count as a use; the other variants take the type of the first
    // press in the list. If that first press is wide format, an unknown press passes the media
    // test and fails the test on the slot's main stock.
    std::string of(const std::string& press, WhereUsedVariant variant) const {
        if (const auto it = byPress_.find(press); it != byPress_.end()) return it->second;
        return variant == WhereUsedVariant::Ink ? kMechanicalPress : first_;
    }

private:
    // Later presses overwrite earlier ones of the same name: the last equal entry decides.
    std::unordered_map<std::string, std::string> byPress_;
    std::string first_;
};

// The number must lie between 1 and the line count; the index is not checked.
const std::string& at(const std::vector<std::string>& lines, int number) {
    return lines[static_cast<std::size_t>(number - 1)];
}

bool isEnvelope(const std::string& description) { return description == "Envelopes" || description == "Envelope"; }

bool isNcrBook(const std::string& description) {
    return description == "Docket Books" || description == "Invoice Books" || description == "NCR";
}

bool slotUses(WhereUsedVariant variant, const std::vector<std::string>& lines, const SlotLines& l,
              const PressTypes& types, const std::string& name) {
    // Only the variant's own lines were read, so each case reads no other.
    switch (variant) {
        case WhereUsedVariant::Media:
            return types.of(at(lines, l.press), variant) == kWideFormatPress && at(lines, l.media) == name;
        case WhereUsedVariant::Envelope:
            return isEnvelope(at(lines, l.description)) && at(lines, l.envelope) == name;
        case WhereUsedVariant::Stock: {
            const std::string& description = at(lines, l.description);
            // The main stock does not count for an envelope slot or a wide format press, even if
            // its box still holds the name.
            if (at(lines, l.stock) == name && !isEnvelope(description) &&
                types.of(at(lines, l.press), variant) != kWideFormatPress)
                return true;
            if (!isNcrBook(description)) return false;
            // For an "Invoice Books" slot with paper type "Duplicate CB and CF", a name found only
            // in the CBF stock gives false, while the same name in the CF stock gives true. With
            // another paper type either one is enough. The press type plays no part here.
            return (at(lines, l.paperType) != kDuplicateCbCf && at(lines, l.cbfStock) == name) ||
                   at(lines, l.cfStock) == name;
        }
        case WhereUsedVariant::Ink:
            // One match among the slot's 60 ink lines (12 rows of five colours) is enough.
            return types.of(at(lines, l.press), variant) == kMechanicalPress &&
                   std::any_of(l.inks.begin(), l.inks.end(), [&](int line) { return at(lines, line) == name; });
    }
    return false;
}

}  // namespace

bool WhereUsedScan(WhereUsedVariant variant, const std::string& name) {
    const PressTypes types;
    const std::vector<int> wanted = linesRead(variant);
    // The count reaches the highest wanted line, but covers at least the header, which the job's
    // kind and the result row need. The wanted list is not empty, since each slot adds its press
    // line.
    const int count = std::max(*std::max_element(wanted.begin(), wanted.end()), jobs::kHeaderLineCount);
    ScannedLines scanned(count, wanted);
    return scanJobList([&](const std::string& path) {
        const std::vector<std::string>& lines = scanned.read(path);
        const std::string kind = scannedJobKind(lines);
        bool used = false;
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            const SlotLines& l = slotLines()[static_cast<std::size_t>(s - 1)];
            // The presence test comes first, so text left in the lines of an absent slot does not
            // count as a use.
            if (!scannedSlotPresent(lines, s) || !slotUses(variant, lines, l, types, name)) continue;
            // The loop goes on after a match: a job that uses the name in slots 1 and 3 gets two
            // rows but reports true once.
            addScannedRow(lines, kind);
            used = true;
        }
        return used;
    });
}

}  // namespace startup
