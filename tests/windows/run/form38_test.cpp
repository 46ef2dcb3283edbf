/*
 * Drives the labour cost dialog through its own controls and then checks what it left behind: the
 * rate in Form9->Edit7, entry 110 of costs.dat, the lock file and the message boxes. The fixture
 * puts a rate of 40.00 in force and writes costs.dat and settings.dat into the data folder. A
 * showing is scripted beforehand: a host->onModal callback types and clicks when the dialog opens,
 * and queued host->answer values reply to the boxes. The answers must therefore be queued in the
 * order in which the boxes appear.
 */
#include "windows/run/form38.h"

#include "forms/menus.h"
#include "forms/std_controls.h"
#include "startup/costs_file.h"
#include "startup/hourly_rate.h"
#include "startup/startup_fixture.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

using startup_test::StartupTest;

// Compared letter for letter with the box text, so the space before the question mark counts.
const char* const kQuestion =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";

// The calculator in a program whose shop charges 40.00 an hour, with the currency prefix "$", a
// costs.dat of 118 lines and a settings.dat that nothing here may touch.
class LabourCalculatorTest : public StartupTest {
protected:
    LabourCalculatorTest() {
        Form4->Edit141->setText("$");
        // Fills the blanks alone; a control that already holds a text keeps it.
        for (forms::TControl* c : startup::costsFileControls())
            if (c->Text().empty()) c->setText("1.00");
        // Set after the loop, so that 40.00 stands whatever the loop did; the tests below count
        // from this value.
        Form9->Edit7->setText("40.00");
        writeCosts(startup::costsFileLines());
        // A recognisable text: a rewrite of the file would show in the byte comparison of the save
        // test.
        writeBytes(settingsPath(), "settings as another user saved them\r\n");
    }

    std::string costsPath() const { return dataFolder() + "costs.dat"; }
    std::string settingsPath() const { return dataFolder() + "settings.dat"; }
    std::string lockPath() const { return dataFolder() + "costsettings.lok"; }

    // Ends every line, the last included, with CR LF, the same pair at which costLines() splits.
    void writeCosts(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        writeBytes(costsPath(), bytes);
    }
    // Splits at CR LF and adds no empty entry after a closing line end: "a", CR LF, "b", CR LF
    // gives two entries. A last line without an end is still returned, because substr() cuts a
    // count that runs past the string.
    std::vector<std::string> costLines() const {
        std::vector<std::string> lines;
        const std::string bytes = bytesOf(costsPath());
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return lines;
    }

    // Opens the calculator with the tag, typing the rate (leaving the field) and pressing OK.
    void openAndApply(const std::string& tag, const std::string& rate) {
        // Registered before openWithTag(), which shows the dialog and runs the callback. The rate
        // is captured by copy.
        host->onModal("Form38", [rate](forms::TForm&) {
            Form38->Edit1->userSetText(rate);
            // Stands for leaving the field; the handler turns a typed 45 into 45.00 before OK is
            // pressed.
            Form38->Edit1Exit(Form38->Edit1);
            Form38->Button1->userClick();
        });
        Form38->openWithTag(tag);
    }
};

// The choices run in single minutes up to index 59, in steps of five up to index 83 and in quarter
// hours up to index 107. The table samples both sides of these changes, and the loop after it
// proves that the minutes rise strictly, so no duration occurs twice.
TEST_F(LabourCalculatorTest, TheTimeChoicesAndTheirCosts) {
    const auto& choices = TForm38::timeChoices();
    ASSERT_EQ(choices.size(), 108u);
    EXPECT_EQ(Form38->ComboBox1->Items().Count(), 108);
    struct Choice {
        int index;
        const char* text;
        int minutes;
    } table[] = {{0, "1 Min", 1},
                 {1, "2 Mins", 2},
                 {58, "59 Mins", 59},
                 {59, "1 Hour", 60},
                 {60, "1 Hour, 5 Mins", 65},
                 {70, "1 Hour, 55 Mins", 115},
                 {71, "2 Hours", 120},
                 {72, "2 Hour, 5 Mins", 125},
                 {82, "2 Hour, 55 Mins", 175},
                 {83, "3 Hours", 180},
                 {84, "3 Hours, 15 Mins", 195},
                 {106, "8 Hours, 45 Mins", 525},
                 {107, "9 Hours", 540}};
    // One index serves both timeChoices() and the box, so the two must keep the same order.
    for (const Choice& c : table) {
        EXPECT_EQ(choices[c.index].text, c.text);
        EXPECT_EQ(choices[c.index].minutes, c.minutes) << c.text;
        EXPECT_EQ(Form38->ComboBox1->Items()[c.index], c.text);
    }
    for (std::size_t i = 1; i < choices.size(); ++i) EXPECT_LT(choices[i - 1].minutes, choices[i].minutes);

    // The cost is the rate times the minutes over 60, in cents: 40.00 x 90 / 60 = 60.00, 12.50 x
    // 540 / 60 = 112.50, and 40.00 x 1 / 60 = 0.666..., shown as 0.67.
    struct Cost {
        const char* rate;
        const char* time;
        const char* label;
    } costs[] = {
        {"40.00", "1 Hour, 30 Mins", "$ 60.00"}, {"12.50", "9 Hours", "$ 112.50"}, {"40.00", "1 Min", "$ 0.67"}};
    host->setAutoOk(true);
    for (const Cost& c : costs) {
        Form9->Edit7->setText(c.rate);
        // Puts the cost back to 0.00, so a matching label was computed for this row and not left
        // by the one before.
        Form38->FormShow(Form38);
        Form38->ComboBox1->userSetText(c.time);
        EXPECT_EQ(Form38->Label3->Caption(), c.label) << c.time;
        // A text that is no choice: the cost keeps its text.
        Form38->ComboBox1->userSetText("95 Mins");
        EXPECT_EQ(Form38->Label3->Caption(), c.label);
    }
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>(3, "Invalid Input for Time"));
}

TEST_F(LabourCalculatorTest, ShowingResetsFromTheSettingsAndTheCostUsesTheRateInForce) {
    Form38->Label3->setCaption("stale");
    Form38->Edit1->setText("99.00");
    Form38->FormShow(Form38);
    EXPECT_EQ(Form38->Label3->Caption(), "$ 0.00");
    EXPECT_EQ(Form38->Label4->Caption(), "using your hourly rate of $ 40.00");
    EXPECT_EQ(Form38->Edit1->Text(), "40.00");
    // The list starts at 1 Min, so this text is no entry and the index stays at -1.
    EXPECT_EQ(Form38->ComboBox1->Text(), "0 Mins");
    EXPECT_EQ(Form38->ComboBox1->ItemIndex(), -1);

    // A rate typed and left: money text; the cost still uses the rate in force.
    Form38->Edit1->userSetText("45");
    Form38->Edit1Exit(Form38->Edit1);
    EXPECT_EQ(Form38->Edit1->Text(), "45.00");
    // Index 59 is one hour, so the cost equals the rate; 45.00 would mean that the field had been
    // used.
    Form38->ComboBox1->userSelect(59);
    EXPECT_EQ(Form38->Label3->Caption(), "$ 40.00");

    // An unreadable rate in force: the class library's conversion error, the cost untouched.
    Form9->Edit7->setText("x");
    host->setAutoOk(true);
    // Nine hours instead of one: an unchanged label means that nothing was computed, not that the
    // same result came out again.
    Form38->ComboBox1->userSelect(107);
    EXPECT_EQ(Form38->Label3->Caption(), "$ 40.00");
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{"'x' is not a valid floating point value."});
}

TEST_F(LabourCalculatorTest, ARefusedRateKeepsTheDialogOpenAndCancelChangesNothing) {
    const std::string costsBefore = bytesOf(costsPath());
    host->setAutoOk(true);
    // The bad rate brings up two boxes, one on leaving the field and one on OK, which make up the
    // two texts expected below.
    host->onModal("Form38", [](forms::TForm& form) {
        Form38->Edit1->userSetText("4,5");
        Form38->Edit1Exit(Form38->Edit1);
        Form38->Button1->userClick();
        EXPECT_EQ(form.ModalResult(), forms::mrNone) << "OK is refused";
        Form38->Button2->userClick();
    });
    // In the second showing the rate is valid, so it is the closing without OK that has to drop
    // it.
    host->onModal("Form38", [](forms::TForm&) {
        Form38->Edit1->userSetText("55");
        Form38->userClose();
    });
    // The showings take the callbacks in the order of registration: Button27 the first,
    // openWithTag() the second.
    Form2->Button27->userClick();
    Form38->openWithTag("other");
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>(2, "Invalid Input for Hourly Rate"));
    EXPECT_EQ(Form9->Edit7->Text(), "40.00");
    EXPECT_EQ(bytesOf(costsPath()), costsBefore);
    EXPECT_FALSE(rtl::FileExists(lockPath()));
}

// For these three tags the rate goes into Form9->Edit7 and stops there, with no question and no
// write. The tag "other" in the tests below both saves and asks.
TEST_F(LabourCalculatorTest, OnlyTheCostDetailsWindowTakesTheRateForOtherTags) {
    const std::string costsBefore = bytesOf(costsPath());
    for (const char* tag : {"form9", "form11", "form37"}) {
        openAndApply(tag, "48");
        EXPECT_EQ(Form9->Edit7->Text(), "48.00") << tag;
        // Back to 40.00, so that the next tag has to deliver its 48.00 afresh.
        Form9->Edit7->setText("40.00");
    }
    EXPECT_TRUE(host->boxTexts().empty());
    EXPECT_EQ(bytesOf(costsPath()), costsBefore);
}

TEST_F(LabourCalculatorTest, ANewRateIsSavedUnderTheLockKeepingWhatOthersSaved) {
    // Another user changed line 3 since this copy read the costs.
    std::vector<std::string> lines = costLines();
    lines[2] = "7.77";
    // Changes the file but not the controls. A save that wrote out this program's own values would
    // bring the old entry 2 back, so it has to start from the file as it stands now.
    writeCosts(lines);
    const std::string settingsBefore = bytesOf(settingsPath());
    host->answer(forms::mrNo);
    openAndApply("other", "50");

    lines = costLines();
    ASSERT_EQ(lines.size(), 118u);
    EXPECT_EQ(lines[110], "50.00");
    EXPECT_EQ(lines[2], "7.77");
    EXPECT_EQ(Form9->Edit7->Text(), "50.00");
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    EXPECT_FALSE(rtl::FileExists(lockPath()));
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{kQuestion});
    EXPECT_TRUE(startup::run().ReadWriteMode);
}

TEST_F(LabourCalculatorTest, TheSameRateTouchesNoFile) {
    const std::string costsBefore = bytesOf(costsPath());
    // With the file gone, a write to it would show by bringing it back.
    rtl::DeleteFile(settingsPath());
    host->answer(forms::mrNo);
    // 40 and 40.00 are the same rate, so there is nothing to save, yet the question about the job
    // still comes.
    openAndApply("other", "40");
    EXPECT_EQ(bytesOf(costsPath()), costsBefore);
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "costs.bak"));
    EXPECT_FALSE(rtl::FileExists(settingsPath()));
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{kQuestion});
}

TEST_F(LabourCalculatorTest, DecliningToBreakAnotherUsersLockWritesNothing) {
    const std::string theirLock = "The Cost/Settings file is locked by maria on 5/3/2024 at 1:00pm.\r\n";
    writeBytes(lockPath(), theirLock);
    const std::string costsBefore = bytesOf(costsPath());
    // The answers are used one per box in this order; a box more or less would shift those that
    // follow.
    host->answer(forms::mrNo);  // do not break their lock
    host->answer(forms::mrOk);  // the rate holds for this run only
    host->answer(forms::mrNo);  // no re-pricing
    openAndApply("other", "50");
    EXPECT_EQ(bytesOf(costsPath()), costsBefore);
    EXPECT_EQ(bytesOf(lockPath()), theirLock);
    EXPECT_EQ(Form9->Edit7->Text(), "50.00");
    EXPECT_TRUE(startup::run().ReadWriteMode);
    // boxes[0] is the question about the lock; its text is not compared, just its place in the
    // order.
    const auto boxes = host->boxTexts();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], startup::kHourlyRateNotSavedText);
    EXPECT_EQ(boxes[2], kQuestion);
}

TEST_F(LabourCalculatorTest, TheMainMenuOpensTheCalculatorToSave) {
    host->answer(forms::mrNo);
    host->onModal("Form38", [](forms::TForm&) {
        Form38->Edit1->userSetText("42.5");
        Form38->Button1->userClick();
    });
    // The callback does not call Edit1Exit() itself, yet 42.5 has to reach the file as 42.50.
    // Label8 holds the tag, and "other" is the one that saves.
    Form1->LabourCostCalculator1->userClick();
    EXPECT_EQ(Form38->Label8->Caption(), "other");
    EXPECT_EQ(costLines()[110], "42.50");
}

}  // namespace
