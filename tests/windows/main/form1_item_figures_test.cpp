/*
 * Checks the money figures of the item slots and the blank state of a new item. The totals tests
 * write texts into the slot store, tick slots and run costing::cost_tally(), then read the sums
 * and per-item edits on Form1b. The new item test fills slot 2, loads it into the editors, resets
 * them with presets48() and stores the result with form2exitroutine(). The store, the ticks and
 * the windows are shared state, so the order of these calls decides what is seen.
 */
#include "costing/job_totals.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_store.h"
#include "jobs/jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using jobs::slotStore;

// A new job sheet for each test, with message boxes answered by themselves.
class ItemFiguresTest : public jobs_test::JobsTest {
protected:
    ItemFiguresTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
    }
    // Returns the live slot, so setText writes straight to the store and a reference kept by a
    // test sees later saves.
    static jobs::ItemSlot& slot(int slotNumber) { return slotStore().slot(slotNumber); }
    static std::vector<std::string> textsOf(std::initializer_list<forms::TControl*> controls) {
        std::vector<std::string> texts;
        for (forms::TControl* c : controls) texts.push_back(c->Text());
        return texts;
    }
    // Names are paired with states so that a failed comparison tells which control changed.
    // Components that are not controls are skipped.
    static std::vector<std::pair<std::string, bool>> enabledStates(const forms::TForm& form) {
        std::vector<std::pair<std::string, bool>> states;
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<forms::TControl*>(form.Components(i)))
                states.emplace_back(c->Name(), c->Enabled());
        return states;
    }
};

// Slot 7 has a price field of its own: only its Edit_c14 goes into Edit42, while the other slots
// feed Edit24 to Edit26. Each kind is also given a 1000.00 in the other's field, which would show
// up in the sums if the kinds were mixed.
TEST_F(ItemFiguresTest, PrintingTotalsAddTheTickedSlotsOfTheirOwnKind) {
    slot(1).setText("Edit9", "100.00");
    slot(3).setText("Edit9", "50.25");
    slot(2).setText("Edit9", "7.00");  // not ticked
    slot(1).setText("Edit10", "12.5");
    slot(3).setText("Edit11", "123456.78");
    slot(7).setText("Edit_c14", "40.10");
    slot(7).setText("Edit9", "1000.00");  // a job's quote price never counts
    slot(1).setText("Edit_c14", "1000.00");
    tick(1);
    tick(3);
    tick(7);
    costing::cost_tally();
    // Slots 1 and 3 give 100.00 + 50.25 = 150.25. The total of 123456.78 becomes 123456.80, as
    // seven significant digits are kept before two decimals are written; the per-item edit below
    // still has the exact text.
    EXPECT_EQ(textsOf({Form1b->Edit24, Form1b->Edit25, Form1b->Edit26, Form1b->Edit42}),
              (std::vector<std::string>{"150.25", "12.50", "123456.80", "40.10"}));
    // The per-item edits show the stored texts unchanged.
    EXPECT_EQ(textsOf({Form1b->Edit106, Form1b->Edit107, Form1b->Edit98, Form1b->Edit100, Form1b->Edit109}),
              (std::vector<std::string>{"100.00", "12.5", "50.25", "123456.78", "40.10"}));

    // Unticked, a slot leaves the sums and keeps its per-item figures.
    tick(3, false);
    costing::cost_tally();
    EXPECT_EQ(Form1b->Edit24->Text(), "100.00");
    EXPECT_EQ(Form1b->Edit98->Text(), "50.25");
}

// The counts and sums must be overwritten with zeros, hence the "9" put in beforehand. The
// per-item edits must not be touched at all when their slots are unticked, so "kept" has to
// survive.
TEST_F(ItemFiguresTest, NothingTickedGivesZerosAndLeavesThePerItemEdits) {
    for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
    for (forms::TEdit* e : {Form1b->Edit106, Form1b->Edit86, Form1b->Edit109, Form1b->Edit89}) e->setText("kept");
    Form1b->ComboBox8->setText("9");
    Form1b->ComboBox6->setText("9");
    costing::cost_tally();
    EXPECT_EQ(
        textsOf({Form1b->ComboBox8, Form1b->ComboBox6, Form1b->Edit24, Form1b->Edit25, Form1b->Edit26, Form1b->Edit42}),
        (std::vector<std::string>{"0", "0", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(textsOf({Form1b->Edit106, Form1b->Edit86, Form1b->Edit109, Form1b->Edit89}),
              (std::vector<std::string>(4, "kept")));
}

// A slot that stored special requirements and finishing opens as a new item without them.
TEST_F(ItemFiguresTest, ANewItemStartsWithoutSpecialRequirementsOrFinishing) {
    jobs::ItemSlot& s = slot(2);
    // Every value here differs from its preset further down, so a field that the reset misses is
    // sure to fail. ComboBox27 is the exception: it has no preset and must come through unchanged.
    const std::vector<std::pair<const char*, const char*>> stored = {
        {"ComboBox11", "Yes"},
        {"Edit5", "top"},
        {"ComboBox8", "Yes"},
        {"Edit4", "0001"},
        {"Edit7", "right"},
        {"ComboBox13", "Yes"},
        {"Edit13", "25.00"},
        {"Edit14", "3.00"},
        {"ComboBox55", "Raised"},
        {"Edit27", "centre"},
        {"ComboBox26", "Yes"},
        {"Edit6", "left"},
        {"ComboBox61", "Matt 330mm x 3000m"},
        {"ComboBox58", "Saddle Stitching"},
        {"ComboBox25", "50"},
        {"ComboBox12", "2"},
        {"ComboBox30", "Yes"},
        {"ComboBox14", "Yes"},
        {"Edit12", "middle"},
        {"ComboBox15", "Yes"},
        {"Edit1", "details"},
        {"ComboBox27", "6mm"},
    };
    for (const auto& [field, value] : stored) s.setText(field, value);
    // All nine are set, yet only Toggle7 may still be set after the reset.
    for (int k = 1; k <= 9; ++k) s.setFlag("Toggle" + std::to_string(k), true);
    jobs::loadSlot(2);
    // The guided editor takes the Run Details window's values only when it shows.
    Form48->ComboBox27->setText("6mm");
    Form48->Toggle7->setChecked(true);
    // Taken before the reset, because presets48() disables controls on Form48 and must leave those
    // on Form2 as they were.
    const std::vector<std::pair<std::string, bool>> run2Enabled = enabledStates(*Form2);

    Form1->presets48();

    // The value that means none depends on the field: "No", an empty text, "0.00", "N.A." or, for
    // ComboBox25, "1". Each name must exist as a control on both editors, since the lookup result
    // is used directly.
    const std::vector<std::pair<const char*, const char*>> presets = {
        {"ComboBox11", "No"},   {"Edit5", ""},          {"ComboBox8", "No"},  {"Edit4", ""},
        {"Edit7", ""},          {"ComboBox13", "No"},   {"Edit13", "0.00"},   {"Edit14", "0.00"},
        {"ComboBox55", "No"},   {"Edit27", ""},         {"ComboBox26", "No"}, {"Edit6", ""},
        {"ComboBox61", "N.A."}, {"ComboBox58", "N.A."}, {"ComboBox25", "1"},  {"ComboBox12", "No"},
        {"ComboBox30", "No"},   {"ComboBox14", "No"},   {"Edit12", ""},       {"ComboBox15", "No"},
        {"Edit1", ""},
    };
    for (forms::TForm* editor : {static_cast<forms::TForm*>(Form2), static_cast<forms::TForm*>(Form48)}) {
        SCOPED_TRACE(editor->Name());
        for (const auto& [name, value] : presets)
            EXPECT_EQ(dynamic_cast<forms::TControl*>(editor->FindComponent(name))->Text(), value) << name;
        for (const char* name :
             {"Toggle1", "Toggle2", "Toggle3", "Toggle4", "Toggle5", "Toggle6", "Toggle8", "Toggle9"})
            EXPECT_FALSE(dynamic_cast<forms::TCheckBox*>(editor->FindComponent(name))->Checked()) << name;
        EXPECT_EQ(dynamic_cast<forms::TControl*>(editor->FindComponent("ComboBox27"))->Text(), "6mm");
    }
    EXPECT_TRUE(Form2->Toggle7->Checked());
    EXPECT_TRUE(Form48->Toggle7->Checked());
    EXPECT_EQ(textsOf({Form48->space, Form48->spad, Form48->ComboBox59}), (std::vector<std::string>{"No", "No", "0"}));
    for (forms::TControl* c :
         {static_cast<forms::TControl*>(Form48->GroupBox1), static_cast<forms::TControl*>(Form48->GroupBox3),
          static_cast<forms::TControl*>(Form48->GroupBox4), static_cast<forms::TControl*>(Form48->Edit1),
          static_cast<forms::TControl*>(Form48->ComboBox11), static_cast<forms::TControl*>(Form48->ComboBox26),
          static_cast<forms::TControl*>(Form48->ComboBox15), static_cast<forms::TControl*>(Form48->Toggle2),
          static_cast<forms::TControl*>(Form48->Label170), static_cast<forms::TControl*>(Form48->Label161)})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(enabledStates(*Form2), run2Enabled);

    // Stored at once, the item keeps the values that mean none.
    jobs::form2exitroutine();
    // The slot still held "Yes", "25.00" and the like until this save, so matching presets prove
    // that the reset values replaced them in the store.
    for (const auto& [name, value] : presets) EXPECT_EQ(s.text(name), value) << name;
    for (const char* name : {"Toggle1", "Toggle2", "Toggle3", "Toggle4", "Toggle5", "Toggle6", "Toggle8", "Toggle9"})
        EXPECT_FALSE(s.flag(name)) << name;
    EXPECT_TRUE(s.flag("Toggle7"));
}

}  // namespace
