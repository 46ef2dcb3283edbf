#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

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
// process of this same test binary (the peer test below), on a home of his own whose path.dat names
// anna's data folder. They take turns through marker files in ben's home.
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

class TwoUsersTest : public JourneyTest {
protected:
    // Ben's program in a second process, its output kept for the report of a failure.
    void startSecondUser() {
        peerHome_ = QDir(home_.path()).absolutePath().toStdString() + "/ben";
        std::filesystem::create_directory(peerHome_);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kPeerHome, QString::fromStdString(peerHome_));
        env.insert(kPeerData, QString::fromStdString(dataFolder()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        peer_.setProcessEnvironment(env);
        peer_.setProcessChannelMode(QProcess::MergedChannels);
        peer_.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SecondUserTest.*"), QStringLiteral("--gtest_brief=1")});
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
        startSecondUser();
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

}  // namespace
}  // namespace journeys
