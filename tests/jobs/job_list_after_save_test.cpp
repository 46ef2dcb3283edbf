#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_index.h"
#include "jobs/sample_company.h"
#include "jobs/save_commands.h"
#include "new_sheet_fixture.h"
#include "windows/main/form64.h"
#include "windows/main/grid_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A save takes its own record into the main window's index and grid without reading the whole
// list again where it can: whatever the case, the window must show what a read of the list gives.
namespace {

using Lines = std::vector<std::string>;

// Everything a read of the list sets: the index, the grid, its labels, the search window's lists
// and the stamp the refresh timer compares.
struct ListView {
    std::vector<Lines> index;
    std::vector<Lines> grid;
    std::string folderCaption, emptyCaption;
    Lines companies, names;
    rtl::FileStamp seen;
    bool operator==(const ListView&) const = default;
};

Lines items(const forms::TComboBox& combo) {
    Lines out;
    for (int i = 0; i < combo.Items().Count(); ++i) out.push_back(combo.Items()[i]);
    return out;
}

ListView viewOfList() {
    const jobs::JobListIndex& x = Form1->JobListIndex;
    ListView v;
    v.index = {x.DateRaised,   x.InitBy,      x.Folder,        x.JobNo,         x.InvoiceNo,
               x.Company,      x.ContactName, x.Description,   x.Kind,          x.Status,
               x.FinishText,   x.FilePath,    x.DateKeyRaised, x.DateKeyFinish, x.DistinctCompanies,
               x.DistinctNames};
    const forms::TStringGrid& grid = *Form1->StringGrid1;
    for (int r = 0; r < grid.RowCount(); ++r) {
        Lines row;
        for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cells(c, r));
        v.grid.push_back(row);
    }
    v.folderCaption = Form1->Label88->Caption();
    v.emptyCaption = Form1->Label86->Caption();
    v.companies = items(*Form64->ComboBox3);
    v.names = items(*Form64->ComboBox4);
    v.seen = Form1->JobListSeenStamp;
    return v;
}

class JobListAfterSaveTest : public jobs_test::NewSheetTest {
protected:
    JobListAfterSaveTest() {
        writeBytes(dataFolder() + "folders.dat",
                   "Root\r\n\tCurrent Quotes and Jobs\r\n\tDeleted Quotes and Jobs\r\n\tWork\r\n");
        writeBytes(dataFolder() + "joblist3.dat", otherRecords());
        Form1->folderread();
        Form1->joblistread3();
        Form1->SaveDialog1->FileName = defaultPath();
        // The first save asks whether to lock the job's costing; later saves find it locked.
        host->answer(forms::mrYes);
    }
    std::string otherRecords() const {
        const std::string d = dataFolder();
        return record({"1001", "25/12/08||5.00pm Thu 25/12/2008", "admin", "", "Zed", "Ann", "Cards", "Job", "Yes",
                       d + "1001.pjf||"}) +
               record({"1002", "26/12/08||", "bob", "INV2", "ACME", " Bob", "Posters", "Quote", "No",
                       d + "1002.pjf||Work"}) +
               record({"1003", "27/12/08||", "admin", "", jobs::HiddenSampleCompany, "Sam", "Tutorial", "Both", "Yes",
                       d + "1003.pjf||"});
    }
    static std::string record(const Lines& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        return bytes;
    }
    static void select(const std::string& folder) {
        const forms::TTreeNodes& items = Form1->tv_eg1->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == folder) Form1->tv_eg1->setSelected(items[i]);
        Form1->joblistread3();
    }
    // Saves the sheet and compares what the window shows with a read of the whole list.
    void expectSaveShowsTheList(const std::string& step) {
        ASSERT_TRUE(jobs::savefile()) << step;
        const ListView afterSave = viewOfList();
        Form1->joblistread3();
        EXPECT_TRUE(afterSave == viewOfList()) << step;
    }
};

TEST_F(JobListAfterSaveTest, TheIndexAndGridAfterASaveAreThoseOfTheListReadWhole) {
    expectSaveShowsTheList("the record added in the folder shown");
    ASSERT_EQ(Form1->JobListIndex.size(), 4u);
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 3);
    Form1b->Edit11->setText("Leaflets");
    expectSaveShowsTheList("the record replaced");
    Form1b->Edit2->setText("Acme Two");
    Form1b->Edit1->setText("Smith");
    expectSaveShowsTheList("a new company and contact");
    EXPECT_EQ(Form1->JobListIndex.DistinctCompanies, (Lines{"Zed", "ACME", jobs::HiddenSampleCompany, "Acme Two"}));

    // Rows sorted by a header click go back to list order.
    Form1->SortStringGrids2(*Form1->StringGrid1, 2);
    Form1b->Edit11->setText("Booklets");
    expectSaveShowsTheList("a sorted grid");
    Form1b->Edit2->setText(jobs::HiddenSampleCompany);
    expectSaveShowsTheList("the record leaves the grid");
    Form1b->Edit2->setText("Acme");
    expectSaveShowsTheList("the record comes back");
    select("Work");
    Form1b->Edit11->setText("Flyers");
    expectSaveShowsTheList("another folder shown");
    select("Current Quotes and Jobs");

    // Another user's record added since the list was read.
    writeBytes(dataFolder() + "joblist3.dat",
               bytesOf(dataFolder() + "joblist3.dat") + record({"1004", "28/12/08||", "bob", "", "Yew", "Al", "Menus",
                                                                "Job", "Yes", dataFolder() + "1004.pjf||"}));
    expectSaveShowsTheList("a list changed by another user");
    EXPECT_EQ(Form1->JobListIndex.size(), 5u);

    // A text holding a line end becomes two lines of the list.
    Form1b->Edit11->setText("Two\rLines");
    expectSaveShowsTheList("a description with a line end");
    Form1b->Edit11->setText("Flyers");
    expectSaveShowsTheList("the description mended");

    // A list that ends at a "#" record: the sheet's record comes after it.
    writeBytes(dataFolder() + "joblist3.dat", bytesOf(dataFolder() + "joblist3.dat") + "#\r\n");
    Form1->joblistread3();
    expectSaveShowsTheList("a list ended by #");
}

}  // namespace
