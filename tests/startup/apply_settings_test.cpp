/*
 * Checks what startup::applysettings() carries from the settings controls on Form4 to the other
 * windows and to the stored item slots. Each test sets controls, calls the function and reads the
 * results; after a changed setting it calls again, since the results are expected from the call
 * and not from the change itself. The forms and the slot store are global, so a test sets up the
 * values it depends on.
 */
#include "startup/apply_settings.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "jobs/jobs_fixture.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ApplySettingsTest : public jobs_test::JobsTest {
protected:
    // Slots count from 1. The reference leads into the live store, so what a test writes through
    // it is what applysettings() finds.
    static jobs::ItemSlot& slot(int s) { return jobs::slotStore().slot(s); }
};

TEST_F(ApplySettingsTest, ReportsSettingShowsOrHidesTheTextReportEntries) {
    struct Case {
        const char* reports;
        bool shown;
        const char* caption;
    };
    // "Graphic Only" comes a second time to show that the entries are hidden again, and the
    // caption shortened again, after they have been shown.
    for (const Case& c : {Case{"Graphic Only", false, "Create Using Graphic Interface"},
                          Case{"Graphic & Text Based Reports", true, "Create Using Graphic Interface (Recommended)"},
                          Case{"Graphic Only", false, "Create Using Graphic Interface"}}) {
        Form4->ComboBox53->setText(c.reports);
        startup::applysettings();
        EXPECT_EQ(Form1->CreateUsingGraphicInterfaceRecommended1->Caption(), c.caption) << c.reports;
        for (forms::TMenuItem* item : {Form1->CreateManually1, Form1->CreateUsingWizard1, Form1->TextBasedPaperwork1})
            EXPECT_EQ(item->Visible(), c.shown) << c.reports << " " << item->Name();
    }
}

TEST_F(ApplySettingsTest, InvoiceNumberRequiredGivesTheRedLabel) {
    Form4->ComboBox47->setText("Yes");
    startup::applysettings();
    EXPECT_EQ(Form1b->Label16->Caption(), "Invoice No *:");
    EXPECT_EQ(Form1b->Label16->Font().Color, forms::clRed);
    // Going back to "No" must undo both the star and the colour, not merely leave them unset.
    Form4->ComboBox47->setText("No");
    startup::applysettings();
    EXPECT_EQ(Form1b->Label16->Caption(), "Invoice No:");
    EXPECT_EQ(Form1b->Label16->Font().Color, forms::clWindowText);
}

TEST_F(ApplySettingsTest, DeliveryCostComesFromTheLastEntryOfTheMethodsName) {
    struct Case {
        const char* label;
        std::vector<std::string> names, costs;
        const char* method;
        const char* cost;
        bool enabled;
    };
    // Names and costs are parallel lists matched by index. "Van" at indexes 1 and 2 takes the
    // later cost, 3.00. An unlisted method takes the first cost, 1.00. A name whose index lies
    // beyond the cost list gives "0.00", as do empty lists. The courier keeps its cost but has the
    // box and its label disabled.
    const std::vector<Case> cases = {
        {"listed twice", {"Pick Up", "Van", "Van"}, {"1.00", "2.00", "3.00"}, "Van", "3.00", true},
        {"not listed", {"Pick Up", "Van"}, {"1.00", "2.00"}, "Drone", "1.00", true},
        {"courier", {"Pick Up", "Ship by Courier"}, {"1.00", "9.50"}, "Ship by Courier", "9.50", false},
        {"empty lists", {}, {}, "Van", "0.00", true},
        {"cost list shorter", {"Pick Up", "Van"}, {"1.00"}, "Van", "0.00", true},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case, since entries left from the case before would
        // shift the indexes that pair them.
        Form4->ListBox3->Items().Clear();
        Form4->ListBox3a->Items().Clear();
        for (const std::string& n : c.names) Form4->ListBox3->Items().Add(n);
        for (const std::string& k : c.costs) Form4->ListBox3a->Items().Add(k);
        Form1b->ComboBox2->setText(c.method);
        startup::applysettings();
        EXPECT_EQ(Form1b->Edit60->Text(), c.cost) << c.label;
        EXPECT_EQ(Form1b->Edit60->Enabled(), c.enabled) << c.label;
        EXPECT_EQ(Form1b->Label74->Enabled(), c.enabled) << c.label;
    }
}

TEST_F(ApplySettingsTest, TaxNotesFollowTheTaxMode) {
    Form4->Edit7->setText("Goods and Services Tax");
    Form4->Edit8->setText("GST");
    Form4->Edit9->setText("15");
    // Reads the captions anew at each call, in the order that the expected vectors below follow.
    const auto notes = [] {
        return std::vector<std::string>{Form4->Label148->Caption(), Form9->Label7->Caption(),
                                        Form2->Label248->Caption(), Form2->Label121->Caption(),
                                        Form1b->Label55->Caption(), Form1b->Label56->Caption(),
                                        Form1b->Label57->Caption()};
    };
    Form4->RadioButton1->setChecked(true);
    startup::applysettings();
    const std::string lead = "Please note all prices include Goods and Services Tax";
    const std::string whole = lead + " (GST) at 15% unless otherwise stated";
    // The same sentence is cut differently by window: Form4, Form9 and Label57 show it whole,
    // Form2 breaks it after "(GST)", and Form1b's Label55 and Label56 break it before.
    EXPECT_EQ(notes(), (std::vector<std::string>{whole, whole, lead + " (GST)", "at 15% unless otherwise stated", lead,
                                                 "(GST) at 15% unless otherwise stated", whole}));
    EXPECT_EQ(Form1b->Edit22->Text(), "15");

    Form4->RadioButton2->setChecked(true);
    startup::applysettings();
    EXPECT_EQ(Form1b->Label55->Caption(), "Please note all prices exclude Goods and Services Tax");

    // The third mode blanks all seven notes, so no text from the mode before may remain.
    Form4->RadioButton3->setChecked(true);
    startup::applysettings();
    EXPECT_EQ(notes(), std::vector<std::string>(7, ""));
}

TEST_F(ApplySettingsTest, EverySlotCarriesTheDefaults) {
    Form4->Edit170->setText("33");
    Form4->ComboBox49->setText("Perfect Binding");
    Form4->ComboBox23->setText("50");
    startup::applysettings();
    // The expected speed is taken from slot 1 instead of being written out. The check that it is
    // not empty keeps the comparison below from passing on blanks.
    const std::string speed = slot(1).text("Edit158");
    EXPECT_FALSE(speed.empty());
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const jobs::ItemSlot& k = slot(s);
        // The flags are indexed from 0 and the slots from 1.
        EXPECT_TRUE(jobs::slotStore().SlotFreshDefaults[static_cast<std::size_t>(s - 1)]);
        for (int r = 1; r <= 12; ++r) {
            const std::string row = "Ink" + std::to_string(r) + "_";
            EXPECT_EQ(k.text(row + "15"), "14");
            EXPECT_EQ(k.text(row + "6"), "10");
            EXPECT_EQ(k.text(row + "1"), "0.00");
            EXPECT_EQ(k.text(row + "5"), "N.A.");
            EXPECT_EQ(k.text(row + "11"), "0.0");
        }
        EXPECT_EQ(k.SpinEdit1, 25);
        EXPECT_EQ(k.text("Edit28"), "16");
        EXPECT_EQ(k.text("Edit158"), speed);
        EXPECT_EQ(k.text("ComboBox25"), "50");
        EXPECT_EQ(k.text("ComboBox41"), Form4->ComboBox5->Text());
        EXPECT_EQ(k.text("ComboBox47"), Form4->ComboBox8->Text());
        // The markup goes into all four columns in every slot, whatever its kind, whereas the cost
        // cells below are checked only in the columns of the slot's own kind.
        for (const char* markup : {"Edit_e14m", "Edit_f14m", "Edit_g14m", "Edit_c14m"}) EXPECT_EQ(k.text(markup), "33");
        const bool quote = jobs::isQuoteSlot(s);
        const auto cells = quote ? std::vector<const char*>{"Edit_e15", "Edit_g13j", "Edit_f14", "Edit_e1"}
                                 : std::vector<const char*>{"Edit_c15", "Edit_c13a", "Edit_c14", "Edit_c1"};
        for (const char* cell : cells) EXPECT_EQ(k.text(cell), "0.00") << cell;
        // The two kinds use different radio buttons: a quote slot has RadioButton1 on, any other
        // slot RadioButton7, and the neighbouring button that is tested must be off.
        EXPECT_EQ(k.flag("RadioButton1"), quote);
        EXPECT_EQ(k.flag("RadioButton7"), !quote);
        EXPECT_FALSE(k.flag(quote ? "RadioButton2" : "RadioButton8"));
    }
    EXPECT_EQ(Form2->ComboBox40->Text(), "0");
    EXPECT_EQ(Form2->ComboBox21->Text(), "0");

    // Without a binding the quantity becomes "1", although ComboBox23 still says "50".
    Form4->ComboBox49->setText("N.A.");
    startup::applysettings();
    for (int s = 1; s <= jobs::kSlotCount; ++s) EXPECT_EQ(slot(s).text("ComboBox25"), "1") << s;
}

// Every stored field gets its new-sheet value; only the cost columns that the slot's kind does not
// show keep what they held.
TEST_F(ApplySettingsTest, NoFieldKeepsTheSheetBeforesText) {
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        // Fills every field by index with a marker that is no default, so a field the function
        // passes over can be recognised afterwards. The flags are all set for the same reason.
        for (int i = 0; i < static_cast<int>(jobs::ItemSlot::fieldNames().size()); ++i) slot(s).setText(i, "stale");
        slot(s).Flags.fill(true);
    }
    startup::applysettings();
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        for (const std::string& name : jobs::ItemSlot::fieldNames()) {
            if (slot(s).text(name) != "stale") continue;
            // In a quote slot only "Edit_c" names may stay stale; in other slots only "Edit_"
            // names with another letter next. So "Edit_e15" is excused outside quote slots, while
            // "Edit28", which has no underscore, is excused nowhere. The prefix test comes first,
            // so name[5] is read only when five characters are known to precede it.
            const bool otherKindCell =
                jobs::isQuoteSlot(s) ? name.rfind("Edit_c", 0) == 0 : name.rfind("Edit_", 0) == 0 && name[5] != 'c';
            EXPECT_TRUE(otherKindCell) << "slot " << s << " " << name;
        }
        for (int k = 0; k < 9; ++k) EXPECT_FALSE(slot(s).Flags[static_cast<std::size_t>(k)]) << s << " Toggle" << k + 1;
    }
}

}  // namespace
