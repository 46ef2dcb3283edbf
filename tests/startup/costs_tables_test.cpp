/*
 * Checks buildCostTables, which turns the parallel lists of Form4 into the string grids and
 * default combo boxes of Form9, and clickRateShown, which shortens a click rate for display. A
 * test fills the lists, where entries with the same index describe one item, runs the build and
 * compares the texts. Combo texts on Form4 and a marker file in the config folder steer what the
 * build shows, so they are set before the call. The last test goes through settingsread with files
 * on disk instead.
 */
#include "startup/cost_tables.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;
using startup_test::StartupTest;

// Assign replaces the old entries, so an empty vector clears the list.
void setItems(forms::TListBox* list, const std::vector<std::string>& items) { list->Items().Assign(items); }

Row gridRow(const forms::TStringGrid* grid, int row) {
    Row cells;
    for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, row));
    return cells;
}

std::vector<Row> gridRows(const forms::TStringGrid* grid) {
    std::vector<Row> rows;
    for (int r = 0; r < grid->RowCount(); ++r) rows.push_back(gridRow(grid, r));
    return rows;
}

class CostTablesTest : public StartupTest {
protected:
    // The references are bound after the StartupTest base is constructed, so both forms must exist
    // by then.
    TForm4& f4 = *Form4;
    TForm9& f9 = *Form9;

    // Three presses: an offset press, a digital printer and a wide-format printer.
    void setPresses() {
        // Entry n of each list belongs to press n. Of the click rates, ListBox6f and ListBox6i
        // hold black and white at 5% and 100%, ListBox6g and ListBox6j colour at 5% and 100%.
        setItems(f4.ListBox6, {"Alpha Offset", "Gamma Digital", "Delta Wide"});
        setItems(f4.ListBox6b, {"45.00", "0.00", "0.00"});
        setItems(f4.ListBox6c, {"2", "4", "1"});
        setItems(f4.ListBox6e, {"Mechanical Press", "Digital Printing", "Wide Format Printing"});
        setItems(f4.ListBox6f, {"0.01", "0.10|0.09|0.08|0.07|100", "0.02"});
        setItems(f4.ListBox6g, {"0.03", "0.50|0.45|0.40|0.35|250", "0.04"});
        setItems(f4.ListBox6i, {"0.05", "0.20|0.19|0.18|0.17|500", "0.06"});
        setItems(f4.ListBox6j, {"0.07", "0.90", "0.08"});
    }
};

// The text is cut at the fourth bar only if something follows that bar. So "|||||" gives "|||",
// while "||||" stays whole.
TEST(ClickRateTest, TheThresholdIsCutAtTheFourthBar) {
    struct Case {
        std::string stored, shown;
    } cases[] = {
        {"0.10|0.09|0.08|0.07|100", "0.10|0.09|0.08|0.07"},
        {"0.10", "0.10"},
        {"N.A.", "N.A."},
        {"", ""},
        {"1|2|3", "1|2|3"},
        {"1|2|3|4|", "1|2|3|4|"},  // the fourth bar is the last character
        {"1|2|3|4|5|6", "1|2|3|4"},
        {"||||", "||||"},
        {"|||||", "|||"},
    };
    for (const Case& c : cases) EXPECT_EQ(startup::clickRateShown(c.stored), c.shown) << c.stored;
}

// A column that does not suit the press type shows N.A. whatever is stored: the digital printer
// loses its 4 colours, the offset press its click rates, and the wide-format printer all of these.
// "Wide Format Printing" is shown as "Wide Format".
TEST_F(CostTablesTest, ThePressGridFollowsThePressTypeInTheStandardLayout) {
    setPresses();
    startup::buildCostTables();
    EXPECT_EQ(gridRows(f9.StringGrid1),
              (std::vector<Row>{
                  {"Description", "Press Type", "No. of Colors", "Hourly Cost", "B/W CTR (5%)", "Color CTR (5%)"},
                  {"Alpha Offset", "Mechanical Press", "2", "45.00", "N.A.", "N.A."},
                  {"Gamma Digital", "Digital Printing", "N.A.", "N.A.", "0.10|0.09|0.08|0.07", "0.50|0.45|0.40|0.35"},
                  {"Delta Wide", "Wide Format", "N.A.", "N.A.", "N.A.", "N.A."},
              }));
    EXPECT_EQ(f9.StringGrid1->FixedRows(), 1);
}

TEST_F(CostTablesTest, TheDigivaneLayoutShowsTheFourClickRateColumns) {
    // The marker has to be there before the build, which picks the layout by it. The offset press
    // still shows N.A. for its stored 5% rates of 0.01 and 0.03, but its 100% rates appear.
    startup_test::StartupTest::writeBytes(configFolder() + "/sys-dll2689.dat", "x\r\n");
    setPresses();
    startup::buildCostTables();
    EXPECT_EQ(gridRows(f9.StringGrid1),
              (std::vector<Row>{
                  {"Description", "B/W CTR (5%)", "B/W CTR (100%)", "Color CTR (5%)", "Color CTR (100%)", "Press Type"},
                  {"Alpha Offset", "N.A.", "0.05", "N.A.", "0.07", "Mechanical Press"},
                  {"Gamma Digital", "0.10|0.09|0.08|0.07", "0.20|0.19|0.18|0.17", "0.50|0.45|0.40|0.35", "0.90",
                   "Digital Printing"},
                  {"Delta Wide", "0.02", "0.06", "0.04", "0.08", "Wide Format"},
              }));
}

TEST_F(CostTablesTest, TheInkGridLeavesOutTheHiddenFirstItem) {
    // The header takes row 0, so skipping item 0 leaves grid row r holding list item r. The combo
    // box skips item 0 in its list too, yet its text can still be the N.A. taken from ComboBox20.
    setItems(f4.ListBox20, {"N.A.", "Reflex Blue", "Warm Red", "Average Cost", "Cyan"});
    setItems(f4.ListBox20a, {"0.00", "30", "25.50", "27.75", "12.00"});
    f4.ComboBox20->setText("N.A.");
    startup::buildCostTables();
    EXPECT_EQ(gridRows(f9.StringGrid6), (std::vector<Row>{{"Ink", "Cost"},
                                                          {"Reflex Blue", "30"},
                                                          {"Warm Red", "25.50"},
                                                          {"Average Cost", "27.75"},
                                                          {"Cyan", "12.00"}}));
    EXPECT_EQ(f9.ComboBox3->Items().items(), (Row{"Reflex Blue", "Warm Red", "Average Cost", "Cyan"}));
    EXPECT_EQ(f9.ComboBox3->Text(), "N.A.");
}

TEST_F(CostTablesTest, TheLaminationGridShowsTheFixedRowAndEveryRoll) {
    // Unlike with the inks, the first entry stays in the grid. Thickness comes first, so
    // ListBox30b is shown before ListBox30a, and the names in ListBox30 are not shown.
    setItems(f4.ListBox30, {"N.A.", "A roll", "B roll"});
    setItems(f4.ListBox30a, {"N.A.", "320", "450"});
    setItems(f4.ListBox30b, {"N.A.", "25", "32"});
    setItems(f4.ListBox30c, {"N.A.", "100", "200"});
    setItems(f4.ListBox30d, {"0.00", "40.00", "55.00"});
    setItems(f4.ListBox30e, {"N.A.", "Gloss", "Matt"});
    startup::buildCostTables();
    EXPECT_EQ(gridRows(f9.StringGrid11),
              (std::vector<Row>{{"Thickness", "Roll Width", "Roll Length", "Cost per Roll", "Details"},
                                {"N.A.", "N.A.", "N.A.", "0.00", "N.A."},
                                {"25", "320", "100", "40.00", "Gloss"},
                                {"32", "450", "200", "55.00", "Matt"}}));
}

TEST_F(CostTablesTest, TheOutworkGridFollowsTheShippingMethodOfTheSameRead) {
    // Row 2 stores a cost of 20.00 but shows N.A., because it ships by courier. "Please Select..."
    // shows as N.A. under each of the methods.
    setItems(f4.ListBox27, {"Binders Ltd", "Couriered Co", "Unplaced"});
    setItems(f4.ListBox27a, {"Our Van", "Ship by Courier", "Ship by Courier"});
    setItems(f4.ListBox27b, {"15.00", "20.00", "5.00"});
    setItems(f4.ListBox27c, {"Zone 1", "Zone 2", "Please Select..."});
    setItems(f4.ListBox27d, {"One Way", "Return (There and Back)", "One Way"});
    struct Case {
        std::string method;
        Row destinations;
    } cases[] = {
        {"None", {"N.A.", "N.A.", "N.A."}},
        {"Weight", {"N.A.", "N.A.", "N.A."}},
        {"Destination", {"Zone 1", "Zone 2", "N.A."}},
        {"Destination and Weight", {"Zone 1", "Zone 2", "N.A."}},
        {"Destination and Cost", {"Zone 1", "Zone 2", "N.A."}},
    };
    // The lists stay the same and only the method changes, so a build must replace the
    // destinations of the one before. The checks after the loop see what the last method left.
    for (const Case& c : cases) {
        f4.ComboBox35->setText(c.method);
        startup::buildCostTables();
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(f9.StringGrid10->Cells(3, r), c.destinations[r - 1]) << c.method << ", row " << r;
    }
    EXPECT_EQ(gridRow(f9.StringGrid10, 1), (Row{"Binders Ltd", "Our Van", "15.00", "Zone 1", "One Way"}));
    EXPECT_EQ(gridRow(f9.StringGrid10, 2),
              (Row{"Couriered Co", "Ship by Courier", "N.A.", "Zone 2", "Return (There and Back)"}));
}

TEST_F(CostTablesTest, RebuiltNamesAndUnitsOfTheStockPages) {
    setItems(f4.ListBox25, {"Computer Film A4"});
    setItems(f4.ListBox25a, {"computer Film"});
    setItems(f4.ListBox25b, {"A4"});
    setItems(f4.ListBox25c, {"1.20"});
    setItems(f4.ListBox12, {"DL Self Seal Window"});
    setItems(f4.ListBox12a, {"DL"});
    setItems(f4.ListBox12b, {"80.00"});
    setItems(f4.ListBox12c, {"Window"});
    setItems(f4.ListBox12d, {"Self Seal"});
    setItems(f4.ListBox12e, {"3000"});
    setItems(f4.ListBox32, {"Vinyl, 1200mm x 50m"});
    setItems(f4.ListBox32a, {"Vinyl"});
    setItems(f4.ListBox32b, {"1200"});
    setItems(f4.ListBox32c, {"50"});
    setItems(f4.ListBox32d, {"329.00"});
    setItems(f4.ListBox32e, {"200"});
    f4.ComboBox32->setText("Metric");
    startup::buildCostTables();
    // The film name is shown without the size in ListBox25 and without the small c of ListBox25a.
    // The envelope name is the type from ListBox12d followed by the size from ListBox12a.
    EXPECT_EQ(gridRow(f9.StringGrid4, 1), (Row{"Computer Film", "A4", "1.20"}));
    EXPECT_EQ(gridRow(f9.StringGrid3, 1), (Row{"Self Seal DL", "80.00", "DL", "Window", "3000"}));
    EXPECT_EQ(gridRow(f9.StringGrid13, 1), (Row{"Vinyl", "1200mm", "50m", "329.00", "200gsm"}));
    // Only the unit signs change: 1200 is not converted to inches, and the weight stays in gsm.
    f4.ComboBox32->setText("Imperial");
    startup::buildCostTables();
    EXPECT_EQ(gridRow(f9.StringGrid13, 1), (Row{"Vinyl", "1200\"", "50'", "329.00", "200gsm"}));
}

TEST_F(CostTablesTest, AListThatBecameEmptyShowsTheHeaderRowAlone) {
    setItems(f4.ListBox3, {"Courier", "Post"});
    setItems(f4.ListBox3a, {"10.00", "2.50"});
    startup::buildCostTables();
    EXPECT_EQ(f9.StringGrid8->RowCount(), 3);
    EXPECT_EQ(f9.StringGrid8->FixedRows(), 1);

    setItems(f4.ListBox3, {});
    setItems(f4.ListBox3a, {});
    startup::buildCostTables();
    EXPECT_EQ(gridRows(f9.StringGrid8), (std::vector<Row>{{"Delivery Details", "Cost"}}));
    // A grid cannot have all its rows fixed, so FixedRows drops to 0 when the header stands alone.
    EXPECT_EQ(f9.StringGrid8->FixedRows(), 0);
    // Growing the grid again shows whether the cell that held Courier was really cleared and not
    // just cut off.
    f9.StringGrid8->setRowCount(3);
    EXPECT_EQ(f9.StringGrid8->Cells(0, 1), "");
}

TEST_F(CostTablesTest, DefaultCombosTakeTheNamesAndTheirTwinsDefault) {
    setItems(f4.ListBox1, {"Bond 80gsm A4", "Gloss 150gsm SRA3"});
    f4.ComboBox10->setText("Gloss 150gsm SRA3");
    setItems(f4.ListBox27, {"N.A.", "Binders Ltd"});
    // Form9's ComboBox10 keeps its own text in spite of this N.A., whereas its ComboBox5 takes the
    // text of Form4's ComboBox10.
    f4.ComboBox48->setText("N.A.");
    f9.ComboBox10->setText("Binders Ltd");
    startup::buildCostTables();
    EXPECT_EQ(f9.ComboBox5->Items().items(), (Row{"Bond 80gsm A4", "Gloss 150gsm SRA3"}));
    EXPECT_EQ(f9.ComboBox5->Text(), "Gloss 150gsm SRA3");
    EXPECT_EQ(f9.ComboBox5->ItemIndex(), 1);
    EXPECT_EQ(f9.ComboBox10->Items().items(), (Row{"N.A.", "Binders Ltd"}));
    EXPECT_EQ(f9.ComboBox10->Text(), "Binders Ltd");
}

// The settings load reads the whole settings file before the tables are built, so the very first
// read after start-up already shows the destinations of the shipping method it read.
TEST_F(CostTablesTest, TheFirstLoadShowsTheDestinationsOfTheShippingMethodItRead) {
    for (const std::string& name : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
        ASSERT_TRUE(rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/" + name, dataFolder() + name, false));
    std::string settings = bytesOf(dataFolder() + "settings.dat");
    const std::string company = "Bindery Services\r\nShip by Courier\r\n12.50\r\n";
    // The line breaks and the # pin the match to a line that holds None alone and comes just
    // before a # line.
    const std::string method = "\r\nNone\r\n#\r\n";
    ASSERT_NE(settings.find(company + "N.A.\r\n"), std::string::npos);
    ASSERT_NE(settings.find(method), std::string::npos);
    // The 6 is the length of "N.A.\r\n". Both texts are asserted to be present first, because
    // replace throws when find returns npos.
    settings.replace(settings.find(company + "N.A.\r\n"), company.size() + 6, company + "Local\r\n");
    settings.replace(settings.find(method), method.size(), "\r\nDestination\r\n#\r\n");
    writeBytes(dataFolder() + "settings.dat", settings);

    startup::settingsread();
    EXPECT_EQ(gridRow(f9.StringGrid10, 1),
              (Row{"Bindery Services", "Ship by Courier", "N.A.", "Local", "Return (There and Back)"}));
    EXPECT_EQ(f9.Edit7->Text(), "45.00");
    EXPECT_EQ(f4.priceCell(1, 1)->Text(), "5.00");
}

}  // namespace
