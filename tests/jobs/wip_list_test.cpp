/*
 * Checks how savefile2 keeps joblist.dat in step with the sheet in the job window. The file is a
 * flat run of lines, eight to a job, the first being the path of the job's file. A test writes a
 * list with setList, changes the sheet's controls, calls savefile2 and compares the whole file.
 * The status text and a ticked job item decide whether the sheet's record is written, taken out or
 * left alone.
 */
#include "jobs/wip_list.h"
#include "jobs_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WipListTest : public jobs_test::JobsTest {
protected:
    // Sets up a sheet that belongs on the list: the status is exactly "Work in Progress" and a job
    // item is ticked. The values are the ones ours() expects back.
    WipListTest() {
        Form1b->Edit10->setText("5/3/2024");
        Form1b->ComboBox18->setText("5.00pm");
        Form1b->ComboBox9->setText("JS");
        Form1b->Edit14->setText("1046");
        Form1b->Edit11->setText("Flyers");
        Form1b->Edit2->setText("Acme");
        Form1b->Edit23->setText("Ann");
        Form1b->Edit1->setText("Smith");
        Form1b->Edit47->setText("120.00");
        Form1b->Edit48->setText("100.00");
        Form4->RadioButton1->setChecked(true);
        Form1b->ComboBox4->setText("Work in Progress");
        tick(jobs::SlotNumber(false, 2));
        // The folder here differs from the data folder on purpose: the record takes only the name
        // b.pjf and puts it under dataFolder().
        Form1->SaveDialog1->FileName = "/elsewhere/b.pjf";
    }
    std::string listPath() const { return dataFolder() + "joblist.dat"; }
    // A record of another job: its path and seven lines naming it.
    std::vector<std::string> other(const std::string& name) const {
        std::vector<std::string> r{dataFolder() + name};
        for (int i = 2; i <= 8; ++i) r.push_back(name + " " + std::to_string(i));
        return r;
    }
    // The record the constructor's sheet must give. Finish time and date share one line, as do
    // first name and surname, and the title is at index 4.
    std::vector<std::string> ours() const {
        return {dataFolder() + "b.pjf", "5.00pm 5/3/2024", "JS", "1046", "Flyers", "Acme", "Ann Smith", "120.00"};
    }
    void setList(const std::vector<std::vector<std::string>>& records) {
        std::vector<std::string> lines;
        for (const auto& r : records) lines.insert(lines.end(), r.begin(), r.end());
        writeBytes(listPath(), joined(lines));
    }
    std::vector<std::string> list() const { return linesOf(bytesOf(listPath())); }
    static std::vector<std::string> cat(const std::vector<std::vector<std::string>>& records) {
        std::vector<std::string> lines;
        for (const auto& r : records) lines.insert(lines.end(), r.begin(), r.end());
        return lines;
    }
};

TEST_F(WipListTest, InProgressIsAppendedThenReplacedInPlaceThenRemovedWhenDone) {
    setList({other("a.pjf"), other("c.pjf")});
    jobs::savefile2();
    EXPECT_EQ(list(), cat({other("a.pjf"), other("c.pjf"), ours()}));

    setList({other("a.pjf"), ours(), other("c.pjf")});
    Form1b->Edit11->setText("Flyers, reprint");
    jobs::savefile2();
    std::vector<std::string> changed = ours();
    changed[4] = "Flyers, reprint";
    EXPECT_EQ(list(), cat({other("a.pjf"), changed, other("c.pjf")}));

    // The status is compared with its capitals: "work in progress" counts as not in progress, so
    // it takes the record out just as "Done" does.
    for (const char* status : {"Done", "work in progress"}) {
        setList({other("a.pjf"), ours(), other("c.pjf")});
        Form1b->ComboBox4->setText(status);
        jobs::savefile2();
        EXPECT_EQ(list(), cat({other("a.pjf"), other("c.pjf")})) << status;
    }
}

TEST_F(WipListTest, ListIsLeftAloneWithoutAJobItemOrWhenNotListedAndNotInProgress) {
    setList({other("a.pjf")});
    const std::string before = bytesOf(listPath());
    // The number of files is compared as well, so a save that leaves the list alone may not leave
    // a new file behind either.
    const std::size_t files = rtl::ListFiles(dataFolder(), "*").size();

    Form1b->ComboBox4->setText("Invoiced");
    jobs::savefile2();
    Form1b->ComboBox4->setText("Work in Progress");
    // Now the status is right, but the only ticked item belongs to a quote, and that does not put
    // a sheet on the list.
    tick(jobs::SlotNumber(false, 2), false);
    tick(jobs::SlotNumber(true, 1));
    jobs::savefile2();

    EXPECT_EQ(bytesOf(listPath()), before);
    EXPECT_EQ(rtl::ListFiles(dataFolder(), "*").size(), files);
}

// A record under an old data folder path is the same job; a job listed twice ends up listed once.
TEST_F(WipListTest, RecordsAreMatchedByFileName) {
    // The first match is rewritten where it stands, with the current path, and the later duplicate
    // is dropped: moved, a, ours becomes ours, a.
    std::vector<std::string> moved = ours();
    moved[0] = "/old/place/b.pjf";
    setList({moved, other("a.pjf"), ours()});
    jobs::savefile2();
    EXPECT_EQ(list(), cat({ours(), other("a.pjf")}));

    setList({moved, other("a.pjf"), ours()});
    Form1b->ComboBox4->setText("Paid");
    jobs::savefile2();
    EXPECT_EQ(list(), other("a.pjf"));
}

TEST_F(WipListTest, FinishAndPriceFollowTheSheetAndTaxMode) {
    // The second button takes the price from Edit48, 100.00; the first and third take it from
    // Edit47, 120.00.
    Form4->RadioButton2->setChecked(true);
    // Without a date the finish is empty, even though ComboBox18 still holds 5.00pm.
    Form1b->Edit10->setText("");
    EXPECT_EQ(jobs::wipRecordOfSheet()[1], "");
    EXPECT_EQ(jobs::wipRecordOfSheet()[7], "100.00");
    Form4->RadioButton3->setChecked(true);
    Form1b->Edit10->setText("6/3/2024");
    // Without a time the space between time and date stays, so the line begins with a blank.
    Form1b->ComboBox18->setText("");
    EXPECT_EQ(jobs::wipRecordOfSheet()[1], " 6/3/2024");
    EXPECT_EQ(jobs::wipRecordOfSheet()[7], "120.00");
}

}  // namespace
