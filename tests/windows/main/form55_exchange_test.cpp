/*
 * Exercises copying jobs and settings between the data folder and another folder: import, export
 * and synchronization, each started from a TForm1 menu command that opens Form55. A test puts
 * files with chosen ages in the folders, queues replies for the questions it expects, then calls
 * exchange() and compares files, job lists and message boxes. Replies are used in the order they
 * are queued, so that order has to follow the order in which the files are handled. Modification
 * times decide which copy of a job wins, and a .lok file in the destination holds its file back.
 */
#include "windows/main/form55.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/exchange_fixture.h"
#include "jobs/folder_exchange.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "windows/main/form1.h"
#include "windows/main/form26a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using jobs_test::listRecord;
using jobs_test::SampleJob;
using Command = void (TForm1::*)(forms::TObject*);

// Closes the final message of a job import and of a settings export. The doubled ampersand is part
// of the text as the message box receives it.
const std::string kUnchanged =
    "Please note the settings for the incremental no. && directory location are not changed.";

// Gives the data folder two empty job lists and leaves the other folder without any, so a test
// that needs a list on the other side writes it itself.
class ExchangeWindowTest : public jobs_test::ExchangeTest {
protected:
    ExchangeWindowTest() {
        writeBytes(dataFolder() + "joblist3.dat", "");
        writeBytes(dataFolder() + "joblist.dat", "");
    }
    // The menu command opens the window; the folder is opened and the action button pressed.
    void exchange(Command command, const std::string& folder) {
        // Registered before the command is called, since the window is opened and closed within
        // that call. The folder is captured by value, so the handler has its own copy.
        host->onModal("TForm55", [folder](forms::TForm&) {
            // The fixture's folder names end in a delimiter, because file names are appended to
            // them directly; the list box is given the path without it.
            Form55->DirectoryListBox1->setDirectory(rtl::ExcludeTrailingPathDelimiter(folder));
            Form55->Button1->Click();
            // A refused folder leaves the result at mrNone and the window open. Cancelling here
            // ends the modal run, while a finished exchange keeps the result it has set.
            if (Form55->ModalResult() == forms::mrNone) Form55->setModalResult(forms::mrCancel);
        });
        (Form1->*command)(nullptr);
    }
    // The file's modification time, seconds after a fixed moment.
    static void age(const std::string& path, int seconds) {
        // Going back a day keeps the offsets used here, 900 seconds at most, in the past. The base
        // is read from the clock on each call, so ages are comparable in whole seconds and not
        // below that.
        const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        std::filesystem::last_write_time(path, base + std::chrono::seconds(seconds));
    }
    // The age is set after the bytes are written, because writing would give the file the current
    // time again.
    void put(const std::string& folder, const std::string& name, const std::string& bytes, int seconds) {
        writeBytes(folder + name, bytes);
        age(folder + name, seconds);
    }
    // Gives an empty string when no box was shown, where back() on an empty vector would be
    // undefined.
    std::string lastBox() const { return newBoxTexts().empty() ? "" : newBoxTexts().back(); }
};

TEST(ExchangeRules, NamesNeverTransferredAndLockNames) {
    // xpath.dat is held back but path.dat.bak is not, so path.dat counts at the end of a name. The
    // second list has Joblist.dat with a capital, which passes: the comparison depends on letter
    // case.
    for (const char* name : {"jobnofile.dat", "joblist3.dat", "joblist.dat", "joblist3dirread.dat", "joblisttemp.dat",
                             "path.dat", "xpath.dat", "A.lok", "joblistlock.dat"})
        EXPECT_TRUE(jobs::neverTransferred(name)) << name;
    for (const char* name : {"settings.dat", "A.pjf", "Joblist.dat", "path.dat.bak"})
        EXPECT_FALSE(jobs::neverTransferred(name)) << name;
    // settings.dat and costs.dat share one lock, so holding either blocks both, and folders.dat
    // has a lock name without the s. mysettings.dat takes its own name with .lok, which shows that
    // the special names are matched whole and not by their ending.
    const struct {
        const char* path;
        const char* lock;
    } locks[] = {{"/o/A.pjf", "/o/A.lok"},
                 {"/o/settings.dat", "/o/costsettings.lok"},
                 {"/o/costs.dat", "/o/costsettings.lok"},
                 {"/o/folders.dat", "/o/folder.lok"},
                 {"/o/mysettings.dat", "/o/mysettings.lok"}};
    for (const auto& l : locks) EXPECT_EQ(jobs::exchangeLockPath(l.path), l.lock) << l.path;
}

TEST_F(ExchangeWindowTest, TheDataFolderItselfIsRefusedByAnyPath) {
    put(otherFolder(), "A.pjf", "a", 100);
    // The link gives the data folder a second path that differs as text, so comparing the two
    // strings would not be enough to recognise it.
    std::filesystem::create_directory_symlink(rtl::ExcludeTrailingPathDelimiter(dataFolder()), otherFolder() + "link");
    const std::string refusal = "The directory you have specified \"" + dataFolder() +
                                "\" is the same as your current working directory.\n\rThis directory needs to be "
                                "different to perform this operation.";
    // The three spellings are the plain path, the link and a path through the parent folder. The
    // refusal is expected to name the data folder's usual path for all of them, not the spelling
    // that was chosen.
    for (const std::string& folder : {dataFolder(), otherFolder() + "link", otherFolder() + "../data/"}) {
        exchange(&TForm1::ImportJobsFromAnotherLocation1Click, folder);
        EXPECT_EQ(lastBox(), refusal) << folder;
    }
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "A.pjf"));
    // Another letter case names another folder on Linux, but is refused all the same.
    EXPECT_TRUE(jobs::sameExchangeFolder(rtl::UpperCase(dataFolder()), dataFolder()));
    EXPECT_FALSE(jobs::sameExchangeFolder(otherFolder(), dataFolder()));
}

TEST_F(ExchangeWindowTest, ImportCopiesNewerJobsOnlySkipsLockedOnesAndRebuildsTheLists) {
    // Four jobs, one for each outcome: A is newer in the other folder and is copied, B has the
    // same age and stays, C is missing here and is copied, and D is missing here too but is held
    // back by its lock.
    put(dataFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1", .description = "local A"}), 100);
    put(otherFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1", .description = "other A"}), 200);
    put(dataFolder(), "B.pjf", jobs_test::jobFileBytes({.number = "2", .description = "local B"}), 100);
    put(otherFolder(), "B.pjf", jobs_test::jobFileBytes({.number = "2", .description = "other B"}), 100);
    put(otherFolder(), "C.pjf", jobs_test::jobFileBytes({.number = "3", .description = "other C"}), 100);
    put(otherFolder(), "D.pjf", jobs_test::jobFileBytes({.number = "4", .description = "other D"}), 100);
    // The lock file's text is also the message: the first box is expected to repeat it without the
    // line end.
    const std::string held = "The " + dataFolder() + "D.pjf file is locked by bob on 1/1/2025 at 9:00am.";
    writeBytes(dataFolder() + "D.lok", held + "\r\n");
    // The local list has A in a folder; the other list has C in one.
    writeBytes(dataFolder() + "joblist3.dat", listRecord("1", dataFolder() + "A.pjf", "Local"));
    // The other folder's list names its jobs by data folder paths. It gives A no folder and C the
    // folder Theirs, so the merged list has to take A's folder from here and C's from there.
    writeBytes(otherFolder() + "joblist3.dat",
               listRecord("1", dataFolder() + "A.pjf", "") + listRecord("3", dataFolder() + "C.pjf", "Theirs"));
    exchange(&TForm1::ImportJobsFromAnotherLocation1Click, otherFolder());

    EXPECT_EQ(jobs_test::JobFileLine(bytesOf(dataFolder() + "A.pjf"), 1), "other A");
    EXPECT_EQ(jobs_test::JobFileLine(bytesOf(dataFolder() + "B.pjf"), 1), "local B");
    EXPECT_EQ(jobs_test::JobFileLine(bytesOf(dataFolder() + "C.pjf"), 1), "other C");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "D.pjf"));
    // Another user's lock must survive the import unchanged, while the lock for A, a file that was
    // copied, must not be left behind.
    EXPECT_EQ(bytesOf(dataFolder() + "D.lok"), held + "\r\n");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "A.lok"));

    const auto list = records(bytesOf(dataFolder() + "joblist3.dat"));
    // A, B and C are listed although B stood in neither list, so the list is rebuilt from the job
    // files. D has no file here and gets no record. Field 6 is the description, and field 9 the
    // path with the folder after two bars.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0][6], "other A");
    EXPECT_EQ(list[0][9], dataFolder() + "A.pjf||Local");
    EXPECT_EQ(list[2][9], dataFolder() + "C.pjf||Theirs");
    const std::vector<std::string> boxes = newBoxTexts();
    // The first box and the last two are checked by position from either end, so other boxes may
    // come between them.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], held);
    EXPECT_EQ(boxes[boxes.size() - 2], "The Job List and Pending Lists have been updated");
    EXPECT_EQ(boxes.back(),
              "The files have been successfully imported, with the exception of the file(s) that were "
              "locked.\n\r\n\r" +
                  kUnchanged);
}

TEST_F(ExchangeWindowTest, ASingleJobFromAFolderWithoutAListKeepsTheLocalFoldersAndTheBarAtZero) {
    put(dataFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1"}), 100);
    writeBytes(dataFolder() + "joblist3.dat", listRecord("1", dataFolder() + "A.pjf", "Local"));
    put(otherFolder(), "B.pjf", jobs_test::jobFileBytes({.number = "2"}), 100);
    exchange(&TForm1::ImportJobsFromAnotherLocation1Click, otherFolder());
    // With a single file to copy the bar is expected to stay at its start.
    EXPECT_EQ(Form26a->ProgressBar1->Position(), 0);
    const auto list = records(bytesOf(dataFolder() + "joblist3.dat"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][9], dataFolder() + "A.pjf||Local");
    // B has no folder in any list, so its record holds the bare path without the two bars.
    EXPECT_EQ(list[1][9], dataFolder() + "B.pjf");
    EXPECT_EQ(lastBox(), "The files have been successfully imported.\n\r\n\r" + kUnchanged);
    // A missing file and a folder both give 0.0 instead of an error.
    EXPECT_EQ(TForm55::FileLastModified2(otherFolder() + "missing.pjf"), 0.0);
    EXPECT_EQ(TForm55::FileLastModified2(otherFolder()), 0.0);
}

TEST_F(ExchangeWindowTest, SettingsExportAsksOncePerExistingFileAndCopiesOnlyTheYeses) {
    for (const char* name : {"addressbook.dat", "costs.dat", "folders.dat", "settings.dat"})
        put(dataFolder(), name, std::string("local ") + name, 300);
    // Two of the four files already exist in the other folder, so two questions are expected.
    // costs.dat and folders.dat have nothing to replace and are copied without one.
    put(otherFolder(), "addressbook.dat", "theirs", 100);
    put(otherFolder(), "settings.dat", "theirs", 100);
    host->answer(forms::mrYes);  // addressbook.dat
    host->answer(forms::mrNo);   // settings.dat
    exchange(&TForm1::ExportSettingstoanotherLocation1Click, otherFolder());

    EXPECT_EQ(bytesOf(otherFolder() + "addressbook.dat"), "local addressbook.dat");
    EXPECT_EQ(bytesOf(otherFolder() + "settings.dat"), "theirs");
    EXPECT_EQ(bytesOf(otherFolder() + "costs.dat"), "local costs.dat");
    // The first three are names held back in any exchange. The fourth is the lock shared by
    // costs.dat and settings.dat, which must be gone from the destination afterwards.
    for (const char* never : {"jobnofile.dat", "joblist3.dat", "joblist.dat", "costsettings.lok"})
        EXPECT_FALSE(rtl::FileExists(otherFolder() + never)) << never;
    const std::vector<std::string> boxes = newBoxTexts();
    ASSERT_EQ(boxes.size(), 3u);
    // The two dates in the question depend on when the test runs, so the start of the text and one
    // later phrase are compared instead of the whole.
    EXPECT_TRUE(boxes[0].starts_with("The file '" + otherFolder() +
                                     "addressbook.dat' already exists.\n\r\n\rWould you "
                                     "want to replace the existing file\n\r\n\rmodified: "));
    EXPECT_NE(boxes[1].find("with this exported file?"), std::string::npos);
    EXPECT_EQ(boxes[2],
              // A new data folder holds the default reports' templates too.
              "These files have been exported: addressbook.dat, admin_1.dat, admin_2.dat, admin_3.dat, costs.dat, "
              "folders.dat\n\r\n\rThese files have "
              "not been exported: settings.dat (the existing file was kept)\n\r\n\r" +
                  kUnchanged);
}

// The final message names what came across and what did not, and why; only when every file came
// across does it say so in one line.
TEST_F(ExchangeWindowTest, SettingsImportSaysWhichFilesWereImportedAndWhichNot) {
    for (const char* name : {"addressbook.dat", "costs.dat", "folders.dat", "history.dat", "settings.dat"}) {
        put(otherFolder(), name, std::string("theirs ") + name, 300);
        put(dataFolder(), name, std::string("local ") + name, 100);
    }
    // units.dat is missing in the data folder, so it comes in without a question and needs no
    // reply below.
    put(otherFolder(), "units.dat", "theirs units.dat", 300);
    const std::string held = "The " + dataFolder() + "history.dat file is locked by bob on 1/1/2025 at 9:00am.";
    writeBytes(dataFolder() + "history.lok", held + "\r\n");
    host->answer(forms::mrNo);   // addressbook.dat
    host->answer(forms::mrYes);  // costs.dat
    host->answer(forms::mrNo);   // folders.dat
    // The lock message uses up a reply as well. Without this one the No meant for settings.dat
    // would answer it, and the question about settings.dat would have none.
    host->answer(forms::mrOk);   // history.dat's lock is held
    host->answer(forms::mrNo);   // settings.dat
    exchange(&TForm1::ImportSettingsfromanotherLocation1Click, otherFolder());
    EXPECT_EQ(bytesOf(dataFolder() + "costs.dat"), "theirs costs.dat");
    EXPECT_EQ(bytesOf(dataFolder() + "settings.dat"), "local settings.dat");
    // Files the user kept are named first and locked ones after them, so history.dat stands last
    // here although it was handled before settings.dat.
    EXPECT_EQ(lastBox(),
              "These files have been imported: costs.dat, units.dat\n\r\n\rThese files have not been imported: "
              "addressbook.dat (the existing file was kept), folders.dat (the existing file was kept), settings.dat "
              "(the existing file was kept), history.dat (locked by another user)");

    // The second run asks about four files. history.dat is no longer locked and joins the three
    // that were kept, while costs.dat and units.dat are deleted from the data folder below and so
    // come in without a question. With no lock in the way, history.dat takes its alphabetical
    // place in the message.
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    std::filesystem::remove(dataFolder() + "history.lok");
    for (const char* name : {"costs.dat", "units.dat"}) std::filesystem::remove(dataFolder() + name);
    exchange(&TForm1::ImportSettingsfromanotherLocation1Click, otherFolder());
    EXPECT_EQ(lastBox(),
              "These files have been imported: costs.dat, units.dat\n\r\n\rThese files have not been imported: "
              "addressbook.dat (the existing file was kept), folders.dat (the existing file was kept), history.dat "
              "(the existing file was kept), settings.dat (the existing file was kept)");
}

// The chosen folder's whole path stands under the folder list, wherever the user goes.
TEST_F(ExchangeWindowTest, TheWindowShowsTheFullPathOfTheChosenFolder) {
    rtl::ForceDirectories(otherFolder() + "backup/2026");
    host->onModal("TForm55", [this](forms::TForm&) {
        Form55->DirectoryListBox1->setDirectory(otherFolder() + "backup");
        EXPECT_EQ(Form55->Label3->Caption(), otherFolder() + "backup");
        EXPECT_TRUE(Form55->Label3->Visible());
        const std::vector<std::string> entries = Form55->DirectoryListBox1->Items().items();
        // The entry is looked up by name because the list may hold other entries before it, and
        // userOpen needs a position.
        const auto at = std::find(entries.begin(), entries.end(), "2026");
        ASSERT_NE(at, entries.end());
        Form55->DirectoryListBox1->userOpen(static_cast<int>(at - entries.begin()));
        EXPECT_EQ(Form55->Label3->Caption(), otherFolder() + "backup/2026");
        Form55->setModalResult(forms::mrCancel);
    });
    Form1->ImportJobsFromAnotherLocation1Click(nullptr);
}

TEST_F(ExchangeWindowTest, SynchronizeLeavesTheNewerCopyAndTheSameJobListInBothFolders) {
    // A is newer here, B is newer there and C exists in the other folder alone, so copies have to
    // go in both directions within one run.
    put(dataFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1", .description = "newer here"}), 300);
    put(otherFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1", .description = "older there"}), 100);
    put(dataFolder(), "B.pjf", jobs_test::jobFileBytes({.number = "2", .description = "older here"}), 100);
    put(otherFolder(), "B.pjf", jobs_test::jobFileBytes({.number = "2", .description = "newer there"}), 300);
    put(otherFolder(), "C.pjf", jobs_test::jobFileBytes({.number = "3", .description = "only there"}), 100);
    // No reply is queued: in a synchronization the newer settings file replaces the older one
    // without a question.
    put(dataFolder(), "settings.dat", "local settings", 300);
    put(otherFolder(), "settings.dat", "old settings", 100);
    // This is by far the newest file of the test, at 900 seconds, so age alone would copy it. The
    // number kept in the data folder has to stay as it was, and is read before the exchange for
    // that comparison.
    put(otherFolder(), "jobnofile.dat", "900", 900);
    writeBytes(dataFolder() + "joblist3.dat", listRecord("1", dataFolder() + "A.pjf", "Here"));
    writeBytes(otherFolder() + "joblist3.dat", listRecord("3", dataFolder() + "C.pjf", "There"));
    const std::string jobNumber = bytesOf(dataFolder() + "jobnofile.dat");
    exchange(&TForm1::SychroniseSettingsJobwithRemoteLocation1Click, otherFolder());

    for (const std::string& folder : {dataFolder(), otherFolder()}) {
        EXPECT_EQ(jobs_test::JobFileLine(bytesOf(folder + "A.pjf"), 1), "newer here") << folder;
        EXPECT_EQ(jobs_test::JobFileLine(bytesOf(folder + "B.pjf"), 1), "newer there") << folder;
        EXPECT_EQ(jobs_test::JobFileLine(bytesOf(folder + "C.pjf"), 1), "only there") << folder;
        EXPECT_EQ(bytesOf(folder + "settings.dat"), "local settings") << folder;
    }
    EXPECT_EQ(bytesOf(dataFolder() + "jobnofile.dat"), jobNumber);
    // The two lists must agree byte for byte, so the other folder's list also holds data folder
    // paths.
    EXPECT_EQ(bytesOf(dataFolder() + "joblist3.dat"), bytesOf(otherFolder() + "joblist3.dat"));
    const auto list = records(bytesOf(dataFolder() + "joblist3.dat"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0][9], dataFolder() + "A.pjf||Here");
    EXPECT_EQ(list[2][9], dataFolder() + "C.pjf||There");
    EXPECT_EQ(lastBox(), "The files have been successfully synchronized");
}

TEST_F(ExchangeWindowTest, ExportKeepsEachJobsFolderInTheOtherFoldersList) {
    put(dataFolder(), "A.pjf", jobs_test::jobFileBytes({.number = "1"}), 100);
    writeBytes(dataFolder() + "joblist3.dat", listRecord("1", dataFolder() + "A.pjf", "Local"));
    put(otherFolder(), "X.pjf", jobs_test::jobFileBytes({.number = "9", .description = "theirs"}), 100);
    // X is listed by its path in the other folder. After the export its record is expected with a
    // data folder path, like A's, and still with its own folder name.
    writeBytes(otherFolder() + "joblist3.dat",
               listRecord("1", dataFolder() + "A.pjf", "") + listRecord("9", otherFolder() + "X.pjf", "Their Folder"));
    exchange(&TForm1::ExportQuotesJobstoAnotherLocation1Click, otherFolder());

    EXPECT_EQ(bytesOf(otherFolder() + "A.pjf"), bytesOf(dataFolder() + "A.pjf"));
    const auto list = records(bytesOf(otherFolder() + "joblist3.dat"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][9], dataFolder() + "A.pjf||Local");
    // The description was not passed to listRecord, so it has to come from the job file X.pjf.
    EXPECT_EQ(list[1][6], "theirs");
    EXPECT_EQ(list[1][9], dataFolder() + "X.pjf||Their Folder");
    // Unlike joblist3.dat, the plain list written beside it names the job by its path in the other
    // folder.
    EXPECT_EQ(linesOf(bytesOf(otherFolder() + "joblist.dat")).at(0), otherFolder() + "A.pjf");
    // The data folder's own lists are not touched by an export.
    EXPECT_EQ(bytesOf(dataFolder() + "joblist3.dat"), listRecord("1", dataFolder() + "A.pjf", "Local"));
    EXPECT_EQ(lastBox(), "The files have been successfully exported");
}

TEST_F(ExchangeWindowTest, TheModesNoteComesOnceASecondAfterOpening) {
    // A null start marks the command that shows no note at all.
    const struct {
        Command command;
        const char* start;
    } cases[] = {
        {&TForm1::ImportJobsFromAnotherLocation1Click, "Please note if a quote/job is imported"},
        {&TForm1::ExportQuotesJobstoAnotherLocation1Click, "Please note if a quote/job is exported"},
        {&TForm1::SychroniseSettingsJobwithRemoteLocation1Click, "Please note with the synchronization"},
        {&TForm1::ImportSettingsfromanotherLocation1Click, nullptr},
    };
    for (const auto& c : cases) {
        // Boxes from earlier cases stay in the list, so each case counts from the number already
        // there. The handler gets its own copy of that number.
        const std::size_t before = newBoxTexts().size();
        host->onModal("TForm55", [this, before](forms::TForm& f) {
            // The cast to a reference throws if the running clock is not the virtual one, so the
            // test cannot silently wait on real time.
            auto& clock = dynamic_cast<rtl::VirtualClock&>(rtl::clock());
            // At 999 ms nothing may appear, at 1000 ms the note is due, and a further second must
            // not bring it again. Moving the clock is not enough: ProcessMessages has to run for
            // the timer to be served.
            clock.advance(999);
            forms::Application->ProcessMessages();
            EXPECT_EQ(newBoxTexts().size(), before);
            clock.advance(1);
            forms::Application->ProcessMessages();
            clock.advance(1000);
            forms::Application->ProcessMessages();
            f.setModalResult(forms::mrCancel);
        });
        (Form1->*c.command)(nullptr);
        const std::vector<std::string> boxes = newBoxTexts();
        ASSERT_EQ(boxes.size(), before + (c.start ? 1 : 0));
        if (c.start) {
            EXPECT_TRUE(boxes.back().starts_with(c.start)) << boxes.back();
        }
    }
}

}  // namespace
