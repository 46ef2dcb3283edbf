/*
 * Drives the Page Margins window as a user would and checks what reaches the Settings Details
 * window and settings.dat. The fixture puts a fresh settings.dat in the test's data folder and
 * reads it in; typeAndOk() then opens the window, types and presses OK. An accepted change takes
 * the lock, reads the file again, stores the four texts and writes the file back, so a test
 * compares the controls, the file's bytes, the lock file and the message boxes.
 */
#include "windows/text/form36.h"

#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/settings_change.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"
#include "windows/settings/form4.h"

#include <string>
#include <vector>

namespace {

// The Page Margins window over the default shop's settings.dat, read into the Settings Details
// window as start-up reads it.
class PageMarginsTest : public startup_test::StartupTest {
protected:
    // The file must be in place before settingsread2() reads it. Automatic OK answers the message
    // boxes, so a refused input does not wait for a user.
    PageMarginsTest() {
        writeBytes(settingsPath(), bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        host->setAutoOk(true);
    }
    std::string settingsPath() const { return dataFolder() + "settings.dat"; }
    std::string lockPath() const { return dataFolder() + "costsettings.lok"; }

    // Opens the window, types the four texts and presses OK; Cancel when OK left it open.
    bool typeAndOk(const std::vector<std::string>& texts) {
        // The handler is registered before the window opens, because openPageMargins() does not
        // return until the window is closed. It keeps its own copy of the texts.
        host->onModal("Form36", [texts](forms::TForm& form) {
            forms::TEdit* const edits[] = {Form36->Edit1, Form36->Edit2, Form36->Edit3, Form36->Edit4};
            for (int i = 0; i < 4; ++i) edits[i]->userSetText(texts[static_cast<std::size_t>(i)]);
            Form36->Button1->userClick();
            // mrNone means OK refused the input and the window is still up; without the Cancel the
            // modal call would not end.
            if (form.ModalResult() == forms::mrNone) Form36->Button2->userClick();
        });
        return Form36->openPageMargins();
    }
    static std::vector<std::string> margins() {
        return {Form4->Edit137->Text(), Form4->Edit138->Text(), Form4->Edit139->Text(), Form4->Edit140->Text()};
    }
};

// "Whole" refers to the text, which must read as a number from end to end: "10.5", "-3" and " 7"
// pass, while "10mm", "10,5" and a trailing space do not.
TEST_F(PageMarginsTest, OnlyWholeNumbersPassAndTheFirstFailingFieldIsNamed) {
    struct Case {
        std::vector<std::string> texts;
        const char* message;  // nullptr: OK closes the window
    } cases[] = {
        {{"10", "10.5", "-3", " 7"}, nullptr},
        {{"", "10", "10", "10"}, "Invalid Input for Left Page Margin"},
        {{"10", "10,5", "10", "10"}, "Invalid Input for Right Page Margin"},
        {{"10", "10", "10mm", "10"}, "Invalid Input for Top Page Margin"},
        {{"10", "10", "10", "7 "}, "Invalid Input for Bottom Page Margin"},
        {{"x", "10", "y", "10"}, "Invalid Input for Left Page Margin"},
    };
    for (const Case& c : cases) {
        // Taken afresh for each row, since the accepted row rewrites the file.
        const std::string before = bytesOf(settingsPath());
        const auto boxes = host->boxTextsDuring([&] { EXPECT_EQ(typeAndOk(c.texts), c.message == nullptr); });
        if (c.message) {
            // One box at most: with both "x" and "y" wrong, just the left margin is named.
            EXPECT_EQ(boxes, std::vector<std::string>{c.message}) << c.texts[0];
            EXPECT_EQ(bytesOf(settingsPath()), before);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(margins(), c.texts);
        }
    }
}

TEST_F(PageMarginsTest, OpeningShowsTheStoredTextsAndTheUnitOfTheMomentAndCancelStoresNothing) {
    Form4->Edit137->setText(" 12");
    // The unit depends on the exact text "Metric"; "metric" in lower case already counts as
    // inches.
    for (const auto& [system, unit] :
         {std::pair{"Metric", "Page Margins are in Millimeters"}, std::pair{"Imperial", "Page Margins are in Inches"},
          std::pair{"metric", "Page Margins are in Inches"}}) {
        Form4->ComboBox32->setText(system);
        host->onModal("Form36", [unit = std::string(unit)](forms::TForm&) {
            EXPECT_EQ(Form36->Label5->Caption(), unit);
            // The stored text is loaded at each opening, so the "99" typed in the previous round
            // is gone.
            EXPECT_EQ(Form36->Edit1->Text(), " 12");
            Form36->Edit1->userSetText("99");
            Form36->Button2->userClick();
        });
        EXPECT_FALSE(Form36->openPageMargins());
    }
    EXPECT_EQ(Form4->Edit137->Text(), " 12");
}

// "10mm" is refused, then " 25" is stored as typed; what another user saved meanwhile survives.
TEST_F(PageMarginsTest, OkStoresTheTextsAsTypedAndKeepsWhatAnotherUserSaved) {
    // Writes a file with "Kr" and then puts the old value back in the window, so file and memory
    // differ as they would after another user's save.
    const std::string ours = Form4->Edit141->Text();
    Form4->Edit141->setText("Kr");
    writeBytes(settingsPath(), startup::settingsFileContent());
    Form4->Edit141->setText(ours);

    EXPECT_FALSE(typeAndOk({"10mm", "20", "20", "20"}));
    EXPECT_TRUE(typeAndOk({" 25", "20", "15.5", "-3"}));
    EXPECT_EQ(margins(), (std::vector<std::string>{" 25", "20", "15.5", "-3"}));
    // The window takes on "Kr" because the file is read again before the margins are stored;
    // saving from memory alone would have lost it.
    EXPECT_EQ(Form4->Edit141->Text(), "Kr");
    const std::string saved = bytesOf(settingsPath());
    // The text stands on a line of its own with its leading space kept.
    EXPECT_NE(saved.find("\r\n 25\r\n"), std::string::npos);
    startup::settingsread2();
    EXPECT_EQ(margins(), (std::vector<std::string>{" 25", "20", "15.5", "-3"}));
    EXPECT_EQ(Form4->Edit141->Text(), "Kr");
    EXPECT_FALSE(rtl::FileExists(lockPath()));
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{"Invalid Input for Left Page Margin"});
}

TEST_F(PageMarginsTest, WithTheLockHeldElsewhereAndBreakingItDeclinedNothingIsWritten) {
    const std::string theirLock = "The Cost/Settings file is locked by maria on 5/3/2024 at 1:00pm.\r\n";
    writeBytes(lockPath(), theirLock);
    const std::string before = bytesOf(settingsPath());
    const std::vector<std::string> stored = margins();
    // The two boxes need different answers, which are queued in the order the boxes appear.
    host->setAutoOk(false);
    host->answer(forms::mrNo);  // do not break their lock
    host->answer(forms::mrOk);  // the change is not saved
    EXPECT_FALSE(typeAndOk({"25", "25", "25", "25"}));
    EXPECT_EQ(bytesOf(settingsPath()), before);
    EXPECT_EQ(bytesOf(lockPath()), theirLock);
    // The Settings Details window must keep the old margins too, or memory and file would disagree
    // after the failed save.
    EXPECT_EQ(margins(), stored);
    EXPECT_TRUE(startup::run().ReadWriteMode);
    const auto boxes = host->boxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], startup::kSettingsChangeNotSavedText);
}

// A change that declines writes nothing; a change under the lock reads settings.dat afresh first.
TEST_F(PageMarginsTest, ASettingsChangeMayDecline) {
    const std::string before = bytesOf(settingsPath());
    // This value exists in memory alone. The fresh read must replace it before the callback runs,
    // and returning false then skips the write but still releases the lock.
    Form4->Edit137->setText("not what the file holds");
    EXPECT_FALSE(startup::saveSettingsChange([] {
        EXPECT_NE(Form4->Edit137->Text(), "not what the file holds");
        return false;
    }));
    EXPECT_EQ(bytesOf(settingsPath()), before);
    EXPECT_FALSE(rtl::FileExists(lockPath()));
    EXPECT_TRUE(host->boxTexts().empty());
}

}  // namespace
