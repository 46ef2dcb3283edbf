/*
 * Checks how two job lists are merged into one text of ten-line records. The first list gives the
 * order and the record bodies, the second adds the paths the first lacks, and the last argument
 * tells whether the first list is the local one, whose folder wins. The lists are built in memory,
 * and line10s cuts each result down to what the merge had to decide.
 */
#include "jobs/job_list_merge.h"

#include "exchange_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs_test::listRecord;

std::vector<std::string> line10s(const std::string& merged) {
    std::vector<std::string> lines = jobs_test::crLfLines(merged);
    std::vector<std::string> out;
    for (std::size_t i = 9; i < lines.size(); i += 10) out.push_back(lines[i] + " <" + lines[i - 3] + ">");
    return out;
}

TEST(JobListMerge, TheLocalFolderWinsAndTheOtherFolderOnlyFillsARecordWithoutOne) {
    const std::string local =
        listRecord("1", "/d/A.pjf", "Local", "a-local") + listRecord("2", "/d/B.pjf", "", "b-local") +
        listRecord("3", "/d/C.pjf", "Local C", "c-local") + listRecord("5", "/d/E.pjf", "", "e-local");
    const std::string other =
        listRecord("2", "/d/B.pjf", "Other", "b-other") + listRecord("1", "/d/A.pjf", "Other", "a-other") +
        listRecord("4", "/d/D.pjf", "Other D", "d-other") + listRecord("5", "/d/E.pjf", "", "e-other");
    // Export: the local list first, then what only the other folder has.
    EXPECT_EQ(
        line10s(jobs::mergeJobLists(local, other, true)),
        (std::vector<std::string>{"/d/A.pjf||Local <a-local>", "/d/B.pjf||Other <b-local>",
                                  "/d/C.pjf||Local C <c-local>", "/d/E.pjf <e-local>", "/d/D.pjf||Other D <d-other>"}));
    // Import: the other folder's records first, with the same choice of folder.
    EXPECT_EQ(
        line10s(jobs::mergeJobLists(other, local, false)),
        (std::vector<std::string>{"/d/B.pjf||Other <b-other>", "/d/A.pjf||Local <a-other>",
                                  "/d/D.pjf||Other D <d-other>", "/d/E.pjf <e-other>", "/d/C.pjf||Local C <c-local>"}));
}

// The stray lines "9" and "8" are filled up to a ten-line record with empty lines, hence " <>" and
// 20 lines in all. The other list starts with a Ctrl-Z, so it ends before its record for B.
TEST(JobListMerge, EveryPathOnceAndCutRecordsCompleted) {
    const std::string local =
        listRecord("1", "/d/A.pjf", "First") + listRecord("1", "/d/A.pjf", "Again") + "9\r\n8\r\n";
    const std::string merged = jobs::mergeJobLists(local, "\x1a" + listRecord("2", "/d/B.pjf", ""), true);
    EXPECT_EQ(line10s(merged), (std::vector<std::string>{"/d/A.pjf||Again <old>", " <>"}));
    EXPECT_EQ(jobs_test::crLfLines(merged).size(), 20u);
    EXPECT_EQ(jobs::mergeJobLists("", "", true), "");
}

}  // namespace
