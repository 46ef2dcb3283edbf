#include "journey_fixture.h"
#include "journey_parts.h"
#include "saved_jobs.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    const std::string list = rtl::readWholeFile(dataFolder + "joblist3.dat");
    const std::string key = path + "||";
    const std::size_t at = list.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return list.substr(from, list.find('\r', from) - from);
}

bool treeHolds(const std::string& folder) {
    for (int i = 0; i < Form1->tv_eg1->Items().Count(); ++i)
        if (Form1->tv_eg1->Items()[i]->Text() == folder) return true;
    return false;
}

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
        co_await d.until(&Driver::inputShowing, "the new folder's name box");
        d.step("new folder");
        d.answerInput("Bakery Work");
        co_await d.until([] { return treeHolds("Bakery Work"); }, "the new folder in the tree");
        co_await d.idle();
        EXPECT_NE(rtl::readWholeFile(dataFolder() + "folders.dat").find("\tBakery Work\r\n"), std::string::npos);

        // The quote's row carried onto the new folder.
        d.clickNode(*Form1->tv_eg1, "Current Quotes and Jobs");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote in the current folder");
        d.dragCellToNode(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1, *Form1->tv_eg1, "Bakery Work");
        co_await d.box();
        d.step("drag question");
        EXPECT_NE(d.boxText().find("to the Bakery Work Folder?"), std::string::npos) << d.boxText();
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding("Corner Bakery") < 0; }, "the row to leave the current folder");
        EXPECT_EQ(listedFolder(dataFolder(), path), "Bakery Work");

        d.clickNode(*Form1->tv_eg1, "Bakery Work");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote in its new folder");
        d.step("in the new folder");

        // Deleted to the Deleted folder, then gone for good when that folder is emptied.
        d.clickCell(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1);
        co_await d.idle();
        d.click(*Form1->Button13);
        co_await d.box();
        EXPECT_NE(d.boxText().find("to the Deleted Quotes and Jobs Folder?"), std::string::npos) << d.boxText();
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding("Corner Bakery") < 0; }, "the row to leave the folder");
        EXPECT_EQ(listedFolder(dataFolder(), path), "Deleted Quotes and Jobs");
        EXPECT_TRUE(std::filesystem::exists(path));

        d.clickNode(*Form1->tv_eg1, "Deleted Quotes and Jobs");
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the quote among the deleted");
        d.menu(*Form1, {"Folders", " Empty Deleted Quotes and Jobs"});
        co_await d.box();
        d.answer("Yes");
        co_await d.idle();
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The 'Deleted Quotes and Jobs' folder has been emptied");
        d.step("emptied");
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the box to close");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(listedFolder(dataFolder(), path), "");
        EXPECT_EQ(gridRowHolding("Corner Bakery"), -1);

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
