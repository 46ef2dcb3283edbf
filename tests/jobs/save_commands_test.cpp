#include "jobs/save_commands.h"

#include "forms/menus.h"
#include "jobs/job_sheet.h"
#include "jobs/recent_files.h"
#include "new_sheet_fixture.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/scratch_names.h"
#include "windows/job/address_book.h"
#include "windows/main/form29.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kJobLockQuestion =
    "Would you like to lock the Job Costing Details? This is advised when you have finished a job, and your "
    "prices are not to be affected by changing costs, e.g. changes to stock prices.";
const char* const kQuoteLockQuestion =
    "Would you like to lock the Quote Costing Details? This is advised when you have finished a quote, and your "
    "prices are not to be affected by changing costs, e.g. changes to stock prices.";

class SaveTest : public jobs_test::NewSheetTest {
protected:
    // Answers the save dialog with path and a costing-lock question, if one comes, with No.
    bool saveAs(const std::string& path) {
        host->answerFile(path);
        return saveAnsweringLocks();
    }
    bool saveAnsweringLocks() {
        host->answer(forms::mrNo);
        return Form1->saveroutine();
    }
};

TEST_F(SaveTest, FirstSaveNamesTheFileWritesEveryListAndAdvancesTheNumberOnce) {
    EXPECT_EQ(jobs::defaultFileName(), defaultPath());
    host->answerFile(defaultPath());
    host->answer(forms::mrYes);
    ASSERT_TRUE(Form1->saveroutine()) << testing::PrintToString(newBoxTexts());

    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{kJobLockQuestion});
    EXPECT_EQ(jobList().size(), 10u);
    EXPECT_EQ(jobList()[0], "1046");
    EXPECT_EQ(jobList()[9], defaultPath() + "||");
    EXPECT_EQ(linesOf(data("joblist.dat"))[0], defaultPath());
    EXPECT_EQ(data("jobnofile.dat"), "1047\r\n");
    EXPECT_EQ(data("history.dat"), defaultPath() + "\r\n");
    EXPECT_TRUE(lockFiles().empty());
    EXPECT_EQ(Form1b->Label27->Caption(), "existing");
    EXPECT_FALSE(Form1->UnsavedNewSheet || Form1->AskFileNameOnSave || Form1->JobSheetModified);
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [Acme - Flyers - 1046.pjf]");
    // Yes locked the job costing in all six job slots, and the file holds it.
    EXPECT_FALSE(jobs::slotStore().slot(7).flag("RadioButton7"));
    EXPECT_TRUE(jobs::slotStore().slot(12).flag("RadioButton8"));
    const std::string written = data("Acme - Flyers - 1046.pjf");

    // A second save needs no dialog (none is scripted), asks nothing about costing (all locked),
    // replaces the record in place and leaves the next number alone.
    Form1b->Edit11->setText("Flyers");
    Form1b->Edit16->setText("250.00");
    ASSERT_TRUE(Form1->saveroutine());
    EXPECT_EQ(newBoxTexts().size(), 1u);
    EXPECT_EQ(jobList().size(), 10u);
    EXPECT_EQ(data("jobnofile.dat"), "1047\r\n");
    EXPECT_NE(data("Acme - Flyers - 1046.pjf"), written);
    EXPECT_TRUE(lockFiles().empty());
}

// Whatever stops the save, nothing is written, no number is used, no lock of ours is left and
// the sheet stays new and changed, so that New, Open or exit keep it.
// While "Save Details to Address Book if New Contact" is ticked, a saved sheet's customer joins the
// book, once: a known phone and first name add nothing.
TEST_F(SaveTest, ASavedSheetsCustomerJoinsTheAddressBookOnce) {
    Form1b->Edit23->setText("Jo");
    Form1b->Edit4->setText("0113 4960000");
    ASSERT_TRUE(saveAs(defaultPath()));
    std::vector<addressbook::AddressBookRecord> book = addressbook::readRecords(data("addressbook.dat"));
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0][addressbook::FirstName], "Jo");
    EXPECT_EQ(book[0][addressbook::Company], "Acme");
    EXPECT_EQ(book[0][addressbook::Phone], "0113 4960000");
    EXPECT_TRUE(lockFiles().empty());

    Form1b->Edit1->setText("Another Surname");
    ASSERT_TRUE(saveAnsweringLocks());
    Form1b->CheckBox13->setChecked(false);
    Form1b->Edit23->setText("Kim");
    ASSERT_TRUE(saveAnsweringLocks());
    EXPECT_EQ(addressbook::readRecords(data("addressbook.dat")).size(), 1u);
}

// The sheet is saved before its customer goes to the book; a book that cannot be written is
// reported and the save still counts, so a New or exit that asked for it goes on.
TEST_F(SaveTest, AnAddressBookThatCannotBeWrittenIsReportedAndTheSheetCountsAsSaved) {
    const std::string book = dataFolder() + "addressbook.dat";
    rtl::DeleteFile(book);
    rtl::ForceDirectories(book + "/");
    host->setAutoOk(true);
    ASSERT_TRUE(saveAs(defaultPath()));
    EXPECT_TRUE(rtl::FileExists(defaultPath()));
    EXPECT_FALSE(Form1->JobSheetModified);
    const std::vector<std::string> boxes = newBoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("addressbook.dat"), std::string::npos) << boxes.back();
    EXPECT_TRUE(lockFiles().empty());
}

TEST_F(SaveTest, ASaveThatDoesNotWriteChangesNothing) {
    const std::string other = home() + "elsewhere/";
    const std::string upperCaseData = home() + "DATA/";
    rtl::ForceDirectories(other);
    rtl::ForceDirectories(upperCaseData);
    const std::string folderRule =
        "Please note you cannot save your files in any location other than your current working folder, as this "
        "would cause the software to fail.";
    const std::string heldFile = "The Job file is locked by bob on 5/3/2024 at 2:07pm.";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> boxesStartingWith;
        std::string jobFile;
    };
    const Case cases[] = {
        {"failed check", [] { Form1b->Edit4->setText(""); }, {"Invalid Input for Phone"}, "(missing)"},
        {"cancelled dialog", [&] { host->answerFile(""); }, {}, "(missing)"},
        // A refused name opens the dialog again; the user then cancels it.
        {"other folder",
         [&] {
             host->answerFile(other + "a.pjf");
             host->answerFile("");
         },
         {folderRule},
         "(missing)"},
        {"folder differing in case",
         [&] {
             host->answerFile(upperCaseData + "a.pjf");
             host->answerFile("");
         },
         {folderRule},
         "(missing)"},
        {"replace refused",
         [&] {
             writeBytes(defaultPath(), "theirs");
             host->answerFile(defaultPath());
             host->answer(forms::mrNo);
             host->answerFile("");
         },
         {"Acme - Flyers - 1046.pjf already exists.\nDo you want to replace it?"},
         "theirs"},
        {"job list held, passed over quietly",
         [&] {
             writeBytes(dataFolder() + "joblist.lok", "The Job List file is locked by bob on 5/3/2024 at 2:07pm.\r\n");
             startup::run().QuietLocks = true;
             host->answerFile(defaultPath());
         },
         {"Job No. 1046 was not saved: the Job List is in use by another user. Please try again."},
         "(missing)"},
        {"job file held, answered No",
         [&] {
             writeBytes(dataFolder() + "Acme - Flyers - 1046.lok", heldFile + "\r\n");
             host->answerFile(defaultPath());
             host->answer(forms::mrNo);
         },
         {heldFile + " Please ensure this user has closed this"},
         "(missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = host->boxes().size();
        c.arrange();
        const std::vector<std::string> locks = lockFiles();
        EXPECT_FALSE(Form1->saveroutine());
        ASSERT_EQ(host->boxes().size() - before, c.boxesStartingWith.size());
        for (std::size_t i = 0; i < c.boxesStartingWith.size(); ++i)
            EXPECT_EQ(host->boxes()[before + i].request.text.rfind(c.boxesStartingWith[i], 0), 0u);
        EXPECT_EQ(data("Acme - Flyers - 1046.pjf"), c.jobFile);
        EXPECT_EQ(data("joblist3.dat"), "");
        EXPECT_EQ(data("joblist.dat"), "");
        EXPECT_EQ(data("jobnofile.dat"), "1046\r\n");
        EXPECT_EQ(data("history.dat"), "(missing)");
        EXPECT_EQ(lockFiles(), locks);
        EXPECT_EQ(Form1b->Label27->Caption(), "new");
        EXPECT_TRUE(Form1->UnsavedNewSheet && Form1->AskFileNameOnSave && Form1->JobSheetModified);
        EXPECT_EQ(Form1->RecentFiles[0], "");
        EXPECT_TRUE(host->allAnswersUsed());
        for (const std::string& lock : locks) rtl::DeleteFile(dataFolder() + lock);
        rtl::DeleteFile(defaultPath());
        Form1b->Edit4->setText("01234 567890");
        startup::run().QuietLocks = false;
    }
    EXPECT_EQ(rtl::ListFiles(upperCaseData, "*"), std::vector<std::string>{});
    EXPECT_EQ(rtl::ListFiles(other, "*"), std::vector<std::string>{});
}

// A money field that is no number passes the checks but cannot be written: the save ends with the
// conversion error before the job list is touched, and both locks are gone.
TEST_F(SaveTest, ASheetThatCannotBeWrittenLeavesTheListsAndNoLock) {
    Form1b->Edit42->setText("ten");
    host->answerFile(defaultPath());
    EXPECT_THROW(Form1->saveroutine(), rtl::EConvertError);
    EXPECT_EQ(data("joblist3.dat"), "");
    EXPECT_EQ(data("Acme - Flyers - 1046.pjf"), "(missing)");
    EXPECT_EQ(data("jobnofile.dat"), "1046\r\n");
    EXPECT_EQ(lockFiles(), std::vector<std::string>{});
    EXPECT_EQ(Form1b->Label27->Caption(), "new");
}

TEST_F(SaveTest, SaveAsGivesANewNumberAndAsksBeforeReplacingAFile) {
    ASSERT_TRUE(saveAs(defaultPath()));
    const std::string first = data("Acme - Flyers - 1046.pjf");

    // Saved under a new name, the first file stays as it was.
    host->answerFile(dataFolder() + "copy.pjf");
    host->answer(forms::mrNo);
    Form1->SaveAs1Click(nullptr);
    EXPECT_EQ(Form1b->Edit14->Text(), "1047");
    EXPECT_EQ(data("Acme - Flyers - 1046.pjf"), first);
    EXPECT_EQ(data("jobnofile.dat"), "1048\r\n");
    EXPECT_EQ(jobList().size(), 20u);

    // Picking the first file again asks; No leaves it alone (the dialog, opened again, is
    // cancelled) and keeps the sheet new.
    host->answerFile(defaultPath());
    host->answer(forms::mrNo);
    host->answerFile("");
    Form1->SaveAs1Click(nullptr);
    EXPECT_EQ(newBoxTexts().back(), "Acme - Flyers - 1046.pjf already exists.\nDo you want to replace it?");
    EXPECT_EQ(data("Acme - Flyers - 1046.pjf"), first);
    EXPECT_EQ(Form1b->Label27->Caption(), "new");
    EXPECT_EQ(data("jobnofile.dat"), "1048\r\n");

    // Yes replaces it, and the file's record now carries the new number.
    host->answerFile(defaultPath());
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    Form1->SaveAs1Click(nullptr);
    EXPECT_NE(data("Acme - Flyers - 1046.pjf"), first);
    EXPECT_EQ(Form1b->Label27->Caption(), "existing");
    EXPECT_EQ(jobList()[0], "1048");
    EXPECT_EQ(jobList().size(), 20u);
    EXPECT_EQ(data("jobnofile.dat"), "1049\r\n");
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(SaveTest, SavedSheetOpensWithEveryFieldBack) {
    fillSlots();
    tick(2);
    Form1b->Edit23->setText("Ann");
    Form1b->Edit12->setText("INV 7");
    Form1b->Memo2->Lines().Add("Deliver before noon");
    host->answer(forms::mrNo);
    ASSERT_TRUE(saveAs(defaultPath()));
    const jobs::JobFileSheet saved = jobs::captureSheet();

    Form1->newjob();
    // Opened into the window already open, as a sheet usually is: a fresh showing would total the
    // slots, whose texts here are no numbers.
    Form1b->Show();
    host->answerFile(defaultPath());
    Form1->OpenFile1Click(nullptr);
    EXPECT_EQ(Form1b->Label27->Caption(), "existing");
    const jobs::JobFileSheet opened = jobs::captureSheet();
    EXPECT_EQ(opened.header, saved.header);
    EXPECT_EQ(slotDifferences(opened.slots, saved.slots), std::vector<std::string>{});
}

TEST_F(SaveTest, TheSaveCommandRefusesNumbersItCannotStore) {
    writeBytes(dataFolder() + "joblist3.dat", joined({"1050", "", "", "", "", "", "", "", "", "x.pjf"}));
    Form29->Edit1->setText("1046");
    for (const char* number : {"12x", "2147483648", "$10", "", "1050"}) {
        SCOPED_TRACE(number);
        Form1b->Edit14->setText(number);
        const std::size_t before = host->boxes().size();
        Form1->SaveFile1Click(nullptr);
        ASSERT_EQ(host->boxes().size(), before + 1);
        EXPECT_EQ(host->boxes().back().request.text,
                  std::string(number) == "1050"
                      ? "Invalid Input for Next Available Number, this Number is the same as an Existing Number"
                      : "Invalid Input for Job Number");
        EXPECT_EQ(Form1b->Edit14->Text(), number);
    }
    EXPECT_EQ(data("jobnofile.dat"), "1046\r\n");
}

// The number a new sheet was handed may be saved by another copy before this one saves: the sheet
// then takes the first free number instead of being refused.
TEST_F(SaveTest, AHandedOutNumberTakenMeanwhileGivesWayToTheNextFree) {
    writeBytes(dataFolder() + "joblist3.dat", joined({"1046", "", "", "", "", "", "", "", "", "theirs.pjf",
                                                      "1047", "", "", "", "", "", "", "", "", "more.pjf"}));
    ASSERT_EQ(Form29->Edit1->Text(), "1046");
    host->answer(forms::mrOk);
    host->answerFile(defaultPath("1048"));
    host->answer(forms::mrNo);
    Form1->SaveFile1Click(nullptr);
    EXPECT_EQ(Form1b->Edit14->Text(), "1048");
    EXPECT_EQ(newBoxTexts().front(),
              "Job No. 1046 has been used by another user in the meantime; this Quote/Job now "
              "has Job No. 1048.");
    EXPECT_EQ(jobList().size(), 30u);
    EXPECT_EQ(jobList()[20], "1048");
    EXPECT_EQ(data("jobnofile.dat"), "1049\r\n");
}

// A job list record always names the data folder, so a sheet read from elsewhere is saved there.
TEST_F(SaveTest, ASheetOpenedFromOutsideTheDataFolderIsSavedInsideIt) {
    const std::string outside = home() + "elsewhere/old.pjf";
    rtl::ForceDirectories(home() + "elsewhere");
    Form1b->Edit14->setText("2001");
    const std::string before = saveTo(outside);
    ASSERT_TRUE(open(outside));
    Form1b->Label27->setCaption("existing");

    host->answerFile(dataFolder() + "old.pjf");
    ASSERT_TRUE(saveAnsweringLocks());
    EXPECT_EQ(bytesOf(outside), before);
    EXPECT_EQ(Form1->SaveDialog1->FileName, dataFolder() + "old.pjf");
    EXPECT_EQ(jobList()[0], "2001");
    EXPECT_EQ(jobList()[9], dataFolder() + "old.pjf||");
}

TEST_F(SaveTest, DefaultNameAndLockNameKeepTheTextsAsTyped) {
    struct Case {
        const char* company;
        const char* expected;
    } cases[] = {{"", "No Company - Flyers - 1046.pjf"}, {"  ", "   - Flyers - 1046.pjf"}};
    for (const Case& c : cases) {
        Form1b->Edit2->setText(c.company);
        EXPECT_EQ(jobs::defaultFileName(), dataFolder() + c.expected);
    }
    EXPECT_EQ(jobs::jobFileLockPath("/elsewhere/ACME - Flyers - 1047.pjf"), dataFolder() + "ACME - Flyers - 1047.lok");
}

// A description of any length still gives a name the data folder takes, with the job number that
// keeps it unique; a typed name too long for the folder is refused with the reason, never saved.
TEST_F(SaveTest, ALongDescriptionGivesANameTheFolderTakesAndATooLongTypedNameIsExplained) {
    Form1b->Edit11->setText(std::string(310, 'd'));
    const std::string name = rtl::ExtractFileName(jobs::defaultFileName());
    const int room = rtl::longestRewritableName(dataFolder());
    EXPECT_EQ(static_cast<int>(name.size()), room);
    EXPECT_EQ(name.substr(0, 7), "Acme - ");
    EXPECT_EQ(name.substr(name.size() - 11), " - 1046.pjf");
    EXPECT_LE(room, 255 - 20) << "room for the scratch file of the atomic rewrite";

    const std::string tooLong = dataFolder() + std::string(static_cast<std::size_t>(room) + 1, 'x');
    host->answerFile(tooLong);
    host->answerFile("");
    EXPECT_FALSE(Form1->saveroutine());
    const std::string reason = "The file name is too long: names in this folder can have at most " +
                               std::to_string(room) + " characters. Please choose a shorter name.";
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{reason});
    EXPECT_EQ(data(rtl::ExtractFileName(tooLong)), "(missing)");

    ASSERT_TRUE(saveAs(dataFolder() + name));
    EXPECT_NE(data(name), "(missing)");
    EXPECT_TRUE(lockFiles().empty());
}

// A customer with accents (or a euro sign) names the job file in UTF-8, as the file system spells
// names; the titles and the recent-files menu show the name as typed, an "&" in it as typed too.
// A name of many such characters is shortened by whole characters to what the folder takes, and a
// file named in the old byte form opens and shows as before.
TEST_F(SaveTest, AccentedNamesAreUtf8FileNamesShownAsTypedAndShortenedByWholeCharacters) {
    Form1b->Edit2->setText("Caf\xE9 M\xFCller & S\x80ns");
    const std::string utf8 = "Caf\xC3\xA9 M\xC3\xBCller & S\xE2\x82\xACns - Flyers - 1046.pjf";
    const std::string typed = "Caf\xE9 M\xFCller & S\x80ns - Flyers - 1046.pjf";
    ASSERT_EQ(jobs::defaultFileName(), dataFolder() + utf8);
    host->answerFile(jobs::defaultFileName());
    ASSERT_TRUE(saveAnsweringLocks());
    EXPECT_NE(data(utf8), "(missing)");
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [" + typed + "]");
    EXPECT_TRUE(Form1->Caption().ends_with(" - [" + typed + "]")) << Form1->Caption();
    const std::string menu = Form1->Filename11->Caption();
    EXPECT_TRUE(menu.ends_with("Caf\xE9 M\xFCller && S\x80ns - Flyers - 1046.pjf")) << menu;
    EXPECT_EQ(jobs::recentFileCaption(1, "/a&b.pjf"), "2. /a&&b.pjf");

    // The old byte form: the texts' own bytes as the name. It shows as typed and opens.
    const std::string old = dataFolder() + "Caf\xE9 old.pjf";
    ASSERT_TRUE(rtl::CopyFile(dataFolder() + utf8, old, false));
    EXPECT_EQ(jobs::recentFileCaption(0, "/s/Caf\xE9 old.pjf"), "1. /s/Caf\xE9 old.pjf");
    Form1->newjob();
    Form1b->Show();
    host->answerFile(old);
    Form1->OpenFile1Click(nullptr);
    EXPECT_EQ(Form1b->Edit2->Text(), "Caf\xE9 M\xFCller & S\x80ns");
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [Caf\xE9 old.pjf]");

    // 170 characters of two bytes each: cut by whole characters, the number kept.
    Form1b->Edit2->setText(std::string(170, '\xE9'));
    const std::string name = rtl::ExtractFileName(jobs::defaultFileName());
    const int room = rtl::longestRewritableName(dataFolder());
    EXPECT_LE(static_cast<int>(name.size()), room);
    EXPECT_GE(static_cast<int>(name.size()), room - 1);
    EXPECT_TRUE(rtl::isUtf8(name));
    EXPECT_TRUE(name.ends_with(" - 1046.pjf") || name.ends_with(" - 1047.pjf")) << name;
}

// A name the folder cannot take is refused with the reason, and the save dialog opens again on it
// so that the user can choose another; the sheet stays changed until a name is accepted.
TEST_F(SaveTest, ARefusedNameOpensTheSaveDialogAgain) {
    const int room = rtl::longestRewritableName(dataFolder());
    const std::string tooLong = dataFolder() + std::string(static_cast<std::size_t>(room) + 1, 'x');
    Form1->JobSheetModified = true;
    host->answerFile(tooLong);
    host->answerFile(defaultPath());
    host->answer(forms::mrOk);  // the refusal
    ASSERT_TRUE(saveAnsweringLocks());
    EXPECT_EQ(newBoxTexts().front(), "The file name is too long: names in this folder can have at most " +
                                         std::to_string(room) + " characters. Please choose a shorter name.");
    EXPECT_EQ(data(rtl::ExtractFileName(tooLong)), "(missing)");
    EXPECT_NE(data("Acme - Flyers - 1046.pjf"), "(missing)");

    Form1->JobSheetModified = true;
    Form1->AskFileNameOnSave = true;
    host->answerFile(tooLong);
    host->answerFile("");
    host->answer(forms::mrOk);
    EXPECT_FALSE(Form1->saveroutine());  // refused, then the dialog cancelled
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(host->fileRequests().size(), 4u);
}

// The quote question needs a quote item on the sheet and a quote slot, present or not, that is
// still costed automatically.
TEST_F(SaveTest, CostingLockQuestionsFollowTheItemsAndTheirSlots) {
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        jobs::slotStore().slot(s).setFlag("RadioButton1", false);
        jobs::slotStore().slot(s).setFlag("RadioButton7", false);
    }
    tick(jobs::SlotNumber(true, 2));
    jobs::slotStore().slot(jobs::SlotNumber(true, 5)).setFlag("RadioButton1", true);
    host->answerFile(defaultPath());
    host->answer(forms::mrYes);
    ASSERT_TRUE(Form1->saveroutine());
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{kQuoteLockQuestion});
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        EXPECT_FALSE(jobs::slotStore().slot(jobs::SlotNumber(true, item)).flag("RadioButton1"));
        EXPECT_TRUE(jobs::slotStore().slot(jobs::SlotNumber(true, item)).flag("RadioButton2"));
    }
}

}  // namespace
