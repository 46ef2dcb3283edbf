/*
 * Checks how the open sheet is saved as a ten-line record in joblist3.dat. The fixture fills the
 * fields of Form1b, the caption that names the folder and the file name; saveJobListRecord makes
 * the record from them, replaces the records of that file or appends a new one. The later tests
 * compare the saved bytes with those of jobListSavedByLines, a plain rewrite line by line, over
 * many odd lists. The last test covers the search for a job number held by another file.
 */
#include "jobs/job_list_record.h"
#include "jobs_fixture.h"
#include "support/job_list_reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Differs from the form used when the list is rebuilt: here a year at the front loses its century
// too, so "2009 May 5" gives "09/05/5". The day keeps the digits it has, and the month always gets
// two.
TEST(ListDateTest, EveryDateOrderGivesTheListForm) {
    struct Case {
        const char* raised;
        const char* listed;
    } cases[] = {
        {"5 May 2009", "5/05/09"},     {"May 5 2009", "05/05/09"},
        {"2009 May 5", "09/05/5"},     {"20 October 2010", "20/10/10"},
        {"2 October 2000", "2/10/00"}, {"December 31 2024", "12/31/24"},
        {"1 January 2099", "1/01/99"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::ListDate(c.raised), c.listed) << c.raised;
}

class JobListRecordTest : public jobs_test::JobsTest {
protected:
    // The values must agree with what ours() expects. The file name lies in /elsewhere on purpose:
    // a new record must still carry the data folder's path, so just the name part counts.
    JobListRecordTest() {
        Form1b->Edit14->setText("1047");
        Form1b->Edit13->setText("5 May 2009");
        Form1b->ComboBox18->setText("5.00pm");
        Form1b->Edit10->setText("6/5/2009");
        Form1b->ComboBox9->setText("JS");
        Form1b->Edit12->setText("");
        Form1b->Edit2->setText("Acme");
        Form1b->Edit23->setText("");
        Form1b->Edit1->setText("");
        Form1b->Edit11->setText("Flyers");
        Form1b->ComboBox4->setText("Work in Progress");
        tick(jobs::SlotNumber(true, 3));
        Form1->Label88->setCaption(" Current Quotes and Jobs Folder");
        Form1->SaveDialog1->FileName = "/elsewhere/Acme - Flyers - 1047.pjf";
    }
    std::string listPath() const { return dataFolder() + "joblist3.dat"; }
    std::vector<std::string> list() const { return linesOf(bytesOf(listPath())); }
    // A complete record of a different job, which a save must leave as it is.
    std::vector<std::string> other(const std::string& number, const std::string& file) const {
        return {number, "1/01/24||", "AB",  "INV9", "Other Co",
                "A B",  "Cards",     "Job", "Done", dataFolder() + file + "||Archive"};
    }
    std::vector<std::string> ours(const std::string& line10) const {
        return {"1047", "5/05/09||5.00pm 6/5/2009", "JS", "", "Acme", " ", "Flyers", "Quote", "Yes", line10};
    }
    static std::vector<std::string> cat(const std::vector<std::vector<std::string>>& parts) {
        std::vector<std::string> lines;
        for (const auto& p : parts) lines.insert(lines.end(), p.begin(), p.end());
        return lines;
    }
};

TEST_F(JobListRecordTest, NewRecordIsAppendedThenReplacedInPlaceKeepingItsPathAndFolder) {
    const std::vector<std::string> a = other("1046", "a.pjf");
    writeBytes(listPath(), joined(a));
    jobs::saveJobListRecord();
    const std::string line10 = dataFolder() + "Acme - Flyers - 1047.pjf||Current Quotes and Jobs";
    EXPECT_EQ(list(), cat({a, ours(line10)}));

    // The sheet's record now stands first, so a save that removed it and appended a new one would
    // change the order and fail. The caption names Archive as well, yet the record must keep its
    // old folder.
    writeBytes(listPath(), joined(cat({ours(line10), a})));
    Form1->Label88->setCaption(" Archive Folder");
    Form1b->ComboBox4->setText("Paid");
    // The second tick adds a job item to the quote item of the fixture, so the kind becomes
    // "Both".
    tick(jobs::SlotNumber(false, 1));
    jobs::saveJobListRecord();
    std::vector<std::string> changed = ours(line10);
    changed[7] = "Both";
    changed[8] = "Paid";
    EXPECT_EQ(list(), cat({changed, a}));
    for (const std::string& f : rtl::ListFiles(dataFolder(), "*")) EXPECT_EQ(f.find("temp"), std::string::npos) << f;
}

// A record belongs to the sheet by its file name, not by its job number. Going by the number would
// overwrite someone else's job here, and would add a second record when the sheet is renumbered.
TEST_F(JobListRecordTest, ARecordOfAnotherFileWithTheSameNumberIsNeverOverwritten) {
    const std::vector<std::string> sameNumber = other("1047", "Someone Else - 1047.pjf");
    writeBytes(listPath(), joined(sameNumber));
    jobs::saveJobListRecord();
    std::vector<std::string> added = ours(dataFolder() + "Acme - Flyers - 1047.pjf||Current Quotes and Jobs");
    EXPECT_EQ(list(), cat({sameNumber, added}));

    // A renumbered sheet keeps its one record: the record follows the file.
    Form1b->Edit14->setText("1050");
    jobs::saveJobListRecord();
    added[0] = "1050";
    EXPECT_EQ(list(), cat({sameNumber, added}));
}

TEST_F(JobListRecordTest, EveryRecordOfTheFileIsReplacedAndAnIncompleteLastRecordIsKept) {
    std::vector<std::string> stale = ours("/old/place/Acme - Flyers - 1047.pjf");
    stale[6] = "Old flyers";
    std::vector<std::string> archived = ours(dataFolder() + "Acme - Flyers - 1047.pjf||Archive");
    archived[0] = "999";
    const std::vector<std::string> a = other("1046", "a.pjf");
    const std::vector<std::string> incomplete{"1047", "Acme - Flyers - 1047.pjf"};
    writeBytes(listPath(), joined(cat({stale, a, archived, incomplete})));
    jobs::saveJobListRecord();
    EXPECT_EQ(list(), cat({ours("/old/place/Acme - Flyers - 1047.pjf"), a,
                           ours(dataFolder() + "Acme - Flyers - 1047.pjf||Archive"), incomplete}));
}

// The save copies the untouched records as they stand; whatever their line ends, the list must come
// out as a rewrite of every line with CR LF would leave it.
TEST_F(JobListRecordTest, AnyMixOfLineEndsSavesAsEveryLineRewritten) {
    const std::string line10 = dataFolder() + "Acme - Flyers - 1047.pjf||Folder";
    const std::string a = joined(other("1046", "a.pjf"));
    const std::string mine = joined(ours(line10));
    std::string loneCrs = mine;
    // Removes the LF of each pair and keeps the CR. The search can go on from the same position,
    // because the CR there no longer has an LF behind it.
    for (std::size_t at = loneCrs.find("\r\n"); at != std::string::npos; at = loneCrs.find("\r\n", at))
        loneCrs.erase(at + 1, 1);
    const std::string cases[] = {
        "",
        a,
        a + mine,
        mine + a + mine,
        a.substr(0, a.size() - 2),       // no end after the last line
        a + "1047\r\nx\r\n",             // cut off inside a record
        a + "1047\r\nx",                 // cut off inside a line
        loneCrs + a,                     // lines ending in a lone CR
        a + "note\nwith LF\r\n" + mine,  // an LF inside a line
        a + mine + "\x1a" + a,           // a Ctrl-Z ends the list
        a + "\r\r\n\r\n" + mine,         // empty lines shift the records
        a + "\r\n\r\n" + mine + "\r\n",  // so do lines ending in CR LF
    };
    // Lists that end every line in CR LF, where the name shows up outside the file-name part of
    // line 10 or in lines other than line 10.
    std::vector<std::string> named = other("1046", "a.pjf");
    named[6] = "Acme - Flyers - 1047.pjf||";
    // This file name ends in the sheet's name but is another file, so a match must begin where the
    // file name begins.
    std::vector<std::string> longer = other("1048", "Big Acme - Flyers - 1047.pjf");
    std::vector<std::string> asFolder = ours(dataFolder() + "Acme - Flyers - 1047.pjf||/x/Acme - Flyers - 1047.pjf||");
    // Here the name comes after the first "||", where the folder stands, and the path before it is
    // just "a".
    std::vector<std::string> afterBars = ours("a||/Acme - Flyers - 1047.pjf||F");
    const std::string moreCases[] = {
        joined(named) + mine,
        joined(longer),
        joined(asFolder) + joined(afterBars),
        joined(afterBars) + a + mine + joined(named),
        "Acme - Flyers - 1047.pjf||\r\n" + a,
    };
    // Taken once before the loop, since nothing in the loop edits the sheet.
    jobs::JobListRecord record = jobs::jobListRecordOfSheet();
    std::vector<std::string> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(moreCases), std::end(moreCases));
    for (const std::string& before : all) {
        writeBytes(listPath(), before);
        jobs::saveJobListRecord();
        EXPECT_EQ(bytesOf(listPath()), testing_support::jobListSavedByLines(before, record, "Acme - Flyers - 1047.pjf"))
            << before;
    }
}

// Lists long enough that the search for the file runs through many blocks of bytes and empties its
// line counters on the way: the sheet's record, a record naming the file in line 9 and an odd byte
// each moved through every offset within a block, before and after the list's last block.
TEST_F(JobListRecordTest, LongListsSaveAsEveryLineRewrittenWhereverTheRecordStands) {
    const std::string name = "Acme - Flyers - 1047.pjf";
    const std::string line10 = dataFolder() + name + "||Folder";
    std::string others;
    // The records have to add up to more than 3070 bytes, because the cuts below go that far and
    // substr throws past the end. Each has at least 81 bytes even without the folder's path, so
    // sixty give 4860 or more.
    for (int r = 0; r < 60; ++r)
        others += joined(other(std::to_string(2000 + r), "file " + std::to_string(r) + ".pjf"));
    std::vector<std::string> inLine9 = other("1046", "b.pjf");
    inLine9[8] = dataFolder() + name;
    const jobs::JobListRecord record = jobs::jobListRecordOfSheet();
    const auto check = [&](const std::string& before) {
        writeBytes(listPath(), before);
        jobs::saveJobListRecord();
        EXPECT_EQ(bytesOf(listPath()), testing_support::jobListSavedByLines(before, record, name))
            << before.size() << " bytes";
    };
    for (std::size_t shift = 0; shift <= 70; ++shift) {
        std::vector<std::string> mine = ours(line10);
        mine[6] = std::string(shift, 'x');
        const std::string padded = joined(mine);
        check(others + padded + others);
        // The middle piece stops after shift * 10 bytes, mostly inside a record, so the lines of
        // the sheet's record no longer fall on their usual places in a group of ten.
        check(others + joined(inLine9) + others.substr(0, shift * 10) + padded);
        // Cuts up to 210 bytes off the end, so the sheet's record is joined to a broken line.
        check(others.substr(0, others.size() - shift * 3) + padded);
        // The extra line of y moves the end of the list while the record stays complete.
        check(others + padded + std::string(shift, 'y') + "\r\n");
        // The lone CR falls on a different byte in each round, at 3000 to 3070.
        check(others.substr(0, 3000 + shift) + "\r" + others.substr(3000 + shift) + padded);
        // The Ctrl-Z ends the list there, so the sheet's record behind it does not count as part
        // of it.
        check(others.substr(0, 3000 + shift) + "\x1a" + others.substr(3000 + shift) + padded);
    }
}

TEST_F(JobListRecordTest, NumberHeldByAnotherFileLooksAtTrimmedNumbersAndFiles) {
    std::vector<std::string> padded = other(" 1047\t", "mine.pjf");
    // A record numbered "#" comes first and does not stop this search, unlike the reading of the
    // list into the grid. The last record is cut off after its number.
    writeBytes(listPath(), joined(cat({other("#", "x.pjf"), padded, other("1048", "theirs.pjf"), {"1049"}})));
    // The number is compared without its blanks and tab, and a record of the asking file itself is
    // no conflict.
    EXPECT_FALSE(jobs::jobNumberHeldByOtherFile("1047", "mine.pjf"));
    EXPECT_TRUE(jobs::jobNumberHeldByOtherFile("1047", "new.pjf"));
    EXPECT_TRUE(jobs::jobNumberHeldByOtherFile("1048", "mine.pjf"));
    // The cut record names no file, so it cannot be shown to be the sheet's own and its number
    // counts as held.
    EXPECT_TRUE(jobs::jobNumberHeldByOtherFile("1049", "mine.pjf"));
    EXPECT_FALSE(jobs::jobNumberHeldByOtherFile("1050", "mine.pjf"));
    // Without a list no number is taken.
    rtl::DeleteFile(listPath());
    EXPECT_FALSE(jobs::jobNumberHeldByOtherFile("1047", "mine.pjf"));
}

}  // namespace
