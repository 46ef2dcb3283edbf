/*
 * Converts between day-count doubles and calendar parts. Decoding goes through toTimeStamp, which
 * turns a double into a whole day number and milliseconds, so date and time parts taken from one
 * value agree even when rounding carries into the next day. Encoding takes the reverse path,
 * counting days from year 1 and subtracting kDateDelta.
 */
#include "rtl/date_time.h"

#include "rtl/clock.h"
#include "rtl/errors.h"

#include <cmath>
#include <cstdio>

namespace rtl {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// Days from 1 January of year 1 to 30 December 1899, counting the first as day 1.
constexpr int kDateDelta = 693594;

struct TimeStamp {
    int date = 0;  // days, 1 January of year 1 being day 1
    int time = 0;  // milliseconds into the day
};

TimeStamp toTimeStamp(TDateTime value)
{
    // Truncation and fabs keep the time positive for negative values: -1.25 is day -1 at 6:00, not
    // day -2 at 18:00.
    const double whole = std::trunc(value);
    auto ms = std::int64_t(std::llround(std::fabs(value - whole) * double(kMsPerDay)));
    int date = kDateDelta + int(whole);
    // Rounding can reach a full day: 2.9999999999 becomes day 3 at 0:00. Below zero the carry
    // moves one day further from zero.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        date += value < 0 ? -1 : 1;
    }
    return {date, int(ms)};
}

int daysBeforeYear(int year)
{
    const int y = year - 1;
    // Whole years before this one plus their leap days: year 5 gives 4 * 365 + 1 = 1461.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

TDateTime MsToDateTime(std::int64_t ms)
{
    std::int64_t days = ms / kMsPerDay;
    std::int64_t inDay = ms % kMsPerDay;
    // Division truncates toward zero, so -1 ms first gives day 0 and -1; this makes it day -1 with
    // 86,399,999 ms.
    if (inDay < 0)
        inDay += kMsPerDay, --days;
    return double(days + kUnixDateDelta) + double(inDay) / double(kMsPerDay);
}

TDateTime Now()
{
    return MsToDateTime(clock().nowMs());
}

TDateTime Date()
{
    return std::trunc(Now());
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    // A bad month needs no test of its own: DaysInAMonth returns 0 for it, so no day fits. On
    // failure value is left unchanged.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInAMonth(year, m);
    // For 1 January 1900 this is 693595 + 1 - 693594 = 2.
    value = double(daysBeforeYear(year) + dayOfYear - kDateDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw EConvertError("Invalid argument to date encode");
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int ms)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0
        || ms > 999)
        throw EConvertError("Invalid argument to time encode");
    return double(((hour * 60 + minute) * 60 + second) * 1000 + ms) / double(kMsPerDay);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const int date = toTimeStamp(value).date;
    // Days before year 1 have no calendar date here and decode to zeros.
    if (date <= 0) {
        year = month = day = 0;
        return;
    }
    // Ignoring leap days can put the guess too high: 1 January 2024 is day 738886, which gives
    // 2025, and the loop below steps back to 2024.
    year = (date - 1) / 365 + 1;
    while (year > 1 && daysBeforeYear(year) >= date)
        --year;
    while (daysBeforeYear(year + 1) < date)
        ++year;
    int dayOfYear = date - daysBeforeYear(year);
    month = 1;
    while (dayOfYear > DaysInAMonth(year, month))
        dayOfYear -= DaysInAMonth(year, month++);
    day = dayOfYear;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& ms)
{
    int t = toTimeStamp(value).time;
    ms = t % 1000, t /= 1000;
    second = t % 60, t /= 60;
    minute = t % 60;
    hour = t / 60;
}

int DaysInMonth(TDateTime value)
{
    // A value before year 1 decodes to month 0 and so gives 0.
    return DaysInAMonth(YearOf(value), MonthOf(value));
}

int YearOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return y;
}

int MonthOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return m;
}

int DayOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return d;
}

int HourOf(TDateTime value)
{
    int h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return h;
}

int MinuteOf(TDateTime value)
{
    int h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return m;
}

int SecondOf(TDateTime value)
{
    int h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return s;
}

int DayOfWeek(TDateTime value)
{
    // Day 693594, 30 December 1899, leaves 6 and so gives 7, a Saturday.
    return toTimeStamp(value).date % 7 + 1;
}

std::string DateText(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", d, m, y);
    return buf;
}

std::string ClockText12(int hour, int minute)
{
    // Hour 12 must not be reduced, or noon would show as 0.
    const int shown = hour > 12 ? hour - 12 : hour;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d%s", shown, minute, hour < 12 ? "am" : "pm");
    return buf;
}

std::string ClockText12(TDateTime value)
{
    int h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return ClockText12(h, m);
}

}  // namespace rtl
