/*
 * Drives the preview's pictures and shapes as a user would, through the toolbar buttons, the popup
 * menus and the two property dialogs. The fixture's helpers register a script for the dialog first
 * and then press the button or menu item that opens it, so the checks after a call see the
 * finished result. An inserted element is still being dragged when its dialog closes, so most
 * tests end that drag before they go on. CurrentElement, HoveredElement and PreviewUnchanged carry
 * state from one step to the next, and deleting an element parks its control for reuse instead of
 * removing it.
 */
#include "windows/graphic/report17p.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report5p.h"

#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "paperwork/graphic/shape_properties.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string picture(const std::string& name) { return std::string(PRESSVANE_FIXTURES) + "/pictures/" + name; }

// The preview over the default shop's settings, its page empty, every line of text measuring 100 x
// 13 pixels in any font.
class PreviewGraphicsTest : public startup_test::StartupTest {
protected:
    // The settings file has to be in the data folder before settingsread2 reads it. With a fixed
    // text measure, caption positions come out the same on any machine; an empty text is 0 wide
    // but still 13 high.
    PreviewGraphicsTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        host->setAutoOk(true);
        forms::TCanvas::setTextMeasure([](const forms::TFont&, const std::string& text) {
            return forms::TPoint{text.empty() ? 0 : 100, 13};
        });
    }
    // The measure is set on the class and not on one canvas, so it would outlive this fixture if
    // it were not taken back.
    ~PreviewGraphicsTest() override { forms::TCanvas::setTextMeasure(nullptr); }

    static Treport1_p& p() { return *report1_p; }

    // "Insert Image...", the dialog answered by the script; Cancel when the script leaves it open.
    void insertImage(std::function<void()> script) {
        // The handler is registered before the press, because the dialog opens and closes inside
        // that press. A script that leaves ModalResult at mrNone gets Button2 clicked for it, so
        // the dialog does not stay open.
        host->onModal("report5p", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report5p->Button2->userClick();
        });
        p().Button17->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5);
    }
    void insertImageFrom(const std::string& file) {
        // The file answer is queued first, as the click on Button3 is what asks for it.
        host->answerFile(picture(file));
        insertImage([] {
            report5p->Button3->userClick();
            report5p->Button1->userClick();
        });
    }
    // A shape button (0 rectangle .. 3 ellipse), the dialog answered by the script.
    void insertShape(int kind, std::function<void()> script) {
        host->onModal("report17p", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report17p->Button2->userClick();
        });
        // The shape buttons start at index 10 of ToolButtons, so a rectangle is 10 and an ellipse
        // 13.
        p().ToolButtons[static_cast<std::size_t>(10 + kind)]->userMouseDown(forms::TMouseButton::mbLeft, 0, 4, 4);
    }
    // Works like insertShape but starts from a menu item. The shape has to be chosen beforehand,
    // by a pointer move over it or by opening its caption's menu.
    void editShape(forms::TMenuItem* item, std::function<void()> script) {
        host->onModal("report17p", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report17p->Button2->userClick();
        });
        item->userClick();
    }
    static void ok17() { report17p->Button1->userClick(); }
    // Gives nullptr when no item has the name. The tests click the result directly, so the name
    // has to match an item of that very menu.
    static forms::TMenuItem* item(forms::TPopupMenu* menu, const std::string& name) {
        for (int k = 0; k < menu->Items()->Count(); ++k)
            if (menu->Items()->Items(k)->Name() == name) return menu->Items()->Items(k);
        return nullptr;
    }
    // Gives names, not captions, in menu order, so a test can compare the whole visible menu at
    // once.
    static std::vector<std::string> visibleItems(forms::TPopupMenu* menu) {
        std::vector<std::string> names;
        for (int k = 0; k < menu->Items()->Count(); ++k)
            if (menu->Items()->Items(k)->Visible()) names.push_back(menu->Items()->Items(k)->Name());
        return names;
    }
    // Where an element stands from the page's origin.
    static forms::TPoint stored(const forms::TControl& c) { return paperwork::storedPosition(*p().Shapeend, c); }
};

// Deleting leaves the control in PreviewImages with its top at kParkedTop. The next insert looks
// for such a parked picture before it adds one, which is why the count stays at 2 and the name
// "image1" returns.
TEST_F(PreviewGraphicsTest, ADeletedPictureIsTakenAgainByTheNextInsertWithItsNameAndPlace) {
    insertImageFrom("bits24.bmp");
    ASSERT_EQ(p().PreviewImages.size(), 1u);
    forms::TImage* first = p().PreviewImages[0].get();
    EXPECT_EQ(first->Name(), "image1");
    EXPECT_EQ(p().CurrentElement, first);
    EXPECT_TRUE(first->Dragging());
    EXPECT_EQ(stored(*first), (forms::TPoint{0, 0}));
    EXPECT_EQ(first->PopupMenu(), p().PopupMenu3);
    first->EndDrag(true);

    insertImageFrom("bits24.bmp");
    ASSERT_EQ(p().PreviewImages.size(), 2u);
    EXPECT_EQ(p().PreviewImages[1]->Name(), "image2");
    p().PreviewImages[1]->EndDrag(true);

    // The first one deleted from its menu, whatever the scrolling.
    p().Frame31->VertScrollBar().setPosition(300);
    // The second picture was the last one inserted, so the first has to be pressed before its menu
    // item is clicked.
    first->userMouseDown(forms::TMouseButton::mbRight, 0, 2, 2);
    item(p().PopupMenu3, "DeleteImage1")->userClick();
    EXPECT_EQ(first->Top(), paperwork::kParkedTop);

    insertImageFrom("bits1.bmp");
    ASSERT_EQ(p().PreviewImages.size(), 2u);
    EXPECT_EQ(p().PreviewImages[0].get(), first);
    EXPECT_EQ(first->Name(), "image1");
    EXPECT_EQ(p().CurrentElement, first);
    // On a page scrolled by 300 an element can have a negative top and still be in use, so the
    // limit is -2000 and not 0.
    EXPECT_GT(first->Top(), -2000);
}

TEST_F(PreviewGraphicsTest, TheImageDialogWantsAFileForANewPictureAndNumbersForItsPlace) {
    EXPECT_LT(report5p->Edit1->Top(), report5p->Edit2->Top());  // top row first
    std::vector<std::string> boxes;
    insertImage([&] {
        // OK without a file shows its box and leaves the dialog open. The helper then cancels it,
        // which is why no picture is added.
        boxes = host->boxTextsDuring([] { report5p->Button1->userClick(); });
        EXPECT_EQ(report5p->ModalResult(), forms::mrNone);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"No Image File has been selected"});
    EXPECT_TRUE(p().PreviewImages.empty());
    // A cancelled picture leaves the preview unchanged, unlike a cancelled shape, which counts as
    // a change.
    EXPECT_TRUE(p().PreviewUnchanged);

    insertImageFrom("bits24.bmp");
    forms::TImage& image = *p().PreviewImages[0];
    image.EndDrag(true);
    // placeAtStored takes left before top, while the dialog shows top in Edit1 and left in Edit2,
    // so 40 and 1500 appear the other way round below.
    paperwork::placeAtStored(*p().Shapeend, image, 40, 1500);
    p().CurrentElement = &image;
    host->onModal("report5p", [&](forms::TForm&) {
        EXPECT_EQ(report5p->Label5->Caption(), "existing");
        EXPECT_EQ(report5p->Edit1->Text(), "1500");
        EXPECT_EQ(report5p->Edit2->Text(), "40");
        // Both fields are wrong, but only the top is told: the check stops at the first bad
        // number. The dialog stays open and then takes the corrected values.
        boxes = host->boxTextsDuring([] {
            report5p->Edit1->userSetText("x");
            report5p->Edit2->userSetText("y");
            report5p->Button1->userClick();
        });
        report5p->Edit1->userSetText("1600");
        report5p->Edit2->userSetText("60");
        report5p->Button1->userClick();
    });
    item(p().PopupMenu3, "EditImage1")->userClick();
    EXPECT_EQ(boxes, std::vector<std::string>{"Invalid Input for Top Position"});
    EXPECT_EQ(stored(image), (forms::TPoint{60, 1600}));
}

TEST_F(PreviewGraphicsTest, APointerOverAPictureOrAShapeShowsTheHintAndCountsAsAChange) {
    insertImageFrom("bits24.bmp");
    forms::TImage& image = *p().PreviewImages[0];
    image.EndDrag(true);
    image.SetBounds(100, 50, 20, 20);
    // The insert has already cleared the flag. It is set again by hand so that only the pointer
    // move can clear it.
    p().PreviewUnchanged = true;
    image.userMouseMove(0, 3, 3);
    EXPECT_FALSE(p().PreviewUnchanged);
    EXPECT_TRUE(p().HintPanel->Visible());
    // The outline stands 48 to the right of the picture's left edge. The picture ends at 50 + 20 =
    // 70, and the panel's top is 15 below that.
    EXPECT_EQ(p().HintOutline->Left(), 148);
    EXPECT_EQ(p().HintPanel->Top(), 85);
    EXPECT_EQ(p().HoveredElement, nullptr);  // pictures are never hovered elements

    insertShape(0, ok17);
    forms::TShape& shape = *p().PreviewShapes[0];
    shape.EndDrag(true);
    // At left 700 the hint would run past the right side, so it goes to the left of the shape. The
    // shape ends at 20 + 50 = 70 and the outline stands 13 below, at 83.
    shape.SetBounds(700, 20, 100, 50);
    p().PreviewUnchanged = true;
    shape.userMouseMove(0, 3, 3);
    EXPECT_FALSE(p().PreviewUnchanged);
    EXPECT_EQ(p().HoveredElement, &shape);
    EXPECT_EQ(p().LastHoveredElement, &shape);
    EXPECT_EQ(p().CurrentElement, &shape);
    EXPECT_EQ(p().HintOutline->Left(), 700 - p().HintOutline->Width() + 13);  // no room on the right
    EXPECT_EQ(p().HintOutline->Top(), 83);

    p().setCaption("Quote");
    // The moves above left PreviewUnchanged false, so Button21 asks once before it closes. The
    // answer has to be waiting before the click.
    host->answerWhenAsked("Do you want to exit", forms::mrYes);
    EXPECT_EQ(host->boxTextsDuring([] { p().Button21->userClick(); }).size(), 1u);
}

TEST_F(PreviewGraphicsTest, ANewShapeTakesTheDialogsPropertiesAndFollowsThePointer) {
    p().Frame31->VertScrollBar().setPosition(0);
    p().PreviewUnchanged = true;
    insertShape(0, [] {
        EXPECT_EQ(report17p->Label14->Caption(), "new");
        EXPECT_EQ(report17p->Caption(), "Add Rectangle");
        report17p->Edit5->userSetText("Paid");
        // Choices are picked by their text, so the test does not depend on the order of the list.
        report17p->ComboBox6->userSelect(report17p->ComboBox6->Items().IndexOf("Left"));
        report17p->ComboBox3->userSelect(report17p->ComboBox3->Items().IndexOf("Cross"));
        report17p->CheckBox2->userToggle();
        ok17();
    });
    ASSERT_EQ(p().PreviewShapes.size(), 1u);
    ASSERT_EQ(p().PreviewCaptions.size(), 1u);
    // A shape and its caption share an index in their two vectors and a number in their names:
    // Shapec1 goes with Labelc1.
    forms::TShape& shape = *p().PreviewShapes[0];
    forms::TLabel& caption = *p().PreviewCaptions[0];
    EXPECT_EQ(shape.Name(), "Shapec1");
    EXPECT_EQ(caption.Name(), "Labelc1");
    EXPECT_EQ(p().CurrentElement, &shape);
    // NewLine points at a new shape as well as at a new line; it is the element just added from
    // the toolbar.
    EXPECT_EQ(p().NewLine, &shape);
    EXPECT_TRUE(shape.Dragging());
    EXPECT_FALSE(p().PreviewUnchanged);
    EXPECT_EQ(shape.Shape(), forms::TShapeType::stRectangle);
    EXPECT_EQ(shape.Pen().Mode, forms::TPenMode::pmMask);
    EXPECT_EQ(shape.Pen().Width, 2);
    EXPECT_EQ(shape.Brush().Style, forms::TBrushStyle::bsCross);
    EXPECT_EQ(stored(shape), (forms::TPoint{0, 0}));
    EXPECT_EQ(shape.Width(), 100);
    EXPECT_EQ(shape.Height(), 50);
    EXPECT_EQ(caption.Caption(), "Paid");
    EXPECT_TRUE(caption.Visible());
    EXPECT_EQ(caption.Font().Style, forms::fsBold);
    EXPECT_EQ(caption.Color(), forms::clWhite);  // not a solid fill
    EXPECT_EQ(caption.PopupMenu(), p().PopupMenu5);
    // Left-aligned inside the border; at the section's top edge until the first drag.
    EXPECT_EQ(stored(caption), (forms::TPoint{2 + 8, 0}));
    EXPECT_EQ(caption.Width(), 100);
}

TEST_F(PreviewGraphicsTest, ACancelledShapeInsertAddsNothingButCountsAsAChange) {
    p().PreviewUnchanged = true;
    // The empty script leaves the result at mrNone, so insertShape presses Cancel.
    insertShape(2, [] {});
    EXPECT_TRUE(p().PreviewShapes.empty());
    EXPECT_FALSE(p().PreviewUnchanged);
}

// A parked shape is reused whatever kind it was: the old rectangle control becomes the ellipse.
// Its caption has to be parked and taken back together with it, or the two vectors would no longer
// match by index.
TEST_F(PreviewGraphicsTest, ADeletedShapeAndItsCaptionAreTakenAgainByTheNextKind) {
    insertShape(0, ok17);
    forms::TShape* rectangle = p().PreviewShapes[0].get();
    forms::TLabel* caption = p().PreviewCaptions[0].get();
    rectangle->EndDrag(true);
    paperwork::placeAtStored(*p().Shapeend, *rectangle, 100, 1300);

    p().Frame31->VertScrollBar().setPosition(700);
    // The shape items work on the hovered shape, so the pointer has to cross it before the menu is
    // used.
    rectangle->userMouseMove(0, 3, 3);
    item(p().PopupMenu2, "DeleteRectangle1")->userClick();
    EXPECT_EQ(rectangle->Top(), paperwork::kParkedTop);
    EXPECT_EQ(caption->Top(), paperwork::kParkedTop);

    insertShape(3, ok17);
    ASSERT_EQ(p().PreviewShapes.size(), 1u);
    EXPECT_EQ(p().PreviewShapes[0].get(), rectangle);
    EXPECT_EQ(p().PreviewCaptions[0].get(), caption);
    EXPECT_EQ(rectangle->Shape(), forms::TShapeType::stEllipse);
    // The dialog's default text replaces whatever the reused caption held before.
    EXPECT_EQ(caption->Caption(), "Sample Text");
}

TEST_F(PreviewGraphicsTest, TheShapeItemsWithoutAHoveredShapeChangeNothing) {
    insertShape(0, ok17);
    p().PreviewShapes[0]->EndDrag(true);
    // The shape itself is still there. Only the hover is taken away, which is enough for both
    // items to refuse, whichever kind they are named after.
    p().HoveredElement = nullptr;
    for (const char* name : {"EditRectangle1", "DeleteEllipse1"}) {
        EXPECT_EQ(host->boxTextsDuring([&] { item(p().PopupMenu2, name)->userClick(); }),
                  std::vector<std::string>{"No Line or Shape selected."})
            << name;
    }
    EXPECT_GT(p().PreviewShapes[0]->Top(), -2000);
}

TEST_F(PreviewGraphicsTest, TheShapeDialogsChecksAndItsCircle) {
    std::vector<std::string> boxes;
    insertShape(0, [&] {
        // The choices are all told; the numbers after them are not.
        report17p->ComboBox1->userSetText("Hexagon");
        report17p->ComboBox4->userSetText("No Such Font");
        report17p->Edit2->userSetText("wide");
        boxes = host->boxTextsDuring(ok17);
        EXPECT_EQ(report17p->ModalResult(), forms::mrNone);
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Invalid Input for Shape Type", "Invalid Input for Font"}));
    EXPECT_TRUE(p().PreviewShapes.empty());

    insertShape(0, [&] {
        // Both boxes come while the fields are being filled in, before OK is pressed. The size box
        // is only a warning: a width of 400 is more than the sample area can show, yet OK still
        // accepts it.
        boxes = host->boxTextsDuring([] {
            report17p->ComboBox3->userSetText("Clear");
            report17p->ComboBox3->userSetText("Solid");
            report17p->Edit2->SetFocus();
            report17p->Edit2->userSetText("400");
            report17p->Edit5->SetFocus();
        });
        ok17();
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Invalid Input for Fill", paperwork::kShapePreviewTooLarge}));
    ASSERT_EQ(p().PreviewShapes.size(), 1u);
    EXPECT_EQ(p().PreviewShapes[0]->Width(), 400);
    p().PreviewShapes[0]->EndDrag(true);

    // A 100 x 50 rectangle turned into a circle keeps its height until the width is typed.
    forms::TShape& shape = *p().PreviewShapes[0];
    // Brings the shape back from 400 wide to a known 100 x 50, so the 50 shown for the circle can
    // only be the height.
    shape.SetBounds(shape.Left(), shape.Top(), 100, 50);
    shape.userMouseMove(0, 3, 3);
    editShape(item(p().PopupMenu2, "EditRectangle1"), [] {
        EXPECT_EQ(report17p->Label14->Caption(), "existing");
        EXPECT_EQ(report17p->Caption(), "Edit Rectangle");
        report17p->ComboBox1->userSelect(report17p->ComboBox1->Items().IndexOf("Circle"));
        EXPECT_EQ(report17p->Caption(), "Edit Circle");
        EXPECT_FALSE(report17p->Edit1->Enabled());
        EXPECT_EQ(report17p->Edit1->Text(), "50");
        // Edit1 is locked for a circle and repeats what is typed in Edit2, so 80 becomes both
        // width and height.
        report17p->Edit2->userSetText("80");
        EXPECT_EQ(report17p->Edit1->Text(), "80");
        report17p->CheckBox1->userToggle();  // "Include Text" off
        ok17();
    });
    EXPECT_EQ(shape.Shape(), forms::TShapeType::stCircle);
    EXPECT_EQ(shape.Width(), 80);
    EXPECT_EQ(shape.Height(), 80);
    // Leaving out the text empties and hides the caption but keeps the control in PreviewCaptions,
    // so it still pairs with its shape.
    EXPECT_EQ(p().PreviewCaptions[0]->Caption(), "");
    EXPECT_FALSE(p().PreviewCaptions[0]->Visible());
    EXPECT_EQ(p().CurrentElement, nullptr);
}

TEST_F(PreviewGraphicsTest, RefreshCentresTheSampleAndPlacesItsCaptionOnIt) {
    insertShape(0, [] {
        report17p->ComboBox6->userSelect(report17p->ComboBox6->Items().IndexOf("Left"));
        report17p->Edit2->userSetText("200");
        // Button3 redraws the sample without closing the dialog. In an area 337 wide, a shape of
        // 200 stands at 137 / 2 = 68 in whole pixels, and its left-aligned caption at 68 + 2 + 8 =
        // 78. Nothing is inserted, as the helper cancels afterwards.
        report17p->Button3->userClick();
        EXPECT_EQ(report17p->Shape2->Left(), (337 - 200) / 2);
        EXPECT_EQ(report17p->Label8->Left(), (337 - 200) / 2 + 2 + 8);
    });
}

// The caption's menu belongs to its own shape, even when the pointer last crossed a line or
// another shape on its way there.
TEST_F(PreviewGraphicsTest, TheCaptionMenuWorksOnTheCaptionsOwnShape) {
    insertShape(3, ok17);
    p().PreviewShapes[0]->EndDrag(true);
    insertShape(0, ok17);
    p().PreviewShapes[1]->EndDrag(true);
    forms::TShape& ellipse = *p().PreviewShapes[0];
    forms::TShape& rectangle = *p().PreviewShapes[1];
    paperwork::placeAtStored(*p().Shapeend, rectangle, 300, 1300);
    rectangle.userMouseMove(0, 2, 2);  // the last shape crossed is the rectangle

    forms::TLabel& ellipseCaption = *p().PreviewCaptions[0];
    // Opening the menu from the caption is what picks the shape. The ellipse is found although
    // HoveredElement still names the rectangle, and only the items for its kind are shown.
    p().PopupMenu5->userPopup(&ellipseCaption, 5, 5);
    EXPECT_EQ(visibleItems(p().PopupMenu5), (std::vector<std::string>{"EditEllipse2", "DeleteEllipse2"}));
    editShape(item(p().PopupMenu5, "EditEllipse2"), [] {
        EXPECT_EQ(report17p->Caption(), "Edit Ellipse");
        report17p->Edit5->userSetText("Paid");
        ok17();
    });
    EXPECT_EQ(ellipseCaption.Caption(), "Paid");
    EXPECT_EQ(p().PreviewCaptions[1]->Caption(), "Sample Text");

    // The menu is opened anew for the second command, so the delete picks its shape from the
    // caption again and not from what the edit left behind.
    p().PopupMenu5->userPopup(&ellipseCaption, 5, 5);
    item(p().PopupMenu5, "DeleteEllipse2")->userClick();
    EXPECT_EQ(ellipse.Top(), paperwork::kParkedTop);
    EXPECT_EQ(ellipseCaption.Top(), paperwork::kParkedTop);
    EXPECT_GT(rectangle.Top(), -2000);
}

TEST_F(PreviewGraphicsTest, ElementsMadeElsewhereAreHookedOnceWhateverTheTimes) {
    insertShape(1, ok17);
    insertImageFrom("bits24.bmp");
    // Both elements were hooked by their inserts already. After two more calls a single move must
    // still set the hover and clear the flag, and the popup menus must be the same.
    p().hookElements();
    p().hookElements();
    forms::TShape& shape = *p().PreviewShapes[0];
    shape.EndDrag(true);
    p().PreviewImages[0]->EndDrag(true);
    p().PreviewUnchanged = true;
    shape.userMouseMove(0, 1, 1);
    EXPECT_EQ(p().HoveredElement, &shape);
    EXPECT_FALSE(p().PreviewUnchanged);
    EXPECT_EQ(p().PreviewCaptions[0]->PopupMenu(), p().PopupMenu5);
    EXPECT_EQ(p().PreviewImages[0]->PopupMenu(), p().PopupMenu3);
}

}  // namespace
