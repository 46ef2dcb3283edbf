/*
 * Works out the sheet layout once per showing and draws it on each repaint. FormShow collects the
 * texts of the Run Details window, has costing::workOutSheetLayout fill layout_, and derives from
 * it the scale, the outer frame and the corners of the first piece. FormPaint, with topdim and
 * sidedim, takes those values as they are, so FormShow has to run first. Lengths become pixels by
 * multiplying with scale_ and passing through px.
 */
#include "costing/shared_rules.h"
#include "costing/sheet_layout.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"
#include "windows/run/form53.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr forms::TColor kPieceGrey = forms::RGB(235, 235, 235);
constexpr int kFrameSide = 400;

// Truncated toward zero, held well inside the pixel range so that a piece far larger than its
// sheet still gives a drawable coordinate.
int px(long double v) {
    // Must come before the clamp, which would let a NaN through to the integer conversion, where
    // the result is undefined. Ordinary values lose their fraction: 199.9 gives 199.
    if (!std::isfinite(static_cast<double>(v))) return 0;
    return static_cast<int>(std::clamp<long double>(v, -1000000.0L, 1000000.0L));
}

// The size of the chosen stock: the last stock choice equal to the stock text, at the same
// position in the settings' size column; nullopt when the stock is not among the choices.
std::optional<std::string> chosenStockSize() {
    const std::optional<int> i = costing::findSetting(Form2->ComboBox2->Items(), Form2->ComboBox2->Text(), true);
    const forms::TStringList& sizes = Form4->ListBox1c->Items();
    // The position was found in one list and is used in another, so it is checked against the
    // second list's own count before the read.
    if (!i || *i >= sizes.Count()) return std::nullopt;
    return sizes[*i];
}

void arrowhead(forms::TCanvas& c, int tipX, int tipY, int dx, int dy) {
    // Base 10 pixels from the tip, 4 pixels wide, across the line's direction.
    const int bx = tipX + 10 * dx, by = tipY + 10 * dy;
    // dx and dy are a unit step from the tip back along the line. For a tip at (128, 23) with step
    // (1, 0) the base corners are (138, 21) and (138, 25); with a vertical step the spread moves
    // to x.
    c.Polygon({{tipX, tipY}, {bx - 2 * dy, by - 2 * dx}, {bx + 2 * dy, by + 2 * dx}});
}

void line(forms::TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

// Sizes the label to its text, measured in the label's own font. topdim and sidedim take the
// label's width or height as the gap in the dimension line, so a caption set without this would
// leave a gap of the wrong size.
void TForm53::fitCaption(forms::TLabel* label, const std::string& caption) {
    label->setCaption(caption);
    forms::TCanvas measure;
    measure.Font = label->Font();
    const forms::TPoint extent = measure.TextExtent(caption);
    label->SetBounds(label->Left(), label->Top(), extent.X, extent.Y);
}

void TForm53::FormShow(forms::TObject*) {
    // Both frames go back to the full square first, because the code below shrinks just the
    // shorter side. Otherwise a wide sheet shown after a tall one would keep the earlier narrow
    // width.
    Shape1->SetBounds(136, 96, kFrameSide, kFrameSide);
    Shape2->SetBounds(128, 88, kFrameSide, kFrameSide);

    printedMode_ = Caption() == kPrintedCaption;
    costing::SheetLayoutInput in;
    in.mode = printedMode_ ? costing::LayoutMode::PrintedSheet : costing::LayoutMode::StockSheet;
    in.metric = costing::metricSettings();
    in.description = Form2->ComboBox1->Text();
    in.stockSize = chosenStockSize();
    in.printedSize = Form2->ComboBox22->Text();
    in.finalSize = Form2->ComboBox48->Text();
    in.bleedLeft = Form2->Edit171->Text();
    in.bleedRight = Form2->Edit172->Text();
    in.bleedTop = Form2->Edit173->Text();
    in.bleedBottom = Form2->Edit174->Text();
    layout_ = costing::workOutSheetLayout(in);
    const costing::SheetLayout& z = layout_;

    Label9->setCaption(in.metric ? "Please note all dimensions are in Milllimetres"
                                 : "Please note all dimensions are in Inches");
    Label5->setCaption(printedMode_ ? "Printed Sheet" : "Stock Sheet");
    Label6->setCaption(printedMode_ ? "Final Size" : "Printed Sheet");
    Label7->setCaption(printedMode_
                           ? "This layout shows the maximum no. of final size sheets that can be obtained from a "
                             "printed sheet."
                           : "This layout shows the maximum no. of printed sheets that can be obtained from a stock "
                             "sheet.");
    Shape4->setBrush({kPieceGrey, forms::TBrushStyle::bsSolid});

    // The longer side of the outer sheet is always 400 pixels. A sheet that reads as 0 or less
    // keeps the square frame and a scale of 0.
    scale_ = 0;
    if (z.outerX > 0 && z.outerY > 0) {
        const auto ox = static_cast<long double>(z.outerX), oy = static_cast<long double>(z.outerY);
        // An outer sheet of 800 x 600 gives a scale of 400 / 800 = 0.5 and a height of 0.75 * 400
        // = 300 pixels. A square sheet takes the other branch, where the width comes out as 400
        // again.
        if (z.outerX > z.outerY) {
            scale_ = kFrameSide / ox;
            const int h = px(oy / ox * kFrameSide);
            Shape1->setHeight(h);
            Shape2->setHeight(h);
        } else {
            scale_ = kFrameSide / oy;
            const int w = px(ox / oy * kFrameSide);
            Shape1->setWidth(w);
            Shape2->setWidth(w);
        }
    }

    fitCaption(Label1, z.outerXText);
    fitCaption(Label2, z.pieceXText);
    fitCaption(Label3, z.outerYText);
    fitCaption(Label4, z.pieceYText);

    // Only the printed sheet loses bleeds, so its pieces start inside the left and top strips; a
    // stock sheet has no margin.
    const long double marginX = printedMode_ ? z.bleedLeftMm * scale_ : 0;
    const long double marginY = printedMode_ ? z.bleedTopMm * scale_ : 0;
    // What remains after the whole pieces is split evenly, which centres the block. With areaX
    // 800, pieceX 300, scale 0.5 and no bleed, 200 are left over, half of that is 50 pixels, and
    // x0_ is 128 + 50 = 178. The test for a positive piece keeps the remainder from dividing by
    // zero.
    const long double leftoverX = z.pieceX > 0 ? static_cast<long double>(z.areaX % z.pieceX) : 0;
    const long double leftoverY = z.pieceY > 0 ? static_cast<long double>(z.areaY % z.pieceY) : 0;
    x0_ = Shape2->Left() + px(marginX + leftoverX / 2 * scale_);
    y0_ = Shape2->Top() + px(marginY + leftoverY / 2 * scale_);
    // Adds the truncated size to the truncated corner, so that FormPaint gets the same whole pixel
    // size back by subtracting.
    x1_ = x0_ + px(z.pieceX * scale_);
    y1_ = y0_ + px(z.pieceY * scale_);
    Label8->setCaption("Total Copies: " + std::to_string(z.count));
    PaintBox1->Invalidate();
}

void TForm53::topdim(const std::string& name) {
    const costing::SheetLayout& z = layout_;
    const bool outer = name == "t1";
    forms::TLabel* label = outer ? Label1 : Label2;
    const int a = outer ? Shape2->Left() : x0_;
    const int b = outer ? Shape2->Left() + Shape2->Width() : x1_;
    const long double half = (outer ? z.outerX : z.pieceX) * scale_ / 2;
    const long double w = label->Width();
    // Centres the label between the two ends and breaks the line around it. For an outer width of
    // 800 at scale 0.5, half is 200; a label 40 wide then gives a gap from 128 + 180 = 308 to 128
    // + 220 = 348.
    const int gapLeft = a + px(half - w / 2), gapRight = a + px(half + w / 2);
    // The outer width has the upper row and the piece width the lower one. The end lines run from
    // y = 80, 8 pixels above the sheet, to 10 pixels past the dimension line.
    const int top = outer ? 13 : 50, y = outer ? 23 : 60;
    label->SetBounds(gapLeft, outer ? 16 : 53, label->Width(), label->Height());
    label->setVisible(true);

    forms::TCanvas& c = PaintBox1->Canvas();
    line(c, a, 80, a, top);
    line(c, b, 80, b, top);
    line(c, a, y, gapLeft, y);
    line(c, b, y, gapRight, y);
    arrowhead(c, a, y, 1, 0);
    arrowhead(c, b, y, -1, 0);
}

void TForm53::sidedim(const std::string& name) {
    const costing::SheetLayout& z = layout_;
    const bool outer = name == "t3";
    forms::TLabel* label = outer ? Label3 : Label4;
    const int a = outer ? Shape2->Top() : y0_;
    const int b = outer ? Shape2->Top() + Shape2->Height() : y1_;
    const long double half = (outer ? z.outerY : z.pieceY) * scale_ / 2;
    const long double h = label->Height();
    const int gapTop = a + px(half - h / 2), gapBottom = a + px(half + h / 2);
    // The vertical counterpart of topdim: the outer height stands further left at x = 43, the
    // piece height at x = 100. The end lines start at x = 120, 8 pixels left of the sheet, and the
    // label is centred across its line.
    const int end = outer ? 33 : 90, x = outer ? 43 : 100;
    label->SetBounds(x - label->Width() / 2, gapTop, label->Width(), label->Height());
    label->setVisible(true);

    forms::TCanvas& c = PaintBox1->Canvas();
    line(c, 120, a, end, a);
    line(c, 120, b, end, b);
    line(c, x, a, x, gapTop);
    line(c, x, b, x, gapBottom);
    arrowhead(c, x, a, 0, 1);
    arrowhead(c, x, b, 0, -1);
}

void TForm53::FormPaint(forms::TObject*) {
    const costing::SheetLayout& z = layout_;
    forms::TCanvas& c = PaintBox1->Canvas();
    c.Pen = forms::TPen{};
    // The black brush fills the arrowheads that topdim and sidedim draw as polygons, so it has to
    // be set before they are called.
    c.Brush = {forms::clBlack, forms::TBrushStyle::bsSolid};

    // A sheet or piece that reads as 0 or less has no dimensions to show.
    const bool outerDims = z.fits && z.outerX != z.pieceX;
    if (outerDims) topdim("t1");
    // topdim can only show its label. This line hides it again when the dimension is skipped, for
    // instance when the piece is as wide as the sheet and both dimensions would give the same
    // length. The other three labels follow the same pattern.
    Label1->setVisible(outerDims);
    if (z.fits) topdim("t2");
    Label2->setVisible(z.fits);
    const bool outerHeight = z.fits && z.outerY != z.pieceY;
    if (outerHeight) sidedim("t3");
    Label3->setVisible(outerHeight);
    if (z.fits) sidedim("t4");
    Label4->setVisible(z.fits);

    Label10->setVisible(printedMode_);
    Shape5->setVisible(printedMode_);

    const int left = Shape2->Left(), top = Shape2->Top();
    const int right = left + Shape2->Width(), bottom = top + Shape2->Height();
    c.Pen = forms::TPen{};
    c.Brush = {forms::clGray, forms::TBrushStyle::bsSolid};
    // The drawing goes from back to front: shadow, sheet, bleed strips, pieces. Each step paints
    // over the one before, so the order cannot be changed.
    c.Rectangle(Shape1->Left(), Shape1->Top(), Shape1->Left() + Shape1->Width(), Shape1->Top() + Shape1->Height());
    c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
    c.Rectangle(left, top, right, bottom);

    if (printedMode_ && z.outerX > 0 && z.outerY > 0) {
        c.Pen.Color = forms::clRed;
        c.Brush = {forms::clRed, forms::TBrushStyle::bsSolid};
        const long double w = Shape2->Width(), h = Shape2->Height();
        const auto ox = static_cast<long double>(z.outerX), oy = static_cast<long double>(z.outerY);
        // Each bleed is taken as its share of the outer side, then of the frame in pixels. A left
        // bleed of 25 on a width of 800 and a frame of 400 gives 12.5, cut to 12. A strip that
        // truncates to 0 is not drawn.
        const int topStrip = px(z.bleedTopMm / oy * h), bottomStrip = px(z.bleedBottomMm / oy * h);
        const int leftStrip = px(z.bleedLeftMm / ox * w), rightStrip = px(z.bleedRightMm / ox * w);
        if (topStrip > 0) c.Rectangle(left, top, right, top + topStrip);
        if (bottomStrip > 0) c.Rectangle(left, bottom - bottomStrip, right, bottom);
        if (leftStrip > 0) c.Rectangle(left, top, left + leftStrip, bottom);
        if (rightStrip > 0) c.Rectangle(right - rightStrip, top, right, bottom);
        // Puts the pen back to black, or the pieces would be outlined in the colour of the bleed.
        c.Pen.Color = forms::clBlack;
    }

    if (z.count > 0) {
        c.Brush = {kPieceGrey, forms::TBrushStyle::bsSolid};
        const int w = x1_ - x0_, h = y1_ - y0_;
        if (z.count > kMaxDrawnPieces || w < 2 || h < 2) {
            // Pieces too many or too small to tell apart: the block they fill, as one area.
            c.Rectangle(x0_, y0_, x0_ + px(z.columns * z.pieceX * scale_), y0_ + px(z.rows * z.pieceY * scale_));
        } else {
            // Columns and rows step by the whole pixel size, so neighbouring pieces meet without
            // gaps. The lost fractions add up: pieces of 150.6 pixels are drawn 150 wide, and two
            // of them end about one pixel short of the true block.
            for (long long col = 0; col < z.columns; ++col)
                for (long long row = 0; row < z.rows; ++row) {
                    const int x = x0_ + static_cast<int>(col) * w, y = y0_ + static_cast<int>(row) * h;
                    c.Rectangle(x, y, x + w, y + h);
                }
        }
    }
    Label8->setCaption("Total Copies: " + std::to_string(z.count));
}
