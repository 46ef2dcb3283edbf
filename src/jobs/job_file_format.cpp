/*
 * Turns a job sheet held as values into the bytes of a job file and back. Both directions walk the
 * same blockLayout() line by line, so the layout alone decides where a slot value stands. Writing
 * sends each value through putLine. Reading fills a slot in file order and then applies two sets
 * of rules, modernise for old spellings and replacePlaceholders for lines that hold "FALSE" or
 * nothing. The field indices those rules need are looked up once and shared by later reads. Since
 * lines carry no names, one line too many or too few shifts all that follow.
 */
#include "jobs/job_file_format.h"

#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace jobs {

namespace {

constexpr char kCtrlZ = 26;
// A new slot's average coverage, which also stands in for a line that holds no whole number.
constexpr int kDefaultCoverage = 25;

// A value that holds neither a CR nor a Ctrl-Z, as nearly every value is, goes out whole.
void putLine(std::string& out, std::string_view value) {
    if (value.find('\r') == std::string_view::npos && value.find(kCtrlZ) == std::string_view::npos) {
        out += value;
    } else {
        // A value of "a", CR, "b" goes out as a%%%b and so stays one line of the file.
        // parseJobFile does not turn "%%%" back into a CR.
        for (char c : value) {
            if (c == '\r')
                out += "%%%";
            else if (c != kCtrlZ)
                out += c;
        }
    }
    out += "\r\n";
}

void writeBlock(std::string& out, const ItemSlot& slot, bool quote) {
    // ComboBox10 has two entries in the layout with the same field index, so its one value is
    // written at both places.
    for (const BlockLine& line : blockLayout(quote)) {
        switch (line.kind) {
            case BlockLineKind::Text:
                putLine(out, slot.text(line.index));
                break;
            case BlockLineKind::Coverage:
                putLine(out, std::to_string(slot.SpinEdit1));
                break;
            case BlockLineKind::Flag:
                putLine(out, slot.Flags[static_cast<std::size_t>(line.index)] ? "TRUE" : "FALSE");
                break;
            case BlockLineKind::Reserved:
                putLine(out, "FALSE");
                break;
        }
    }
}

// Throws when the rules are first used, so that an index of -1 never reaches text() or setText().
// Renaming a slot field means renaming it in RuleFields too.
int fieldAt(const char* name) {
    const int i = ItemSlot::fieldIndex(name);
    if (i < 0) throw std::logic_error(std::string("the job file reading rules name an unknown slot field ") + name);
    return i;
}

template <std::size_t N>
std::array<int, N> fieldsAt(const char* const (&names)[N]) {
    std::array<int, N> at{};
    for (std::size_t k = 0; k < N; ++k) at[k] = fieldAt(names[k]);
    return at;
}

// The fields the reading rules touch, looked up by name once: every slot of every file read
// applies the same rules.
struct RuleFields {
    std::array<int, 4> money15 = fieldsAt({"Edit_e15", "Edit_f15", "Edit_g15", "Edit_c15"});
    int stock = fieldAt("ComboBox2");
    std::array<int, 2> stockCopies = fieldsAt({"ComboBox60", "ComboBox62"});
    int numberingMachines = fieldAt("ComboBox59");
    std::array<int, 7> memos = fieldsAt({"memo1", "memo2", "memo3", "memo4", "memo5", "memo6", "memo7"});
    int comboBox64 = fieldAt("ComboBox64");
    std::array<int, 5> notApplicable =
        fieldsAt({"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"});
    std::array<int, 7> blanks =
        fieldsAt({"Label184", "Label185", "Label186", "Label187", "Label188", "ComboBox71", "ComboBox70"});
    int edit38 = fieldAt("Edit38");
    std::array<int, 4> money14m = fieldsAt({"Edit_e14m", "Edit_f14m", "Edit_g14m", "Edit_c14m"});
    int wastage = fieldAt("Edit26");
    std::array<int, 3> wastageCopies = fieldsAt({"Edit26b", "Edit26c", "Edit26d"});
    std::array<int, 4> bleeds = fieldsAt({"Edit171", "Edit172", "Edit173", "Edit174"});
    int filmName = fieldAt("ComboBox3");
    int printingMethod = fieldAt("ComboBox29");
    int paperType = fieldAt("ComboBox7");
};

const RuleFields& ruleFields() {
    // Built when the first block is read. If a name is unknown the exception leaves this unset,
    // and the next call tries again.
    static const RuleFields fields;
    return fields;
}

// emptyCounts decides whether an empty line is treated like "FALSE". In a file that ends early,
// Edit_e15 reads as empty and becomes "0.00", while Edit_e14m also reads as empty but stays so,
// because its rule passes false.
void replaceWhen(ItemSlot& slot, int field, bool emptyCounts, const std::string& value) {
    const std::string& now = slot.text(field);
    if (now == "FALSE" || (emptyCounts && now.empty())) slot.setText(field, value);
}

template <std::size_t N>
void replaceWhen(ItemSlot& slot, const std::array<int, N>& fields, bool emptyCounts, const std::string& value) {
    for (const int field : fields) replaceWhen(slot, field, emptyCounts, value);
}

// Fields added to the file after its first version stood on lines that older writers filled
// with "FALSE"; such a line gets the value a field of that kind needs.
void replacePlaceholders(ItemSlot& slot, bool metric) {
    static const std::string kMoney = "0.00", kOne = "1", kNone, kNotApplicable = "N.A.", kTenth = "0.0",
                             kZero = "0";
    const RuleFields& f = ruleFields();
    replaceWhen(slot, f.money15, true, kMoney);
    // Copied before the writes, because replaceWhen takes the value by reference while it changes
    // this same slot.
    const std::string stock = slot.text(f.stock);
    replaceWhen(slot, f.stockCopies, true, stock);
    // A missing count of numbering machines means the one machine every press has.
    replaceWhen(slot, f.numberingMachines, true, kOne);
    replaceWhen(slot, f.memos, false, kNone);
    replaceWhen(slot, f.comboBox64, false, kOne);
    replaceWhen(slot, f.notApplicable, false, kNotApplicable);
    replaceWhen(slot, f.blanks, false, kNone);
    replaceWhen(slot, f.edit38, false, kTenth);
    replaceWhen(slot, f.money14m, false, kMoney);
    const std::string wastage = slot.text(f.wastage);
    replaceWhen(slot, f.wastageCopies, false, wastage);
    replaceWhen(slot, f.bleeds, false, metric ? kZero : kTenth);
}

// The test is case-sensitive. None of the new spellings contains its old one, so a file that is
// saved and read again is not changed a second time.
void replaceAllIn(ItemSlot& slot, int field, const std::string& from, const std::string& to) {
    const std::string& now = slot.text(field);
    if (now.find(from) != std::string::npos) slot.setText(field, rtl::StringReplaceAll(now, from, to));
}

// Names that older versions of the program stored in another spelling.
void modernise(ItemSlot& slot) {
    static const std::string kComputerOld = "computer", kComputer = "Computer", kTurnOld = "Work in Turn",
                             kTurn = "Work and Turn", kAmpersand = "&", kAnd = "and";
    const RuleFields& f = ruleFields();
    replaceAllIn(slot, f.filmName, kComputerOld, kComputer);
    replaceAllIn(slot, f.printingMethod, kTurnOld, kTurn);
    replaceAllIn(slot, f.paperType, kAmpersand, kAnd);
}

// Reads into a slot as a new sheet holds it: every field the kind does not store stays empty.
void readBlock(rtl::TextFileReader& in, ItemSlot& slot, bool quote, bool metric) {
    for (const BlockLine& line : blockLayout(quote)) {
        switch (line.kind) {
            case BlockLineKind::Text:
                // ComboBox10 comes by twice with the same index, and the later line overwrites the
                // earlier one.
                slot.setText(line.index, in.readLine());
                break;
            case BlockLineKind::Coverage:
                slot.SpinEdit1 = rtl::StrToIntDef(in.readLine(), kDefaultCoverage);
                break;
            case BlockLineKind::Flag:
                // Any other text, "true" in small letters included, clears the flag.
                slot.Flags[static_cast<std::size_t>(line.index)] = in.readLine() == "TRUE";
                break;
            case BlockLineKind::Reserved:
                // The value is dropped but the line must be consumed, or the next slot would start
                // reading too early.
                in.skipLine();
                break;
        }
    }
    // Both wait until the whole block is in. The fields that replacePlaceholders fills stand near
    // the end of the block, so a value set sooner would be overwritten by the field's own line.
    modernise(slot);
    replacePlaceholders(slot, metric);
}

}  // namespace

const std::string& JobFileSheet::headerValue(std::string_view control) const {
    // Line numbers start at 1, so 0 can mean "not stored". It has to be caught here, since 0 - 1
    // would become a huge index.
    const int line = headerLineOf(control);
    if (line == 0) throw std::invalid_argument("the job file header has no " + std::string(control));
    return header[static_cast<std::size_t>(line - 1)];
}

bool JobFileSheet::present(int slotNumber) const {
    return header[static_cast<std::size_t>(presenceLine(slotNumber) - 1)] == "TRUE";
}

std::string formatJobFile(const JobFileSheet& sheet) {
    // The header is a public vector that a caller can resize, and one line too few would move all
    // the blocks up by one.
    if (sheet.header.size() != static_cast<std::size_t>(kHeaderLineCount))
        throw std::invalid_argument("a job file header has 240 lines");
    std::string out;
    out.reserve(64 * 1024);
    for (const std::string& line : sheet.header) putLine(out, line);
    // Slot order must agree with the start lines in the layout: six quote blocks from 241 reach
    // 241 + 6 * 417 = 2743, where the six job blocks begin.
    for (int s = 1; s <= kSlotCount; ++s) writeBlock(out, sheet.slots[static_cast<std::size_t>(s - 1)], isQuoteSlot(s));
    return out;
}

JobFileSheet parseJobFile(std::string bytes, bool metric) {
    rtl::TextFileReader in = rtl::TextFileReader::fromContent(std::move(bytes));
    JobFileSheet sheet;
    for (std::string& line : sheet.header) line = in.readLine();
    for (int s = 1; s <= kSlotCount; ++s)
        readBlock(in, sheet.slots[static_cast<std::size_t>(s - 1)], isQuoteSlot(s), metric);
    return sheet;
}

}  // namespace jobs
