#pragma once

#include "rtl/date_time.h"

#include <optional>
#include <string>
#include <vector>

// The two dates of a job sheet's header, the date raised and the finish date, and the finish-date
// choices of the job window. Both dates are plain texts in the part order of the date-format
// setting (TForm4.ComboBox30); nothing keeps them as date values.
namespace jobs {

// A calendar day with its weekday number, 1 for Sunday to 7 for Saturday.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    bool operator==(const CalendarDay&) const = default;
};

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay, Unknown };

// "Day Month Year", "Month Day Year" or "Year Month Day", compared as whole texts; any other text
// is Unknown.
DateOrder dateOrderOf(const std::string& setting);

CalendarDay calendarDay(rtl::TDateTime when);
// The day after, with its weekday.
CalendarDay nextDay(const CalendarDay& d);

// "Mon 05/03/2007" in the setting's order (day and month with two digits); "" for Unknown.
std::string FinishDateText(const CalendarDay& d, DateOrder order);
// "5 March 2007" in the setting's order (the day without a leading zero); "" for Unknown.
std::string RaisedDateText(const CalendarDay& d, DateOrder order);

// Reads a date raised back from its text in the setting's part order: three parts parted by
// blanks, the day (1 to the month's length), the month's name ("January".."December", any letter
// case) and the year (2000 to 2099). Anything else, an Unknown order included, does not read back
// (nullopt); the texts come from job files, so this never throws. The weekday is filled in.
std::optional<CalendarDay> readRaisedDate(const std::string& text, DateOrder order);

// The finish date a new sheet starts with: today before 17:00; from 17:00 the next day, or the
// Monday after when today is a Friday.
CalendarDay DefaultFinishDate(rtl::TDateTime now);

// The finish-date drop-down: an empty item, then the finish texts of today and the 60 days after
// it; only the empty item for an Unknown order.
std::vector<std::string> FinishDateChoices(rtl::TDateTime today, DateOrder order);

// The header-date step of a new sheet: the default finish date into TForm1b.Edit10 and today's
// date raised into TForm1b.Edit13, by the current date-format setting. An unknown setting leaves
// both texts as they are.
void writeHeaderDates();

// Fills the finish-date drop-down of the job window (TForm1b.Edit10) with FinishDateChoices for
// today in the current date-format setting (TForm1::datedropdown).
void datedropdown();

}  // namespace jobs
