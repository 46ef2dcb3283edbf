/*
 * Builds job lists as raw bytes, passes them through functions that return the whole rewritten
 * list, and compares the result with the bytes expected. A job list is a run of ten-line records
 * whose last line holds a path and, after "||", a folder name. Records are picked by that folder,
 * by the last part of the path, or by both, and some calls also report a count or the paths taken
 * out. Work In Progress lists have eight-line records and are passed as plain bytes.
 */
#include "jobs/job_list_rewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A ten-line record: job no., kind, status and line 10; the other lines carry the job number.
std::string record(const std::string& no, const std::string& status, const std::string& line10,
                   const std::string& kind = "Job") {
    const Lines lines{no, "01/01/09||", "admin", "", "ACME", "Ann", "Desc " + no, kind, status, line10};
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

jobs::JobListFile list(const std::string& bytes) { return jobs::JobListFile(bytes); }

TEST(JobListRewriteTest, RenameChangesOnlyTheRecordsOfThatFolder) {
    // "Jobs 2008" begins with the name being renamed, so a prefix match would change it too;
    // `current` has no "||" and therefore no folder text to replace.
    const std::string jobs2008 = record("2", "Yes", "/d/2.pjf||Jobs 2008");
    const std::string current = record("3", "Yes", "/d/3.pjf");
    // Records 1 and 4 differ in status but both lie in "Jobs", so both must be renamed: status
    // plays no part in the match.
    const std::string before =
        record("1", "Yes", "/d/1.pjf||Jobs") + jobs2008 + current + record("4", "No", "/d/4.pjf||Jobs");
    const std::string after = jobs::renameFolderRecords(list(before), "Jobs", "Work");
    EXPECT_EQ(after, record("1", "Yes", "/d/1.pjf||Work") + jobs2008 + current + record("4", "No", "/d/4.pjf||Work"));
}

TEST(JobListRewriteTest, MoveChangesTheSourceFoldersRecordsOfTheChosenFilesOnly) {
    // Record 3 has the chosen file name but lies in another folder; record 4 has no folder and so
    // belongs to "Current Quotes and Jobs".
    const std::string before = record("1", "Yes", "/d/a.pjf||Jobs") + record("2", "Yes", "/d/b.pjf||Jobs") +
                               record("3", "Yes", "/d/a.pjf||Old") + record("4", "Yes", "C:\\x\\c.pjf");
    std::size_t moved = 0;
    EXPECT_EQ(jobs::moveRecords(list(before), "Jobs", {"a.pjf"}, "Work", &moved),
              record("1", "Yes", "/d/a.pjf||Work") + record("2", "Yes", "/d/b.pjf||Jobs") +
                  record("3", "Yes", "/d/a.pjf||Old") + record("4", "Yes", "C:\\x\\c.pjf"));
    EXPECT_EQ(moved, 1u);
    EXPECT_EQ(jobs::moveRecords(list(before), "Current Quotes and Jobs", {"c.pjf"}, "Deleted Quotes and Jobs"),
              record("1", "Yes", "/d/a.pjf||Jobs") + record("2", "Yes", "/d/b.pjf||Jobs") +
                  record("3", "Yes", "/d/a.pjf||Old") + record("4", "Yes", "C:\\x\\c.pjf||Deleted Quotes and Jobs"));
}

TEST(JobListRewriteTest, StatusTrimsEveryLine10AndMatchesOnlyRecordsWithTheSeparator) {
    struct Case {
        const char* what;
        std::string before, after;
    };
    const Case cases[] = {
        {"the job's record", record("57", "Yes", "/d/57.pjf||Jobs"), record("57", "No", "/d/57.pjf||Jobs")},
        {"a record written under another data folder", record("57", "Yes", "/old/57.pjf||"),
         record("57", "No", "/old/57.pjf||")},
        {"no separator never matches", record("57", "Yes", "/d/57.pjf"), record("57", "Yes", "/d/57.pjf")},
        {"another file", record("58", "Yes", "/d/58.pjf||Jobs"), record("58", "Yes", "/d/58.pjf||Jobs")},
        {"blanks around line 10 are trimmed", record("58", "Paid", "  /d/58.pjf||Jobs "),
         record("58", "Paid", "/d/58.pjf||Jobs")},
        {"a trimmed record of the job", record("57", "Paid", " /d/57.pjf||Jobs"),
         record("57", "No", "/d/57.pjf||Jobs")},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::setRecordStatus(list(c.before), "57.pjf", "No"), c.after) << c.what;
}

TEST(JobListRewriteTest, UnchangedRecordsKeepTheirBytesAndACutOffRecordIsNeverChanged) {
    // A lone LF inside a value, a CR-only line end and a cut-off last record.
    const std::string odd = "1\r\nline\nwith LF\r\n3\r4\r\n5\r\n6\r\n7\r\nJob\r\nYes\r\n/d/1.pjf||Jobs\r\n";
    // Only three of the ten lines are present and the last has no line end, so this piece must
    // come back byte for byte.
    const std::string tail = "9\r\n2\r\n/d/9.pjf||Jobs";
    const std::string before = odd + record("2", "Yes", "/d/2.pjf||Jobs") + tail;
    // Record 2 changes while `odd` in front of it keeps its lone CR. Only when record 1 itself
    // changes, in the last check, does "3\r4" become "3\r\n4".
    EXPECT_EQ(jobs::setRecordStatus(list(before), "2.pjf", "Paid"), odd + record("2", "Paid", "/d/2.pjf||Jobs") + tail);
    EXPECT_EQ(jobs::renameFolderRecords(list(before), "Nothing", "Work"), before);
    // A changed record is written line by line: the LF stays in its value.
    EXPECT_EQ(jobs::setRecordStatus(list(odd), "1.pjf", "No"),
              "1\r\nline\nwith LF\r\n3\r\n4\r\n5\r\n6\r\n7\r\nJob\r\nNo\r\n/d/1.pjf||Jobs\r\n");
}

TEST(JobListRewriteTest, AValueBeginningWithLfKeepsItAfterALoneCrWhenARecordBetweenGoes) {
    // The first record's last line ends in a lone CR; the third record's first value begins with LF,
    // which only the second record's CR LF keeps apart from a line end.
    std::string first = record("1", "Yes", "/d/1.pjf||Jobs");
    first.replace(first.size() - 2, 2, "\r");
    // substr(3) drops the "3\r\n" that begins the normal record, so "\n3" takes its place as the
    // first value and the record still has ten lines.
    const std::string third = "\n3\r\n" + record("3", "Yes", "/d/3.pjf||Jobs").substr(3);
    const std::string before = first + record("2", "Yes", "/d/2.pjf||Jobs") + third;
    // Joining the remaining bytes directly would give "\r" followed by "\n3", which reads as one
    // CR LF, and the value would shrink to "3".
    const std::string after = jobs::removeRecordsOfFiles(list(before), {"2.pjf"});
    Lines firstLines;
    const jobs::JobListFile written = list(after);
    // The result is read back instead of compared as bytes, because what matters is that a reader
    // sees the same values. Returning true lets the walk go on to the next record.
    written.forEachRecord([&](const jobs::JobListFile::Record& r) {
        firstLines.emplace_back(r.lines[0]);
        return true;
    });
    EXPECT_EQ(firstLines, (Lines{"1", "\n3"}));
}

TEST(JobListRewriteTest, RemovalMatchesTheFileNameNotTheJobNumber) {
    const std::string sameNumber = record("57", "Yes", "/d/other 57.pjf||Jobs");
    const std::string before = record("57", "Yes", "/d/a 57.pjf||Deleted Quotes and Jobs") + sameNumber;
    std::size_t removed = 0;
    EXPECT_EQ(jobs::removeRecordsOfFiles(list(before), {"a 57.pjf"}, &removed), sameNumber);
    EXPECT_EQ(removed, 1u);
    // `removed` still holds 1 from the call before, so the zero expected next shows that the count
    // is set on each call, not added to.
    EXPECT_EQ(jobs::removeRecordsOfFiles(list(before), {"gone.pjf"}, &removed), before);
    EXPECT_EQ(removed, 0u);
}

TEST(JobListRewriteTest, EmptyingTakesExactlyTheDeletedFoldersRecords) {
    // Neither record may go: one folder name merely begins with the deleted folder's name, and the
    // other record names no folder at all.
    const std::string keep = record("2", "Yes", "/d/2.pjf||Deleted Quotes and Jobs 2") + record("3", "Yes", "/d/3.pjf");
    const std::string before = record("1", "Yes", "/d/1.pjf||Deleted Quotes and Jobs") + keep +
                               record("4", "Yes", "/etc/passwd||Deleted Quotes and Jobs");
    std::vector<std::string> paths;
    EXPECT_EQ(jobs::removeFolderRecords(list(before), "Deleted Quotes and Jobs", &paths), keep);
    // Paths are reported in list order, as written in front of the "||", without the folder name.
    EXPECT_EQ(paths, (Lines{"/d/1.pjf", "/etc/passwd"}));
}

TEST(JobListRewriteTest, WipRecordsGoByFileNameAndAShortLastRecordStays) {
    // Makes one eight-line record: the path alone, with no "||" and folder, then the fillers "2"
    // to "8".
    const auto wip = [](const std::string& path) {
        std::string bytes = path + "\r\n";
        for (int i = 2; i <= 8; ++i) bytes += std::to_string(i) + "\r\n";
        return bytes;
    };
    // Names the same file as the record to be removed but has two lines instead of eight, so it
    // must stay even though its name matches.
    const std::string tail = "/d/57.pjf\r\n2\r\n";
    const std::string before = wip("/old/57.pjf") + wip("/d/58.pjf") + tail;
    std::size_t removed = 0;
    EXPECT_EQ(jobs::removeWipRecords(before, {"57.pjf"}, &removed), wip("/d/58.pjf") + tail);
    EXPECT_EQ(removed, 1u);
    EXPECT_EQ(jobs::removeWipRecords(before, {"59.pjf"}, &removed), before);
}

}  // namespace
