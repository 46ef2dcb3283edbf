/*
 * Checks the main window as it stands once the program object has been built: menu states,
 * captions, pictures, menu order and layout, and then how it answers to pointer moves, resizing
 * and a few clicks. Many components are looked up by name through named, item and control, so that
 * tables of names can drive the checks. The fixture's Program has to exist before Form1 is used.
 */
#include "windows/main/form1.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"
#include "program/program.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a window that one test resizes or closes
    // starts fresh in the next.
    program::Program program_{std::make_shared<testing_support::ScriptedHost>()};

    // Compares the name again after the search, so a component found under different letter case
    // counts as missing and gives null.
    static forms::TComponent* named(const std::string& name) {
        forms::TComponent* c = Form1->FindComponent(name);
        return c && c->Name() == name ? c : nullptr;
    }
    // Null for a name that is missing or belongs to something other than a menu item; the caption
    // test relies on this to go on to the controls.
    static forms::TMenuItem* item(const std::string& name) { return dynamic_cast<forms::TMenuItem*>(named(name)); }
    static forms::TControl* control(const std::string& name) { return dynamic_cast<forms::TControl*>(named(name)); }

    // Both ends are included: series("Quote", 1, 6, "1") gives Quote11, Quote21 and so on up to
    // Quote61.
    static std::vector<std::string> series(const std::string& prefix, int first, int last,
                                           const std::string& suffix = "") {
        std::vector<std::string> names;
        for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k) + suffix);
        return names;
    }

    static int loweredToolPanels() {
        int n = 0;
        // The comparison adds 1 for a lowered panel and 0 otherwise.
        for (auto* p : {Form1->Panel8_b, Form1->Panel7_b, Form1->Panel6_b, Form1->Panel5_b, Form1->Panel4_b,
                        Form1->Panel13_b, Form1->Panel3_b, Form1->Panel2_b, Form1->Panel9_b, Form1->Panel11_b,
                        Form1->Panel18_b, Form1->Panel19_b, Form1->Panel1_b})
            n += p->BevelOuter() == forms::TBevelCut::bvLowered;
        return n;
    }
};

TEST_F(MainWindowTest, MenuItemsStartInTheStateForNoOpenJobSheet) {
    struct Case {
        std::vector<std::string> names;
        bool enabled;
        bool visible;
    };
    // Enabled and visible are separate states: the report entries rep1 to rep12 and the recent
    // files are enabled but hidden, while pep1 to pep12 are both disabled and hidden.
    const Case cases[] = {
        {{"CloseFile1", "SaveFile1", "SaveAs1", "EmailCustomer1", "AddQuote1", "DeleteQuote1",
          "ConvertQuotestoJobs1", "AddJob1", "DeleteJob1"},
         false,
         true},
        // Edit entries appear when an item slot fills; print entries when a report slot has a title.
        {series("Quote", 1, 6, "1"), false, false},
        {series("Job", 1, 6, "1"), false, false},
        {series("pep", 1, 12), false, false},
        {series("rep", 1, 12), true, false},
        {{"Filename11", "Filename21", "Filename31", "Filename41", "N4"}, true, false},
        {{"NewFolder2", "RenameFolder1", "DeleteFolder1", "FolderProperties1", "FolderRefresh1", "New1",
          "OpenFile1", "OpenfromJobList1", "DeleteFromJobList1", "N3", "Exit1", "VariableLengths1",
          "PressvaneWebsite1", "FeedbackForm1", "KordelinWebsite1"},
         true,
         true},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.names) {
            SCOPED_TRACE(name);
            forms::TMenuItem* m = item(name);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Enabled(), c.enabled);
            EXPECT_EQ(m->Visible(), c.visible);
        }
    }
    // The captions on the Save As and Print Report panels are controls of their own, so they are
    // disabled along with their panels.
    for (const char* name : {"Panel5_b", "Label5", "Panel4_b", "Label4"})
        EXPECT_FALSE(control(name)->Enabled()) << name;
    EXPECT_TRUE(Form1->Panel6_b->Enabled());
    EXPECT_TRUE(Form1->tv_eg1->Enabled());
    EXPECT_FALSE(Form1->Button1->Visible());

    EXPECT_EQ(Form1->Timer1->Interval(), 700);
    EXPECT_EQ(Form1->Timer2->Interval(), 100);
    // The timers wait for start-up to finish.
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(Form1->Timer2->Enabled());
}

TEST_F(MainWindowTest, CaptionsAreExact) {
    struct Case {
        const char* name;
        const char* caption;
    };
    // Spelling and leading or trailing spaces are part of the texts, as in " Empty Deleted Quotes
    // and Jobs". A doubled && stands for one & on screen, which displayCaption returns below.
    const Case cases[] = {
        {"SychroniseSettingsJobwithRemoteLocation1", "Sychronize Quotes/Jobs && Settings with Another Location..."},
        {"EmptyDeletedQuotesandJobs1", " Empty Deleted Quotes and Jobs"},
        {"GraphicBasedPaperwork1", "Graphic Based Paperwork... "},
        {"ConvertQuotestoJobs1", "Copy Details from Quotes to Job Sheets..."},
        {"DeleteFromJobList1", "Delete existing Quote/Job From Job List"},
        {"Quote61", "Edit Quote 6..."},
        {"Job11", "Edit Job 1..."},
        {"pep12", "Print/Edit ..."},
        {"rep1", "..."},
        {"CreateUsingGraphicInterfaceRecommended1", "Create Using Graphic Interface (Recommended)"},
        {"LabourCostCalculator1", "Labor Cost Calculator..."},
        {"PressDigitalPrinters1", "Press/Digital Printers..."},
        {"Finishing1", "Finishing Details 2..."},
        {"AddressBookRefresh1", "Address Book Refresh"},
        {"OpenFile2", "Open File..."},
        {"ModifyAddressBookContact1", "Modify Address Book Contact..."},
        {"Label5", "Save As"},
        {"Label4", "Print Report"},
        {"Label6", "Save"},
        {"Label12", "Pending"},
        {"Panel13", "Folders"},
        {"SpeedButton1", "Address Book..."},
        {"Button12", "Open from Job List Above"},
        {"Button13", "Delete from Job List Above"},
        {"Button3", "Set to Work in Progress"},
        {"Button1", "Refresh Job List and Folders"},
        {"Label86", "There are no current Quotes and Jobs to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Menu items are tried first; for another kind of component item gives null and the name
        // is looked up as a control.
        if (forms::TMenuItem* m = item(c.name)) {
            EXPECT_EQ(m->Caption(), c.caption);
        } else {
            ASSERT_NE(control(c.name), nullptr);
            EXPECT_EQ(control(c.name)->Caption(), c.caption);
        }
    }
    EXPECT_EQ(Form1->SychroniseSettingsJobwithRemoteLocation1->displayCaption(),
              "Sychronize Quotes/Jobs & Settings with Another Location...");
}

TEST_F(MainWindowTest, EveryToolPanelHasAPicture) {
    for (forms::TImage* image : {Form1->Image1, Form1->Image2, Form1->Image3, Form1->Image4, Form1->Image5,
                                 Form1->Image6, Form1->Image7, Form1->Image8, Form1->Image9, Form1->Image10,
                                 Form1->Image11, Form1->Image12, Form1->Image14}) {
        SCOPED_TRACE(image->Name());
        // A background and at least the outline of a drawing on it.
        EXPECT_GT(image->Canvas().ops().size(), 2u);
        EXPECT_EQ(image->Picture().Width(), 24);
    }
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder) {
    std::vector<std::string> bar;
    for (int i = 0; i < Form1->MainMenu1->Items()->Count(); ++i)
        bar.push_back(Form1->MainMenu1->Items()->Items(i)->displayCaption());
    EXPECT_EQ(bar, (std::vector<std::string>{"File", "Folders", "Quotes", "Jobs", "Reports", "Search Quotes/Jobs",
                                             "Statistics", "Settings", "Help"}));
    EXPECT_EQ(Form1->Menu(), Form1->MainMenu1);

    // The print entries, then the recent files between N3 and N4, then Exit closes the File menu.
    std::vector<std::string> tail = series("pep", 1, 12);
    for (const char* n : {"N3", "Filename11", "Filename21", "Filename31", "Filename41", "N4", "Exit1"})
        tail.push_back(n);
    forms::TMenuItem* file = Form1->File1;
    // The File menu is compared from its end. The tail has 12 + 7 = 19 names, so k = 0 looks at
    // Count - 19 and k = 18 at the last entry, Exit1. A shorter menu would make the index
    // negative, so it stops the test here.
    ASSERT_GE(file->Count(), static_cast<int>(tail.size()));
    for (size_t k = 0; k < tail.size(); ++k)
        EXPECT_EQ(file->Items(file->Count() - static_cast<int>(tail.size() - k))->Name(), tail[k]);
    EXPECT_TRUE(Form1->N3->IsLine());
    EXPECT_TRUE(Form1->N4->IsLine());

    struct Case {
        forms::TMenuItem* parent;
        std::vector<std::string> children;
    };
    // The names are compared as whole lists, so an added, missing or moved entry fails the test.
    const Case cases[] = {
        {Form1->Quotes1,
         {"AddQuote1", "Quote11", "Quote21", "Quote31", "Quote41", "Quote51", "Quote61", "DeleteQuote1", "N10",
          "ConvertQuotestoJobs1"}},
        {Form1->Folders1,
         {"NewFolder2", "RenameFolder1", "DeleteFolder1", "FolderProperties1", "FolderRefresh1", "N9",
          "EmptyDeletedQuotesandJobs1"}},
        {Form1->SalesperMonth1, series("Year", 1, 10, "1")},
        {Form1->ModifyaReport1, series("rep", 1, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent->Name());
        std::vector<std::string> names;
        for (int i = 0; i < c.parent->Count(); ++i) names.push_back(c.parent->Items(i)->Name());
        EXPECT_EQ(names, c.children);
    }
    // AllTime1 takes index 0 and the ten years follow, so index 10 is the tenth year.
    EXPECT_EQ(Form1->Top10Customers1->Items(0), Form1->AllTime1);
    EXPECT_EQ(Form1->Top10Customers1->Items(10), Form1->Year102);
    EXPECT_EQ(Form1->JobsPending1->Parent(), Form1->Jobs1);
    EXPECT_EQ(Form1->Film1->Parent(), Form1->EditCosts1);
    EXPECT_EQ(Form1->VariableLengths1->Parent(), Form1->EditSettings2);
}

TEST_F(MainWindowTest, HeaderPanelsLieOverTheGridColumns) {
    const forms::TStringGrid* grid = Form1->StringGrid1;
    EXPECT_EQ(grid->ColCount(), 13);
    EXPECT_EQ(grid->FixedRows(), 1);
    // path.dat keeps 14 widths; the one past the last column is the default width.
    EXPECT_EQ(grid->ColWidths(13), 90);
    const std::vector<std::pair<forms::TPanel*, std::string>> headers = {
        {Form1->Panel1, "Date"},         {Form1->Panel2, "Init By"},      {Form1->Panel3, "Job No."},
        {Form1->Panel4, "Invoice No."},  {Form1->Panel5, "Company"},      {Form1->Panel6, "Name"},
        {Form1->Panel7, "General Desc"}, {Form1->Panel8, "Job/Quote"},    {Form1->Panel9, "Status"},
        {Form1->Panel14, "Finish"},      {Form1->Panel15, "Filename"},    {Form1->Panel16, "Timestamp 1"},
        {Form1->Panel17, "Timestamp 2"},
    };
    int widths = 0;
    for (int j = 0; j < 13; ++j) {
        SCOPED_TRACE(j);
        const auto& [panel, caption] = headers[static_cast<size_t>(j)];
        EXPECT_EQ(panel->Caption(), caption);
        // Starts 7 in, then adds the widths of the columns to the left and one pixel for each of
        // them: the third panel, j = 2, stands at 9 plus the first two widths.
        EXPECT_EQ(panel->Left(), 7 + j + widths);
        EXPECT_EQ(panel->Width(), grid->ColWidths(j) - 5);
        // The same parent makes the two sets of coordinates comparable.
        EXPECT_EQ(panel->Parent(), grid->Parent());
        // Added after the checks, since a panel's left edge depends on the columns before it and
        // not on its own.
        widths += grid->ColWidths(j);
    }
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowAndEndsTheProgram) {
    Form1->Exit1->Click();
    EXPECT_TRUE(program_.app().Terminated());
    EXPECT_FALSE(Form1->Visible());
}

TEST_F(MainWindowTest, EveryControlHasASizeAndSitsInTheWindow) {
    int controls = 0;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        auto* c = dynamic_cast<forms::TControl*>(Form1->Components(i));
        // The form also owns components that aren't controls, such as menu items, and those have
        // no size to check.
        if (!c) continue;
        ++controls;
        SCOPED_TRACE(c->Name());
        EXPECT_GT(c->Width(), 0);
        EXPECT_GT(c->Height(), 0);
        // Climbs to the ancestor that sits directly on the form. If the chain ends without
        // reaching Form1, Parent() is null there and the check below fails.
        const forms::TControl* up = c;
        while (up->Parent() && up->Parent() != Form1) up = up->Parent();
        EXPECT_EQ(up->Parent(), Form1);
        // Inside its parent's area.
        EXPECT_GE(c->Left(), 0);
        EXPECT_GE(c->Top(), 0);
        EXPECT_LE(c->Top() + c->Height(), c->Parent()->Height());
    }
    // Keeps the test from passing on a window where the loop found few or no controls.
    EXPECT_GT(controls, 50);
}

TEST_F(MainWindowTest, OnlyTheToolPanelUnderThePointerIsLowered) {
    Form1->Panel8_b->userMouseMove(0, 5, 5);
    EXPECT_EQ(Form1->Panel8_b->BevelOuter(), forms::TBevelCut::bvLowered);
    // The label lies on Panel7_b, so moving over it has to lower that panel, and the count of 1
    // shows that Panel8_b has been raised again.
    Form1->Label7->userMouseMove(0, 5, 5);
    EXPECT_EQ(Form1->Panel7_b->BevelOuter(), forms::TBevelCut::bvLowered);
    EXPECT_EQ(loweredToolPanels(), 1);
    Form1->userMouseMove(0, 500, 400);
    EXPECT_EQ(loweredToolPanels(), 0);
}

TEST_F(MainWindowTest, PointerOverTheHeadersIsRecordedForTheRefreshTimer) {
    EXPECT_EQ(Form1->LastPointerY, 10);
    // Over the grid the pointer's height is recorded as it is, 15 here; over Label88 the record
    // becomes -1 rather than the 3 passed in.
    Form1->StringGrid1->userMouseMove(0, 40, 15);
    EXPECT_EQ(Form1->LastPointerY, 15);
    Form1->Label88->userMouseMove(0, 40, 3);
    EXPECT_EQ(Form1->LastPointerY, -1);
}

TEST_F(MainWindowTest, ResizingStretchesThePanesAndTheStatusPanels) {
    // The handler is called by hand after the bounds change. The middle status panel takes the
    // window width less 360: 1280 gives 920 and, below, 1000 gives 640.
    Form1->SetBounds(0, 0, 1280, 900);
    Form1->OnResize(Form1);
    EXPECT_EQ(Form1->StatusBar1->Panels()[1]->Width(), 920);
    EXPECT_EQ(Form1->StatusBar1->Panels()[2]->Width(), 170);
    EXPECT_EQ(Form1->StatusBar1->Top() + Form1->StatusBar1->Height(), 900);
    EXPECT_EQ(Form1->PanelJobList->Left() + Form1->PanelJobList->Width(), 1280);
    // The pane's lower edge and the status bar's top have to meet, with no gap or overlap.
    EXPECT_EQ(Form1->Panel50->Top() + Form1->Panel50->Height(), Form1->StatusBar1->Top());

    Form1->SetBounds(0, 0, 1000, 700);
    Form1->OnResize(Form1);
    EXPECT_EQ(Form1->StatusBar1->Panels()[1]->Width(), 640);
}

TEST_F(MainWindowTest, ClosingTheAddressListGivesTheLeftPaneToTheFolderTree) {
    // ListBox1 and Panel12 both disappear, and the folder tree then has to reach down to the
    // status bar.
    Form1->SpeedButton2->userClick();
    EXPECT_FALSE(Form1->ListBox1->Visible());
    EXPECT_FALSE(Form1->Panel12->Visible());
    EXPECT_EQ(Form1->tv_eg1->Top() + Form1->tv_eg1->Height(), Form1->StatusBar1->Top());
}

}  // namespace
