#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stock CSV file that a shop exports from a spreadsheet: one stock item per line, seven
// comma-separated columns (description, size prefix, cost per 1000 sheets, width, length, density
// in gsm, impressions per hour), no header line, "." as the decimal mark whatever the system's
// setting. Lines and fields are read by the shared CSV rules (rtl/csv_fields.h): a value may be
// quoted with double quotes or apostrophes where it starts, an apostrophe inside a value is a
// letter, and a UTF-8 file is converted to the program's text. Every refusal names its line.
//
// The file is read whole and checked line by line before anything is written, so a refused file
// leaves the stock list as it was.
namespace startup {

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
