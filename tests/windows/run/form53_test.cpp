/*
 * Exercises the window that draws how many pieces fit on a sheet and counts them. The caption
 * picks one of two modes: printed sheets on the stock, or final pieces on the printed sheet. A
 * test puts the stock, sizes and bleeds into Form2 and Form4 first; show() then sets the caption,
 * runs FormShow() and returns the canvas operations of one paint. The checks compare views of the
 * same result: the numbers in layout(), the captions and places of the controls, and the recorded
 * rectangles and lines.
 */
#include "windows/run/form53.h"
#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using forms::CanvasOp;
using forms::CanvasOpKind;

// The brush by which of() picks out the drawn pieces; it has to equal the window's own colour, or
// the counts come out as zero.
constexpr forms::TColor kPieceGrey = forms::RGB(235, 235, 235);

// A new sheet whose Quote 1 is open in the Run Details window, with one stock in the stock list
// whose size each test chooses.
class SheetLayoutTest : public jobs_test::JobsTest {
protected:
    SheetLayoutTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        jobs::loadSlot(1);
        Form1->RunEditorShown = true;
        forms::Screen->setActiveForm(Form2);
        // Stock, bleeds and product go in after loadSlot(), so that loading the item cannot
        // replace them.
        setStock("450x640mm");
        bleeds("0", "0", "0", "0");
        Form2->ComboBox1->setText("Business Cards");
    }

    // A stock finds its size by position: the name at index 1 of ComboBox2 goes with the size at
    // index 1 of ListBox1c. The two lists must therefore be refilled together. The 1x1mm entry in
    // front would give quite another count if the positions slipped by one.
    static void setStock(const std::string& size) {
        Form2->ComboBox2->Items().Clear();
        Form2->ComboBox2->Items().Add("Other Stock");
        Form2->ComboBox2->Items().Add("Test Stock");
        Form4->ListBox1c->Items().Clear();
        Form4->ListBox1c->Items().Add("1x1mm");
        Form4->ListBox1c->Items().Add(size);
        Form2->ComboBox2->setText("Test Stock");
    }
    static void bleeds(const char* left, const char* right, const char* top, const char* bottom) {
        Form2->Edit171->setText(left);
        Form2->Edit172->setText(right);
        Form2->Edit173->setText(top);
        Form2->Edit174->setText(bottom);
    }
    static void sizes(const std::string& printed, const std::string& final) {
        Form2->ComboBox22->setText(printed);
        Form2->ComboBox48->setText(final);
    }

    // The window as its opener shows it, painted once; the record of that paint.
    static std::vector<CanvasOp> show(const char* caption) {
        // The caption goes first because the mode is taken from it.
        Form53->setCaption(caption);
        Form53->FormShow(Form53);
        return paint();
    }
    // Returns a copy, so an earlier record can still be compared after a later paint.
    static std::vector<CanvasOp> paint() {
        Form53->PaintBox1->paint();
        return Form53->PaintBox1->Canvas().ops();
    }
    // Filters by brush as well as kind, since the frame, its shadow, the pieces and the bleed
    // strips are rectangles alike.
    static std::vector<CanvasOp> of(const std::vector<CanvasOp>& ops, CanvasOpKind kind, forms::TColor brush) {
        std::vector<CanvasOp> found;
        for (const CanvasOp& op : ops)
            if (op.kind == kind && op.brush.Color == brush) found.push_back(op);
        return found;
    }
    // Lines that reach this height or column: the extension lines of one dimension.
    static int linesTo(const std::vector<CanvasOp>& ops, int y, int x = -1) {
        // With x below 0 the height y is compared; with a column given, y is ignored and the
        // callers pass 0 for it.
        return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const CanvasOp& op) {
            return op.kind == CanvasOpKind::LineTo && (x < 0 ? op.at.Y == y : op.at.X == x);
        }));
    }
    static long double scale() { return 400.0L / std::max(Form53->layout().outerX, Form53->layout().outerY); }
};

TEST_F(SheetLayoutTest, StockModeTurnsThePrintedSheetWhenThatFitsMoreAndHidesEqualWidths) {
    // Upright, the 450x640 stock takes 450 / 320 = 1 across and 640 / 450 = 1 down, one sheet.
    // Turned to 450x320 it takes 1 across and 2 down, so the turned sheet wins with 2.
    sizes("320x450mm", "85x55mm");
    const std::vector<CanvasOp> ops = show(TForm53::kStockCaption);
    const costing::SheetLayout& z = Form53->layout();
    EXPECT_TRUE(z.printedTurned);
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 2");
    // The longer side, 640, is drawn 400 pixels long, so the width is 450 x 400 / 640 = 281.25,
    // cut to 281.
    EXPECT_EQ(Form53->Shape2->Width(), 281);
    EXPECT_EQ(Form53->Shape2->Height(), 400);
    EXPECT_EQ(Form53->Shape1->Width(), 281);
    EXPECT_EQ(Form53->Shape1->Left(), 136);
    // The turned sheet is as wide as the stock: no outer width and no lines up to y = 13.
    EXPECT_FALSE(Form53->Label1->Visible());
    EXPECT_EQ(linesTo(ops, 13), 0);
    EXPECT_EQ(Form53->Label3->Caption(), "640mm");
    EXPECT_EQ(Form53->Label4->Caption(), "320mm");
    EXPECT_TRUE(Form53->Label3->Visible());
    // The heights differ, 640 against 320, so the outer one keeps its label and its two extension
    // lines to column 33.
    EXPECT_EQ(linesTo(ops, 0, 33), 2);
    EXPECT_EQ(of(ops, CanvasOpKind::Rectangle, kPieceGrey).size(), 2u);
    // Stock mode: no bleed in the legend and no red strips.
    EXPECT_FALSE(Form53->Label10->Visible());
    EXPECT_FALSE(Form53->Shape5->Visible());
    EXPECT_TRUE(of(ops, CanvasOpKind::Rectangle, forms::clRed).empty());
    EXPECT_EQ(Form53->Label5->Caption(), "Stock Sheet");
    EXPECT_EQ(Form53->Label6->Caption(), "Printed Sheet");
    EXPECT_EQ(Form53->Label9->Caption(), "Please note all dimensions are in Milllimetres");
}

TEST_F(SheetLayoutTest, PrintedModeCentresTurnedPiecesInsideTheBleeds) {
    sizes("320x450mm", "85x55mm");
    bleeds("3", "3", "3", "3");
    const std::vector<CanvasOp> ops = show(TForm53::kPrintedCaption);
    const costing::SheetLayout& z = Form53->layout();
    // Both bleeds come off a side: 320 - 6 = 314 and 450 - 6 = 444. Upright pieces of 85x55 give 3
    // x 8 = 24, turned ones of 55x85 give 5 x 5 = 25, so the piece is turned.
    EXPECT_EQ(z.areaX, 314);
    EXPECT_EQ(z.areaY, 444);
    EXPECT_TRUE(z.finalTurned);
    EXPECT_EQ(z.pieceX, 55);
    EXPECT_EQ(z.pieceY, 85);
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 25");
    const long double s = 400.0L / 450;
    const std::vector<CanvasOp> pieces = of(ops, CanvasOpKind::Rectangle, kPieceGrey);
    ASSERT_EQ(pieces.size(), 25u);
    // The unused width, 314 % 55 = 39, is split evenly, so the first piece starts 3 + 19.5 = 22.5
    // mm in. At 400 / 450 that is exactly 20 pixels, right on a whole number, so the cut to int
    // hangs on the last bit of the arithmetic. Rearranging this formula can shift the expected
    // value by one pixel.
    EXPECT_EQ(pieces.front().rect.Left, 128 + static_cast<int>(3 * s + (314 % 55) / 2.0L * s));
    // Here 444 % 85 = 19, so the first piece starts 3 + 9.5 = 12.5 mm down, 11.1 pixels, cut to
    // 11.
    EXPECT_EQ(pieces.front().rect.Top, 88 + static_cast<int>(3 * s + (444 % 85) / 2.0L * s));
    EXPECT_EQ(pieces.front().rect.Right - pieces.front().rect.Left, static_cast<int>(55 * s));
    // One red strip for each of the four bleeds.
    EXPECT_EQ(of(ops, CanvasOpKind::Rectangle, forms::clRed).size(), 4u);
    EXPECT_TRUE(Form53->Label10->Visible());
    EXPECT_TRUE(Form53->Shape5->Visible());
    EXPECT_EQ(Form53->Label5->Caption(), "Printed Sheet");
    EXPECT_EQ(Form53->Label6->Caption(), "Final Size");
    EXPECT_EQ(Form53->Label2->Caption(), "55mm");
    // The piece width's dimension line stops at its label's ends.
    const forms::TLabel* l2 = Form53->Label2;
    // The label is centred on the first piece. Its width is read from the label itself, so the
    // expected place follows the caption's length.
    EXPECT_EQ(l2->Left(), pieces.front().rect.Left + static_cast<int>(55 * s / 2 - l2->Width() / 2.0L));

    // A repaint draws the same picture and the same count.
    EXPECT_EQ(paint().size(), ops.size());
    EXPECT_EQ(of(paint(), CanvasOpKind::Rectangle, kPieceGrey).size(), 25u);
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 25");
}

TEST_F(SheetLayoutTest, TiesKeepTheSheetUprightAndTheFinalPieceFollowsTheStockLayout) {
    // Upright gives 500 / 200 = 2 by 500 / 250 = 2, turned gives the same 2 by 2; with 4 each way
    // the sheet stays upright.
    setStock("500x500mm");
    sizes("200x250mm", "90x50mm");
    show(TForm53::kStockCaption);
    EXPECT_FALSE(Form53->layout().printedTurned);
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 4");

    struct Case {
        const char* stock;
        bool turned;
    };
    // The 90x50 piece fits the 314x444 area 3 x 8 = 24 times upright and 6 x 4 = 24 times turned,
    // so the count cannot decide and the stock layout does. On 450x640 the printed sheet is
    // turned, 2 against 1; on 640x900 it stays upright, 4 against 2.
    for (const Case c : {Case{"450x640mm", true}, Case{"640x900mm", false}}) {
        SCOPED_TRACE(c.stock);
        setStock(c.stock);
        sizes("320x450mm", "90x50mm");
        bleeds("3", "3", "3", "3");
        show(TForm53::kPrintedCaption);
        EXPECT_EQ(Form53->layout().printedTurned, c.turned);
        EXPECT_EQ(Form53->layout().finalTurned, c.turned);
        EXPECT_EQ(Form53->layout().pieceX, c.turned ? 50 : 90);
        EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 24");
    }
}

TEST_F(SheetLayoutTest, FoldedProductsFitTheirOpenSpread) {
    struct Case {
        const char* product;
        const char* final;
        long long pieceX, pieceY;
    };
    // The three folded products open to twice their 148 side, whether it is typed first or second:
    // 148x210 becomes 296x210 and 210x148 becomes 210x296. Business Cards do not fold and keep
    // their size.
    const Case cases[] = {
        {"Booklet", "148x210mm", 296, 210},
        {"Book Cover", "148x210mm", 296, 210},
        {"Magazines", "210x148mm", 210, 296},
        {"Business Cards", "148x210mm", 148, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Form2->ComboBox1->setText(c.product);
        sizes("320x450mm", c.final);
        show(TForm53::kPrintedCaption);
        const costing::SheetLayout& z = Form53->layout();
        // The layout may turn the piece, so the shorter and the longer sides are compared instead
        // of X with X.
        EXPECT_EQ(std::min(z.pieceX, z.pieceY), std::min(c.pieceX, c.pieceY));
        EXPECT_EQ(std::max(z.pieceX, z.pieceY), std::max(c.pieceX, c.pieceY));
    }
}

TEST_F(SheetLayoutTest, APieceLargerThanItsSheetCountsNoneButKeepsItsDimension) {
    sizes("320x450mm", "500x600mm");
    const std::vector<CanvasOp> ops = show(TForm53::kPrintedCaption);
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: 0");
    EXPECT_TRUE(of(ops, CanvasOpKind::Rectangle, kPieceGrey).empty());
    EXPECT_TRUE(Form53->Label2->Visible());
    EXPECT_TRUE(Form53->Label4->Visible());
    // The piece's width still has two lines up to height 50 and its height two lines to column 90,
    // though no piece is drawn.
    EXPECT_EQ(linesTo(ops, 50), 2);
    EXPECT_EQ(linesTo(ops, 0, 90), 2);
}

TEST_F(SheetLayoutTest, ImperialLabelsShowInchTextsAndBleedsAreDrawnInMillimetres) {
    Form4->ComboBox32->setText("Imperial");
    Form2->ComboBox1->setText("Booklet");
    // The byte BD is the one-half sign, and the x behind it is no hex digit, so the escape ends
    // there. 8.5 doubled for the open booklet is 17, which makes the spread 17x11 inches.
    sizes("11x17\"", "8\xBDx11\"");
    bleeds("0.125", "0.125", "0.125", "0.125");
    show(TForm53::kPrintedCaption);
    const costing::SheetLayout& z = Form53->layout();
    EXPECT_EQ(Form53->Label9->Caption(), "Please note all dimensions are in Inches");
    // 0.125 x 25.4 = 3.175. The bleed keeps its fraction, while the area below shrinks by a whole
    // 6 millimetres for the two sides.
    EXPECT_NEAR(static_cast<double>(z.bleedLeftMm), 3.175, 1e-12);
    EXPECT_EQ(z.areaX, z.outerX - 6);
    std::vector<std::string> labels = {Form53->Label2->Caption(), Form53->Label4->Caption()};
    // Sorted because the spread may lie either way on the sheet; the pair of captions is what
    // counts.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"11\"", "17\""}));
    EXPECT_EQ(Form53->Label1->Caption(), "11\"");
    EXPECT_EQ(Form53->Label3->Caption(), "17\"");
}

TEST_F(SheetLayoutTest, SizesThatCannotBeFittedCountNoneWithoutHanging) {
    struct Case {
        const char* stock;  // nullptr: a stock that is not in the stock list
        const char* printed;
        const char* final;
        const char* caption;
        const char* count;
    };
    const char* const kStock = TForm53::kStockCaption;
    const char* const kPrinted = TForm53::kPrintedCaption;
    // Placeholders, a size without a unit, zero sides and an unlisted stock must end in a count of
    // 0. The last two rows do fit: 160 x 10000 = 1600000, and a billion by a billion is 10 to the
    // 18th, which a signed 64-bit integer still holds but a 32-bit one does not.
    const Case cases[] = {
        {"450x640mm", "Please Select...", "85x55mm", kStock, "Total Copies: 0"},
        {"450x640mm", "320x450mm", "Please Select...", kPrinted, "Total Copies: 0"},
        {"450x640mm", "320x450", "85x55mm", kStock, "Total Copies: 0"},
        {"450x640mm", "0x0mm", "85x55mm", kStock, "Total Copies: 0"},
        {"450x640mm", "0x0mm", "85x55mm", kPrinted, "Total Copies: 0"},
        {"450x640mm", "320x450mm", "0x10mm", kPrinted, "Total Copies: 0"},
        {"0x640mm", "320x450mm", "85x55mm", kStock, "Total Copies: 0"},
        {nullptr, "320x450mm", "85x55mm", kStock, "Total Copies: 0"},
        {"1600x100000mm", "10x10mm", "85x55mm", kStock, "Total Copies: 1600000"},
        {"1000000000x1000000000mm", "1x1mm", "85x55mm", kStock, "Total Copies: 1000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printed) + " / " + c.final);
        setStock(c.stock ? c.stock : "450x640mm");
        // The list itself stays valid; the chosen name is simply not in it, so no position and no
        // size can be found.
        if (!c.stock) Form2->ComboBox2->setText("Gone Stock");
        sizes(c.printed, c.final);
        const std::vector<CanvasOp> ops = show(c.caption);
        EXPECT_EQ(Form53->Label8->Caption(), c.count);
        // Holds for the huge counts too, so the pieces cannot have been drawn one by one; a loop
        // over 10 to the 18th of them would not end in useful time.
        EXPECT_LT(ops.size(), 64u);
        // The frame and its shadow are drawn whatever the sizes.
        EXPECT_EQ(of(ops, CanvasOpKind::Rectangle, forms::clWhite).size(), 1u);
        EXPECT_EQ(of(ops, CanvasOpKind::Rectangle, forms::clGray).size(), 1u);
    }
}

TEST_F(SheetLayoutTest, TheDetailsButtonsNoteTheDefaultArrangementAndOpenTheirMode) {
    sizes("320x450mm", "85x55mm");
    std::vector<std::string> captions;
    const auto close = [&captions](forms::TForm& f) {
        captions.push_back(f.Caption());
        Form53->Button1->Click();
    };
    // Registered twice because a registration serves one showing; Button24 opens the stock mode
    // first and Button25 the printed mode second.
    host->onModal("Form53", close);
    host->onModal("Form53", close);
    Form2->Button24->Click();
    Form2->Button25->Click();
    EXPECT_EQ(captions, (std::vector<std::string>{TForm53::kStockCaption, TForm53::kPrintedCaption}));
    const std::string note =
        "Please note the following default arrangement is not updated if the quantities are overridden";
    // One note per click, closed by the setAutoOk() of the constructor.
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{note, note}));
}

TEST_F(SheetLayoutTest, ABleedThatIsNoNumberStopsThePrintedLayout) {
    bleeds("3", "3", "3", "3");
    // The other three bleeds stay valid, so the message has to name the left one.
    Form2->Edit171->setText("abc");
    // Starts on another page, so that the move to TabSheet2 can be seen.
    Form2->PageControl1->setActivePage(Form2->TabSheet6);
    std::string page, focused;
    // Page and focus are read while the box is up, so the window has to turn to the refused field
    // before it shows the message, not after.
    host->onBox = [&](const forms::MessageRequest&) {
        page = Form2->PageControl1->ActivePage()->Name();
        focused = Form2->ActiveControl() ? Form2->ActiveControl()->Name() : "";
    };
    // No showing of Form53 is registered here: the click has to end at the message without opening
    // the layout.
    Form2->Button25->Click();
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"Invalid Input for Left Bleed Margin"});
    EXPECT_EQ(page, "TabSheet2");
    EXPECT_EQ(focused, "Edit171");
    EXPECT_TRUE(host->allAnswersUsed());
}

}  // namespace
