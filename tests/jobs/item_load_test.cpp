/*
 * Checks what loading an item slot does to the run editor Form2, to Form48 and to the slot's row
 * in the job window. The tests prepare slots directly through slotStore(), load them with loadSlot
 * or the TForm1 method of that slot, and then read the controls. Slots 1 to 6 are quotes and 7 to
 * 12 are jobs, and this decides the title, the layout, the visible cost column and which fields
 * are open. Where loading shows something other than the stored value, such as a default press,
 * the slot itself has to stay as it was.
 */
#include "costing/item_cells.h"
#include "costing/job_columns.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"
#include "jobs/item_load.h"
#include "jobs/job_sheet.h"
#include "jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs::slotStore;

// A new sheet of a new installation: every slot holds the defaults of a new item.
class SlotLoadTest : public jobs_test::JobsTest {
protected:
    SlotLoadTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
    }

    // Hands out a reference into the store, so a test can plant values that the editor's controls
    // would not produce, and can see afterwards whether a load wrote to the slot.
    static jobs::ItemSlot& slot(int slotNumber) { return slotStore().slot(slotNumber); }
    static forms::TControl* control(const std::string& name) { return Form2->field(name); }
    static std::string text(const std::string& name) { return control(name)->Text(); }
    // Keeps the order of the names given. An empty result therefore means that all of them are
    // enabled, and a result equal to the input means that all are disabled.
    static std::vector<std::string> disabledOf(const std::vector<std::string>& names) {
        std::vector<std::string> off;
        for (const std::string& n : names)
            if (!control(n)->Enabled()) off.push_back(n);
        return off;
    }
};

TEST_F(SlotLoadTest, EverySlotOpensUnderItsTitleWithItsJobWindowRowLive) {
    struct Row {
        int slot;
        const char* title;
        forms::TButton* button;
        forms::TCheckBox* box;
        forms::TMenuItem* menu;
    };
    // The button numbers do not follow the slots (slot 2 has Button20, slot 3 has Button18), so
    // the table spells out which controls belong together.
    const std::vector<Row> rows = {
        {1, "Quote Details - Job 1", Form1b->Button17, Form1b->CheckBox6, Form1->Quote11},
        {2, "Quote Details - Job 2", Form1b->Button20, Form1b->CheckBox7, Form1->Quote21},
        {3, "Quote Details - Job 3", Form1b->Button18, Form1b->CheckBox8, Form1->Quote31},
        {4, "Quote Details - Job 4", Form1b->Button21, Form1b->CheckBox9, Form1->Quote41},
        {5, "Quote Details - Job 5", Form1b->Button19, Form1b->CheckBox10, Form1->Quote51},
        {6, "Quote Details - Job 6", Form1b->Button6, Form1b->CheckBox11, Form1->Quote61},
        {7, "Job Sheet Details - Job 1", Form1b->Button1, Form1b->CheckBox1, Form1->Job11},
        {8, "Job Sheet Details - Job 2", Form1b->Button4, Form1b->CheckBox2, Form1->Job21},
        {9, "Job Sheet Details - Job 3", Form1b->Button2, Form1b->CheckBox3, Form1->Job31},
        {10, "Job Sheet Details - Job 4", Form1b->Button5, Form1b->CheckBox4, Form1->Job41},
        {11, "Job Sheet Details - Job 5", Form1b->Button3, Form1b->CheckBox5, Form1->Job51},
        {12, "Job Sheet Details - Job 6", Form1b->Button7, Form1b->CheckBox12, Form1->Job61},
    };
    using Loader = void (TForm1::*)();
    // The order matters, because a row picks its loader by slot number less one: slot 9 takes
    // loaders[8], which is jj3.
    const Loader loaders[] = {&TForm1::qq1, &TForm1::qq2, &TForm1::qq3, &TForm1::qq4, &TForm1::qq5, &TForm1::qq6,
                              &TForm1::jj1, &TForm1::jj2, &TForm1::jj3, &TForm1::jj4, &TForm1::jj5, &TForm1::jj6};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        // Button and menu item are switched off first, so the checks below pass only if the loader
        // turned them on again.
        r.button->setEnabled(false);
        r.menu->setVisible(false);
        (Form1->*loaders[r.slot - 1])();
        EXPECT_EQ(Form2->Caption(), r.title);
        EXPECT_EQ(Form2->CurrentSlotNumber, r.slot);
        EXPECT_TRUE(Form1->SlotJustLoaded);
        EXPECT_TRUE(r.button->Enabled());
        EXPECT_TRUE(r.box->Checked());
        EXPECT_TRUE(r.menu->Visible());
    }
}

TEST_F(SlotLoadTest, AJobSlotTakesTheJobLayout) {
    // Opens the editor on another page than the one expected later, to show that the load moves it
    // to TabSheet7.
    Form2->PageControl1->setActivePage(Form2->TabSheet6);
    // Both answers differ from what a loaded job slot must show (1 and Yes), so values left from
    // an earlier item would be noticed.
    Form48->spaca->setText("4");
    Form48->spacd->setText("No");
    Form1->jj3();
    EXPECT_EQ(Form2->Caption(), "Job Sheet Details - Job 3");
    EXPECT_EQ(Form2->CurrentSlotNumber, 9);
    EXPECT_EQ(Form2->TabSheet6->Caption(), "Job Costing Details");
    EXPECT_EQ(Form2->Button15->Left(), 190);
    EXPECT_EQ(Form2->Label3->Font().Color, forms::clRed);
    EXPECT_EQ(Form2->Label52->Font().Color, forms::clWindowText);
    EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet7);
    EXPECT_EQ(Form48->Label115->Top(), 95);
    // The casts give the braced list a single element type; the compiler could not deduce one from
    // different control classes.
    for (forms::TControl* c : {static_cast<forms::TControl*>(Form48->Label223), static_cast<forms::TControl*>(Form48->ComboBox21),
                               static_cast<forms::TControl*>(Form48->Edit26d)})
        EXPECT_EQ(c->Top(), 93) << c->Name();
    const std::vector<std::string> answers = {Form48->spaca->Text(), Form48->spacb->Text(), Form48->spad->Text(),
                                              Form48->spacef->Text(), Form48->space->Text(), Form48->spacd->Text()};
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "0", "No", "No", "No", "Yes"}));
    EXPECT_TRUE(disabledOf({"Label3", "ComboBox21", "Edit26d", "Label217", "Label51", "Label216"}).empty());
    EXPECT_EQ(disabledOf({"Edit8", "Edit9", "Edit10", "Edit11", "ComboBox40", "Edit26"}),
              (std::vector<std::string>{"Edit8", "Edit9", "Edit10", "Edit11", "ComboBox40", "Edit26"}));
    // The job column stands where the first quote column was, the quote columns are hidden.
    EXPECT_FALSE(Form2->Edit_e1->Visible());
    EXPECT_TRUE(Form2->Edit_c13a->Visible());
    EXPECT_EQ(Form2->Edit_c13a->Left(), 112);

    // A quote loaded straight after a job has to undo the job layout: the page caption, the button
    // position (190 back to 334), the red label and the cost columns. Edit8 and Edit10 are the
    // exception in the lists below, since they are disabled for both kinds.
    Form1->qq2();
    EXPECT_EQ(Form2->TabSheet6->Caption(), "Quote Costing Details");
    EXPECT_EQ(Form2->Button15->Left(), 334);
    EXPECT_EQ(Form2->Label3->Font().Color, forms::clWindowText);
    EXPECT_EQ(Form2->Label56->Font().Color, forms::clRed);
    EXPECT_EQ(disabledOf({"Label3", "ComboBox21", "Edit26d", "Label217", "Label51", "Edit8", "Edit10", "Label216"})
                  .size(),
              8u);
    EXPECT_TRUE(disabledOf({"Label52", "ComboBox40", "ComboBox42", "ComboBox43", "Edit26", "Edit26b", "Edit26c",
                            "Label57"})
                    .empty());
    EXPECT_TRUE(Form2->Edit_e1->Visible());
    EXPECT_FALSE(Form2->Edit_c13a->Visible());
}

// Every stored text reaches the control of its name, and a slot's own values replace whatever
// the item shown before left.
TEST_F(SlotLoadTest, EveryFieldOfTheSlotReachesItsControl) {
    // One slot of each kind: 2 is a quote and 8 is a job, and loadedFieldIndexes gives the fields
    // that belong to the kind.
    for (int s : {2, 8}) {
        jobs::ItemSlot& stored = slot(s);
        const bool quote = jobs::isQuoteSlot(s);
        for (int index : jobs::loadedFieldIndexes(quote)) {
            const std::string& name = jobs::ItemSlot::fieldNames()[static_cast<std::size_t>(index)];
            // Cells are priced again on loading, and a few choices drive the layout.
            if (name.rfind("Edit_", 0) == 0 || name == "ComboBox1" || name == "ComboBox5" || name == "ComboBox41")
                continue;
            // Each text names its field and its slot, for example memo1@2, so a text that lands in
            // the wrong control or comes from the wrong slot shows up in the failure message.
            stored.setText(index, name + "@" + std::to_string(s));
        }
    }
    // Slot 2 is loaded a second time after slot 8, which proves that no text of the job survives
    // in the controls when the quote returns.
    for (int s : {2, 8, 2}) {
        SCOPED_TRACE(s);
        jobs::loadSlot(s);
        for (const char* name : {"memo1", "memo7", "ComboBox64", "ComboBox69", "Label184", "Label188", "Edit3",
                                 "Edit26", "Edit26b", "Edit26c", "Edit26d", "Edit174", "Ink1_15", "Ink12_14",
                                 "ComboBox21", "ComboBox40", "Combobox39", "ComboBox70", "ComboBox71"})
            EXPECT_EQ(text(name), std::string(name) + "@" + std::to_string(s)) << name;
    }
}

TEST_F(SlotLoadTest, AnUndescribedItemOpensOnTheDefaultPress) {
    Form4->ComboBox5->setText("Default Press");
    slot(1).setText("ComboBox41", "Stored Press");
    slot(1).setText("ComboBox1", "Please Select...");
    jobs::loadSlot(1);
    EXPECT_EQ(Form2->ComboBox41->Text(), "Default Press");
    // The default press is put into the control only. The slot keeps its own press, so it is still
    // there once the item has a description.
    EXPECT_EQ(slot(1).text("ComboBox41"), "Stored Press");
    // The comparison with the placeholder is case-sensitive: in lower case the text counts as a
    // real description, and the stored press is shown.
    slot(1).setText("ComboBox1", "please select...");
    jobs::loadSlot(1);
    EXPECT_EQ(Form2->ComboBox41->Text(), "Stored Press");
}

TEST_F(SlotLoadTest, BookProductsArePrintedOnBothSidesAndCountPages) {
    struct Case {
        const char* description;
        const char* sides;
        bool pages;
    };
    // The description has to match a whole product name, including case. So booklets in lower case
    // and Magazine Inserts both keep the stored Single Sided, and their page fields stay disabled.
    const Case cases[] = {{"Booklets", "Double Sided", true},
                          {"Books, Booklets and Magazines", "Double Sided", true},
                          {"booklets", "Single Sided", false},
                          {"Magazine Inserts", "Single Sided", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        slot(7).setText("ComboBox1", c.description);
        slot(7).setText("ComboBox5", "Single Sided");
        jobs::loadSlot(7);
        EXPECT_EQ(Form2->ComboBox5->Text(), c.sides);
        // Double Sided is forced in the window alone; loading must not write it back to the slot.
        EXPECT_EQ(slot(7).text("ComboBox5"), "Single Sided");
        for (forms::TControl* page : {static_cast<forms::TControl*>(Form2->Edit28),
                                      static_cast<forms::TControl*>(Form2->Label126),
                                      static_cast<forms::TControl*>(Form2->ComboBox57),
                                      static_cast<forms::TControl*>(Form2->Label127)})
            EXPECT_EQ(page->Enabled(), c.pages) << page->Name();
    }
}

TEST_F(SlotLoadTest, CoverageIsHeldWithinItsRange) {
    // Values outside 0 to 100 are shown at the nearer end, so 150 appears as 100 and -5 as 0,
    // while 35 passes unchanged.
    for (auto [stored, shown] : {std::pair{150, 100}, {-5, 0}, {35, 35}}) {
        slot(3).SpinEdit1 = stored;
        jobs::loadSlot(3);
        EXPECT_EQ(Form2->SpinEdit1->Value(), shown) << stored;
    }
}

TEST_F(SlotLoadTest, TheStoredCostingModeIsApplied) {
    // Quote 1 manual after an automatic item: its computed cells open as they stand.
    slot(2).setFlag("RadioButton1", true);
    // The two radio buttons are stored as separate flags, so a test has to set both; setting one
    // does not clear the other in the slot.
    slot(2).setFlag("RadioButton2", false);
    jobs::loadSlot(2);
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    EXPECT_FALSE(Form2->Edit_e5->Enabled());
    slot(1).setFlag("RadioButton1", false);
    slot(1).setFlag("RadioButton2", true);
    jobs::loadSlot(1);
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    EXPECT_FALSE(Form2->RadioButton1->Checked());
    EXPECT_TRUE(Form2->Edit_e5->Enabled());
    EXPECT_TRUE(Form2->Edit_g13b->Enabled());

    // Back to the automatic item: locked again and priced afresh over a typed cost.
    Form2->Edit_e13g->setText("999.00");
    jobs::loadSlot(2);
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    EXPECT_FALSE(Form2->Edit_e5->Enabled());
    // Automatic mode does not lock the whole column: Edit_e5 is computed and closed, but Edit_e13a
    // and Edit_e14m stay open for typing.
    EXPECT_TRUE(Form2->Edit_e13a->Enabled());
    EXPECT_TRUE(Form2->Edit_e14m->Enabled());
    EXPECT_NE(Form2->Edit_e13g->Text(), "999.00");
}

TEST_F(SlotLoadTest, OutworkFieldsFollowTheLoadedCompanies) {
    for (const char* company : {"ComboBox10", "ComboBox53", "ComboBox54"}) slot(1).setText(company, "N.A.");
    jobs::loadSlot(1);
    EXPECT_EQ(disabledOf({"Edit23", "Edit20", "Edit24", "Edit33", "Edit25", "Edit36"}).size(), 6u);
    slot(2).setText("ComboBox10", "Acme Binders");
    slot(2).setText("ComboBox53", "N.A.");
    // Only the exact text N.A. stands for no company. The lower-case form counts as a company, so
    // two of the three companies are set here, which gives eight open fields and four closed ones.
    slot(2).setText("ComboBox54", "n.a.");
    jobs::loadSlot(2);
    EXPECT_TRUE(disabledOf({"Edit23", "Edit20", "Edit29", "Edit32", "Edit25", "Edit22", "Edit34", "Edit36"}).empty());
    EXPECT_EQ(disabledOf({"Edit24", "Edit21", "Edit30", "Edit31"}).size(), 4u);
}

// The include box's own handler re-totals the sheet when the load ticks it, and only then: the
// load's own pricing leaves the job window's totals alone.
TEST_F(SlotLoadTest, TickingTheIncludeBoxRetotalsOnlyWhenItChangesAndRetallyIsOn) {
    forms::TEdit* total = costing::jobColumn(0).total;
    struct Case {
        bool ticked, retally, retotals;
    };
    for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        // The box is set before the junk text is written, because a change of the box can itself
        // re-total and would overwrite the marker.
        tick(4, c.ticked);
        Form1->RetallyEnabled = c.retally;
        // No re-total would produce this text, so if it is still there after the load, none has
        // run.
        total->setText("junk");
        jobs::loadSlot(4);
        EXPECT_EQ(total->Text() != "junk", c.retotals) << c.ticked << c.retally;
        EXPECT_TRUE(Form1b->CheckBox9->Checked());
    }
    Form1->RetallyEnabled = true;
}

// A number field damaged in the job file shows the conversion error, and the item still opens with
// every stored text in place, so that it can be mended.
TEST_F(SlotLoadTest, ADamagedNumberIsReportedAndTheItemStillOpens) {
    slot(1).setText("Edit26", "abc");
    slot(1).setText("memo7", "notes");
    slot(1).setText("ComboBox70", "Last Choice");
    slot(1).SpinEdit1 = 40;
    slot(1).setFlag("RadioButton2", true);
    slot(1).setFlag("RadioButton1", false);
    // A copy by value, taken before the load, to find any text that the load changed in the slot.
    const jobs::ItemSlot before = slot(1);
    jobs::loadSlot(1);
    const std::vector<std::string> boxes = newBoxTexts();
    // Stops the test here if no box was shown, since front() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.front().find("'abc' is not a valid floating point value"), std::string::npos) << boxes.front();
    EXPECT_EQ(Form2->Edit26->Text(), "abc");
    // The conversion error must not cut the load short: notes, choices, coverage, costing mode and
    // title all have to arrive in spite of it.
    EXPECT_EQ(Form2->memo7->Text(), "notes");
    EXPECT_EQ(Form2->ComboBox70->Text(), "Last Choice");
    EXPECT_EQ(Form2->SpinEdit1->Value(), 40);
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    EXPECT_EQ(Form2->Caption(), "Quote Details - Job 1");
    for (int index : jobs::loadedFieldIndexes(true)) {
        const std::string& name = jobs::ItemSlot::fieldNames()[static_cast<std::size_t>(index)];
        // Cost cells are left out of the comparison, because loading prices them again; every
        // other loaded text must be unchanged in the slot.
        if (name.rfind("Edit_", 0) != 0) {
            EXPECT_EQ(slot(1).text(index), before.text(index)) << name;
        }
    }
}

}  // namespace
