/*
 * Runs the file functions against real files and folders on disk. Each test that needs files
 * builds them in a TempFolder of its own, acts on them, and then reads back contents, dates or the
 * list of entries to see what really changed. Expected failures such as a missing path come back
 * as false, -1 or an empty list, not as exceptions. The home folder tests change settings that
 * outlast a single call, so they put them back at the end.
 */
#include "rtl/file_system.h"

#include "rtl/clock.h"
#include "rtl/text_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace rtl {
namespace {

using testing_support::TempFolder;
using Names = std::vector<std::string>;

// Gives a file a fixed access and modification time, so that date checks do not depend on when the
// test runs. A failed ASSERT leaves only this helper; the calling test goes on.
void setModified(const std::string& path, time_t seconds, long nanoseconds = 0)
{
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileQueries, TellFilesFromFoldersAndMissingPaths)
{
    TempFolder folder;
    writeWholeFile(folder / "empty.dat", "");
    writeWholeFile(folder / "five.dat", "12345");
    ASSERT_TRUE(CreateDir(folder / "sub"));

    struct Case {
        std::string path;
        bool file, directory, readable;
        std::int64_t size;
    };
    // An empty file has size 0 and still passes the first line check, so -1 is what marks a path
    // that is not a file. A folder counts as existing only for DirectoryExists.
    const Case cases[] = {
        {folder / "empty.dat", true, false, true, 0},
        {folder / "five.dat", true, false, true, 5},
        {folder / "sub", false, true, false, -1},
        {folder / "missing", false, false, false, -1},
        {"", false, false, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(DirectoryExists(c.path), c.directory) << c.path;
        EXPECT_EQ(FileCanReadFirstLine(c.path), c.readable) << c.path;
        EXPECT_EQ(FileSize(c.path), c.size) << c.path;
    }
}

TEST(FileQueries, UnreadableFileFailsTheFirstLineCheck)
{
    TempFolder folder;
    const std::string path = folder / "secret.dat";
    writeWholeFile(path, "x\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // The superuser reads past permissions: a file of the system that opens but refuses every read.
    const std::string unreadable = ::access(path.c_str(), R_OK) == 0 ? "/proc/self/clear_refs" : path;
    // Existence does not depend on read permission, so the two checks must differ here. Code about
    // to read a file needs the second one.
    EXPECT_TRUE(FileExists(unreadable));
    EXPECT_FALSE(FileCanReadFirstLine(unreadable));
}

TEST(FileAge, CutToTheEvenSecondOfLocalTime)
{
    TempFolder folder;
    const std::string path = folder / "dated.dat";
    writeWholeFile(path, "x");
    const std::int64_t now = RealClock().nowMs();
    const std::int64_t age = FileAgeMs(path);
    // Ages are cut down to a multiple of 2000 ms, so a file just written can look up to two
    // seconds old. The window of five seconds below leaves room for that and for a slow disk.
    EXPECT_EQ(age % 2000, 0);
    EXPECT_LE(age, now);
    EXPECT_GT(age, now - 5000);

    // One UTC offset is a whole number of minutes, so a pair of seconds stays a pair.
    setModified(path, 1700000000, 0);
    const std::int64_t even = FileAgeMs(path);
    // 1700000001.999 lies in the same pair of seconds as 1700000000 and gives the same age. One
    // millisecond later the next pair starts, 2000 ms on.
    setModified(path, 1700000001, 999'000'000);
    EXPECT_EQ(FileAgeMs(path), even);
    setModified(path, 1700000002, 0);
    EXPECT_EQ(FileAgeMs(path), even + 2000);
    // -1 is no multiple of 2000, so it cannot be mistaken for the age of a file.
    EXPECT_EQ(FileAgeMs(folder / "missing"), -1);
    EXPECT_EQ(FileAgeMs(folder.path()), -1);
}

TEST(Folders, CreateForceAndRemove)
{
    TempFolder folder;
    EXPECT_FALSE(CreateDir(folder / "a/b"));  // parent missing
    // Unlike CreateDir, this makes missing parents as well, and it accepts a trailing slash.
    EXPECT_TRUE(ForceDirectories(folder / "a/b/c/"));
    EXPECT_TRUE(DirectoryExists(folder / "a/b/c"));
    EXPECT_TRUE(ForceDirectories(folder / "a/b"));  // already there
    // For a folder that is already there ForceDirectories reports success and CreateDir failure:
    // one tells whether the folder exists afterwards, the other whether this call made it.
    EXPECT_FALSE(CreateDir(folder / "a"));
    writeWholeFile(folder / "file", "");
    // A plain file stands where a parent folder is needed, so nothing can be made beneath it.
    EXPECT_FALSE(ForceDirectories(folder / "file/sub"));
    EXPECT_FALSE(ForceDirectories(""));
    EXPECT_FALSE(RemoveDir(folder / "a/b"));  // not empty
    EXPECT_TRUE(RemoveDir(folder / "a/b/c"));
    EXPECT_FALSE(DirectoryExists(folder / "a/b/c"));
}

TEST(Files, DeleteAndRenameNeverTouchWhatTheyShouldNot)
{
    TempFolder folder;
    writeWholeFile(folder / "a.dat", "A");
    writeWholeFile(folder / "b.dat", "B");
    ASSERT_TRUE(CreateDir(folder / "sub"));

    // The folder is empty, so std::remove would have deleted it; DeleteFile has to refuse folders
    // itself.
    EXPECT_FALSE(DeleteFile(folder / "sub"));
    EXPECT_FALSE(DeleteFile(folder / "missing"));
    // POSIX rename silently replaces an existing file, so a bare call to it would destroy b.dat.
    // Both contents are read back below to show that neither was lost.
    EXPECT_FALSE(RenameFile(folder / "a.dat", folder / "b.dat"));  // target exists
    EXPECT_EQ(readWholeFile(folder / "a.dat"), "A");
    EXPECT_EQ(readWholeFile(folder / "b.dat"), "B");
    EXPECT_TRUE(RenameFile(folder / "a.dat", folder / "c.dat"));
    EXPECT_FALSE(FileExists(folder / "a.dat"));
    EXPECT_EQ(readWholeFile(folder / "c.dat"), "A");
    EXPECT_FALSE(RenameFile(folder / "missing", folder / "d.dat"));
    EXPECT_TRUE(DeleteFile(folder / "c.dat"));
    EXPECT_EQ(folder.entries(), (Names{"b.dat", "sub"}));
}

TEST(Files, CopyKeepsBytesAndDateAndHonoursFailIfExists)
{
    TempFolder folder;
    // The length is passed because the zero byte would otherwise end the string after four
    // characters. The line end, the control byte and 0xFF would expose a copy that treats the data
    // as text.
    const std::string bytes("A\r\nB\0\x1A\xFF", 7);
    writeWholeFile(folder / "src.dat", bytes);
    // With a date far in the past, a copy stamped with the current time would fail the comparison
    // of ages.
    setModified(folder / "src.dat", 1600000000);
    writeWholeFile(folder / "old.dat", "old");

    EXPECT_TRUE(CopyFile(folder / "src.dat", folder / "copy.dat", true));
    EXPECT_EQ(readWholeFile(folder / "copy.dat"), bytes);
    EXPECT_EQ(FileAgeMs(folder / "copy.dat"), FileAgeMs(folder / "src.dat"));

    // With true as the last argument an existing target is left untouched; with false it is
    // replaced.
    EXPECT_FALSE(CopyFile(folder / "src.dat", folder / "old.dat", true));
    EXPECT_EQ(readWholeFile(folder / "old.dat"), "old");
    EXPECT_TRUE(CopyFile(folder / "src.dat", folder / "old.dat", false));
    EXPECT_EQ(readWholeFile(folder / "old.dat"), bytes);

    EXPECT_FALSE(CopyFile(folder / "missing", folder / "x.dat", false));
    EXPECT_FALSE(CopyFile(folder / "src.dat", folder / "no/such/x.dat", false));
    // The failed copies must leave no target behind, so x.dat must not be listed.
    EXPECT_EQ(folder.entries(), (Names{"copy.dat", "old.dat", "src.dat"}));
}

TEST(Masks, WildcardsMatchRegardlessOfCase)
{
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    // A mask has to cover the whole name, so job.pjfx fails. A star may stand for nothing, a
    // question mark needs one character: ac fits a*c but not a?c. For abcbc against *bc the
    // matcher must go back after the first bc, which leaves text over. As an exception, *.* also
    // takes README, which has no dot. The last case needs case folding of Windows-1252 letters
    // beyond ASCII.
    const Case cases[] = {
        {"job.pjf", "*.pjf", true},         {"JOB.PJF", "*.pjf", true},
        {"job.pjf.~12-0", "*.pjf", false},  {"job.pjfx", "*.pjf", false},
        {"a.b.pjf", "*.pjf", true},         {"settings 3.dat", "settings *.dat", true},
        {"settings.dat", "settings *.dat", false},
        {"abc", "a?c", true},               {"ac", "a?c", false},
        {"abc", "a*c", true},               {"ac", "a*c", true},
        {"abcbc", "*bc", true},             {"README", "*.*", true},
        {"x", "", false},                   {"", "*", true},
        {"\xC9t\xE9.txt", "\xE9T\xC9*", true},  // Été against éTÉ*
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

TEST(Listing, FilesAndFoldersMatchingAMaskSortedByName)
{
    TempFolder folder;
    // A.PJF and a.pjf are two files only on a file system that tells case apart.
    for (const char* name : {"b.pjf", "A.PJF", "a.pjf", "c.txt", "settings 1.dat", "x.pjf.~1-0"})
        writeWholeFile(folder / name, "");
    ASSERT_TRUE(CreateDir(folder / "d.pjf"));
    ASSERT_TRUE(CreateDir(folder / "Archive"));

    // The folder d.pjf fits the mask but is left out, since only files are listed.
    EXPECT_EQ(ListFiles(folder.path(), "*.pjf"), (Names{"A.PJF", "a.pjf", "b.pjf"}));
    EXPECT_EQ(ListFiles(folder.path(), "settings *.dat"), (Names{"settings 1.dat"}));
    EXPECT_EQ(ListFiles(folder.path(), "?.TXT"), (Names{"c.txt"}));
    EXPECT_EQ(ListFiles(folder / "missing", "*"), Names{});
    EXPECT_EQ(ListFolders(folder.path()), (Names{"Archive", "d.pjf"}));
}

TEST(Paths, SplittingAndJoining)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* ext;
        const char* changed;  // extension changed to ".bak"
    };
    // An extension starts at the last dot after the last slash, so the dot in v1.2 does not count.
    // Where there is none, ChangeFileExt appends the new one. The folder part keeps its slash, so
    // folder plus name gives the path again.
    const Case cases[] = {
        {"/data/jobs/1234.pjf", "1234.pjf", "/data/jobs/", ".pjf", "/data/jobs/1234.bak"},
        {"/data/v1.2/readme", "readme", "/data/v1.2/", "", "/data/v1.2/readme.bak"},
        {"a.b.c", "a.b.c", "", ".c", "a.b.bak"},
        {"/data/", "", "/data/", "", "/data/.bak"},
        {"", "", "", "", ".bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
        EXPECT_EQ(ChangeFileExt(c.path, ".bak"), c.changed) << c.path;
    }
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data"), "/data/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/"), "/data/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/data/"), "/data");
    // The root keeps its slash, as without it the path would be empty.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(HomeFolder, TestsRedirectItThroughTheApi)
{
    // The value is taken before redirecting, so the last check can show that the redirection was
    // lifted.
    const std::string real = homeFolder();
    EXPECT_FALSE(real.empty());
    setHomeFolderForTests("/tmp/pressvane-home/");
    EXPECT_EQ(homeFolder(), "/tmp/pressvane-home");
    setHomeFolderForTests("");
    EXPECT_EQ(homeFolder(), real);
}

TEST(HomeFolder, ComesFromHomeFirstThenTheUserDatabase)
{
    const char* saved = std::getenv("HOME");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    ::setenv("HOME", "/tmp/x/", 1);
    EXPECT_EQ(homeFolder(), "/tmp/x");
    // Unset or empty: the account's own folder.
    ::setenv("HOME", "", 1);
    const std::string account = homeFolder();
    EXPECT_FALSE(account.empty());
    EXPECT_NE(account, "/tmp/x");
    ::unsetenv("HOME");
    EXPECT_EQ(homeFolder(), account);
    // If HOME was not set at the start, the unsetenv above has already restored that state.
    if (saved) ::setenv("HOME", before.c_str(), 1);
}

TEST(FileStamp, TellsEveryRewriteApartEvenWithinOneSecond)
{
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "list.dat";
    // A missing file and a folder both give size -1, so a stamp can be taken without checking
    // first.
    EXPECT_EQ(fileStamp(path).size, -1);
    EXPECT_EQ(fileStamp(folder.path()).size, -1);
    writeWholeFile(path, "one\r\n");
    const FileStamp first = fileStamp(path);
    EXPECT_EQ(first.size, 5);
    // Same size, same second: the nanoseconds of the modification time still differ.
    const timespec later[2] = {{0, UTIME_OMIT}, {first.modifiedNs / 1000000000, first.modifiedNs % 1000000000 + 1}};
    // The time is set after the write because writing stamps the file afresh. Both versions hold
    // five bytes, so one nanosecond is all that tells them apart.
    writeWholeFile(path, "two\r\n");
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    EXPECT_NE(fileStamp(path), first);
    EXPECT_EQ(fileStamp(path).size, 5);
}

}  // namespace
}  // namespace rtl
