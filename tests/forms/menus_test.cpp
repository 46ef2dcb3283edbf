/*
 * Tests menu items, the menus that hold them and the messages they send to an attached peer. The
 * form builds a small menu tree by linking named items, and some tests add further items with
 * AddNew, which the parent creates and destroys itself. A change to an item travels up to its menu
 * and from there to the peer, where a recording peer writes it down in order. Clicks and popups
 * are set off through the user... methods.
 */
#include "forms/menus.h"

#include "forms/form.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forms;

class TMenuForm : public TForm {
public:
    explicit TMenuForm(TComponent* owner) : TForm(owner, "TMenuForm", "MenuForm") {
        MainMenu1 = create<TMainMenu>("MainMenu1");
        File1 = create<TMenuItem>("File1");
        File1->setCaption("&File");
        MainMenu1->Items()->Add(File1);
        Open1 = create<TMenuItem>("Open1");
        Open1->setCaption("&Open...");
        File1->Add(Open1);
        Metric1 = create<TMenuItem>("Metric1");
        Imperial1 = create<TMenuItem>("Imperial1");
        // Both items share group 1, so checking one clears the other. They land at indexes 1 and
        // 2, after Open1.
        for (TMenuItem* m : {Metric1, Imperial1}) {
            m->setRadioItem(true);
            m->setGroupIndex(1);
            File1->Add(m);
        }
        PopupMenu1 = create<TPopupMenu>("PopupMenu1");
        Memo1 = create<TMemo>("Memo1");
        Memo1->setPopupMenu(PopupMenu1);
    }
    TMainMenu* MainMenu1;
    TMenuItem *File1, *Open1, *Metric1, *Imperial1;
    TPopupMenu* PopupMenu1;
    TMemo* Memo1;
};

// Attached for its own lifetime, as the front end attaches a peer while the menu is shown.
struct RecordingMenuPeer : MenuPeer {
    // Attaching happens in the constructor body, after the vectors are built, so an update that
    // arrives at once has somewhere to go.
    explicit RecordingMenuPeer(TMenu* m) : menu(m) { menu->attachPeer(this); }
    // The menu must still exist here. Tests keep the peer as a local and the form in the fixture,
    // so the peer goes first.
    ~RecordingMenuPeer() override { menu->detachPeer(); }
    void update(TMenuItem& item, Property p) override { updates.push_back({&item, p}); }
    void popup(int x, int y) override { popups.push_back({x, y}); }
    std::vector<std::pair<TMenuItem*, Property>> updates;
    std::vector<TPoint> popups;
    TMenu* menu;
};

class MenuTest : public testing_support::AppFixture {
protected:
    TMenuForm* form = createForm<TMenuForm>();
};

TEST_F(MenuTest, CaptionsShowWithoutTheAcceleratorMark) {
    struct Case {
        std::string caption, shown;
        char accelerator;
    };
    // A doubled mark shows as one and sets no accelerator. In "&&&Print" the first two give the
    // visible "&" and the third marks P. A mark at the very end has no letter to point at and is
    // dropped.
    const Case cases[] = {
        {"&File", "File", 'F'},      {"Save &As...", "Save As...", 'A'}, {"Tom && Jerry", "Tom & Jerry", 0},
        {"&&&Print", "&Print", 'P'}, {"Trailing &", "Trailing ", 0},     {"-", "-", 0},
    };
    TMenuItem* item = form->Open1;
    for (const Case& c : cases) {
        item->setCaption(c.caption);
        EXPECT_EQ(item->displayCaption(), c.shown) << c.caption;
        EXPECT_EQ(item->Accelerator(), c.accelerator) << c.caption;
    }
    // The item still has the last caption of the table, "-", which makes it a separator. Adding a
    // case after that one would break this check.
    EXPECT_TRUE(item->IsLine());
}

TEST_F(MenuTest, FindIgnoresAcceleratorsAndCase) {
    // The marks are left out on both sides: "file" finds "&File", and a search text with a mark of
    // its own works too.
    EXPECT_EQ(form->MainMenu1->Items()->Find("file"), form->File1);
    EXPECT_EQ(form->File1->Find("&open..."), form->Open1);
    EXPECT_EQ(form->File1->Find("Close"), nullptr);
}

// Nothing in the form's constructor assigns the menu. Creating a main menu on a form without one
// is enough.
TEST_F(MenuTest, MainMenuBecomesTheFormsMenu) { EXPECT_EQ(form->Menu(), form->MainMenu1); }

TEST_F(MenuTest, RadioItemsOfAGroupAreExclusive) {
    form->Metric1->setChecked(true);
    form->Imperial1->setChecked(true);
    EXPECT_FALSE(form->Metric1->Checked());
    // Open1 is not a radio item, so it neither clears the group nor is cleared by it.
    form->Open1->setChecked(true);
    form->Metric1->setChecked(true);
    EXPECT_FALSE(form->Imperial1->Checked());
    EXPECT_TRUE(form->Open1->Checked());
}

TEST_F(MenuTest, ItemsReportChangesThroughTheirMenusPeer) {
    RecordingMenuPeer peer(form->MainMenu1);
    form->Open1->setEnabled(false);
    // Setting the same value again is no change and must not reach the peer, so one Enabled update
    // is expected.
    form->Open1->setEnabled(false);
    form->File1->setCaption("&Job");
    form->Metric1->setChecked(true);
    TMenuItem* recent = form->File1->AddNew("1 job.pjf");
    recent->setShortCut("Ctrl+1");
    // A new item is reported as a change to its parent's list, not to the item itself. Metric1
    // gives a single update because Imperial1 was not checked and so had nothing to clear.
    const std::vector<std::pair<TMenuItem*, Property>> expected = {
        {form->Open1, Property::Enabled}, {form->File1, Property::Text},  {form->Metric1, Property::Checked},
        {form->File1, Property::Items},   {recent, Property::Other},
    };
    EXPECT_EQ(peer.updates, expected);
}

TEST_F(MenuTest, ClearUnlinksSharedItemsAndDestroysCreatedOnes) {
    TMenuItem* created = form->File1->AddNew("History");
    EXPECT_EQ(form->File1->Count(), 4);
    EXPECT_EQ(created->MenuIndex(), 3);
    EXPECT_EQ(created->GetParentMenu(), form->MainMenu1);
    // Clear destroys the item made by AddNew, so "created" must not be used from here on. Open1
    // belongs to the form, so it just loses its parent and can be added elsewhere.
    form->File1->Clear();
    EXPECT_EQ(form->File1->Count(), 0);
    EXPECT_EQ(form->Open1->Parent(), nullptr);
    form->MainMenu1->Items()->Add(form->Open1);
    // Open1 now sits in the main menu, and an item with a parent cannot be added to a second one.
    EXPECT_THROW(form->File1->Add(form->Open1), rtl::Exception);
}

TEST_F(MenuTest, ClickHandlerMayRebuildItsOwnMenu) {
    TMenuItem* recent = form->File1->AddNew("1 job.pjf");
    int clicks = 0;
    recent->OnClick = [&](TObject*) {
        ++clicks;
        // This removes the item whose OnClick is still running, as a list of recent files does
        // when it is rebuilt after a choice. The test does not touch "recent" again after the
        // click.
        form->File1->Clear();
        form->File1->AddNew("1 other.pjf");
    };
    recent->userClick();
    EXPECT_EQ(clicks, 1);
    // Clear also took out Open1 and the radio items, so the new item comes first.
    EXPECT_EQ(form->File1->Items(0)->Caption(), "1 other.pjf");
}

TEST_F(MenuTest, AutoCheckTogglesBeforeOnClick) {
    bool seen = false;
    form->Open1->setAutoCheck(true);
    // The handler reads the state during the click. Had the toggle come after it, it would still
    // see the unchecked start value.
    form->Open1->OnClick = [&](TObject*) { seen = form->Open1->Checked(); };
    form->Open1->userClick();
    EXPECT_TRUE(seen);
}

TEST_F(MenuTest, PopupRecordsThePointRunsOnPopupAndAsksThePeer) {
    RecordingMenuPeer peer(form->PopupMenu1);
    int popups = 0;
    form->PopupMenu1->OnPopup = [&](TObject*) { ++popups; };
    // The component passed in is remembered as the popup's source, so a handler can tell what was
    // clicked. The peer gets the same point.
    form->PopupMenu1->userPopup(form->Memo1, 120, 40);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(form->PopupMenu1->PopupPoint(), (TPoint{120, 40}));
    EXPECT_EQ(form->PopupMenu1->PopupComponent(), form->Memo1);
    EXPECT_EQ(peer.popups, std::vector<TPoint>{(TPoint{120, 40})});
}

}  // namespace
