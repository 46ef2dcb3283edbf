#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated files that a shop saves from a spreadsheet, as the importers read them. One
// reader serves every import, so a value reads the same whichever list it goes into.
//
// A file's bytes are Windows-1252 unless they are well-formed UTF-8 or begin with the UTF-8
// byte-order mark (what spreadsheets and online sheets write); a UTF-8 file's fields are
// converted one by one, so a character that Windows-1252 cannot hold is refused with its line and
// field. A file of ASCII alone reads the same either way.
namespace rtl {

enum class CsvEncoding { Windows1252, Utf8 };

struct CsvFile {
    std::string_view body;  // the bytes after a byte-order mark
    CsvEncoding encoding = CsvEncoding::Windows1252;
};
CsvFile csvFile(std::string_view bytes);

// The lines of a file: CR LF, CR and LF each end one; a last line without its end counts, an
// empty tail does not.
std::vector<std::string_view> csvLines(std::string_view body);

// The fields of one line. A double quote or an apostrophe opens a quoted value only where it is
// the first character of a field other than blanks (which it drops); anywhere else a quote is a
// letter, so O'Brien and Smith's Bond stay as they are. Inside a quoted value commas belong to the
// value, the opening quote doubled or after a backslash stands for itself, and the quote closes
// the value; a backslash just before a closing quote (one followed by a comma or the line's end,
// or a doubled quote) is a letter, so every value written in double quotes with its double quotes
// doubled reads back as it was. Characters after a closing quote, up to the next comma, are added
// to the value.
struct CsvLine {
    std::vector<std::string> fields;
    // The zero-based field whose quote the line ends without closing, if any; that field holds
    // the rest of the line.
    std::optional<std::size_t> unclosed;
};
// With formulaGuard, an apostrophe that opens a field (after blanks) and is followed by "=", "+", "-"
// or "@" opens no quoted value: it is the guard that an export sets before a formula-like value and
// a spreadsheet keeps when it saves the file without the value's double quotes, and it is dropped
// with the blanks before it; the field reads on as a bare value. A field that closes as a
// single-quoted value ('+44 20 7946 0000') is read as one, as without the guard.
CsvLine csvFields(std::string_view line, bool formulaGuard = false);

// One field of a file in the program's Windows-1252, or nullopt when a UTF-8 field holds a
// character Windows-1252 cannot hold (or a malformed sequence, in a file marked as UTF-8).
std::optional<std::string> csvText(const std::string& field, CsvEncoding encoding);

// Characters, not bytes, of a line of the file.
std::size_t csvLength(std::string_view line, CsvEncoding encoding);

}  // namespace rtl
