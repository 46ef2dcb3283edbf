/*
 * Runs the reading of the job list against real files in a data folder. The fixture writes
 * folders.dat and joblist3.dat, loads the folder tree and notes the file stamps; a test then
 * selects a folder or changes a file and calls a read or the timer's handler on Form1. The outcome
 * is checked in the grid, which shows one folder, in JobListIndex, which holds the whole list, and
 * in the message boxes. Settings, lock mode and the scripted answers of host are shared state, so
 * each test sets what it needs before the call.
 */
#include "jobs/job_list_index.h"

#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/sample_company.h"
#include "jobs_fixture.h"
#include "startup/run_state.h"
#include "windows/main/form18.h"
#include "windows/main/form64.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A record of joblist3.dat: job no., date raised||finish, initiated by, invoice no., company,
// contact name, description, kind, status, path||folder.
struct Rec {
    // The order is that of the lines in the file, and shopList fills the fields by position, so a
    // field that is moved here must be moved in setList and in each record too.
    std::string jobNo, dates, initBy, invoice, company, name, description, kind, status, path;
};

class JobListReadTest : public jobs_test::JobsTest {
protected:
    // The order matters: both files must be on disk before folderread loads the tree, and the
    // stamps are noted last so that they belong to the files just written. WelcomeShown is set so
    // that a tick of the timer does not open the welcome window in tests about something else.
    JobListReadTest() {
        Form4->ComboBox30->setText("Day Month Year");
        Form4->ComboBox31->setText("No");
        startup::run().QuietLocks = false;
        Form1->WelcomeShown = true;
        setFolders({"Jobs 2008", "Work"});
        setList(shopList());
        Form1->folderread();
        jobs::noteListFileStamps();
    }

    // Each record stands for a case: 1001 is complete, 1002 has no folder, 1003 belongs to the
    // sample customer, 1004 has a single "|" and no finish, and the day "ab" of 1005 gives no date
    // key. The expected rows and keys below depend on these values.
    static std::vector<Rec> shopList() {
        return {
            {"1001", "25/12/08||5.00pm Thu 25/12/2008", "admin", "INV1", "ACME", "Ann", "Flyers", "Job", "Yes",
             "/other/data/1001.pjf||Work"},
            // Written by another installation: a "\" path and no folder.
            {"1002", "26/12/08||", "bob", "", "ACME ", " Bob", "Cards", "Quote", "No", "C:\\shop\\data\\1002.pjf"},
            {"1003", "27/12/08||0.30am Mon 29/12/2008", "admin", "", jobs::HiddenSampleCompany, "Sam", "Tutorial",
             "Both", "Paid", "/d/1003.pjf||Work"},
            {"1004", "02/01/09|", "admin", "", "", "", "Letterheads", "Job", "Invoiced", "/d/1004.pjf||Work"},
            {"1005", "ab/12/08||", "bob", "", "Zed", "Ann", "Posters", "Job", "Yes", "/d/1005.pjf||Work"},
        };
    }
    // Writes ten lines for each record and then the tail. The default tail puts a "#" and a stray
    // number behind the last record, so that the tests which use it also check that reading stops
    // at the "#".
    void setList(const std::vector<Rec>& records, const std::string& tail = "#\r\n9999\r\n") {
        Lines lines;
        for (const Rec& r : records)
            for (const std::string* l : {&r.jobNo, &r.dates, &r.initBy, &r.invoice, &r.company, &r.name, &r.description,
                                         &r.kind, &r.status, &r.path})
                lines.push_back(*l);
        writeBytes(listFile(), joined(lines) + tail);
    }
    // Writes the tree as an outline in which a leading tab puts a folder below Root. The two fixed
    // folders always come first, and a record without a folder needs the first of them.
    void setFolders(const Lines& extra) {
        std::string bytes = "Root\r\n\tCurrent Quotes and Jobs\r\n\tDeleted Quotes and Jobs\r\n";
        for (const std::string& f : extra) bytes += "\t" + f + "\r\n";
        writeBytes(dataFolder() + "folders.dat", bytes);
    }
    std::string listFile() const { return dataFolder() + "joblist3.dat"; }

    // Gives the first node whose text matches exactly, or null. Some tests use the null to show
    // that a folder is not in the tree.
    static forms::TTreeNode* node(const std::string& text) {
        const forms::TTreeNodes& items = Form1->tv_eg1->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == text) return items[i];
        return nullptr;
    }
    // An empty name clears the selection. A name that is not in the tree does the same, so a
    // misspelt folder in a test would quietly show the current folder instead of failing here.
    static void select(const std::string& folder) {
        Form1->tv_eg1->setSelected(folder.empty() ? nullptr : node(folder));
        Form1->joblistread3();
    }
    static Lines row(int r) {
        Lines cells;
        for (int c = 0; c < Form1->StringGrid1->ColCount(); ++c) cells.push_back(Form1->StringGrid1->Cells(c, r));
        return cells;
    }
    // Starts at row 1 because row 0 is the header. Most tests ask for column 2, the job number, as
    // a short way to tell which records are shown.
    static Lines column(int c) {
        Lines cells;
        for (int r = 1; r < Form1->StringGrid1->RowCount(); ++r) cells.push_back(Form1->StringGrid1->Cells(c, r));
        return cells;
    }
    static Lines items(const forms::TComboBox& combo) {
        Lines out;
        for (int i = 0; i < combo.Items().Count(); ++i) out.push_back(combo.Items()[i]);
        return out;
    }
    // Builds the expected date key as text: the timestamp of the day with no time, plus an offset
    // for records whose finish has to be made up.
    static std::string key(int day, int month, int year, int plus = 0) {
        return std::to_string(jobs::timestamp(0, 0, std::uint16_t(day), std::uint16_t(month), std::uint16_t(year)) +
                              plus);
    }
};

TEST_F(JobListReadTest, GridShowsTheSelectedFoldersRecordsAndTheIndexHoldsEveryRecord) {
    select("Work");
    const std::string d = dataFolder();
    ASSERT_EQ(Form1->StringGrid1->RowCount(), 4);
    // The stored values are changed on the way to the grid: "Yes" becomes "WIP", the weekday is
    // cut out of the finish text, which leaves two spaces, and the file name is put behind this
    // installation's data folder in place of /other/data. The finish key is that of the day; the
    // 5.00pm does not count in it.
    EXPECT_EQ(row(1), (Lines{"25/12/08", "admin", "1001", "INV1", "ACME", "Ann", "Flyers", "Job", "WIP",
                             "5.00pm  25/12/2008", d + "1001.pjf", key(25, 12, 2008), key(25, 12, 2008)}));
    // The sample customer's record 1003 has no row. A date raised with a trailing "|" and no finish
    // text, and a date raised that gives no key, still make their rows.
    EXPECT_EQ(row(2), (Lines{"02/01/09", "admin", "1004", "", "", "", "Letterheads", "Job", "Invoiced", "",
                             d + "1004.pjf", key(2, 1, 2009), "0"}));
    // The last two cells are the keys of the date raised and of the finish. In the grid a missing
    // finish gives "0", unlike in the index, where it gets a substitute key.
    EXPECT_EQ(row(3), (Lines{"ab/12/08", "bob", "1005", "", "Zed", "Ann", "Posters", "Job", "WIP", "", d + "1005.pjf",
                             "0", "0"}));
    EXPECT_EQ(Form1->Label88->Caption(), " Work Folder");
    EXPECT_TRUE(Form1->StringGrid1->Visible());
    EXPECT_FALSE(Form1->Panel10->Visible());

    const jobs::JobListIndex& index = Form1->JobListIndex;
    ASSERT_EQ(index.size(), 5u);  // the records after "#" are not read
    // The index is a set of parallel lists in which one position means one record. A list that
    // skipped an empty value would be shorter and would shift the values of the records after it.
    for (const auto* list : {&index.DateRaised, &index.InitBy, &index.Folder, &index.InvoiceNo, &index.Company,
                             &index.ContactName, &index.Description, &index.Kind, &index.Status, &index.FinishText,
                             &index.FilePath, &index.DateKeyRaised, &index.DateKeyFinish})
        EXPECT_EQ(list->size(), 5u);
    EXPECT_EQ(index.JobNo, (Lines{"1001", "1002", "1003", "1004", "1005"}));
    EXPECT_EQ(index.Folder, (Lines{"Work", "Current Quotes and Jobs", "Work", "Work", "Work"}));
    EXPECT_EQ(index.Status, (Lines{"WIP", "Done", "Paid", "Invoiced", "WIP"}));
    // The "\" path is cut down to its file name as well, so a list written on another system still
    // leads to the local file.
    EXPECT_EQ(index.FilePath[1], d + "1002.pjf");
    EXPECT_EQ(index.Company[1], "ACME ");
    EXPECT_EQ(index.FinishText[2], "0.30am  29/12/2008");
    // A record without a finish gets its raised key plus 61200, as 1002 and 1004 show. For 1005
    // the raised key is 0, so just the 61200 is left. The 0.30am of 1003 adds nothing to the key
    // of its day.
    EXPECT_EQ(index.DateKeyFinish,
              (Lines{key(25, 12, 2008), key(26, 12, 2008, 61200), key(29, 12, 2008), key(2, 1, 2009, 61200), "61200"}));
    EXPECT_EQ(index.DateKeyRaised[4], "0");
    // Empty companies and names add nothing; "ACME" and "ACME " are one company.
    EXPECT_EQ(index.DistinctCompanies, (Lines{"ACME", jobs::HiddenSampleCompany, "Zed"}));
    // Names are trimmed before they are compared and stored, so " Bob" appears as "Bob", and the
    // two records of Ann give one entry.
    EXPECT_EQ(index.DistinctNames, (Lines{"Ann", "Bob", "Sam"}));
    EXPECT_EQ(items(*Form64->ComboBox3), (Lines{"ACME", jobs::HiddenSampleCompany, "Zed"}));
    EXPECT_EQ(items(*Form64->ComboBox4), (Lines{"Ann", "Bob", "Sam"}));
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(JobListReadTest, RecordsWithoutAFolderAreCurrentAndNoSelectionShowsCurrent) {
    for (const std::string folder : {"Current Quotes and Jobs", ""}) {
        select(folder);
        EXPECT_EQ(column(2), Lines{"1002"}) << folder;
        EXPECT_EQ(Form1->Label88->Caption(), " Current Quotes and Jobs Folder");
    }
}

TEST_F(JobListReadTest, AnEmptyFolderShowsItsNoticeAndTurnsTheListCommandsOff) {
    select("Jobs 2008");
    // The one row left is the header.
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 1);
    EXPECT_FALSE(Form1->StringGrid1->Visible());
    EXPECT_TRUE(Form1->Panel10->Visible());
    EXPECT_EQ(Form1->Label86->Caption(), "There are no files in the Jobs 2008 folder");
    EXPECT_EQ(Form1->Label88->Caption(), " Jobs 2008 Folder");
    // A control counts as off when it is disabled or hidden, so either way of turning it off
    // satisfies the check.
    for (forms::TControl* c :
         {static_cast<forms::TControl*>(Form1->Button12), static_cast<forms::TControl*>(Form1->Button13),
          static_cast<forms::TControl*>(Form1->Button1), static_cast<forms::TControl*>(Form1->Panel1),
          static_cast<forms::TControl*>(Form1->Panel17)})
        EXPECT_FALSE(c->Enabled() && c->Visible()) << c->Name();
    for (forms::TMenuItem* item : {Form1->OpenfromJobList1, Form1->RegenerateJobList1,
                                   Form1->ExportQuotesJobstoAnotherLocation1, Form1->DeleteFromJobList1})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    // An import needs no rows.
    EXPECT_TRUE(Form1->ImportJobsFromAnotherLocation1->Enabled());
    // The index covers the whole list, so an empty folder takes nothing from it.
    EXPECT_EQ(Form1->JobListIndex.size(), 5u);

    // A folder with rows must turn the same commands on again, or they would stay dead after one
    // visit to an empty folder.
    select("Work");
    EXPECT_TRUE(Form1->Button12->Enabled());
    EXPECT_TRUE(Form1->RegenerateJobList1->Enabled());
}

TEST_F(JobListReadTest, AnUnreadableListLeavesGridAndIndexAsTheyWereAndIsReportedOnce) {
    select("Work");
    const Lines before = column(2);
    rtl::DeleteFile(listFile());
    // A directory under the list's name cannot be read as a file, yet the name is still taken.
    // This makes the list unreadable rather than absent; the file has to go first because both
    // cannot share the name.
    rtl::CreateDir(listFile());
    host->answer(forms::mrOk);  // a second box would find no answer
    select("Work");
    select("Jobs 2008");
    EXPECT_EQ(column(2), before);
    EXPECT_EQ(Form1->JobListIndex.size(), 5u);
    // The caption still names Work although Jobs 2008 was selected last: a read that fails must
    // not label the old rows with the new folder.
    EXPECT_EQ(Form1->Label88->Caption(), " Work Folder");
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_NE(newBoxTexts()[0].find("could not be read"), std::string::npos);
    // The timer sees no list file there and does nothing.
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(newBoxTexts().size(), 1u);

    // Readable again, then unreadable again: that is a new fault and is reported.
    rtl::RemoveDir(listFile());
    // The successful read in between is what arms the report again. Without it the next failure
    // would count as the same fault and stay silent.
    setList(shopList());
    select("Work");
    EXPECT_EQ(column(2), before);
    rtl::DeleteFile(listFile());
    rtl::CreateDir(listFile());
    host->answer(forms::mrOk);
    select("Work");
    EXPECT_EQ(newBoxTexts().size(), 2u);
}

// The lock file holds one line of text about its holder. joblistread4 waits for the lock to go,
// then shows that line with a question, unless locks are to be passed over quietly. The cases fix
// what each answer does to the lock file and to ReadWriteMode.
TEST_F(JobListReadTest, AHeldListLockIsPolledThenAskedAbout) {
    const std::string lock = dataFolder() + "joblist3.lok";
    const std::string holder = "The Job List file is locked by bob on 5/3/2024 at 2:07pm.";
    const std::string question =
        holder +
        " Please ensure this user has closed their Job dialog box, then press the 'OK' button if this has been done"
        " and you want to change the Job details, otherwise this please press 'Cancel' if you want to read the Job"
        " details only.";
    struct Case {
        std::string line;
        bool quiet;
        int answer;  // 0: no box
        Lines boxes;
        bool readWrite;
        bool lockStays;
    };
    // Yes removes the lock and keeps write access; No leaves the lock and drops to reading. In
    // quiet mode no box appears and both stay as they are. A lock with an empty line names no
    // holder, so the fault message replaces the question.
    const Case cases[] = {
        {holder, false, forms::mrYes, {question}, true, false},
        {holder, false, forms::mrNo, {question}, false, true},
        {holder, true, 0, {}, true, true},
        {"",
         false,
         forms::mrOk,
         {"There is a fault with accessing the Job List. Please close down all copies of this software."},
         true,
         true},
    };
    for (const Case& c : cases) {
        setList(shopList());
        select("Work");
        // The file now differs from what the grid shows, 1001 alone instead of three rows, so the
        // check of column 2 proves that the list was read again and not just left standing.
        setList({shopList()[0]});
        writeBytes(lock, c.line + "\r\n");
        startup::run().QuietLocks = c.quiet;
        // Set for each case, because the answer No in an earlier one leaves it false.
        startup::run().ReadWriteMode = true;
        // An answer is queued just where a box is expected. The check after the loop then shows
        // that no queued answer was left over.
        if (c.answer) host->answer(c.answer);
        const std::size_t boxesBefore = newBoxTexts().size();
        const std::int64_t before = rtl::clock().nowMs();
        Form1->joblistread4();
        const Lines all = newBoxTexts();
        EXPECT_EQ(Lines(all.begin() + std::ptrdiff_t(boxesBefore), all.end()), c.boxes) << c.line;
        // The wait before any question is at least 20 * 50 = 1000 ms, measured on the program's
        // own clock.
        EXPECT_GE(rtl::clock().nowMs() - before, 20 * 50) << c.line;
        EXPECT_EQ(startup::run().ReadWriteMode, c.readWrite) << c.line;
        EXPECT_EQ(rtl::FileExists(lock), c.lockStays) << c.line;
        // The list is read in every case.
        EXPECT_EQ(column(2), Lines{"1001"}) << c.line;
        rtl::DeleteFile(lock);
    }
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(JobListReadTest, TheTimerFollowsEverySaveAndFolderChange) {
    select("Work");
    // Another copy saves twice within the same second: both saves are in the grid at the next tick.
    std::vector<Rec> list = shopList();
    list.push_back({"1006", "03/01/09||", "eve", "", "Kilo", "Kim", "Menus", "Job", "Yes", "/d/1006.pjf||Work"});
    setList(list);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(column(2), (Lines{"1001", "1004", "1005", "1006"}));
    // This save can carry the same time in whole seconds as the one before, so a comparison of
    // that time alone would miss it.
    list.push_back({"1007", "03/01/09||", "eve", "", "Kilo", "Kim", "Menus", "Job", "Yes", "/d/1007.pjf||Work"});
    setList(list);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(column(2), (Lines{"1001", "1004", "1005", "1006", "1007"}));
    EXPECT_EQ(Form1->JobListIndex.size(), 7u);

    // A new folders.dat reloads the tree and selects the current folder.
    setFolders({"Jobs 2008", "Work", "Jobs 2010"});
    Form1->Timer1Timer(nullptr);
    EXPECT_NE(node("Jobs 2010"), nullptr);
    EXPECT_EQ(Form1->Label88->Caption(), " Current Quotes and Jobs Folder");
    EXPECT_EQ(column(2), Lines{"1002"});

    // A missing folders.dat is skipped; a missing list stops the tick.
    rtl::DeleteFile(dataFolder() + "folders.dat");
    Form1->Timer1Timer(nullptr);
    // The tree keeps its nodes when the file is gone; it is not emptied. In the same way the grid
    // keeps its row when the list is missing.
    EXPECT_NE(node("Jobs 2010"), nullptr);
    rtl::DeleteFile(listFile());
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(column(2), Lines{"1002"});
    EXPECT_TRUE(newBoxTexts().empty());
}

// A panel's left edge is 7, plus one for each column before it, plus the widths of those columns:
// 7 + 1 + 120 = 128 for Panel2 and 7 + 2 + 160 = 169 for Panel3. Its width is the column's less 5,
// so 120 gives 115 and 40 gives 35.
TEST_F(JobListReadTest, TheTimerLaysTheHeaderPanelsOverTheColumns) {
    Form1->StringGrid1->setColWidths(0, 120);
    Form1->StringGrid1->setColWidths(1, 40);
    Form1->LastPointerY = 10;
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(Form1->Panel1->Left(), 7);
    EXPECT_EQ(Form1->Panel1->Width(), 115);
    EXPECT_EQ(Form1->Panel2->Left(), 7 + 1 + 120);
    EXPECT_EQ(Form1->Panel3->Left(), 7 + 2 + 160);
    EXPECT_EQ(Form1->Panel2->Width(), 35);
}

TEST_F(JobListReadTest, TheWelcomeWindowShowsAtTheFirstTickAndNeverAgain) {
    // These two lines turn round what the fixture set to keep the window away.
    Form4->ComboBox31->setText("Yes");
    Form1->WelcomeShown = false;
    int shown = 0;
    // The handler stands in for the user while the window is open. It calls the timer from inside,
    // as a real tick could; if that opened the window again, the handler would be entered a second
    // time and shown would pass 1.
    host->onModal("TForm18", [&](forms::TForm& form) {
        ++shown;
        // A tick while the welcome window is up does nothing.
        Form1->Timer1Timer(nullptr);
        form.setModalResult(forms::mrOk);
    });
    Form1->Timer1Timer(nullptr);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Form1->WelcomeShown);
}

}  // namespace
