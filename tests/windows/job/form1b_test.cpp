/*
 * Checks the job window in its starting state, as it stands once a Program has been built and
 * before a sheet is opened or a value typed. The fixture builds the Program, and the tests then
 * read the global Form1b, through its members or by looking a control up by its name as text. The
 * name lookups matter because a renamed or retyped control would still compile where it is reached
 * by text. Expected values are literals, so a changed caption, list entry, lock or position has to
 * be changed here as well.
 */
#include "windows/job/form1b.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "support/scripted_host.h"
#include "support/window_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own Program and no
// state carries over. The tests use Form1b without creating it, so they depend on program_ being
// alive.
class JobWindowTest : public ::testing::Test {
protected:
    program::Program program_{std::make_shared<testing_support::ScriptedHost>()};

    // The component of exactly that name (FindComponent also matches other letter cases).
    static forms::TComponent* named(const std::string& name) {
        // With this comparison a request for "edit27A" gives null even where FindComponent hands
        // back Edit27a, so a name in the wrong letter case fails the test.
        forms::TComponent* c = Form1b->FindComponent(name);
        return c && c->Name() == name ? c : nullptr;
    }
    // Null comes back both for an unknown name and for a component that is not a control, so check
    // the result before using it where the name is in doubt.
    static forms::TControl* control(const std::string& name) { return dynamic_cast<forms::TControl*>(named(name)); }
    // The page a control stands on.
    static forms::TTabSheet* page(const forms::TControl* c) {
        while (c && !dynamic_cast<const forms::TTabSheet*>(c)) c = c->Parent();
        // The loop stops at the nearest tab sheet, counting the control itself, or at null when no
        // parent is one. The const is cast away only so that the result compares with the window's
        // own page pointers.
        return const_cast<forms::TTabSheet*>(dynamic_cast<const forms::TTabSheet*>(c));
    }
};

TEST_F(JobWindowTest, PagesAndWindow) {
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details");
    EXPECT_EQ(Form1b->Width(), 1147);
    EXPECT_EQ(Form1b->Height(), 590);
    // An assertion that stops the test, because the loop below asks for pages 0 to 3 by index.
    ASSERT_EQ(Form1b->PageControl1->PageCount(), 4);
    const std::vector<std::pair<forms::TTabSheet*, std::string>> pages = {
        {Form1b->TabSheet1, "General"},
        {Form1b->TabSheet2, "More Details"},
        {Form1b->TabSheet3, "Costing Details"},
        {Form1b->TabSheet4, "Shipping Cost Details"},
    };
    // Comparing pointers as well as captions pins the order of the tabs, not just their presence.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Form1b->PageControl1->Pages(i), pages[static_cast<size_t>(i)].first);
        EXPECT_EQ(pages[static_cast<size_t>(i)].first->Caption(), pages[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
    EXPECT_EQ(Form1b->Button29->Caption(), "Close");
    EXPECT_EQ(Form1b->Label151->Caption(), "* Mandatory Fields");
    EXPECT_FALSE(Form1b->Label27->Visible());
    EXPECT_FALSE(Form1b->Label7->Visible());
}

// Every control that the job file, the settings and the totals name exists with its kind, so that
// they can be reached by name.
TEST_F(JobWindowTest, NamedControlsExistWithTheirKinds) {
    // Both ends are included: range("Edit", 1, 3) gives Edit1, Edit2 and Edit3, and equal ends
    // give a single name.
    auto range = [](const std::string& prefix, int first, int last) {
        std::vector<std::string> names;
        for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k));
        return names;
    };
    // The numbering skips Edit10 because that control is a combo box and is checked with the
    // lists: 9 + 103 + 4 = 116 names here.
    std::vector<std::string> edits = range("Edit", 1, 9);
    for (const auto& more : {range("Edit", 11, 113), std::vector<std::string>{"Edit27a", "Edit28a", "Edit29a",
                                                                              "Edit43a"}})
        edits.insert(edits.end(), more.begin(), more.end());
    std::vector<std::string> lists = range("ComboBox", 1, 16);
    for (const char* n : {"ComboBox18", "ComboBox53", "ComboBox54", "Edit10"}) lists.push_back(n);
    // Button11 and Button12 are added by hand between the two ranges; Button13 is not expected by
    // this test.
    std::vector<std::string> buttons = range("Button", 1, 10);
    for (const auto& more : {range("Button", 14, 29), std::vector<std::string>{"Button11", "Button12"}})
        buttons.insert(buttons.end(), more.begin(), more.end());
    std::vector<std::string> labels = {"Label7",  "Label10", "Label16", "Label25", "Label27", "Label35", "Label47",
                                       "Label48", "Label52", "Label54", "Label63", "Label64", "Label68", "Label74",
                                       "Label83", "Label85", "Label115", "Label116", "Label117", "Label150"};
    for (const auto& more : {range("Label", 55, 61), range("Label", 84, 84), range("Label", 96, 105)})
        labels.insert(labels.end(), more.begin(), more.end());

    struct Kind {
        std::vector<std::string> names;
        std::string className;
    };
    // The kind is compared as the exact class name, so a control of a derived class with its own
    // name would not pass for its base class.
    const Kind kinds[] = {
        {edits, "TEdit"},
        {lists, "TComboBox"},
        {buttons, "TButton"},
        {labels, "TLabel"},
        {range("CheckBox", 1, 13), "TCheckBox"},
        {{"ListBox1", "ListBox2"}, "TListBox"},
        {{"Memo2"}, "TMemo"},
        {{"BitBtn1"}, "TBitBtn"},
        {{"GroupBox9"}, "TGroupBox"},
        {{"PageControl1"}, "TPageControl"},
        {range("TabSheet", 1, 4), "TTabSheet"},
    };
    for (const Kind& k : kinds) {
        for (const std::string& name : k.names) {
            SCOPED_TRACE(name);
            forms::TComponent* c = named(name);
            // The next line dereferences the pointer, so a missing control ends the test here,
            // with its name in the trace.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->ClassName(), k.className);
        }
    }
    // Edit10, the finish date, is a list that takes typed text as well.
    EXPECT_EQ(named("Edit10")->ClassName(), "TComboBox");
    EXPECT_EQ(named("ComboBox17"), nullptr);
}

TEST_F(JobWindowTest, CaptionsPagesAndDesignTexts) {
    struct Case {
        const char* name;
        const char* caption;
        forms::TTabSheet* page;
    };
    // Each row ties a control to its caption and to the page it stands on, so moving a control to
    // another tab fails even when its caption is unchanged.
    const Case cases[] = {
        {"Label10", "Delivery Other:", Form1b->TabSheet1},
        {"Label74", "Delivery Cost:", Form1b->TabSheet1},
        {"Label52", "Shipping Destination *:", Form1b->TabSheet1},
        {"Label83", "Click here to set this", Form1b->TabSheet1},
        {"Label85", "VAT No. (SA Only):", Form1b->TabSheet1},
        {"Label16", "Invoice No.:", Form1b->TabSheet1},
        {"Button8", "Existing Customer...", Form1b->TabSheet1},
        {"Button27", "Select Date...", Form1b->TabSheet1},
        {"Button14", "Copy Details from Quotes to Job Sheets...", Form1b->TabSheet1},
        {"Button15", "Add...", Form1b->TabSheet1},
        {"Button16", "Edit...", Form1b->TabSheet1},
        {"Button26", "Delete", Form1b->TabSheet1},
        {"CheckBox13", "Save Details to Address Book if New Contact", Form1b->TabSheet1},
        {"GroupBox9", "More Details:", Form1b->TabSheet2},
        {"Label35", "No. of New Plates for Quotes:", Form1b->TabSheet2},
        {"Label25", "No. of New Plates for Jobs:", Form1b->TabSheet2},
        {"Button10", "Update Prices", Form1b->TabSheet2},
        {"Button17", "Show Quote 1...", Form1b->TabSheet2},
        {"Button6", "Show Quote 6...", Form1b->TabSheet2},
        {"Button2", "Show Job 3...", Form1b->TabSheet2},
        {"Button7", "Show Job 6...", Form1b->TabSheet2},
        {"CheckBox11", "Quote 6", Form1b->TabSheet2},
        {"CheckBox12", "Job 6", Form1b->TabSheet2},
        {"CheckBox5", "Job 5", Form1b->TabSheet2},
        {"Label150", "Printing Total:", Form1b->TabSheet3},
        {"Label105", "Printing Total:", Form1b->TabSheet3},
        {"Label54", "Total (excl tax):", Form1b->TabSheet3},
        {"Label47", "Tax:", Form1b->TabSheet3},
        {"Label48", "Total:", Form1b->TabSheet3},
        {"Label117", "Total:", Form1b->TabSheet3},
        {"Label68", "Shipping Cost Details Tab", Form1b->TabSheet3},
        {"Button9", "Refresh", Form1b->TabSheet3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::TControl* ctl = control(c.name);
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->Caption(), c.caption);
        EXPECT_EQ(page(ctl), c.page);
    }
    // The tax captions and notes are written by the settings and the totals.
    for (const char* name : {"Label55", "Label56", "Label57", "Label58", "Label61", "Label63", "Label64"})
        EXPECT_EQ(control(name)->Caption(), "") << name;

    // The whole list is compared, so the order of the entries counts too.
    EXPECT_EQ(Form1b->ComboBox4->Items().items(),
              (std::vector<std::string>{"Work in Progress", "Done", "Invoiced", "Paid"}));
    EXPECT_EQ(Form1b->ComboBox4->Text(), "Work in Progress");
    EXPECT_EQ(Form1b->ComboBox10->Items().items(),
              (std::vector<std::string>{"", "Mr", "Mrs", "Ms", "Miss", "Dr", "Rev", "Sir"}));
    // This prompt is not among the list's entries, so the text shown at the start cannot be found
    // by searching the items.
    EXPECT_EQ(Form1b->ComboBox10->Text(), "Please Select...");
    EXPECT_EQ(Form1b->ComboBox11->Text(), "Please Select...");
    EXPECT_EQ(Form1b->ComboBox7->Text(), "New Job");
    EXPECT_EQ(Form1b->ComboBox3->Text(), "No");
    EXPECT_EQ(Form1b->ComboBox6->Items().Count(), 21);
    // With 21 entries, index 20 is the last one.
    EXPECT_EQ(Form1b->ComboBox6->Items()[20], "20");
    EXPECT_TRUE(Form1b->CheckBox13->Checked());
    EXPECT_EQ(Form1b->BitBtn1->Hint(), "Email Customer");
    for (forms::TEdit* e : {Form1b->Edit60, Form1b->Edit22, Form1b->Edit16, Form1b->Edit47, Form1b->Edit84,
                            Form1b->Edit43a})
        EXPECT_EQ(e->Text(), "0.00") << e->Name();
    EXPECT_EQ(Form1b->Edit30->Text(), "");
    // The prompt here has no trailing dots, unlike the one in ComboBox10; the comparison is exact.
    EXPECT_EQ(Form1b->ComboBox13->Text(), "Please Select");
}

// One blank entry and 48 half hours make 49. A time stands at 1 + 2 x hour, plus 1 for the half
// hour: 5.00pm is hour 17, so 1 + 34 = 35, and 11.30pm is 1 + 46 + 1 = 48. Midnight is written
// "0.00am" but noon "12.00pm".
TEST_F(JobWindowTest, FinishTimesRunEveryHalfHourAfterAnEmptyEntry) {
    const forms::TStringList& times = Form1b->ComboBox18->Items();
    ASSERT_EQ(times.Count(), 49);
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {{0, ""},         {1, "0.00am"},  {2, "0.30am"},  {24, "11.30am"},
                          {25, "12.00pm"}, {26, "12.30pm"}, {27, "1.00pm"}, {35, "5.00pm"}, {48, "11.30pm"}};
    for (const Case& c : cases) EXPECT_EQ(times[c.index], c.text) << c.index;
}

// Only the adjustments and discounts are typed; the other totals and every outwork shipping line
// start locked, the slot holders free and unticked.
TEST_F(JobWindowTest, DesignStates) {
    for (forms::TEdit* e : {Form1b->Edit30, Form1b->Edit35, Form1b->Edit44, Form1b->Edit45})
        EXPECT_TRUE(e->Enabled()) << e->Name();
    // Edit61 is an outwork cost, so a test that types into it has to enable it first, as place()
    // does in the outwork tests.
    for (forms::TEdit* e : {Form1b->Edit24, Form1b->Edit106, Form1b->Edit89, Form1b->Edit39, Form1b->Edit47,
                            Form1b->Edit61, Form1b->Edit7, Form1b->Edit59, Form1b->Edit13})
        EXPECT_FALSE(e->Enabled()) << e->Name();
    for (forms::TComboBox* c : {Form1b->ComboBox1, Form1b->ComboBox13, Form1b->ComboBox7, Form1b->ComboBox8,
                                Form1b->ComboBox6})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    for (forms::TCheckBox* box : {Form1b->CheckBox1, Form1b->CheckBox6, Form1b->CheckBox12})
        EXPECT_FALSE(box->Checked()) << box->Name();
    // Read-only is a separate flag from Enabled: it bars typing, yet the outwork tests still move
    // the focus to Edit110 to leave a cost field.
    for (forms::TEdit* e : {Form1b->Edit16, Form1b->Edit17, Form1b->Edit110})
        EXPECT_TRUE(e->ReadOnly()) << e->Name();
    // Hidden controls still exist, and the kinds test above finds both of these by name.
    EXPECT_FALSE(Form1b->Edit9->Visible());
    EXPECT_FALSE(Form1b->Button11->Visible());

    // The slot holders stand beyond the part of the pages that a shown window keeps in view.
    for (forms::TControl* c : std::vector<forms::TControl*>{Form1b->GroupBox7, Form1b->GroupBox8, Form1b->Button22})
        EXPECT_GT(c->Left(), 660) << c->Name();
    // The right edge is what counts: a box at 600 with a width of 52 ends at 652 and just passes,
    // well short of the slot holders, which start beyond 660.
    for (forms::TControl* c : std::vector<forms::TControl*>{Form1b->GroupBox1, Form1b->GroupBox5, Form1b->GroupBox9,
                                                            Form1b->GroupBox10, Form1b->GroupBox14})
        EXPECT_LE(c->Left() + c->Width(), 652) << c->Name();
}

TEST_F(JobWindowTest, EveryControlHasASizeAndSitsInsideItsParent) {
    // The bound keeps the test from passing merely because a nearly empty window gave the helper
    // nothing to fault.
    EXPECT_GT(testing_support::expectSoundControls(*Form1b), 300);
}

}  // namespace
