#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using FirstDayTest = JourneyTest;

// A new user's first quote from the welcome window to the job list and back, priced as the engine
// prices the same item, then File > Exit.
TEST_F(FirstDayTest, AQuoteEnteredSavedAndOpenedAgainKeepsTheEnginesPrices) {
    const std::array<std::string, 3> engine = JourneyTest::engine(kLetterheads).prices;
    ASSERT_NE(engine[0], "0.00");
    startProgram(true);
    const std::string jobFile = dataFolder() + "corner.pjf";
    auto d = driver("first_day");
    d.run([&](Driver& d) -> Journey {
        co_await d.shown(*Form18);
        d.step("welcome");
        d.click(*Form18->Button2);
        co_await d.hidden(*Form18);

        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.type(*Form1b->Edit2, "Corner Bakery");
        d.type(*Form1b->Edit23, "Ann");
        d.type(*Form1b->Edit4, "555 0101");
        co_await d.idle();
        d.step("customer");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(Form1b->Edit23->Text(), "Ann");
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");

        d.click(*Form1b->Button15);
        co_await enterItem(d, kLetterheads);
        co_await d.shown(*Form1b);
        d.step("priced");
        EXPECT_EQ(quotePrices(), engine);

        co_await saveSheet(d, QStringLiteral("corner.pjf"));
        EXPECT_TRUE(rtl::FileExists(jobFile));

        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        d.step("job list");
        co_await openFromList(d, "Corner Bakery");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(quotePrices(), engine);

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
