#include "startup/stock_csv.h"

#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/item_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace startup {

namespace {

// A quote next to a comma is a value's boundary and must survive the escape markers; the pairs
// are hidden first, the escapes turned into markers, then the pairs put back.
std::string prepare(std::string_view line) {
    static const std::array<std::pair<const char*, const char*>, 16> kSteps = {{
        {"\",\"", "||double||"},
        {"\",", "||left||"},
        {",\"", "||right||"},
        {"','", "||double2||"},
        {"',", "||left2||"},
        {",'", "||right2||"},
        {"\"\"", "||ds||"},
        {"''", "||ss||"},
        {"\\\"", "||ds||"},
        {"\\'", "||ss||"},
        {"||double||", "\",\""},
        {"||left||", "\","},
        {"||right||", ",\""},
        {"||double2||", "','"},
        {"||left2||", "',"},
        {"||right2||", ",'"},
    }};
    std::string text(line);
    for (const auto& [from, to] : kSteps)
        if (text.find(from) != std::string::npos) text = rtl::StringReplaceAll(text, from, to);
    return text;
}

std::string unescape(std::string text) {
    if (text.find("||") == std::string::npos) return text;
    return rtl::StringReplaceAll(rtl::StringReplaceAll(text, "||ss||", "'"), "||ds||", "\"");
}

enum class State { Plain, InDouble, InSingle, AfterClose };

std::string lineMessage(const char* field, std::size_t line) {
    return std::string("Invalid Input for ") + field + " on Line " + std::to_string(line) +
           ". The Stock import has been aborted.";
}

}  // namespace

std::vector<std::string> stockCsvFields(std::string_view line) {
    const std::string text = prepare(line);
    std::vector<std::string> fields;
    std::string buffer;
    State state = State::Plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool escaped = i > 0 && text[i - 1] == '\\';
        if (c == ',' && (state == State::Plain || state == State::AfterClose)) {
            fields.push_back(rtl::Trim(buffer));
            buffer.clear();
            state = State::Plain;
        } else if ((state == State::InDouble && c == '"' && !escaped) ||
                   (state == State::InSingle && c == '\'' && !escaped)) {
            state = State::AfterClose;
        } else if (state == State::Plain && (c == '"' || c == '\'')) {
            buffer.clear();
            state = c == '"' ? State::InDouble : State::InSingle;
        } else {
            buffer += c;
        }
    }
    fields.push_back(rtl::Trim(buffer));
    for (std::string& field : fields) {
        field = unescape(std::move(field));
        if (!field.empty() && (field.front() == '"' || field.front() == '\'')) {
            field.erase(0, 1);
            if (!field.empty()) field.pop_back();
        }
    }
    return fields;
}

std::vector<std::string_view> stockCsvLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

StockCsvRead readStockCsv(std::string_view bytes, bool metric) {
    const std::string unit = metric ? "mm" : "\"";
    StockCsvRead read;
    auto refuse = [&read](std::string message) {
        read.items.clear();
        read.refusal = std::move(message);
        return read;
    };
    const std::vector<std::string_view> lines = stockCsvLines(bytes);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string_view line = lines[n - 1];
        if (rtl::TrimView(line).empty()) continue;
        std::vector<std::string> f = stockCsvFields(line);
        if (std::all_of(f.begin(), f.end(), [](const std::string& s) { return s.empty(); })) continue;
        if (f.size() != 7)
            return refuse(
                "There is an incorrect no. of columns with the CSV file. To import the CSV file there must be 7 "
                "columns ");
        // The description names the item and the prefix is stored with the size: neither may hold
        // what the settings file cannot carry ("#" alone, a line break, Ctrl-Z).
        const char* failed = nullptr;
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
        const std::string dimensions = f[3] + "x" + f[4] + unit;
        item.size = f[1].empty() ? dimensions : f[1] + "(" + dimensions + ")";
        item.impressions = std::move(f[6]);
        item.density = std::move(f[5]);
        item.name = item.description + " " + item.density + "gsm " + item.size;
        read.items.push_back(std::move(item));
    }
    return read;
}

}  // namespace startup
