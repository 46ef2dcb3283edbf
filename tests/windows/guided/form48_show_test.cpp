/*
 * Shows the guided editor, Form48, on prepared items and checks its captions, visibility, layout
 * and what it writes back to Form2. An item's texts are put into Form2 or the slot store first,
 * the showing reads them, and the tests then compare the controls of both windows. Settings
 * windows, the main window's caption and a marker file also steer the showing, so they must be set
 * before it. Tests on fresh positions start from loadNew, while the round-trip tests fill slot 1
 * themselves and load it.
 */
#include "costing/job_columns.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "rtl/numbers.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using guided_test::GuidedTest;

// Fixture for items that start as a new position. A test may call openWith several times on the
// same windows, so later openings also check that nothing visible from the earlier one lingers.
class GuidedShowTest : public GuidedTest {
protected:
    // Opens a new position with the Run Details window holding `fields` as the loader left them.
    void openWith(bool quote, const std::vector<std::pair<std::string, std::string>>& fields) {
        loadNew(quote);
        // Pairs are applied in order, so a later pair for the same field wins. This must happen
        // between loading and showing, because the editor takes its captions from these texts as
        // it opens.
        for (const auto& [name, text] : fields) Form2->field(name)->setText(text);
        showEditor();
    }
};

// The label's caption and colour as one text, for readable table failures.
std::string look(const forms::TLabel* l) {
    // A colour that is neither red nor the normal window text becomes " [other]", so a wrong
    // colour fails the comparison even when the caption is right.
    return l->Caption() + (l->Font().Color == forms::clRed          ? " [red]"
                           : l->Font().Color == forms::clWindowText ? ""
                                                                    : " [other]");
}

// A quote shows three quantity rows, a job sheet the single ComboBox21 row. The job sheet is
// opened second, so the showing has to hide the quote's rows again as well as reveal its own.
TEST_F(GuidedShowTest, QuantityRowsAndHeadingsFollowTheSlotKind) {
    openWith(true, {{"ComboBox40", "500"}, {"ComboBox42", "1000"}, {"ComboBox43", "2000"}});
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->ComboBox40, Form48->Edit26, Form48->ComboBox42,
                                                            Form48->Edit26b, Form48->ComboBox43, Form48->Edit26c,
                                                            Form48->Label64, Form48->Label74, Form48->Label101})
        EXPECT_TRUE(c->Visible()) << c->Name();
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->Label115, Form48->ComboBox21, Form48->Edit26d})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(Form48->Label68->Caption(), "500 Copies");
    EXPECT_EQ(Form48->Label71->Caption(), "1000 Copies");
    EXPECT_EQ(Form48->Label77->Caption(), "2000 Copies");
    EXPECT_EQ(Form48->Caption(), "Quote Details - Job 1");
    EXPECT_TRUE(Form48->Panel16->Visible());
    EXPECT_FALSE(Form48->Button2->Enabled());

    openWith(false, {{"ComboBox21", "750"}});
    EXPECT_TRUE(Form48->Label115->Visible());
    EXPECT_TRUE(Form48->ComboBox21->Visible());
    EXPECT_TRUE(Form48->Edit26d->Visible());
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->Label64, Form48->ComboBox40, Form48->Label74,
                                                            Form48->ComboBox42, Form48->Label101, Form48->ComboBox43})
        EXPECT_FALSE(c->Visible()) << c->Name();
    // Label68 heads the first run of a quote and the only run of a job sheet: it read "500 Copies"
    // above and must now follow ComboBox21 instead.
    EXPECT_EQ(Form48->Label68->Caption(), "750 Copies");
    EXPECT_EQ(Form48->Caption(), "Job Sheet Details - Job 1");
}

TEST_F(GuidedShowTest, LabelsFollowTheItem) {
    struct Case {
        const char* field;
        const char* text;
        bool digital;
        // A pointer to member lets a row name a label without holding a control; it is resolved
        // against Form48 only when the row is checked.
        forms::TLabel* TForm48::*label;
        const char* expected;
    };
    // The placeholder is matched by exact case: "please select" turns the description label red
    // with a star, while "PLEASE SELECT" counts as a real description. ComboBox2 gets no mark even
    // when it holds "Please Select...".
    const Case cases[] = {
        {"ComboBox1", "please select", false, &TForm48::Label1, "Description *: [red]"},
        {"ComboBox1", "PLEASE SELECT", false, &TForm48::Label1, "Description:"},
        {"ComboBox2", "Please Select...", false, &TForm48::Label13, "Stock/Media:"},
        {"ComboBox41", "Please Select...", false, &TForm48::Label2, "Press/Digital Printer *: [red]"},
        {"ComboBox41", "Please Select...", true, &TForm48::Label2, "Digital Printer *: [red]"},
        {"ComboBox31", "Standing Plate", false, &TForm48::Label38, "Standing Plate Date*: [red]"},
        {"ComboBox31", "New Plate", false, &TForm48::Label38, "Standing Plate Date:"},
        {"ComboBox9", "Box", false, &TForm48::Label61, "Packaging Other :"},
        {"ComboBox8", "Yes", false, &TForm48::Label27, "Numbered From *: [red]"},
    };
    // The presence of this file in the configuration folder changes the ComboBox41 label from
    // "Press/Digital Printer" to "Digital Printer".
    const std::string marker = configFolder() + "/sys-dll2689.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"" + (c.digital ? " digital" : ""));
        // The file is put in the wanted state for each row before opening. Without the delete, the
        // one digital row would leave its marker behind for the rows after it.
        if (c.digital)
            writeBytes(marker, "");
        else
            rtl::DeleteFile(marker);
        // "Flyers" gives the item a chosen description. A row that tests ComboBox1 itself
        // overrides it, since its pair comes second.
        openWith(true, {{"ComboBox1", "Flyers"}, {c.field, c.text}});
        EXPECT_EQ(look(Form48->*c.label), c.expected);
    }
    // A standing plate needs no film; any other plate keeps the film the item names (one of the
    // settings' films, as the fresh position is priced when shown).
    const std::string film = "No Film - CTP (Computer to Plate) SRA2 (450x640mm)";
    openWith(true, {{"ComboBox31", "New Plate"}, {"ComboBox3", film}});
    EXPECT_EQ(Form48->ComboBox3->Text(), film);
    EXPECT_TRUE(Form48->ComboBox3->Enabled());
    // The same film is passed as before, so the changed text and the disabled box can only come
    // from the plate choice.
    openWith(true, {{"ComboBox31", "Standing Plate"}, {"ComboBox3", film}});
    EXPECT_EQ(Form48->ComboBox3->Text(), "No Film - Standing Plate");
    EXPECT_FALSE(Form48->ComboBox3->Enabled());

    // The settings have to change between loading and showing, which openWith leaves no room for.
    // The caption joins both boxes: "$" and "40.00" give "$40.00".
    loadNew(true);
    Form4->Edit141->setText("$");
    Form9->Edit7->setText("40.00");
    showEditor();
    EXPECT_EQ(Form48->Label103->Caption(), "hourly rate of $40.00 this time is the total");
}

// Impressions per hour on the Stock step: for sheet products exactly while the item's own press is
// a mechanical press, whatever the item shown before left; for envelopes while the settings' first
// press is not a mechanical press.
TEST_F(GuidedShowTest, ImpressionsShowForTheItemsPressAndForEnvelopesByTheFirstPress) {
    const struct {
        const char* description;
        const char* press;
        bool mechanicalFirst;
        bool shown;
    } cases[] = {
        {"Flyers", "Offset Press SRA2 (4 Colour)", false, true},    {"Flyers", "Digital Colour Press", false, false},
        {"Flyers", "Offset Press SRA2 (4 Colour)", true, true},     {"Envelopes", "Digital Colour Press", false, true},
        {"Envelopes", "Offset Press SRA2 (4 Colour)", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " on " + c.press + (c.mechanicalFirst ? ", press first" : ""));
        loadNew(true);
        Form4->ListBox6e->Items().setStrings(0, c.mechanicalFirst ? "Mechanical Press" : "Digital Printing");
        // Both controls start in the opposite state to the expected one, so a showing that merely
        // leaves them alone fails.
        Form48->Edit158->setVisible(!c.shown);
        Form48->Label143->setVisible(!c.shown);
        Form2->ComboBox1->setText(c.description);
        Form2->ComboBox41->setText(c.press);
        showEditor();
        EXPECT_EQ(Form48->Edit158->Visible(), c.shown);
        EXPECT_EQ(Form48->Label143->Visible(), c.shown);
        const bool envelope = std::string(c.description) == "Envelopes";
        EXPECT_EQ(Form48->ComboBox28->Visible(), envelope);
        EXPECT_EQ(Form48->GroupBox5->Visible(), !envelope);
        if (envelope) {
            // The memo sits 24 lower when the impressions row is shown above it: 180 for the
            // digital press case, 156 when the first press is mechanical.
            EXPECT_EQ(Form48->memo5->Top(), c.shown ? 180 : 156);
        }
    }
}

TEST_F(GuidedShowTest, CostStepWidthFollowsTheShownColumns) {
    struct Case {
        bool run1, run2, run3, job;
        int width;
        int left;
        bool quoteRadios;
    };
    // Each further run column widens the step by 64: 425, 489, 553. The left edge moves by 80 and
    // then 72, so it can't be worked out from a single step. A job sheet has one column and
    // matches the one-run quote.
    const Case cases[] = {
        {true, false, false, false, 425, 208, true},
        {true, true, false, false, 489, 288, true},
        {true, true, true, false, 553, 360, true},
        {false, false, false, true, 425, 208, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        loadNew(!c.job);
        // The showing measures the step from the headings it finds visible, so these are set after
        // loading and before showing.
        Form48->Label108->setVisible(c.run1);
        Form48->Label128->setVisible(c.run2);
        Form48->Label129->setVisible(c.run3);
        Form48->Label130->setVisible(c.job);
        showEditor();
        EXPECT_EQ(Form48->Bevel2->Width(), c.width);
        EXPECT_EQ((c.quoteRadios ? Form48->RadioButton1 : Form48->RadioButton7)->Left(), c.left);
        EXPECT_EQ(Form48->Label250->Left(), c.left);
        EXPECT_EQ(Form48->RadioButton1->Visible(), c.quoteRadios);
        EXPECT_EQ(Form48->RadioButton8->Visible(), !c.quoteRadios);
    }
}

// The automatic quantities come once, on a fresh position's first showing on a sheet never saved.
TEST_F(GuidedShowTest, FreshSlotGetsItsAutomaticQuantitiesOnceOnAnUntitledSheet) {
    loadNew(true);
    // A reference, so each later check reads the store's current flag. The array counts from 0
    // while slot() counts from 1, so index 0 belongs to position 1.
    const bool& fresh = jobs::slotStore().SlotFreshDefaults[0];
    ASSERT_TRUE(fresh);
    // With a file name in the caption the sheet counts as saved, and the showing must leave the
    // flag set. The same position then loses it once the caption says Untitled.
    Form1->setCaption("Pressvane - [job.pjf]");
    showEditor();
    EXPECT_TRUE(fresh);
    Form1->setCaption("Pressvane - [Untitled]");
    showEditor();
    EXPECT_FALSE(fresh);
}

// A position that still holds a deleted item, shown and cancelled: the Run Details window and the
// store keep every field but the showing's declared writes, and the shipping lines come back.
class GuidedRoundTripTest : public GuidedTest {
protected:
    void SetUp() override {
        Form1->datedropdown();
        Form1->newjob();
        jobs::ItemSlot& s = jobs::slotStore().slot(1);
        s.setText("ComboBox1", "Flyers \xBC fold");
        s.setText("ComboBox40", "500");
        s.setText("ComboBox42", "1000");
        s.setText("ComboBox43", "2000");
        s.setText("ComboBox53", "Bindery Co");
        // The literal is split because a hex escape takes in every hex digit that follows; joined,
        // the 5 would become part of the escape.
        s.setText("Edit24",
                  "\xA3"
                  "5 perfect binding");
        // The stored mark-up of 25 differs from the 30 set further down, so the tests can tell
        // which of the two was used.
        s.setText("Edit_e14m", "25");
        s.setText("Edit_f14m", "25");
        s.setText("Edit_g14m", "25");
        s.setText("Edit_e5", "12.34");
        s.setText("ComboBox64", "3");
        s.setText("ComboBox66", "Round Corners");
        // Plates and printing method as the editor's colour counts give them on every showing:
        // one colour on side 1, none on side 2.
        s.setText("ComboBox35", "1");
        s.setText("ComboBox29", "Sheetwork");
        s.setText("Label184", "/tmp/art.pdf");
        s.setText("memo2", "Old notes");
        s.setFlag("RadioButton1", false);
        s.setFlag("RadioButton2", true);
        // The item was added through the guided editor, whose first showing took the position's
        // fresh defaults.
        jobs::slotStore().SlotFreshDefaults[0] = false;
        guided_test::load(true, 1);
        Form1->presets48();
        // The plates and printing method stored above hold only for these colour counts. With
        // others, the showing would rewrite fields that the comparison expects unchanged.
        ASSERT_EQ(Form48->spaca->Text(), "1");
        ASSERT_EQ(Form48->spacb->Text(), "0");
        Form4->Edit170->setText("30");
        for (forms::TEdit* cell : {Form48->Edit_e14m, Form48->Edit_f14m, Form48->Edit_g14m}) cell->setText("30");
    }

    // Takes texts only, so the checked state of a radio button needs its own check.
    static std::map<std::string, std::string> runDetails() {
        std::map<std::string, std::string> texts;
        for (const std::string& name : jobs::storedFieldNames()) texts[name] = Form2->field(name)->Text();
        return texts;
    }
    static std::vector<std::string> shippingLines() {
        std::vector<std::string> out;
        for (int k = 1; k <= costing::kOutworkLines; ++k) {
            const costing::OutworkLine line = costing::outworkLine(k);
            out.push_back(line.company->Text());
            for (forms::TEdit* cost : line.costs) out.push_back(cost->Text());
        }
        return out;
    }
    // The writes the showing declares: new-item values, the mark-up with its Total Cost and price,
    // the fields every showing starts afresh, and the CBF stock that the stock layout gives a
    // product that is no docket.
    static bool declared(const std::string& name) {
        // Names listed here are skipped by the field-by-field comparison, so adding one loosens
        // the cancel test.
        static const std::set<std::string> names = {
            "ComboBox60", "Edit9",    "Edit10",     "Edit11",     "ComboBox70", "Edit38",     "Edit171",
            "Edit172",    "Edit173",  "Edit174",    "Edit_e14m",  "Edit_f14m",  "Edit_g14m",  "Edit_e14",
            "Edit_f14",   "Edit_g14", "ComboBox64", "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68",
            "ComboBox69", "memo1",    "memo2",      "memo3",      "memo4",      "memo5",      "memo6",
            "memo7",      "Label184", "Label185",   "Label186",   "Label187",   "Label188"};
        return names.count(name) > 0;
    }
};

TEST_F(GuidedRoundTripTest, CancelKeepsTheItemAndThePositionAsTheyWere) {
    const auto before = runDetails();
    // A copy, not a reference; otherwise the final comparison would set the slot against itself.
    const jobs::ItemSlot stored = jobs::slotStore().slot(1);
    const auto lines = shippingLines();
    host->onModal("Form48", [](forms::TForm& f) { f.setModalResult(forms::mrCancel); });
    // The handler answers with mrCancel, so the caller's cancel branch runs and has to put things
    // back before the second snapshot.
    if (Form48->ShowModal() != forms::mrOk) Form48->Cancelroutine();

    const auto after = runDetails();
    for (const auto& [name, text] : before)
        if (!declared(name)) {
            EXPECT_EQ(after.at(name), text) << name;
        }
    EXPECT_EQ(Form2->ComboBox1->Text(), "Flyers \xBC fold");
    EXPECT_EQ(Form2->Edit24->Text(),
              "\xA3"
              "5 perfect binding");
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    // Cancelling doesn't undo the declared writes in Form2: the mark-up stays 30 instead of 25 and
    // ComboBox64 goes from "3" to "1". The stored slot still has to equal its copy.
    EXPECT_EQ(Form2->Edit_e14m->Text(), "30");
    EXPECT_EQ(Form2->Edit38->Text(), "0.0");
    EXPECT_EQ(Form2->ComboBox64->Text(), "1");
    EXPECT_EQ(Form2->ComboBox66->Text(), "N.A.");
    EXPECT_EQ(Form2->Label184->Caption(), "");
    EXPECT_TRUE(jobs::slotStore().slot(1) == stored);
    EXPECT_EQ(shippingLines(), lines);
    EXPECT_TRUE(newBoxTexts().empty());
}

// The totals use the mark-up the cost page shows, not the one the freed position still held.
TEST_F(GuidedRoundTripTest, TotalCostUsesTheShownMarkup) {
    showEditor();
    for (char column : {'e', 'f', 'g'}) {
        SCOPED_TRACE(column);
        const long double price = rtl::StrToFloat(Form2->costCell(column, "20")->Text());
        EXPECT_EQ(Form48->costCell(column, "14m")->Text(), "30");
        EXPECT_EQ(Form2->costCell(column, "14m")->Text(), "30");
        // A price of 100.00 must give 130.00; the old mark-up of 25 would give 125.00. The
        // tolerance leaves room for rounding to two decimals.
        EXPECT_NEAR(static_cast<double>(rtl::StrToFloat(Form2->costCell(column, "14")->Text())),
                    static_cast<double>(price * 1.30L), 0.006);
        EXPECT_EQ(Form48->costCell(column, "14")->Text(), Form2->costCell(column, "14")->Text());
    }
    // Guards against an empty success, as a price of 0 would satisfy the total check with any
    // mark-up.
    EXPECT_GT(rtl::StrToFloat(Form2->Edit_e20->Text()), 0.0L);
}

}  // namespace
