#include "jobs/address_book_csv.h"

#include "rtl/text.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace jobs {

namespace {

constexpr int kPhoneField = 8;    // zero-based: field 9
constexpr int kCompanyField = 3;  // zero-based: field 4

bool startsFormula(const std::string& s) {
    return !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@');
}

bool onlyDialChars(const std::string& s) { return s.find_first_not_of("0123456789 +") == std::string::npos; }

// The lines of the file: CR LF, CR and LF each end one.
std::vector<std::string_view> textLines(const std::string& bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.data() + start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.data() + start, bytes.size() - start);
    return lines;
}

// Quote characters that are doubled or escaped, away from a separating comma, become markers
// that the splitter passes over; the quotes beside commas are shielded while that is done.
std::string prePass(std::string line) {
    using rtl::StringReplaceAll;
    const std::pair<const char*, const char*> shields[] = {
        {"\",\"", "||double||"}, {"\",", "||left||"}, {",\"", "||right||"},
        {"','", "||double2||"},  {"',", "||left2||"}, {",'", "||right2||"},
    };
    for (const auto& [from, to] : shields) line = StringReplaceAll(line, from, to);
    line = StringReplaceAll(line, "\"\"", "||ds||");
    line = StringReplaceAll(line, "''", "||ss||");
    line = StringReplaceAll(line, "\\\"", "||ds||");
    line = StringReplaceAll(line, "\\'", "||ss||");
    for (const auto& [from, to] : shields) line = StringReplaceAll(line, to, from);
    return line;
}

enum class State { Outside, InSingle, InDouble, AfterSingle, AfterDouble };

std::string stripQuotes(const std::string& field, int index) {
    if (field.empty() || (field[0] != '"' && field[0] != '\'')) return field;
    const std::size_t front = index == 0 ? 2 : 1;
    const std::size_t back = index >= 10 ? 0 : 1;
    if (field.size() <= front + back) return {};
    return field.substr(front, field.size() - front - back);
}

std::string companyMessage(int line) {
    return "Invalid Input for Company on Line " + std::to_string(line) + " - No < > ' , " + "\"" +
           " : | \\ / ? * characters allowed" + "\n\r" + "Please change this entry and import the address again";
}

}  // namespace

std::string phoneDigits(const std::string& phone) {
    std::string digits;
    for (char c : phone)
        if (c != ' ' && c != '+') digits += c;
    return digits;
}

bool isPhoneDigits(const std::string& digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    const std::string_view significant = std::string_view(digits).substr(first);
    constexpr std::string_view kMax = "9223372036854775807";
    return significant.size() < kMax.size() || (significant.size() == kMax.size() && significant <= kMax);
}

bool companyHasBadCharacter(const std::string& company) {
    return company.find_first_of("<>',\":|\\/?*") != std::string::npos;
}

std::string addressBookCsvLine(const CsvContact& contact) {
    std::string line;
    for (int i = 0; i < kCsvContactFields; ++i) {
        const std::string& value = contact[static_cast<std::size_t>(i)];
        const bool dialled = i == kPhoneField || i == kPhoneField + 1;
        line += i == 0 ? "\"" : "\",\"";
        if (startsFormula(value) && !(dialled && onlyDialChars(value))) line += '\'';
        line += rtl::StringReplaceAll(value, "\"", "\"\"");
    }
    return line + "\"";
}

std::vector<std::string> splitAddressBookCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::string text;
    State state = State::Outside;
    const auto endField = [&] {
        if (fields.size() < static_cast<std::size_t>(kCsvHeldFields)) fields.push_back(text);
        text.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool escaped = i > 0 && line[i - 1] == '\\';
        if (c == ',' && (state == State::Outside || state == State::AfterSingle || state == State::AfterDouble)) {
            endField();
            state = State::Outside;
        } else if (c == '"' && state == State::InDouble && !escaped) {
            state = State::AfterDouble;
        } else if (c == '\'' && state == State::InSingle && !escaped) {
            state = State::AfterSingle;
        } else if (c == '"' && state == State::Outside) {
            text.clear();
            state = State::InDouble;
        } else if (c == '\'' && state == State::Outside) {
            text.clear();
            state = State::InSingle;
        } else {
            text += c;
        }
    }
    endField();
    return fields;
}

CsvImport readAddressBookCsv(const std::string& bytes) {
    CsvImport result;
    bool phoneReported = false;
    int n = 0;
    for (std::string_view raw : textLines(bytes)) {
        if (raw.size() <= 4) break;
        ++n;
        std::vector<std::string> fields = splitAddressBookCsvLine(prePass(std::string(raw)));
        fields.resize(kCsvContactFields);
        for (std::string& f : fields) {
            if (f.find("||") != std::string::npos)
                f = rtl::StringReplaceAll(rtl::StringReplaceAll(f, "||ss||", "'"), "||ds||", "\"");
            // The apostrophe that the export sets before a formula-like value.
            if (f.size() >= 2 && f[0] == '\'' && startsFormula(f.substr(1))) f.erase(0, 1);
        }
        std::string& phone = fields[kPhoneField];
        if (phone.empty() && !phoneReported) {
            result.errors.push_back(
                {n, "Invalid input for Phone on Line " + std::to_string(n) + " - this must contain a Value"});
            phoneReported = true;
        }
        phone = phoneDigits(phone);
        if (!phoneReported && !isPhoneDigits(phone)) {
            result.errors.push_back(
                {n, "Invalid Input for Phone on Line " + std::to_string(n) + " -  only Numbers [0-9] allowed"});
            phoneReported = true;
        }
        CsvContact contact;
        for (int i = 0; i < kCsvContactFields; ++i)
            contact[static_cast<std::size_t>(i)] = stripQuotes(fields[static_cast<std::size_t>(i)], i);
        if (companyHasBadCharacter(contact[kCompanyField])) {
            result.errors.push_back({n, companyMessage(n)});
            break;
        }
        result.contacts.push_back(std::move(contact));
    }
    if (!result.ok()) result.contacts.clear();
    return result;
}

}  // namespace jobs
