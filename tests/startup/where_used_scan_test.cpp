/*
 * Checks which quote slots of which stored jobs a where-used scan lists for an item name. The
 * tests fill the press lists, write job files and a job list into the data folder, run the scan,
 * then read the result grid on Form63 and the progress window Form62. Windows and files are the
 * scan's input, so they must be set up before the call. One table of cases covers the conditions
 * on single fields; the other tests cover press types, several slots and jobs, progress, and a
 * missing job list.
 */
#include "startup/where_used_scan.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "jobs/jobs_fixture.h"
#include "rtl/errors.h"
#include "startup/job_file_lines.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using startup::WhereUsedScan;
using startup::WhereUsedVariant;
using startup_test::JobFileLines;

// These names are matched by text against a slot's press field. kOffset is put first in the
// fixture's list, and the cases with an unknown press rely on that, because such a press takes the
// type of the first one.
const char* const kOffset = "Offset A";
const char* const kDigital = "Digital B";
const char* const kRoll = "Roll C";

class WhereUsedScanTest : public jobs_test::JobsTest {
protected:
    WhereUsedScanTest() {
        setPresses({{kOffset, "Mechanical Press"}, {kDigital, "Digital Printing"}, {kRoll, "Wide Format Printing"}});
    }

    // The two list boxes are parallel: entry i of ListBox6e is the type of the press named by
    // entry i of ListBox6. Both are cleared and then filled in step, so a test can call this again
    // to replace the presses, and an empty vector leaves no press at all.
    static void setPresses(const std::vector<std::pair<std::string, std::string>>& presses) {
        Form4->ListBox6->Items().Clear();
        Form4->ListBox6e->Items().Clear();
        for (const auto& [name, type] : presses) {
            Form4->ListBox6->Items().Add(name);
            Form4->ListBox6e->Items().Add(type);
        }
    }
    void writeJob(const std::string& name, const JobFileLines& job) { writeBytes(jobPath(name), job.bytes()); }
    void writeJobList(const std::vector<std::string>& storedPaths) {
        std::string bytes;
        for (const std::string& path : storedPaths) {
            for (int l = 1; l < 10; ++l) bytes += "#\r\n";
            bytes += path + "\r\n";
        }
        writeBytes(dataFolder() + "joblist3.dat", bytes);
    }
    // One job holding `job`, scanned alone.
    bool scanOne(const JobFileLines& job, WhereUsedVariant variant, const std::string& name) {
        // Job file and list are both overwritten, so calls can follow one another in one test
        // without an earlier job showing up in a later result.
        writeJob("one.pjf", job);
        writeJobList({jobPath("one.pjf")});
        return WhereUsedScan(variant, name);
    }
    // Job number (column 2) and Job/Quote (column 5) of each listed row.
    static std::vector<std::pair<std::string, std::string>> rows() {
        // Row 0 holds the headings, so reading starts at row 1 and a grid with one row gives an
        // empty result.
        std::vector<std::pair<std::string, std::string>> out;
        const forms::TStringGrid& grid = *Form63->StringGrid1;
        for (int r = 1; r < grid.RowCount(); ++r) out.emplace_back(grid.Cells(2, r), grid.Cells(5, r));
        return out;
    }
    using Rows = std::vector<std::pair<std::string, std::string>>;
};

// A present quote slot 3 on `press` with `description`, then the fields of the case.
struct FieldCase {
    // Shown by SCOPED_TRACE when a check fails, since all cases run in the same loop.
    const char* what;
    WhereUsedVariant variant;
    const char* press;
    const char* description;
    // Pairs of field name and text, written into the slot after its press and description. The
    // docket and invoice book cases need two, the stock and the kind of set.
    std::vector<std::pair<const char*, const char*>> fields;
    bool found;
};

// The same item name is stored in a different field, press or description each time, so a case
// that expects no match shows that the field alone is not enough. For example, ComboBox2 counts
// for letterheads on the offset press, but not for envelopes there nor for banners on the wide
// format press.
TEST_F(WhereUsedScanTest, EachVariantComparesItsFieldsOnlyUnderItsSlotConditions) {
    const char* const item = "Item X";
    const std::vector<FieldCase> cases = {
        {"stock on a press", WhereUsedVariant::Stock, kOffset, "Letterheads", {{"ComboBox2", item}}, true},
        {"stock of envelopes", WhereUsedVariant::Stock, kOffset, "Envelopes", {{"ComboBox2", item}}, false},
        {"stock of an envelope", WhereUsedVariant::Stock, kOffset, "Envelope", {{"ComboBox2", item}}, false},
        {"stock on wide format", WhereUsedVariant::Stock, kRoll, "Banners", {{"ComboBox2", item}}, false},
        {"CF stock of NCR", WhereUsedVariant::Stock, kOffset, "NCR", {{"ComboBox62", item}}, true},
        {"CF stock of letterheads", WhereUsedVariant::Stock, kOffset, "Letterheads", {{"ComboBox62", item}}, false},
        {"CBF stock of duplicate docket books",
         WhereUsedVariant::Stock,
         kOffset,
         "Docket Books",
         {{"ComboBox60", item}, {"ComboBox7", "Duplicate CB and CF"}},
         false},
        {"CBF stock of triplicate invoice books",
         WhereUsedVariant::Stock,
         kOffset,
         "Invoice Books",
         {{"ComboBox60", item}, {"ComboBox7", "Triplicate"}},
         true},
        {"envelope of business cards",
         WhereUsedVariant::Envelope,
         kOffset,
         "Business Cards",
         {{"ComboBox28", item}},
         false},
        {"envelope of an envelope", WhereUsedVariant::Envelope, kDigital, "Envelope", {{"ComboBox28", item}}, true},
        {"envelope of envelopes", WhereUsedVariant::Envelope, kRoll, "Envelopes", {{"ComboBox28", item}}, true},
        {"media on wide format", WhereUsedVariant::Media, kRoll, "Banners", {{"ComboBox70", item}}, true},
        {"media on a digital printer", WhereUsedVariant::Media, kDigital, "Banners", {{"ComboBox70", item}}, false},
        {"fourth mix colour of ink row 9, mechanical", WhereUsedVariant::Ink, kOffset, "", {{"Ink9_10", item}}, true},
        {"fourth mix colour of ink row 9, digital", WhereUsedVariant::Ink, kDigital, "", {{"Ink9_10", item}}, false},
        {"predefined colour of ink row 12", WhereUsedVariant::Ink, kOffset, "", {{"Ink12_5", item}}, true},
        {"ink column 6 is not a colour", WhereUsedVariant::Ink, kOffset, "", {{"Ink1_6", item}}, false},
        {"trailing blank", WhereUsedVariant::Stock, kOffset, "Letterheads", {{"ComboBox2", "Item X "}}, false},
        {"other case", WhereUsedVariant::Envelope, kOffset, "Envelope", {{"ComboBox28", "item x"}}, false},
        {"stock, unknown press of the first press's type",
         WhereUsedVariant::Stock,
         "Gone",
         "Flyers",
         {{"ComboBox2", item}},
         true},
        {"media, unknown press of the first press's type",
         WhereUsedVariant::Media,
         "Gone",
         "Banners",
         {{"ComboBox70", item}},
         false},
        {"ink, unknown press counts as mechanical", WhereUsedVariant::Ink, "Gone", "", {{"Ink1_7", item}}, true},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new job for each case keeps the fields of the case before out of the file.
        JobFileLines job("j");
        job.present(3).field(3, "ComboBox41", c.press).field(3, "ComboBox1", c.description);
        for (const auto& [field, text] : c.fields) job.field(3, field, text);
        EXPECT_EQ(scanOne(job, c.variant, item), c.found);
        // The rows are compared for the cases without a match too: because the fixture is shared
        // by the whole loop, a row left over from the previous case would fail here.
        EXPECT_EQ(rows(), (c.found ? Rows{{"j h2", "Quote"}} : Rows{}));
    }
}

TEST_F(WhereUsedScanTest, ThePressTypeIsThatOfTheLastEqualPressAndAnEmptyPressListGivesNone) {
    // kRoll is listed twice with different types. Media is compared only under a wide format
    // press, so the match below shows that the second entry decides and not the first.
    setPresses({{kRoll, "Mechanical Press"}, {kOffset, "Mechanical Press"}, {kRoll, "Wide Format Printing"}});
    const JobFileLines media = JobFileLines("j").present(1).field(1, "ComboBox41", kRoll).field(1, "ComboBox70", "M");
    EXPECT_TRUE(scanOne(media, WhereUsedVariant::Media, "M"));

    // "Gone" is not in the list, yet its media is found, because the only and therefore first
    // press is a wide format one. In the table above the first press was mechanical and the same
    // kind of slot gave nothing.
    setPresses({{"Unlisted first", "Wide Format Printing"}});
    EXPECT_TRUE(scanOne(JobFileLines("j").present(1).field(1, "ComboBox41", "Gone").field(1, "ComboBox70", "M"),
                        WhereUsedVariant::Media, "M"));

    // With no first press to fall back on, the slot has no type. Stock still matches, because it
    // is ruled out only by certain types; media needs the wide format type and fails; ink treats
    // the press as mechanical and matches.
    setPresses({});
    EXPECT_TRUE(scanOne(JobFileLines("j").present(1).field(1, "ComboBox41", "Gone").field(1, "ComboBox2", "S"),
                        WhereUsedVariant::Stock, "S"));
    EXPECT_FALSE(scanOne(JobFileLines("j").present(1).field(1, "ComboBox41", "Gone").field(1, "ComboBox70", "M"),
                         WhereUsedVariant::Media, "M"));
    EXPECT_TRUE(scanOne(JobFileLines("j").present(1).field(1, "ComboBox41", "Gone").field(1, "Ink3_8", "I"),
                        WhereUsedVariant::Ink, "I"));
}

// Six job files and seven list records are set up so that each record tests one rule, and the
// expected rows follow the order of the list and, within a job, the order of the slots.
TEST_F(WhereUsedScanTest, EveryPresentMatchingSlotIsOneRowAndAbsentSlotsAreNotCompared) {
    const std::string s = "Stock S";
    // Slot 4 holds the stock in two fields that both count for an NCR slot, but it must give a
    // single row. With slot 1 that makes two rows for this job, not three.
    writeJob("twice.pjf", JobFileLines("twice")
                              .present(1)
                              .present(4)
                              .field(1, "ComboBox2", s)
                              .field(4, "ComboBox2", s)
                              .field(4, "ComboBox62", s)
                              .field(4, "ComboBox1", "NCR"));
    // Slots 2 and 7 lie on different sides of the division between quotes and jobs, so both of
    // this job's rows read "Both". The other listed jobs match in slots of one side only.
    writeJob("both.pjf", JobFileLines("both").present(2).present(7).field(2, "ComboBox2", s).field(7, "ComboBox2", s));
    // Slot 5 carries the stock but is marked FALSE, and slot 1 is present but has no stock, so the
    // job gives no row.
    writeJob("absent.pjf", JobFileLines("absent").present(1).present(5, "FALSE").field(5, "ComboBox2", s));
    // Blanks around TRUE are ignored, whereas the lower-case "true" of the next job does not mark
    // its slot as present.
    writeJob("blanks.pjf", JobFileLines("blanks").present(12, " TRUE ").field(12, "ComboBox2", s));
    writeJob("lower.pjf", JobFileLines("lower").present(8, "true").field(8, "ComboBox2", s));
    // Stored elsewhere and with a folder name: the data folder's file of that name is read.
    writeJobList({jobPath("twice.pjf") + "||Current Quotes", jobPath("gone.pjf"), "/elsewhere/both.pjf",
                  jobPath("absent.pjf"), jobPath("blanks.pjf"), jobPath("lower.pjf"), ""});

    Form1->StringGrid1->setRowCount(100);  // the progress maximum
    EXPECT_TRUE(WhereUsedScan(WhereUsedVariant::Stock, s));
    EXPECT_EQ(rows(), (Rows{{"twice h2", "Quote"},
                            {"twice h2", "Quote"},
                            {"both h2", "Both"},
                            {"both h2", "Both"},
                            {"blanks h2", "Job"}}));
    // Cells takes the column first and then the row, so these four values are the remaining
    // columns of the first result row.
    const forms::TStringGrid& grid = *Form63->StringGrid1;
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ((std::vector<std::string>{grid.Cells(0, 1), grid.Cells(1, 1), grid.Cells(3, 1), grid.Cells(4, 1)}),
              (std::vector<std::string>{"twice h4", "twice h5", "twice h11", "twice h1"}));
    // All seven records move the bar on, including the missing file, the jobs without a match and
    // the empty path.
    EXPECT_EQ(Form62->ProgressBar1->Position(), 7);
    EXPECT_FALSE(Form62->Visible());

    // The next scan starts from an empty list.
    EXPECT_FALSE(WhereUsedScan(WhereUsedVariant::Stock, "Nobody's stock"));
    // Only the heading row is left; the five rows of the first scan are gone.
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(WhereUsedScanTest, TheProgressIsPaintedWhileTheListIsRead) {
    // Forty records name a file that does not exist, so no job is read and the repainting must
    // come from going through the list itself.
    writeJobList(std::vector<std::string>(40, jobPath("none.pjf")));
    Form1->StringGrid1->setRowCount(100);
    // The host's counter keeps running, so only the difference across the scan says anything about
    // the scan.
    const int before = host->paintRequests();
    EXPECT_FALSE(WhereUsedScan(WhereUsedVariant::Ink, "Cyan"));
    // A lower bound is enough: the bar has to be painted repeatedly on the way, but not once for
    // each of the 40 records.
    EXPECT_GE(host->paintRequests() - before, 5);
    EXPECT_EQ(Form62->ProgressBar1->Position(), 40);
}

TEST_F(WhereUsedScanTest, AnUnreadableJobListIsAFileErrorWithTheProgressClosed) {
    rtl::DeleteFile(dataFolder() + "joblist3.dat");
    // Each variant is tried, and the window is checked after each throw, so a progress window left
    // open by one variant is not put down to the next.
    for (WhereUsedVariant v :
         {WhereUsedVariant::Media, WhereUsedVariant::Envelope, WhereUsedVariant::Stock, WhereUsedVariant::Ink}) {
        EXPECT_THROW(WhereUsedScan(v, "x"), rtl::EInOutError);
        EXPECT_FALSE(Form62->Visible());
    }
}

}  // namespace
