/*
 * Checks the question asked before a setting is deleted. When saved jobs use the item,
 * confirmSettingsDelete opens TForm63 with a list of those jobs; otherwise it shows a plain yes or
 * no box. Both tests expect it to return the user's answer and to leave the deleting to its
 * caller.
 */
#include "startup/settings_scans.h"

#include "forms/grids.h"
#include "jobs/jobs_fixture.h"
#include "windows/settings/form4.h"
#include "windows/settings/form63.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kPress = "Offset Press SRA2 (4 Colour)";

// One saved job whose Job 1 is printed on kPress.
class SettingsDeleteTest : public jobs_test::JobsTest {
protected:
    SettingsDeleteTest() {
        fillSlots();
        tick(7);
        saveTo(jobPath("saved.pjf"));
        // The job list record has ten fields. Nine are filler and the tenth is the path of the
        // saved job, through which the search can reach the job file.
        std::vector<std::string> record(9, "x");
        record.push_back(jobPath("saved.pjf"));
        writeBytes(dataFolder() + "joblist3.dat", joined(record));
    }
    static int pressIndex(const std::string& press) { return Form4->ListBox6->Items().IndexOf(press); }
};

TEST_F(SettingsDeleteTest, AnItemInUseIsDeletedOnlyAfterYesInTheDeletingItemWindow) {
    ASSERT_GE(pressIndex(kPress), 0);
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        host->onModal("TForm63", [yes](forms::TForm&) {
            const forms::TStringGrid& grid = *Form63->StringGrid1;
            EXPECT_EQ(Form63->Caption(), std::string("Deleting Item: ") + kPress);
            EXPECT_EQ(Form63->Label1->Caption(),
                      std::string("The setting \"") + kPress + "\" is used in the following job(s):");
            const std::vector<std::string> titles = {grid.Cells(0, 0), grid.Cells(1, 0), grid.Cells(2, 0),
                                                     grid.Cells(3, 0), grid.Cells(4, 0), grid.Cells(5, 0)};
            EXPECT_EQ(titles,
                      (std::vector<std::string>{"Date", "Init By", "Job No", "Company", "General Desc.", "Job/Quote"}));
            EXPECT_EQ(grid.ColWidths(4), 120);
            // One title row and one row for the single saved job.
            EXPECT_EQ(grid.RowCount(), 2);
            (yes ? Form63->Button1 : Form63->Button2)->userClick();
        });
        // The index is looked up again in each round. The second round expects the same item in
        // the window, so the Yes of the first must not have removed it.
        EXPECT_EQ(startup::confirmSettingsDelete(startup::insettings, 531, *Form4->ListBox6, pressIndex(kPress)), yes);
    }
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(SettingsDeleteTest, AnItemNoJobUsesGetsThePlainQuestion) {
    const int index = Form4->ListBox6->Items().Count() - 1;
    const std::string press = Form4->ListBox6->Items()[index];
    // The last press in the list must not be the one the saved job uses, or the window would open
    // in place of the box.
    ASSERT_NE(press, kPress);
    for (int answer : {forms::mrYes, forms::mrNo}) {
        host->answer(answer);
        EXPECT_EQ(startup::confirmSettingsDelete(startup::insettings, 531, *Form4->ListBox6, index),
                  answer == forms::mrYes);
        EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete " + press + "?");
    }
}

}  // namespace
