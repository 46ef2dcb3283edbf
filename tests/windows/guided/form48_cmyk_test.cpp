/*
 * Checks the guided editor's commands that fill ink rows with process colours, copy side 1 to side
 * 2 and save an hourly rate. A test presses a button while a queued script answers the dialog,
 * then reads the rows back from both Form48 and Form2. Side 1 has rows 1 to 6 and side 2 rows 7 to
 * 12, so an ink's partner is six rows away. Calling settle() before a command lets the change and
 * repricing checks speak for that command alone.
 */
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "ink_step_fixture.h"
#include "rtl/file_system.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form38.h"
#include "windows/run/form49.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ink_step_test;

const char* const kColours[] = {"Cyan", "Magenta", "Yellow", "Black"};

// Four colours on side 1 of a quote printed on a 450x320mm sheet, 1000 copies in runs 1, 2 and
// the job run and none in run 3, 5 % wastage, 4 out, a metric coverage area of 400 and every
// process colour at 20.00.
class CmykTest : public InkStepTest {
protected:
    // The three lists run in parallel: Magenta is at position 2 in both name lists and its price
    // at position 2 of ListBox20a. "N.A." carries 0.00, the price used for a colour whose name is
    // not found.
    CmykTest() {
        Form4->ListBox20->Items().Clear();
        Form4->ListBox20a->Items().Clear();
        Form32->ComboBox5->Items().Clear();
        for (const char* name : {"N.A.", "Cyan", "Magenta", "Yellow", "Black", "Gold"}) {
            Form4->ListBox20->Items().Add(name);
            Form4->ListBox20a->Items().Add(std::string(name) == "N.A." ? "0.00" : "20.00");
            Form32->ComboBox5->Items().Add(name);
        }
        Form4->ComboBox32->setText("Metric");
        Form4->Edit45->setText("400");
        applyCounts(4, 0, "Sheetwork");
        for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{{"ComboBox22", "450x320mm"},
                                                                                          {"ComboBox40", "1000"},
                                                                                          {"ComboBox42", "1000"},
                                                                                          {"ComboBox43", "0"},
                                                                                          {"ComboBox21", "1000"},
                                                                                          {"Edit26", "5"},
                                                                                          {"Edit26b", "5"},
                                                                                          {"Edit26c", "5"},
                                                                                          {"Edit26d", "5"},
                                                                                          {"ComboBox49", "4"}})
            Form48->setBoth(field, text);
        // Comes last, so that the setup's own edits are not taken for changes made by the test.
        settle();
    }

    // Presses the button; the CMYK dialog, when it shows, gets `coverage` for all four colours and
    // OK, or Cancel when `coverage` is negative. Returns the dialog's caption ("" when not shown).
    std::string run(forms::TButton* button, int coverage) {
        // The script fills this local by reference, which works because the click returns only
        // after the dialog has closed.
        std::string caption;
        host->onModal("Form49", [&caption, coverage](forms::TForm&) {
            caption = Form49->Caption();
            if (coverage < 0) return Form49->Button2->userClick();
            for (forms::TSpinEdit* s : {Form49->SpinEdit1, Form49->SpinEdit2, Form49->SpinEdit3, Form49->SpinEdit4})
                s->setValue(coverage);
            Form49->Button1->userClick();
        });
        button->userClick();
        return caption;
    }

    // Two entries a row, guided editor first: row r is at (r - 1) * 2 for Form48 and one further
    // for Form2, so row 7 is at 12 and 13.
    static std::vector<std::vector<std::string>> allRows() {
        std::vector<std::vector<std::string>> rows;
        for (int row = 1; row <= 12; ++row)
            for (bool guided : {true, false}) rows.push_back(rowTexts(row, guided));
        return rows;
    }
};

TEST_F(CmykTest, TheAmountsFollowTheCoverageAreaOfTheMeasurementSystem) {
    struct Case {
        const char* system;
        const char* amount;
    };
    // The metric figure can be worked by hand: 1000 copies plus 5 % at 4 out is 262.5 sheets of
    // 0.144 square metres, 37.8 in all; divided by 400, times 20.00, times 25 % is 0.4725, shown
    // as 0.47. Lower-case "metric" gets the Imperial amount, so the setting is matched by exact
    // case.
    for (const Case& c : {Case{"Metric", "0.47"}, Case{"Imperial", "11.21"}, Case{"metric", "11.21"}}) {
        SCOPED_TRACE(c.system);
        Form4->ComboBox32->setText(c.system);
        EXPECT_EQ(run(Form48->Button19, 25), "Ink Coverage for CMYK Colors - Side 1");
        for (int row = 1; row <= 4; ++row) {
            for (bool guided : {true, false}) {
                const std::vector<std::string> t = rowTexts(row, guided);
                // The index here is the ink cell number, with the colour name at 0: cell 4 is 0.00
                // because run 3 has no copies, and cell 6 holds the coverage.
                const std::vector<std::string> expected = {kColours[row - 1],
                                                           c.amount,
                                                           c.amount,
                                                           c.amount,
                                                           "0.00",
                                                           kColours[row - 1],
                                                           "25",
                                                           "N.A.",
                                                           "N.A.",
                                                           "N.A.",
                                                           "N.A.",
                                                           "0.00",
                                                           "0.00",
                                                           "0.00",
                                                           "0.00",
                                                           "2"};
                EXPECT_EQ(t, expected) << row << (guided ? " guided" : " run details");
            }
        }
        for (int row = 7; row <= 10; ++row) EXPECT_EQ(runName(row)->Text(), "N.A.");
    }
}

TEST_F(CmykTest, BothSidesWritesSide2AsSide1OnBothWindows) {
    // The label's text sets the scope, so the same button now writes rows 7 to 10 as well.
    Form48->Label49->setCaption("Both Sides");
    EXPECT_EQ(run(Form48->Button19, 25), "Ink Coverage for CMYK Colors - Both Sides");
    for (int row = 1; row <= 4; ++row) {
        for (bool guided : {true, false}) {
            std::vector<std::string> side1 = rowTexts(row, guided);
            EXPECT_EQ(rowTexts(row + 6, guided), side1) << row;
        }
        EXPECT_EQ(runName(row + 6)->Text(), kColours[row - 1]);
    }
    EXPECT_TRUE(Form2->ItemChanged) << "the names changed on the Run Details window";
}

TEST_F(CmykTest, Side2WritesOnlyItsOwnRows) {
    applyCounts(4, 4, "Sheetwork");
    // Known old text, such as 1102 in cell 2 of row 11, makes a write outside rows 7 to 10
    // visible.
    fillRows("Old");
    const std::vector<std::string> side1 = rowTexts(1, false);
    EXPECT_EQ(run(Form48->Button20, 25), "Ink Coverage for CMYK Colors - Side 2");
    EXPECT_EQ(rowTexts(1, false), side1);
    EXPECT_EQ(runName(7)->Text(), "Cyan");
    EXPECT_EQ(Form2->inkCell(10, 2)->Text(), "0.47");
    EXPECT_EQ(Form2->inkCell(11, 2)->Text(), "1102") << "ink 5 keeps its row";
}

TEST_F(CmykTest, RunningAgainWithTheSameValuesChangesAndPricesNothing) {
    run(Form48->Button19, 25);
    // Clears the traces of the first run; the second writes equal values, which must count neither
    // as a change nor as a reason to price.
    settle();
    run(Form48->Button19, 25);
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_FALSE(repriced());
}

TEST_F(CmykTest, CancelChangesNothingAndOkHoldsTheCoverageToAPercent) {
    // Over the limit on purpose: the dialog shows 100 for this row, but the cell must keep 150
    // until OK. It is set on Form48 alone, so the 100 found on Form2 at the end was written by the
    // command.
    Form48->inkCell(2, 6)->setText("150");
    const auto before = allRows();
    int shown = -1;
    host->onModal("Form49", [&shown](forms::TForm&) {
        shown = Form49->SpinEdit2->Value();
        Form49->Button2->userClick();
    });
    Form48->Button19->userClick();
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_FALSE(repriced());

    host->onModal("Form49", [](forms::TForm&) { Form49->Button1->userClick(); });
    Form48->Button19->userClick();
    EXPECT_EQ(Form48->inkCell(2, 6)->Text(), "100");
    EXPECT_EQ(Form2->inkCell(2, 6)->Text(), "100");
}

// An input the amounts cannot be worked from stops the command with one message, before the
// dialog shows and before either window changes.
TEST_F(CmykTest, AnUnusableInputStopsBeforeAnythingIsWritten) {
    struct Case {
        const char* control;
        const char* text;
        const char* message;
    };
    // The names are ones Form2->field accepts, except Edit45 and ListBox20a, which are on Form4
    // and handled separately below. An empty run quantity is refused although the fixture's 0 for
    // run 3 is accepted.
    const Case cases[] = {
        {"ComboBox49", "0", "Invalid Input for No. out of Printed Sheet"},
        {"ComboBox49", "four", "Invalid Input for No. out of Printed Sheet"},
        {"ComboBox22", "A4", "Invalid Input for Size of Sheet/Media through Press/Digital Printer"},
        {"ComboBox22", "1.2.3x4mm", "Invalid Input for Size of Sheet/Media through Press/Digital Printer"},
        {"ComboBox43", "", "Invalid Input for Run 3"},
        {"ComboBox21", "many", "Invalid Input for Run"},
        {"Edit26b", "x", "Invalid Input for Wastage Percent (Run 2)"},
        {"Edit45", "0", "Invalid Input for Coverage area of Ink"},
        {"Edit45", "", "Invalid Input for Coverage area of Ink"},
        {"ListBox20a", "free", "Invalid Input for Price of Magenta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.text);
        const std::string control = c.control;
        std::string old;
        if (control == "Edit45") {
            old = Form4->Edit45->Text();
            Form4->Edit45->setText(c.text);
        } else if (control == "ListBox20a") {
            // Position 2 is Magenta in the fixture's lists, hence the colour named in the expected
            // message.
            old = Form4->ListBox20a->Items()[2];
            Form4->ListBox20a->Items().setStrings(2, c.text);
        } else {
            old = Form2->field(control)->Text();
            Form2->field(control)->setText(c.text);
        }
        // Runs once the bad value is in place, so that setting it is not taken for a change made
        // by the command.
        settle();
        const auto before = allRows();
        const std::size_t boxes = host->boxes().size();
        Form48->Button19->userClick();
        // Asserted before back() is read, so the text compared belongs to this case and not to an
        // earlier one.
        ASSERT_EQ(host->boxes().size(), boxes + 1);
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(allRows(), before);
        EXPECT_FALSE(Form2->ItemChanged);
        // Puts the value back so the next case has a single bad input; otherwise the message could
        // name the earlier one.
        if (control == "Edit45")
            Form4->Edit45->setText(old);
        else if (control == "ListBox20a")
            Form4->ListBox20a->Items().setStrings(2, old);
        else
            Form2->field(control)->setText(old);
    }
    // A colour missing from the list is priced as "N.A.".
    Form32->ComboBox5->Items().Delete(4);
    run(Form48->Button19, 25);
    EXPECT_EQ(Form2->inkCell(4, 1)->Text(), "0.00");
    EXPECT_EQ(Form2->inkCell(3, 1)->Text(), "0.47");
}

TEST_F(CmykTest, Side2MatchesSide1OnlyForItsInksInUse) {
    applyCounts(4, 2, "Sheetwork");
    fillRows("Old");
    // Six side 1 rows get text, yet side 2 has two inks, so only row 1 to row 7 and row 2 to row 8
    // may be copied. The text goes to Form48 alone, so Form2 can match it only through the
    // command.
    for (int k = 1; k <= 6; ++k) Form48->inkCell(k, 1)->setText("side1 " + std::to_string(k));
    Form48->combobox4->setText("Gold");
    const auto before = allRows();
    Form48->Button16->userClick();
    const auto after = allRows();
    for (int row = 1; row <= 12; ++row) {
        for (int w = 0; w < 2; ++w) {
            // Matches the order of allRows, with w 0 for Form48 and 1 for Form2: row 8 is at 14
            // and 15.
            const std::size_t i = static_cast<std::size_t>((row - 1) * 2 + w);
            if (row == 7 || row == 8) {
                std::vector<std::string> side1 = rowTexts(row - 6, true);
                EXPECT_EQ(after[i], side1) << row << " " << w;
            } else {
                EXPECT_EQ(after[i], before[i]) << row << " " << w;
            }
        }
    }
    EXPECT_EQ(Form2->Combobox36->Text(), "Gold");
}

// A new job item's quote quantities are whatever its defaults hold; they must not stop the command.
TEST_F(CmykTest, ANewJobItemTakesTheProcessColoursToo) {
    openNew(false);
    Form48->setCaption(Form2->Caption());
    // The show lays the ink rows out afresh for the new item's one colour.
    applyCounts(4, 0, "Sheetwork");
    // ComboBox40, ComboBox42 and ComboBox43 are left at their defaults here, whereas for a quote
    // an empty ComboBox43 stops the command with a message.
    for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
             {"ComboBox22", "450x320mm"}, {"ComboBox21", "1000"}, {"Edit26d", "5"}, {"ComboBox49", "4"}})
        Form48->setBoth(field, text);
    const std::size_t boxes = host->boxes().size();
    EXPECT_EQ(run(Form48->Button19, 25), "Ink Coverage for CMYK Colors - Side 1");
    EXPECT_EQ(host->boxes().size(), boxes);
    EXPECT_EQ(Form2->Combobox4->Text(), "Cyan");
    EXPECT_EQ(Form2->inkCell(1, 15)->Text(), "2");
}

// The calculator saves a new hourly rate for everyone; the open item's pre-press costs follow it
// only at their next pricing.
TEST_F(InkStepTest, TheLabourCalculatorSavesANewRateOnly) {
    const std::string costs = dataFolder() + "costs.dat";
    const std::string settings = dataFolder() + "settings.dat";
    // At 40.00 an hour, an Edit15 of 1 prices to 40.00, so the 45.00 at the end can be traced to
    // the new rate.
    Form9->Edit7->setText("40.00");
    Form48->setBoth("ComboBox40", "1000");
    Form2->Edit15->setText("1");
    costing::e_tally_13g("l");
    ASSERT_EQ(Form2->Edit_e13g->Text(), "40.00");
    const std::string settingsBefore = bytesOf(settings);
    // One click uses up one answer and one dialog script, so each call queues its own pair. The
    // exit handler is called by hand after the typing, before the dialog's button is pressed.
    const auto apply = [this](const std::string& rate) {
        host->answer(forms::mrNo);
        host->onModal("Form38", [rate](forms::TForm&) {
            EXPECT_EQ(Form38->Label8->Caption(), "other");
            Form38->Edit1->userSetText(rate);
            Form38->Edit1Exit(Form38->Edit1);
            Form38->Button1->userClick();
        });
        Form48->Button18->userClick();
    };

    apply("45");
    EXPECT_EQ(Form9->Edit7->Text(), "45.00");
    const std::vector<std::string> lines = linesOf(bytesOf(costs));
    // Guards the index below: the rate is on the 111th line of the costs file.
    ASSERT_GT(lines.size(), 110u);
    EXPECT_EQ(lines[110], "45.00");
    EXPECT_EQ(bytesOf(settings), settingsBefore);
    // The lock file must not outlast the save.
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "costsettings.lok"));
    EXPECT_EQ(Form2->Edit_e13g->Text(), "40.00");
    costing::e_tally_13g("l");
    EXPECT_EQ(Form2->Edit_e13g->Text(), "45.00");

    const std::string costsBefore = bytesOf(costs);
    // Saving the rate already held must leave the costs file the same byte for byte.
    apply("45.00");
    EXPECT_EQ(bytesOf(costs), costsBefore);
}

}  // namespace
