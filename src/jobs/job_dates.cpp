/*
 * Turns date values into the header texts of a job sheet and reads a date raised back from its
 * text. Dates pass through one shape: calendarDay splits a date value into a CalendarDay, carried
 * brings it back into range after a step forward, and the two text functions write it in the order
 * that dateOrderOf found for the setting. An Unknown order yields no date, written or read.
 * writeHeaderDates and datedropdown put the results into the job window's controls.
 */
#include "jobs/job_dates.h"

#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "startup/settings_view.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>

namespace jobs {

namespace {

constexpr std::array<const char*, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// RaisedDateText writes these names and readRaisedDate matches against them, so a changed name
// stops texts written with the old one from reading back.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// Today counts as the first, so the last choice lies 60 days ahead.
constexpr int kFinishChoiceDays = 61;
constexpr int kLateHour = 17;
constexpr int kFriday = 6;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Brings a weekday number that ran past Saturday back into 1 to 7: 7 stays 7, 8 becomes 1, and
// Friday plus three, 9, becomes 2 for Monday.
int wrapWeekday(int w) { return (w - 1) % 7 + 1; }

// Moves a day number past the end of its month into the next month (and year). Months have their
// true Gregorian lengths, so a century year that is not a leap year has no 29 February.
CalendarDay carried(CalendarDay d) {
    // DaysInAMonth needs a month from 1 to 12, so the year rolls over inside the loop: 32 December
    // 2007 becomes day 1 of month 13, then 1 January 2008.
    while (d.day > rtl::DaysInAMonth(d.year, d.month)) {
        d.day -= rtl::DaysInAMonth(d.year, d.month);
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    d.weekday = wrapWeekday(d.weekday);
    return d;
}

// A whole number of at most `maxDigits` decimal digits; -1 for anything else.
int smallNumber(const std::string& part, std::size_t maxDigits) {
    // The length limit also keeps the value from overflowing, as the callers allow four digits at
    // most.
    if (part.empty() || part.size() > maxDigits) return -1;
    int value = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// 1 to 12 for a month's name in any letter case, 0 for anything else.
int monthNumber(const std::string& part) {
    for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
        const std::string name = kMonthNames[m];
        // Whole names only: "Mar" gives 0, not 3.
        if (part.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same =
                std::toupper(static_cast<unsigned char>(part[k])) == std::toupper(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<int>(m) + 1;
    }
    return 0;
}

// Runs of blanks, at either end too, give no empty parts, so "  5  March 2007" still has three.
// Only the blank separates; a tab stays inside its part.
std::vector<std::string> blankParted(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = text.find(' ', i);
        parts.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
        if (end == std::string::npos) break;
        i = end;
    }
    return parts;
}

}  // namespace

std::optional<CalendarDay> readRaisedDate(const std::string& text, DateOrder order) {
    const std::vector<std::string> parts = blankParted(text);
    if (parts.size() != 3) return std::nullopt;
    std::size_t day = 0, month = 0, year = 0;
    switch (order) {
        case DateOrder::DayMonthYear:
            day = 0, month = 1, year = 2;
            break;
        case DateOrder::MonthDayYear:
            month = 0, day = 1, year = 2;
            break;
        case DateOrder::YearMonthDay:
            year = 0, month = 1, day = 2;
            break;
        case DateOrder::Unknown:
            return std::nullopt;
    }
    CalendarDay d;
    d.year = smallNumber(parts[year], 4);
    d.month = monthNumber(parts[month]);
    d.day = smallNumber(parts[day], 2);
    // A number that did not read is -1 and an unknown month is 0, and both fail here. The month is
    // tested before DaysInAMonth is asked about it. 29 February passes for 2008 and fails for
    // 2007.
    if (d.year < 2000 || d.year > 2099 || d.month == 0 || d.day < 1 || d.day > rtl::DaysInAMonth(d.year, d.month))
        return std::nullopt;
    // Going through a date value fills in the weekday, which the text does not hold.
    return calendarDay(rtl::EncodeDate(d.year, d.month, d.day));
}

DateOrder dateOrderOf(const std::string& setting) {
    if (setting == "Day Month Year") return DateOrder::DayMonthYear;
    if (setting == "Month Day Year") return DateOrder::MonthDayYear;
    if (setting == "Year Month Day") return DateOrder::YearMonthDay;
    return DateOrder::Unknown;
}

CalendarDay calendarDay(rtl::TDateTime when) {
    CalendarDay d;
    rtl::DecodeDate(when, d.year, d.month, d.day);
    d.weekday = rtl::DayOfWeek(when);
    return d;
}

CalendarDay nextDay(const CalendarDay& d) {
    CalendarDay n = d;
    ++n.day;
    ++n.weekday;
    return carried(n);
}

std::string FinishDateText(const CalendarDay& d, DateOrder order) {
    // The name is looked up before the order is considered, so d needs a weekday from 1 to 7 even
    // for Unknown; at() throws on the 0 of a default CalendarDay.
    const std::string weekday = std::string(kWeekdayNames.at(static_cast<std::size_t>(d.weekday - 1))) + " ";
    const std::string day = twoDigits(d.day), month = twoDigits(d.month), year = std::to_string(d.year);
    switch (order) {
        case DateOrder::DayMonthYear:
            return weekday + day + "/" + month + "/" + year;
        case DateOrder::MonthDayYear:
            return weekday + month + "/" + day + "/" + year;
        case DateOrder::YearMonthDay:
            return weekday + year + "/" + month + "/" + day;
        case DateOrder::Unknown:
            break;
    }
    return "";
}

std::string RaisedDateText(const CalendarDay& d, DateOrder order) {
    const std::string day = std::to_string(d.day), year = std::to_string(d.year);
    const std::string month = kMonthNames.at(static_cast<std::size_t>(d.month - 1));
    switch (order) {
        case DateOrder::DayMonthYear:
            return day + " " + month + " " + year;
        case DateOrder::MonthDayYear:
            return month + " " + day + " " + year;
        case DateOrder::YearMonthDay:
            return year + " " + month + " " + day;
        case DateOrder::Unknown:
            break;
    }
    return "";
}

CalendarDay DefaultFinishDate(rtl::TDateTime now) {
    CalendarDay d = calendarDay(now);
    if (rtl::HourOf(now) < kLateHour) return d;
    // Friday 30 March 2007 at 17:00 becomes day 33 with weekday 9, which carried turns into Monday
    // 2 April. A late Saturday moves one day only, to Sunday.
    const int step = d.weekday == kFriday ? 3 : 1;
    d.day += step;
    d.weekday += step;
    return carried(d);
}

std::vector<std::string> FinishDateChoices(rtl::TDateTime today, DateOrder order) {
    std::vector<std::string> items{""};
    if (order == DateOrder::Unknown) return items;
    CalendarDay d = calendarDay(today);
    // Pushes before stepping, so today is the first dated item and the list ends with 62 items,
    // the empty one included.
    for (int k = 0; k < kFinishChoiceDays; ++k, d = nextDay(d)) items.push_back(FinishDateText(d, order));
    return items;
}

void writeHeaderDates() {
    const DateOrder order = dateOrderOf(startup::settings().dateFormat());
    if (order == DateOrder::Unknown) return;
    // Read once, so that both texts come from the same moment even around midnight.
    const rtl::TDateTime now = rtl::Now();
    SheetView::finishDate().setText(FinishDateText(DefaultFinishDate(now), order));
    SheetView::date().setText(RaisedDateText(calendarDay(now), order));
}

// Built once per run: the first dated choice stays the start-up day for the whole run.
void datedropdown() {
    forms::TStringList& items = SheetView::finishDate().Items();
    // Cleared first, so a repeated call replaces the choices instead of adding a second set.
    items.Clear();
    for (const std::string& text : FinishDateChoices(rtl::Date(), dateOrderOf(startup::settings().dateFormat())))
        items.Add(text);
}

}  // namespace jobs
