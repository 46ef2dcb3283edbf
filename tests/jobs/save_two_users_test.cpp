#include "forms/menus.h"
#include "jobs/job_list_rebuild.h"
#include "new_sheet_fixture.h"
#include "reliability/child_process.h"
#include "windows/job/address_book.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// This program and a second one (job_saver, as the user "ben") on one data folder: a save that
// another user's lock stops is told, and a save over another user's later save of the job asks.
namespace {

const char* const kInUseSave = "Job No. 1046 was not saved: the Job List is in use by another user. Please try again.";
const char* const kReplaceQuestion =
    "Job No. 1046 has been saved by another user since you opened it. Replace their changes with yours?";

class SaveTwoUsersTest : public jobs_test::NewSheetTest {
protected:
    SaveTwoUsersTest() {
        // As after start-up or an editor's Cancel: held locks are passed over without a question.
        startup::run().QuietLocks = true;
        // Saves ask nothing about locking the costing.
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setFlag("RadioButton7", false);
        Form1->JobSheetOpen = true;
        Form1b->Show();
    }
    ~SaveTwoUsersTest() override {
        if (go_[1] >= 0) letGo();
    }

    // Ben's program takes the data folder's lock file of that name and keeps it until letGo().
    void holdLock(const std::string& lockFile) {
        ASSERT_EQ(::pipe2(go_, O_CLOEXEC), 0);
        const std::string ready = home() + "ben.ready";
        rtl::DeleteFile(ready);
        ben_.start({PRESSVANE_JOB_SAVER, dataFolder(), "--hold", lockFile, ready}, {}, home() + "ben.out", go_[0]);
        ::close(go_[0]);
        for (int tries = 0; tries < 6000 && !rtl::FileExists(ready); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(rtl::FileExists(dataFolder() + lockFile));
    }
    void letGo() {
        ::close(go_[1]);
        go_[1] = -1;
        EXPECT_EQ(reliability::exitCode(ben_.wait()), 0);
    }
    // Ben's program opens the job file, changes its phone number and saves it.
    void benResaves(const std::string& file, const std::string& phone) {
        reliability::ChildProcess ben;
        ben.start({PRESSVANE_JOB_SAVER, dataFolder(), "--resave", file, phone}, {}, home() + "ben.out");
        ASSERT_EQ(reliability::exitCode(ben.wait()), 0) << rtl::readWholeFile(home() + "ben.out");
    }
    // Save; a new sheet's file dialog takes its default name.
    bool save() {
        if (Form1->AskFileNameOnSave) host->answerFile(defaultPath());
        return Form1->saveroutine();
    }
    std::size_t count(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& t : newBoxTexts()) n += t == text;
        return n;
    }

    reliability::ChildProcess ben_;
    int go_[2] = {-1, -1};
};

// Save writes nothing while ben's Work In Progress window holds the job list, and says so once; the
// sheet stays changed, so closing the window still asks. Once ben lets go, Save writes the job.
TEST_F(SaveTwoUsersTest, ASaveStoppedByAnotherUsersJobListLockIsToldAndTheSheetStaysChanged) {
    holdLock("joblist.lok");
    const std::string listBefore = data("joblist3.dat");
    EXPECT_FALSE(save());
    EXPECT_EQ(count(kInUseSave), 1u);
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_FALSE(rtl::FileExists(defaultPath()));
    EXPECT_EQ(data("joblist3.dat"), listBefore);

    host->answer(forms::mrCancel);
    Form1->CloseFile1Click(nullptr);
    EXPECT_EQ(newBoxTexts().back(), "Do you want to save the existing File?");
    EXPECT_TRUE(Form1b->Visible());

    letGo();
    EXPECT_TRUE(save());
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_TRUE(rtl::FileExists(defaultPath()));
    EXPECT_EQ(count(kInUseSave), 1u);
}

// The other saves that a user's command starts, each stopped by ben's lock: told once, nothing written.
TEST_F(SaveTwoUsersTest, OtherSavesStoppedByAnotherUsersLockAreToldOnce) {
    struct Case {
        const char* lockFile;
        const char* file;
        std::function<bool()> command;
        const char* message;
    };
    const Case cases[] = {
        {"addressbook.lok", "addressbook.dat", [] { return addressbook::saveaddressbook(); },
         "The Address Book was not saved: the Address Book is in use by another user. Please try again."},
        {"joblist3.lok", "joblist3.dat", [] { return jobs::jlistredraw("l"); },
         "The Job List was not updated: the Job List is in use by another user. Please try again."},
        {"joblist.lok", "joblist.dat", [] { return jobs::jlistredraw("l"); },
         "The Job List was not updated: the Job List is in use by another user. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockFile);
        holdLock(c.lockFile);
        const std::string before = data(c.file);
        const std::size_t toldBefore = count(c.message);
        EXPECT_FALSE(c.command());
        EXPECT_EQ(count(c.message), toldBefore + 1);
        EXPECT_EQ(data(c.file), before);
        letGo();
        EXPECT_TRUE(c.command());
        EXPECT_EQ(count(c.message), toldBefore + 1);
    }
}

// Opening takes no lock: ben saves the job after this copy last wrote or read it, and this copy's
// save asks before it replaces his. No keeps his file and leaves the sheet changed; Yes writes.
TEST_F(SaveTwoUsersTest, ASaveOverAnotherUsersLaterSaveAsksFirst) {
    ASSERT_TRUE(save());
    Form1b->Edit4->setText("01234 000111");
    Form1->JobSheetModified = true;
    benResaves(defaultPath(), "555 0199");
    const std::string bens = bytesOf(defaultPath());
    host->answer(forms::mrNo);
    EXPECT_FALSE(save());
    EXPECT_EQ(count(kReplaceQuestion), 1u);
    EXPECT_EQ(bytesOf(defaultPath()), bens);
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(lockFiles(), std::vector<std::string>{});

    host->answer(forms::mrYes);
    EXPECT_TRUE(save());
    EXPECT_NE(bytesOf(defaultPath()).find("01234 000111"), std::string::npos);
    EXPECT_FALSE(Form1->JobSheetModified);

    // Saved again with nobody else's save in between: no question.
    Form1->JobSheetModified = true;
    EXPECT_TRUE(save());
    EXPECT_EQ(count(kReplaceQuestion), 2u);

    // The same from a job opened here.
    ASSERT_TRUE(open(defaultPath()));
    Form1b->Label27->setCaption("existing");
    benResaves(defaultPath(), "555 0200");
    Form1->JobSheetModified = true;
    host->answer(forms::mrNo);
    EXPECT_FALSE(save());
    EXPECT_EQ(count(kReplaceQuestion), 3u);
    EXPECT_NE(bytesOf(defaultPath()).find("555 0200"), std::string::npos);
    EXPECT_TRUE(host->allAnswersUsed());
}

}  // namespace
