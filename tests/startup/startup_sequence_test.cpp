/*
 * Starts the program on a copy of the default data folder and checks what a user would meet:
 * message boxes, locks, captions, menus, recovery of settings and the close. A test first changes
 * files on disk, queues answers on the scripted host and then calls start(). Afterwards it reads
 * the global windows such as Form1 and Form4, the run state and the files. Answers, modal handlers
 * and the clock have to be in place before start(), because start-up runs through to its end
 * inside that call. Tests that change an edition marker, or want stored settings read anew, call
 * restart() first.
 */
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup_sequence_fixture.h"
#include "windows/job/form1b.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"
#include "windows/main/form55.h"
#include "windows/main/form56.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>

namespace {

using startup_test::msAt;
using startup_test::StartupSequenceTest;

// Searches the host's record of shown forms, which keeps a form after it has closed, so a dialog
// that came and went during start() is still found. It takes the instance name, "Form56", while
// onModal() takes the class name, "TForm56".
bool formShown(const testing_support::ScriptedHost& host, const std::string& name) {
    const auto& shown = host.shownForms();
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

// --- Required data files -----------------------------------------------------------------------

constexpr std::array<const char*, 6> kRequired = {"jobnofile.dat", "joblist.dat", "joblist3.dat",
                                                  "settings.dat",  "costs.dat",   "addressbook.dat"};

// The parameter is an index into kRequired, and the order of that array is the order in which
// start-up has to check the files.
class RequiredFileTest : public StartupSequenceTest, public ::testing::WithParamInterface<std::size_t> {};

// The named file and every file after it are missing: only the first is named.
TEST_P(RequiredFileTest, TheFirstMissingFileEndsTheProgram) {
    const std::size_t first = GetParam();
    // Deleting the whole tail, not just one file, is what tests the order. With first = 2,
    // joblist3.dat, settings.dat, costs.dat and addressbook.dat are all gone, and a check that
    // began elsewhere would name another file than joblist3.dat.
    for (std::size_t i = first; i < kRequired.size(); ++i) rtl::DeleteFile(dataFile(kRequired[i]));
    // Queued before start(), since the box opens and wants its answer inside that call.
    host->answer(forms::mrOk);
    start();

    // An ASSERT, because the next line takes element 0 and a second box would mean that the checks
    // went on after the first missing file.
    ASSERT_EQ(host->boxes().size(), 1u);
    const auto& box = host->boxes()[0].request;
    EXPECT_EQ(box.text,
              "The '" + dataFolder() + kRequired[first] + "' file cannot be found. This program will terminate.");
    EXPECT_EQ(box.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(box.buttons, forms::mbOK);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form1->StartupAborted);
    // A refresh timer left running would go on working with data files that start-up has just
    // found missing.
    EXPECT_FALSE(Form1->Timer1->Enabled());
    // The close after the message asks nothing and leaves path.dat naming the same folder and user.
    const startup::PathFileContent content = startup::readPathFile(pathDat());
    EXPECT_EQ(content.dataFolderLine, dataFolder());
    EXPECT_EQ(content.userName, "anna");
}

// The end of Range is exclusive, so the indexes run from 0 to 5 and each required file is the
// first missing one once.
INSTANTIATE_TEST_SUITE_P(EachInTurn, RequiredFileTest, ::testing::Range<std::size_t>(0, kRequired.size()));

// Another user's lock on the book is passed over quietly: the book is read, read-only.
TEST_F(StartupSequenceTest, StartUpReadsTheAddressBookIntoTheMainWindowsList) {
    writeBytes(dataFile("addressbook.dat"),
               "Mr\r\nJohn\r\nSmith\r\nAcme Print\r\n\r\n\r\n\r\n\r\n0123\r\n\r\n\r\n\r\n#\r\n");
    const std::string theirs = "The Address Book file is locked by bob on 1/3/2024 at 9:00am.\r\n";
    writeBytes(dataFile("addressbook.lok"), theirs);
    start();

    EXPECT_TRUE(boxTexts().empty());
    ASSERT_EQ(Form1->ListBox1->Items().Count(), 1);
    EXPECT_EQ(Form1->ListBox1->Items()[0], "John Smith, Acme Print, Tel. 0123");
    // The disabled button is the visible sign that the book was opened read-only.
    EXPECT_FALSE(Form21->Button2->Enabled());
    // The lock belongs to another user, so start-up may neither remove it nor put its own line in
    // its place.
    EXPECT_EQ(bytesOf(dataFile("addressbook.lok")), theirs);
}

TEST_F(StartupSequenceTest, AMissingPathFileEndsTheProgramWithoutWritingOne) {
    // The fixture's constructor has already written path.dat, so it has to be taken away again
    // here.
    rtl::DeleteFile(pathDat());
    host->answer(forms::mrOk);
    start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The '" + pathDat() +
                                                   "' file could not be found. This program will terminate."});
    EXPECT_TRUE(ended());
    // A normal close rewrites path.dat, so this shows that the close after a failed start leaves
    // that write out.
    EXPECT_FALSE(rtl::FileExists(pathDat()));
}

// --- A whole start and a quiet close -------------------------------------------------------------

TEST_F(StartupSequenceTest, StartsOnTheDefaultDataFolderWithoutABox) {
    // This lock also names another user, but unlike the address book's lock it is expected to be
    // gone after start-up.
    writeBytes(dataFile("joblist3.lok"), "The Job List file is locked by bob on 1/3/2024 at 9:00am.\r\n");
    start();

    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(startup::run().DataFolder, dataFolder());
    EXPECT_EQ(startup::run().UserName, "anna");
    EXPECT_TRUE(startup::run().PathFileLoaded);
    EXPECT_TRUE(startup::run().QuietLocks);
    EXPECT_TRUE(Form1->UnsavedNewSheet);
    EXPECT_TRUE(Form1->AskFileNameOnSave);
    // The new sheet counts as unsaved but not as modified. Only the modified flag leads to the
    // question on closing, which is why a close straight after start-up asks nothing.
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_FALSE(formShown(*host, "Form56"));
    // A leftover job-list lock is cleared without a question.
    EXPECT_FALSE(rtl::FileExists(dataFile("joblist3.lok")));
    // The refresh timers run once start-up has finished, from the times of the two watched files.
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer2->Enabled());
    // The remembered stamps must equal those on disk once start-up is over. An older stamp would
    // make an untouched file look changed at the next refresh.
    EXPECT_EQ(Form1->FolderFileSeenStamp, rtl::fileStamp(dataFile("folders.dat")));
    EXPECT_EQ(Form1->JobListSeenStamp, rtl::fileStamp(dataFile("joblist3.dat")));

    const forms::TTreeNode* root = Form1->tv_eg1->Items().GetFirstNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ImageIndex(), 2);
    // Guards the next line, which follows the pointer: a tree with nodes but no selection would
    // otherwise crash the test, not fail it.
    ASSERT_NE(Form1->tv_eg1->Selected(), nullptr);
    EXPECT_EQ(Form1->tv_eg1->Selected()->Text(), "Current Quotes and Jobs");
    // The lock around the folder list has to be released again by the time start-up ends.
    EXPECT_FALSE(rtl::FileExists(dataFile("folder.lok")));
}

TEST_F(StartupSequenceTest, ClosingWithoutChangesAsksNothingAndRewritesPathDat) {
    start();
    Form1->Close();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(ended());
    // The fixture wrote only the first two lines, folder and user. The fourteen numbers after them
    // are added by the program when it closes.
    const std::vector<std::string> expected = {dataFolder(), "anna", "49", "49",  "42",  "60", "108", "141",
                                               "99",         "55",   "40", "130", "177", "4",  "4",   "90"};
    EXPECT_EQ(rtl::readAllLines(pathDat()), expected);
}

// One answer to the save question and whether the program is expected to end after it. The name
// becomes part of the test's name.
struct CloseCase {
    const char* name;
    int answer;
    bool closes;
};

// Each case starts its own program, because an answer that closes it leaves nothing for the next
// case to work with.
class CloseWithChangesTest : public StartupSequenceTest, public ::testing::WithParamInterface<CloseCase> {};

// Yes saves first; the empty sheet fails its checks, so the program stays open as it does for
// Cancel.
TEST_P(CloseWithChangesTest, AsksToSaveAndWritesPathDatOnlyWhenClosing) {
    start();
    // Taken after start(), so that only a write made by the close can make a difference. A close
    // writes sixteen lines over the fixture's two, so comparing bytes shows the write even though
    // folder and user stay the same.
    const std::string before = bytesOf(pathDat());
    // Setting the flag stands in for an edit and leaves the sheet empty, which is what makes the
    // save fail its checks in the Yes case.
    Form1->JobSheetModified = true;
    // The queued answer goes to the first box, the save question. The automatic OK then serves the
    // box that a refused save adds, which has no queued answer of its own.
    host->answer(GetParam().answer);
    host->setAutoOk(true);
    Form1->Close();

    ASSERT_FALSE(boxTexts().empty());
    EXPECT_EQ(boxTexts()[0], "Save changes to Job Sheet?");
    // No and Cancel end with the question itself, one box. Yes adds the message of the failed
    // check, which makes two.
    EXPECT_EQ(boxTexts().size(), GetParam().answer == forms::mrYes ? 2u : 1u) << "the check that refused the save";
    EXPECT_EQ(host->boxes()[0].request.buttons, forms::mbYes | forms::mbNo | forms::mbCancel);
    EXPECT_EQ(ended(), GetParam().closes);
    // The file must change exactly when the program closes. A write after Cancel or a refused save
    // would fail here just as a missing write after No would.
    EXPECT_EQ(bytesOf(pathDat()) != before, GetParam().closes);
}

// The lambda turns each case's name into the test's suffix, so the names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, CloseWithChangesTest,
                         ::testing::Values(CloseCase{"No", forms::mrNo, true},
                                           CloseCase{"Cancel", forms::mrCancel, false},
                                           CloseCase{"YesButNotSaved", forms::mrYes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Captions that follow the settings ----------------------------------------------------------

// The tax mode is stored by the settings write and read back by the next start.
TEST_F(StartupSequenceTest, TheTaxModeDecidesThePriceCaptionsAndTaxNotes) {
    // The button is held as a pointer to member, not as a pointer to the control, because
    // restart() destroys the windows. Applying it to Form4 after each restart reaches the button
    // of the current window.
    struct Case {
        forms::TRadioButton* TForm4::*mode;
        bool notApplicable;
    };
    for (const Case c : {Case{&TForm4::RadioButton2, false}, Case{&TForm4::RadioButton3, true}}) {
        SCOPED_TRACE(c.notApplicable ? "Not Applicable" : "Costs Excluding Tax");
        // Each round begins with a new program, so no caption set in the round before can satisfy
        // the checks.
        restart();
        start();
        (Form4->*c.mode)->setChecked(true);
        // Only the stored file carries the mode over the restart below: the windows are built
        // anew, so a checked button afterwards can only come from what was written here.
        startup::settingswrite();
        restart();
        start();
        ASSERT_TRUE((Form4->*c.mode)->Checked());
        // The tax names and the rate are taken from the loaded settings, so the expected captions
        // follow the default file and are not fixed in the test.
        const std::string shortName = Form4->Edit8->Text();
        for (forms::TLabel* price : {Form1b->Label58, Form1b->Label59, Form1b->Label60, Form1b->Label61})
            EXPECT_EQ(price->Caption(), c.notApplicable ? "" : "Incl. (" + shortName + ")");
        const std::string note = c.notApplicable
                                     ? ""
                                     : "Please note all prices exclude " + Form4->Edit7->Text() + " (" + shortName +
                                           ") at " + Form4->Edit9->Text() + "% unless otherwise stated";
        // The same note stands in three windows, and each has to be filled, or emptied, by
        // start-up.
        for (forms::TLabel* label : {Form4->Label148, Form9->Label7, Form1b->Label57})
            EXPECT_EQ(label->Caption(), note);
        // These further labels are checked only for the mode without tax, where they have to be
        // blank. The other mode makes no statement about them.
        if (c.notApplicable) {
            for (forms::TLabel* label : {Form1b->Label55, Form1b->Label56, Form2->Label248, Form2->Label121})
                EXPECT_EQ(label->Caption(), "");
        }
    }
}

// --- Settings recovery ---------------------------------------------------------------------------

struct SizeCase {
    // Exact length in bytes of the damaged settings.dat, and whether recovery is expected to be
    // offered for it.
    std::size_t size;
    bool offered;
};

// Runs start-up with a settings.dat just below and just at the limit, so that length is the only
// difference between the two cases.
class SettingsSizeTest : public StartupSequenceTest, public ::testing::WithParamInterface<SizeCase> {};

// A damaged settings.dat is offered the dated copies; the copy chosen here is the default file.
TEST_P(SettingsSizeTest, OffersRecoveryBelow1500Bytes) {
    const std::string whole = bytesOf(dataFile("settings.dat"));
    // The name follows the pattern of the dated copies, which is how the recovery window finds it.
    // It holds the undamaged bytes, so a restored file can be told from the damaged one.
    writeBytes(dataFile("settings 5-3-2024 2.07pm.dat"), whole);
    std::string damaged = whole.substr(0, std::min(whole.size(), GetParam().size));
    // Pads with spaces if the default file is shorter than the wanted size, so the file on disk
    // has exactly 1499 or 1500 bytes.
    damaged.resize(GetParam().size, ' ');
    writeBytes(dataFile("settings.dat"), damaged);
    // A cut settings.dat that is read as it stands lacks its process colours, whose costs are asked.
    host->setAutoOk(true);
    for (int colour = 0; colour < 4; ++colour) host->answerInput("0.00");
    // Starts as true so that a handler that did not run in the recovery case fails the check below
    // and does not pass unnoticed.
    bool timersDuringRecovery = true;
    // Runs while the recovery window is open, in the middle of start(). Nothing has to be picked
    // before the click, because the window selects its first copy when it is shown and there is
    // only one.
    host->onModal("TForm56", [&](forms::TForm&) {
        timersDuringRecovery = Form1->Timer1->Enabled() || Form1->Timer2->Enabled();
        Form56->Button2->Click();
    });
    start();

    EXPECT_EQ(formShown(*host, "Form56"), GetParam().offered);
    if (GetParam().offered) {
        EXPECT_FALSE(timersDuringRecovery);
        EXPECT_EQ(bytesOf(dataFile("settings.dat")), whole);
        // The restored message must be the first box, ahead of anything that reading the settings
        // may ask.
        EXPECT_EQ(host->boxTexts().at(0), "Recovery Settings File has been restored");
    } else {
        // Without an offer the file has to stay as it is, down to the padding.
        EXPECT_EQ(bytesOf(dataFile("settings.dat")), damaged);
    }
    EXPECT_FALSE(ended());
}

// The limit itself is not damaged: 1499 bytes are offered recovery and 1500 are read as they
// stand.
INSTANTIATE_TEST_SUITE_P(Boundary, SettingsSizeTest, ::testing::Values(SizeCase{1499, true}, SizeCase{1500, false}));

TEST_F(StartupSequenceTest, RecoveryWithNoCopyChosenSaysThatNothingWasRestored) {
    const std::string before = bytesOf(dataFile("settings.dat"));
    // Drives the window by hand without start(): showing it fills the list, and OKroutine() then
    // acts on the selection. The default data folder brings no dated copy, so the index stays at
    // -1.
    Form56->FormShow(nullptr);
    ASSERT_EQ(Form56->FileListBox1->ItemIndex(), -1);
    host->answer(forms::mrOk);
    Form56->OKroutine();

    ASSERT_EQ(host->boxes().size(), 1u);
    // Only the wrong text is ruled out, so the wording of the message may change without breaking
    // this test.
    EXPECT_NE(host->boxes()[0].request.text, "Recovery Settings File has been restored");
    EXPECT_EQ(host->boxes()[0].request.kind, forms::TMsgDlgType::mtInformation);
    EXPECT_EQ(bytesOf(dataFile("settings.dat")), before);
}

TEST_F(StartupSequenceTest, RecoveryListsTheDatedCopiesAndSelectsTheFirst) {
    // The later date is written first, so a list in order of creation would select the wrong copy.
    writeBytes(dataFile("settings 6-3-2024 9.15am.dat"), "b");
    writeBytes(dataFile("settings 5-3-2024 2.07pm.dat"), "a");
    // Neither this file nor the settings.dat of the default folder may be listed, which is why the
    // count below is 2.
    writeBytes(dataFile("settings.bak"), "c");
    Form56->FormShow(nullptr);
    EXPECT_EQ(Form56->FileListBox1->Items().Count(), 2);
    EXPECT_EQ(Form56->FileListBox1->Items()[Form56->FileListBox1->ItemIndex()], "settings 5-3-2024 2.07pm.dat");
}

// --- Recent files and statistics menus -----------------------------------------------------------

TEST_F(StartupSequenceTest, RecentFilesShowTheEntriesWhoseFilesExistUnderTheirOwnNumbers) {
    // Six entries for four menu items, with b.pjf missing on disk. The fifth and sixth exist, so
    // they would show up if the gap were filled from further down the list.
    std::vector<std::string> paths;
    for (const char* name : {"a.pjf", "b.pjf", "c.pjf", "d.pjf", "e.pjf", "f.pjf"}) paths.push_back(dataFile(name));
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (i != 1) writeBytes(paths[i], "x\r\n");
    // Has to be on disk before start(), which reads the history while it builds the menu.
    writeLines(dataFile("history.dat"), paths);
    start();

    EXPECT_TRUE(Form1->N4->Visible());
    forms::TMenuItem* const items[] = {Form1->Filename11, Form1->Filename21, Form1->Filename31, Form1->Filename41};
    // A missing file hides its own item and moves nothing up: c.pjf remains the third entry and is
    // captioned with "3. ".
    const bool shown[] = {true, false, true, true};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(items[k]->Visible(), shown[k]);
        // The path of a hidden entry is emptied as well, so the position stays but leads to no
        // file.
        EXPECT_EQ(Form1->RecentFiles[k], shown[k] ? paths[k] : "");
        if (shown[k]) {
            EXPECT_EQ(items[k]->Caption(), std::to_string(k + 1) + ". " + TForm1::filetrunc(paths[k]));
        }
    }
}

TEST_F(StartupSequenceTest, WithoutHistoryNoRecentFileIsShown) {
    start();
    for (forms::TMenuItem* item :
         {Form1->N4, Form1->Filename11, Form1->Filename21, Form1->Filename31, Form1->Filename41})
        EXPECT_FALSE(item->Visible()) << item->Name();
}

// A path of 34 characters, the first case, is shown unchanged, and the second with 35 is cut.
// Cutting also makes the drive letter a capital. The file name is kept whole even when it is so
// long that only "D" is left in front of it.
TEST(RecentFileText, LongPathsAreCutBeforeTheirFileName) {
    struct Case {
        const char* path;
        const char* shown;
    };
    const Case cases[] = {
        {"c:/print jobs/acme/2010/Flyers.pjf", "c:/print jobs/acme/2010/Flyers.pjf"},
        {"c:/print jobs/acme/2010/Flyers2.pjf", "C:/print jobs/... /Flyers2.pjf"},
        {"c:/print jobs/acme/2010/spring/Flyers.pjf", "C:/print jobs/... /Flyers.pjf"},
        {"c:/shopdata/jobs/acme/spring/Flyers.pjf", "C:/shopdata/jobs/... /Flyers.pjf"},
        {"d:/print/Acme Holdings - Annual Report - 2213.pjf", "D... /Acme Holdings - Annual Report - 2213.pjf"},
    };
    for (const Case& c : cases) EXPECT_EQ(TForm1::filetrunc(c.path), c.shown) << c.path;
}

TEST_F(StartupSequenceTest, YearMenusNameTenYearsAndHideThoseBefore2008) {
    // Set before start(), which works out the years from the clock.
    clock->set(msAt(2014, 6, 1, 10, 0));
    start();
    forms::TMenuItem* const sales[] = {Form1->Year11, Form1->Year21, Form1->Year31, Form1->Year41, Form1->Year51,
                                       Form1->Year61, Form1->Year71, Form1->Year81, Form1->Year91, Form1->Year101};
    forms::TMenuItem* const top[] = {Form1->Year12, Form1->Year22, Form1->Year32, Form1->Year42, Form1->Year52,
                                     Form1->Year62, Form1->Year72, Form1->Year82, Form1->Year92, Form1->Year102};
    // Item k stands for the year 2014 - k. Items 0 to 6 give 2014 down to 2008 and are shown;
    // items 7 to 9 would be 2007 to 2005 and are hidden.
    for (int k = 0; k < 10; ++k) {
        const int year = 2014 - k;
        for (forms::TMenuItem* item : {sales[k], top[k]}) {
            SCOPED_TRACE(item->Name());
            EXPECT_EQ(item->Visible(), year > 2007);
            // The caption of a hidden item is left unchecked, since nobody sees it.
            if (year > 2007) {
                EXPECT_EQ(item->Caption(), std::to_string(year) + "...");
            }
        }
    }
}

// --- Scratch files left by killed writers --------------------------------------------------------

TEST_F(StartupSequenceTest, StartUpRemovesScratchFilesOlderThanAnHourInBothFolders) {
    clock->set(rtl::RealClock().nowMs());  // the files below are stamped in real time
    // Writes a file and sets its access and modification times back by the given number of
    // seconds. The ASSERT inside leaves only the lambda, though the failure is still recorded for
    // the test.
    const auto aged = [](const std::string& path, std::int64_t ageSeconds) {
        writeBytes(path, "half");
        const timespec when{::time(nullptr) - ageSeconds, 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    };
    const std::string config = configFolder() + "/";
    // The first two are two hours old and end in the scratch pattern, one in each folder. The
    // third is only ten minutes old and might still be in use by its writer. The fourth is old
    // enough but has the pattern in the middle of its name, so it counts as an ordinary file.
    aged(dataFile("joblist3.dat.~4711-3"), 2 * 3600);
    aged(config + "path.dat.~4711-0", 2 * 3600);
    aged(dataFile("costs.dat.~9-1"), 600);
    aged(dataFile("x.~1-2.dat"), 2 * 3600);
    start();

    // Checked first, because a start that broke off early would say nothing about the clean-up.
    ASSERT_FALSE(ended());
    EXPECT_FALSE(rtl::FileExists(dataFile("joblist3.dat.~4711-3")));
    EXPECT_FALSE(rtl::FileExists(config + "path.dat.~4711-0"));
    EXPECT_TRUE(rtl::FileExists(dataFile("costs.dat.~9-1")));
    EXPECT_TRUE(rtl::FileExists(dataFile("x.~1-2.dat")));
}

// --- Folders, editions, transfer commands ------------------------------------------------------

TEST_F(StartupSequenceTest, AMissingFolderFileIsReportedAndStartUpGoesOn) {
    // folders.dat is not among the required files, so its absence costs a message but not the
    // start.
    rtl::DeleteFile(dataFile("folders.dat"));
    host->setAutoOk(true);
    start();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Cannot open file " + dataFile("folders.dat") + "."});
    EXPECT_FALSE(ended());
    EXPECT_TRUE(Form1->Timer1->Enabled());
    // The lock has to go on the failing path too, or it would outlast this start.
    EXPECT_FALSE(rtl::FileExists(dataFile("folder.lok")));
}

TEST_F(StartupSequenceTest, TheQuellvaneEditionRenamesTheHelpMenu) {
    // The marker is an empty file, so its presence alone counts. The fixture has already created a
    // program without it, hence the restart() before start().
    writeBytes(configFolder() + "/qm562955778.dll", "");
    restart();
    start();
    EXPECT_TRUE(startup::run().ResellerEdition);
    EXPECT_EQ(Form1->KordelinWebsite1->Caption(), "Quellmark Website");
    EXPECT_FALSE(Form1->PressvaneWebsite1->Visible());
    EXPECT_FALSE(Form1->FeedbackForm1->Visible());
    EXPECT_EQ(Form1->Caption(), "Quellvane - [Untitled]");
}

// All commands share one window and run here without a restart between them. Each has to set every
// text and the mask itself, because a value left by the command before it would show up as a
// mismatch.
TEST_F(StartupSequenceTest, EachTransferCommandSetsUpTheExchangeWindowForItself) {
    struct Case {
        void (TForm1::*command)(forms::TObject*);
        const char* caption;
        const char* label1;
        const char* label4;
        const char* button;
        const char* mask;
    };
    // Named variables, since the table keeps only c_str() pointers and the strings have to outlive
    // it.
    const std::string importLead = "Please                          on a folder where you want to import the";
    const std::string exportLead = "Please                          on a folder where you want to export the";
    const Case cases[] = {
        {&TForm1::ExportSettingstoanotherLocation1Click, "Export All Settings To Another Location", exportLead.c_str(),
         "settings to", "Export", "*.dat"},
        {&TForm1::ImportJobsFromAnotherLocation1Click, "Import Quote/Job Files From Another Location",
         importLead.c_str(), "files from", "Import", "*.pjf"},
        {&TForm1::SychroniseSettingsJobwithRemoteLocation1Click, "Synchronize Jobs, Quotes & Settings",
         "Please                          on a folder where you want to Synchronize", "the files with", "Synchronize",
         "*.*"},
        {&TForm1::ExportQuotesJobstoAnotherLocation1Click, "Export Quote/Job Files To Another Location",
         exportLead.c_str(), "files to", "Export", "*.pjf"},
        {&TForm1::ImportSettingsfromanotherLocation1Click, "Import All Settings From Another Location",
         importLead.c_str(), "settings from", "Import", "*.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool shownModal = false;
        // Registered anew in each round, because the handler refers to that round's shownModal,
        // which is gone when the round ends. Answering Cancel closes the window without starting a
        // transfer.
        host->onModal("TForm55", [&](forms::TForm& form) {
            shownModal = true;
            form.setModalResult(forms::mrCancel);
        });
        (Form1->*c.command)(nullptr);
        EXPECT_TRUE(shownModal);
        EXPECT_EQ(Form55->Caption(), c.caption);
        EXPECT_EQ(Form55->Label1->Caption(), c.label1);
        EXPECT_EQ(Form55->Label4->Caption(), c.label4);
        EXPECT_EQ(Form55->Button1->Caption(), c.button);
        EXPECT_EQ(Form55->FileListBox1->Mask(), c.mask);
    }
}

TEST_F(StartupSequenceTest, FileLastModifiedIsZeroForAMissingFileOrAFolder) {
    EXPECT_EQ(TForm55::FileLastModified2(dataFile("nothing.dat")), 0.0);
    // The trailing delimiter is taken off so that the path names the folder itself. A folder has a
    // time on disk, yet it must answer 0 like a missing file.
    EXPECT_EQ(TForm55::FileLastModified2(rtl::ExcludeTrailingPathDelimiter(dataFolder())), 0.0);
    EXPECT_GT(TForm55::FileLastModified2(dataFile("folders.dat")), 0.0);
}

}  // namespace
