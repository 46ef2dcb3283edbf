/*
 * Prints grids as paged tables: one with fixed columns for work in progress, one with columns that
 * the caller chooses. As each page line names the total number of pages, both functions first run
 * a TablePager over the rows without drawing, then let a second one steer the drawing. PrintUnit
 * turns layout positions into printer pixels, and printJob brackets the drawing with the start and
 * the end or abandoning of the job.
 */
#include "jobs/job_table_print.h"

#include "forms/grids.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/date_keys.h"
#include "jobs/job_dates.h"
#include "jobs/wip_window.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/settings_view.h"

#include <functional>

namespace jobs {
namespace {

// Positions in layout units, not pixels; they go through PrintUnit before anything is drawn.
constexpr int kTitleX = 375, kTitleY = 20, kPageLineX = 650, kPageLineY = 20, kLeftX = 30;
constexpr int kOptions = 13;

void setFont(forms::TCanvas& c, const std::string& name, int size, bool bold) {
    c.Font.Name = name;
    c.Font.Size = size;
    c.Font.Style = bold ? forms::fsBold : 0;
    c.Font.Color = forms::clBlack;
}

// Text that is no number counts as 0, so an empty amount cell neither stops the print nor changes
// the total.
long double amountOf(const std::string& text) {
    long double value = 0;
    return rtl::TryStrToFloat(text, value) ? value : 0;
}

// A column outside the grid reads as empty text: an option beyond the grid's last column prints
// blank, and an amountColumn of -1 leaves the total at 0.
std::string cellOf(const forms::TStringGrid& grid, int column, int row) {
    return column >= 0 && column < grid.ColCount() ? grid.Cells(column, row) : std::string();
}

// The end of a closing total line by the settings' tax mode: " (including GST): $ 120.00".
std::string taxedAmount(long double amount, const char* notApplicableJoin) {
    const startup::TaxSetting tax = startup::settings().taxSetting();
    const std::string money = startup::settings().currencyPrefix() + " " + rtl::MoneyText(amount);
    const std::string taxName = startup::settings().taxShortName();
    if (tax == startup::TaxSetting::Including) return " (including " + taxName + "): " + money;
    if (tax == startup::TaxSetting::Excluding) return " (excluding " + taxName + "): " + money;
    // In any other tax mode the caller's join takes the place of the tax words: ": " gives ": $
    // 120.00".
    return notApplicableJoin + money;
}

// The longest start of text that the canvas's font prints within room printer pixels, a blank's
// width kept clear before the next column, so that a long cell never runs into its neighbour.
std::string fitted(const forms::TCanvas& c, const std::string& text, int room) {
    // In a column narrower than a blank the limit is negative and the result is empty text.
    const int limit = room - c.TextWidth(" ");
    if (c.TextWidth(text) <= limit) return text;
    // Halves the range of possible lengths, relying on longer text being wider: lengths above high
    // are ruled out, and low moves up to each length that fits.
    std::size_t low = 0, high = text.size();
    while (low < high) {
        // Rounded up so that the range always shrinks. With low 4 and high 5, mid is 5; rounded
        // down it would be 4, and low = mid would repeat for ever.
        const std::size_t mid = (low + high + 1) / 2;
        if (c.TextWidth(text.substr(0, mid)) <= limit)
            low = mid;
        else
            high = mid - 1;
    }
    return text.substr(0, low);
}

std::string pageLineText(int page, int total) {
    return "Page " + rtl::IntToStr(page) + " of " + rtl::IntToStr(total) + " Page(s)";
}

// Runs the drawing of a whole print job; a failure on the way abandons the job, so nothing half
// drawn reaches the printer.
void printJob(const std::string& title, const std::function<void(forms::TPrinter&, const PrintUnit&)>& draw) {
    forms::TPrinter& printer = forms::Printer();
    printer.Title = title;
    // Outside the try block, because a job that failed to start needs no abandoning.
    printer.BeginDoc();
    try {
        draw(printer, PrintUnit::of(printer));
        printer.EndDoc();
    } catch (...) {
        // The failure may have come from EndDoc itself, so the job is abandoned only while it is
        // still running. The caller gets the exception either way.
        if (printer.Printing()) printer.Abort();
        throw;
    }
}

void drawTitle(forms::TCanvas& c, const PrintUnit& u, const std::string& title) {
    c.TextAlign = forms::TTextAlign::taCenter;
    c.TextOut(u.x(kTitleX), u.y(kTitleY), title);
    // Set back because the other texts are placed by their left edge.
    c.TextAlign = forms::TTextAlign::taLeft;
}

void drawPageLine(forms::TCanvas& c, const PrintUnit& u, const std::string& fontName, int page, int total) {
    setFont(c, fontName, 8, false);
    c.TextOut(u.x(kPageLineX), u.y(kPageLineY), pageLineText(page, total));
}

}  // namespace

PrintUnit PrintUnit::of(const forms::TPrinter& printer) {
    // Pixels per 100 layout units, on a page taken as 777 units wide and 1120 high. A width of
    // 4961 pixels gives 496100 / 777 = 638, so 100 units come to 638 pixels; without the factor
    // 100 the integer division would leave only 6 pixels per unit.
    return {printer.PageWidth() * 100 / 777, printer.PageHeight() * 100 / 1120};
}

// Moves past the row just drawn. A row exactly at kPageBottom still fits; beyond it the pager
// turns to the next page and returns true, and the caller must then start that page on the
// printer. This can happen after the last row too.
bool TablePager::afterRow() {
    y_ += kRowStep;
    if (y_ <= kPageBottom) return false;
    ++page_;
    y_ = kFirstRowY;
    return true;
}

bool TablePager::beforeClosing(int gap) {
    y_ += gap;
    if (y_ <= kPageBottom) return false;
    ++page_;
    // A page begun for closing lines carries no headings, so it starts at a position of its own
    // instead of kFirstRowY.
    y_ = kClosingTopY;
    return true;
}

// Gives a 12-hour clock: 13:05 is "1:05pm" and 12:00 is "12:00pm". Seven minutes past midnight is
// "12:07am" with midnightAsTwelve and "0:07am" without it.
std::string tableClock(rtl::TDateTime when, bool midnightAsTwelve) {
    const int hour = rtl::HourOf(when), minute = rtl::MinuteOf(when);
    const int shown = hour > 12 ? hour - 12 : (hour == 0 && midnightAsTwelve ? 12 : hour);
    return rtl::IntToStr(shown) + ":" + (minute < 10 ? "0" : "") + rtl::IntToStr(minute) + (hour < 12 ? "am" : "pm");
}

std::string tableDate(rtl::TDateTime when) {
    return RaisedDateText(calendarDay(when), dateOrderOf(startup::settings().dateFormat()));
}

void printWipTable(const forms::TStringGrid& grid) {
    constexpr int kCountGap = 20, kTotalGap = 30;
    static constexpr int kColumnX[] = {30, 180, 240, 290, 410, 520, 630};
    static constexpr const char* kHeadings[] = {"Finish Time", "Init. By", "Job no.", "Job Desc.",
                                                "Company",     "Name",     "Amount"};
    const std::string font = "arial";
    // Row 0 of the grid holds its headings and is not counted.
    const int rows = grid.RowCount() - 1;
    // This trial run must make the same pager moves as the drawing below, in the same order: one
    // afterRow per row, then both closing gaps. A move changed in one place only makes the "of n"
    // on the pages wrong.
    TablePager count;
    for (int r = 0; r < rows; ++r) count.afterRow();
    count.beforeClosing(kCountGap);
    count.beforeClosing(kTotalGap);
    const int pages = count.page();
    // Read once, so that the clock and the date in the title belong to the same moment even around
    // midnight.
    const rtl::TDateTime now = rtl::Now();

    printJob(kWipPrintTitle, [&](forms::TPrinter& printer, const PrintUnit& u) {
        forms::TCanvas& c = printer.Canvas();
        const auto headings = [&] {
            setFont(c, font, 10, true);
            for (int i = 0; i < 7; ++i) c.TextOut(u.x(kColumnX[i]), u.y(TablePager::kHeadingY), kHeadings[i]);
            // Leaves the regular font set, as the rows that follow draw without choosing one.
            setFont(c, font, 10, false);
        };
        const auto newPage = [&](int page, bool withHeadings) {
            printer.NewPage();
            drawPageLine(c, u, font, page, pages);
            if (withHeadings) headings();
        };
        setFont(c, font, 12, true);
        drawTitle(c, u, std::string(kWipPrintTitle) + " At " + tableClock(now, false) + " " + tableDate(now));
        drawPageLine(c, u, font, 1, pages);
        headings();

        TablePager pager;
        long double total = 0;
        for (int r = 1; r <= rows; ++r) {
            const int y = u.y(pager.y());
            const auto cell = [&](int col, const std::string& text) {
                // A cell may fill the space up to the next column's start: "Init. By" has the 60
                // units from 180 to 240. The last column runs to the page's edge.
                const int room = (col + 1 < 7 ? u.x(kColumnX[col + 1]) : printer.PageWidth()) - u.x(kColumnX[col]);
                c.TextOut(u.x(kColumnX[col]), y, fitted(c, text, room));
            };
            cell(0, ShortDateText(grid.Cells(kWipFinish, r)));
            // The grid's column number is also the index into kColumnX, so these columns must stay
            // in heading order.
            for (int col = kWipInitBy; col <= kWipAmount; ++col) cell(col, grid.Cells(col, r));
            total += amountOf(grid.Cells(kWipAmount, r));
            if (pager.afterRow()) newPage(pager.page(), true);
        }
        if (pager.beforeClosing(kCountGap)) newPage(pager.page(), false);
        setFont(c, font, 10, true);
        c.TextOut(u.x(kLeftX), u.y(pager.y()), "Total No. of Work in Progress Jobs: " + rtl::IntToStr(rows));
        if (pager.beforeClosing(kTotalGap)) newPage(pager.page(), false);
        // Set again because a new page leaves the small font of its page line behind.
        setFont(c, font, 10, true);
        c.TextOut(u.x(kLeftX), u.y(pager.y()), "Total Amount of Work in Progress Jobs" + taxedAmount(total, ": "));
    });
}

void printChosenColumns(const forms::TStringGrid& grid, int fontSize, int amountColumn, const std::string& fontName,
                        const std::string& title, const std::string& footer,
                        const std::array<std::string, 13>& headings) {
    const int rows = grid.RowCount() - 1;
    TablePager count;
    for (int r = 0; r < rows; ++r) count.afterRow();
    const int pages = count.page();
    const rtl::TDateTime now = rtl::Now();
    // An empty heading marks an option as left out.
    const auto printed = [&](int option) { return !headings[static_cast<std::size_t>(option)].empty(); };

    printJob(title, [&](forms::TPrinter& printer, const PrintUnit& u) {
        forms::TCanvas& c = printer.Canvas();
        // Option i (0 to 12) prints grid column i at pos[i]; an option left out takes no room.
        std::array<int, kOptions> pos{};
        pos[0] = u.x(kLeftX);
        for (int i = 1; i < kOptions; ++i) {
            const int width = i - 1 < grid.ColCount() ? grid.ColWidths(i - 1) : 0;
            // Grid widths grow with the font size: a column 64 wide at size 8 gives 64 * 1.4 * 8 *
            // 0.1 = 71.68, cut to 71 units. With a scaleX of 638 that is 452 pixels.
            const auto units = static_cast<int>(rtl::Trunc(static_cast<long double>(width) * 1.4L * fontSize * 0.1L));
            // An option left out adds nothing, so it shares its position with the one after it:
            // without options 4 and 5, pos[4], pos[5] and pos[6] are equal, and option 3 may print
            // up to where option 6 begins.
            pos[static_cast<std::size_t>(i)] =
                pos[static_cast<std::size_t>(i - 1)] + (printed(i - 1) ? u.scaleX * units / 100 : 0);
        }
        const auto drawHeadings = [&] {
            setFont(c, fontName, fontSize, true);
            for (int i = 0; i < kOptions; ++i)
                if (printed(i))
                    c.TextOut(pos[static_cast<std::size_t>(i)], u.y(TablePager::kHeadingY),
                              headings[static_cast<std::size_t>(i)]);
            setFont(c, fontName, fontSize, false);
            // FillRect below paints with this brush, so it is set here along with the row font for
            // each page.
            c.Brush.Color = forms::clWhite;
            c.Brush.Style = forms::TBrushStyle::bsSolid;
        };
        setFont(c, fontName, fontSize, true);
        drawTitle(c, u, title + " - " + tableClock(now, true) + " " + tableDate(now));
        drawPageLine(c, u, fontName, 1, pages);
        drawHeadings();

        TablePager pager;
        long double total = 0;
        for (int r = 1; r <= rows; ++r) {
            const int y = u.y(pager.y());
            for (int i = 0; i < kOptions; ++i) {
                if (!printed(i)) continue;
                const auto at = static_cast<std::size_t>(i);
                // Cuts off the text of the options to the left that runs into this one.
                if (i >= 1 && i <= 11) c.FillRect({pos[at] - 30, y, pos[at + 1], y + 30});
                // An option prints up to where the next printed one begins; the last up to the page's edge.
                const int end = i + 1 < kOptions ? pos[at + 1] : printer.PageWidth();
                c.TextOut(pos[at], y, fitted(c, cellOf(grid, i, r), end - pos[at]));
            }
            // Adds up the amount column whether or not that column is printed.
            total += amountOf(cellOf(grid, amountColumn, r));
            if (pager.afterRow()) {
                printer.NewPage();
                drawPageLine(c, u, fontName, pager.page(), pages);
                drawHeadings();
            }
        }
        // Leaves only the drawing function: printJob still ends the job, and the table prints
        // without a total line.
        if (footer.empty()) return;
        setFont(c, fontName, fontSize, true);
        // Stands where the next row would have gone, with no closing gap, which is why the page
        // count above covers rows only.
        c.TextOut(u.x(kLeftX), u.y(pager.y()), footer + taxedAmount(total, ": "));
    });
}

}  // namespace jobs
