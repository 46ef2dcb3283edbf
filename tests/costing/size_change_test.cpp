/*
 * Drives the size boxes of the run window as a user would and checks what their handlers do: test
 * the margins, test the text, mark the item as changed, then work out how many pieces fit. Plain
 * setText calls prepare a value, while userSetText and userClick set off the handlers under test.
 * Results are read back from the count boxes, the changed flag and the list of message texts. That
 * list keeps growing within a test, so checks on a single step compare it with its earlier length.
 */
#include "costing/size_change.h"

#include "costing_fixture.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing_test::CostingTest;

// The one-half sign as a single Windows-1252 byte, as the size texts hold it.
const std::string kHalf = "\xBD";

// An item of a new sheet shown for the first time, so that the counts are written without
// questions and every box comes from the size handlers themselves.
class SizeChangeTest : public CostingTest {
protected:
    SizeChangeTest() {
        setPresses({{"GTO"}});
        Form2->ComboBox41->setText("GTO");
        fill(Form4->ListBox1, {"Bond 80gsm SRA2"});
        fill(Form4->ListBox1c, {"SRA2 (640x900mm)"});
        fill(Form4->ListBox1e, {"80"});
        fill(Form2->ComboBox2, {"Bond 80gsm SRA2"});
        Form2->ComboBox2->setText("Bond 80gsm SRA2");
        Form4->ComboBox32->setText("Metric");
        Form2->ComboBox1->setText("Flyers");
        // With 3 mm on every edge an A4 piece takes 216 x 303 mm, so two fit on this 320 x 450 mm
        // sheet when turned.
        Form2->ComboBox22->setText("SRA3 (320x450mm)");
        Form2->ComboBox48->setText("A4 (210x297mm)");
        for (forms::TEdit* e : margins()) e->setText("3");
        Form2->ComboBox49->setText("8");
        Form1->SlotJustLoaded = false;
        Form2->CurrentSlotNumber = 1;
        // Slot numbers count from 1 but this array counts from 0, so entry 0 belongs to slot 1
        // chosen above.
        jobs::slotStore().SlotFreshDefaults[0] = true;
        host->setAutoOk(true);
        costing_test::lockedCopiesInEverySlot();
        zeroRatesWhereEmpty();
    }
    // The order left, right, top, bottom matters: the margin test pairs each position with its
    // message.
    static std::vector<forms::TEdit*> margins() {
        return {Form2->Edit171, Form2->Edit172, Form2->Edit173, Form2->Edit174};
    }
};

TEST_F(SizeChangeTest, ATypedFinalSizeIsTestedThenCounted) {
    const struct {
        std::string text;
        std::string box;  // "" when the size is taken
        bool changed;
        std::string noOut;
    } cases[] = {
        {"A5 (148x210mm)", "", true, "4"},
        {"A4(210x297mm)", "", true, "2"},
        {"210x297mm", "", true, "2"},
        {"Legal (8" + kHalf + "x14\")", "", true, "1"},
        {"4" + kHalf + "x5" + kHalf + "\"", "", true, "6"},
        {"A4", "Invalid Input for Final Product Size", false, "8"},
        {"x297mm", "Invalid Input for Final Product Size", false, "8"},
        {"210x297MM", "Invalid Input for Final Product Size", false, "8"},
        {"A4 (210x297mm", "Invalid Input for Final Product Size", false, "8"},
        {"210x297mm)", "Invalid Input for Final Product Size", false, "8"},
        {"210 x 297mm", "Invalid Input for Final Product Size", false, "8"},
        {"Box (210x297mm)", "Invalid Input for Final Product Size", false, "8"},
        {"210x297", "Invalid Input for Final Product Sheet Size", true, "8"},
        {"0x297mm", "Invalid Input for Final Product Sheet Size", true, "8"},
    };
    // A text can fail at two stages. "210x297MM" fails the text test and leaves the item
    // unchanged, while "210x297" passes it, marks the item as changed and then fails for want of
    // usable measures. In both cases the count keeps its "8". For a taken size, A5 with margins is
    // 154 x 216 mm, which fits 2 x 2 and gives 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Form2->ItemChanged = false;
        // The starting count of 8 is none of the expected results, so an 8 afterwards shows that
        // nothing was written.
        Form2->ComboBox49->setText("8");
        const std::size_t before = boxTexts().size();
        Form2->ComboBox48->userSetText(c.text);
        const std::vector<std::string> all = boxTexts();
        const std::vector<std::string> shown(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_EQ(Form2->ItemChanged, c.changed);
        EXPECT_EQ(Form2->ComboBox49->Text(), c.noOut);
    }
}

TEST_F(SizeChangeTest, TheSheetBoxHasItsOwnMessageForABadText) {
    Form2->ComboBox22->userSetText("SRA3");
    Form2->ComboBox22->userSetText("320x450");
    Form2->ComboBox22->userSetText("SRA2 (640x900mm)");
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Invalid Input for Size of Sheet/Media through Press/Digital Printer",
                                        "Invalid Input for Final Product Sheet Size"}));
    // Only the third text is a usable size; a 640 x 900 mm sheet comes once out of stock of the
    // same size.
    EXPECT_EQ(Form2->ComboBox20->Text(), "1");
}

TEST_F(SizeChangeTest, TheFirstBadMarginIsShownOnTheStockPageBeforeTheSizeIsTested) {
    const char* messages[] = {"Invalid Input for Left Bleed Margin", "Invalid Input for Right Bleed Margin",
                              "Invalid Input for Top Bleed Margin", "Invalid Input for Bottom Bleed Margin"};
    const char* bad[] = {"abc", "", "3 ", "1,5"};
    // Each round spoils one margin and also types a bad size, so the message shows that margins
    // are tested first. The changed flag must stay off because the handler stops before setting
    // it.
    for (std::size_t m = 0; m < 4; ++m) {
        SCOPED_TRACE(messages[m]);
        for (forms::TEdit* e : margins()) e->setText("3");
        margins()[m]->setText(bad[m]);
        // A second bad margin further on proves that the first one is reported; in the last round
        // the bottom margin is the only bad one.
        if (m < 3) margins()[3]->setText("x");
        Form2->PageControl1->setActivePage(Form2->TabSheet1);
        Form2->ItemChanged = false;
        Form2->ComboBox48->setText("");
        Form2->ComboBox48->userSetText("Not a size");
        EXPECT_EQ(boxTexts().back(), messages[m]);
        EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet2);
        EXPECT_EQ(Form2->ActiveControl(), margins()[m]);
        EXPECT_FALSE(Form2->ItemChanged);
    }
    // One box for each round also shows that clearing the size with setText set off no handler of
    // its own.
    EXPECT_EQ(boxTexts().size(), 4u);
}

TEST_F(SizeChangeTest, RefreshAppliesChangedMarginsThroughTheFinalSizeHandler) {
    for (forms::TEdit* e : margins()) e->setText("0");
    Form2->ComboBox48->setText("90x51mm");
    Form2->Button36->userClick();
    // Without margins a 90 x 51 mm card fits 3 x 8 = 24 times upright but 6 x 5 = 30 times turned,
    // and the larger count is taken.
    EXPECT_EQ(Form2->ComboBox49->Text(), "30");
    Form2->Edit171->setText("-");
    Form2->Button36->userClick();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Invalid Input for Left Bleed Margin"});
}

TEST_F(SizeChangeTest, ManualCostingIsRemindedOnlyWhileTheRunDetailsWindowIsActive) {
    const std::string quoteNotice =
        "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
        "are not automatically carried through";
    const std::string jobNotice =
        "Please note the costs for this job have not been updated as these are set to manual costing, and changes "
        "are not automatically carried through";
    // The caption decides whether the quote or the job radio buttons are looked at. "Run Details"
    // names neither, so no notice appears although manual costing is chosen.
    const struct {
        std::string caption;
        forms::TRadioButton* TForm2::*checked;
        bool active;
        std::string notice;
    } cases[] = {
        {"Quote Details - Job 1", &TForm2::RadioButton2, true, quoteNotice},
        {"Quote Details - Job 1", &TForm2::RadioButton1, true, ""},
        {"Quote Details - Job 1", &TForm2::RadioButton2, false, ""},
        {"Job Sheet Details - Job 2", &TForm2::RadioButton8, true, jobNotice},
        {"Job Sheet Details - Job 2", &TForm2::RadioButton7, true, ""},
        {"Run Details", &TForm2::RadioButton2, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Form2->setCaption(c.caption);
        (Form2->*c.checked)->setChecked(true);
        forms::Screen->setActiveForm(c.active ? Form2 : nullptr);
        const std::size_t before = boxTexts().size();
        // Emptying the box first makes the A4 text a real change in every round, as the round
        // before left the same text there.
        Form2->ComboBox48->setText("");
        Form2->ComboBox48->userSetText("A4 (210x297mm)");
        EXPECT_EQ(boxTexts().size() - before, c.notice.empty() ? 0u : 1u);
        if (!c.notice.empty()) {
            EXPECT_EQ(boxTexts().back(), c.notice);
        }
    }
}

}  // namespace
