/*
 * Exercises the paged, stepping, scrolling and bar controls on one window, mixing calls made by
 * code with the user actions that the user-prefixed methods simulate. Each test gets a new window,
 * so it starts from the controls' default values and sets only the limits it needs. Much of what
 * is checked is behaviour at the edges: indexes out of range, values beyond a limit, wrapping, and
 * hidden or removed pages.
 */
#include "forms/com_controls.h"

#include "forms/form.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forms;

class TComForm : public TForm {
public:
    explicit TComForm(TComponent* owner) : TForm(owner, "TComForm", "ComForm") {
        PageControl1 = create<TPageControl>("PageControl1");
        for (const char* caption : {"Run", "Stock", "Press"}) {
            // A sheet created through the page control belongs to it at once, so no setPageControl
            // call is needed.
            auto* sheet = PageControl1->create<TTabSheet>();
            sheet->setCaption(caption);
        }
        StatusBar1 = create<TStatusBar>("StatusBar1");
        ToolBar1 = create<TToolBar>("ToolBar1");
        SpinEdit1 = create<TSpinEdit>("SpinEdit1");
        UpDown1 = create<TUpDown>("UpDown1");
        Edit1 = create<TEdit>("Edit1");
        ScrollBar1 = create<TScrollBar>("ScrollBar1");
        ProgressBar1 = create<TProgressBar>("ProgressBar1");
    }
    TPageControl* PageControl1;
    TStatusBar* StatusBar1;
    TToolBar* ToolBar1;
    TSpinEdit* SpinEdit1;
    TUpDown* UpDown1;
    TEdit* Edit1;
    TScrollBar* ScrollBar1;
    TProgressBar* ProgressBar1;
};

class ComControlsTest : public testing_support::AppFixture {
protected:
    // Runs after the base fixture is built, which createForm depends on.
    TComForm* form = createForm<TComForm>();
};

TEST_F(ComControlsTest, FirstPageIsActiveAndOnlyTheActivePageShows) {
    TPageControl& pc = *form->PageControl1;
    ASSERT_EQ(pc.PageCount(), 3);
    EXPECT_EQ(pc.ActivePageIndex(), 0);
    pc.setActivePageIndex(2);
    EXPECT_FALSE(pc.Pages(0)->Visible());
    EXPECT_TRUE(pc.Pages(2)->Visible());
    EXPECT_EQ(pc.Pages(2)->Parent(), &pc);
    // An active index out of range selects no page, whereas reading a page out of range throws.
    pc.setActivePageIndex(7);
    EXPECT_EQ(pc.ActivePage(), nullptr);
    EXPECT_THROW(pc.Pages(3), rtl::EListError);
}

TEST_F(ComControlsTest, HiddenTabsCanBeActivatedFromCodeOnly) {
    TPageControl& pc = *form->PageControl1;
    TTabSheet* stock = pc.Pages(1);
    stock->setTabVisible(false);
    EXPECT_EQ(stock->TabIndex(), -1);
    // The tab index counts visible tabs only, so Press, at page index 2, moves up to tab 1 while
    // Stock has none.
    EXPECT_EQ(pc.Pages(2)->TabIndex(), 1);
    // The argument is a page index: it names the hidden Stock, and the click has no effect.
    pc.userSelectPage(1);
    EXPECT_EQ(pc.ActivePageIndex(), 0);
    pc.setActivePage(stock);
    EXPECT_EQ(pc.ActivePage(), stock);
    EXPECT_EQ(pc.TabIndex(), -1);
    // Going forward over visible tabs skips Stock. The second call goes backward from the first
    // page and wraps round to the last.
    EXPECT_EQ(pc.FindNextPage(pc.Pages(0), true, true), pc.Pages(2));
    EXPECT_EQ(pc.FindNextPage(pc.Pages(0), false, false), pc.Pages(2));
}

TEST_F(ComControlsTest, RemovingTheActivePageActivatesItsNeighbour) {
    TPageControl& pc = *form->PageControl1;
    // Fetched before the removal, because the pages behind the removed one move down an index.
    TTabSheet* press = pc.Pages(2);
    pc.setActivePageIndex(1);
    pc.Pages(1)->setPageControl(nullptr);
    EXPECT_EQ(pc.ActivePage(), press);
    press->setPageIndex(0);
    EXPECT_EQ(pc.Pages(0), press);
    EXPECT_EQ(press->PageIndex(), 0);
}

TEST_F(ComControlsTest, SpinEditReadsBadTextAsMinValueAndClampsValues) {
    TSpinEdit& spin = *form->SpinEdit1;
    EXPECT_EQ(spin.Text(), "0");
    spin.setMinValue(1);
    spin.setMaxValue(12);
    struct Case {
        std::string text;
        int value;
    };
    // A number typed outside the range reads as the nearer limit, as a value set is held.
    for (const Case& c : {Case{"7", 7}, Case{"abc", 1}, Case{"", 1}, Case{"99", 12}, Case{"$10", 12}, Case{"-4", 1}}) {
        // "$10" is hexadecimal for 16, which the upper limit brings down to 12; text that is no
        // number gives the lower limit.
        spin.setText(c.text);
        EXPECT_EQ(spin.Value(), c.value) << c.text;
    }
    spin.setValue(50);
    EXPECT_EQ(spin.Text(), "12");
    spin.userClickUp();
    EXPECT_EQ(spin.Value(), 12);
    // Equal limits mean no range at all, so -5 is kept although both limits are 1.
    spin.setMaxValue(1);
    spin.setValue(-5);
    EXPECT_EQ(spin.Text(), "-5");
}

TEST_F(ComControlsTest, UpDownShowsThousandsAndFollowsTheTypedText) {
    TUpDown& ud = *form->UpDown1;
    ud.setMax(5000);
    ud.setIncrement(500);
    ud.setAssociate(form->Edit1);
    ud.setPosition(1000);
    EXPECT_EQ(form->Edit1->Text(), "1,000");
    // The typed text is parsed with its thousands separator, so the next click steps from 2000 to
    // 2500.
    form->Edit1->userSetText("2,000");
    EXPECT_EQ(ud.Position(), 2000);
    ud.userClickUp();
    EXPECT_EQ(form->Edit1->Text(), "2,500");
    ud.setPosition(9999);
    EXPECT_EQ(ud.Position(), 5000);
    // With wrapping on, a step up from the maximum of 5000 lands on the minimum, 0.
    ud.setWrap(true);
    ud.userClickUp();
    EXPECT_EQ(ud.Position(), 0);
    ud.setThousands(false);
    ud.setPosition(4500);
    EXPECT_EQ(form->Edit1->Text(), "4500");
}

TEST_F(ComControlsTest, ScrollBarUserScrollStepsAndOnScrollMayAdjust) {
    TScrollBar& sb = *form->ScrollBar1;
    sb.setLargeChange(10);
    std::vector<int> changes;
    sb.OnChange = [&](TObject*) { changes.push_back(sb.Position()); };
    sb.userScroll(TScrollCode::scPageDown);
    sb.userScroll(TScrollCode::scLineDown);
    // The handler rounds the position down to a ten before it is applied: 57 becomes 50, and the
    // bottom, 100, stays.
    sb.OnScroll = [](TObject*, TScrollCode, int& pos) { pos = pos / 10 * 10; };
    sb.userScroll(TScrollCode::scTrack, 57);
    sb.userScroll(TScrollCode::scBottom);
    // The end of scrolling moves nothing and so adds no change to the list.
    sb.userScroll(TScrollCode::scEndScroll);
    EXPECT_EQ(changes, (std::vector<int>{10, 11, 50, 100}));
    // A maximum of 5 below the minimum of 10 is refused.
    EXPECT_THROW(sb.SetParams(0, 10, 5), rtl::Exception);
}

TEST_F(ComControlsTest, ProgressBarStaysInRangeAndStepItWraps) {
    TProgressBar& pb = *form->ProgressBar1;
    pb.setPosition(150);
    EXPECT_EQ(pb.Position(), 100);
    pb.setPosition(95);
    // The step of 10 would give 105; passing the end restarts at 0 and does not carry the 5 over.
    pb.StepIt();
    EXPECT_EQ(pb.Position(), 0);
    pb.StepIt();
    EXPECT_EQ(pb.Position(), 10);
}

TEST_F(ComControlsTest, StatusBarPanelsAndSimpleText) {
    TStatusBar& bar = *form->StatusBar1;
    EXPECT_EQ(bar.Align(), TAlign::alBottom);
    // Being aligned to the bottom stretches the bar to the form's width without any call to set
    // it.
    EXPECT_EQ(bar.Width(), form->Width());
    TStatusPanel* first = bar.Panels().Add();
    TStatusPanel* second = bar.Panels().Add();
    first->setText("Ready");
    second->setWidth(120);
    EXPECT_EQ(second->Index(), 1);
    // Deleting a panel shifts the later ones down, while the pointer to the second panel stays
    // valid.
    bar.Panels().Delete(0);
    EXPECT_EQ(bar.Panels()[0], second);
    EXPECT_THROW(bar.Panels().Delete(3), rtl::EListError);
    bar.setSimpleText("Saving...");
    EXPECT_EQ(bar.SimpleText(), "Saving...");
}

TEST_F(ComControlsTest, ToolBarArrangesButtonsAndGroupsCheckButtons) {
    TToolBar& bar = *form->ToolBar1;
    std::vector<TToolButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        auto* b = form->create<TToolButton>();
        // The form owns the buttons; it is the parent that puts them on the bar and into its
        // count.
        b->setParent(&bar);
        buttons.push_back(b);
    }
    buttons[1]->setStyle(TToolButtonStyle::tbsSeparator);
    for (int i : {2, 3}) {
        buttons[static_cast<size_t>(i)]->setStyle(TToolButtonStyle::tbsCheck);
        buttons[static_cast<size_t>(i)]->setGrouped(true);
    }
    bar.arrange();
    // A button is 23 wide and the separator 8, so the third starts at 23 + 8 = 31 and the fourth
    // at 31 + 23 = 54.
    EXPECT_EQ(buttons[2]->Left(), 31);
    EXPECT_EQ(buttons[3]->BoundsRect(), (TRect{54, 0, 77, 22}));
    buttons[2]->userClick();
    buttons[3]->userClick();
    EXPECT_FALSE(buttons[2]->Down());
    EXPECT_TRUE(buttons[3]->Down());
    // A second click on the pressed button of a group leaves it down, so one of the group stays
    // pressed.
    buttons[3]->userClick();
    EXPECT_TRUE(buttons[3]->Down());
    EXPECT_EQ(bar.ButtonCount(), 4);
}

}  // namespace
