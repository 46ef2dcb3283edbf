#include "jobs/job_list_record.h"
#include "jobs/job_number.h"
#include "jobs/wip_list.h"
#include "jobs_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Inputs that the fuzz targets of the job lists found faults with (fuzz/corpus/*/cut-off-record.dat).
namespace {

class FuzzFoundListTest : public jobs_test::JobsTest {
protected:
    FuzzFoundListTest() {
        Form1b->Edit14->setText("4711");
        Form1b->Edit11->setText("Flyers");
        Form1b->Edit2->setText("Acme");
        Form1b->ComboBox4->setText("Work in Progress");
        tick(jobs::SlotNumber(false, 1));
        Form1->SaveDialog1->FileName = jobPath("fuzzed.pjf");
    }
    std::vector<std::string> lines(const std::string& name) const { return linesOf(bytesOf(dataFolder() + name)); }
    // The file's first lines of every record of `size` lines, read from its start.
    std::vector<std::string> recordStarts(const std::string& name, std::size_t size) const {
        const std::vector<std::string> all = lines(name);
        std::vector<std::string> starts;
        for (std::size_t start = 0; start + size <= all.size(); start += size) starts.push_back(all[start]);
        return starts;
    }
};

// A list cut off inside its last record (a copy of the program that died while writing, a file
// truncated on the shared drive) used to get the new record glued on after the torn one, where no
// scan of whole records found it: the saved job was lost from the list.
TEST_F(FuzzFoundListTest, ARecordAddedAfterACutOffJobListRecordStartsOnARecordBoundary) {
    writeBytes(dataFolder() + "joblist3.dat", "1001\r\n1/01/24||\r\nJS\r\n");
    jobs::saveJobListRecord();
    const std::vector<std::string> list = lines("joblist3.dat");
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 10),
              (std::vector<std::string>{"1001", "1/01/24||", "JS", "", "", "", "", "", "", ""}));
    EXPECT_EQ(recordStarts("joblist3.dat", 10), (std::vector<std::string>{"1001", "4711"}));
    EXPECT_TRUE(jobs::jobNumberInList("4711"));
    EXPECT_FALSE(jobs::jobNumberHeldByOtherFile("4711", "fuzzed.pjf"));
}

TEST_F(FuzzFoundListTest, ASheetInProgressAddedAfterACutOffRecordStartsOnARecordBoundary) {
    writeBytes(dataFolder() + "joblist.dat", "/srv/data/a.pjf\r\n5.00pm\r\n");
    jobs::savefile2();
    const std::vector<std::string> list = lines("joblist.dat");
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 8),
              (std::vector<std::string>{"/srv/data/a.pjf", "5.00pm", "", "", "", "", "", ""}));
    EXPECT_EQ(recordStarts("joblist.dat", 8), (std::vector<std::string>{"/srv/data/a.pjf", jobPath("fuzzed.pjf")}));
}

}  // namespace
