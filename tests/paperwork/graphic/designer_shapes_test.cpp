/*
 * Tests the dialog that adds and edits rectangles, circles and similar shapes in the report
 * designer. The first two tests call plain functions that check the entries and place the preview;
 * the others drive the real forms through the fixture's host. There a script is registered for the
 * modal form "report17" before a shape button is pressed, and it runs while the dialog is open.
 * Each section has a pool of shapes, Shapec, and one of captions, Labelc, paired by index. A slot
 * whose Top is -3000 is free, so the tests look for results in the slot they expect to be taken.
 */
#include "paperwork/graphic/designer_texts_fixture.h"

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "paperwork/graphic/caption_placement.h"
#include "windows/graphic/report17.h"
#include "paperwork/graphic/shape_properties.h"
#include "windows/settings/form4.h"

namespace {

using designer_texts::DesignerTextsTest;

// Four flags say whether each choice is valid, and six strings follow as typed. One false flag is
// enough to hold back the number checks, so "wide" goes unreported beside a bad font. With all
// flags true the first bad number ends the check: "x" for the size hides "y" for the border. Whole
// numbers may be written as $A or 0x2, be negative or have a leading space.
TEST(ShapeEntries, TheChoicesAreAllCheckedTheNumbersOnlyAfterThemAndOneAtATime) {
    const paperwork::ShapeEntries good{true, true, true, true, "10", "2", "100", "50", "0", "0"};
    struct Case {
        const char* name;
        paperwork::ShapeEntries entries;
        std::vector<std::string> messages;
    } cases[] = {
        {"all good", good, {}},
        {"font, alignment, width",
         {true, false, false, true, "10", "2", "wide", "50", "0", "0"},
         {"Invalid Input for Font", "Invalid Input for Alignment"}},
        {"every choice",
         {false, false, false, false, "x", "2", "100", "50", "0", "0"},
         {"Invalid Input for Shape Type", "Invalid Input for Font", "Invalid Input for Alignment",
          "Invalid Input for Fill"}},
        {"size then border",
         {true, true, true, true, "x", "y", "100", "50", "0", "0"},
         {"Invalid Input for Font Size"}},
        {"top", {true, true, true, true, "10", "2", "100", "50", "0", ""}, {"Invalid Input for Top"}},
        {"hexadecimal is whole", {true, true, true, true, "$A", "0x2", "100", "50", "-5", " 7"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const paperwork::ShapeEntryFailure& f : paperwork::shapeEntryFailures(c.entries))
            got.emplace_back(f.message);
        // Comparing the whole lists checks the order of the messages as well as their texts.
        EXPECT_EQ(got, c.messages) << c.name;
    }
}

// The pane is 337 by 201 and both limits are inclusive. A 100 by 50 sample has (337 - 100) / 2 =
// 118 to its left and (201 - 50) / 2 = 75 above it, both rounded down. One pixel too many in
// either direction gives no bounds at all.
TEST(ShapePreview, TheSampleIsCentredWhenItFitsThePane) {
    EXPECT_EQ(paperwork::shapePreviewBounds(337, 201), (forms::TRect{0, 0, 337, 201}));
    EXPECT_EQ(paperwork::shapePreviewBounds(100, 50), (forms::TRect{118, 75, 218, 125}));
    EXPECT_FALSE(paperwork::shapePreviewBounds(338, 10));
    EXPECT_FALSE(paperwork::shapePreviewBounds(10, 202));
}

class ShapeDialogTest : public DesignerTextsTest {
protected:
    // Presses the rectangle, rounded rectangle, circle or ellipse button (0..3) of the tab.
    void addShape(int tab, int kind, std::function<void()> script) {
        // The handler has to be in place before the button is pressed, because the dialog opens
        // and closes within that press.
        host->onModal("report17", [script = std::move(script)](forms::TForm& form) {
            script();
            // A script that leaves the dialog open, or whose OK was refused, would keep the modal
            // loop waiting, so the dialog is cancelled here.
            if (form.ModalResult() == forms::mrNone) report17->Button2->userClick();
        });
        pressShapeButton(tab, kind);
    }
    // Used directly where the press must be refused before a dialog opens.
    void pressShapeButton(int tab, int kind) {
        showTab(tab);
        // These are button numbers counted from 1, while BitBtn is indexed from 0, hence the - 1.
        // Tab 2 with kind 1 gives 35 + 1 - 1, index 35.
        const int first[] = {39, 31, 35};
        report1->BitBtn[static_cast<std::size_t>(first[tab] + kind - 1)]->userMouseDown(forms::TMouseButton::mbLeft, 0,
                                                                                        4, 4);
    }
    static void ok() { report17->Button1->userClick(); }
};

TEST_F(ShapeDialogTest, TheDialogFollowsTheKindAndKeepsItsPreviewInThePane) {
    addShape(0, 0, [&] {
        EXPECT_EQ(report17->Caption(), "Add Rectangle");
        report17->ComboBox1->userSelect(report17->ComboBox1->Items().IndexOf("Ellipse"));
        EXPECT_EQ(report17->Caption(), "Add Ellipse");
        report17->ComboBox1->userSelect(report17->ComboBox1->Items().IndexOf("Circle"));
        // A circle has one size: Edit1 is locked and copies what is typed in Edit2.
        EXPECT_FALSE(report17->Edit1->Enabled());
        report17->Edit2->userSetText("120");
        EXPECT_EQ(report17->Edit1->Text(), "120");

        // One pixel wider than the pane, so the preview must refuse it and leave the old sample
        // where it was.
        report17->Edit2->userSetText("338");
        // The rectangle only carries four numbers for comparison; its last two are width and
        // height, not right and bottom.
        const forms::TRect before{report17->Shape2->Left(), report17->Shape2->Top(), report17->Shape2->Width(),
                                  report17->Shape2->Height()};
        EXPECT_EQ(host->boxTextsDuring([] { report17->Button3->userClick(); }),
                  std::vector<std::string>{paperwork::kShapePreviewTooLarge});
        EXPECT_EQ((forms::TRect{report17->Shape2->Left(), report17->Shape2->Top(), report17->Shape2->Width(),
                                report17->Shape2->Height()}),
                  before);
        // Back to a kind with two separate sizes, since a circle would not take 337 by 201, the
        // largest sample that fits.
        report17->ComboBox1->userSelect(report17->ComboBox1->Items().IndexOf("Rectangle"));
        report17->Edit2->userSetText("337");
        report17->Edit1->userSetText("201");
        report17->Button3->userClick();
        EXPECT_EQ(report17->Shape2->Left(), 0);
        EXPECT_EQ(report17->Shape2->Top(), 0);
        EXPECT_EQ(report17->Shape2->Width(), 337);
    });
    // Changing the kind replaces only the last part of the caption, so a dialog opened for editing
    // keeps its "Edit".
    report17->setCaption("Edit Rectangle");
    report17->ComboBox1->userSelect(report17->ComboBox1->Items().IndexOf("Ellipse"));
    EXPECT_EQ(report17->Caption(), "Edit Ellipse");
}

TEST_F(ShapeDialogTest, OkReportsTheChoicesButNotTheNumbersBehindThem) {
    addShape(0, 0, [&] {
        report17->ComboBox4->userSetText("No Such Font");
        report17->ComboBox6->userSetText("Middle");
        report17->Edit2->userSetText("wide");
        host->setAutoOk(true);
        EXPECT_EQ(host->boxTextsDuring(ok),
                  (std::vector<std::string>{"Invalid Input for Font", "Invalid Input for Alignment"}));
        // The refused OK leaves the dialog open; the handler in addShape then cancels it, and the
        // slot checked below stays free.
        EXPECT_EQ(report17->ModalResult(), forms::mrNone);
    });
    EXPECT_TRUE(paperwork::isFreeSlot(*section(0).Shapec[0]));
}

TEST_F(ShapeDialogTest, ANewShapeTakesTheDialogAndIsDraggedWithItsCaptionInside) {
    Form4->Edit6->setText("9");
    Form4->ComboBox29->setText("Verdana");  // the shop's font, which this machine lacks
    std::string presetSize;
    addShape(1, 0, [&] {
        presetSize = report17->ComboBox5->Text();
        report17->Edit2->userSetText("120");
        report17->Edit5->userSetText("Total");
        ok();
    });
    EXPECT_EQ(presetSize, "10");
    EXPECT_TRUE(host->boxTexts().empty());
    forms::TShape& shape = *section(1).Shapec[0];
    forms::TLabel& caption = *section(1).Labelc[0];
    // Only the width was typed, so the height of 50 and pen width of 2 are the dialog's own
    // presets. The shape starts at the canvas origin and is already being dragged when the dialog
    // has closed.
    EXPECT_EQ(paperwork::storedPosition(*section(1).Shapeend, shape), (forms::TPoint{0, 0}));
    EXPECT_EQ(shape.Width(), 120);
    EXPECT_EQ(shape.Height(), 50);
    EXPECT_EQ(shape.Pen().Width, 2);
    EXPECT_EQ(shape.Pen().Mode, forms::TPenMode::pmMask);
    EXPECT_EQ(report1->NewLine, &shape);
    EXPECT_TRUE(shape.Dragging());
    EXPECT_EQ(caption.Caption(), "Total");
    EXPECT_EQ(caption.Font().Name, "Verdana");
    EXPECT_TRUE(caption.Visible());
    EXPECT_EQ(caption.Color(), forms::clWhite);
    // The expected place is worked out from the shape's current Left and Top, to match the
    // caption's own Left and Top.
    const forms::TPoint at = paperwork::captionPosition(
        {shape.Left(), shape.Top(), shape.Left() + 120, shape.Top() + 50}, 2, 100, 13, caption.Alignment());
    EXPECT_EQ((forms::TPoint{caption.Left(), caption.Top()}), at);
    EXPECT_EQ(caption.Width(), 100);

    // Carried over the canvas and dropped, the caption stays inside its shape.
    section(1).frame->userDragOver(&shape, 300, 200, forms::TDragState::dsDragMove);
    section(1).frame->userDragDrop(&shape, 300, 200);
    EXPECT_EQ(paperwork::storedPosition(*section(1).Shapeend, shape), (forms::TPoint{300, 200}));
    // After the drop both sides use stored positions: the rectangle runs from 300, 200 to 300 +
    // 120, 200 + 50.
    const forms::TPoint moved = paperwork::captionPosition({300, 200, 420, 250}, 2, 100, 13, caption.Alignment());
    EXPECT_EQ(paperwork::storedPosition(*section(1).Shapeend, caption), moved);
}

// Without included text a bad font does not block OK, and the caption is empty and hidden. A cross
// fill leaves the caption background white, while a solid fill passes on its colour.
TEST_F(ShapeDialogTest, TheCaptionFollowsIncludeTextAndTheFill) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string text;
        forms::TColor background;
    } cases[] = {
        {"unticked with a bad font",
         [] {
             report17->CheckBox1->userToggle();
             report17->ComboBox4->setText("No Such Font");
         },
         "", forms::clWhite},
        {"cross", [] { report17->ComboBox3->userSelect(report17->ComboBox3->Items().IndexOf("Cross")); }, "Sample Text",
         forms::clWhite},
        {"solid", [] { report17->ColorDialog3->Color = forms::clYellow; }, "Sample Text", forms::clYellow},
    };
    int slot = 0;
    for (const Case& c : cases) {
        addShape(2, 1, [&] {
            c.set();
            ok();
        });
        // Each pass adds one shape, which takes the next free slot, so the counter must move once
        // per case.
        const forms::TLabel& caption = *section(2).Labelc[static_cast<std::size_t>(slot++)];
        EXPECT_EQ(caption.Caption(), c.text) << c.name;
        EXPECT_EQ(caption.Visible(), !c.text.empty()) << c.name;
        EXPECT_EQ(caption.Color(), c.background) << c.name;
    }
}

TEST_F(ShapeDialogTest, TwentyShapesATabAndDeletingFreesTheSlotWithItsCaption) {
    // Any Top other than the parked one marks a slot as used, so this fills the tab without
    // opening twenty dialogs.
    for (forms::TShape* s : section(0).Shapec) s->setTop(20);
    EXPECT_EQ(
        host->boxTextsDuring([&] { pressShapeButton(0, 2); }),
        std::vector<std::string>{"You cannot enter more than 20 Rectangles, Circles, Ellipses or Rounded Rectangles"});

    forms::TShape& shape = *section(0).Shapec[6];
    // The delete handler works on HoveredElement, which the mouse move sets.
    shape.userMouseMove(0, 2, 2);
    EXPECT_EQ(report1->HoveredElement, &shape);
    section(0).Labelc[6]->setTop(30);
    report1->DeleteRectangle1Click(nullptr);
    EXPECT_EQ(shape.Top(), -3000);
    EXPECT_EQ(section(0).Labelc[6]->Top(), -3000);
    // Slot 6 is now the only free one, so the next shape must take it. The dialog is cancelled,
    // yet CurrentElement still shows which slot was picked.
    addShape(0, 0, [] {});
    EXPECT_EQ(report1->CurrentElement, &shape);
}

TEST_F(ShapeDialogTest, TheCaptionMenuActsOnItsOwnShapeWhateverIsHovered) {
    forms::TShape& own = *section(0).Shapec[3];
    forms::TShape& other = *section(0).Shapec[4];
    forms::TLabel& caption = *section(0).Labelc[3];
    own.setShape(forms::TShapeType::stCircle);
    own.SetBounds(300, 100, 80, 80);
    caption.setTop(130);
    caption.setCaption("Total");
    other.setTop(10);
    // The hovered element is another shape, a rule line or nothing; the right press on the caption
    // must pick the shape with the caption's index each time.
    for (forms::TControl* hovered :
         {static_cast<forms::TControl*>(&other), static_cast<forms::TControl*>(section(0).Shape[1]),
          static_cast<forms::TControl*>(nullptr)}) {
        report1->HoveredElement = hovered;
        caption.userMouseDown(forms::TMouseButton::mbRight, 0, 2, 2);
        EXPECT_FALSE(own.Dragging());
        EXPECT_EQ(report1->CurrentElement, &own);
        report1->PopupMenu5->userPopup(&caption, 2, 2);
        // Exactly two visible items, the circle's edit and delete, means the entries for other
        // kinds are hidden.
        int shown = 0;
        for (int k = 0; k < report1->PopupMenu5->Items()->Count(); ++k)
            shown += report1->PopupMenu5->Items()->Items(k)->Visible();
        EXPECT_EQ(shown, 2);
        EXPECT_TRUE(report1->EditCircle2->Visible());
        EXPECT_TRUE(report1->DeleteCircle2->Visible());
        std::string dialog;
        host->onModal("report17", [&dialog](forms::TForm& form) {
            // The caption, text and top position together show that the dialog was loaded from
            // this circle: its Top was set to 100.
            dialog = form.Caption() + " " + report17->Edit5->Text() + " " + report17->Edit4->Text();
            report17->Button2->userClick();
        });
        report1->EditCircle2->Click();
        EXPECT_EQ(dialog, "Edit Circle Total 100");
        EXPECT_FALSE(report17->Edit1->Enabled());
    }
    // Called directly, the delete goes by HoveredElement alone and with null only shows a message.
    report1->HoveredElement = nullptr;
    EXPECT_EQ(host->boxTextsDuring([] { report1->DeleteRectangle1Click(nullptr); }),
              std::vector<std::string>{"No Line or Shape selected."});
}

}  // namespace
