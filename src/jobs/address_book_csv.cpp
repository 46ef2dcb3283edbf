/*
 * Reads and writes the address book as CSV. On import each line is split into fields, converted
 * and stripped of formula guards by lineContact(), then its phone and company are checked; a
 * result that is not ok() is returned without contacts, so an import is taken whole or not at all.
 * On export addressBookCsvLine() quotes every field and sets the guards that the import removes.
 */
#include "jobs/address_book_csv.h"

#include "rtl/csv_fields.h"
#include "rtl/text.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace jobs {

namespace {

constexpr int kPhoneField = 8;    // zero-based: field 9
constexpr int kCompanyField = 3;  // zero-based: field 4

// Spreadsheet programs take a cell that begins with one of these characters as a formula.
bool startsFormula(const std::string& s) {
    return !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@');
}

bool onlyDialChars(const std::string& s) { return s.find_first_not_of("0123456789 +") == std::string::npos; }

std::string lineMessage(int line, int field, const std::string& reason) {
    return "Invalid Input for " + std::string(kCsvFieldNames[static_cast<std::size_t>(field)]) + " on Line " +
           std::to_string(line) + " - " + reason + "\n\r" + "Please change this entry and import the address again";
}

std::string companyMessage(int line) {
    return "Invalid Input for Company on Line " + std::to_string(line) + " - No < > ' , " + "\"" +
           " : | \\ / ? * characters allowed" + "\n\r" + "Please change this entry and import the address again";
}

// The line's twelve fields in the program's text, or false with the line's refusal added.
bool lineContact(std::string_view raw, rtl::CsvEncoding encoding, int n, CsvContact& contact,
                 std::vector<CsvImportError>& errors) {
    rtl::CsvLine line = rtl::csvFields(raw, true);
    // unclosed holds the index of the field whose quote stays open. Past the twelve fields that
    // are kept it does not matter, since those fields are cut off below.
    if (line.unclosed && *line.unclosed < static_cast<std::size_t>(kCsvContactFields)) {
        const int field = static_cast<int>(*line.unclosed);
        errors.push_back({n, lineMessage(n, field, "the quote that opens this value is not closed on its line")});
        return false;
    }
    // A short line is filled up with empty fields and a long one is cut, so the loop can index all
    // twelve.
    line.fields.resize(kCsvContactFields);
    for (int i = 0; i < kCsvContactFields; ++i) {
        const std::string& field = line.fields[static_cast<std::size_t>(i)];
        std::optional<std::string> text = rtl::csvText(field, encoding);
        if (!text) {
            errors.push_back(
                {n, lineMessage(n, i, "\"" + rtl::fromUtf8(field) + "\" holds a character that cannot be stored")});
            return false;
        }
        // The apostrophe that the export sets before a formula-like value, where the value kept its
        // double quotes (a bare value's guard went with the field's scan).
        if (text->size() >= 2 && (*text)[0] == '\'' && startsFormula(text->substr(1))) text->erase(0, 1);
        contact[static_cast<std::size_t>(i)] = std::move(*text);
    }
    return true;
}

}  // namespace

// "+12 34 5" becomes "12345". Other characters stay in, so that isPhoneDigits() can refuse them.
std::string phoneDigits(const std::string& phone) {
    std::string digits;
    for (char c : phone)
        if (c != ' ' && c != '+') digits += c;
    return digits;
}

bool isPhoneDigits(const std::string& digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // Leading zeros do not count towards the size; a number of zeros alone is accepted.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    const std::string_view significant = std::string_view(digits).substr(first);
    constexpr std::string_view kMax = "9223372036854775807";
    // The limit is the largest signed 64-bit integer. Digit strings of equal length compare as
    // numbers do, so a value ending in 808 instead of 807 is refused.
    return significant.size() < kMax.size() || (significant.size() == kMax.size() && significant <= kMax);
}

// companyMessage() lists these same characters to the user; change both together.
bool companyHasBadCharacter(const std::string& company) {
    return company.find_first_of("<>',\":|\\/?*") != std::string::npos;
}

std::string addressBookCsvLine(const CsvContact& contact) {
    std::string line;
    for (int i = 0; i < kCsvContactFields; ++i) {
        const std::string& value = contact[static_cast<std::size_t>(i)];
        const bool dialled = i == kPhoneField || i == kPhoneField + 1;
        // The first field gets an opening quote; each later one closes the field before it, adds
        // the comma and opens its own. The return adds the last closing quote.
        line += i == 0 ? "\"" : "\",\"";
        // A phone "+12 34" is written bare, while "-12" gets the apostrophe, as the minus is no
        // dial character.
        if (startsFormula(value) && !(dialled && onlyDialChars(value))) line += '\'';
        line += rtl::StringReplaceAll(value, "\"", "\"\"");
    }
    return line + "\"";
}

CsvImport readAddressBookCsv(const std::string& bytes) {
    CsvImport result;
    bool phoneReported = false;
    const rtl::CsvFile file = rtl::csvFile(bytes);
    int n = 0;
    for (std::string_view raw : rtl::csvLines(file.body)) {
        // A line this short ends the import, and nothing after it is read.
        if (rtl::csvLength(raw, file.encoding) <= 4) break;
        ++n;
        CsvContact contact;
        if (!lineContact(raw, file.encoding, n, contact, result.errors)) break;
        std::string& phone = contact[kPhoneField];
        // One phone error is reported per file, but reading goes on, so a later line's company can
        // still be reported. The flag also keeps an empty phone from failing the digit check below
        // as a second error.
        if (phone.empty() && !phoneReported) {
            result.errors.push_back(
                {n, "Invalid input for Phone on Line " + std::to_string(n) + " - this must contain a Value"});
            phoneReported = true;
        }
        // The contact keeps the stripped number. A phone of spaces alone passes the test above,
        // becomes empty here and fails the digit check.
        phone = phoneDigits(phone);
        if (!phoneReported && !isPhoneDigits(phone)) {
            result.errors.push_back(
                {n, "Invalid Input for Phone on Line " + std::to_string(n) + " -  only Numbers [0-9] allowed"});
            phoneReported = true;
        }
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
