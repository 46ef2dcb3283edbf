#pragma once

#include <cstdint>
#include <string>

// Dates and times as the class library holds them: days since 30 December 1899 in a double, the
// fraction being the time of day. Dates before that day are negative, with the time fraction
// counted away from zero.
namespace rtl {

using TDateTime = double;

// Days between 30 December 1899 and the Unix epoch.
constexpr int kUnixDateDelta = 25569;

// From the program's clock (local wall time).
TDateTime Now();
TDateTime Date();
// Local wall-clock milliseconds since the Unix epoch, as the clock and FileAgeMs give them.
TDateTime MsToDateTime(std::int64_t ms);

// Throw EConvertError("Invalid argument to date encode") and "... time encode" for values outside
// the calendar or the day.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int ms);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// The time is rounded to the nearest millisecond.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms);

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int DaysInMonth(TDateTime value);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
// 1 for Sunday through 7 for Saturday.
int DayOfWeek(TDateTime value);

// "d/m/yyyy" without leading zeros on day and month: 1 December 2024 is "1/12/2024".
std::string DateText(TDateTime value);
// The 12-hour clock of lock lines and snapshot names: the hour without a leading zero (0 and 12
// stay as they are, 13..23 become 1..11), two minute digits, then "am" before noon and "pm" from
// noon: "0:05am", "12:00pm", "2:07pm".
std::string ClockText12(int hour, int minute);
std::string ClockText12(TDateTime value);

}  // namespace rtl
