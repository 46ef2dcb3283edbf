/*
 * Drives the job list commands on Form1 against files in a data folder, and checks the message
 * boxes, the grid and the exact bytes left on disk. A typical test writes joblist3.dat, chooses a
 * folder to fill the grid, selects rows, queues the answers to the coming questions and then calls
 * a click or drop handler. That order matters: the list has to be on disk before the folder is
 * chosen, and answers are used up in the order they were queued. The forms are reached through
 * global pointers, so the fixture sets the settings and flags it relies on. Another user is played
 * by writing a lock file or a data file directly.
 */
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sample_company.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A record of joblist3.dat: job no., kind, status, company and line 10; the other lines are fixed.
struct Rec {
    // The order of the members matters: designated initializers such as {.no = "4", .line10 = ...}
    // must follow it. Status holds the word stored in the file, not the one shown: "Yes" appears
    // in the grid as "WIP", and "No" as "Done".
    std::string no, kind = "Job", status = "Yes", line10, company = "ACME";
};

std::string recordBytes(const Rec& r) {
    const Lines lines{r.no, "01/01/09||", "admin", "", r.company, "Ann", "Desc " + r.no, r.kind, r.status, r.line10};
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// The line a lock file holds when another user has it. The program's own messages begin with this
// text, so tests compare it as a prefix and also check that the lock file still holds it
// afterwards.
const char* const kOtherLine = "The Job List file is locked by bob on 5/3/2024 at 2:07pm.";

// Adds a known folder tree, an empty job list and short helpers for choosing, selecting and
// dragging. The helpers that touch the grid or tree are static, because they work on the global
// Form1 and keep nothing in the fixture.
class JobListCommandsTest : public jobs_test::JobsTest {
protected:
    JobListCommandsTest() {
        Form4->ComboBox30->setText("Day Month Year");
        Form4->ComboBox31->setText("No");
        Form4->Edit141->setText("$");
        startup::run().QuietLocks = false;
        Form1->WelcomeShown = true;
        // Warnings and notices come up in these tests without a queued answer; only the questions
        // are given one with host->answer.
        host->setAutoOk(true);
        // Tabs give the depth, so "Jobs 2008" lies inside "Jobs" while "Work" stands beside it.
        // The nested folder serves the tests of duplicate names, sub-folder counts and drops on a
        // parent.
        writeBytes(dataFolder() + "folders.dat",
                   "Root\r\n\tCurrent Quotes and Jobs\r\n\tDeleted Quotes and Jobs\r\n\tJobs\r\n\t\tJobs 2008\r\n"
                   "\tWork\r\n");
        setList({});
        Form1->folderread();
        // dropOn works out a row's position from its index in the whole tree, which holds only
        // while no branch is collapsed.
        Form1->tv_eg1->FullExpand();
    }

    std::string listFile() const { return dataFolder() + "joblist3.dat"; }
    std::string wipFile() const { return dataFolder() + "joblist.dat"; }
    std::string listBytes() const { return bytesOf(listFile()); }
    // Replaces the whole file; an empty vector leaves an empty file, not a missing one. The grid
    // keeps its old rows until the list is read again, usually through select().
    void setList(const std::vector<Rec>& records) {
        std::string bytes;
        for (const Rec& r : records) bytes += recordBytes(r);
        writeBytes(listFile(), bytes);
    }
    // A record of a job file in the data folder, in folder.
    Rec rec(const std::string& no, const std::string& file, const std::string& folder) const {
        return {.no = no, .line10 = dataFolder() + file + "||" + folder};
    }
    // A job file whose line 7 is the price and line 8 the status.
    void writeJob(const std::string& file, const std::string& price = "100.00") const {
        // Counted from zero, the price is element 6 and the status element 7, which is why tests
        // read linesOf(...)[7] for the status.
        writeBytes(dataFolder() + file, joined({"1", "2", "3", "4", "5", "6", price, "Work in Progress", "9", "10"}));
    }

    // Returns the first node with this text, or nullptr if there is none. Look the node up again
    // after a folder read instead of keeping the pointer, because a read can replace the tree's
    // contents.
    static forms::TTreeNode* node(const std::string& text) {
        const forms::TTreeNodes& items = Form1->tv_eg1->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == text) return items[i];
        return nullptr;
    }
    // Sets the selection and then reads the list, so the grid shows the chosen folder's records
    // from the file as it is now. A name that is not in the tree selects nothing.
    static void select(const std::string& folder) {
        Form1->tv_eg1->setSelected(node(folder));
        Form1->joblistread3();
    }
    // Row 0 is the heading, so the first job is row 1. The rectangle is left, top, right, bottom
    // and spans columns 0 to 12, as a selection of whole rows does.
    static void selectRows(int top, int bottom) { Form1->StringGrid1->setSelection({0, top, 12, bottom}); }
    // Skips the heading row, so a grid with RowCount 1 gives an empty result. Tests use column 2
    // for the job number, 8 for the status and 10 for the file path.
    static Lines column(int c) {
        Lines cells;
        for (int r = 1; r < Form1->StringGrid1->RowCount(); ++r) cells.push_back(Form1->StringGrid1->Cells(c, r));
        return cells;
    }
    // Drags the selected rows from the grid onto a folder of the (fully expanded) tree.
    static void dropOn(const std::string& folder, forms::TObject* source = nullptr) {
        forms::TTreeView& tree = *Form1->tv_eg1;
        // Two pixels below the top edge of the folder's row. In the starting tree "Work" has index
        // 5, so y is 5 * ItemHeight + 2.
        const int y = node(folder)->AbsoluteIndex() * tree.ItemHeight() + 2;
        forms::TObject* from = source ? source : Form1->StringGrid1;
        // The click comes before the drag, as with a real mouse, and it also notes the source
        // folder in DragSourceCaption.
        Form1->StringGrid1->userClick();
        tree.userDragOver(from, 5, y, forms::TDragState::dsDragMove);
        tree.userDragDrop(from, 5, y);
    }
    // Only the newest box is seen, and a command that shows none leaves the text of the one before
    // it. Use newBoxTexts() where several boxes in a row matter.
    std::string lastBox() const { return host->boxes().empty() ? "" : host->boxes().back().request.text; }
};

// Folders ----------------------------------------------------------------------------------------

TEST_F(JobListCommandsTest, NewFolderIsRefusedForADuplicateNameAnywhereAndNeedsAParent) {
    select("Work");
    host->answerInput("Jobs 2008");  // a name in another branch
    Form1->but_AddClick(nullptr);
    EXPECT_EQ(lastBox(), "Warning: A folder with this name already exists");

    host->answerInput("Proofs");
    Form1->but_AddClick(nullptr);
    ASSERT_NE(node("Proofs"), nullptr);
    EXPECT_EQ(node("Proofs")->Parent(), node("Work"));
    // "Work" is one level below the root, so its new child is saved with two tabs.
    EXPECT_NE(bytesOf(dataFolder() + "folders.dat").find("\t\tProofs\r\n"), std::string::npos);

    // No name is queued for this or the next step: a missing parent is reported before a name is
    // asked for, and an empty tree gets its root without asking.
    Form1->tv_eg1->setSelected(nullptr);
    Form1->but_AddClick(nullptr);
    EXPECT_EQ(lastBox(), "Warning: Please select a parent folder");

    // With no nodes at all, the add command does not ask for a parent. It makes "Root", saves it
    // as the only line and selects it.
    Form1->tv_eg1->Items().Clear();
    Form1->but_AddClick(nullptr);
    EXPECT_EQ(bytesOf(dataFolder() + "folders.dat"), "Root\r\n");
    EXPECT_EQ(Form1->tv_eg1->Selected(), node("Root"));
    EXPECT_TRUE(host->allAnswersUsed());
}

// The job list's timer reads back a tree another copy saved, not the one this copy just saved.
TEST_F(JobListCommandsTest, TheListTimerKeepsTheChosenFolderAfterANewFolderIsMade) {
    // This tick lets the timer settle on the files as they stand, so the tick after the new folder
    // meets only the save made by this copy.
    Form1->Timer1Timer(nullptr);
    select("Work");
    host->answerInput("Proofs");
    Form1->but_AddClick(nullptr);
    ASSERT_NE(node("Proofs"), nullptr);
    Form1->Timer1Timer(nullptr);
    ASSERT_NE(Form1->tv_eg1->Selected(), nullptr);
    EXPECT_EQ(Form1->tv_eg1->Selected()->Text(), "Work");

    // Writing the file directly stands for a save by another copy. This tree has "Other" but
    // neither "Work" nor "Proofs", so the checks below can tell a fresh read from the tree already
    // in memory.
    writeBytes(dataFolder() + "folders.dat",
               "Root\r\n\tCurrent Quotes and Jobs\r\n\tDeleted Quotes and Jobs\r\n\tOther\r\n");
    Form1->Timer1Timer(nullptr);
    EXPECT_NE(node("Other"), nullptr);
    EXPECT_EQ(node("Proofs"), nullptr);
}

// The refusals come before any question, since no answer or name is queued for them, and
// folders.dat must come out byte for byte the same.
TEST_F(JobListCommandsTest, FixedFoldersAndNoSelectionRefuseDeleteAndRename) {
    struct Case {
        const char* folder;
        const char* deleteText;
        const char* renameText;
    };
    const Case cases[] = {
        {"", "Warning: Please select a folder", "Warning: Nothing has been selected"},
        {"Root", "Warning: You cannot delete the Root Folder", "Warning: You cannot rename the Root Folder"},
        {"Deleted Quotes and Jobs", "Warning: You cannot delete the Deleted Quotes and Jobs",
         "Warning: You cannot rename the Deleted Quotes and Jobs"},
        {"Current Quotes and Jobs", "Warning: You cannot delete the Current Quotes and Jobs",
         "Warning: You cannot rename the Current Quotes and Jobs"},
    };
    const std::string tree = bytesOf(dataFolder() + "folders.dat");
    for (const Case& c : cases) {
        // An empty folder name in the table stands for no selection.
        Form1->tv_eg1->setSelected(*c.folder ? node(c.folder) : nullptr);
        Form1->but_RemoveClick(nullptr);
        EXPECT_EQ(lastBox(), c.deleteText);
        Form1->Rename1Click(nullptr);
        EXPECT_EQ(lastBox(), c.renameText);
    }
    EXPECT_EQ(bytesOf(dataFolder() + "folders.dat"), tree);
}

// The question counts what the folder and its sub-folders hold ("Both" is a quote and a job), so
// the user knows the records stay.
TEST_F(JobListCommandsTest, DeletedFolderKeepsItsRecordsAndANewFolderOfTheNameShowsThemAgain) {
    // Traced counts: "Jobs 2008" holds job 1 and the "Both" record 3, giving 1 quote and 2 jobs.
    // "Jobs" adds quote 2, giving 2 quotes and 2 jobs. Record 4 in "Work" must not be counted in
    // either.
    Rec quote = rec("2", "2.pjf", "Jobs");
    quote.kind = "Quote";
    Rec both = rec("3", "3.pjf", "Jobs 2008");
    both.kind = "Both";
    setList({rec("1", "1.pjf", "Jobs 2008"), quote, both, rec("4", "4.pjf", "Work")});
    const std::string list = listBytes();
    select("Jobs 2008");
    host->answer(forms::mrNo);
    Form1->but_RemoveClick(nullptr);
    EXPECT_EQ(lastBox(),
              "Are you sure you want to delete the Jobs 2008 Folder?\n\r\n\rThe Jobs 2008 Folder holds 1 quote and "
              "2 jobs. They are not deleted: they stay in the job list and will be shown again when a folder of that "
              "name exists.");
    select("Jobs");
    host->answer(forms::mrYes);
    Form1->but_RemoveClick(nullptr);
    EXPECT_EQ(lastBox(),
              "Are you sure you want to delete the Jobs Folder?\n\r\n\rThe Jobs Folder and its sub-folders hold 2 "
              "quotes and 2 jobs. They are not deleted: they stay in the job list and will be shown again when a "
              "folder of that name exists.");
    EXPECT_EQ(node("Jobs"), nullptr);
    EXPECT_EQ(node("Jobs 2008"), nullptr);
    EXPECT_EQ(listBytes(), list);

    // The new folder is made under "Work", not under the deleted "Jobs". Records are matched by
    // folder name alone, so its place in the tree makes no difference.
    select("Work");
    host->answerInput("Jobs 2008");
    Form1->but_AddClick(nullptr);
    select("Jobs 2008");
    // Record 2 stays out of sight because it names "Jobs", and no folder of that name exists any
    // more.
    EXPECT_EQ(column(2), (Lines{"1", "3"}));
    // A folder of nothing asks the question alone.
    setList({});
    select("Work");
    host->answer(forms::mrNo);
    Form1->but_RemoveClick(nullptr);
    EXPECT_EQ(lastBox(), "Are you sure you want to delete the Work Folder?");
}

// A new shop restores its backup into an empty data folder: the imports need no rows, the exports
// do; an open sheet keeps them all off.
TEST_F(JobListCommandsTest, ImportsStayOnForAnEmptyFolderAndExportsDoNot) {
    setList({});
    select("Work");
    // One row means the heading alone, so the folder shows no jobs.
    ASSERT_EQ(Form1->StringGrid1->RowCount(), 1);
    EXPECT_TRUE(Form1->ImportJobsFromAnotherLocation1->Enabled());
    EXPECT_TRUE(Form1->ImportSettingsfromanotherLocation1->Enabled());
    EXPECT_FALSE(Form1->ExportQuotesJobstoAnotherLocation1->Enabled());
    EXPECT_FALSE(Form1->ExportSettingstoanotherLocation1->Enabled());
    // The flag is set by hand with no real sheet behind it, so setListState has to be called to
    // work out the menu items again. It is cleared at the end for the same reason.
    Form1->JobSheetOpen = true;
    Form1->setListState();
    EXPECT_FALSE(Form1->ImportJobsFromAnotherLocation1->Enabled());
    EXPECT_FALSE(Form1->ImportSettingsfromanotherLocation1->Enabled());
    Form1->JobSheetOpen = false;
}

// The folder "Jobs 2008" begins with the name being changed, so this also shows that the whole
// name is matched and not just its start.
TEST_F(JobListCommandsTest, RenameChangesOnlyTheFoldersRecordsAndTheTree) {
    setList({rec("1", "1.pjf", "Jobs"), rec("2", "2.pjf", "Jobs 2008"), rec("3", "3.pjf", "Jobs")});
    const std::string before = listBytes();
    select("Jobs");
    host->answerInput("Archive");
    Form1->Rename1Click(nullptr);
    std::string expected = before;
    // Builds the expected file by hand. "1.pjf||" is 7 characters, so substr(0, 7) keeps the file
    // name and separator and only the folder name is replaced. The CRLF in the search text keeps
    // it from matching "Jobs 2008".
    for (const char* f : {"1.pjf||Jobs\r\n", "3.pjf||Jobs\r\n"}) {
        const std::size_t at = expected.find(f);
        expected.replace(at, std::string(f).size(), std::string(f).substr(0, 7) + "Archive\r\n");
    }
    EXPECT_EQ(listBytes(), expected);
    EXPECT_EQ(Form1->tv_eg1->Selected()->Text(), "Archive");
    EXPECT_EQ(Form1->Label88->Caption(), " Archive Folder");
    EXPECT_NE(bytesOf(dataFolder() + "folders.dat").find("\tArchive\r\n"), std::string::npos);

    // A name another folder has is refused; the same name changes nothing.
    host->answerInput("Work");
    Form1->Rename1Click(nullptr);
    EXPECT_EQ(lastBox(), "Warning: A folder with this name already exists");
    EXPECT_EQ(node("Archive")->Text(), "Archive");
}

// The rename changes both the tree and the list, so a refusal over the list's lock must leave both
// untouched. The other user's lock file must also survive, and joblist3.lok must not be left
// behind.
TEST_F(JobListCommandsTest, RenameWithTheJobListKeptByAnotherUserChangesNothing) {
    setList({rec("1", "1.pjf", "Jobs")});
    const std::string before = listBytes();
    writeBytes(dataFolder() + "joblist.lok", std::string(kOtherLine) + "\r\n");
    select("Jobs");
    host->answerInput("Archive");
    host->answer(forms::mrNo);
    Form1->Rename1Click(nullptr);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means the box
    // begins with the lock's line.
    EXPECT_EQ(lastBox().rfind(kOtherLine, 0), 0u);
    EXPECT_EQ(listBytes(), before);
    EXPECT_NE(node("Jobs"), nullptr);
    EXPECT_EQ(bytesOf(dataFolder() + "joblist.lok"), std::string(kOtherLine) + "\r\n");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist3.lok"));
}

// Dragging -----------------------------------------------------------------------------------------

TEST_F(JobListCommandsTest, DraggingSixRowsListsThemAndSevenRowsCountsThem) {
    std::vector<Rec> records;
    // Seven records, to test both sides of the limit: six selected rows are listed one by one,
    // seven are only counted.
    for (int i = 1; i <= 7; ++i) records.push_back(rec(std::to_string(i), std::to_string(i) + ".pjf", "Jobs"));
    setList(records);
    select("Jobs");
    selectRows(1, 6);
    host->answer(forms::mrNo);
    dropOn("Work");
    EXPECT_EQ(lastBox(),
              "Are you sure you would like to drag the following jobs:\n\r\n\r1 Desc 1\n\r2 Desc 2\n\r3 Desc 3\n\r"
              "4 Desc 4\n\r5 Desc 5\n\r6 Desc 6\n\r\n\rfrom the Jobs Folder folder to the Work Folder?");
    // After the answer No, no record may name "Work".
    EXPECT_EQ(listBytes().find("||Work\r\n"), std::string::npos);

    selectRows(1, 7);
    host->answer(forms::mrYes);
    dropOn("Work");
    EXPECT_EQ(lastBox(), "Are you sure you would like to drag 7 jobs from the Jobs Folder folder to the Work Folder?");
    EXPECT_EQ(listBytes().find("||Jobs\r\n"), std::string::npos);
    EXPECT_FALSE(Form1->RowDragSeen);
    // All seven rows have left "Jobs", so the grid is hidden and the label says that the folder is
    // empty.
    EXPECT_FALSE(Form1->StringGrid1->Visible());
    EXPECT_EQ(Form1->Label86->Caption(), "There are no files in the Jobs folder");
    select("Work");
    EXPECT_EQ(column(2), (Lines{"1", "2", "3", "4", "5", "6", "7"}));
}

// The job list's timer reads the tree and the list again while the drop question is up (another
// user added a folder): the move still goes to the folder dropped on, from the folder left.
TEST_F(JobListCommandsTest, ADropStillMovesItsRowsWhenTheTreeIsReadAgainDuringTheQuestion) {
    setList({rec("1", "a.pjf", "Jobs"), rec("2", "b.pjf", "Jobs")});
    select("Jobs");
    selectRows(2, 2);
    // The hook runs while the question is on screen. The new tree puts "New" above the others,
    // which moves "Work" from index 5 to 6, so a target remembered by its position would now name
    // "Jobs 2008".
    host->onBox = [this](const forms::MessageRequest&) {
        writeBytes(dataFolder() + "folders.dat",
                   "Root\r\n\tNew\r\n\tCurrent Quotes and Jobs\r\n\tDeleted Quotes and Jobs\r\n\tJobs\r\n"
                   "\t\tJobs 2008\r\n\tWork\r\n");
        Form1->folderread();
    };
    host->answer(forms::mrYes);
    dropOn("Work");
    // The hook captures this and would rewrite folders.dat at any later box, so it is removed once
    // the drop is over.
    host->onBox = nullptr;
    EXPECT_NE(listBytes().find("b.pjf||Work\r\n"), std::string::npos);
    EXPECT_NE(listBytes().find("a.pjf||Jobs\r\n"), std::string::npos);
    EXPECT_NE(node("New"), nullptr);
    // The grid must no longer offer the moved row, even though the tree was read again halfway
    // through the move.
    for (const std::string& file : column(10)) EXPECT_NE(file, dataFolder() + "b.pjf");
}

// No answer is queued, because each of these drops is refused with a warning before the move
// question. The list must stay as it was throughout.
TEST_F(JobListCommandsTest, DropsOnTheSourceOrItsParentAndTreeDragsAreRefused) {
    setList({rec("1", "1.pjf", "Jobs 2008")});
    const std::string before = listBytes();
    select("Jobs 2008");
    selectRows(1, 1);
    // "Jobs" is the parent of the source folder, and a drop on it is refused with the same text as
    // a drop on the source itself.
    dropOn("Jobs");
    EXPECT_EQ(lastBox(), "Warning: Destination folder is the same as the source folder");
    dropOn("Jobs 2008");
    EXPECT_EQ(lastBox(), "Warning: Destination folder is the same as the source folder");
    dropOn("Work", Form1->tv_eg1);
    EXPECT_EQ(lastBox(), "Warning: You cannot drag and drop within the folders");
    select("Root");
    dropOn("Work");
    EXPECT_EQ(lastBox(), "Warning: you can't drag/drop the root");
    EXPECT_EQ(listBytes(), before);
}

// The grid's order and the file's order differ here. Moving the record at the same position as the
// row would move a.pjf, so the row's own path has to decide.
TEST_F(JobListCommandsTest, AfterSortingTheDraggedRowsOwnRecordsMove) {
    setList({rec("1", "a.pjf", "Jobs"), rec("2", "b.pjf", "Jobs"), rec("3", "c.pjf", "Jobs")});
    select("Jobs");
    // The grid sorted by job number, descending: row 1 shows "3".
    forms::TStringGrid& grid = *Form1->StringGrid1;
    // Swaps rows 1 and 3 in every column, the file path in column 10 included; row 2 is the middle
    // one and stays. The grid then reads 3, 2, 1 while the file still holds 1, 2, 3.
    for (int c = 0; c < grid.ColCount(); ++c) {
        const std::string first = grid.Cells(c, 1);
        grid.setCells(c, 1, grid.Cells(c, 3));
        grid.setCells(c, 3, first);
    }
    selectRows(1, 1);
    host->answer(forms::mrYes);
    dropOn("Work");
    // The rows left behind keep the sorted order instead of going back to the order of the file.
    EXPECT_EQ(column(2), (Lines{"2", "1"}));
    select("Work");
    EXPECT_EQ(column(10), Lines{dataFolder() + "c.pjf"});
}

// Properties and emptying ---------------------------------------------------------------------------

TEST_F(JobListCommandsTest, PropertiesCountFilesQuotesJobsAndTheJobsPrices) {
    Rec quote = rec("2", "2.pjf", "Jobs");
    quote.kind = "Quote";
    // A record of the hidden sample company is left out of the totals, so "Jobs" counts 2 files
    // from its three records. 2.pjf and 3.pjf are not written, as no price is needed from them.
    Rec sample = rec("3", "3.pjf", "Jobs");
    sample.company = jobs::HiddenSampleCompany;
    setList({rec("1", "1.pjf", "Jobs"), quote, sample, rec("4", "4.pjf", "Work")});
    writeJob("1.pjf", "100.00");
    select("Jobs");
    Form1->Properties1Click(nullptr);
    EXPECT_EQ(lastBox(),
              "Properties for the Jobs Folder:\r\n\r\nTotal Files: 2\r\nTotal Quotes: 1\r\nTotal Jobs: 1\r\n"
              "Total Cost of Jobs: $100.00");

    Rec both = rec("5", "5.pjf", "Jobs");
    both.kind = "Both";
    // The folder is not chosen again after this write, so the new totals show that the command
    // reads the list file and not the grid. "Both" is one file but counts as a quote and as a job,
    // and the cost is 100.00 + 20.50 = 120.50.
    setList({rec("1", "1.pjf", "Jobs"), quote, both, rec("4", "4.pjf", "Work")});
    writeJob("5.pjf", "20.50");
    Form1->Properties1Click(nullptr);
    EXPECT_NE(lastBox().find("Total Files: 3\r\nTotal Quotes: 2\r\nTotal Jobs: 2\r\nTotal Cost of Jobs: $120.50"),
              std::string::npos);

    // 4.pjf was never written, so the price of the only job in "Work" cannot be read. The command
    // then reports an error instead of a total that is too low.
    select("Work");
    Form1->Properties1Click(nullptr);
    EXPECT_EQ(lastBox(), "There was an error reading the properties");
}

// Each deleted record covers one case: 1 has its file, 2 has none, 4 names a file in a folder
// below the data folder, and 5 names a path elsewhere on the system. Record 3 is in "Jobs" and
// must keep both its record and its file.
TEST_F(JobListCommandsTest, EmptyingDropsTheDeletedRecordsAndDeletesOnlyDataFolderJobFiles) {
    const std::string outside = dataFolder() + "elsewhere/keep.pjf";
    rtl::ForceDirectories(dataFolder() + "elsewhere");
    writeBytes(outside, "x");
    writeJob("1.pjf");
    writeJob("4.pjf");
    const Rec kept = rec("3", "3.pjf", "Jobs");
    setList({rec("1", "1.pjf", "Deleted Quotes and Jobs"),
             rec("2", "2.pjf", "Deleted Quotes and Jobs"),
             kept,
             {.no = "4", .line10 = outside + "||Deleted Quotes and Jobs"},
             {.no = "5", .line10 = "/etc/passwd||Deleted Quotes and Jobs"}});
    writeJob("3.pjf");
    Form1->RecentFiles = {dataFolder() + "1.pjf", dataFolder() + "3.pjf", outside, dataFolder() + "2.pjf"};
    host->answer(forms::mrYes);
    Form1->EmptyDeletedQuotesandJobs1Click(nullptr);
    // All four deleted records go, even the three whose files could not be deleted; those are only
    // reported.
    EXPECT_EQ(listBytes(), recordBytes(kept));
    // The deleted job leaves the recent files; the others stay, a file of another folder included.
    EXPECT_EQ(Form1->RecentFiles,
              (std::array<std::string, 4>{"", dataFolder() + "3.pjf", outside, dataFolder() + "2.pjf"}));
    // The cleared entry leaves an empty first slot and the others do not move up, so only the
    // first menu item is hidden. history.dat leaves the empty slot out and holds three lines.
    EXPECT_FALSE(Form1->Filename11->Visible());
    EXPECT_TRUE(Form1->Filename21->Visible());
    EXPECT_EQ(bytesOf(dataFolder() + "history.dat"),
              dataFolder() + "3.pjf\r\n" + outside + "\r\n" + dataFolder() + "2.pjf\r\n");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "1.pjf"));
    // The record naming a file of another folder deletes the data folder's file of that name only.
    EXPECT_TRUE(rtl::FileExists(outside));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "keep.pjf"));
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "4.pjf"));
    // Only the last four boxes are compared: one notice for each file that could not be deleted,
    // in list order, then the closing message.
    const Lines boxes = newBoxTexts();
    EXPECT_EQ(
        Lines(boxes.end() - 4, boxes.end()),
        (Lines{
            "Please note the file " + dataFolder() + "2.pjf" +
                " could not be deleted as it did not exist or there was a file error",
            "Please note the file " + outside + " could not be deleted as it did not exist or there was a file error",
            "Please note the file /etc/passwd could not be deleted as it did not exist or there was a file error",
            "The 'Deleted Quotes and Jobs' folder has been emptied"}));
}

// Status -----------------------------------------------------------------------------------------------

TEST_F(JobListCommandsTest, StatusButtonsRefuseQuotesAndSeveralRows) {
    Rec quote = rec("1", "1.pjf", "Jobs");
    quote.kind = "Quote";
    setList({quote, rec("2", "2.pjf", "Jobs"), rec("3", "3.pjf", "Jobs")});
    const std::string before = listBytes();
    select("Jobs");
    // These rows hold a quote and are also more than one, and the quote message is the one shown.
    // Rows 2 and 3 below are both jobs, so the message about several rows can appear.
    selectRows(1, 2);
    Form1->Button16Click(nullptr);
    EXPECT_EQ(lastBox(),
              "Please note you cannot change the status of a quote. To change a quote to a job, please open the job "
              "up by pressing the 'Open from Job List Above' button below.\n\r\n\rOnce the job has been opened, please "
              "press the 'Copy Details from Quotes to Job Sheets' button to select the desired run QTY.");
    selectRows(2, 3);
    Form1->Button2DragDrop(nullptr, Form1->StringGrid1, 0, 0);
    EXPECT_EQ(lastBox(), "Please note you can only select one job at a time to change the status");
    EXPECT_EQ(listBytes(), before);
}

// One status change reaches joblist.dat, joblist3.dat, the job file, the grid and JobListIndex.
// Each is checked, because they are separate copies of the same fact.
TEST_F(JobListCommandsTest, DoneRemovesTheWipRecordAndWritesEveryList) {
    Rec job = rec("57", "57.pjf", "Jobs");
    // The extra spaces before the path must not stop the record from being found. They are gone
    // after the save, and so is the space in job 58, whose record is otherwise unchanged.
    job.line10 = "  " + job.line10;
    Rec other = rec("58", "58.pjf", "Jobs");
    other.line10 = " " + other.line10;
    setList({job, other});
    writeJob("57.pjf");
    const std::string otherWip = joined({dataFolder() + "58.pjf", "", "admin", "58", "d", "c", "n", "1.00"});
    // Each record here is eight lines that begin with the job file's path. Job 58's record must
    // survive the removal of job 57's byte for byte.
    writeBytes(wipFile(), joined({dataFolder() + "57.pjf", "", "admin", "57", "d", "c", "n", "1.00"}) + otherWip);
    select("Jobs");
    selectRows(1, 1);
    host->answer(forms::mrYes);
    Form1->Button16Click(nullptr);
    EXPECT_EQ(lastBox(), "Are you sure you want to set Job No. 57 to Done?");
    EXPECT_EQ(bytesOf(wipFile()), otherWip);
    Rec done = rec("57", "57.pjf", "Jobs");
    // The list stores Done as "No", while the job file and the grid both say "Done".
    done.status = "No";
    EXPECT_EQ(listBytes(), recordBytes(done) + recordBytes(rec("58", "58.pjf", "Jobs")));
    EXPECT_EQ(linesOf(bytesOf(dataFolder() + "57.pjf"))[7], "Done");
    EXPECT_EQ(Form1->StringGrid1->Cells(8, 1), "Done");
    // Index 0 belongs to grid row 1, since the index has no heading entry.
    EXPECT_EQ(Form1->JobListIndex.Status[0], "Done");
    EXPECT_TRUE(Form6->Button4->Enabled());
    // Locks taken for the change must be given back, or the next user would be told that the files
    // are in use.
    for (const char* lock : {"joblist.lok", "joblist3.lok", "57.lok"})
        EXPECT_FALSE(rtl::FileExists(dataFolder() + lock)) << lock;
}

// After a status change the list shows what this copy wrote: the next tick of the list's timer
// leaves the row the user has chosen since then chosen (a read-back would move it to row 1, under
// the next button the user presses).
TEST_F(JobListCommandsTest, TheListTimerKeepsTheChosenRowAfterThisCopyChangedTheList) {
    setList({rec("57", "57.pjf", "Jobs"), rec("58", "58.pjf", "Jobs")});
    writeJob("57.pjf");
    // Ticks once before the change, so that the later tick has only this copy's own write to
    // judge.
    Form1->Timer1Timer(nullptr);
    select("Jobs");
    selectRows(1, 1);
    host->answer(forms::mrYes);
    Form1->Button15Click(nullptr);
    ASSERT_EQ(Form1->StringGrid1->Cells(8, 1), "Invoiced");
    // Row 2 is chosen after the change because a read-back would put the selection on row 1, which
    // would hide nothing if row 1 were still selected.
    selectRows(2, 2);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(Form1->StringGrid1->Selection().Top, 2);

    // Another copy's change is read back.
    setList({rec("57", "57.pjf", "Jobs"), rec("58", "58.pjf", "Jobs"), rec("59", "59.pjf", "Jobs")});
    Form1->Timer1Timer(nullptr);
    // The heading and three jobs, so the record added by the other copy has arrived.
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 4);
}

// Going back to Work in Progress updates the list and the job file only. joblist.dat has no record
// of job 57 before the change and gets none from it.
TEST_F(JobListCommandsTest, WorkInProgressAddsNoWipRecord) {
    Rec job = rec("57", "57.pjf", "Jobs");
    // Starts from another status so that the change is a real one. The expected record below uses
    // the default "Yes", which is how the list stores Work in Progress.
    job.status = "Paid";
    setList({job});
    writeJob("57.pjf");
    const std::string wip = joined({dataFolder() + "58.pjf", "", "admin", "58", "d", "c", "n", "1.00"});
    writeBytes(wipFile(), wip);
    select("Jobs");
    selectRows(1, 1);
    host->answer(forms::mrYes);
    Form1->Button3Click(nullptr);
    EXPECT_EQ(lastBox(), "Are you sure you want to set Job No. 57 to Work in Progress?");
    EXPECT_EQ(bytesOf(wipFile()), wip);
    EXPECT_EQ(listBytes(), recordBytes(rec("57", "57.pjf", "Jobs")));
    EXPECT_EQ(linesOf(bytesOf(dataFolder() + "57.pjf"))[7], "Work in Progress");
}

// Three locks are tried in turn, each held by another user: the list's, then joblist.lok, then the
// job's own. Whichever one stops the change, the list, the job file and the grid must still agree
// at the end.
TEST_F(JobListCommandsTest, HeldLocksLeaveTheStatusAsItWasEverywhere) {
    setList({rec("57", "57.pjf", "Jobs")});
    writeJob("57.pjf");
    const std::string list = listBytes(), job = bytesOf(dataFolder() + "57.pjf");
    select("Jobs");
    selectRows(1, 1);

    writeBytes(dataFolder() + "joblist3.lok", std::string(kOtherLine) + "\r\n");
    // One answer is enough here: a held joblist3.lok brings up a notice, not a second question.
    host->answer(forms::mrYes);
    Form1->Button16Click(nullptr);
    EXPECT_EQ(lastBox(), std::string(kOtherLine) +
                             " Please ensure this user has finished updating the status on the List of Jobs, before "
                             "changing the Status.");
    rtl::DeleteFile(dataFolder() + "joblist3.lok");

    // joblist.lok kept by a colleague's save: the save's question, and No keeps everything.
    writeBytes(dataFolder() + "joblist.lok", std::string(kOtherLine) + "\r\n");
    // The first answer confirms the change to Done, and the second declines the question about the
    // held lock.
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    Form1->Button16Click(nullptr);
    EXPECT_EQ(lastBox().rfind(std::string(kOtherLine) + " Please ensure this user has closed their Job dialog box", 0),
              0u);
    EXPECT_EQ(bytesOf(dataFolder() + "joblist.lok"), std::string(kOtherLine) + "\r\n");
    // Declining here leaves ReadWriteMode on, unlike declining the job's lock during a permanent
    // delete.
    EXPECT_TRUE(startup::run().ReadWriteMode);
    rtl::DeleteFile(dataFolder() + "joblist.lok");

    // The job's own lock kept by a colleague: declined, nothing written.
    writeBytes(dataFolder() + "57.lok", "The Job file is locked by bob on 5/3/2024 at 2:07pm.\r\n");
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    Form1->Button16Click(nullptr);
    EXPECT_EQ(lastBox(), "The Status of Job No. 57 has not been changed, as its Job file is in use.");
    EXPECT_EQ(listBytes(), list);
    EXPECT_EQ(bytesOf(dataFolder() + "57.pjf"), job);
    EXPECT_EQ(Form1->StringGrid1->Cells(8, 1), "WIP");
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "57.lok"));
    // The attempt that stopped at the job's lock must not leave a joblist.lok of its own behind.
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist.lok"));
}

// Delete ----------------------------------------------------------------------------------------------------

TEST_F(JobListCommandsTest, DeleteOutsideTheDeletedFolderMovesTheRowsThere) {
    setList({rec("57", "57.pjf", "Jobs"), rec("58", "58.pjf", "Jobs"), rec("59", "59.pjf", "Jobs")});
    writeJob("57.pjf");
    select("Jobs");
    selectRows(1, 1);
    host->answer(forms::mrYes);
    Form1->Button13Click(nullptr);
    EXPECT_EQ(lastBox(), "Are you sure you want to move delete Job No. 57 to the Deleted Quotes and Jobs Folder?");
    // Outside the deleted folder, delete only changes the folder in the record; the job file stays
    // on disk.
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "57.pjf"));
    EXPECT_EQ(column(2), (Lines{"58", "59"}));
    const std::string list = listBytes();
    // Two rows bring up the general wording without job numbers, and No leaves the list as it was.
    selectRows(1, 2);
    host->answer(forms::mrNo);
    Form1->Delete1Click(nullptr);
    EXPECT_EQ(lastBox(), "Are you sure you want to move these files to the Deleted Quotes and Jobs Folder?");
    EXPECT_EQ(listBytes(), list);
    select("Deleted Quotes and Jobs");
    EXPECT_EQ(column(2), Lines{"57"});
}

// The twin has the same job number but another file. Records in both lists must therefore be
// matched by path, or the delete would take the twin's records as well.
TEST_F(JobListCommandsTest, PermanentDeleteRemovesFilesLocksAndOnlyTheSelectedJobsRecords) {
    const Rec twin = rec("57", "other 57.pjf", "Jobs");
    setList({rec("57", "57.pjf", "Deleted Quotes and Jobs"), twin, rec("60", "60.pjf", "Deleted Quotes and Jobs")});
    writeJob("57.pjf");
    writeJob("other 57.pjf");
    const std::string otherWip = joined({dataFolder() + "other 57.pjf", "", "admin", "57", "d", "c", "n", "1.00"});
    writeBytes(wipFile(), joined({dataFolder() + "57.pjf", "", "admin", "57", "d", "c", "n", "1.00"}) + otherWip);
    select("Deleted Quotes and Jobs");
    selectRows(1, 1);
    host->answer(forms::mrYes);
    Form1->Button13DragDrop(nullptr, Form1->StringGrid1, 0, 0);
    EXPECT_EQ(lastBox(), "Are you sure you want to permanently delete Job No. 57?");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "57.pjf"));
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "other 57.pjf"));
    EXPECT_EQ(listBytes(), recordBytes(twin) + recordBytes(rec("60", "60.pjf", "Deleted Quotes and Jobs")));
    EXPECT_EQ(bytesOf(wipFile()), otherWip);
    EXPECT_EQ(column(2), Lines{"60"});
    EXPECT_TRUE(Form1->Button13->Enabled());
    for (const char* lock : {"joblist.lok", "joblist3.lok", "57.lok"})
        EXPECT_FALSE(rtl::FileExists(dataFolder() + lock)) << lock;

    // A job missing from the list: its file goes, the lists stay.
    writeJob("61.pjf");
    // Only the path cell changes, so the row still reads job 60. The delete follows the path:
    // 61.pjf goes, while the record of job 60 stays in the list.
    Form1->StringGrid1->setCells(10, 1, dataFolder() + "61.pjf");
    const std::string list = listBytes(), wip = bytesOf(wipFile());
    host->answer(forms::mrYes);
    Form1->Button13Click(nullptr);
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "61.pjf"));
    EXPECT_EQ(listBytes(), list);
    EXPECT_EQ(bytesOf(wipFile()), wip);
}

// The job's lock is asked about before anything is removed, so declining keeps the file, the list
// and the other user's lock.
TEST_F(JobListCommandsTest, PermanentDeleteStopsWhenTheJobLockIsKept) {
    setList({rec("57", "57.pjf", "Deleted Quotes and Jobs")});
    writeJob("57.pjf");
    const std::string list = listBytes();
    const std::string line = "The Job file is locked by bob on 5/3/2024 at 2:07pm.";
    writeBytes(dataFolder() + "57.lok", line + "\r\n");
    select("Deleted Quotes and Jobs");
    selectRows(1, 1);
    // Yes confirms the delete; No then declines to go on while the lock is held.
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    Form1->Button13Click(nullptr);
    EXPECT_EQ(host->boxes()[host->boxes().size() - 1].request.text,
              line +
                  " Please ensure this user has closed this, then press the 'OK' button if this has been done and "
                  "you want to delete this Job, otherwise this please press 'Cancel' if you want to keep this file.");
    // Declining at this point switches ReadWriteMode off, although nothing was deleted.
    EXPECT_FALSE(startup::run().ReadWriteMode);
    EXPECT_TRUE(rtl::FileExists(dataFolder() + "57.pjf"));
    EXPECT_EQ(listBytes(), list);
    EXPECT_EQ(bytesOf(dataFolder() + "57.lok"), line + "\r\n");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist.lok"));
}

// Open and Refresh -----------------------------------------------------------------------------------------

TEST_F(JobListCommandsTest, OpenOfAVanishedFileOrACancelledSaveLeavesTheSheet) {
    setList({rec("57", "57.pjf", "Jobs")});
    writeJob("57.pjf");
    Form1->datedropdown();
    Form1->newjob();
    // A marker text: if a failed or cancelled open cleared or replaced the sheet, it would be
    // gone.
    Form1b->Edit11->setText("my sheet");
    select("Jobs");
    selectRows(1, 1);
    // The file is removed after the grid was filled, so the row is still there and the open
    // command has to notice the loss itself.
    rtl::DeleteFile(dataFolder() + "57.pjf");
    Form1->Button12Click(nullptr);
    EXPECT_EQ(lastBox(), "The file \"" + dataFolder() + "57.pjf\" could not be found");
    EXPECT_EQ(Form1b->Edit11->Text(), "my sheet");

    // A changed sheet brings up the save question. The job file is still missing, so seeing this
    // question last shows that it comes before the file is looked for.
    Form1->JobSheetModified = true;
    const std::string label = Form1b->Label27->Caption();
    host->answer(forms::mrCancel);
    Form1->OpenfromJobList1Click(nullptr);
    EXPECT_EQ(lastBox(), "Do you want to save the existing Job Sheet?");
    EXPECT_EQ(Form1b->Edit11->Text(), "my sheet");
    EXPECT_EQ(Form1b->Label27->Caption(), label);
    EXPECT_FALSE(Form1b->Visible());
}

// The sheet is saved and then cleared, so "Saved sheet" can only come back by reading the file.
TEST_F(JobListCommandsTest, OpenReadsTheRowsFileFromTheDataFolderAndShowsTheJobWindow) {
    Form1->datedropdown();
    Form1->newjob();
    Form1b->Edit14->setText("57");
    Form1b->Edit11->setText("Saved sheet");
    saveTo(jobPath("57.pjf"));
    Form1->newjob();
    // Without this the open could stop at the question about saving the existing sheet, for which
    // no answer is queued.
    Form1->JobSheetModified = false;
    // The record names the file under another data folder: the data folder's file of that name opens.
    setList({{.no = "57", .line10 = "/elsewhere/57.pjf||Jobs"}});
    select("Jobs");
    selectRows(1, 1);
    Form1->OpenFile2Click(nullptr);
    EXPECT_EQ(Form1->OpenDialog1->FileName, jobPath("57.pjf"));
    EXPECT_EQ(Form1b->Edit11->Text(), "Saved sheet");
    EXPECT_EQ(Form1b->Label27->Caption(), "existing");
    EXPECT_TRUE(Form1b->Visible());
    EXPECT_TRUE(Form1->JobSheetOpen);
}

// The list read again while a sheet is open (the sheet's own save, the list timer) leaves the open
// commands off: the paperwork reads them as "no job sheet is open". Closing the sheet brings them back.
TEST_F(JobListCommandsTest, AListReadWhileASheetIsOpenKeepsTheOpenCommandsOff) {
    Form1->datedropdown();
    Form1->newjob();
    Form1b->Edit14->setText("57");
    saveTo(jobPath("57.pjf"));
    Form1->newjob();
    Form1->JobSheetModified = false;
    setList({rec("57", "57.pjf", "Jobs"), rec("58", "58.pjf", "Jobs")});
    select("Jobs");
    selectRows(1, 1);
    Form1->OpenFile2Click(nullptr);
    ASSERT_TRUE(Form1->JobSheetOpen);
    // Reads the list again with the sheet still open. The row count checked next proves that the
    // rows arrived, so the commands are off because of the sheet and not because the list is
    // empty.
    Form1->joblistread3();
    ASSERT_EQ(Form1->StringGrid1->RowCount(), 3);
    EXPECT_FALSE(Form1->Button12->Enabled());
    EXPECT_FALSE(Form1->OpenfromJobList1->Enabled());
    Form1b->Close();
    ASSERT_FALSE(Form1->JobSheetOpen);
    EXPECT_TRUE(Form1->Button12->Enabled());
    EXPECT_TRUE(Form1->OpenfromJobList1->Enabled());
}

TEST_F(JobListCommandsTest, ChoosingAFolderWritesPathFileAndShowsItsJobs) {
    setList({rec("1", "1.pjf", "Work")});
    Form4->Edit1->setText("/abc");  // four characters are written as they stand
    Form4->ComboBox25->setText("");
    // Setting the selection in code is not enough here: the mouse-up that follows is what writes
    // path.dat and fills the grid, so the test does not call joblistread3 itself.
    Form1->tv_eg1->setSelected(node("Work"));
    Form1->tv_eg1->userMouseUp(forms::TMouseButton::mbLeft, 0, 5, 5);
    const Lines lines = linesOf(bytesOf(configFolder() + "/path.dat"));
    // Stops the test on a wrong line count, since the checks below index into the lines.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "/abc");
    EXPECT_EQ(lines[1], "admin");
    EXPECT_EQ(column(2), Lines{"1"});
}

TEST_F(JobListCommandsTest, SingleRowClickEnablesTheOpenCommands) {
    setList({rec("1", "1.pjf", "Jobs"), rec("2", "2.pjf", "Jobs")});
    select("Jobs");
    // Cleared after the folder is chosen, so the caption found below can only come from the click.
    Form1->DragSourceCaption.clear();
    // Two selected rows come first and turn the open commands off; a single row then turns them
    // on. Ending on the single row leaves the grid ready for the checks after the loop.
    for (const auto& [bottom, enabled] : {std::pair{2, false}, std::pair{1, true}}) {
        selectRows(1, bottom);
        Form1->StringGrid1->userClick();
        EXPECT_EQ(Form1->Button12->Enabled(), enabled);
        EXPECT_EQ(Form1->OpenFile2->Enabled(), enabled);
        EXPECT_EQ(Form1->OpenfromJobList1->Enabled(), enabled);
    }
    EXPECT_EQ(Form1->DragSourceCaption, " Jobs Folder");
    EXPECT_TRUE(Form1->StringGrid1->Dragging());
    // While a sheet is open the job window keeps them off.
    Form1->JobSheetOpen = true;
    Form1->StringGrid1->userClick();
    EXPECT_FALSE(Form1->Button12->Enabled());
}

// A refresh has to tell two lock files of the same name apart: one held by another user stays, one
// this copy failed to release is removed.
TEST_F(JobListCommandsTest, RefreshRemovesOnlyAFolderLockThisCopyLeftBehind) {
    const std::string lock = dataFolder() + "folder.lok";
    writeBytes(lock, "The Folder file is locked by bob on 5/3/2024 at 2:07pm.\r\n");
    host->answer(forms::mrNo);  // the folder read asks about the other copy's lock
    Form1->FolderRefresh1Click(nullptr);
    EXPECT_TRUE(rtl::FileExists(lock));
    rtl::DeleteFile(lock);

    // Failing the release makes this copy's own folder read leave folder.lok behind. Releases are
    // switched back on before the refresh, so that it can clear the file.
    startup::failLockReleasesForTests(true);
    Form1->folderread();
    startup::failLockReleasesForTests(false);
    ASSERT_TRUE(rtl::FileExists(lock));
    // The reads wait for it, and for the list's lock left behind the same way, as for any held lock.
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    Form1->FolderRefresh1Click(nullptr);
    EXPECT_FALSE(rtl::FileExists(lock));
}

}  // namespace
