/*
 * Drives the import of paper stock from a CSV file through the dialog Form25a and checks what
 * reaches the settings windows. A stock item is spread over parallel list boxes on Form4, joined
 * by index, and is mirrored in a grid and a combo box on Form9. The tests write a file, let a
 * modal handler type its name and press the import button, then compare lists, grid and recorded
 * message boxes. Refused input has to leave the stock as it was.
 */
#include "windows/settings/form25a.h"
#include "list_items.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

using settings_test::items;
using settings_test::Items;

// One stock item as a settings read leaves it, and a CSV file in the data folder.
class StockImportTest : public startup_test::StartupTest {
protected:
    StockImportTest() {
        TForm4& f = *Form4;
        f.ComboBox32->setText("Metric");
        // Entry 0 of each of these lists describes the same item, so they have to be filled with
        // equal lengths before the cost tables are built.
        f.ListBox1->Items().Assign(Items{"Art 150gsm SRA3 (320x450mm)"});
        f.ListBox1a->Items().Assign(Items{"Art"});
        f.ListBox1b->Items().Assign(Items{"40.00"});
        f.ListBox1c->Items().Assign(Items{"SRA3 (320x450mm)"});
        f.ListBox1d->Items().Assign(Items{"4000"});
        f.ListBox1e->Items().Assign(Items{"150"});
        startup::buildCostTables();
        f.ComboBox10->Items().Assign(f.ListBox1->Items());
        f.ComboBox10->setText("Art 150gsm SRA3 (320x450mm)");
        Form9->ComboBox5->Items().Assign(f.ListBox1->Items());
        // Cleared last, so that a true value seen later comes from the test's own steps and not
        // from this setup.
        startup::run().SettingsChanged = false;
    }

    std::string csv() const { return dataFolder() + "stock.csv"; }

    // "Import Paper Sizes...", the file name typed, "Import Data".
    void import(const std::string& bytes) {
        writeBytes(csv(), bytes);
        // The handler has to be in place before Button99 is clicked, because the dialog opens and
        // finishes inside that click.
        host->onModal("Form25a", [this](forms::TForm&) {
            Form25a->Edit1->userSetText(csv());
            Form25a->Button1->Click();
        });
        host->setAutoOk(true);
        Form4->Button99->Click();
    }

    // Row 0 is not an item, so the item at list index i is found in row i + 1.
    Items row(int r) const {
        Items cells;
        for (int c = 0; c < 4; ++c) cells.push_back(Form9->StringGrid2->Cells(c, r));
        return cells;
    }

    // The invariant of the stock list: every column as long as the list, one grid row per item, the
    // default combos listing the items.
    void expectConsistent() const {
        const TForm4& f = *Form4;
        const int n = f.ListBox1->Items().Count();
        for (const forms::TListBox* column : {f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e})
            EXPECT_EQ(column->Items().Count(), n);
        EXPECT_EQ(Form9->StringGrid2->RowCount(), n + 1);
        EXPECT_EQ(items(f.ComboBox10), items(f.ListBox1));
        EXPECT_EQ(items(Form9->ComboBox5), items(f.ListBox1));
    }
};

// The blank line is skipped and the quotes keep the comma inside a name. The last line builds the
// same item name as the first, "Bond 80gsm A4(210x297mm)", so its cost of 26 replaces 25 in place.
// Three filled lines therefore add two items to the existing one. Without a size name, the size is
// just "210x297mm".
TEST_F(StockImportTest, EachLineBecomesAnItemOrReplacesTheItemOfItsName) {
    import(
        "Bond,A4,25,210,297,80,5000\r\n\r\n\"Bond, smooth\",,\"30\",210,297,90,5000\r\n"
        "Bond,A4,26,210,297,80,5000\r\n");
    const TForm4& f = *Form4;
    EXPECT_EQ(items(f.ListBox1),
              (Items{"Art 150gsm SRA3 (320x450mm)", "Bond 80gsm A4(210x297mm)", "Bond, smooth 90gsm 210x297mm"}));
    EXPECT_EQ(items(f.ListBox1b), (Items{"40.00", "26.00", "30.00"}));
    EXPECT_EQ(items(f.ListBox1c), (Items{"SRA3 (320x450mm)", "A4(210x297mm)", "210x297mm"}));
    EXPECT_EQ(row(1)[0], "Art 150gsm SRA3 (320x450mm)");
    EXPECT_EQ(row(2), (Items{"Bond 80gsm A4(210x297mm)", "26.00", "A4(210x297mm)", "5000"}));
    EXPECT_EQ(host->boxes().back().request.text, "The CSV File was successfully imported");
    EXPECT_EQ(f.ComboBox10->Text(), "Art 150gsm SRA3 (320x450mm)") << "no default changes";
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(startup::run().SettingsChanged);
    expectConsistent();

    import("Bond,A4,27,210,297,80,5000");
    EXPECT_EQ(f.ListBox1->Items().Count(), 3) << "importing the same line again adds nothing";
    EXPECT_EQ(row(2)[1], "27.00");
    expectConsistent();
}

TEST_F(StockImportTest, ARefusedLineImportsNothingOfTheFile) {
    import("Bond,A4,25,210,297,80,5000\r\nArt,A3,40,297,420,150,4000\r\nBond,A4,25,210,297,80.5,5000\r\n");
    EXPECT_EQ(host->boxes().back().request.text,
              "Invalid Input for density on Line 3. The Stock import has been aborted.");
    EXPECT_EQ(items(Form4->ListBox1), (Items{"Art 150gsm SRA3 (320x450mm)"}));
    EXPECT_EQ(Form9->StringGrid2->RowCount(), 2);
    EXPECT_TRUE(startup::run().SettingsChanged) << "the window is marked changed whatever the import did";
    expectConsistent();
}

TEST_F(StockImportTest, AnEmptyFileIsASuccessThatAddsNothing) {
    import("");
    EXPECT_EQ(host->boxes().back().request.text, "The CSV File was successfully imported");
    EXPECT_EQ(Form4->ListBox1->Items().Count(), 1);
}

TEST_F(StockImportTest, AMissingFileIsRefusedAtImportDataAndAVanishedOneBeforeTheImport) {
    host->onModal("Form25a", [this](forms::TForm&) {
        Form25a->Edit1->userSetText(csv());
        Form25a->Button1->Click();
        EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Filename or File could not be found");
        // With mrNone the dialog stays open after the refusal, so the handler still has to press
        // Button2 to end it.
        EXPECT_EQ(Form25a->ModalResult(), forms::mrNone);
        Form25a->Button2->Click();
    });
    host->setAutoOk(true);
    Form4->Button99->Click();
    EXPECT_FALSE(startup::run().SettingsChanged) << "Cancel leaves the window unchanged";

    Form25a->Edit1->setText(csv());
    // Calling the routine directly skips the check behind Button1, as if the file had disappeared
    // after the dialog accepted it. The second check answers with its own message, which names the
    // path.
    Form25a->OKroutine();
    EXPECT_EQ(host->boxes().back().request.text, "Unable to locate the '" + csv() + "' file.");
    EXPECT_EQ(Form4->ListBox1->Items().Count(), 1);
}

TEST_F(StockImportTest, TheShowNamesTheUnitsAndWarnsOfAnotherDecimalSeparator) {
    host->setAutoOk(true);
    Form4->ComboBox32->setText("Imperial");
    Form1->SystemDecimalSeparator = ",";
    host->onModal("Form25a", [](forms::TForm&) { Form25a->Button2->Click(); });
    Form4->Button99->Click();
    EXPECT_EQ(Form25a->Label4->Caption(), "Width (in Inches) *");
    EXPECT_EQ(Form25a->Label5->Caption(), "Length (in Inches) *");
    // An assertion rather than an expectation, since the next line indexes the first box.
    ASSERT_EQ(host->boxes().size(), 1U);
    EXPECT_EQ(host->boxes()[0].request.text,
              "Please note only CSV (Comma Separated Value) files can be imported which use the full stop character "
              "(.) for the decimal point.\n\r\n\rIf you have a CSV file which uses a character other than a full "
              "stop for the decimal point, you CSV file will need to be manually converted so the full stop (.) is "
              "used for the decimal point.");

    Form1->SystemDecimalSeparator = ".";
    Form4->ComboBox32->setText("Metric");
    host->onModal("Form25a", [](forms::TForm&) { Form25a->Button2->Click(); });
    Form4->Button99->Click();
    EXPECT_EQ(Form25a->Label4->Caption(), "Width (in mm) *");
    // The count covers both showings: the one box is still the warning from the first, so the
    // second, with a full stop as separator, added none.
    EXPECT_EQ(host->boxes().size(), 1U);
}

TEST_F(StockImportTest, FindFileOffersTheTypedNameAndTakesThePickedFile) {
    Form25a->Edit1->setText("old.csv");
    // The answer is set before the click, because the button asks for the file and stores the
    // result in one go.
    host->answerFile("/tmp/new.csv");
    Form25a->Button4->Click();
    ASSERT_EQ(host->fileRequests().size(), 1U);
    EXPECT_EQ(host->fileRequests()[0].title, "Select CSV File");
    EXPECT_EQ(host->fileRequests()[0].fileName, "old.csv");
    EXPECT_EQ(Form25a->Edit1->Text(), "/tmp/new.csv");
    // An empty answer means no file was picked, and the name already in the edit box must survive
    // it.
    host->answerFile("");
    Form25a->Button4->Click();
    EXPECT_EQ(Form25a->Edit1->Text(), "/tmp/new.csv");
}

}  // namespace
