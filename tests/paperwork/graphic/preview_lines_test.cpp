/*
 * Drives the preview's lines from the toolbar press through dragging, dropping, sizing, hovering,
 * editing and deleting. A line button makes or reuses a line and starts a drag; the drop on the
 * page places it, the first move after that starts the sizing, later moves stretch it, and a click
 * on the page ends it. Tests that skip a step check what the page then does. Menu commands depend
 * on shared state: the page menu shows what fits CurrentElement, while editing and deleting act on
 * HoveredElement. Coordinates are those of the scrolled page unless a comment says canvas.
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report4p.h"
#include "startup/startup_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using forms::TMouseButton;

constexpr const char* kClickedOnly =
    "Please note you need to drag a line across the dialog box, not click on this button.";
constexpr const char* kNothing = "No line or shape selected.";

// The order is left, top, width, height, the same as SetBounds takes, so an expected value reads
// like the call.
std::vector<int> bounds(const forms::TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The preview's page with elements put on it as publishing puts them, on a scripted host.
class PreviewLinesTest : public startup_test::StartupTest {
protected:
    // Message boxes are answered with OK by the host, so a test that raises one runs on and can
    // look at its text afterwards.
    PreviewLinesTest() { host->setAutoOk(true); }

    Treport1_p& p() { return *report1_p; }
    forms::TScrollBox& page() { return *report1_p->Frame31; }
    // Buttons are numbered from 1 here, while ToolButtons counts from 0.
    forms::TGlyphBitBtn& lineButton(int number) {
        return *report1_p->ToolButtons[static_cast<std::size_t>(number - 1)];
    }
    std::string status(int panel) { return report1_p->StatusBar1->Panels()[panel]->Text(); }

    // The line joins PreviewLines before hookElements runs, so that it is among the elements given
    // their handlers. The page holds it by unique_ptr, so the returned reference stays good when
    // later lines make the vector grow. PreviewUnchanged remains true, unlike after a toolbar
    // insert.
    forms::TShape& publishedLine(int left, int top, int width, int height, forms::TColor colour = forms::clBlack) {
        auto made = std::make_unique<forms::TShape>(nullptr, "Shape" + std::to_string(p().PreviewLines.size() + 1));
        made->setParkable(true);
        made->setParent(&page());
        made->SetBounds(left, top, width, height);
        made->setBrush({colour, forms::TBrushStyle::bsSolid});
        made->setPen({.Color = colour});
        p().PreviewLines.push_back(std::move(made));
        p().hookElements();
        return *p().PreviewLines.back();
    }
    // A line button pressed, the new line carried onto the page and let go at x, y.
    forms::TShape* dropNewLine(int button, int x, int y) {
        lineButton(button).userMouseDown(TMouseButton::mbLeft, 0, 5, 5);
        forms::TShape* added = p().NewLine;
        if (!added) return nullptr;
        EXPECT_TRUE(page().userDragOver(added, x, y, forms::TDragState::dsDragMove));
        page().userDragDrop(added, x, y);
        return added;
    }
    // The captions of the page menu's items that show when it opens.
    std::vector<std::string> menuShown() {
        // The items are shown or hidden as the menu opens, so it is opened here before they are
        // read.
        p().PopupMenu2->userPopup(&page(), 10, 10);
        std::vector<std::string> out;
        forms::TMenuItem* items = p().PopupMenu2->Items();
        for (int i = 0; i < items->Count(); ++i)
            if (items->Items(i)->Visible()) out.push_back(items->Items(i)->Caption());
        return out;
    }
};

TEST_F(PreviewLinesTest, ALineButtonTakesTheFirstParkedLineMadeBlackElseAppendsANewHookedLine) {
    publishedLine(10, 10, 100, 2);
    forms::TShape& parked = publishedLine(10, 40, 100, 4, forms::clRed);
    // Parking by hand does the same as deleting: the control stays in the vector, free for the
    // next button press.
    parked.setTop(paperwork::kParkedTop);
    ASSERT_TRUE(p().PreviewUnchanged);

    forms::TShape* reused = dropNewLine(2, 50, 60);
    ASSERT_EQ(reused, &parked);
    EXPECT_EQ(p().PreviewLines.size(), 2u);
    EXPECT_EQ(reused->Name(), "Shape2");
    // Button 2 gives a start size of 30 x 2. The old width of 100, the height of 4 and the red are
    // all replaced.
    EXPECT_EQ(bounds(*reused), (std::vector<int>{50, 60, 30, 2}));
    EXPECT_EQ(reused->Brush().Color, forms::clBlack);
    EXPECT_EQ(reused->Pen().Color, forms::clBlack);
    EXPECT_TRUE(reused->Dragging());
    EXPECT_EQ(p().CurrentElement, reused);
    EXPECT_FALSE(p().PreviewUnchanged);
    // Ends the sizing of the reused line, so the next button starts from a clean state.
    page().userClick();

    forms::TShape* made = dropNewLine(8, 300, 200);
    ASSERT_EQ(p().PreviewLines.size(), 3u);
    EXPECT_EQ(made, p().PreviewLines[2].get());
    EXPECT_EQ(made->Name(), "Shape3");
    // Button 8 makes an upright line, so the 30 is now the height, and NewLineDirection is 2.
    EXPECT_EQ(bounds(*made), (std::vector<int>{300, 200, 3, 30}));
    EXPECT_EQ(made->Parent(), &page());
    EXPECT_EQ(p().NewLineDirection, 2);
    page().userClick();
    made->userMouseMove(0, 1, 1);
    EXPECT_EQ(p().HoveredElement, made) << "a new line answers the pointer";
    for (const auto& line : p().PreviewLines) EXPECT_GT(line->Top(), -2000);
    // The new line reaches furthest down: 200 + 30 = 230, against 62 and 12 for the others.
    EXPECT_EQ(p().lowestBottom(), 230);
}

TEST_F(PreviewLinesTest, ALineStretchedLeftOfItsStartEndsWithItsLeftEndAtThePointer) {
    forms::TShape* added = dropNewLine(1, 200, 100);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(status(0), "Left (No. of Screen Pixels): 200");
    EXPECT_EQ(status(1), "Top (No. of Screen Pixels): 100");
    page().userMouseMove(0, 200, 110);
    EXPECT_EQ(p().LineSizingState, 2);
    EXPECT_EQ(added->Width(), 30) << "the first move only starts the sizing";
    // The width is the pointer's distance from the start, 120 - 200 = -80, and it stays negative
    // while the line is being sized.
    page().userMouseMove(0, 120, 100);
    EXPECT_EQ(added->Width(), -80);
    EXPECT_EQ(page().Cursor(), forms::TCursor::crSizeWE);
    page().userClick();
    EXPECT_EQ(p().NewLine, nullptr);
    EXPECT_EQ(p().LineSizingState, 0);
    // After this move the line is turned round: its left is 200 - 80 = 120 and its width 80. The
    // line is no longer being sized, so the move's own position of 500, 400 has no effect on it.
    page().userMouseMove(0, 500, 400);
    EXPECT_EQ(bounds(*added), (std::vector<int>{120, 100, 80, 1}));
    EXPECT_FALSE(p().LineNormalisePending);
    EXPECT_TRUE(host->boxTexts().empty());
}

TEST_F(PreviewLinesTest, AButtonOnlyClickedIsToldAtTheNextMoveAndItsLineStaysParkedForTheNext) {
    lineButton(1).userMouseDown(TMouseButton::mbRight, 0, 5, 5);
    ASSERT_EQ(p().PreviewLines.size(), 1u);
    // The press cannot know whether a drag will follow, so the message waits for the next move
    // over the page. The second move shows that it comes only once.
    const auto boxes = host->boxTextsDuring([&] {
        page().userMouseMove(0, 30, 30);
        page().userMouseMove(0, 40, 30);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{kClickedOnly});
    EXPECT_EQ(p().NewLine, nullptr);
    EXPECT_EQ(p().LineSizingState, 0);
    EXPECT_LT(p().PreviewLines[0]->Top(), -2000);
    // The line that was never dropped is taken again, so the count stays at one and clicked
    // buttons do not pile up lines.
    dropNewLine(1, 10, 10);
    EXPECT_EQ(p().PreviewLines.size(), 1u);
}

TEST_F(PreviewLinesTest, ADeletedLineLeavesThePageWhateverTheScroll) {
    forms::TControlScrollBar& scroll = page().VertScrollBar();
    scroll.setPosition(2000);
    forms::TShape* added = dropNewLine(3, 100, 300);  // canvas top 2300: page 2
    page().userMouseMove(0, 100, 310);
    page().userMouseMove(0, 400, 310);
    page().userClick();
    scroll.setPosition(0);
    EXPECT_EQ(p().no_of_pages(), 2);

    scroll.setPosition(2000);
    added->userMouseMove(0, 1, 1);
    EXPECT_TRUE(host->boxTextsDuring([&] { p().MenuItem3->Click(); }).empty()) << "deleting asks nothing";
    // Going back from 2000 to 0 moves what is on the page down by 2000. A deleted line has to stay
    // above -2000 even then, or it would come back into view and count towards the pages.
    scroll.setPosition(0);
    EXPECT_LT(added->Top(), -2000);
    // With its only line parked the page counts as empty: the lowest bottom is 0, and one page is
    // still reported.
    EXPECT_EQ(p().lowestBottom(), 0);
    EXPECT_EQ(p().no_of_pages(), 1);
    EXPECT_EQ(p().PreviewLines.size(), 1u);
}

TEST_F(PreviewLinesTest, LinesMovedEditedOrDeletedLeaveThePageUnchangedAndWorkWithTheToolbarDisabled) {
    forms::TShape& line = publishedLine(50, 50, 200, 2);
    p().buttonenabled(false);
    // With the toolbar disabled the press adds no line at all, not even a parked one.
    lineButton(1).userMouseDown(TMouseButton::mbLeft, 0, 5, 5);
    EXPECT_EQ(p().NewLine, nullptr);
    EXPECT_EQ(p().PreviewLines.size(), 1u);

    line.userMouseDown(TMouseButton::mbLeft, 0, 3, 1);
    EXPECT_TRUE(line.Dragging());
    // The pointer's place becomes the line's left and top as it is; the 3, 1 at which the line was
    // held is not taken off.
    EXPECT_TRUE(page().userDragOver(&line, 70, 80, forms::TDragState::dsDragMove));
    page().userDragDrop(&line, 70, 80);
    EXPECT_EQ(bounds(line), (std::vector<int>{70, 80, 200, 2}));

    line.userMouseMove(0, 1, 1);
    host->onModal("report4p", [](forms::TForm&) {
        // Edit1 is the thickness, which for a level line is its height.
        report4p->Edit1->userSetText("3");
        report4p->Button1->userClick();
    });
    p().MenuItem1->Click();
    EXPECT_EQ(line.Height(), 3);
    p().MenuItem3->Click();
    EXPECT_LT(line.Top(), -2000);
    // Moving, editing and deleting a line do not clear the flag, while adding one from a button
    // does.
    EXPECT_TRUE(p().PreviewUnchanged);
}

TEST_F(PreviewLinesTest, LinePropertiesShowThePagesPositionAndTheSameValuesLeaveTheLineInPlace) {
    page().VertScrollBar().setPosition(1500);
    // Being higher than it is wide makes the line vertical, so the dialog gives the width of 2 as
    // thickness and the height of 90 as length.
    forms::TShape& line = publishedLine(120, 800, 2, 90, forms::clBlue);  // canvas top 2300
    line.userMouseMove(0, 1, 1);
    std::vector<std::string> shown;
    host->onModal("report4p", [&](forms::TForm& f) {
        auto& d = static_cast<Treport4p&>(f);
        shown = {d.Caption(), d.Edit1->Text(), d.Edit2->Text(), d.Edit3->Text(), d.Edit4->Text()};
        EXPECT_LT(d.Edit2->Top(), d.Edit1->Top()) << "the length row comes first";
        EXPECT_EQ(d.Shape1->Brush().Color, forms::clBlue);
        d.Button1->userClick();
    });
    p().MenuItem1->Click();
    // The top is shown from the start of the canvas, 1500 + 800 = 2300. OK with the same values
    // has to take the scroll off again, or the line would jump by 1500.
    EXPECT_EQ(shown, (std::vector<std::string>{"Vertical Line Properties", "2", "90", "120", "2300"}));
    EXPECT_EQ(bounds(line), (std::vector<int>{120, 800, 2, 90}));
    EXPECT_EQ(line.Brush().Color, forms::clBlue);

    host->onModal("report4p", [](forms::TForm&) {
        report4p->Edit4->userSetText("1180");
        // The colour passes through the brush of the dialog's sample, and the line's pen takes it
        // from there.
        report4p->Shape1->setBrush({forms::clRed, forms::TBrushStyle::bsSolid});
        report4p->Button1->userClick();
    });
    p().MenuItem1->Click();
    // A canvas top of 1180 lies above the visible part, so the control's top is negative, -320,
    // which is still far from parked.
    EXPECT_EQ(line.Top(), 1180 - 1500);
    EXPECT_EQ(line.Pen().Color, forms::clRed);

    host->onModal("report4p", [](forms::TForm&) {
        report4p->Edit2->userSetText("long");
        report4p->Button1->userClick();
        // A bad length keeps the dialog open after OK, so the script has to cancel it. The line
        // keeps its length of 90.
        report4p->Button2->userClick();
    });
    EXPECT_EQ(host->boxTextsDuring([&] { p().MenuItem1->Click(); }), std::vector<std::string>{"Invalid Length"});
    EXPECT_EQ(line.Height(), 90);
}

TEST_F(PreviewLinesTest, ThePageMenuOffersWhatCanBeDoneToTheCurrentElement) {
    const std::vector<std::string> lineItems{"Edit Line...", "Delete Line..."};
    const std::vector<std::string> nothing{"Nothing Selected, or Cannot be Edited"};
    forms::TShape& line = publishedLine(10, 10, 50, 2);
    p().CurrentElement = &line;
    EXPECT_EQ(menuShown(), lineItems);
    EXPECT_EQ(p().CurrentTableNumber, 5);

    forms::TShape shape(nullptr, "Shapec1");
    // The pen mode is set as the shape dialog sets it; the chart bar further down is also a TShape
    // but lacks it, and is offered no items.
    shape.setPen({.Mode = forms::TPenMode::pmMask});
    struct Kind {
        forms::TShapeType type;
        std::vector<std::string> items;
    };
    for (const Kind& k :
         {Kind{forms::TShapeType::stRectangle, {"Edit Rectangle...", "Delete Rectangle"}},
          Kind{forms::TShapeType::stRoundRect, {"Edit Rounded Rectangle...", "Delete Rounded Rectangle"}},
          Kind{forms::TShapeType::stCircle, {"Edit Circle...", "Delete Circle"}},
          Kind{forms::TShapeType::stEllipse, {"Edit Ellipse...", "Delete Ellipse"}}}) {
        shape.setShape(k.type);
        p().CurrentElement = &shape;
        EXPECT_EQ(menuShown(), k.items);
    }

    // A chart bar taken over by a line button is the current element but no line to edit.
    p().CurrentElement = &line;
    // Opens the menu with the line's items first, so each check below also proves that they are
    // hidden again.
    menuShown();
    forms::TShape bar(nullptr, "ShapeX3");
    forms::TRichEdit text(nullptr, "Richedit1");
    for (forms::TControl* other : std::vector<forms::TControl*>{&bar, &text, nullptr}) {
        p().CurrentElement = other;
        EXPECT_EQ(menuShown(), nothing);
    }

    // Hovered, then the pointer left it: the menu still offers the line, but nothing is under the
    // pointer to edit or delete.
    line.userMouseMove(0, 2, 1);
    page().userMouseMove(0, 300, 300);
    EXPECT_EQ(menuShown(), lineItems);
    EXPECT_EQ(host->boxTextsDuring([&] { p().MenuItem1->Click(); }), std::vector<std::string>{kNothing});
    EXPECT_EQ(host->boxTextsDuring([&] { p().MenuItem3->Click(); }), std::vector<std::string>{kNothing});
    EXPECT_EQ(line.Top(), 10);
}

TEST_F(PreviewLinesTest, EveryKindFollowsTheDragAndAShapesOwnCaptionTravelsWithIt) {
    // The text is never put into PreviewTexts: the drag moves the control it is handed, without
    // looking it up.
    auto text = std::make_unique<forms::TRichEdit>(nullptr, "Richedit1");
    text->setParent(&page());
    EXPECT_TRUE(page().userDragOver(text.get(), 120, 130, forms::TDragState::dsDragMove));
    EXPECT_EQ((std::vector<int>{text->Left(), text->Top()}), (std::vector<int>{120, 130}));
    EXPECT_EQ(status(1), "Top (No. of Screen Pixels): 130");
    forms::TImage image(nullptr, "image1");
    page().userDragOver(&image, 5, 6, forms::TDragState::dsDragMove);
    EXPECT_EQ((std::vector<int>{image.Left(), image.Top()}), (std::vector<int>{5, 6}));
    forms::TLabel notDragged(nullptr, "Labelc1");
    // A caption cannot be dragged by itself; it moves only with its shape.
    EXPECT_FALSE(page().userDragOver(&notDragged, 5, 6, forms::TDragState::dsDragMove));

    for (int n = 1; n <= 2; ++n) {
        auto shape = std::make_unique<forms::TShape>(nullptr, "Shapec" + std::to_string(n));
        shape->setPen({.Width = 2, .Mode = forms::TPenMode::pmMask});
        shape->SetBounds(0, 0, 100, 50);
        p().PreviewShapes.push_back(std::move(shape));
        auto caption = std::make_unique<forms::TLabel>(nullptr, "Labelc" + std::to_string(n));
        caption->SetBounds(0, 0, 40, 13);
        p().PreviewCaptions.push_back(std::move(caption));
    }
    forms::TLabel& second = *p().PreviewCaptions[1];
    second.setAlignment(forms::TAlignment::taRightJustify);
    page().userDragOver(p().PreviewShapes[1].get(), 10, 20, forms::TDragState::dsDragMove);
    // The right end stays inside the border and margin: 10 + 100 - 2 - 8 - 40 = 60. The top is 20
    // + 25 - 6 = 39, with each height halved by itself in whole pixels; half of 50 - 13 would give
    // 38.
    EXPECT_EQ((std::vector<int>{second.Left(), second.Top()}), (std::vector<int>{60, 39}));
    EXPECT_EQ((std::vector<int>{p().PreviewCaptions[0]->Left(), p().PreviewCaptions[0]->Top()}),
              (std::vector<int>{0, 0}));
    second.setAlignment(forms::TAlignment::taCenter);
    page().userDragOver(p().PreviewShapes[1].get(), 100, 200, forms::TDragState::dsDragMove);
    // Centred, the left is 100 + 50 - 20 = 130, and the top is again 19 below the shape's, at 219.
    EXPECT_EQ((std::vector<int>{second.Left(), second.Top()}), (std::vector<int>{130, 219}));

    // A line takes the drop, and what is dropped there stays where the page last put it.
    forms::TShape& line = publishedLine(200, 200, 100, 2);
    EXPECT_TRUE(line.userDragOver(text.get(), 3, 1, forms::TDragState::dsDragMove));
    EXPECT_EQ((std::vector<int>{text->Left(), text->Top()}), (std::vector<int>{120, 130}));
    // The tab sheet accepts a line but no text, and it does not move the line. The cursor it sets
    // on the form lasts until the drop on the page below.
    EXPECT_TRUE(p().TabSheet1->userDragOver(&line, 5, 460, forms::TDragState::dsDragMove));
    EXPECT_EQ(p().Cursor(), forms::TCursor::crDrag);
    EXPECT_FALSE(p().TabSheet1->userDragOver(text.get(), 5, 460, forms::TDragState::dsDragMove));
    EXPECT_EQ(bounds(line), (std::vector<int>{200, 200, 100, 2}));
    page().userDragDrop(text.get(), 120, 130);
    EXPECT_EQ(p().Cursor(), forms::TCursor::crDefault);
}

TEST_F(PreviewLinesTest, TheHintStandsBesideTheHoveredLineAndThePageTakesItAway) {
    struct Case {
        int left, top, outlineLeft, outlineTop;
    };
    forms::TShape& line = publishedLine(0, 0, 30, 1);
    // Near the lower right corner the hint goes to the left of the line and 51 above it. With room
    // to spare it stands 48 to the right and 13 below.
    for (const Case& c : {Case{800, 440, 471, 389}, Case{100, 100, 148, 113}}) {
        line.SetBounds(c.left, c.top, 30, 1);
        line.userMouseMove(0, 1, 0);
        EXPECT_EQ((std::vector<int>{p().HintOutline->Left(), p().HintOutline->Top()}),
                  (std::vector<int>{c.outlineLeft, c.outlineTop}));
        EXPECT_EQ((std::vector<int>{p().HintPanel->Left(), p().HintPanel->Top()}),
                  (std::vector<int>{c.outlineLeft + 2, c.outlineTop + 2}));
        EXPECT_TRUE(p().HintPanel->Visible());
    }
    EXPECT_EQ(p().HoveredElement, &line);
    EXPECT_EQ(p().LastHoveredElement, &line);
    EXPECT_EQ(p().CurrentElement, &line);
    EXPECT_TRUE(p().PreviewUnchanged) << "the pointer over a line changes nothing";

    auto text = std::make_unique<forms::TRichEdit>(nullptr, "Richedit1");
    text->setBorderStyle(forms::TBorderStyle::bsSingle);
    p().PreviewTexts.push_back(std::move(text));
    // Moving over the bare page clears the hover, sends the hint off the page by its top, and
    // takes the border from every text, here the one just added.
    page().userMouseMove(0, 5, 5);
    EXPECT_EQ(p().HoveredElement, nullptr);
    EXPECT_EQ(p().LastHoveredElement, &line) << "kept when the pointer leaves the line";
    EXPECT_LT(p().HintPanel->Top(), -2000);
    EXPECT_LT(p().HintOutline->Top(), -2000);
    EXPECT_EQ(p().PreviewTexts[0]->BorderStyle(), forms::TBorderStyle::bsNone);

    // While a line is placed, hovering another changes only the hovered one, and the page forgets
    // the line last hovered.
    forms::TShape* added = dropNewLine(1, 10, 10);
    line.userMouseMove(0, 1, 0);
    EXPECT_EQ(p().HoveredElement, &line);
    EXPECT_EQ(p().CurrentElement, added);
    EXPECT_EQ(p().LastHoveredElement, &line);
    page().userMouseMove(0, 20, 12);
    EXPECT_EQ(p().LastHoveredElement, nullptr);
}

}  // namespace
