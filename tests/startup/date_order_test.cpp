#include "startup/date_order.h"

#include <gtest/gtest.h>

namespace {

TEST(DateOrderTest, DatesFollowTheFormatAndIncompleteDatesStay) {
    struct Case {
        const char* date;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"05 March 2024", "Year Month Day", "2024 March 05"},
        {"05 March 2024", "Month Day Year", "March 05 2024"},
        {"March 05 2024", "Day Month Year", "05 March 2024"},
        {"2024 March 5", "Day Month Year", "5 March 2024"},
        // Missing parts leave the date as it is: no month name, a year outside 2000 to 2099, no
        // year, no blank, a month in lower case, a third word that is more than a year.
        {"05 12 2024", "Year Month Day", "05 12 2024"},
        {"05 March 1999", "Year Month Day", "05 March 1999"},
        {"05 March", "Year Month Day", "05 March"},
        {"05/03/2024", "Year Month Day", "05/03/2024"},
        {"05 march 2024", "Year Month Day", "05 march 2024"},
        {"05 March 2024 x", "Year Month Day", "05 March 2024 x"},
        {"05 March 2024", "d/m/y", "05 March 2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startup::reorderDate(c.date, c.format), c.expected) << c.date << " / " << c.format;
}

}  // namespace
