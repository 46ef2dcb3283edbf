/*
 * Walks through the upkeep of a shop's jobs in the main window, checking each action both on
 * screen and in the files behind it. Helpers read the grid, the folder tree, the job list file and
 * single job files, and the tests compare these views after every change. Actions finish at their
 * own pace, so a step waits for a box, a row or a file before the next one uses it. Each test
 * starts its own program, leaves through the exit journey and then checks that the program has
 * ended.
 */
#include "journey_fixture.h"
#include "journey_parts.h"
#include "saved_jobs.h"

#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form29.h"
#include "windows/main/form39.h"
#include "windows/main/form54.h"
#include "windows/main/form55.h"

#include <QAbstractItemView>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// A shop keeping its work in order: folders made and emptied, jobs moved between them and
// deleted, statuses set from the buttons under the job list, the list sorted by its headers, and
// job files opened, saved under other names and reopened from the recent files.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using FoldersAndFilesTest = JourneyTest;

// The job list's record for the file ends "<path>||<folder>"; empty when the list holds none.
std::string listedFolder(const std::string& dataFolder, const std::string& path) {
    // The file is read anew on each call, so the answer is what is stored now and not what the
    // window shows. A record ending "corner.pjf||Bakery Work" gives "Bakery Work".
    const std::string list = rtl::readWholeFile(dataFolder + "joblist3.dat");
    const std::string key = path + "||";
    const std::size_t at = list.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    // The folder name runs up to the carriage return. If none follows, the count is larger than
    // what is left and substr stops at the end of the text.
    return list.substr(from, list.find('\r', from) - from);
}

// Compares the whole text of a node, so "Bakery" does not match "Bakery Work".
bool treeHolds(const std::string& folder) {
    for (int i = 0; i < Form1->tv_eg1->Items().Count(); ++i)
        if (Form1->tv_eg1->Items()[i]->Text() == folder) return true;
    return false;
}

// The job list grid's cell of a column in the company's row.
std::string listCell(const std::string& company, int column) {
    // Column 4 holds the company. Row 0 holds the headers and a missing company gives a negative
    // row, so a usable row is above 0; otherwise the result is empty.
    const int row = gridRowHolding(*Form1->StringGrid1, 4, company);
    return row > 0 ? Form1->StringGrid1->Cells(column, row) : std::string();
}

// The "Job Status" line of a job file.
std::string fileStatus(const std::string& path) {
    // The status is the eighth line, index 7. A shorter file gives an empty string instead of a
    // read past the end. The file spells out "Work in Progress" where the grid shows "WIP".
    const std::vector<std::string> lines = rtl::readAllLines(path);
    return lines.size() > 7 ? lines[7] : std::string();
}

// The job list grid's column, from row 1 down.
std::vector<std::string> listColumn(int column) {
    // Row 0 is left out because it holds the headers.
    std::vector<std::string> cells;
    for (int r = 1; r < Form1->StringGrid1->RowCount(); ++r) cells.push_back(Form1->StringGrid1->Cells(column, r));
    return cells;
}

// The company's row selected and a status button under the list clicked; its question answered
// Yes; until the grid shows the status.
Journey setStatus(Driver& d, const std::string& company, const forms::TControl& button, const std::string& status) {
    // The texts are taken by reference, so the journey must be awaited in the same expression that
    // creates it. Temporaries made from literals live until that expression ends; a journey stored
    // and awaited later would read dead strings.
    d.clickCell(*Form1->StringGrid1, gridRowHolding(*Form1->StringGrid1, 4, company), 1);
    co_await d.idle();
    d.click(button);
    co_await d.box();
    // rfind with position 0 tests whether the text begins this way. The space after the number
    // matters: without it, job 100 would also match a question about job 1001.
    EXPECT_EQ(
        d.boxText().rfind("Are you sure you want to set Job No. " + listCell(company, jobs::kJobNoColumn) + " ", 0), 0u)
        << d.boxText();
    d.answer("Yes");
    co_await d.settle();
    d.step(QString::fromStdString("set to " + status));
    // The list is read again after the change, so the wait looks the company up anew each time
    // instead of keeping its row number. The status is the grid's wording, such as "WIP".
    co_await d.until([&company, &status] { return listCell(company, jobs::kStatusColumn) == status; },
                     QString::fromStdString(company + " to show " + status));
    co_await d.idle();
}

// Follows one file through every folder change. Up to the emptying, just its record in the job
// list moves; the file itself stays at the same path.
TEST_F(FoldersAndFilesTest, AJobMovedIntoANewFolderThenDeletedAndEmptiedLeavesNoFileBehind) {
    startProgram();
    auto d = driver("folders");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, "corner.pjf");
        const std::string path = dataFolder() + "corner.pjf";
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(listedFolder(dataFolder(), path), "Current Quotes and Jobs");

        // A new folder under the root, named in the input box.
        d.clickNode(*Form1->tv_eg1, "Root");
        co_await d.idle();
        d.menu(*Form1, {"Folders", "New Folder"});
        // The name is asked for in an input box, which has its own wait and its own answer call,
        // apart from those for message boxes.
        co_await d.until(&Driver::inputShowing, "the new folder's name box");
        d.step("new folder");
        d.answerInput("Bakery Work");
        co_await d.until([] { return treeHolds("Bakery Work"); }, "the new folder in the tree");
        co_await d.idle();
        // The tab before the name and the line end after it make this match the whole name, not a
        // part of a longer one.
        EXPECT_NE(rtl::readWholeFile(dataFolder() + "folders.dat").find("\tBakery Work\r\n"), std::string::npos);

        // The quote's row carried onto the new folder.
        d.clickNode(*Form1->tv_eg1, "Current Quotes and Jobs");
        // The row is looked up when the drag begins, so it must be in the grid by then; a missing
        // row would hand the drag a negative number.
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote in the current folder");
        d.dragCellToNode(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1, *Form1->tv_eg1, "Bakery Work");
        co_await d.box();
        d.step("drag question");
        EXPECT_NE(d.boxText().find("to the Bakery Work Folder?"), std::string::npos) << d.boxText();
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding("Corner Bakery") < 0; }, "the row to leave the current folder");
        // The row leaving the grid shows the change on screen; this confirms that the stored
        // record was changed as well.
        EXPECT_EQ(listedFolder(dataFolder(), path), "Bakery Work");

        d.clickNode(*Form1->tv_eg1, "Bakery Work");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote in its new folder");
        co_await d.idle();
        d.step("in the new folder");

        // Renamed: its records follow.
        d.menu(*Form1, {"Folders", "Rename Folder"});
        co_await d.until(&Driver::inputShowing, "the folder's new name box");
        d.answerInput("Bakery 2027");
        co_await d.until([] { return treeHolds("Bakery 2027"); }, "the renamed folder in the tree");
        co_await d.idle();
        d.step("renamed");
        // The old name must be gone, otherwise the rename would have made a second folder.
        EXPECT_FALSE(treeHolds("Bakery Work"));
        EXPECT_EQ(listedFolder(dataFolder(), path), "Bakery 2027");
        // The caption starts with a space, which is part of the expected text.
        EXPECT_EQ(Form1->Label88->Caption(), " Bakery 2027 Folder");
        EXPECT_GT(gridRowHolding("Corner Bakery"), 0);

        // Deleted to the Deleted folder, then gone for good when that folder is emptied.
        d.clickCell(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1);
        co_await d.idle();
        // Deleting from an ordinary folder is a move, so the file must still exist afterwards and
        // its record must name the Deleted folder.
        d.click(*Form1->Button13);
        co_await d.box();
        EXPECT_NE(d.boxText().find("to the Deleted Quotes and Jobs Folder?"), std::string::npos) << d.boxText();
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding("Corner Bakery") < 0; }, "the row to leave the folder");
        EXPECT_EQ(listedFolder(dataFolder(), path), "Deleted Quotes and Jobs");
        EXPECT_TRUE(std::filesystem::exists(path));

        d.clickNode(*Form1->tv_eg1, "Deleted Quotes and Jobs");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote among the deleted");
        // The menu text starts with a space and must be given exactly so.
        d.menu(*Form1, {"Folders", " Empty Deleted Quotes and Jobs"});
        co_await d.box();
        d.answer("Yes");
        // Two boxes follow each other: the question, then the report. The pause lets the answered
        // question go before the next box is awaited.
        co_await d.idle();
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The 'Deleted Quotes and Jobs' folder has been emptied");
        d.step("emptied");
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the box to close");
        // Emptying removes all three traces: the file, its record in the list and its row in the
        // grid.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(listedFolder(dataFolder(), path), "");
        EXPECT_EQ(gridRowHolding("Corner Bakery"), -1);

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// Uses three jobs so that sorted and reversed order differ clearly, then goes on with the
// numbering and the export on the same list.
TEST_F(FoldersAndFilesTest, StatusButtonsSetEachJobAndAHeaderSortsTheListBothWays) {
    startProgram();
    auto d = driver("statuses_and_sorts");
    d.run([&](Driver& d) -> Journey {
        co_await jobFromQuote(d, "Corner Bakery", "bakery.pjf");
        co_await jobFromQuote(d, "Harbour Florist", "florist.pjf");
        co_await jobFromQuote(d, "Mill Street Garage", "garage.pjf");
        co_await d.until([] { return gridRowHolding("Mill Street Garage") > 0; }, "the third job in the list");

        co_await setStatus(d, "Corner Bakery", *Form1->Button15, "Invoiced");
        co_await setStatus(d, "Harbour Florist", *Form1->Button2, "Paid");
        // The garage job is set to Done first so that the WIP button after it makes a real change.
        co_await setStatus(d, "Mill Street Garage", *Form1->Button16, "Done");
        co_await setStatus(d, "Mill Street Garage", *Form1->Button3, "WIP");
        d.step("statuses set");
        EXPECT_EQ(fileStatus(dataFolder() + "bakery.pjf"), "Invoiced");
        EXPECT_EQ(fileStatus(dataFolder() + "florist.pjf"), "Paid");
        // The button's "WIP" is stored in the job file in full.
        EXPECT_EQ(fileStatus(dataFolder() + "garage.pjf"), "Work in Progress");
        EXPECT_EQ(listCell("Corner Bakery", jobs::kStatusColumn), "Invoiced");

        // "Job No." twice: one way, then the other.
        const std::vector<std::string> before = listColumn(jobs::kJobNoColumn);
        d.click(*Form1->Panel3);
        co_await d.idle();
        const std::vector<std::string> once = listColumn(jobs::kJobNoColumn);
        d.click(*Form1->Panel3);
        co_await d.idle();
        d.step("sorted by job number");
        const std::vector<std::string> twice = listColumn(jobs::kJobNoColumn);
        // The expected order is worked out from the numbers and not from their text: as text "10"
        // would come before "9". stoi needs each cell to start with a number, which job numbers
        // do.
        std::vector<std::string> sorted = before;
        std::sort(sorted.begin(), sorted.end(),
                  [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
        EXPECT_EQ(once.size(), 3u);
        // Either direction may come first, but the second click must give the opposite of the
        // first. With three different numbers, a click that does nothing cannot pass.
        EXPECT_TRUE((once == sorted && twice == reversed) || (once == reversed && twice == sorted))
            << once.front() << " " << twice.front();

        // The next job's number chosen in the Next Available Number window: a number the list
        // holds is refused, a free one given to the next job.
        d.menu(*Form1, {"Settings", "Next Available Number..."});
        co_await d.shown(*Form29);
        d.step("next number");
        // Number 3 already belongs to one of the three jobs, so it must be refused.
        d.type(*Form29->Edit1, "3");
        d.click(*Form29->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "Invalid Input for Next Available Number, this Number is the same as an Existing Number");
        d.answer("OK");
        co_await d.idle();
        // The refusal must leave the window open, so that another number can be typed without
        // starting again.
        EXPECT_TRUE(Form29->Visible());
        d.type(*Form29->Edit1, "50");
        d.click(*Form29->Button1);
        co_await d.hidden(*Form29);
        co_await jobFromQuote(d, "Ferry Cafe", "ferry.pjf");
        co_await d.until([] { return gridRowHolding("Ferry Cafe") > 0; }, "the new job in the list");
        // The chosen number has to reach the next job made, not just be accepted by the window.
        EXPECT_EQ(listCell("Ferry Cafe", jobs::kJobNoColumn), "50");

        // The jobs' details exported to a CSV file named in the save dialog.
        const std::string csv = dataFolder() + "jobs.csv";
        d.menu(*Form1, {"Jobs", "Export Job Details..."});
        co_await d.shown(*Form39);
        d.click(*Form39->Button4);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(csv));
        // The dialog's answer arrives in the edit box a little later; exporting before that could
        // use another file name.
        co_await d.until([&csv] { return Form39->Edit1->Text() == csv; }, "the export's file name");
        d.step("export");
        d.click(*Form39->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText().rfind("The Job Details were successfully exported", 0), 0u) << d.boxText();
        d.answer("OK");
        co_await d.idle();
        EXPECT_FALSE(Form39->Visible());
        const std::string exported = rtl::readWholeFile(csv);
        // Ferry Cafe is included, so the export must cover the job added after the others were
        // sorted.
        for (const char* company : {"Corner Bakery", "Harbour Florist", "Mill Street Garage", "Ferry Cafe"})
            EXPECT_NE(exported.find(company), std::string::npos) << company;

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// A status set from the buttons re-reads the list; the job chosen stays chosen, on screen too, so
// the next status click goes to the same job and not to the first row.
TEST_F(FoldersAndFilesTest, TheChosenJobStaysChosenAcrossStatusChanges) {
    // The list is written by hand before the program starts, so that it is read at start-up with
    // known numbers. Each record takes ten lines, from the job number to the path and folder; the
    // fourth is empty and the fifth is the company.
    std::string list;
    const char* rows[][2] = {{"1001", "Corner Bakery"}, {"1002", "Harbour Florist"}, {"1003", "Mill Street Garage"}};
    for (const auto& r : rows)
        list += std::string(r[0]) + "\r\n25/12/08||5.00pm Thu 25/12/2008\r\nanna\r\n\r\n" + r[1] +
                "\r\nAnn\r\nFlyers\r\nJob\r\nYes\r\n" + dataFolder() + r[0] + ".pjf||Current Quotes and Jobs\r\n";
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);
    startProgram();
    auto d = driver("status_keeps_choice");
    d.run([&](Driver& d) -> Journey {
        co_await d.until([] { return gridRowHolding("Mill Street Garage") > 0; }, "the jobs in the list");
        // The florist is the middle record, so a choice that slipped back to the first row would
        // show up.
        co_await setStatus(d, "Harbour Florist", *Form1->Button15, "Invoiced");
        // The choice is checked twice: in the form's own grid and in the Qt widget on screen,
        // since the two could disagree.
        const auto* grid = qobject_cast<const QAbstractItemView*>(Driver::widget(*Form1->StringGrid1));
        const int florist = gridRowHolding(*Form1->StringGrid1, 4, "Harbour Florist");
        EXPECT_EQ(Form1->StringGrid1->Selection().Top, florist);
        // Qt does not count the header row, so its row is one less: grid row 2 is Qt row 1.
        EXPECT_TRUE(grid && grid->currentIndex().row() + 1 == florist);

        // The next status, with no new click in the list.
        d.click(*Form1->Button2);
        co_await d.box();
        // Job 1002 is the florist. Another number here would mean that the choice moved when the
        // list was read again.
        EXPECT_EQ(d.boxText().rfind("Are you sure you want to set Job No. 1002 ", 0), 0u) << d.boxText();
        d.answer("Yes");
        co_await d.settle();
        co_await d.until([] { return listCell("Harbour Florist", jobs::kStatusColumn) == "Paid"; },
                         "the florist to show Paid");
        d.step("second status");
        // The other two jobs must keep their first status, which proves that neither click reached
        // them.
        EXPECT_EQ(listCell("Corner Bakery", jobs::kStatusColumn), "WIP");
        EXPECT_EQ(listCell("Mill Street Garage", jobs::kStatusColumn), "WIP");
        EXPECT_EQ(Form1->StringGrid1->Selection().Top, gridRowHolding(*Form1->StringGrid1, 4, "Harbour Florist"));
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// Two files with the same customer come out of this, so the checks go by file name where the
// company could not tell them apart.
TEST_F(FoldersAndFilesTest, AJobOpenedSavedUnderAnotherNameAndReopenedFromTheRecentFiles) {
    startProgram();
    auto d = driver("open_and_save_as");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, "corner.pjf");
        const std::string first = dataFolder() + "corner.pjf", second = dataFolder() + "corner-2.pjf";

        d.menu(*Form1, {"File", "Open existing Quote/Job..."});
        co_await d.fileDialog();
        d.step("open dialog");
        d.answerFileDialog(QString::fromStdString(first));
        co_await d.shown(*Form1b);
        co_await d.idle();
        // The job window must also be in front, not merely visible behind the main window.
        EXPECT_EQ(Driver::topWindow(), Driver::widget(*Form1b->Edit2)->window());
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");

        d.menu(*Form1, {"File", "Save As Quote/Job..."});
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(second));
        co_await d.settle();
        // The question about locking may or may not come, so it is answered just when it shows.
        if (Driver::boxShowing()) {
            EXPECT_EQ(d.boxText().rfind("Would you like to lock the", 0), 0u) << d.boxText();
            d.answer("No");
            co_await d.settle();
        }
        // Both conditions are needed: the file may exist before the save has finished, and the
        // sheet counts as unchanged once it has.
        co_await d.until([&second] { return std::filesystem::exists(second) && !Form1->JobSheetModified; },
                         "the copy to be written");
        d.step("saved as");

        d.menu(*Form1, {"File", "Close Quote/Job..."});
        co_await d.hidden(*Form1b);

        // Both files among the recent ones; the older one reopened from there.
        const std::string caption1 = Form1->Filename11->Caption(), caption2 = Form1->Filename21->Caption();
        // The newest file comes first, so the copy saved last stands above the original.
        EXPECT_NE(caption1.find("corner-2.pjf"), std::string::npos) << caption1;
        EXPECT_NE(caption2.find("corner.pjf"), std::string::npos) << caption2;
        EXPECT_TRUE(Form1->Filename21->Visible());
        // The entry's full caption is used as the menu text, so the test does not depend on how
        // the caption is put together.
        d.menu(*Form1, {"File", QString::fromStdString(caption2)});
        co_await d.shown(*Form1b);
        co_await d.idle();
        d.step("reopened from the recent files");
        EXPECT_EQ(Driver::topWindow(), Driver::widget(*Form1b->Edit2)->window());
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        d.menu(*Form1, {"File", "Close Quote/Job..."});
        co_await d.hidden(*Form1b);

        // The list rebuilt from the job files holds both, and only them.
        const std::vector<std::string> files = listColumn(jobs::kFileNameColumn);
        d.menu(*Form1, {"File", "Regenerate Job List..."});
        co_await d.shown(*Form54);
        d.step("regenerate");
        d.click(*Form54->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The Job List and Pending Lists have been updated");
        d.answer("OK");
        co_await d.idle();
        d.click(*Form54->Button2);
        co_await d.hidden(*Form54);
        // The rebuilt list is shown a little after the window closes, so its size is awaited
        // before the names are compared.
        co_await d.until([] { return listColumn(jobs::kFileNameColumn).size() == 2; }, "the rebuilt list");
        d.step("regenerated");
        std::vector<std::string> after = listColumn(jobs::kFileNameColumn);
        std::vector<std::string> expected{first, second};
        // Both sides are sorted because the rebuild may list the files in another order; what
        // counts is that the same two are there.
        std::sort(after.begin(), after.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(after, expected);
        // The list held two files before the rebuild too, so the rebuild neither added nor lost
        // one.
        EXPECT_EQ(files.size(), 2u);

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// The other location's folder opened by a double click on its name in the window's folder list
// (the list opens where it was left: there may be nothing to do).
Journey openOtherFolder(Driver& d, const QString& folder) {
    // A folder that is already open needs no double click. The slash in front ties the name to the
    // start of a path part.
    if (Form55->DirectoryListBox1->Directory().find("/" + folder.toStdString()) != std::string::npos) co_return;
    auto* list = qobject_cast<QListWidget*>(Driver::widget(*Form55->DirectoryListBox1));
    // The failure is recorded and the journey then left by hand: the ASSERT macros use a plain
    // return, which a coroutine does not allow.
    EXPECT_NE(list, nullptr);
    if (!list) co_return;
    const QList<QListWidgetItem*> found = list->findItems(folder, Qt::MatchContains);
    EXPECT_FALSE(found.isEmpty()) << folder.toStdString();
    if (found.isEmpty()) co_return;
    // The item's rectangle is given in the coordinates of the list's viewport, so the double click
    // goes to the viewport and not to the list itself.
    d.doubleClick(list->viewport(), list->visualItemRect(found.front()).center());
    co_await d.until(
        [&folder] { return Form55->DirectoryListBox1->Directory().find(folder.toStdString()) != std::string::npos; },
        "the other folder to open");
}

// The exchange window's note, a second after it opens, answered; the other folder opened; the
// action button clicked and its outcome answered; until the window has closed.
Journey exchangeWith(Driver& d, const QString& folder, const std::string& outcome) {
    // Serves both directions: export and import use the same window and button, and differ in the
    // outcome text the caller expects.
    co_await d.shown(*Form55);
    // The longer limit leaves room for the delay before the note appears. It has to be answered
    // before the folder list can be used.
    co_await d.box(5000);
    EXPECT_EQ(d.boxText().rfind("Please note if a quote/job is ", 0), 0u) << d.boxText();
    d.answer("OK");
    co_await d.idle();
    co_await openOtherFolder(d, folder);
    d.step("other location");
    d.click(*Form55->Button1);
    // The rebuilt lists are reported first, then the transfer.
    co_await d.box();
    // The two reports come in a fixed order, so each is checked by its text before it is answered;
    // the pause between them keeps the first from being taken for the second.
    EXPECT_EQ(d.boxText(), "The Job List and Pending Lists have been updated");
    d.answer("OK");
    co_await d.idle();
    co_await d.box();
    EXPECT_EQ(d.boxText().rfind(outcome, 0), 0u) << d.boxText();
    d.answer("OK");
    co_await d.hidden(*Form55);
}

// Exports a job, removes it here completely and imports it again, so that the file and record
// found at the end can come from nowhere but the other location.
TEST_F(FoldersAndFilesTest, AJobExportedToAnotherLocationComesBackByImportAfterItWasDeleted) {
    const std::string branch = QDir(home_.path()).absolutePath().toStdString() + "/branch/";
    // The folder is made before the program starts, next to the data, so that the exchange
    // window's list can offer it.
    std::filesystem::create_directory(branch);
    startProgram();
    auto d = driver("another_location");
    d.run([&](Driver& d) -> Journey {
        // The exchange commands are open while the folder lists a job: the shop keeps a second one.
        co_await jobFromQuote(d, "Corner Bakery", "corner.pjf");
        co_await jobFromQuote(d, "Harbour Florist", "florist.pjf");
        const std::string path = dataFolder() + "corner.pjf";

        d.menu(*Form1, {"File", "Export Quotes/Jobs to Another Location..."});
        co_await exchangeWith(d, "branch", "The files have been successfully exported");
        EXPECT_TRUE(std::filesystem::exists(branch + "corner.pjf"));
        // The other location gets its own job list along with the file; the import needs both to
        // be there.
        EXPECT_NE(rtl::readWholeFile(branch + "joblist3.dat").find("Corner Bakery"), std::string::npos);

        // Gone here: deleted, then the Deleted folder emptied.
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the job in the list");
        d.clickCell(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1);
        co_await d.idle();
        d.click(*Form1->Button13);
        co_await d.box();
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding("Corner Bakery") < 0; }, "the row to leave the list");
        d.menu(*Form1, {"Folders", " Empty Deleted Quotes and Jobs"});
        co_await d.box();
        d.answer("Yes");
        co_await d.idle();
        co_await d.box();
        d.answer("OK");
        // The import must start from a state without the file, so both the closed box and the
        // missing file are awaited.
        co_await d.until([&path] { return !Driver::boxShowing() && !std::filesystem::exists(path); },
                         "the job file to go");

        d.menu(*Form1, {"File", "Import Quotes/Jobs from Another Location..."});
        co_await exchangeWith(d, "branch", "The files have been successfully imported");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the imported job in the list");
        co_await d.idle();
        d.step("imported");
        EXPECT_TRUE(std::filesystem::exists(path));
        // The job returns to the current folder, although its last place here was the Deleted
        // folder.
        EXPECT_EQ(listedFolder(dataFolder(), path), "Current Quotes and Jobs");

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
