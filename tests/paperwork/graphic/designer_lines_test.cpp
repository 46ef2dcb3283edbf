/*
 * Drives the designer's lines and shapes with scripted mouse and drag events and checks bounds,
 * cursors, menus and messages. A new line goes through a fixed sequence: a button press sets
 * NewLine, dragging over a canvas positions it, LineSizingState goes from 1 to 2 at the first
 * move, later moves stretch it, and a click ends it. HoveredElement and CurrentElement are kept
 * apart: the canvas menu is built from the current one, while its Edit and Delete items need a
 * hovered one. The forms are shared, so a placement left open carries into whatever follows.
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/caption_placement.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report4.h"
#include "startup/startup_fixture.h"

#include <string>
#include <vector>

namespace {

using forms::TMouseButton;

// The text says 100, but a section is full at 99 new lines, since slot 1 is not given out.
constexpr const char* kTooMany = "You cannot enter more than 100 different lines";
constexpr const char* kClickedOnly =
    "Please note you need to drag a line across the dialog box, not click on this button.";
constexpr const char* kNothing = "No Line or Shape selected.";

// The designer's Header canvas with empty pools, on a scripted host.
class DesignerLinesTest : public startup_test::StartupTest {
protected:
    DesignerLinesTest() {
        report1->loadarrays();
        host->setAutoOk(true);
    }
    Treport1::Section& header() { return report1->Sections[0]; }
    // Frame22 is the Header's canvas and Frame24 the Footer's; cursor checks use this one even
    // when the line is on another tab.
    forms::TScrollBox& canvas() { return *report1->Frame22; }
    // Numbered from 1 like the slots, so line(2), the first one handed out, is Shape[1].
    forms::TShape& line(int number) { return *header().Shape[static_cast<std::size_t>(number - 1)]; }
    std::string status(int panel) { return report1->StatusBar1->Panels()[panel]->Text(); }
    // A line button pressed, carried onto the Header canvas and let go at x, y.
    forms::TShape* dropNewLine(int button, int x, int y, TMouseButton with = TMouseButton::mbLeft) {
        // Buttons are numbered from 1 here and from 0 in the array. The result is null when the
        // press handed out no line. The drop does not end the placement: NewLine stays set and the
        // sizing still waits for its first move, so the caller has to move and click to finish it.
        report1->BitBtn[static_cast<std::size_t>(button - 1)]->userMouseDown(with, 0, 5, 5);
        forms::TShape* added = report1->NewLine;
        if (!added) return nullptr;
        EXPECT_TRUE(canvas().userDragOver(added, x, y, forms::TDragState::dsDragMove));
        canvas().userDragDrop(added, x, y);
        return added;
    }
    // These are the control's own bounds, which on a scrolled canvas differ from the stored
    // position.
    void place(forms::TControl& c, int left, int top, int width, int height) { c.SetBounds(left, top, width, height); }
    // The captions of the canvas menu's items that show when it opens.
    std::vector<std::string> menuShown() {
        // Opening the menu is what sets which items are visible, so the items are read after it
        // and not before.
        report1->PopupMenu2->userPopup(&canvas(), 10, 10);
        std::vector<std::string> out;
        forms::TMenuItem* items = report1->PopupMenu2->Items();
        for (int i = 0; i < items->Count(); ++i)
            if (items->Items(i)->Visible()) out.push_back(items->Items(i)->Caption());
        return out;
    }
};

TEST_F(DesignerLinesTest, ANewLineFollowsTheDragThenStretchesUntilTheClickAndIsNormalisedAfter) {
    // Started with the right button, to show that a new line does not depend on which button is
    // pressed.
    forms::TShape* added = dropNewLine(1, 50, 60, TMouseButton::mbRight);
    ASSERT_EQ(added, &line(2)) << "slot 1 is never handed out";
    EXPECT_TRUE(added->Dragging());
    EXPECT_EQ(report1->CurrentElement, added);
    // The first button's line is 30 x 1, and its corner stands where the drag last passed over the
    // canvas.
    EXPECT_EQ((std::vector<int>{added->Left(), added->Top(), added->Width(), added->Height()}),
              (std::vector<int>{50, 60, 30, 1}));
    EXPECT_EQ(status(0), "Left (No. of Screen Pixels): 50");
    EXPECT_EQ(status(1), "Top (No. of Screen Pixels): 60");
    EXPECT_EQ(report1->LineSizingState, 1);

    canvas().userMouseMove(0, 50, 70);
    EXPECT_EQ(report1->LineSizingState, 2);
    EXPECT_EQ(added->Width(), 30) << "the first move only starts the sizing";
    EXPECT_EQ(canvas().Cursor(), forms::TCursor::crDefault);
    canvas().userMouseMove(0, 20, 60);
    // The width is the pointer less the start: 20 - 50 = -30. Negative widths are allowed while
    // the line is being stretched.
    EXPECT_EQ(added->Width(), -30);
    EXPECT_EQ(canvas().Cursor(), forms::TCursor::crSizeWE);
    canvas().userClick();
    EXPECT_EQ(report1->LineSizingState, 0);
    EXPECT_EQ(report1->NewLine, nullptr);
    // The click ends the sizing but leaves the width negative; the turning round waits for the
    // next move.
    EXPECT_EQ(added->Width(), -30);

    canvas().userMouseMove(0, 400, 300);
    // Turned round without moving on the canvas: the left becomes 50 - 30 = 20 and the width 30.
    // The pointer at 400, 300 no longer matters, as the placement is over.
    EXPECT_EQ((std::vector<int>{added->Left(), added->Width()}), (std::vector<int>{20, 30}));
    EXPECT_FALSE(report1->LineNormalisePending);
    EXPECT_TRUE(host->boxTexts().empty());
}

TEST_F(DesignerLinesTest, AVerticalLineStretchesDownAndItsButtonsActOnEveryTab) {
    report1->PageControl1->setActivePage(report1->TabSheet3);
    report1->BitBtn[27]->userMouseDown(TMouseButton::mbLeft, 0, 1, 1);  // BitBtn28: 3 x 30 on the Footer
    forms::TShape* added = report1->NewLine;
    ASSERT_EQ(added, report1->Sections[2].Shape[1]);
    // A direction of 2 is a vertical line, stretched by its height.
    EXPECT_EQ(report1->NewLineDirection, 2);
    report1->Frame24->userDragOver(added, 100, 40, forms::TDragState::dsDragMove);
    report1->Frame24->userMouseMove(0, 300, 41);
    report1->Frame24->userMouseMove(0, 300, 240);
    // The first move just starts the sizing, the second gives 240 - 40 = 200. The pointer's x of
    // 300 leaves the thickness at 3.
    EXPECT_EQ((std::vector<int>{added->Width(), added->Height()}), (std::vector<int>{3, 200}));
    // The cursor changes on the Header's canvas as well, although the line is on the Footer.
    EXPECT_EQ(report1->Frame22->Cursor(), forms::TCursor::crSizeNS);
}

TEST_F(DesignerLinesTest, AHorizontalLineStretchedBackBelowItsThicknessIsFinishedAlongItsHeight) {
    forms::TShape* added = dropNewLine(3, 100, 100);  // 30 x 3
    canvas().userMouseMove(0, 100, 150);
    canvas().userMouseMove(0, 102, 150);
    ASSERT_EQ(added->Width(), 2);
    canvas().userClick();
    // The line is 2 wide, less than its thickness of 3, so the click finishes it along the other
    // side: the pointer's y of 150 less the top of 100 gives a height of 50, and the width stays
    // at 2.
    EXPECT_EQ((std::vector<int>{added->Width(), added->Height()}), (std::vector<int>{2, 50}));
}

TEST_F(DesignerLinesTest, NinetyNineLinesFillASectionAndSlotOneIsNeverHandedOut) {
    // Starts at 2, leaving slot 1 free, so the refusal below cannot be put down to a pool with no
    // free slot at all.
    for (int n = 2; n <= 100; ++n) place(line(n), 10, 10 + n, 30, 1);
    const auto boxes = host->boxTextsDuring([&] { report1->BitBtn[0]->userMouseDown(TMouseButton::mbLeft, 0, 1, 1); });
    EXPECT_EQ(boxes, std::vector<std::string>{kTooMany});
    EXPECT_EQ(report1->NewLine, nullptr);
    EXPECT_EQ(report1->LineSizingState, 0);
    EXPECT_TRUE(paperwork::isFreeSlot(line(1)));
    // The refused press must not have started a drag on a line that was already there.
    for (int n = 1; n <= 100; ++n) EXPECT_FALSE(line(n).Dragging());

    report1->PageControl1->setActivePage(report1->TabSheet2);
    // Each section has ten line buttons, so index 10 is the first of the second section, whose own
    // pool is still empty and gives out its slot 2.
    report1->BitBtn[10]->userMouseDown(TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(report1->NewLine, report1->Sections[1].Shape[1]);
}

// A press alone starts a placement, but without a drag over a canvas the line stays in its parked
// place. The first plain move gives the message and drops the placement, so the second move is
// silent and slot 2 can be handed out again.
TEST_F(DesignerLinesTest, AButtonOnlyClickedIsToldOnceAtTheNextMoveAndLeavesTheSlotFree) {
    report1->BitBtn[0]->userMouseDown(TMouseButton::mbLeft, 0, 1, 1);
    const auto boxes = host->boxTextsDuring([&] {
        canvas().userMouseMove(0, 30, 30);
        canvas().userMouseMove(0, 40, 30);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{kClickedOnly});
    EXPECT_EQ(report1->NewLine, nullptr);
    EXPECT_EQ(report1->LineSizingState, 0);
    EXPECT_TRUE(paperwork::isFreeSlot(line(2)));
}

TEST_F(DesignerLinesTest, ElementsFollowTheDragAndAShapesCaptionTravelsWithIt) {
    forms::TRichEdit& text = *header().RichEdit[0];
    place(text, 10, 10, 80, 20);
    EXPECT_TRUE(canvas().userDragOver(&text, 120, 130, forms::TDragState::dsDragMove));
    EXPECT_EQ((std::vector<int>{text.Left(), text.Top()}), (std::vector<int>{120, 130}));
    forms::TImage& image = *header().Image[0];
    canvas().userDragOver(&image, 5, 6, forms::TDragState::dsDragMove);
    EXPECT_EQ((std::vector<int>{image.Left(), image.Top()}), (std::vector<int>{5, 6}));

    // A shape and its caption are paired by index, so both must come from the same slot.
    forms::TShape& shape = *header().Shapec[3];
    forms::TLabel& caption = *header().Labelc[3];
    place(shape, 0, 0, 100, 50);
    forms::TPen pen = shape.Pen();
    pen.Width = 2;
    shape.setPen(pen);
    place(caption, 0, 0, 40, 13);
    caption.setAlignment(forms::TAlignment::taRightJustify);
    canvas().userDragOver(&shape, 10, 20, forms::TDragState::dsDragMove);
    // The shape now spans 10 to 110 across. The right-justified caption, 40 wide, ends 10 short of
    // that edge: 110 - 40 - 10 = 60.
    EXPECT_EQ((std::vector<int>{caption.Left(), caption.Top()}), (std::vector<int>{60, 39}));

    // A line takes the drop, and what is dropped there stays where the canvas last put it.
    place(line(5), 200, 200, 100, 2);
    // The line must accept the drag, or nothing could be let go on top of it, but the 3, 1 are its
    // own coordinates and must not be taken as a canvas position.
    EXPECT_TRUE(line(5).userDragOver(&text, 3, 1, forms::TDragState::dsDragMove));
    EXPECT_EQ((std::vector<int>{text.Left(), text.Top()}), (std::vector<int>{120, 130}));

    // Set by hand, so that the drop's return to the default cursor can be seen.
    report1->setCursor(forms::TCursor::crDrag);
    line(5).userDragDrop(&text, 3, 1);
    EXPECT_EQ((std::vector<int>{text.Left(), text.Top()}), (std::vector<int>{120, 130}));
    EXPECT_EQ(report1->Cursor(), forms::TCursor::crDefault);
}

// Something carried across a line while a new line is being placed: the new line reaches the
// pointer's place on the canvas along its own direction, never back over its start; a new shape
// and a placement that has ended change nothing. Every line of every section answers.
TEST_F(DesignerLinesTest, ANewLineReachesThePointerWhileSomethingIsCarriedAcrossALine) {
    struct Case {
        const char* what;
        int button;  // a line button of the section; 0: a new shape is being placed; -1: nothing is
        int section;
        forms::TPoint start;        // where the canvas last put the carried element
        forms::TPoint inside;       // the pointer inside the crossed line, which stands at 200, 200
        std::vector<int> expected;  // the carried element's bounds
    };
    const Case cases[] = {
        {"horizontal, pointer past its start", 1, 0, {100, 50}, {40, 1}, {100, 50, 140, 1}},
        {"horizontal on the Footer's canvas", 3, 2, {100, 50}, {10, 0}, {100, 50, 110, 3}},
        {"horizontal, pointer before its start", 1, 1, {300, 50}, {0, 1}, {300, 50, 30, 1}},
        {"vertical, pointer below its start", 6, 0, {100, 50}, {50, 1}, {100, 50, 1, 151}},
        {"vertical, pointer above its start", 7, 2, {100, 250}, {50, 1}, {100, 250, 2, 30}},
        {"a new shape keeps its size", 0, 0, {100, 50}, {90, 1}, {100, 50, 100, 50}},
        {"no placement under way", -1, 0, {100, 50}, {90, 1}, {100, 50, 30, 1}},
    };
    forms::TTabSheet* const pages[] = {report1->TabSheet1, report1->TabSheet2, report1->TabSheet3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        report1->loadarrays();
        report1->PageControl1->setActivePage(pages[c.section]);
        Treport1::Section& section = report1->Sections[static_cast<std::size_t>(c.section)];
        forms::TShape& crossed = *section.Shape[40];
        place(crossed, 200, 200, 300, 2);
        forms::TShape* carried = section.Shape[1];
        if (c.button > 0) {
            // Ten buttons per section: button 3 on the Footer is index 3 - 1 + 20 = 22.
            report1->BitBtn[static_cast<std::size_t>(c.button - 1 + 10 * c.section)]->userMouseDown(
                TMouseButton::mbLeft, 0, 5, 5);
            carried = report1->NewLine;
        } else if (c.button == 0) {
            carried = section.Shapec[0];
            carried->setPen({.Mode = forms::TPenMode::pmMask});
            place(*carried, 0, 0, 100, 50);
            // Puts the shape in NewLine directly instead of going through a button, so a placement
            // is under way that is not a line's.
            report1->NewLine = carried;
        } else {
            place(*carried, 0, 0, 30, 1);
        }
        ASSERT_NE(carried, nullptr);
        // The canvas positions the element first; the crossed line's handler then works from that
        // start.
        section.frame->userDragOver(carried, c.start.X, c.start.Y, forms::TDragState::dsDragMove);
        EXPECT_TRUE(crossed.userDragOver(carried, c.inside.X, c.inside.Y, forms::TDragState::dsDragMove));
        EXPECT_EQ((std::vector<int>{carried->Left(), carried->Top(), carried->Width(), carried->Height()}), c.expected);
        EXPECT_EQ((std::vector<int>{crossed.Left(), crossed.Top(), crossed.Width(), crossed.Height()}),
                  (std::vector<int>{200, 200, 300, 2}));
        // The cases share one designer, so the drag and the placement are ended by hand; otherwise
        // the next case would begin with this line still being placed.
        carried->EndDrag(false);
        report1->NewLine = nullptr;
        report1->LineSizingState = 0;
    }
}

TEST_F(DesignerLinesTest, TheBareWindowTakesALineOrShapeWithTheDragCursorButNoText) {
    forms::TShape& carried = line(2);
    EXPECT_TRUE(report1->userDragOver(&carried, 500, 20, forms::TDragState::dsDragMove));
    EXPECT_EQ(report1->Cursor(), forms::TCursor::crDrag);
    EXPECT_TRUE(report1->TabSheet1->userDragOver(&carried, 5, 460, forms::TDragState::dsDragMove));
    // The carried line belongs to the Header, and the page of another section refuses it.
    EXPECT_FALSE(report1->TabSheet2->userDragOver(&carried, 5, 460, forms::TDragState::dsDragMove));
    EXPECT_FALSE(report1->userDragOver(header().RichEdit[0], 500, 20, forms::TDragState::dsDragMove));
    // Accepting the drag outside a canvas does not move the line, so its slot still counts as
    // free.
    EXPECT_TRUE(paperwork::isFreeSlot(carried));
}

// Either button makes the line current, so the menu has something to act on, but a right press
// must not pick the line up.
TEST_F(DesignerLinesTest, APressOnALineSelectsItAndOnlyTheLeftButtonDragsIt) {
    place(line(7), 100, 100, 60, 2);
    line(7).userMouseDown(TMouseButton::mbRight, 0, 3, 1);
    EXPECT_EQ(report1->CurrentElement, &line(7));
    EXPECT_FALSE(line(7).Dragging());
    line(7).userMouseDown(TMouseButton::mbLeft, 0, 3, 1);
    EXPECT_TRUE(line(7).Dragging());
}

TEST_F(DesignerLinesTest, TheHintStandsBesideTheLineAndKeepsInsideTheCanvas) {
    struct Case {
        int left, top, outlineLeft, outlineTop;
    };
    // Near the right and bottom edges the outline goes to the left and above: 800 - 246 = 554 and
    // 400 - 48 = 352. With room it goes to the right and below: 100 + 48 = 148 and 100 + 13 = 113.
    for (const Case& c : {Case{800, 400, 554, 352}, Case{100, 100, 148, 113}}) {
        place(line(9), c.left, c.top, 30, 1);
        line(9).userMouseMove(0, 1, 0);
        // The hint panels of all three sections are moved together, whichever section the line is
        // in.
        for (const Treport1::Section& s : report1->Sections) {
            EXPECT_EQ((std::vector<int>{s.Panel2->Left(), s.Panel2->Top()}),
                      (std::vector<int>{c.outlineLeft, c.outlineTop}));
            EXPECT_EQ((std::vector<int>{s.Panel1->Left(), s.Panel1->Top()}),
                      (std::vector<int>{c.outlineLeft + 2, c.outlineTop + 2}));
        }
        EXPECT_EQ(report1->HoveredElement, &line(9));
        // Unlike an image, a line becomes the current element by being hovered, without a press.
        EXPECT_EQ(report1->CurrentElement, &line(9));
    }
    canvas().userMouseMove(0, 5, 5);
    EXPECT_EQ(report1->HoveredElement, nullptr);
    // The hint is hidden by parking it far above the canvas.
    EXPECT_LT(header().Panel1->Top(), -2000);
    EXPECT_EQ(report1->CurrentElement, &line(9)) << "the menu still acts on the line last touched";

    // While a line is placed, hovering another changes nothing but the hovered one.
    dropNewLine(1, 10, 10);
    place(line(9), 100, 100, 30, 1);
    line(9).userMouseMove(0, 1, 0);
    // The line being placed must stay current, or a passing hover would take its place halfway
    // through the sizing.
    EXPECT_EQ(report1->CurrentElement, &line(2));
    EXPECT_LT(header().Panel1->Top(), -2000);
}

TEST_F(DesignerLinesTest, TheCaptionOfAShapeStandsByItsAlignment) {
    const forms::TRect shape{10, 20, 110, 70};
    // The caption is 40 wide in a shape from 10 to 110. Centred it starts at 10 + (100 - 40) / 2 =
    // 40, on the right at 110 - 40 - 10 = 60, on the left at 10 + 10 = 20. The height on the shape
    // is the same for all three.
    EXPECT_EQ(paperwork::captionPosition(shape, 2, 40, 13, forms::TAlignment::taCenter), (forms::TPoint{40, 39}));
    EXPECT_EQ(paperwork::captionPosition(shape, 2, 40, 13, forms::TAlignment::taRightJustify), (forms::TPoint{60, 39}));
    EXPECT_EQ(paperwork::captionPosition(shape, 2, 40, 13, forms::TAlignment::taLeftJustify), (forms::TPoint{20, 39}));
}

TEST_F(DesignerLinesTest, TheCanvasMenuOffersWhatCanBeDoneToTheElementLastTouched) {
    const std::vector<std::string> lineItems{"Edit Line...", "Delete Line..."};
    const std::vector<std::string> tableItems{"Edit Table...", "Delete Table..."};
    const std::vector<std::string> nothing{"Nothing Selected"};
    place(line(4), 10, 10, 50, 2);
    place(line(5), 10, 30, 50, 2);
    // A line in a table's member list is a rule of that table, so the menu offers the table in
    // place of the line.
    report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(0, false, 2))][7] = &line(4);
    // The same line in a Footer table's list makes no rule of the Header.
    report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(2, false, 1))][0] = &line(5);

    report1->CurrentElement = &line(4);
    EXPECT_EQ(menuShown(), tableItems);
    // Opening the menu also records which table was found, here the Header's second.
    EXPECT_EQ(report1->CurrentTableNumber, 2);
    report1->CurrentElement = &line(5);
    EXPECT_EQ(menuShown(), lineItems);
    EXPECT_EQ(report1->CurrentTableNumber, 5);

    struct Kind {
        forms::TShapeType type;
        std::vector<std::string> items;
    };
    for (const Kind& k :
         {Kind{forms::TShapeType::stRectangle, {"Edit Rectangle...", "Delete Rectangle..."}},
          Kind{forms::TShapeType::stRoundRect, {"Edit Rounded Rectangle...", "Delete Rounded Rectangle..."}},
          Kind{forms::TShapeType::stCircle, {"Edit Circle...", "Delete Circle..."}},
          Kind{forms::TShapeType::stEllipse, {"Edit Ellipse...", "Delete Ellipse..."}}}) {
        // One shape is given each type in turn; the menu's wording follows the type, not the slot.
        header().Shapec[0]->setShape(k.type);
        report1->CurrentElement = header().Shapec[0];
        EXPECT_EQ(menuShown(), k.items);
    }
    // Texts and images have menus of their own, so on the canvas menu they count the same as no
    // element.
    for (forms::TControl* other : std::vector<forms::TControl*>{header().RichEdit[0], header().Image[0], nullptr}) {
        report1->CurrentElement = other;
        EXPECT_EQ(menuShown(), nothing);
    }

    // Hovered, then the pointer left it for the bare canvas: the menu offers the line, but there is
    // nothing under the pointer to edit or delete.
    line(5).userMouseMove(0, 2, 1);
    canvas().userMouseMove(0, 300, 300);
    EXPECT_EQ(menuShown(), lineItems);
    // Both items look at the hovered element, which the move over the bare canvas has cleared,
    // although the current one still shaped the menu.
    EXPECT_EQ(host->boxTextsDuring([&] { report1->MenuItem1->Click(); }), std::vector<std::string>{kNothing});
    EXPECT_EQ(host->boxTextsDuring([&] { report1->MenuItem3->Click(); }), std::vector<std::string>{kNothing});
    EXPECT_FALSE(paperwork::isFreeSlot(line(5)));

    // Hovering the line again gives the items something to act on.
    line(5).userMouseMove(0, 2, 1);
    EXPECT_TRUE(host->boxTextsDuring([&] { report1->MenuItem3->Click(); }).empty()) << "deleting asks nothing";
    EXPECT_TRUE(paperwork::isFreeSlot(line(5)));
}

// "Line Properties" opened on a line through "Edit Line...", the script typing into it and
// pressing OK until the dialog closes.
class LinePropertiesTest : public DesignerLinesTest {
protected:
    // The hover comes first, because "Edit Line..." works on the hovered line. The dialog's script
    // must be registered before the click that opens it, and a dialog the script leaves open is
    // cancelled, so the click can return.
    void edit(forms::TShape& l, std::function<void(Treport4&)> script) {
        l.userMouseMove(0, 1, 0);
        host->onModal("report4", [script = std::move(script)](forms::TForm& f) {
            script(static_cast<Treport4&>(f));
            if (f.ModalResult() == forms::mrNone) report4->Button2->userClick();
        });
        report1->MenuItem1->Click();
    }
    // Edit1 is the thickness and Edit2 the length, whichever side of the line each goes to. A
    // refused OK leaves the dialog open for another try.
    static void enter(Treport4& d, const std::string& thickness, const std::string& length) {
        d.Edit1->userSetText(thickness);
        d.Edit2->userSetText(length);
        d.Button1->userClick();
    }
};

TEST_F(LinePropertiesTest, LengthAndThicknessGoToTheSidesOfTheLinesDirection) {
    struct Case {
        int width, height;
        const char* caption;
        int newWidth, newHeight;
    };
    // The direction comes from the line's present size: wider than high is horizontal, anything
    // else vertical, so 5 x 5 counts as vertical. A length of 200 and a thickness of 3 then give
    // 200 x 3 or 3 x 200.
    for (const Case& c :
         {Case{60, 2, "Horizontal Line Properties", 200, 3}, Case{2, 60, "Vertical Line Properties", 3, 200},
          Case{5, 5, "Vertical Line Properties", 3, 200}}) {
        place(line(3), 40, 50, c.width, c.height);
        std::string caption, lengthTop, thicknessTop;
        edit(line(3), [&](Treport4& d) {
            caption = d.Caption();
            EXPECT_LT(d.Edit2->Top(), d.Edit1->Top()) << "the length row comes first";
            EXPECT_EQ(d.Edit3->Text(), "40");
            enter(d, "3", "200");
        });
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ((std::vector<int>{line(3).Left(), line(3).Top(), line(3).Width(), line(3).Height()}),
                  (std::vector<int>{40, 50, c.newWidth, c.newHeight}));
    }
}

// Three tries in one dialog. The first has a bad thickness and a bad length and is told about the
// thickness alone; the second passes both and stops at the Left; the third is accepted with a
// thickness of 0, a length of -20 and a Left of -5.
TEST_F(LinePropertiesTest, OnlyTheFirstFieldThatIsNoWholeNumberIsToldAndZeroOrNegativePass) {
    place(line(3), 40, 50, 60, 2);
    std::vector<std::string> boxes;
    bool thicknessFocused = false;
    edit(line(3), [&](Treport4& d) {
        boxes = host->boxTextsDuring([&] { enter(d, "abc", "xyz"); });
        thicknessFocused = d.ActiveControl() == d.Edit1;
        EXPECT_EQ(d.ModalResult(), forms::mrNone);
        // The second character is the letter O, so the text looks like ten but is no number.
        d.Edit3->userSetText("1O");
        // The at(0) throws if no box came up, so a wrongly accepted Left fails here and does not
        // slip through.
        boxes.push_back(host->boxTextsDuring([&] { enter(d, "0", "-20"); }).at(0));
        d.Edit3->userSetText("-5");
        d.Shape1->setBrush({forms::clRed, forms::TBrushStyle::bsSolid});
        enter(d, "0", "-20");
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Invalid Thickness Size", "Invalid Left Position"}));
    EXPECT_TRUE(thicknessFocused);
    EXPECT_EQ((std::vector<int>{line(3).Left(), line(3).Width(), line(3).Height()}), (std::vector<int>{-5, -20, 0}));
    // The colour chosen in the dialog goes to both the line's fill and its outline.
    EXPECT_EQ(line(3).Brush().Color, forms::clRed);
    EXPECT_EQ(line(3).Pen().Color, forms::clRed);
}

TEST_F(LinePropertiesTest, OnAScrolledCanvasTheReadoutIsVisibleAndTheDialogStored) {
    // Scrolled by 300 before the line is placed, so its visible top of 0 is a stored top of 300.
    canvas().VertScrollBar().setPosition(300);
    place(line(3), 40, 0, 60, 2);
    canvas().userMouseMove(0, 40, 0);
    EXPECT_EQ(status(1), "Top (No. of Screen Pixels): 0");
    std::string top;
    edit(line(3), [&](Treport4& d) {
        top = d.Edit4->Text();
        // OK with nothing changed must bring the line back to the same visible place: the dialog's
        // 300 less the scrolled 300 is 0 again.
        d.Button1->userClick();
    });
    EXPECT_EQ(top, "300");
    EXPECT_EQ((std::vector<int>{line(3).Left(), line(3).Top(), line(3).Width(), line(3).Height()}),
              (std::vector<int>{40, 0, 60, 2}));
}

}  // namespace
