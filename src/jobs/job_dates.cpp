#include "jobs/job_dates.h"

#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <array>

namespace jobs {

namespace {

constexpr std::array<const char*, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr int kFinishChoiceDays = 61;
constexpr int kLateHour = 17;
constexpr int kFriday = 6;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

int wrapWeekday(int w) { return (w - 1) % 7 + 1; }

// Moves a day number past the end of its month into the next month (and year). Months have their
// true Gregorian lengths, so a century year that is not a leap year has no 29 February.
CalendarDay carried(CalendarDay d) {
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

}  // namespace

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
    const int step = d.weekday == kFriday ? 3 : 1;
    d.day += step;
    d.weekday += step;
    return carried(d);
}

std::vector<std::string> FinishDateChoices(rtl::TDateTime today, DateOrder order) {
    std::vector<std::string> items{""};
    if (order == DateOrder::Unknown) return items;
    CalendarDay d = calendarDay(today);
    for (int k = 0; k < kFinishChoiceDays; ++k, d = nextDay(d)) items.push_back(FinishDateText(d, order));
    return items;
}

void writeHeaderDates() {
    const DateOrder order = dateOrderOf(Form4->ComboBox30->Text());
    if (order == DateOrder::Unknown) return;
    const rtl::TDateTime now = rtl::Now();
    Form1b->Edit10->setText(FinishDateText(DefaultFinishDate(now), order));
    Form1b->Edit13->setText(RaisedDateText(calendarDay(now), order));
}

// Built once per run: the first dated choice stays the start-up day for the whole run.
void datedropdown() {
    forms::TStringList& items = Form1b->Edit10->Items();
    items.Clear();
    for (const std::string& text : FinishDateChoices(rtl::Date(), dateOrderOf(Form4->ComboBox30->Text())))
        items.Add(text);
}

}  // namespace jobs
