/*
 * Exercises line reading and writing, whole-file rewriting, exclusive creation and scratch-file
 * clean-up. Apart from the line-rule table, which reads from memory, the tests work on real files
 * in a TempFolder and compare raw bytes through readWholeFile or lines through readAllLines.
 * Several also compare the folder's full listing, so a scratch file left behind by a rewrite fails
 * them. The stale-file tests add a clock of their own, which decides how old a file counts as.
 */
#include "rtl/text_file.h"

#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/folder_sync.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {
namespace {

using testing_support::TempFolder;
using Lines = std::vector<std::string>;

// Asks eof() before each read, which is what tells an empty line from no line: "\r\n" yields one
// empty string, while empty content yields an empty list.
Lines readAll(TextFileReader& reader)
{
    Lines lines;
    while (!reader.eof())
        lines.push_back(reader.readLine());
    return lines;
}

TEST(TextFileReader, FollowsTheLineRule)
{
    struct Case {
        // A std::string, since one case holds a zero byte that would cut a C string short.
        std::string bytes;
        Lines lines;
    };
    // A CR ends a line and takes an LF directly after it along. In "A\r\r\nB" the first CR ends
    // "A", the CR LF pair then ends an empty line, and "B" is left. In the last case the CR is
    // byte 15 and its LF byte 16, so the pair straddles a multiple of 16.
    const Case cases[] = {
        {"A\nB\r\nC", {"A\nB", "C"}},        // a lone LF stays inside the line
        {"A\r\r\nB", {"A", "", "B"}},
        {"A\rB", {"A", "B"}},                // CR alone ends a line
        {"A\n\rB", {"A\n", "B"}},
        {"A\r\nB\r\n", {"A", "B"}},          // the final line end adds no line
        {"A\r\n\r\n", {"A", ""}},
        {"A\r\n\x1A" "B\r\nC", {"A"}},       // Ctrl-Z ends the file
        {"A\x1A\r\nB", {"A"}},
        {"\x1A" "A", {}},
        {"", {}},
        {"\r\n", {""}},
        {std::string("A\0B", 3), {std::string("A\0B", 3)}},
        // Longer than one block of the skip's count.
        {"0123456789\r\nABCDEFGHIJKLMNOPQRSTUV\r\r\n\nx\ry\n\rlast line of some length",
         {"0123456789", "ABCDEFGHIJKLMNOPQRSTUV", "", "\nx", "y\n", "last line of some length"}},
        {std::string(20, '\r') + "end\r\n", [] {
             // Twenty CRs with no LF after them end twenty empty lines before "end".
             Lines empty(20);
             empty.push_back("end");
             return empty;
         }()},
        {std::string(15, 'a') + "\r\n" + std::string(30, 'b') + "\r\n", {std::string(15, 'a'), std::string(30, 'b')}},
    };
    for (const Case& c : cases) {
        TextFileReader reader = TextFileReader::fromContent(c.bytes);
        EXPECT_EQ(readAll(reader), c.lines) << testing::PrintToString(c.bytes);
        // Skipped lines end where read ones do.
        for (std::size_t k = 0; k <= c.lines.size(); ++k) {
            TextFileReader skipping = TextFileReader::fromContent(c.bytes);
            skipping.skipLines(static_cast<int>(k));
            EXPECT_EQ(skipping.readLine(), k < c.lines.size() ? c.lines[k] : "")
                << testing::PrintToString(c.bytes) << " after " << k;
        }
    }
}

TEST(TextFileReader, ReadingPastTheEndGivesEmptyLines)
{
    TempFolder folder;
    writeWholeFile(folder / "three.txt", "one\r\ntwo\r\nthree\r\n");
    TextFileReader reader(folder / "three.txt");
    Lines lines;
    // Ten reads of a three-line file: indexes 0 to 2 hold text, and reading on gives "" instead of
    // throwing.
    for (int i = 0; i < 10; ++i)
        lines.push_back(reader.readLine());
    EXPECT_EQ(lines[2], "three");
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(readAllLines(folder / "three.txt"), (Lines{"one", "two", "three"}));
}

TEST(TextFileReader, MissingFileNamesThePath)
{
    TempFolder folder;
    const std::string path = folder / "missing.dat";
    try {
        TextFileReader reader(path);
        // FAIL() records the failure and returns from the test, so the catch block is entered only
        // when the constructor throws.
        FAIL() << "opened a missing file";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.message().find(path), std::string::npos) << e.message();
    }
    EXPECT_THROW(readAllLines(path), EInOutError);
    EXPECT_THROW(readWholeFile(folder.path()), EInOutError);  // a folder is not a file
}

TEST(TextFileWriter, EndsEveryLineWithCrLf)
{
    TempFolder folder;
    const std::string path = folder / "out.txt";
    {
        TextFileWriter writer(path);
        writer.writeLine("A\nB");
        writer.write("C");
        // write() adds no line end, so "C", "D" and the bare writeLine() make the single line
        // "CD".
        writer.write("D");
        writer.writeLine();
        writer.close();
    }
    EXPECT_EQ(readWholeFile(path), "A\nB\r\nCD\r\n");
    {
        // There is no close() here: leaving the block destroys the writer, and that alone must
        // bring the line to disk before the file is read.
        TextFileWriter writer(path, TextFileWriter::Mode::Append);
        writer.writeLine("E");
    }
    EXPECT_EQ(readWholeFile(path), "A\nB\r\nCD\r\nE\r\n");
    {
        // Without a mode the writer starts the file afresh, so the earlier lines go.
        TextFileWriter writer(path);
        writer.writeLine("fresh");
    }
    EXPECT_EQ(readWholeFile(path), "fresh\r\n");
}

TEST(TextFileWriter, AppendOverwritesAClosingCtrlZ)
{
    TempFolder folder;
    const std::string path = folder / "log.txt";
    // Readers stop at Ctrl-Z, so a line appended behind it would stay on disk unseen and
    // readAllLines would return just "A".
    writeWholeFile(path, "A\r\n\x1A");
    {
        TextFileWriter writer(path, TextFileWriter::Mode::Append);
        writer.writeLine("B");
    }
    EXPECT_EQ(readAllLines(path), (Lines{"A", "B"}));
}

TEST(TextFileWriter, UnwritablePathThrowsNamingIt)
{
    TempFolder folder;
    const std::string path = folder / "no/such/folder.txt";
    try {
        TextFileWriter writer(path);
        FAIL() << "created a file in a missing folder";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.message().find(path), std::string::npos) << e.message();
    }
    // A write after close() must throw; dropping the text silently would lose data.
    TextFileWriter closed(folder / "closed.txt");
    closed.close();
    EXPECT_THROW(closed.write("x"), EInOutError);
}

TEST(AtomicRewrite, ReplacesTheFileAndKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder / "settings.dat";
    writeWholeFile(path, "old\r\n");
    // 0640 differs from the 0644 that new files commonly get, so a rewrite that did not carry the
    // old mode over would show.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    atomicRewrite(path, [](TextFileWriter& w) {
        w.writeLine("new 1");
        w.writeLine("new 2");
    });
    EXPECT_EQ(readWholeFile(path), "new 1\r\nnew 2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits alone.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entries(), (Lines{"settings.dat"}));
}

TEST(AtomicRewrite, CreatesAFileThatDidNotExist)
{
    TempFolder folder;
    // The result is exactly "x": the rewrite adds neither a line end nor a Ctrl-Z of its own.
    atomicRewrite(folder / "new.dat", [](TextFileWriter& w) { w.write("x"); });
    EXPECT_EQ(readWholeFile(folder / "new.dat"), "x");
    EXPECT_EQ(folder.entries(), (Lines{"new.dat"}));
}

TEST(AtomicRewrite, FailureHalfWayLeavesTheOldFileWhole)
{
    TempFolder folder;
    const std::string path = folder / "costs.dat";
    const std::string old = "line 1\r\nline 2\r\n\x1A";
    writeWholeFile(path, old);
    // Each line is 16 characters plus CR LF, so 20000 of them make 360,000 bytes before the throw.
    // The exception is not a file error, and it must still reach the caller with its type
    // unchanged.
    const auto halfWay = [](TextFileWriter& w) {
        for (int i = 0; i < 20000; ++i)  // past the write buffer, so bytes reach the scratch file
            w.writeLine("replacement line");
        throw EConvertError("'x' is not a valid floating point value");
    };
    EXPECT_THROW(atomicRewrite(path, halfWay), EConvertError);
    // Compared as raw bytes, since a line reader would stop at the closing Ctrl-Z and not notice
    // its loss.
    EXPECT_EQ(readWholeFile(path), old);
    EXPECT_EQ(folder.entries(), (Lines{"costs.dat"}));
}

TEST(AtomicRewrite, RewritesUnderOneFolderSyncAreEachWholeAtOnce)
{
    TempFolder folder;
    writeWholeFile(folder / "list.dat", "old list");
    {
        // The batch needs a name to live until the end of the block; an unnamed temporary would be
        // gone at its own semicolon.
        const FolderSyncBatch outer;
        writeWholeFile(folder / "list.dat", "new list");
        {
            const FolderSyncBatch inner;
            writeWholeFile(folder / "job.pjf", "job");
            // The failed rewrite must leave "new list", the content from the outer batch's own
            // write, and not bring "old list" back.
            EXPECT_THROW(atomicRewrite(folder / "list.dat",
                                       [](TextFileWriter&) { throw EInOutError("the disk is full"); }),
                         EInOutError);
        }
        // Read while the outer batch is still open: finished rewrites must be visible before it
        // ends.
        EXPECT_EQ(readWholeFile(folder / "list.dat"), "new list");
        EXPECT_EQ(readWholeFile(folder / "job.pjf"), "job");
    }
    EXPECT_EQ(folder.entries(), (Lines{"job.pjf", "list.dat"}));
}

// Permissions do not bind the superuser, so there the refusal is checked in a child process that
// has given its rights up for those of an ordinary user; the folder is opened to that user.
TEST(AtomicRewrite, RefusesAReadOnlyFile)
{
    TempFolder folder;
    const std::string path = folder / "locked.dat";
    writeWholeFile(path, "keep\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Renaming over a file needs write permission on its folder, not on the file. With the folder
    // open to all, the refusal has to come from the file's own mode.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    // The block runs in a child process, so the rights given up there stay intact for the other
    // tests. The group is changed before the user, because an ordinary user may no longer change
    // it. Exit code 0 means refused and kept, 1 that either failed, 2 that the rights could not be
    // dropped.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
            bool refused = false;
            try {
                atomicRewrite(path, [](TextFileWriter& w) { w.write("x"); });
            } catch (const EInOutError&) {
                refused = true;
            }
            bool kept = false;
            try {
                kept = readWholeFile(path) == "keep\r\n";
            } catch (const EInOutError&) {
                std::_Exit(3);  // the folder is out of that user's reach: its parents are closed to it
            }
            std::_Exit(refused && kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readWholeFile(path), "keep\r\n");
    EXPECT_EQ(folder.entries(), (Lines{"locked.dat"}));
}

TEST(CreateExclusive, SucceedsOnlyWhereNothingExists)
{
    TempFolder folder;
    const std::string path = folder / "lock.lck";
    // Three outcomes: true when the file was created, false when something already has the name,
    // and an exception when creation fails for another reason, such as a missing folder.
    EXPECT_TRUE(createExclusive(path, "mine\r\n"));
    EXPECT_FALSE(createExclusive(path, "theirs\r\n"));
    EXPECT_EQ(readWholeFile(path), "mine\r\n");
    EXPECT_FALSE(createExclusive(folder.path(), "x"));  // the folder itself exists
    EXPECT_THROW(createExclusive(folder / "missing/lock.lck", "x"), EInOutError);
}

TEST(UniqueScratchFile, CreatesDistinctEmptyFiles)
{
    TempFolder folder;
    const std::string a = uniqueScratchFile(folder.path(), "print ", ".rtf");
    // The extension may come with or without its dot; both calls must end in ".rtf".
    const std::string b = uniqueScratchFile(folder.path(), "print ", "rtf");
    EXPECT_NE(a, b);
    for (const std::string& path : {a, b}) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(path.rfind(folder / "print ", 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".rtf");
        EXPECT_EQ(readWholeFile(path), "");
    }
    EXPECT_THROW(uniqueScratchFile(folder / "missing", "x", ".tmp"), EInOutError);
}

// The program's clock stands at the real time, so files written now are as old as they look.
class StaleScratchFiles : public ::testing::Test {
protected:
    void SetUp() override { setClock(clock_); }
    // Takes the test's clock out again, so that it does not carry over into later tests.
    void TearDown() override { setClock(nullptr); }

    // A file whose last write lies ageSeconds before now (a negative age: after now).
    std::string fileAged(const std::string& name, std::int64_t ageSeconds) const
    {
        const std::string path = folder.write(name, "half a line");
        const timespec when{::time(nullptr) - ageSeconds, 0};
        // utimensat takes the access time first and the modification time second; both get the
        // same value.
        const timespec times[2] = {when, when};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
        return path;
    }

    static constexpr std::int64_t kHour = 3600;
    // Ages for fileAged are in seconds, while removeStaleScratchFiles takes milliseconds.
    static constexpr std::int64_t kHourMs = kHour * 1000;
    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>(RealClock().nowMs());
    TempFolder folder;
};

TEST_F(StaleScratchFiles, OnlyNamesEndingInTheScratchTagAreRemoved)
{
    // The tag is ".~", digits, a dash and digits, at the very end. What stands before it is free,
    // and may be nothing or hold another ".~".
    const Lines scratch = {"costs.dat.~4711-0", "joblist.lok.~12-345", "JOB 7.PJF.~1-2", "a.~b.~7-8", ".~1-2"};
    const Lines lookalikes = {"x.~1-2.dat", "costs.dat.~4711", "costs.dat.~-0", "costs.dat.~4711-",
                              "costs.dat~4711-0", "costs.dat.~47a1-0", "costs.dat.~4711-0-1", "costs.dat.~ 1-2",
                              "costs.dat.~1-2 ", "costs.dat.~+1-2", "settings.dat"};
    for (const Lines* names : {&scratch, &lookalikes})
        for (const std::string& name : *names) {
            // Two hours is past the one-hour limit for every file, so the name alone decides.
            fileAged(name, 2 * kHour);
            EXPECT_EQ(isScratchFileName(name), names == &scratch) << name;
        }
    ASSERT_EQ(::mkdir((folder / "folder.~1-2").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((folder / "jobs").c_str(), 0777), 0);
    fileAged("jobs/costs.dat.~1-2", 2 * kHour);

    EXPECT_EQ(removeStaleScratchFiles(folder.path(), kHourMs), int(scratch.size()));
    // What must remain is the eleven lookalikes and the two folders, sorted to match the order of
    // entries().
    Lines left = lookalikes;
    left.insert(left.end(), {"folder.~1-2", "jobs"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(folder.entries(), left);
    EXPECT_TRUE(FileExists(folder / "jobs/costs.dat.~1-2"));  // subfolders are not scanned
}

TEST_F(StaleScratchFiles, AFileIsStaleOnlyPastTheAgeOnTheProgramsClock)
{
    fileAged("fresh.dat.~1-0", 0);
    // The ages lie 60 seconds either side of the hour, so a slow run does not tip them over.
    fileAged("recent.dat.~1-1", kHour - 60);
    fileAged("old.dat.~1-2", kHour + 60);
    fileAged("skewed.dat.~1-3", -kHour);  // written by a host whose clock runs ahead
    EXPECT_EQ(removeStaleScratchFiles(folder.path(), kHourMs), 1);
    EXPECT_EQ(folder.entries(), (Lines{"fresh.dat.~1-0", "recent.dat.~1-1", "skewed.dat.~1-3"}));

    // Moves the program's clock 3720 seconds on while the files keep their times. The fresh file
    // is now 3720 seconds old and the recent one 7260, both past 3600; the skewed one is just 120.
    clock_->advance(kHourMs + 120 * 1000);
    EXPECT_EQ(removeStaleScratchFiles(IncludeTrailingPathDelimiter(folder.path()), kHourMs), 2);
    EXPECT_EQ(folder.entries(), (Lines{"skewed.dat.~1-3"}));
    EXPECT_EQ(removeStaleScratchFiles(folder / "missing", kHourMs), 0);
}

TEST_F(StaleScratchFiles, TheRewritesOwnScratchFileIsWhatTheScanLooksFor)
{
    const std::string path = folder / "history.dat";
    Lines during;
    // The listing is taken inside the callback, while the scratch file exists. The target does not
    // exist yet, so the scratch file is the only entry.
    atomicRewrite(path, [&](TextFileWriter&) { during = folder.entries(); });
    ASSERT_EQ(during.size(), 1u);
    EXPECT_TRUE(isScratchFileName(during[0])) << during[0];
    EXPECT_EQ(during[0].rfind("history.dat", 0), 0u);
}

TEST(WholeFile, EveryByteRoundTrips)
{
    TempFolder folder;
    std::string bytes;
    // The counter is an int because a char could not reach 256 to end the loop. The bytes include
    // Ctrl-Z, CR and LF, none of which may be translated or end the read.
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    bytes += "\r\n\n\r";
    writeWholeFile(folder / "bytes.bin", bytes);
    EXPECT_EQ(readWholeFile(folder / "bytes.bin"), bytes);
}

}  // namespace
}  // namespace rtl
