#include "jobs/job_file_format.h"

#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <stdexcept>

namespace jobs {

namespace {

constexpr char kCtrlZ = 26;
// A new slot's average coverage, which also stands in for a line that holds no whole number.
constexpr int kDefaultCoverage = 25;

std::string lineSafe(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '\r')
            out += "%%%";
        else if (c != kCtrlZ)
            out += c;
    }
    return out;
}

void putLine(std::string& out, const std::string& value) {
    out += lineSafe(value);
    out += "\r\n";
}

void writeBlock(std::string& out, const ItemSlot& slot, bool quote) {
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

void replaceWhen(ItemSlot& slot, const char* field, bool emptyCounts, const std::string& value) {
    const std::string& now = slot.text(field);
    if (now == "FALSE" || (emptyCounts && now.empty())) slot.setText(field, value);
}

// Fields added to the file after its first version stood on lines that older writers filled
// with "FALSE"; such a line gets the value a field of that kind needs.
void replacePlaceholders(ItemSlot& slot, bool metric) {
    for (const char* f : {"Edit_e15", "Edit_f15", "Edit_g15", "Edit_c15"}) replaceWhen(slot, f, true, "0.00");
    const std::string stock = slot.text("ComboBox2");
    for (const char* f : {"ComboBox60", "ComboBox62"}) replaceWhen(slot, f, true, stock);
    // A missing count of numbering machines means the one machine every press has.
    replaceWhen(slot, "ComboBox59", true, "1");
    for (const char* f : {"memo1", "memo2", "memo3", "memo4", "memo5", "memo6", "memo7"})
        replaceWhen(slot, f, false, "");
    replaceWhen(slot, "ComboBox64", false, "1");
    for (const char* f : {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"})
        replaceWhen(slot, f, false, "N.A.");
    for (const char* f : {"Label184", "Label185", "Label186", "Label187", "Label188", "ComboBox71", "ComboBox70"})
        replaceWhen(slot, f, false, "");
    replaceWhen(slot, "Edit38", false, "0.0");
    for (const char* f : {"Edit_e14m", "Edit_f14m", "Edit_g14m", "Edit_c14m"}) replaceWhen(slot, f, false, "0.00");
    const std::string wastage = slot.text("Edit26");
    for (const char* f : {"Edit26b", "Edit26c", "Edit26d"}) replaceWhen(slot, f, false, wastage);
    for (const char* f : {"Edit171", "Edit172", "Edit173", "Edit174"})
        replaceWhen(slot, f, false, metric ? "0" : "0.0");
}

// Names that older versions of the program stored in another spelling.
void modernise(ItemSlot& slot) {
    slot.setText("ComboBox3", rtl::StringReplaceAll(slot.text("ComboBox3"), "computer", "Computer"));
    slot.setText("ComboBox29", rtl::StringReplaceAll(slot.text("ComboBox29"), "Work in Turn", "Work and Turn"));
    slot.setText("ComboBox7", rtl::StringReplaceAll(slot.text("ComboBox7"), "&", "and"));
}

ItemSlot readBlock(rtl::TextFileReader& in, bool quote, bool metric) {
    ItemSlot slot;
    for (const BlockLine& line : blockLayout(quote)) {
        std::string value = in.readLine();
        switch (line.kind) {
            case BlockLineKind::Text:
                slot.setText(line.index, std::move(value));
                break;
            case BlockLineKind::Coverage:
                slot.SpinEdit1 = rtl::StrToIntDef(value, kDefaultCoverage);
                break;
            case BlockLineKind::Flag:
                slot.Flags[static_cast<std::size_t>(line.index)] = value == "TRUE";
                break;
            case BlockLineKind::Reserved:
                break;
        }
    }
    modernise(slot);
    replacePlaceholders(slot, metric);
    return slot;
}

}  // namespace

const std::string& JobFileSheet::headerValue(std::string_view control) const {
    const int line = headerLineOf(control);
    if (line == 0) throw std::invalid_argument("the job file header has no " + std::string(control));
    return header[static_cast<std::size_t>(line - 1)];
}

bool JobFileSheet::present(int slotNumber) const {
    return header[static_cast<std::size_t>(presenceLine(slotNumber) - 1)] == "TRUE";
}

std::string formatJobFile(const JobFileSheet& sheet) {
    if (sheet.header.size() != static_cast<std::size_t>(kHeaderLineCount))
        throw std::invalid_argument("a job file header has 240 lines");
    std::string out;
    out.reserve(64 * 1024);
    for (const std::string& line : sheet.header) putLine(out, line);
    for (int s = 1; s <= kSlotCount; ++s) writeBlock(out, sheet.slots[static_cast<std::size_t>(s - 1)], isQuoteSlot(s));
    return out;
}

JobFileSheet parseJobFile(const std::string& bytes, bool metric) {
    rtl::TextFileReader in = rtl::TextFileReader::fromContent(bytes);
    JobFileSheet sheet;
    for (std::string& line : sheet.header) line = in.readLine();
    for (int s = 1; s <= kSlotCount; ++s)
        sheet.slots[static_cast<std::size_t>(s - 1)] = readBlock(in, isQuoteSlot(s), metric);
    return sheet;
}

}  // namespace jobs
