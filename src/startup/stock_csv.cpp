/*
 * Turns the bytes of a stock CSV file into stock items, or into one message saying why the import
 * was refused. readStockCsv splits the file into lines, lineFields splits, checks and decodes each
 * line, and the loop then validates the seven values and composes the item. The import is all or
 * nothing: the first bad line discards the items already read.
 */
#include "startup/stock_csv.h"

#include "rtl/csv_fields.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/item_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace startup {

namespace {

// Listed in file column order, because the position of a field picks its name for messages. The
// array's size is also the required number of columns.
constexpr std::array<const char*, 7> kColumnNames = {"description", "size prefix",         "cost", "width", "length",
                                                     "density",     "impressions per hour"};

std::string lineMessage(const char* field, std::size_t line, const std::string& reason = {}) {
    return std::string("Invalid Input for ") + field + " on Line " + std::to_string(line) + reason +
           ". The Stock import has been aborted.";
}

// Also true for a line with no fields at all, since all_of holds for an empty range.
bool allEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& s) { return rtl::TrimView(s).empty(); });
}

// The line's fields in the program's text, trimmed of blanks and control characters (none for a
// line of empty columns), or the refusal of the line.
std::string lineFields(std::string_view raw, rtl::CsvEncoding encoding, std::size_t n, std::vector<std::string>& f) {
    const rtl::CsvLine line = rtl::csvFields(raw);
    // Checked before the column count, because an open quote can swallow the commas after it and
    // the count would then blame the wrong thing. An open quote beyond the seventh column has no
    // name here and is left to the count check.
    if (line.unclosed && *line.unclosed < kColumnNames.size())
        return lineMessage(kColumnNames[*line.unclosed], n,
                           " - the quote that opens this value is not closed on its line");
    // Returns no refusal and leaves f empty, which the caller takes as a line to skip. A line such
    // as ",,,,,," ends here, whatever its number of columns.
    if (allEmpty(line.fields)) return {};
    if (line.fields.size() != kColumnNames.size())
        return "There is an incorrect no. of columns with the CSV file. To import the CSV file there must be 7 "
               "columns (Line " +
               std::to_string(n) + " has " + std::to_string(line.fields.size()) +
               "). The Stock import has been aborted.";
    for (std::size_t i = 0; i < line.fields.size(); ++i) {
        const std::optional<std::string> text = rtl::csvText(line.fields[i], encoding);
        if (!text)
            return lineMessage(kColumnNames[i], n,
                               " - \"" + rtl::fromUtf8(line.fields[i]) + "\" holds a character that cannot be stored");
        f.push_back(rtl::Trim(*text));
    }
    return {};
}

}  // namespace

StockCsvRead readStockCsv(std::string_view bytes, bool metric) {
    const std::string unit = metric ? "mm" : "\"";
    StockCsvRead read;
    // Clears what was gathered so far, so a refusal never comes with a partial list.
    auto refuse = [&read](std::string message) {
        read.items.clear();
        read.refusal = std::move(message);
        return read;
    };
    const rtl::CsvFile file = rtl::csvFile(bytes);
    const std::vector<std::string_view> lines = rtl::csvLines(file.body);
    // Counts from 1 and includes skipped blank lines, so the number in a message matches the
    // position in the list of lines.
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string_view line = lines[n - 1];
        if (rtl::TrimView(line).empty()) continue;
        std::vector<std::string> f;
        if (std::string refusal = lineFields(line, file.encoding, n, f); !refusal.empty())
            return refuse(std::move(refusal));
        if (f.empty()) continue;
        // The description names the item and the prefix is stored with the size: neither may hold
        // what the settings file cannot carry ("#" alone, a line break, Ctrl-Z).
        const char* failed = nullptr;
        // The tests follow column order and stop at the first failure, so one message names the
        // leftmost bad column. The texts were trimmed in lineFields.
        if (!storable(f[0]))
            failed = "description";
        else if (!storableValue(f[1]))
            failed = "size prefix";
        else if (!rtl::isNumberText(f[2]))
            failed = "cost";
        else if (!rtl::isNumberText(f[3]))
            failed = "width";
        else if (!rtl::isNumberText(f[4]))
            failed = "length";
        else if (!rtl::isWholeNumberText(f[5]))
            failed = "density";
        else if (!rtl::isWholeNumberText(f[6]))
            failed = "impressions per hour";
        if (failed) return refuse(lineMessage(failed, n));

        StockCsvItem item;
        item.description = std::move(f[0]);
        item.cost = rtl::MoneyText(f[2]);
        // Width and length are kept as typed. With 210, 297 and metric this is "210x297mm"; a
        // prefix of "A4" makes the size "A4(210x297mm)".
        const std::string dimensions = f[3] + "x" + f[4] + unit;
        item.size = f[1].empty() ? dimensions : f[1] + "(" + dimensions + ")";
        item.impressions = std::move(f[6]);
        item.density = std::move(f[5]);
        // Built last and from the item's own members, because f[0] and f[5] have been moved from
        // by now. Description "Bond" with density 80 gives "Bond 80gsm A4(210x297mm)".
        item.name = item.description + " " + item.density + "gsm " + item.size;
        read.items.push_back(std::move(item));
    }
    return read;
}

}  // namespace startup
