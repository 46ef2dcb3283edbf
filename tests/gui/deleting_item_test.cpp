/*
 * Writes three job files that use one stock and a list naming them, then asks for that stock to be
 * deleted and answers No. The delete call waits on its window, so a timer queued first counts the
 * rows, takes the picture and clicks the button that ends the wait. Afterwards the stock must
 * still be in its place.
 */
#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"
#include "rtl/text_file.h"
#include "windows/settings/form4.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"
#include "windows/settings/item_delete.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gui_testing {
namespace {

class DeletingItemScreenTest : public ProgramTest {
protected:
    // The program is started before the test body runs, because both writeJob and the body read
    // lists of Form4.
    DeletingItemScreenTest() { start(); }

    // A job whose quote 1 prints a letterhead on the stock.
    void writeJob(const std::string& name, const std::string& number, const std::string& company,
                  const std::string& stock) {
        std::vector<std::string> lines(jobs::kJobFileLineCount);
        const auto set = [&](int line, const std::string& text) { lines[static_cast<std::size_t>(line - 1)] = text; };
        set(1, "Letterheads for " + company);
        set(2, number);
        set(4, "05/03/2024");
        set(5, "anna");
        set(11, company);
        // Only slot 1 is marked present, so the item fields set below belong to the job's single
        // item.
        for (int s = 1; s <= jobs::kSlotCount; ++s) set(jobs::presenceLine(s), s == 1 ? "TRUE" : "FALSE");
        set(jobs::fileLineOf(1, "ComboBox41"), Form4->ListBox6->Items()[0]);
        set(jobs::fileLineOf(1, "ComboBox1"), "Letterheads");
        set(jobs::fileLineOf(1, "ComboBox2"), stock);
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        rtl::writeWholeFile(dataFolder() + name, bytes);
    }
};

// Three saved jobs on one stock: the delete lists them in "Deleting Item", photographed, then No.
TEST_F(DeletingItemScreenTest, TheDeletingItemWindowListingThreeJobsIsTakenAsAScreenshot) {
    const int index = Form4->ListBox1->Items().Count() - 1;
    const std::string stock = Form4->ListBox1->Items()[index];
    ASSERT_NE(stock, Form4->ComboBox10->Text());
    std::string list;
    const char* const companies[] = {"Harbour Bakery", "Linden School", "Marsh & Sons"};
    for (int j = 0; j < 3; ++j) {
        const std::string name = "job" + std::to_string(j + 1) + ".pjf";
        writeJob(name, std::to_string(1001 + j), companies[j], stock);
        for (int l = 1; l < 10; ++l) list += "#\r\n";
        list += dataFolder() + name + "\r\n";
    }
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);

    bool photographed = false;
    int rows = 0;
    QTimer::singleShot(200, [&] {
        QApplication::processEvents();
        rows = Form63->StringGrid1->RowCount() - 1;
        photographed = photograph(*Form63, "program_Form63.png");
        Form63->Button2->userClick();
    });
    // The delete is told only the kind of item, so the row has to be selected first.
    Form4->ListBox1->setItemIndex(index);
    item_delete::fromSettings(item_delete::Kind::Stock);
    EXPECT_TRUE(photographed);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(Form4->ListBox1->Items()[index], stock);
    EXPECT_FALSE(Form62->Visible());
}

}  // namespace
}  // namespace gui_testing
