/*
 * Tests dates held as one number, with whole days before the point and the time of day as the
 * fraction. Encoding is checked against known day numbers, then against decoding over the whole
 * calendar, and the text functions are checked on values built by the encoders. The last test
 * installs a virtual clock to fix the current time, so its fixture puts the real clock back.
 */
#include "rtl/date_time.h"

#include "rtl/clock.h"
#include "rtl/errors.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(EncodeDate, DaysSinceTheThirtiethOfDecember1899)
{
    struct Case {
        int y, m, d;
        double days;
        int dayOfWeek;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. Year 1 has a negative day number, where a
    // plain remainder by 7 would be negative too: -693593 leaves -5, yet the answer must be 2.
    const Case cases[] = {
        {1899, 12, 30, 0, 7},        {1900, 3, 1, 61, 5},  {1970, 1, 1, 25569, 5},
        {2000, 2, 29, 36585, 3},     {2024, 12, 1, 45627, 1},
        {9999, 12, 31, 2958465, 6},  {1, 1, 1, -693593, 2},
    };
    for (const Case& c : cases) {
        const TDateTime dt = EncodeDate(c.y, c.m, c.d);
        EXPECT_EQ(dt, c.days) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DayOfWeek(dt), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(YearOf(dt), c.y);
        EXPECT_EQ(MonthOf(dt), c.m);
        EXPECT_EQ(DayOf(dt), c.d);
    }
}

TEST(EncodeDate, RejectsDaysOutsideTheCalendar)
{
    // Years run from 1 to 9999, and months and days start at 1. The year 1900 divides by 100 but
    // not by 400, so it has no 29 February.
    const int bad[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                          {2024, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2024, 1, 0}};
    for (const auto& d : bad) {
        TDateTime v = 0;
        EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], v));
        try {
            EncodeDate(d[0], d[1], d[2]);
            ADD_FAILURE() << d[0] << "-" << d[1] << "-" << d[2];
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "Invalid argument to date encode");
        }
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DecodeDate, EveryDayRoundTrips)
{
    // Covers 3,652,059 days. ASSERT stops at the first mismatch, where EXPECT could print millions
    // of failures.
    for (int days = -693593; days <= 2958465; ++days) {
        int y, m, d;
        DecodeDate(days, y, m, d);
        ASSERT_EQ(EncodeDate(y, m, d), double(days)) << y << "-" << m << "-" << d;
    }
}

TEST(DecodeTime, NearestMillisecondCarriesIntoTheNextDay)
{
    const TDateTime dt = EncodeDate(2024, 12, 1) + EncodeTime(13, 45, 30, 250);
    int h, m, s, ms;
    DecodeTime(dt, h, m, s, ms);
    EXPECT_EQ((std::vector<int>{h, m, s, ms}), (std::vector<int>{13, 45, 30, 250}));
    EXPECT_EQ(HourOf(dt), 13);
    EXPECT_EQ(MinuteOf(dt), 45);
    EXPECT_EQ(SecondOf(dt), 30);

    // This is about 0.009 ms before midnight, so it rounds up to 24:00. Time and date text must
    // both carry, or the last day of the year would appear with the time 0:00.
    const TDateTime almostMidnight = EncodeDate(2024, 12, 31) + 0.9999999999;
    DecodeTime(almostMidnight, h, m, s, ms);
    EXPECT_EQ((std::vector<int>{h, m, s, ms}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(DateText(almostMidnight), "1/1/2025");
}

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2100, 2), 28);
    EXPECT_EQ(DaysInAMonth(2024, 4), 30);
    EXPECT_EQ(DaysInAMonth(2024, 12), 31);
    EXPECT_EQ(DaysInMonth(EncodeDate(2023, 2, 10)), 28);
}

TEST(DateText, DayMonthYearWithoutLeadingZeros)
{
    EXPECT_EQ(DateText(EncodeDate(2024, 12, 1)), "1/12/2024");
    EXPECT_EQ(DateText(EncodeDate(2025, 1, 9) + 0.75), "9/1/2025");
    // Only the year is padded, to four digits.
    EXPECT_EQ(DateText(EncodeDate(987, 10, 31)), "31/10/0987");
}

TEST(ClockText12, TwelveHourClockOfLockLines)
{
    struct Case {
        int hour, minute;
        const char* text;
    };
    // Noon is hour 12, but midnight stays hour 0.
    const Case cases[] = {
        {0, 5, "0:05am"},   {0, 0, "0:00am"},   {9, 30, "9:30am"},   {11, 59, "11:59am"},
        {12, 0, "12:00pm"}, {12, 30, "12:30pm"}, {13, 0, "1:00pm"},   {14, 7, "2:07pm"},
        {23, 59, "11:59pm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockText12(c.hour, c.minute), c.text);
        // Seconds are cut, not rounded: 0:05:59.999 is still 0:05am.
        EXPECT_EQ(ClockText12(EncodeTime(c.hour, c.minute, 59, 999)), c.text);
    }
}

class NowTest : public testing::Test {
protected:
    void TearDown() override { setClock(nullptr); }
};

TEST_F(NowTest, ComesFromTheProgramClock)
{
    // 1 December 2024, 14:07:30.500 local time.
    const std::int64_t seconds = (45627LL - kUnixDateDelta) * 86400 + 14 * 3600 + 7 * 60 + 30;
    // The clock counts milliseconds from 1 January 1970, so the day number had to be shifted by
    // kUnixDateDelta first.
    const std::int64_t ms = seconds * 1000 + 500;
    auto clock = std::make_shared<VirtualClock>(ms);
    setClock(clock);
    EXPECT_EQ(Now(), EncodeDate(2024, 12, 1) + EncodeTime(14, 7, 30, 500));
    EXPECT_EQ(Date(), EncodeDate(2024, 12, 1));
    EXPECT_EQ(ClockText12(Now()), "2:07pm");
    // Ten hours after 14:07 is past midnight, so the date must move on.
    clock->advance(10 * 3600 * 1000);
    EXPECT_EQ(DateText(Now()), "2/12/2024");
    EXPECT_EQ(MsToDateTime(0), double(kUnixDateDelta));
}

}  // namespace
}  // namespace rtl
