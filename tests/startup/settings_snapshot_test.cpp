/*
 * Checks the dated copies made when the settings are written. snapshotName builds a file name from
 * the base name, a date format and a moment, and an empty name means no copy. The later tests load
 * the default settings into the forms, write them back under the fixture's clock and look at which
 * copies the data folder holds. The format comes from Form4's ComboBox30, so changing that control
 * between writes changes the next name.
 */
#include "startup/settings_snapshot.h"

#include "forms/std_controls.h"
#include "rtl/date_time.h"
#include "rtl/file_system.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"

#include <string>

namespace {

TEST(SettingsSnapshotName, DateByFormatAndTwelveHourClock) {
    struct Case {
        std::string format;
        int year, month, day, hour, minute;
        std::string name;
    };
    // Day, month and hour have no leading zero, while minutes have two digits. Hour 14 becomes 2pm
    // and 12 stays 12pm, but midnight gives 0, as in "0.30am". The format is compared with its
    // letter case, so "day month year" is unknown and gives an empty name.
    const Case cases[] = {
        {"Day Month Year", 2018, 3, 5, 14, 7, "settings 5.3.2018 2.07pm.dat"},
        {"Day Month Year", 2018, 3, 5, 0, 30, "settings 5.3.2018 0.30am.dat"},
        {"Year Month Day", 2018, 3, 5, 12, 0, "settings 2018.3.5 12.00pm.dat"},
        {"Month Day Year", 2018, 3, 5, 9, 5, "settings 3.5.2018 9.05am.dat"},
        {"Day Month Year", 2018, 10, 9, 0, 5, "settings 9.10.2018 0.05am.dat"},
        {"Month Day Year", 2018, 10, 9, 12, 59, "settings 10.9.2018 12.59pm.dat"},
        {"Year Month Day", 2018, 10, 9, 23, 0, "settings 2018.10.9 11.00pm.dat"},
        {"day month year", 2018, 10, 9, 23, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rtl::TDateTime moment = rtl::EncodeDate(c.year, c.month, c.day) + rtl::EncodeTime(c.hour, c.minute, 0, 0);
        EXPECT_EQ(startup::snapshotName("settings.dat", c.format, moment), c.name);
    }
}

TEST(SettingsSnapshotName, OnlySnapshotsMatchTheRecoveryMask) {
    const rtl::TDateTime moment = rtl::EncodeDate(2018, 3, 5) + rtl::EncodeTime(14, 7, 0, 0);
    EXPECT_TRUE(rtl::MatchesMask(startup::snapshotName("settings.dat", "Day Month Year", moment), "settings *.dat"));
    // The mask needs a space after "settings", where the live file and its backup have a dot, so
    // neither is taken for a snapshot.
    EXPECT_FALSE(rtl::MatchesMask("settings.dat", "settings *.dat"));
    EXPECT_FALSE(rtl::MatchesMask("settings.bak", "settings *.dat"));
}

class SettingsSnapshotTest : public startup_test::StartupTest {
protected:
    // The file has to be in place before settingsread2 runs, and the forms have to be filled from
    // it before a test calls settingswrite.
    SettingsSnapshotTest() {
        writeBytes(dataFolder() + "settings.dat",
                   rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
    }
    std::vector<std::string> snapshots() const { return rtl::ListFiles(dataFolder(), "settings *.dat"); }
};

TEST_F(SettingsSnapshotTest, TwoWritesInOneMinuteLeaveOneSnapshotOfTheLater) {
    startup::settingswrite();
    // Twenty seconds stay within 2.07pm, so the second write gets the same name and replaces the
    // first copy. The comparison with settings.dat shows that the later text survived.
    clock->advance(20 * 1000);
    Form4->Edit7->setText("Sales Tax");
    startup::settingswrite();
    ASSERT_EQ(snapshots(), std::vector<std::string>{"settings 5.3.2024 2.07pm.dat"});
    EXPECT_EQ(bytesOf(dataFolder() + snapshots().front()), bytesOf(dataFolder() + "settings.dat"));

    clock->advance(60 * 1000);
    Form4->ComboBox30->setText("Year Month Day");
    startup::settingswrite();
    // The newer copy comes first because the names are ordered as text, and "2024" sorts before
    // "5".
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"settings 2024.3.5 2.08pm.dat", "settings 5.3.2024 2.07pm.dat"}));
}

TEST_F(SettingsSnapshotTest, AnUnknownDateFormatMakesNoSnapshot) {
    Form4->ComboBox30->setText("Julian");
    startup::settingswrite();
    EXPECT_TRUE(snapshots().empty());
    // An unknown format leaves out just the dated copy; the write still leaves its backup.
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "settings.bak"));
}

}  // namespace
