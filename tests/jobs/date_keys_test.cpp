/*
 * Fixes the number behind each date: a key counts seconds, with zero at midnight on 31 December
 * 1999. The first two tests check timestamp against literal numbers and then day by day, and the
 * next two use it to state the keys expected from the text readers timestamp2 and timestamp3. A
 * wrong timestamp can therefore fail the later tests too, so look at the first two before the
 * readers. The last test compares texts and needs no key.
 */
#include "jobs/date_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using jobs::DateOrder;

// Midnight of 1 January 2000 is one day after zero, hence 86400. A time of day is added in
// seconds: 17:00 on 25 December 2008 is 283564800 + 17 * 3600 = 283626000.
TEST(DateKeyTest, DayTimeKeysCountSecondsFromTheLastDayOf1999) {
    struct Case {
        int hour, minute, day, month, year;
        std::int64_t key;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 2000, 86400},
        {0, 0, 25, 12, 2008, 283564800},
        {0, 0, 31, 12, 2008, 284083200},
        {0, 0, 1, 1, 2009, 284169600},
        {0, 0, 31, 3, 2009, 291859200},
        {0, 0, 1, 4, 2009, 291945600},
        {0, 0, 31, 12, 2099, 3155760000LL},
        {17, 0, 25, 12, 2008, 283626000},
        // Day 0 is the last day of the month before; past 2068 the key outgrows 32 bits.
        {0, 0, 0, 1, 2009, 284083200},
        {3, 14, 18, 1, 2068, 2147483640LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobs::timestamp(std::uint16_t(c.hour), std::uint16_t(c.minute), std::uint16_t(c.day),
                                  std::uint16_t(c.month), std::uint16_t(c.year)),
                  c.key)
            << c.day << "/" << c.month << "/" << c.year;
}

TEST(DateKeyTest, ConsecutiveDaysDifferByOneDayAcrossMonthEndsLeapDaysAndYearEnds) {
    static constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The day before the loop's first day, so that 1 January 2008 is checked like the others.
    std::int64_t previous = jobs::timestamp(0, 0, 31, 12, 2007);
    for (int year = 2008; year <= 2099; ++year)
        for (int month = 1; month <= 12; ++month) {
            // Division by four is enough for leap years here, because the range 2008 to 2099 holds
            // no century year.
            const int days = kMonthLength[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                const std::int64_t key =
                    jobs::timestamp(0, 0, std::uint16_t(day), std::uint16_t(month), std::uint16_t(year));
                // Each key is compared with the one before it, so one wrong month end shows at
                // once; the assertion stops there instead of going on through the remaining days.
                ASSERT_EQ(key - previous, 86400) << day << "/" << month << "/" << year;
                previous = key;
            }
        }
}

// A time or weekday in front of the date adds nothing to the key: "5.00pm" and "0.00am" give the
// same midnight. The order is a preference, since "12/25/08" is still Christmas under
// DayMonthYear, where 25 cannot be a month. Under YearMonthDay "5/12/08" falls back to 5 December
// 2008.
TEST(DateKeyTest, DateTextsOfTheListsGiveTheKeyOfTheirMidnight) {
    const std::int64_t christmas2008 = jobs::timestamp(0, 0, 25, 12, 2008);
    struct Case {
        DateOrder order;
        const char* text;
        std::int64_t key;
    };
    const Case cases[] = {
        {DateOrder::DayMonthYear, "5.00pm Thu 25/12/2008", christmas2008},
        {DateOrder::DayMonthYear, "25/12/08", christmas2008},
        {DateOrder::DayMonthYear, "0.00am Thu 25/12/2008", christmas2008},
        // The grid's finish text has its weekday made a blank.
        {DateOrder::DayMonthYear, "5.00pm  25/12/2008", christmas2008},
        {DateOrder::DayMonthYear, "12/25/08", christmas2008},
        {DateOrder::DayMonthYear, "2008/12/25", christmas2008},
        {DateOrder::DayMonthYear, "0.30am Mon 02/03/2009", jobs::timestamp(0, 0, 2, 3, 2009)},
        {DateOrder::MonthDayYear, "25/12/2008", christmas2008},
        {DateOrder::MonthDayYear, "12/25/08", christmas2008},
        {DateOrder::MonthDayYear, "5.00pm Thu 12/25/2008", christmas2008},
        {DateOrder::YearMonthDay, "5/12/08", jobs::timestamp(0, 0, 5, 12, 2008)},
        {DateOrder::YearMonthDay, "08/12/25", christmas2008},
        {DateOrder::YearMonthDay, "12.00pm Thu 2008/12/25", christmas2008},
        // No key: an empty finish text, a month field that is not "01" to "12", a field that is no
        // whole number, a year outside 2008 to 2099, a missing field.
        {DateOrder::DayMonthYear, "", 0},
        {DateOrder::DayMonthYear, "5/1/2009", 0},
        {DateOrder::DayMonthYear, "ab/12/08", 0},
        {DateOrder::DayMonthYear, "25/12/2007", 0},
        {DateOrder::DayMonthYear, "25/12/2100", 0},
        {DateOrder::DayMonthYear, "25/12", 0},
        {DateOrder::DayMonthYear, "251208", 0},
        {DateOrder::DayMonthYear, "5.00pm Thu ", 0},
        {DateOrder::Unknown, "25/12/08", christmas2008},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::timestamp3(c.text, c.order), c.key) << '"' << c.text << '"';
}

TEST(DateKeyTest, MonthNameTextsGiveTheKeyOfTheirDay) {
    const std::int64_t christmas2008 = jobs::timestamp(0, 0, 25, 12, 2008);
    EXPECT_EQ(jobs::timestamp2("25 December 2008"), christmas2008);
    EXPECT_EQ(jobs::timestamp2("December 25 2008"), christmas2008);
    EXPECT_EQ(jobs::timestamp2("2008 December 25"), christmas2008);
    // Nothing left for the day: day 0, the last day of the month before.
    EXPECT_EQ(jobs::timestamp2("December 2008"), jobs::timestamp(0, 0, 30, 11, 2008));
    // Without a month name, or with a day that is no number, the key is 0.
    EXPECT_EQ(jobs::timestamp2("25 2008"), 0);
    EXPECT_EQ(jobs::timestamp2("x December 2008"), 0);
}

TEST(DateKeyTest, ShortDateTextsAreNumeric) {
    // The parts keep their order, a month name becomes two digits, a day is padded ("5" to "05")
    // and the year loses its century. A time and weekday in front stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"25 December 2008", "25/12/08"},
        {"December 25 2008", "12/25/08"},
        {"2008 December 25", "08/12/25"},
        {"December 5 2008", "12/05/08"},
        {"5.00pm Thu 25/12/2008", "5.00pm Thu 25/12/08"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(jobs::ShortDateText(text), expected) << text;
}

}  // namespace
