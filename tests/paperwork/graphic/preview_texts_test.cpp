/*
 * Presses, types and clicks in the report preview as a user would, then checks the texts left on
 * the page: their wording, size, position, style and selection. The fixture replaces text
 * measuring with a fixed width per character, so expected widths can be worked out by hand. A text
 * gets on the page through drawtext or through the dialog, and editing changes it in place. The
 * same modal dialog serves insert and edit, so a test hands over its script before the action that
 * opens the window. Forms such as report1_p and Form4 are globals reached without the fixture.
 */
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/graphic/graphic_merge.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report6p.h"
#include "paperwork/graphic/graphic_merge_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jobs::SheetView;

// The preview of a job report over the default settings, every character of a line measuring
// 10 pixels in any font, and the job's description "Letterheads".
class PreviewTextsTest : public paperwork_test::GraphicMergeTest {
protected:
    PreviewTextsTest() {
        host->setAutoOk(true);
        report1_p->ComboBox1->setText(paperwork::kJobVariables);
        SheetView::description().setText("Letterheads");
        forms::TCanvas::setTextMeasure([](const forms::TFont&, const std::string& text) {
            return forms::TPoint{10 * static_cast<int>(text.size()), 13};
        });
    }
    // The measuring function belongs to the canvas class, not to one canvas, so it would outlast
    // this fixture and change the widths seen by later tests in the same process.
    ~PreviewTextsTest() override { forms::TCanvas::setTextMeasure(nullptr); }

    // A text on the page, as publishing or an earlier insert leaves one.
    static forms::TRichEdit& placed(const std::string& line, int x, int y, const char* alignment = "Left") {
        // x and y are page positions and the three zeros are red, green and blue. Of the four
        // flags, the first and third turn on bold and underline, as the drawtext test below shows
        // by passing true, false, true, false.
        return *report1_p->drawtext(x, y, 0, 0, 0, "Arial", "10", alignment, {line}, false, false, false, false);
    }

    // Presses "Insert Text/Variable..."; the script runs while "Text Properties" is open, which is
    // then cancelled unless the script closed it.
    void insert(const std::function<void()>& script) {
        // The handler must be in place before the mouse press, because the press does not return
        // until the modal dialog is closed. A script that pressed OK has already set ModalResult;
        // one that left it at mrNone gets Button2, so the dialog cannot stay open.
        host->onModal("report6p", [script](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report6p->Button2->userClick();
        });
        report1_p->Button14->userMouseDown(forms::TMouseButton::mbRight, 0, 5, 5);
    }
    void insertText(const std::string& line) {
        insert([line] {
            type(line);
            report6p->Button1->userClick();
        });
    }
    void edit(forms::TRichEdit& text, const std::function<void()>& script) {
        // The right press comes first because it makes the text the CurrentElement, which the menu
        // command then works on. The right button selects without starting a drag.
        text.userMouseDown(forms::TMouseButton::mbRight, 0, 2, 2);
        host->onModal("report6p", [script](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report6p->Button2->userClick();
        });
        report1_p->EditTextVariable1->Click();
    }
    static void type(const std::string& text) {
        // The whole content is selected first so that typing replaces it; otherwise the dialog's
        // opening "Please enter text", or the old wording in an edit, would remain in the result.
        report6p->Editor->userSelect(0, static_cast<int>(report6p->Editor->Text().size()));
        report6p->Editor->userType(text);
    }
    // Deleted texts count too: deleting parks the element at -3000 and leaves it in the list for
    // reuse.
    static std::size_t textCount() { return report1_p->PreviewTexts.size(); }
};

TEST_F(PreviewTextsTest, ANewTextIsNamedByItsIndexMergedAtOnceSizedOnTheMergedLinesAndDragged) {
    for (int k = 0; k < 5; ++k) placed("Row", 10, 100 + 20 * k);
    report1_p->PreviewUnchanged = true;
    insertText("<<Job>>");

    ASSERT_EQ(textCount(), 6u);
    forms::TRichEdit& text = *report1_p->PreviewTexts[5];
    EXPECT_EQ(text.Name(), "Richedit5");
    EXPECT_EQ(text.Text(), "Letterheads");
    // The width proves that merging comes before measuring: "Letterheads" is 11 characters, 110
    // pixels, while the typed "<<Job>>" would be 70 pixels and give 73 + 15 = 88.
    EXPECT_EQ(text.Width(), 130);  // Trunc(110 x 1.05) + 15
    EXPECT_EQ(text.Height(), 18);
    EXPECT_EQ(text.Left(), 0);  // page position 0, 0 until it is dropped
    EXPECT_EQ(text.Top(), 0);
    EXPECT_EQ(report1_p->CurrentElement, &text);
    EXPECT_TRUE(text.Dragging());
    EXPECT_FALSE(report1_p->PreviewUnchanged);
    EXPECT_EQ(text.PopupMenu(), report1_p->PopupMenu1);
    EXPECT_EQ(text.Font().Name, Form4->ComboBox29->Text());
}

TEST_F(PreviewTextsTest, DrawtextSizesByLinesAndPlacesByTheAlignmentWord) {
    // The given x is the left edge, the middle or the right edge according to the word. Ten
    // characters measure 100 pixels, so the box is 105 + 15 = 120 wide: 300 to 420, 240 to 360, or
    // 180 to 300. One line at size 10 is 10 + 8 = 18 high.
    struct Case {
        std::vector<std::string> lines;
        const char* size;
        const char* alignment;
        forms::TRect bounds;
        forms::TAlignment paragraph;
    } cases[] = {
        {{"0123456789"}, "10", "Left", {300, 40, 420, 58}, forms::TAlignment::taLeftJustify},
        {{"0123456789"}, "10", "Center", {240, 40, 360, 58}, forms::TAlignment::taCenter},
        {{"0123456789"}, "10", "Right", {180, 40, 300, 58}, forms::TAlignment::taRightJustify},
        // Trunc(2 x 20 x 1.6 + 20 + 8) = 92 high by the widest line; a size that is no number is 10, and
        // a line narrower than 10 pixels counts as 10.
        {{"a", "abcdefghijklmnopqrst", "b"}, "20", "Left", {300, 40, 525, 132}, forms::TAlignment::taLeftJustify},
        {{"a"}, "x", "Left", {300, 40, 325, 58}, forms::TAlignment::taLeftJustify},
    };
    for (const Case& c : cases) {
        forms::TRichEdit& text =
            *report1_p->drawtext(300, 40, 1, 2, 3, "Verdana", c.size, c.alignment, c.lines, true, false, true, false);
        EXPECT_EQ(text.BoundsRect(), c.bounds) << c.alignment << c.lines[0];
        EXPECT_EQ(Treport1_p::textAlignment(text), c.paragraph) << c.alignment;
        EXPECT_EQ(text.Font().Color, Treport1_p::RGBToColor(1, 2, 3));
        EXPECT_EQ(text.Font().Style, forms::fsBold | forms::fsUnderline);
    }
    // Page positions stand from the page's origin, wherever the page is scrolled.
    report1_p->Frame31->VertScrollBar().setPosition(1000);
    EXPECT_EQ(placed("x", 300, 1500).Top(), 500);
}

TEST_F(PreviewTextsTest, TheSettingsDefaultSizeCountsOnlyFromThirtyPoints) {
    // 29 and 30 straddle the threshold: a setting below 30 gives a new text size 10, and from 30
    // on the setting itself is used.
    for (const auto& [setting, expected] : {std::pair{"12", 10}, {"29", 10}, {"30", 30}, {"36", 36}}) {
        Form4->Edit6->setText(setting);
        insert([] {
            EXPECT_EQ(report6p->Caption(), "Insert Text/Variable");
            EXPECT_EQ(report6p->Editor->Text(), "Please enter text");
            EXPECT_FALSE(report6p->Edit3->Enabled());
            type("Paid");
            report6p->Button1->userClick();
        });
        EXPECT_EQ(report1_p->CurrentElement->Font().Size, expected) << setting;
    }
}

// Whether the insert finds a deleted text or makes one, the new text reads and measures the same.
TEST_F(PreviewTextsTest, ADeletedTextIsReusedByTheNextInsertAndMergedLikeANewOne) {
    forms::TRichEdit& first = placed("Quantity: 500", 10, 10);
    placed("Total", 10, 40);
    first.userMouseDown(forms::TMouseButton::mbRight, 0, 2, 2);
    report1_p->DeleteTextVariable1->Click();
    EXPECT_EQ(first.Top(), -3000);

    insertText("For <<Job>>");
    EXPECT_EQ(textCount(), 2u);
    EXPECT_EQ(report1_p->CurrentElement, &first);
    EXPECT_EQ(first.Name(), "Richedit0");
    EXPECT_EQ(first.Text(), "For Letterheads");
    EXPECT_EQ(first.Width(), 172);  // Trunc(150 x 1.05) + 15
    EXPECT_EQ(first.Height(), 18);
    EXPECT_EQ(first.Top(), 0);
    EXPECT_TRUE(first.Dragging());

    // A cancelled insert leaves the deleted text where it is.
    first.setTop(-3000);
    insert([] {});
    EXPECT_EQ(first.Top(), -3000);
    EXPECT_EQ(textCount(), 2u);
}

TEST_F(PreviewTextsTest, NoTextWithoutAVariableType) {
    // A text is selected beforehand so that the null check at the end shows the refused press
    // clearing the selection, not just finding it empty.
    report1_p->CurrentElement = &placed("Total", 10, 10);
    report1_p->ComboBox1->setText("Please Select...");
    bool shown = false;
    host->onModal("report6p", [&shown](forms::TForm& f) {
        shown = true;
        f.setModalResult(forms::mrCancel);
    });
    const auto boxes =
        host->boxTextsDuring([] { report1_p->Button14->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5); });
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Please select a variable type first from the selection at the top of this dialog box"});
    EXPECT_FALSE(shown);
    EXPECT_EQ(report1_p->CurrentElement, nullptr);
}

TEST_F(PreviewTextsTest, EditingShowsTheAnchorFromThePageOriginAndPlacesTheTextThere) {
    forms::TRichEdit& right = placed("0123456789", 500, 1300, "Right");  // 120 wide, left edge 380
    // Scrolling moves the control but not its page position: left 380 becomes 330 and top 1300
    // becomes 120. The dialog must add the scroll back and, for a right-aligned text, the width:
    // 330 + 50 + 120 = 500.
    report1_p->Frame31->VertScrollBar().setPosition(1180);
    report1_p->Frame31->HorzScrollBar().setPosition(50);
    edit(right, [] {
        EXPECT_EQ(report6p->Caption(), "Edit Text/Variable");
        EXPECT_EQ(report6p->Edit3->Text(), "500");
        EXPECT_EQ(report6p->Edit4->Text(), "1300");
        EXPECT_TRUE(report6p->RightAlign->Down());
        EXPECT_EQ(report6p->Editor->Text(), "0123456789");
        report6p->Button1->userClick();
    });
    // Unchanged, its right edge stays at 500 of the page; the dialog's own height rule applies.
    EXPECT_EQ(right.Left() + 50 + right.Width(), 500);
    EXPECT_EQ(right.Top() + 1180, 1300);
    EXPECT_EQ(right.Height(), 22);  // Trunc(1 x 10 x 1.7 + 5)
    EXPECT_FALSE(right.Dragging());

    edit(right, [] {
        report6p->Edit3->setText("600");
        type("ab");
        report6p->Button1->userClick();
    });
    EXPECT_EQ(right.Text(), "ab");
    EXPECT_EQ(right.Width(), 36);  // Trunc(21 x 1.05) + 15
    // The right edge lands on the typed 600 although the box has become narrower, so the left edge
    // is worked out from the new width.
    EXPECT_EQ(right.Left() + 50 + right.Width(), 600);
}

// Editing copies the lines as typed: a token written into an existing text stays a token.
TEST_F(PreviewTextsTest, EditingStylesAndAlignsTheWholeTextWithoutMerging) {
    forms::TRichEdit& text = placed("Total", 100, 100);
    edit(text, [] {
        EXPECT_FALSE(report6p->BoldButton->Down());
        report6p->ToolButton4->userClick();
        report6p->CenterAlign->userClick();
        type("<<Job>>");
        report6p->Button1->userClick();
    });
    EXPECT_EQ(text.Text(), "<<Job>>");
    EXPECT_EQ(text.Font().Style, forms::fsStrikeOut);
    EXPECT_EQ(Treport1_p::textAlignment(text), forms::TAlignment::taCenter);
    // The second opening reads style and alignment back from the text, so the buttons show what
    // the first edit applied. Its script presses nothing, so the dialog is cancelled.
    edit(text, [] {
        EXPECT_TRUE(report6p->ToolButton4->Down());
        EXPECT_TRUE(report6p->CenterAlign->Down());
    });
}

TEST_F(PreviewTextsTest, PressingATextSelectsItAndTheLeftButtonDragsIt) {
    forms::TRichEdit& a = placed("a", 10, 10);
    forms::TRichEdit& b = placed("b", 10, 40);
    a.userMouseDown(forms::TMouseButton::mbRight, 0, 1, 1);
    EXPECT_EQ(report1_p->CurrentElement, &a);
    EXPECT_FALSE(a.Dragging());
    b.userMouseDown(forms::TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(report1_p->CurrentElement, &b);
    EXPECT_TRUE(b.Dragging());
}

TEST_F(PreviewTextsTest, ThePointerOverATextFramesItPlacesTheHintAndMakesCloseAsk) {
    forms::TRichEdit& near = placed("Total", 100, 100);  // 67 x 18
    forms::TRichEdit& far = placed("Total", 700, 500);
    report1_p->PreviewUnchanged = true;
    near.userMouseMove(0, 3, 3);
    EXPECT_EQ(near.BorderStyle(), forms::TBorderStyle::bsSingle);
    EXPECT_TRUE(report1_p->HintPanel->Visible());
    // The hint sits below the text here: the text ends at column 167 and row 118, and 131 is 13
    // rows under it.
    EXPECT_EQ(report1_p->HintOutline->Left(), 148);
    EXPECT_EQ(report1_p->HintOutline->Top(), 131);
    EXPECT_EQ(report1_p->HintPanel->Left(), 150);
    far.userMouseMove(0, 3, 3);
    // Further right and down the hint goes to the other side: its outline ends 13 pixels past the
    // text's left edge, and its bottom stays 15 above the text's top.
    EXPECT_EQ(report1_p->HintOutline->Left(), 700 - report1_p->HintOutline->Width() + 13);
    EXPECT_EQ(report1_p->HintOutline->Top(), 500 - report1_p->HintOutline->Height() - 15);

    report1_p->setCaption("Quote");
    host->answerWhenAsked("Do you want to exit", forms::mrYes);
    const auto boxes = host->boxTextsDuring([] { report1_p->Button21Click(nullptr); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Do you want to exit without saving?", 0), 0u);
}

TEST_F(PreviewTextsTest, TheDialogOffersNoVariablesAndTheMenuEveryTextsOwnCommands) {
    EXPECT_EQ(report6p->RadioButton2->Caption(), "Include Option and Value only if not \"No\", \"N.A.\" or \"None\"");
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             report6p->GroupBox3, report6p->ComboBox3, report6p->Button4, report6p->Button3, report6p->ToolButton3})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    insert([] {
        EXPECT_FALSE(report6p->Button4->Enabled());
        EXPECT_TRUE(report6p->StandardToolBar->Visible());
    });

    // Hidden by hand so that the last check proves the popup brings it back.
    report6p->StandardToolBar->setVisible(false);
    report1_p->CurrentElement = &placed("Total", 10, 10);
    report1_p->PopupMenu1->Popup(10, 10);
    EXPECT_TRUE(report1_p->EditTextVariable1->Visible());
    EXPECT_TRUE(report1_p->DeleteTextVariable1->Visible());
    EXPECT_FALSE(report1_p->EditTable1->Visible());
    EXPECT_FALSE(report1_p->DeleteTable1->Visible());
    EXPECT_TRUE(report6p->StandardToolBar->Visible());
}

}  // namespace
