#include "reliability/child_process.h"
#include "rtl/text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kUsers = 4;
constexpr int kJobLines = 10;
constexpr int kWipLines = 8;

struct UsersRun {
    int jobsEach = 0;
    bool mixed = false;
};

// Four copies of the program on one data folder, each saving its own new jobs as fast as it can;
// all start at one signal (the closing of their shared standard input).
class ConcurrentUsersTest : public ::testing::Test {
protected:
    void runUsers(const UsersRun& run) {
        testing_support::TempFolder scratch;
        const std::string data = scratch.path() + "data/";
        reliability::copyFiles(std::string(PRESSVANE_DEFAULT_DATA) + "/", data);
        rtl::writeWholeFile(data + "jobnofile.dat", "1046\r\n");

        std::array<reliability::ChildProcess, kUsers> users;
        std::array<std::string, kUsers> names, outputs, ready;
        int go[2] = {-1, -1};
        ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
        for (int u = 0; u < kUsers; ++u) {
            names[u] = "User" + std::to_string(u + 1);
            outputs[u] = scratch.path() + names[u] + ".out";
            ready[u] = scratch.path() + names[u] + ".ready";
            std::vector<std::string> args = {PRESSVANE_JOB_SAVER, data, names[u], ready[u], std::to_string(run.jobsEach)};
            if (run.mixed) args.push_back("mixed");
            users[u].start(args, {}, outputs[u], go[0]);
        }
        ::close(go[0]);
        bool allReady = false;
        for (int tries = 0; tries < 6000 && !allReady; ++tries) {
            allReady = true;
            for (const std::string& r : ready) allReady = allReady && rtl::FileExists(r);
            if (!allReady) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const auto started = std::chrono::steady_clock::now();
        ::close(go[1]);
        std::array<int, kUsers> exits{};
        for (int u = 0; u < kUsers; ++u) exits[u] = reliability::exitCode(users[u].wait());
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_TRUE(allReady);
        EXPECT_EQ(exits, (std::array<int, kUsers>{0, 0, 0, 0}));
        std::printf("[ users    ] 4 x %d saves%s in %.1f s\n", run.jobsEach, run.mixed ? " with settings" : "", seconds);
        checkFolder(data, names, outputs, run.jobsEach);
    }

    // Every saved job has its file, its one job-list record and its work-in-progress record, under
    // the number its saver reported; no number twice, no lock or scratch file left.
    static constexpr std::size_t kContactLines = 12;

    static void checkFolder(const std::string& data, const std::array<std::string, kUsers>& names,
                            const std::array<std::string, kUsers>& outputs, int jobsEach) {
        std::multiset<std::string> reported;
        std::set<std::string> files;
        for (int u = 0; u < kUsers; ++u) {
            const std::string numbers = rtl::readWholeFile(outputs[u]);
            for (std::size_t start = 0, end; (end = numbers.find('\n', start)) != std::string::npos; start = end + 1)
                reported.insert(numbers.substr(start, end - start));
            for (int i = 1; i <= jobsEach; ++i) {
                const std::string file = names[u] + " " + std::to_string(i) + ".pjf";
                files.insert(file);
                EXPECT_TRUE(rtl::FileExists(data + file)) << file;
            }
        }
        const std::size_t total = std::size_t(kUsers * jobsEach);
        EXPECT_EQ(reported.size(), total);
        EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()).size(), total) << "a number saved twice";

        const std::vector<std::string> list = rtl::readAllLines(data + "joblist3.dat");
        ASSERT_EQ(list.size(), total * kJobLines);
        std::multiset<std::string> listed;
        std::set<std::string> listedFiles;
        for (std::size_t r = 0; r < list.size(); r += kJobLines) {
            listed.insert(rtl::Trim(list[r]));
            const std::string& path = list[r + kJobLines - 1];
            listedFiles.insert(rtl::ExtractFileName(path.substr(0, path.find("||"))));
        }
        EXPECT_EQ(listed, reported);
        EXPECT_EQ(listedFiles, files);

        const std::vector<std::string> wip = rtl::readAllLines(data + "joblist.dat");
        ASSERT_EQ(wip.size(), total * kWipLines);
        std::multiset<std::string> wipNumbers;
        std::set<std::string> wipFiles;
        for (std::size_t r = 0; r < wip.size(); r += kWipLines) {
            wipFiles.insert(rtl::ExtractFileName(wip[r]));
            wipNumbers.insert(wip[r + 3]);
        }
        EXPECT_EQ(wipFiles, files);
        EXPECT_EQ(wipNumbers, reported);

        // Every saved sheet's customer is in the address book: no user's write dropped another's.
        // Twelve lines a contact, the first name second, then "#".
        const std::vector<std::string> book = rtl::readAllLines(data + "addressbook.dat");
        std::set<std::string> contacts;
        std::size_t r = 0;
        for (; r + kContactLines <= book.size() && book[r] != "#"; r += kContactLines) contacts.insert(book[r + 1] + ".pjf");
        EXPECT_EQ(book.size(), r + 1);
        EXPECT_EQ(contacts, files);

        EXPECT_EQ(rtl::ListFiles(data, "*.lok"), std::vector<std::string>{});
        EXPECT_EQ(rtl::ListFiles(data, "*.~*"), std::vector<std::string>{});
        reliability::ChildProcess check;
        check.start({PRESSVANE_JOB_SAVER, data, "--check"}, {}, data + "../check.out");
        EXPECT_EQ(reliability::exitCode(check.wait()), 0) << "a data file does not read back";
    }

    // The long run: PRESSVANE_CONCURRENT_LONG=1 gives 4 x 100 saves, ten times.
    static UsersRun sized(bool mixed) {
        return {std::getenv("PRESSVANE_CONCURRENT_LONG") ? 100 : 25, mixed};
    }
    static int repetitions() { return std::getenv("PRESSVANE_CONCURRENT_LONG") ? 10 : 1; }
};

TEST_F(ConcurrentUsersTest, FourUsersSavingNewJobsAtOnceLoseNoRecordAndShareNoNumber) {
    for (int r = 0; r < repetitions(); ++r) {
        SCOPED_TRACE("repetition " + std::to_string(r + 1));
        runUsers(sized(false));
    }
}

// Between its saves each user loads the settings under their lock and every other time writes
// them; settings.dat always reads back and the saves lose nothing.
TEST_F(ConcurrentUsersTest, SavesMixedWithSettingsReadsAndWritesLoseNothing) {
    for (int r = 0; r < repetitions(); ++r) {
        SCOPED_TRACE("repetition " + std::to_string(r + 1));
        runUsers(sized(true));
    }
}

}  // namespace
