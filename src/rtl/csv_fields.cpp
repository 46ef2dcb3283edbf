/*
 * Splits the bytes of a comma-separated file in stages: csvFile settles the encoding, csvLines
 * cuts the body into lines, and csvFields runs a scanner along each line. Quotes and commas are
 * ASCII, so splitting works on raw bytes in either encoding, and csvText converts each field
 * afterwards. Lines are cut before quotes are looked at, so a quoted value cannot span two lines.
 */
#include "rtl/csv_fields.h"

#include "rtl/text.h"

#include <algorithm>
#include <utility>

namespace rtl {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool startsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// Reads one field from line[at]; returns the position of the comma that ends it, or the line's
// size.
class FieldScanner {
public:
    FieldScanner(std::string_view line, bool formulaGuard) : line_(line), formulaGuard_(formulaGuard) {}

    std::size_t field(std::size_t at, std::string& value, bool& unclosed) const {
        std::size_t i = at;
        while (i < line_.size() && isBlank(line_[i])) ++i;
        if (formulaGuard_ && i + 1 < line_.size() && line_[i] == '\'' && startsFormula(line_[i + 1]) &&
            !closesAsQuoted(i)) {
            // Steps over the apostrophe, so '=1+2 reads as =1+2.
            ++i;
        } else if (i < line_.size() && (line_[i] == '"' || line_[i] == '\'')) {
            i = quoted(i, value, unclosed);
            // An unclosed value has already taken the rest of the line.
            if (unclosed) return i;
        } else {
            // Goes back to the field's start, so a bare value keeps its leading blanks.
            i = at;
        }
        while (i < line_.size() && line_[i] != ',') value += line_[i++];
        return i;
    }

private:
    // A value in single quotes that begins like a formula ('+44 20 7946 0000') is read as quoted:
    // its closing quote ends the field.
    bool closesAsQuoted(std::size_t open) const {
        // A trial read into a throwaway string; the real value stays untouched.
        std::string ignored;
        bool unclosed = false;
        const std::size_t after = quoted(open, ignored, unclosed);
        return !unclosed && endsValue(after);
    }

    // After the value's closing quote: the line ends or a field does.
    bool endsValue(std::size_t i) const { return i >= line_.size() || line_[i] == ','; }

    std::size_t quoted(std::size_t open, std::string& value, bool& unclosed) const {
        const char quote = line_[open];
        std::size_t i = open + 1;
        while (i < line_.size()) {
            const char c = line_[i];
            const bool next = i + 1 < line_.size() && line_[i + 1] == quote;
            if (c == quote && next) {
                value += quote;
                i += 2;
            } else if (c == quote) {
                // The doubled quote was tested first, so a quote that gets here stands alone and
                // closes the value.
                return i + 1;
            } else if (c == '\\' && next && !(endsValue(i + 2) || line_[i + 2] == quote)) {
                // Thus "a\"b" gives a"b, while in "C:\", the backslash stays a letter and the
                // quote closes.
                value += quote;
                i += 2;
            } else {
                value += c;
                ++i;
            }
        }
        unclosed = true;
        return i;
    }

    std::string_view line_;
    bool formulaGuard_;
};

}  // namespace

CsvFile csvFile(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        return {bytes.substr(kByteOrderMark.size()), CsvEncoding::Utf8};
    return {bytes, isUtf8(bytes) ? CsvEncoding::Utf8 : CsvEncoding::Windows1252};
}

// The views point into body, whose bytes must outlive them. Blank lines in between are kept as
// empty views.
std::vector<std::string_view> csvLines(std::string_view body) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < body.size()) {
        const std::size_t end = std::min(body.find_first_of("\r\n", pos), body.size());
        lines.push_back(body.substr(pos, end - pos));
        pos = end + 1;
        // Takes CR LF as one end; otherwise each such pair would add an empty line.
        if (end < body.size() && body[end] == '\r' && pos < body.size() && body[pos] == '\n') ++pos;
    }
    return lines;
}

CsvLine csvFields(std::string_view line, bool formulaGuard) {
    CsvLine result;
    const FieldScanner scanner(line, formulaGuard);
    std::size_t at = 0;
    for (;;) {
        std::string value;
        bool unclosed = false;
        at = scanner.field(at, value, unclosed);
        // The size before the push is this field's index.
        if (unclosed) result.unclosed = result.fields.size();
        result.fields.push_back(std::move(value));
        // A comma at the very end leaves at equal to the size after the step below, so "a," gives
        // two fields; an empty line gives one empty field.
        if (at >= line.size()) return result;
        ++at;
    }
}

std::optional<std::string> csvText(const std::string& field, CsvEncoding encoding) {
    if (encoding == CsvEncoding::Windows1252) return field;
    return fromUtf8Exact(field);
}

std::size_t csvLength(std::string_view line, CsvEncoding encoding) {
    if (encoding == CsvEncoding::Windows1252) return line.size();
    // Counts the bytes that do not continue a UTF-8 character: C3 A9 is one character.
    std::size_t characters = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters;
}

}  // namespace rtl
