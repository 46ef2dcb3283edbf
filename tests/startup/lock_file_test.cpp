/*
 * Checks the lock files that keep two copies of the program from changing the same data. A lock is
 * a file whose one line names what is locked, by whom and since when; LockGuard creates and
 * deletes it, and withLock adds the polling, the question to the user and the work itself. A
 * LockRow sets how each kind of lock polls and what follows when it stays held. Time comes from
 * the fixture's clock, which moves on with the pauses, so waits can be measured exactly. Answers
 * have to be queued on the host before the call that asks.
 */
#include "startup/lock_file.h"

#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <cstdio>
#include <stdexcept>

namespace {

using startup_test::msAt;
using startup_test::StartupTest;

// Another user and an earlier day than in kOurLine, so a comparison shows at once whose lock is in
// the file.
const std::string kTheirLine = "The Cost/Settings file is locked by kim on 4/3/2024 at 9:15am.";
// What LockLine gives for the fixture's user at the moment its clock starts, 5 March 2024 at
// 14:07.
const std::string kOurLine = "The Cost/Settings file is locked by admin on 5/3/2024 at 2:07pm.";
// Begins with a blank because it follows directly on the lock file's line in the box.
const std::string kSettingsAdvice =
    " Please ensure this user has closed their settings or cost settings dialog box, then press the 'OK' button "
    "if this has been done and you want to change the settings and costs, otherwise this please press 'Cancel' if "
    "you want to read the costs and settings only.";

// Day comes before month, both without leading zeros, and minutes always have two digits. From 13
// on, 12 is taken off the hour, so 14:07 reads 2:07pm. Noon stays 12:00pm, and the hour after
// midnight is written as 0, as in 0:05am.
TEST(LockLineTest, NamesWhatWhoAndWhenOnTheTwelveHourClock) {
    struct Case {
        int year, month, day, hour, minute;
        std::string expected;
    } cases[] = {
        {2024, 3, 5, 14, 7, "The Cost/Settings file is locked by admin on 5/3/2024 at 2:07pm."},
        {2024, 3, 5, 0, 5, "The Cost/Settings file is locked by admin on 5/3/2024 at 0:05am."},
        {2024, 3, 5, 12, 0, "The Cost/Settings file is locked by admin on 5/3/2024 at 12:00pm."},
        {2024, 3, 5, 23, 59, "The Cost/Settings file is locked by admin on 5/3/2024 at 11:59pm."},
        {2024, 12, 1, 11, 30, "The Cost/Settings file is locked by admin on 1/12/2024 at 11:30am."},
    };
    for (const auto& c : cases) {
        const auto when = rtl::MsToDateTime(msAt(c.year, c.month, c.day, c.hour, c.minute));
        EXPECT_EQ(startup::LockLine("Cost/Settings", "admin", when), c.expected);
    }
}

class LockTest : public StartupTest {
protected:
    std::string settingsLock() const { return dataFolder() + "costsettings.lok"; }
    // Time passed since the fixture's clock started, so it adds up over all calls in one test.
    std::int64_t elapsedMs() const { return clock->nowMs() - msAt(2024, 3, 5, 14, 7); }
    // The load has to switch the OK buttons of both settings windows together. The expectation
    // checks that they agree, and the one returned then stands for both.
    bool okButtonsEnabled() const {
        EXPECT_EQ(Form4->Button4->Enabled(), Form9->Button7->Enabled());
        return Form4->Button4->Enabled();
    }
    // Lets a test start from the opposite of what it expects, so that the load itself must have
    // changed the buttons.
    void setOkButtons(bool enabled) {
        Form4->Button4->setEnabled(enabled);
        Form9->Button7->setEnabled(enabled);
    }
    // Runs the settings load with a read step that records what the lock file held meanwhile.
    void loadSettings() {
        reads = 0;
        lockDuringRead.clear();
        startup::loadSettingsUnderLock([&] {
            ++reads;
            // "(none)" keeps a missing lock file apart from an empty one, which would give an
            // empty string.
            lockDuringRead = rtl::FileExists(settingsLock()) ? bytesOf(settingsLock()) : "(none)";
        });
    }
    int reads = 0;
    std::string lockDuringRead;
};

TEST_F(LockTest, AFreeSettingsLockIsTakenAtOnceAndReleased) {
    setOkButtons(false);
    startup::run().ReadWriteMode = false;
    loadSettings();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(lockDuringRead, kOurLine + "\r\n");
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
    EXPECT_TRUE(okButtonsEnabled());
    EXPECT_TRUE(startup::run().ReadWriteMode);
    // The first attempt comes before any pause, so a free lock costs no waiting.
    EXPECT_EQ(elapsedMs(), 0);
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(LockTest, ALockThatGoesAwayDuringThePollsIsTakenWithoutAQuestion) {
    writeBytes(settingsLock(), kTheirLine + "\r\n");
    // The other user lets go during the fifth pause. The next attempt succeeds, so the count stays
    // at five and nobody is asked.
    clock->onPause = [&](int pause) {
        if (pause == 5) std::remove(settingsLock().c_str());
    };
    setOkButtons(false);
    loadSettings();
    EXPECT_EQ(clock->pauses, 5);
    EXPECT_EQ(lockDuringRead, kOurLine + "\r\n");
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
    EXPECT_TRUE(okButtonsEnabled());
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(LockTest, AHeldLockIsOfferedAfterTwentyPollsAndNoReadsWithoutIt) {
    writeBytes(settingsLock(), kTheirLine + "\r\n");
    // QuietLocks does not silence the settings lock; the question below is asked all the same.
    startup::run().QuietLocks = true;
    host->answer(forms::mrNo);
    loadSettings();
    EXPECT_EQ(clock->pauses, 20);
    // Twenty pauses adding up to at least two seconds before the user is troubled.
    EXPECT_GE(elapsedMs(), 2000);
    ASSERT_EQ(host->boxes().size(), 1u);
    EXPECT_EQ(host->boxes()[0].request.kind, forms::TMsgDlgType::mtConfirmation);
    EXPECT_EQ(host->boxes()[0].request.buttons, forms::mbYes | forms::mbNo);
    EXPECT_EQ(host->boxTexts()[0], kTheirLine + kSettingsAdvice);
    EXPECT_EQ(reads, 1);
    // Declining does not cancel the read. It runs once while the other user's lock is still in
    // place, and the changes are held back by ReadWriteMode and the disabled OK buttons instead.
    EXPECT_EQ(lockDuringRead, kTheirLine + "\r\n");
    EXPECT_FALSE(startup::run().ReadWriteMode);
    EXPECT_FALSE(okButtonsEnabled());
    EXPECT_EQ(bytesOf(settingsLock()), kTheirLine + "\r\n");
}

TEST_F(LockTest, YesBreaksTheHeldLockAndTakesIt) {
    writeBytes(settingsLock(), kTheirLine + "\r\n");
    host->answer(forms::mrYes);
    setOkButtons(false);
    loadSettings();
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{kTheirLine + kSettingsAdvice});
    // Their file has already been replaced by ours when the read step runs.
    EXPECT_EQ(lockDuringRead, kOurLine + "\r\n");
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
    EXPECT_TRUE(startup::run().ReadWriteMode);
    EXPECT_TRUE(okButtonsEnabled());
}

// An empty lock file names nobody, so there is no question to put, only an error box. The load
// still runs, and the file is left where it is.
TEST_F(LockTest, AnEmptyLockIsAFaultAndTheLoadGoesOnReadOnly) {
    writeBytes(settingsLock(), "");
    host->answer(forms::mrOk);
    loadSettings();
    ASSERT_EQ(host->boxes().size(), 1u);
    EXPECT_EQ(host->boxes()[0].request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(host->boxTexts()[0],
              "There is a fault with accessing the cost/settings. Please close down all copies of this software.");
    EXPECT_EQ(reads, 1);
    // Unlike after a No, ReadWriteMode stays true here; only the OK buttons are switched off.
    EXPECT_TRUE(startup::run().ReadWriteMode);
    EXPECT_FALSE(okButtonsEnabled());
    EXPECT_EQ(bytesOf(settingsLock()), "");
}

TEST_F(LockTest, TheLockIsReleasedWhenTheWorkFails) {
    // The lock has to go even when the work throws, and the exception must still reach the caller.
    // A lock left behind would stop every later load.
    EXPECT_THROW(startup::loadSettingsUnderLock([] { throw rtl::EConvertError("'x' is not a valid integer value"); }),
                 rtl::EConvertError);
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
    // The data folder holds no settings files in this test, so both reads fail on opening them.
    EXPECT_THROW(startup::settingsread(), rtl::EInOutError);
    EXPECT_THROW(startup::costsettingsread(), rtl::EInOutError);
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
}

TEST_F(LockTest, AnUnreadableLockEndsTheOperationWithAFileError) {
    // A folder under the lock's name blocks the creation of the file but cannot be read as one.
    // The error comes before the read step, and the folder is not removed.
    rtl::CreateDir(settingsLock());
    EXPECT_THROW(loadSettings(), rtl::EInOutError);
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(rtl::DirectoryExists(settingsLock()));
}

TEST_F(LockTest, ReleaseDeletesOnlyTheFileThisCopyCreated) {
    const std::string path = dataFolder() + "folder.lok";
    // Renaming a new file over the path puts a different file there under the same name. Writing
    // to the path directly would only change the contents of the file the guard created.
    auto replaceWith = [&](const std::string& line) {
        writeBytes(path + ".new", line + "\r\n");
        std::rename((path + ".new").c_str(), path.c_str());
    };
    {
        // The inner braces end the guard's life, and its destructor deletes the file. The second
        // tryTake finds the file there, comes back without the lock and leaves the first line
        // untouched.
        startup::LockGuard guard = startup::LockGuard::tryTake(path, "mine");
        ASSERT_TRUE(guard.held());
        EXPECT_FALSE(startup::LockGuard::tryTake(path, "second").held());
        EXPECT_EQ(bytesOf(path), "mine\r\n");
    }
    EXPECT_FALSE(rtl::FileExists(path));
    // The second round puts back exactly the text the guard wrote. The file must survive even so:
    // what counts is which file it is, not what it says.
    for (const std::string& other : {std::string("theirs"), std::string("mine")}) {
        SCOPED_TRACE(other);
        startup::LockGuard guard = startup::LockGuard::tryTake(path, "mine");
        ASSERT_TRUE(guard.held());
        replaceWith(other);
        guard.release();
        // The guard stops holding the lock even though it deleted nothing.
        EXPECT_FALSE(guard.held());
        EXPECT_EQ(bytesOf(path), other + "\r\n");
        std::remove(path.c_str());
    }
}

// A lock this copy created and could not delete is its leftover until it is removed; a lock with
// the very same line that another copy wrote, or that replaced the leftover, never is.
TEST_F(LockTest, OnlyALockThisCopyFailedToReleaseIsItsLeftover) {
    const std::string path = settingsLock();
    const std::string line = startup::LockLine("Cost/Settings", "admin", rtl::Now());
    // The same line as our own, but written without a guard, so it must not pass for a leftover.
    writeBytes(path, line + "\r\n");
    EXPECT_FALSE(startup::isOwnLeftoverLock(path));
    EXPECT_FALSE(startup::removeOwnLeftoverLock(path));
    EXPECT_TRUE(rtl::FileExists(path));
    std::remove(path.c_str());

    // Makes one release fail, then turns deletion back on before the guard is destroyed. The
    // checks after it find the file still there, so the destructor does not try a second time once
    // release() has been called.
    auto leaveBehind = [&] {
        startup::LockGuard guard = startup::LockGuard::tryTake(path, line);
        ASSERT_TRUE(guard.held());
        startup::failLockReleasesForTests(true);
        guard.release();
        startup::failLockReleasesForTests(false);
        ASSERT_TRUE(rtl::FileExists(path));
    };
    leaveBehind();
    EXPECT_TRUE(startup::isOwnLeftoverLock(path));
    startup::failLockReleasesForTests(true);
    // A removal that fails must not forget the leftover, or the second attempt below would refuse
    // to delete it.
    EXPECT_FALSE(startup::removeOwnLeftoverLock(path));
    startup::failLockReleasesForTests(false);
    EXPECT_TRUE(startup::removeOwnLeftoverLock(path));
    EXPECT_FALSE(rtl::FileExists(path));
    EXPECT_FALSE(startup::isOwnLeftoverLock(path));

    leaveBehind();
    // Same path and same bytes, but a new file takes the leftover's place, as if another copy had
    // locked in between.
    writeBytes(path + ".new", line + "\r\n");
    std::rename((path + ".new").c_str(), path.c_str());
    EXPECT_FALSE(startup::isOwnLeftoverLock(path));
    EXPECT_FALSE(startup::removeOwnLeftoverLock(path));
    EXPECT_TRUE(rtl::FileExists(path));
}

TEST_F(LockTest, QuietLocksPassOverAHeldFolderLockWithoutAsking) {
    const std::string path = dataFolder() + "folder.lok";
    writeBytes(path, "The Folder file is locked by kim on 4/3/2024 at 9:15am.\r\n");
    startup::run().QuietLocks = true;
    // Keeps the flag passed to each run of the work: true would mean that it runs under our lock.
    std::vector<bool> runs;
    auto work = [&](bool locked) { runs.push_back(locked); };
    EXPECT_EQ(startup::withLock(startup::kFolderLock, path, work), startup::LockOutcome::Declined);
    EXPECT_TRUE(host->boxes().empty());
    EXPECT_TRUE(startup::run().ReadWriteMode);
    // Quiet mode drops the question, not the waiting: the folder lock is still polled for its full
    // second.
    EXPECT_EQ(elapsedMs(), 1000);

    startup::run().QuietLocks = false;
    host->answer(forms::mrNo);
    EXPECT_EQ(startup::withLock(startup::kFolderLock, path, work), startup::LockOutcome::Declined);
    EXPECT_EQ(host->boxTexts(),
              std::vector<std::string>{"The Folder file is locked by kim on 4/3/2024 at 9:15am. Please ensure this "
                                       "user has closed their copy of this software, then press the 'OK' button if "
                                       "this has been done and you want to change the Folder details, otherwise "
                                       "please press the 'Cancel' button."});
    // Here lies the difference from the quiet pass: an explicit No turns ReadWriteMode off, while
    // passing over the lock quietly left it on. The work ran without the lock both times.
    EXPECT_FALSE(startup::run().ReadWriteMode);
    EXPECT_EQ(runs, (std::vector<bool>{false, false}));
}

TEST_F(LockTest, TheSettingsLoadAsksWhateverQuietLocksSays) {
    writeBytes(settingsLock(), kTheirLine + "\r\n");
    startup::run().QuietLocks = true;
    host->answer(forms::mrNo);
    loadSettings();
    EXPECT_EQ(host->boxes().size(), 1u);
}

// After a No, work that only reads or shows data still runs without the lock, while saves and
// deletes are dropped. ReadWriteMode goes off in every row but the one for reading the WIP list. A
// new LockRow should get its own line here.
TEST_F(LockTest, DecliningFollowsEachRowsRule) {
    struct Case {
        const startup::LockRow* row;
        bool workRuns;
        bool readWriteAfterNo;
    } cases[] = {
        {&startup::kCostSettingsLock, true, false},    {&startup::kFolderLock, true, false},
        {&startup::kAddressBookReadLock, true, false}, {&startup::kAddressBookSaveLock, false, false},
        {&startup::kWipListReadLock, true, true},      {&startup::kJobListSaveLock, false, false},
        {&startup::kJobListGridLock, true, false},     {&startup::kJobFileSaveLock, false, false},
        {&startup::kJobFileDeleteLock, false, false},
    };
    const std::string path = dataFolder() + "held.lok";
    writeBytes(path, "The Job List file is locked by kim on 4/3/2024 at 9:15am.\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->what + " " + c.row->file);
        // Set again for each row, because the No in the row before may have turned it off.
        startup::run().ReadWriteMode = true;
        host->answer(forms::mrNo);
        bool ran = false;
        const std::int64_t start = clock->nowMs();
        // ran becomes true only if the work was called and was told that it does not hold the
        // lock.
        EXPECT_EQ(startup::withLock(*c.row, path, [&](bool locked) { ran = !locked; }), startup::LockOutcome::Declined);
        // The whole wait is the number of polls times the pause, with nothing added for the
        // question.
        EXPECT_EQ(clock->nowMs() - start, c.row->polls * c.row->pauseMs);
        EXPECT_EQ(ran, c.workRuns);
        EXPECT_EQ(startup::run().ReadWriteMode, c.readWriteAfterNo);
    }
    EXPECT_EQ(bytesOf(path), "The Job List file is locked by kim on 4/3/2024 at 9:15am.\r\n");
}

// This lock leaves the user no choice: after the error box it is broken and taken, and the work
// runs. That holds even for a lock with an empty line, where the box only changes its wording; an
// empty settings lock, by contrast, is left in place.
TEST_F(LockTest, TheJobNumberLockIsReportedAndBrokenWithoutAQuestion) {
    const std::string path = dataFolder() + "jobno.lok";
    const std::string ours = "The Auto Increment file is locked by admin on 5/3/2024 at 2:07pm.\r\n";
    struct Case {
        std::string held, box;
    } cases[] = {
        {"The Auto Increment file is locked by kim on 4/3/2024 at 9:15am.",
         "The Auto Increment file is locked by kim on 4/3/2024 at 9:15am. This should not normally be locked, "
         "please ensure this user has closed their copy of this software, then press the OK button."},
        {"",
         "There is a fault with accessing the next available job no. Please close down all copies of this "
         "software."},
    };
    host->setAutoOk(true);
    for (const auto& c : cases) {
        writeBytes(path, c.held + "\r\n");
        std::string during;
        EXPECT_EQ(startup::withLock(startup::kJobNumberLock, path, [&](bool) { during = bytesOf(path); }),
                  startup::LockOutcome::Taken);
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
        EXPECT_EQ(host->boxTexts().back(), c.box);
        EXPECT_EQ(during, ours);
        EXPECT_FALSE(rtl::FileExists(path));
    }
}

// Refused differs from Declined in that the user is only told and cannot choose. After the polls
// the work is dropped, and the other user's lock stays.
TEST_F(LockTest, AHeldStatusLockDropsTheChange) {
    const std::string path = dataFolder() + "joblist3.lok";
    const std::string held = "The Job List file is locked by kim on 4/3/2024 at 9:15am.";
    writeBytes(path, held + "\r\n");
    host->answer(forms::mrOk);
    bool ran = false;
    EXPECT_EQ(startup::withLock(startup::kJobListStatusLock, path, [&](bool) { ran = true; }),
              startup::LockOutcome::Refused);
    EXPECT_FALSE(ran);
    EXPECT_EQ(elapsedMs(), 1000);
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{held + " Please ensure this user has finished updating the "
                                                                "status on the List of Jobs, before changing the "
                                                                "Status."});
    EXPECT_EQ(bytesOf(path), held + "\r\n");
}

TEST_F(LockTest, ALockInAnotherFolderIsWarnedAboutWithoutPolls) {
    const std::string costs = home() + "/elsewhere/costs.dat";
    const std::string path = home() + "/elsewhere/costsettings.lok";
    rtl::CreateDir(home() + "/elsewhere");
    // The row is made for one path, and that full path stands in the lock line where other rows
    // have a fixed name.
    const startup::LockRow row = startup::otherFolderLock(costs);
    std::string during;
    EXPECT_EQ(startup::withLock(row, path, [&](bool) { during = bytesOf(path); }), startup::LockOutcome::Taken);
    EXPECT_EQ(during, "The " + costs + " file is locked by admin on 5/3/2024 at 2:07pm.\r\n");

    writeBytes(path, "The /x/costs.dat file is locked by kim on 4/3/2024 at 9:15am.\r\n");
    host->answer(forms::mrOk);
    bool ran = false;
    EXPECT_EQ(startup::withLock(row, path, [&](bool) { ran = true; }), startup::LockOutcome::Refused);
    EXPECT_FALSE(ran);
    // Covers both calls in this test: neither the free nor the held lock was polled.
    EXPECT_EQ(elapsedMs(), 0);
    ASSERT_EQ(host->boxes().size(), 1u);
    EXPECT_EQ(host->boxes()[0].request.kind, forms::TMsgDlgType::mtWarning);
    // The box shows only the line found in the lock file, with no advice after it.
    EXPECT_EQ(host->boxTexts()[0], "The /x/costs.dat file is locked by kim on 4/3/2024 at 9:15am.");
}

}  // namespace
