/*
 * Checks the scans that search saved job files for a settings item before it is changed or removed
 * elsewhere in the program. A test writes job files and a joblist3.dat naming them, picks an item
 * in a list box and calls a scan with that list and index. The scan returns whether a job uses the
 * item and leaves the matches in Form63's grid, which rows() reads back. The job files and the
 * list must be on disk before the call, and the forms are shared, so a later scan in the same test
 * starts with the former one's rows still in the grid.
 */
#include "startup/settings_scans.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "jobs/jobs_fixture.h"
#include "rtl/errors.h"
#include "startup/job_file_lines.h"
#include "windows/main/form1a.h"
#include "windows/settings/form4.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using jobs_test::JobsTest;
using startup_test::JobFileLines;

// The scans compare this text exactly: the cases below show that a trailing space or a different
// letter case is no match.
const char* const kPress = "Offset Press SRA2 (4 Colour)";

class SettingsScansTest : public JobsTest {
protected:
    void writeJob(const std::string& name, const JobFileLines& job) { writeBytes(jobPath(name), job.bytes()); }
    // joblist3.dat with one record per stored path (its tenth line).
    void writeJobList(const std::vector<std::string>& storedPaths, const std::string& tail = "") {
        // A record is ten lines, nine fillers and then the path, so the scan has to count lines to
        // find a path. The tail goes in unchanged after the last record and can leave an
        // incomplete one.
        std::string bytes;
        for (const std::string& path : storedPaths) {
            for (int l = 1; l < 10; ++l) bytes += "line " + std::to_string(l) + "\r\n";
            bytes += path + "\r\n";
        }
        writeBytes(dataFolder() + "joblist3.dat", bytes + tail);
    }
    // Puts the wanted item at index 1 behind a decoy, so callers pass 1 and a scan that ignored
    // the index would search for "another item". The list box is shared and is cleared on each
    // call.
    forms::TListBox& listOf(const std::string& item) {
        forms::TListBox& list = *Form1a->ListBox2;
        list.Items().Clear();
        list.Items().Add("another item");
        list.Items().Add(item);
        return list;
    }
    // The grid's rows below the title: job number (column 2) and Job/Quote (column 5).
    static std::vector<std::pair<std::string, std::string>> rows() {
        std::vector<std::pair<std::string, std::string>> out;
        const forms::TStringGrid& grid = *Form63->StringGrid1;
        // Starts at 1 because row 0 holds the titles; a grid with a row count of 1 therefore gives
        // an empty result.
        for (int r = 1; r < grid.RowCount(); ++r) out.emplace_back(grid.Cells(2, r), grid.Cells(5, r));
        return out;
    }
    using Rows = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(SettingsScansTest, PressScanListsEachUsingJobOnceWithTheKindsOfItsPresentSlots) {
    // Slots 2 and 7 both use the press, yet the file gives one row per list entry, with "Both"
    // because one slot is a quote and the other a job.
    writeJob("both.pjf",
             JobFileLines("both").present(2).present(7).field(2, "ComboBox41", kPress).field(7, "ComboBox41", kPress));
    // The press sits in slot 3 while slot 1 is the one present, so a match in a slot that is not
    // present must not count.
    writeJob("absent.pjf", JobFileLines("absent").present(1).field(3, "ComboBox41", kPress));
    // A presence mark with blanks around it still counts as present.
    writeJob("blanks.pjf", JobFileLines("blanks").present(9, " TRUE \t").field(9, "ComboBox41", kPress));
    writeJob("trailing.pjf", JobFileLines("trailing").present(4).field(4, "ComboBox41", std::string(kPress) + " "));
    writeJob("case.pjf", JobFileLines("case").present(5).field(5, "ComboBox41", "offset press SRA2 (4 Colour)"));
    writeJob("quote.pjf", JobFileLines("quote").present(6).present(1).field(6, "ComboBox41", kPress));
    // Text after "||" is not part of the path. both.pjf is listed twice and gives two rows, so
    // repeats in the job list are not merged.
    writeJobList({jobPath("both.pjf") + "||Current Quotes and Jobs", jobPath("absent.pjf"), jobPath("blanks.pjf"),
                  jobPath("trailing.pjf"), jobPath("case.pjf"), jobPath("quote.pjf"), jobPath("both.pjf")});

    EXPECT_TRUE(Form1a->insettings(531, listOf(kPress), 1));
    EXPECT_EQ(rows(), (Rows{{"both h2", "Both"}, {"blanks h2", "Job"}, {"quote h2", "Quote"}, {"both h2", "Both"}}));
    const forms::TStringGrid& grid = *Form63->StringGrid1;
    EXPECT_EQ(grid.FixedRows(), 1);
    const std::vector<std::string> first = {grid.Cells(0, 1), grid.Cells(1, 1), grid.Cells(2, 1), grid.Cells(3, 1),
                                            grid.Cells(4, 1)};
    EXPECT_EQ(first, (std::vector<std::string>{"both h4", "both h5", "both h2", "both h11", "both h1"}));
    EXPECT_FALSE(Form62->Visible());

    // A scan without matches must also clear the four rows left by the scan above, down to the
    // title row and an empty cell beneath it.
    EXPECT_FALSE(Form1a->insettings(531, listOf("Nobody's Press"), 1));
    EXPECT_EQ(Form63->StringGrid1->RowCount(), 1);
    EXPECT_EQ(Form63->StringGrid1->Cells(2, 1), "");
}

// Takes its job file from the fixture's saving steps instead of hand-built lines, so the scan is
// checked against the layout a saved job has.
TEST_F(SettingsScansTest, SavedJobUsingThePressInQuote2AndJob1IsListedOnceAsBoth) {
    fillSlots();
    tick(2);
    tick(7);
    saveTo(jobPath("saved.pjf"));
    writeJobList({jobPath("saved.pjf")});
    forms::TListBox& presses = *Form4->ListBox6;
    const int index = presses.Items().IndexOf(kPress);
    // Stops here if the press is not in the list, since the index would be negative and the scan
    // below would be given no real item.
    ASSERT_GE(index, 0);

    EXPECT_TRUE(startup::insettings(531, presses, index));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].second, "Both");
}

// One row per scan that looks at several lines of a slot: the scan, the number it is called with
// and the fields that must each be able to match.
struct LinesCase {
    const char* name;
    std::function<bool(int, const forms::TListBox&, int)> scan;
    int lineNumber;
    std::vector<const char*> fields;
};

TEST_F(SettingsScansTest, MultiLineScansMatchAnyOfTheSlotsLines) {
    const std::vector<LinesCase> cases = {
        {"outwork", startup::insettings4, 583, {"ComboBox10", "ComboBox53", "ComboBox54"}},
        {"custom", startup::insettings3, 625, {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"}},
    };
    for (const LinesCase& c : cases) {
        std::vector<std::string> stored;
        std::vector<std::pair<std::string, std::string>> expected;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            const std::string name = c.name + std::to_string(i);
            // Alternates between slot 12, expected as "Job", and slot 1, expected as "Quote". With
            // three fields the kinds run Job, Quote, Job.
            const int slot = i % 2 == 0 ? 12 : 1;
            writeJob(name + ".pjf", JobFileLines(name).present(slot).field(slot, c.fields[i], "Item X"));
            stored.push_back(jobPath(name + ".pjf"));
            expected.emplace_back(name + " h2", slot == 12 ? "Job" : "Quote");
        }
        // Puts the item on the line just after the last searched field of slot 1. It is stored but
        // not added to the expected rows, so a scan reading one line too far fails.
        writeJob("beyond.pjf",
                 JobFileLines("beyond").present(1).set(jobs::fileLineOf(1, c.fields.back()) + 1, "Item X"));
        stored.push_back(jobPath("beyond.pjf"));
        writeJobList(stored);
        EXPECT_TRUE(c.scan(c.lineNumber, listOf("Item X"), 1)) << c.name;
        EXPECT_EQ(rows(), expected) << c.name;
    }
}

TEST_F(SettingsScansTest, DeliveryScanComparesHeaderLine21WhateverTheSlots) {
    writeJob("none.pjf", JobFileLines("none").set(21, "Courier"));
    writeJob("both.pjf", JobFileLines("both").present(1).present(8).set(21, "Courier"));
    writeJob("other.pjf", JobFileLines("other").present(1).set(21, "Courier ").field(1, "ComboBox41", "Courier"));
    writeJobList({jobPath("none.pjf"), jobPath("both.pjf"), jobPath("other.pjf")});

    EXPECT_TRUE(Form1a->insettingsonly(531, listOf("Courier"), 1));
    // The kind stays empty even for both.pjf, which has slots 1 and 8 present, and none.pjf is
    // listed with no slot present.
    EXPECT_EQ(rows(), (Rows{{"none h2", ""}, {"both h2", ""}}));
}

TEST_F(SettingsScansTest, OnlyJobFilesInsideTheDataFolderAreRead) {
    rtl::ForceDirectories(dataFolder() + "folder.pjf");
    // Opening a pipe for reading normally blocks until something writes to it, so a scan that
    // opened this entry would hang instead of skipping it.
    ASSERT_EQ(::mkfifo((dataFolder() + "pipe.pjf").c_str(), 0600), 0);
    const std::string outside = dataFolder() + "elsewhere/";
    rtl::ForceDirectories(outside);
    const JobFileLines uses = JobFileLines("out").present(1).field(1, "ComboBox41", kPress);
    writeBytes(outside + "outside.pjf", uses.bytes());
    // Shares its file name with the job written next, but holds "out" and slot 1. A row "out h2",
    // "Quote" would show that this copy had been read.
    writeBytes(outside + "moved.pjf", uses.bytes());
    writeJob("moved.pjf", JobFileLines("moved").present(8).field(8, "ComboBox41", kPress));
    // Seven records, followed by a tail of two lines that begins an eighth without reaching its
    // path line.
    writeJobList({outside + "outside.pjf", outside + "moved.pjf||Archive", dataFolder() + "folder.pjf",
                  dataFolder() + "pipe.pjf", jobPath("missing.pjf"), "", dataFolder() + "elsewhere/../moved.pjf"},
                 "x\r\nx\r\n");

    EXPECT_TRUE(startup::insettings(531, listOf(kPress), 1));
    // Both rows come from the two entries ending in moved.pjf, which lead to the job file of that
    // name. The folder, the pipe, the missing file and the empty path are passed over without an
    // error.
    EXPECT_EQ(rows(), (Rows{{"moved h2", "Job"}, {"moved h2", "Job"}}));
    EXPECT_EQ(Form62->ProgressBar1->Max(), Form1->StringGrid1->RowCount());
    // The progress counts the incomplete eighth record too, and is limited to the bar's maximum.
    EXPECT_EQ(Form62->ProgressBar1->Position(), std::min(8, Form1->StringGrid1->RowCount()));
}

TEST_F(SettingsScansTest, EmptyOrMissingJobListAndShortJobFiles) {
    // Two lines end well before any slot, so the scan has to treat the lines past the end as no
    // match.
    writeBytes(jobPath("short.pjf"), "desc\r\n1047\r\n");
    writeJobList({jobPath("short.pjf")});
    EXPECT_FALSE(startup::insettings(531, listOf(kPress), 1));
    EXPECT_TRUE(rows().empty());

    writeBytes(dataFolder() + "joblist3.dat", "");
    EXPECT_FALSE(startup::insettings3(625, listOf(kPress), 1));
    EXPECT_FALSE(Form62->Visible());

    rtl::DeleteFile(dataFolder() + "joblist3.dat");
    // A missing job list is an error, unlike an empty one, which just finds nothing. Form62, which
    // carries the progress bar, must not be left showing when the exception passes through.
    EXPECT_THROW(startup::insettings(531, listOf(kPress), 1), rtl::EInOutError);
    EXPECT_FALSE(Form62->Visible());
}

}  // namespace
