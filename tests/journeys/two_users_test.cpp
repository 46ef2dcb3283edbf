#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Two users of one data folder: "anna" runs the program in this process, "ben" runs it in a second
// process of this same test binary (one of the peer tests below), on a home of his own whose
// path.dat names anna's data folder. They take turns through marker files in ben's home.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

constexpr const char* kPeerHome = "PRESSVANE_PEER_HOME";
constexpr const char* kPeerData = "PRESSVANE_PEER_DATA";
const QString kChangedPhone = QStringLiteral("555 0199");

bool exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> lockFiles(const std::string& folder) {
    std::vector<std::string> locks;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".lok") locks.push_back(entry.path().filename().string());
    return locks;
}

// Ben's program: his own home and user name on anna's data folder. Runs only when started by the
// journey below, which names both folders.
class SecondUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* home = std::getenv(kPeerHome);
        const char* data = std::getenv(kPeerData);
        if (!home || !data) GTEST_SKIP() << "runs only as the second user of the two-users journey";
        home_ = std::string(home) + "/";
        std::filesystem::create_directory(home_ + "wexoconfig");
        rtl::writeWholeFile(home_ + "wexoconfig/path.dat", std::string(data) + "\r\nben\r\n");
        rtl::setHomeFolderForTests(home_);
        host_ = std::make_shared<gui::QtHost>();
        program_ = std::make_unique<program::Program>(host_);
        program_->app().MainForm()->Show();
        Form1->WelcomeShown = true;
        ASSERT_EQ(startup::run().DataFolder, data);
    }
    void TearDown() override {
        if (host_) host_->releaseViews();
        program_.reset();
        rtl::setHomeFolderForTests("");
    }
    void mark(const char* name) const { rtl::writeWholeFile(home_ + name, "x"); }

    std::string home_;
    std::shared_ptr<gui::QtHost> host_;
    std::unique_ptr<program::Program> program_;
};

// Ben opens the job, changes its phone number, waits for anna to open it too, then saves it,
// closes it and ends his program.
TEST_F(SecondUserTest, OpensChangesAndSavesTheSharedJob) {
    auto d = journey::Driver(QStringLiteral(PRESSVANE_GUI_OUTPUT), "two_users_ben");
    d.run([&](Driver& d) -> Journey {
        co_await openFromList(d, "Corner Bakery");
        d.type(*Form1b->Edit4, kChangedPhone);
        co_await d.idle();
        mark("opened");
        co_await d.until([this] { return exists(home_ + "go"); }, "anna to open the job", 120000);
        co_await saveSheet(d);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        mark("saved");
        co_await exitProgram(d);
    });
    EXPECT_TRUE(forms::Application->Terminated());
}

// Ben enters the job himself, then keeps the Work In Progress window open (it holds the job list)
// until anna says go; he then cancels it, changes the job's phone number, saves and closes it, and
// ends his program.
TEST_F(SecondUserTest, EntersTheJobHoldsTheJobListThenSavesAChange) {
    auto d = journey::Driver(QStringLiteral(PRESSVANE_GUI_OUTPUT), "two_users_ben_list");
    d.run(
        [&](Driver& d) -> Journey {
            co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
            d.click(*Form1->Panel13_b);
            co_await d.shown(*Form6);
            mark("holding");
            co_await d.until([this] { return exists(home_ + "go"); }, "anna to try her save", 180000);
            d.click(*Form6->Button5);
            co_await d.hidden(*Form6);
            co_await openFromList(d, "Corner Bakery");
            d.type(*Form1b->Edit4, kChangedPhone);
            co_await d.idle();
            co_await saveSheet(d);
            d.click(*Form1b->Button29);
            co_await d.hidden(*Form1b);
            co_await exitProgram(d);
        },
        300000);
    EXPECT_TRUE(forms::Application->Terminated());
}

class TwoUsersTest : public JourneyTest {
protected:
    // Ben's program in a second process, running the second user's test of that name; its output
    // is kept for the report of a failure.
    void startSecondUser(const char* test) {
        peerHome_ = QDir(home_.path()).absolutePath().toStdString() + "/ben";
        std::filesystem::create_directory(peerHome_);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kPeerHome, QString::fromStdString(peerHome_));
        env.insert(kPeerData, QString::fromStdString(dataFolder()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Run as one shard of several, this program would hand its shard to ben's, which would then
        // skip his one test.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        peer_.setProcessEnvironment(env);
        peer_.setProcessChannelMode(QProcess::MergedChannels);
        peer_.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SecondUserTest.") + QLatin1String(test),
                     QStringLiteral("--gtest_brief=1")});
    }
    std::string peerFile(const char* name) const { return peerHome_ + "/" + name; }
    ~TwoUsersTest() override {
        if (peer_.state() != QProcess::NotRunning) {
            peer_.kill();
            peer_.waitForFinished(5000);
        }
    }

    std::string peerHome_;
    QProcess peer_;
};

// A job open in two programs on one data folder: the change that one user saves and closes reaches
// the other when he opens the job again, and no lock file is left behind.
TEST_F(TwoUsersTest, AChangeSavedByOneUserIsSeenByTheOtherOnReopening) {
    startProgram();
    const std::string jobFile = dataFolder() + "corner.pjf";
    auto d = driver("two_users_anna");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        startSecondUser("OpensChangesAndSavesTheSharedJob");
        co_await d.until([this] { return exists(peerFile("opened")); }, "ben to open the job", 120000);
        co_await openFromList(d, "Corner Bakery");
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");
        rtl::writeWholeFile(peerFile("go"), "x");
        co_await d.until([this] { return peer_.state() == QProcess::NotRunning; }, "ben's program to end", 120000);
        EXPECT_TRUE(exists(peerFile("saved")));
        EXPECT_NE(rtl::readWholeFile(jobFile).find(kChangedPhone.toStdString()), std::string::npos);
        // Anna's window still shows what she opened; she closes it and opens the job again.
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await openFromList(d, "Corner Bakery");
        EXPECT_EQ(Form1b->Edit4->Text(), kChangedPhone.toStdString());
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(peer_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer_.exitCode(), 0) << peer_.readAll().toStdString();
    EXPECT_TRUE(lockFiles(dataFolder()).empty()) << lockFiles(dataFolder()).front();
}

// Anna starts her program while ben's Work In Progress window holds the job list, opens ben's job
// and changes it. Her Save is told that it wrote nothing, and Close still asks. Ben then saves his
// own change of the job: her next Save asks before it replaces his; No keeps his, Yes writes hers.
TEST_F(TwoUsersTest, ASaveStoppedByAnotherUserIsToldAndASaveOverHisAsksFirst) {
    startSecondUser("EntersTheJobHoldsTheJobListThenSavesAChange");
    for (int i = 0; i < 3000 && !exists(peerFile("holding")) && peer_.state() != QProcess::NotRunning; ++i)
        peer_.waitForFinished(100);
    ASSERT_TRUE(exists(peerFile("holding"))) << peer_.readAll().toStdString();
    startProgram();
    const std::string jobFile = dataFolder() + "corner.pjf";
    const auto fileHolds = [&jobFile](const QString& text) {
        return rtl::readWholeFile(jobFile).find(text.toStdString()) != std::string::npos;
    };
    auto d = driver("two_users_saves");
    d.run(
        [&](Driver& d) -> Journey {
            co_await openFromList(d, "Corner Bakery");
            const std::string number = Form1b->Edit14->Text();
            d.type(*Form1b->Edit23, QStringLiteral("Annabel"));
            co_await d.idle();
            d.menu(*Form1, {"File", "Save Quote/Job..."});
            co_await d.box();
            d.step("not saved");
            EXPECT_EQ(d.boxText(), "Job No. " + number +
                                       " was not saved: the Job List is in use by another user. Please try again.");
            d.answer("OK");
            co_await d.idle();
            EXPECT_TRUE(Form1->JobSheetModified);
            EXPECT_FALSE(fileHolds(QStringLiteral("Annabel")));
            d.click(*Form1b->Button29);
            co_await d.shown(*form1d);
            d.step("close asks to save");
            d.click(*form1d->Button3);
            co_await d.hidden(*form1d);
            EXPECT_TRUE(Form1b->Visible());

            rtl::writeWholeFile(peerFile("go"), "x");
            co_await d.until([this] { return peer_.state() == QProcess::NotRunning; }, "ben's program to end", 120000);
            EXPECT_TRUE(fileHolds(kChangedPhone));
            const std::string question = "Job No. " + number +
                                         " has been saved by another user since you opened it. Replace their changes "
                                         "with yours?";
            d.menu(*Form1, {"File", "Save Quote/Job..."});
            co_await d.box();
            d.step("saved by another user");
            EXPECT_EQ(d.boxText(), question);
            d.answer("No");
            co_await d.idle();
            EXPECT_TRUE(Form1->JobSheetModified);
            EXPECT_TRUE(fileHolds(kChangedPhone));

            d.menu(*Form1, {"File", "Save Quote/Job..."});
            co_await d.box();
            EXPECT_EQ(d.boxText(), question);
            d.answer("Yes");
            co_await d.idle();
            co_await d.until([] { return Driver::boxShowing() || !Form1->JobSheetModified; }, "the save", 10000, true);
            if (Driver::boxShowing()) {
                EXPECT_EQ(d.boxText().rfind("Would you like to lock the", 0), 0u) << d.boxText();
                d.answer("No");
                co_await d.until([] { return !Form1->JobSheetModified; }, "the save");
            }
            EXPECT_TRUE(fileHolds(QStringLiteral("Annabel")));
            EXPECT_FALSE(fileHolds(kChangedPhone));
            d.click(*Form1b->Button29);
            co_await d.hidden(*Form1b);
            co_await exitProgram(d);
        },
        240000);
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(peer_.exitCode(), 0) << peer_.readAll().toStdString();
    EXPECT_TRUE(lockFiles(dataFolder()).empty()) << lockFiles(dataFolder()).front();
}

}  // namespace
}  // namespace journeys
