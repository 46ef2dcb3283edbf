/*
 * Turns date texts into whole-number sort keys in two stages. A numeric date is stripped of clock
 * times and weekday names, split at its slashes, and given a field order from the setting and the
 * size of its numbers. It is then rewritten with the month's name and handed to the reader of
 * month-name texts, which picks out month, year and day and computes the key. A field that cannot
 * be read ends as key 0. Calls share nothing but constant tables.
 */
#include "jobs/date_keys.h"

#include <array>
#include <optional>

namespace jobs {

namespace {

// timestamp3 writes its months from this table and timestamp2 searches for them in it, so both
// agree on the spelling. The position plus one is the month's number.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Counted for a year without a leap day; timestamp adds that day from March on.
constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::int64_t kSecondsPerDay = 86400;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A field of digits only, read as a whole number; nothing for anything else (empty included).
std::optional<std::int64_t> wholeNumber(std::string_view s) {
    // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits.
    if (s.empty() || s.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The length of a time of day at s[at] ("5.00pm", "12.30am": hour 0 to 12, ".", minute digits,
// "am" or "pm"), or 0 when none starts there.
std::size_t timeOfDayAt(std::string_view s, std::size_t at) {
    // Two hour digits are tried before one, so that "12.30am" matches whole. At "5.00pm" the
    // second character is no digit, so the one-digit try matches and the result is 6.
    for (std::size_t hourDigits : {std::size_t{2}, std::size_t{1}}) {
        std::size_t p = at;
        if (p + hourDigits > s.size()) continue;
        int hour = 0;
        bool digits = true;
        for (std::size_t k = 0; k < hourDigits; ++k) {
            digits = digits && isDigit(s[p + k]);
            hour = hour * 10 + (s[p + k] - '0');
        }
        if (!digits || hour > 12) continue;
        p += hourDigits;
        if (p >= s.size() || s[p] != '.') continue;
        ++p;
        const std::size_t minutesBegin = p;
        while (p < s.size() && isDigit(s[p])) ++p;
        if (p == minutesBegin || p + 2 > s.size()) continue;
        const std::string_view suffix = s.substr(p, 2);
        if (suffix == "am" || suffix == "pm") return p + 2 - at;
    }
    return 0;
}

// The text less every time of day and weekday name, trimmed.
std::string withoutTimesAndWeekdays(std::string_view text) {
    // From "5.00pm Thu 25/12/2008" the first six characters and "Thu" are dropped; the blanks
    // around them are copied and go in the final trim.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = timeOfDayAt(text, i)) {
            i += n;
            continue;
        }
        bool weekday = false;
        for (std::string_view name : kWeekdays)
            if (text.compare(i, name.size(), name) == 0) {
                i += name.size();
                weekday = true;
                break;
            }
        if (!weekday) out += text[i++];
    }
    return std::string(trimBlanks(out));
}

// Views into the text given to splitFields, which must outlive them.
struct Fields {
    std::string_view f1, f2, f3;
};

// F1 ends at a "/" at position 2 to 5, F2 at a "/" at position 2 or 3 of the rest; a field that
// cannot be found so is empty.
Fields splitFields(std::string_view s) {
    Fields f;
    const std::size_t first = s.find('/');
    // `first` counts from 0, so the first field has one to four characters. Fields left empty make
    // timestamp3 return 0.
    if (first == std::string_view::npos || first < 1 || first > 4) return f;
    f.f1 = s.substr(0, first);
    const std::string_view rest = s.substr(first + 1);
    const std::size_t second = rest.find('/');
    if (second == std::string_view::npos || second < 1 || second > 2) return f;
    f.f2 = rest.substr(0, second);
    f.f3 = rest.substr(second + 1);
    return f;
}

// The setting's order, overridden by the tests of its row; each test that holds sets the order,
// so a later test wins.
DateOrder fieldOrder(DateOrder setting, std::int64_t n1, std::int64_t n2, std::int64_t n3, std::size_t f1Length) {
    DateOrder order = setting;
    switch (setting) {
        // With this setting "25/12/08" is read day first, "25/12/13" year first because its last
        // number could be a day, and "25/12/2008" day first again because 2008 could not.
        case DateOrder::MonthDayYear:
            if (n1 > 12) {
                order = DateOrder::DayMonthYear;
                if (n3 > 12) order = DateOrder::YearMonthDay;
                if (n3 > 31) order = DateOrder::DayMonthYear;
            }
            if (n1 > 31) order = DateOrder::YearMonthDay;
            break;
        case DateOrder::YearMonthDay:
            if (n2 > 12) order = DateOrder::MonthDayYear;
            // A last number above 31 must be the year: "25/12/2008" turns to day first,
            // "12/25/2008" to month first.
            if (n3 > 31) {
                if (n1 > 12) order = DateOrder::DayMonthYear;
                if (n2 > 12) order = DateOrder::MonthDayYear;
            }
            if (n2 <= 12 && f1Length == 1) order = DateOrder::DayMonthYear;
            break;
        default:
            // "2008/12/25" is read year first, "12/25/08" month first.
            if (n1 > 31) order = DateOrder::YearMonthDay;
            if (n2 > 12) order = DateOrder::MonthDayYear;
            break;
    }
    return order;
}

}  // namespace

DateKey timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month,
                  std::uint16_t year) {
    const std::int64_t y = year, m = month;
    const std::int64_t beforeMonth = m >= 1 && m <= 12 ? kDaysBeforeMonth[std::size_t(m - 1)] : 0;
    // Leap years before y, counting 2000: for 2008, (8 + 3) / 4 = 2, which are 2000 and 2004. The
    // plain fourth-year rule holds through 2099, the last year timestamp2 accepts.
    const std::int64_t leapDaysBefore = y > 2000 ? (y - 2000 + 3) / 4 : 0;
    const std::int64_t leapDayOfYear = y % 4 == 0 && m >= 3 ? 1 : 0;
    // For 25 December 2008 this is 2920 + 2 + 334 + 1 + 25 = 3282 days, so midnight has the key
    // 283564800.
    const std::int64_t dayNumber = 365 * (y - 2000) + leapDaysBefore + beforeMonth + leapDayOfYear + day;
    return kSecondsPerDay * dayNumber + 3600 * std::int64_t{hour} + 60 * std::int64_t{minute};
}

DateKey timestamp3(std::string_view text, DateOrder order) {
    // `date` owns the characters that the field views below point into, so it must stay alive and
    // unchanged to the end.
    const std::string date = withoutTimesAndWeekdays(text);
    const Fields f = splitFields(date);
    const auto n1 = wholeNumber(f.f1), n2 = wholeNumber(f.f2), n3 = wholeNumber(f.f3);
    if (!n1 || !n2 || !n3) return 0;
    const DateOrder found = fieldOrder(order, *n1, *n2, *n3, f.f1.size());
    std::string_view yearField = f.f3, monthField = f.f2, dayField = f.f1;
    if (found == DateOrder::YearMonthDay) {
        yearField = f.f1;
        dayField = f.f3;
    } else if (found == DateOrder::MonthDayYear) {
        monthField = f.f1;
        dayField = f.f2;
    }
    const std::string year = yearField.size() >= 4 ? std::string(yearField) : "20" + std::string(yearField);
    std::string_view month;
    // Both characters are known to be digits here, so comparing them as text orders them as
    // numbers. A one-digit month leaves `month` empty, and timestamp2 then finds no month name and
    // returns 0.
    if (monthField.size() == 2 && monthField >= "01" && monthField <= "12")
        month = kMonthNames[std::size_t((monthField[0] - '0') * 10 + (monthField[1] - '0') - 1)];
    std::string built;
    const auto join = [&](std::string_view a, std::string_view b, std::string_view c) {
        built.append(a).append(" ").append(b).append(" ").append(c);
    };
    if (found == DateOrder::YearMonthDay)
        join(year, month, dayField);
    else if (found == DateOrder::MonthDayYear)
        join(month, dayField, year);
    else
        join(dayField, month, year);
    return timestamp2(built);
}

DateKey timestamp2(std::string_view text) {
    std::string rest(text);
    int month = 0;
    // Erasing the name leaves the blanks on both sides of it, so the day in "20 December 2008"
    // does not run into the year.
    for (std::size_t m = 0; m < kMonthNames.size() && month == 0; ++m)
        if (const std::size_t at = rest.find(kMonthNames[m]); at != std::string::npos) {
            month = int(m) + 1;
            rest.erase(at, kMonthNames[m].size());
        }
    // The lowest of the years 2008 to 2099 written in the text, and where it first stands.
    int year = 0;
    std::size_t yearAt = std::string::npos;
    for (std::size_t at = rest.find("20"); at != std::string::npos && at + 4 <= rest.size();
         at = rest.find("20", at + 1))
        if (isDigit(rest[at + 2]) && isDigit(rest[at + 3])) {
            const int y = 2000 + (rest[at + 2] - '0') * 10 + (rest[at + 3] - '0');
            if (y >= 2008 && (year == 0 || y < year)) {
                year = y;
                yearAt = at;
            }
        }
    // Erased only after the search, because removing text earlier would shift the positions still
    // being scanned.
    if (year != 0) rest.erase(yearAt, 4);
    if (month == 0 || year == 0) return 0;
    const std::string_view left = trimBlanks(rest);
    // Without a day in the text the key is that of day 0: "December 2008" gives 30 November 2008.
    std::int64_t day = 0;
    if (!left.empty()) {
        const auto n = wholeNumber(left);
        // The bound is tested before the cast to 16 bits below could cut the number down to a
        // different day.
        if (!n || *n > 0xFFFF) return 0;
        day = *n;
    }
    return timestamp(0, 0, std::uint16_t(day), std::uint16_t(month), std::uint16_t(year));
}

}  // namespace jobs
