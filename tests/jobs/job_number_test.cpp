/*
 * Checks how the next job number is stored, advanced and edited. The number lives in
 * jobnofile.dat; incrr() moves it on past numbers found in joblist3.dat and leaves no jobno.lok
 * behind, while incrr_read() copies it into the windows. Form29 lets the user type another number:
 * its button checks the text, and OKroutine() then stores it. The tests drive these steps on real
 * files in a temporary data folder and compare the bytes left there.
 */
#include "jobs/job_number.h"

#include "forms/menus.h"
#include "jobs/new_job_number.h"
#include "jobs_fixture.h"
#include "rtl/errors.h"
#include "windows/main/form29.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class JobNumberTest : public jobs_test::JobsTest {
protected:
    // The base constructor has already created and filled the data folder, so this write comes
    // last and each test starts from 1046.
    JobNumberTest() { setNumber("1046"); }
    // Restores the switch even when a test stops while it is off, so that later tests can still
    // advance the number.
    ~JobNumberTest() override { jobs::AutoIncrementAllowed() = true; }

    void setNumber(const std::string& line) { writeBytes(numberFile(), line + "\r\n"); }
    std::string numberFile() const { return dataFolder() + "jobnofile.dat"; }
    std::string lockFile() const { return dataFolder() + "jobno.lok"; }
    // joblist3.dat with one ten-line record for each first line given.
    void setJobList(const std::vector<std::string>& firstLines) {
        std::vector<std::string> lines;
        for (const std::string& first : firstLines) {
            lines.push_back(first);
            // Fillers keep each record at ten lines, so the next first line given lands where the
            // next record begins.
            for (int i = 2; i <= 10; ++i) lines.push_back("field " + std::to_string(i));
        }
        writeBytes(dataFolder() + "joblist3.dat", joined(lines));
    }
    // Runs the window's check on text; true when it closed with OK.
    bool accepts(const std::string& text) {
        // Clears the result of an earlier check; otherwise an OK left from the last accepted text
        // would make a refused one look accepted.
        Form29->setModalResult(forms::mrNone);
        Form29->Edit1->setText(text);
        Form29->Button1Click(nullptr);
        return Form29->ModalResult() == forms::mrOk;
    }
};

TEST_F(JobNumberTest, AdvanceSkipsEveryNumberInTheJobList) {
    struct Case {
        std::vector<std::string> list;
        std::string expected;
    };
    // Each case starts at 1046, so 1047 is tried first. With "1048" and "1047" in the list, both
    // are passed over whatever their order, giving 1049. In the last case " 1047\t" trims to 1047
    // and blocks it, but "01048" is a different text from "1048", so 1048 is free.
    const Case cases[] = {
        {{}, "1047"},
        {{"1048", "1047"}, "1049"},
        // Records after a "#" or empty first line are still in use: a save would refuse them.
        {{"1047", "#", "1048"}, "1049"},
        {{"1047", "", "1048"}, "1049"},
        // The comparison is by text after trimming blanks and control characters.
        {{" 1047\t", "01048"}, "1048"},
    };
    for (const Case& c : cases) {
        setNumber("1046");
        setJobList(c.list);
        jobs::incrr();
        EXPECT_EQ(bytesOf(numberFile()), c.expected + "\r\n") << c.list.size();
        EXPECT_FALSE(rtl::FileExists(lockFile()));
    }
}

TEST_F(JobNumberTest, AdvanceLeavesTheFileAloneWhenNotAllowedOrNotANumber) {
    jobs::AutoIncrementAllowed() = false;
    jobs::incrr();
    EXPECT_EQ(bytesOf(numberFile()), "1046\r\n");
    jobs::AutoIncrementAllowed() = true;

    setNumber("10x");
    // The exception must leave the stored text as it was and still release the lock, or the next
    // advance would meet a lock that nobody holds.
    EXPECT_THROW(jobs::incrr(), rtl::EConvertError);
    EXPECT_EQ(bytesOf(numberFile()), "10x\r\n");
    EXPECT_FALSE(rtl::FileExists(lockFile()));

    // A leading blank and a minus sign are accepted here, though Form29 refuses "-5"; the blank is
    // not written back.
    setNumber(" -5");
    jobs::incrr();
    EXPECT_EQ(bytesOf(numberFile()), "-4\r\n");
}

TEST_F(JobNumberTest, AStaleLockIsReportedThenBrokenAndTheNumberIsAdvanced) {
    const std::string holder = "The Auto Increment file is locked by JS on 5/3/2010 at 2:07pm.";
    writeBytes(lockFile(), holder + "\r\n");
    // The answer is queued first because the question appears while incrr() is running.
    host->answer(forms::mrOk);
    jobs::incrr();
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_EQ(newBoxTexts()[0], holder +
                                    " This should not normally be locked, please ensure this user has closed their"
                                    " copy of this software, then press the OK button.");
    EXPECT_EQ(bytesOf(numberFile()), "1047\r\n");
    EXPECT_FALSE(rtl::FileExists(lockFile()));
}

TEST_F(JobNumberTest, NextAvailableNumberWindowRefusesBadOrUsedNumbers) {
    setJobList({"1047", "#", "1048"});
    Form29->Edit1->setText("0");
    struct Case {
        std::string text;
        const char* message;
    };
    // 2147483648 is one more than a signed 32-bit integer can hold; 2147483647 is accepted below.
    // 1048 is refused although its record follows a "#" line.
    const Case refused[] = {
        {"", "Invalid Input for Next Available Number, this must contain numbers only"},
        {"-5", "Invalid Input for Next Available Number, this must contain numbers only"},
        {"12a", "Invalid Input for Next Available Number, this must contain numbers only"},
        {"2147483648", "Invalid Input for Next Available Number, this must contain numbers only"},
        {"1048", "Invalid Input for Next Available Number, this Number is the same as an Existing Number"},
    };
    for (const Case& c : refused) {
        host->answer(forms::mrOk);
        EXPECT_FALSE(accepts(c.text)) << c.text;
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(Form29->ActiveControl(), Form29->Edit1);
    }
    // "01048" passes because used numbers are compared as text, and the list holds "1048".
    for (const char* text : {"2147483647", "01048", "1100"}) EXPECT_TRUE(accepts(text)) << text;
}

// The window's number is stored as typed, even below the old one; the open unsaved sheet keeps its
// number, and its first save advances from the stored number.
TEST_F(JobNumberTest, WrittenNumberReachesTheNextSheetAndTheAdvance) {
    Form1->UnsavedNewSheet = true;
    jobs::incrr_read();
    EXPECT_EQ(Form1b->Edit14->Text(), "1046");
    EXPECT_EQ(Form29->Edit1->Text(), "1046");

    // Puts a higher number in the file behind the window's back, so storing 1100 really lowers it.
    setNumber("2000");
    ASSERT_TRUE(accepts("1100"));
    // accepts() only runs the check; this call writes the number.
    Form29->OKroutine();
    EXPECT_TRUE(jobs::AutoIncrementAllowed());
    EXPECT_EQ(bytesOf(numberFile()), "1100\r\n");
    EXPECT_EQ(Form1b->Edit14->Text(), "1046");

    jobs::incrr();
    // With the flag off, incrr_read() refreshes only the window: it shows 1101 while the sheet
    // stays at 1046.
    Form1->UnsavedNewSheet = false;
    jobs::incrr_read();
    EXPECT_EQ(Form1b->Edit14->Text(), "1046");
    EXPECT_EQ(Form29->Edit1->Text(), "1101");
    EXPECT_FALSE(rtl::FileExists(lockFile()));
}

TEST_F(JobNumberTest, TheMenuCommandStoresTheNumberConfirmedInItsWindow) {
    // Registered before the menu click, since the window opens and closes within that click.
    host->onModal("TForm29", [](forms::TForm&) {
        Form29->Edit1->userSetText("1100");
        Form29->Button1->userClick();
    });
    Form1->NextAvailableNumber1->userClick();
    EXPECT_EQ(bytesOf(numberFile()), "1100\r\n");
    EXPECT_FALSE(Form29->Visible());
}

}  // namespace
