#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/settings/form4.h"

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

// A new installation's path.dat names "anna", whom the shop's user names do not list: the welcome
// window's "Change Default Settings" and OK save the settings, with anna added to the list.
TEST_F(FirstDayTest, ANewUserSavesTheSettingsAtOnceAndJoinsTheUserNames) {
    startProgram(true);
    auto d = driver("new_user_settings");
    d.run([&](Driver& d) -> Journey {
        co_await d.shown(*Form18);
        d.click(*Form18->Label4);
        co_await d.shown(*Form4);
        d.step("settings");
        EXPECT_EQ(Form4->ComboBox25->Text(), "anna");
        co_await settingsOk(d);
        co_await d.shown(*Form18);
        d.click(*Form18->Button2);
        co_await d.hidden(*Form18);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    const std::string settings = rtl::readWholeFile(dataFolder() + "settings.dat");
    EXPECT_NE(settings.find("\r\nAlex\r\nanna\r\nJo\r\nSam\r\n#\r\nanna\r\n#\r\n"), std::string::npos);
    const std::string path = rtl::readWholeFile(home_.path().toStdString() + "/wexoconfig/path.dat");
    EXPECT_EQ(path.substr(0, path.find("\r\n", path.find("\r\n") + 2)), dataFolder() + "\r\nanna");
}

}  // namespace
}  // namespace journeys
