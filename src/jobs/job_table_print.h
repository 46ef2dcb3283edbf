#pragma once

#include "rtl/date_time.h"

#include <array>
#include <string>

namespace forms {
class TPrinter;
class TStringGrid;
}  // namespace forms

// Job tables printed straight onto the printer's pages: the work-in-progress table of the Work In
// Progress window and the chosen-columns table of "Print Table Options" (the search results).
// Both place their texts on one page model and break their pages by one pagination rule, so the
// page total printed on every page always matches the pages printed.
namespace jobs {

// Positions are given in units of a page 777 units wide and 1120 high. The scale factors are fixed
// as whole numbers when a print starts; every division truncates.
struct PrintUnit {
    int scaleX = 0;
    int scaleY = 0;
    static PrintUnit of(const forms::TPrinter& printer);
    int x(int units) const { return scaleX * units / 100; }
    int y(int units) const { return scaleY * units / 100; }
};

// The pagination rule of both tables, in units. Rows start at y 90, 23 apart; when a row leaves y
// past 1050 the table goes on on a new page, headings first, rows again from 90. A closing line
// moves down by its gap; past 1050 it goes onto a new page that holds only the page line, at y 60.
class TablePager {
public:
    static constexpr int kFirstRowY = 90;
    static constexpr int kRowStep = 23;
    static constexpr int kPageBottom = 1050;
    static constexpr int kHeadingY = 60;
    static constexpr int kClosingTopY = 60;

    int page() const { return page_; }
    int y() const { return y_; }
    // After a row: true when the table goes on on a new page.
    bool afterRow();
    // Before a closing line gap units further down: true when it starts a new page.
    bool beforeClosing(int gap);

private:
    int page_ = 1;
    int y_ = kFirstRowY;
};

// The clock of a table's title: hour, ":", two minute digits, "am" or "pm" (12 carries "pm", 13 to
// 23 are written 1 to 11). Hour 0 is written "0" in the work-in-progress table and "12" in the
// chosen-columns table.
std::string tableClock(rtl::TDateTime when, bool midnightAsTwelve);
// The date of a table's title: day, month name and year in the order of the date-format setting.
std::string tableDate(rtl::TDateTime when);

// The name of the work-in-progress table: its heading (before the time) and the printed document's title.
inline constexpr const char* kWipPrintTitle = "Current Work in Progress Jobs";

// The work-in-progress table of the grid's data rows (columns as the Work In Progress window's),
// with the count and the total price after the rows. An amount that is no number adds 0. A cell
// prints up to the next column; the document is titled kWipPrintTitle.
void printWipTable(const forms::TStringGrid& grid);

// The chosen-columns table: the grid's data rows with each column k - 1 whose heading k is not
// empty, placed by the grid's column widths, and a total line of the amount column's numbers when
// the footer is not empty. An amount that is no number adds 0; columns past the grid's are empty.
// A cell prints up to the next printed column (the last up to the page's edge); the document is
// titled by title.
void printChosenColumns(const forms::TStringGrid& grid, int fontSize, int amountColumn, const std::string& fontName,
                        const std::string& title, const std::string& footer,
                        const std::array<std::string, 13>& headings);

}  // namespace jobs
