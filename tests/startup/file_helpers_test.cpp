/*
 * Checks the start-up helpers against real files: opening, measuring and line-end conversion. Each
 * file case writes exact bytes into the fixture's data folder, passes the path to a helper, and
 * then compares the result, the bytes, the modification time or the mode. The last two tests build
 * their own Program instead of using the fixture, because they look at the state behind
 * startup::run(), which a new Program resets.
 */
#include "startup/file_helpers.h"

#include "forms/application.h"
#include "rtl/errors.h"
#include "startup/run_state.h"
#include "startup_fixture.h"
#include "windows/main/form1a.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace {

using startup_test::StartupTest;

class FileHelpersTest : public StartupTest {
protected:
    // Returns the full path so that a call can stand as the argument of the helper under test. The
    // name is appended without a separator, so dataFolder() has to end in one.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dataFolder() + name;
        writeBytes(path, bytes);
        return path;
    }
    // Puts the file's modification time an hour back, so that any rewrite shows.
    static void ageFile(const std::string& path) {
        const timespec times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    static std::int64_t mtimeNs(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // Whole nanoseconds, so that two writes within the same second still differ.
        return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
};

TEST_F(FileHelpersTest, FileExists2OpensAndReadsTheFirstLine) {
    EXPECT_TRUE(startup::fileexists2(file("empty.dat", "")));
    EXPECT_TRUE(startup::fileexists2(file("ctrlz.dat", "\x1a")));
    EXPECT_TRUE(startup::fileexists2(file("lines.dat", "one\r\ntwo\r\n")));
    EXPECT_FALSE(startup::fileexists2(dataFolder() + "missing.dat"));
    // The folder exists, but only something that opens and reads as a file counts.
    EXPECT_FALSE(startup::fileexists2(dataFolder()));
    EXPECT_FALSE(startup::fileexists2(""));

    // A file that is there but cannot be read; the superuser reads past permissions, so it gets
    // a file of the system that opens but refuses every read.
    std::string unreadable = file("locked.dat", "secret\r\n");
    ::chmod(unreadable.c_str(), 0);
    if (::access(unreadable.c_str(), R_OK) == 0) unreadable = "/proc/self/clear_refs";
    EXPECT_FALSE(startup::fileexists2(unreadable));
}

TEST_F(FileHelpersTest, FileSize2GivesMinusOneForNothing) {
    EXPECT_EQ(startup::FileSize2(dataFolder() + "missing.dat"), -1);
    EXPECT_EQ(startup::FileSize2(file("settings.dat", std::string(1499, 'x'))), 1499);
    EXPECT_EQ(startup::FileSize2(file("empty.dat", "")), 0);
    // A folder gives 0, like an empty file; -1 is kept for a path with nothing there.
    EXPECT_EQ(startup::FileSize2(dataFolder()), 0);
}

TEST_F(FileHelpersTest, FixfileLeavesCrLfFilesUntouched) {
    // The third text has a bare LF, but a CR comes before it; in the last one a Ctrl-Z stands
    // before the first LF. Neither is converted, unlike the texts of the next test, where the
    // first line end is a bare LF.
    for (const std::string& bytes :
         {std::string("a\r\nb\r\n"), std::string(""), std::string("a\rb\nc\r\n"), std::string("x\x1a\n\n")}) {
        SCOPED_TRACE(bytes);
        const std::string path = file("joblist.dat", bytes);
        ageFile(path);
        const std::int64_t before = mtimeNs(path);
        Form1a->fixfile(path);
        EXPECT_EQ(mtimeNs(path), before);
        EXPECT_EQ(bytesOf(path), bytes);
    }
}

// Once a file is converted, a bare LF, a bare CR and a CRLF each become one CRLF, so "b\rc\r\nd"
// turns into "b\r\nc\r\nd". A last line without an end gets none, and tabs and bytes above 0x7F
// pass through unchanged.
TEST_F(FileHelpersTest, FixfileRewritesLfLineEndsWithCrLf) {
    struct Case {
        std::string before, after;
    } cases[] = {
        {"one\ntwo\nthree\n", "one\r\ntwo\r\nthree\r\n"},
        {"one\ntwo", "one\r\ntwo"},
        {"first\nvalue\r\nsecond\r\n", "first\r\nvalue\r\nsecond\r\n"},
        {"a\nb\rc\r\nd\n\ne", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {"a\n\xe9t\xe9\tx\n", "a\r\n\xe9t\xe9\tx\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string path = file("costs.dat", c.before);
        ::chmod(path.c_str(), 0640);
        startup::fixfile(path);
        EXPECT_EQ(bytesOf(path), c.after);
        struct stat st {};
        ::stat(path.c_str(), &st);
        // The rewrite has to keep the permissions the file had.
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
    // Every case reuses the name costs.dat, so any other entry here would be a working file left
    // behind by the rewrite.
    EXPECT_EQ(home_.entries(), (std::vector<std::string>{"data", "wexoconfig"}));
    EXPECT_EQ(rtl::ListFiles(dataFolder(), "*"), std::vector<std::string>{"costs.dat"});
}

TEST_F(FileHelpersTest, FixfileOfAMissingFileIsAFileError) {
    EXPECT_THROW(startup::fixfile(dataFolder() + "missing.dat"), rtl::EInOutError);
}

class DpiHost : public testing_support::ScriptedHost {
public:
    int pixelsPerInch() override { return 120; }
};

TEST(DpiTest, RecordsTheScreensPixelsPerInch) {
    program::Program p(std::make_shared<DpiHost>());
    // Zeroed first, so that the 120 can only come from dpiget() and not from the construction of
    // the Program.
    startup::run().ScreenDpi = 0;
    startup::dpiget();
    EXPECT_EQ(startup::run().ScreenDpi, 120);
}

TEST(RunStateTest, EachProgramStartsFromAFreshRunState) {
    {
        // The braces destroy this Program before the second one is built. Each value set here
        // differs from the default expected below, so anything carried over would show.
        program::Program first(std::make_shared<testing_support::ScriptedHost>());
        startup::run().QuietLocks = true;
        startup::run().ReadWriteMode = false;
        startup::run().DataFolder = "/somewhere/";
        startup::run().JobListColumnWidths[0] = 7;
    }
    program::Program second(std::make_shared<testing_support::ScriptedHost>());
    EXPECT_FALSE(startup::run().QuietLocks);
    EXPECT_TRUE(startup::run().ReadWriteMode);
    EXPECT_EQ(startup::run().DataFolder, "");
    EXPECT_EQ(startup::run().JobListColumnWidths, startup::defaultColumnWidths());
}

}  // namespace
