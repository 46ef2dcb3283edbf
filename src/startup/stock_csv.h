#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stock CSV file that a shop exports from a spreadsheet: one stock item per line, seven
// comma-separated columns (description, size prefix, cost per 1000 sheets, width, length, density
// in gsm, impressions per hour), no header line, "." as the decimal mark whatever the system's
// setting. A value may be quoted with double quotes or apostrophes; inside one, a doubled or
// backslash-escaped quote stands for the quote itself and commas belong to the value. A line ends
// at CR LF, CR or LF, as spreadsheets here and elsewhere write them.
//
// The file is read whole and checked line by line before anything is written, so a refused file
// leaves the stock list as it was.
namespace startup {

// One line's fields, trimmed of blanks and control characters, escaped quotes restored and a value
// still beginning with a quote stripped of its first and last character. The number of fields is
// the line's number of columns. A backslash before a closing apostrophe keeps the value open, as
// it does before a closing double quote.
std::vector<std::string> stockCsvFields(std::string_view line);

// The lines of a file's bytes; a last line without its end counts, an empty tail does not.
std::vector<std::string_view> stockCsvLines(std::string_view bytes);

struct StockCsvItem {
    std::string description, cost, size, impressions, density;
    // Description, one blank, density, "gsm ", size: the name the stock list shows.
    std::string name;
};

// Every item of the file in file order, or the message of the first line refused (items then
// empty). Blank lines and lines of empty columns are skipped. The size is the prefix, "(", width,
// "x", length and the unit, ")", or without a prefix the bare width "x" length and unit; the unit is
// "mm" in metric units, else the inch mark.
struct StockCsvRead {
    std::vector<StockCsvItem> items;
    std::string refusal;
};
StockCsvRead readStockCsv(std::string_view bytes, bool metric);

}  // namespace startup
