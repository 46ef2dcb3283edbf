// "Table Properties": the table drawn at about half size across the three section bands, with its
// dimension arrows and the dimension edits beside them.
#include "windows/graphic/report7.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"

namespace {

// The bands run from x 280 to 700 and their shadows to 708. drawPreview also writes 700, 708 and
// the offset 8 as plain numbers, so they must change together with these constants.
constexpr int kBandLeft = 280;
constexpr int kBandWidth = 420;
constexpr int kShadowOffset = 8;
constexpr int kFooterBandHeight = 113;
constexpr int kBandTop = 120;
constexpr int kDimensionX = 237;
constexpr forms::TColor kShadow = forms::clGray;

// The conversion's success flag is ignored, so the 10 set beforehand is the fallback only as long
// as a failed conversion leaves n alone.
int sizeOf(const forms::TComboBox& box) {
    int n = 10;
    rtl::TryStrToInt(box.Text(), n);
    return n;
}

forms::TFontStyles styleOf(const forms::TCheckBox& bold, const forms::TCheckBox& italic,
                           const forms::TCheckBox& underline, const forms::TCheckBox& strikeout) {
    return (bold.Checked() ? forms::fsBold : 0) | (italic.Checked() ? forms::fsItalic : 0) |
           (underline.Checked() ? forms::fsUnderline : 0) | (strikeout.Checked() ? forms::fsStrikeOut : 0);
}

// A band and its grey shadow 8 pixels right and down.
void band(forms::TCanvas& c, int top, int height) {
    // The shadow goes first because the white rectangle then covers all of it but a strip 8 wide
    // at the right and bottom. Callers must set their own pen afterwards, as this leaves a white
    // one.
    c.Pen = {kShadow, 1};
    c.Brush = {kShadow, forms::TBrushStyle::bsSolid};
    c.Rectangle(kBandLeft + kShadowOffset, top + kShadowOffset, kBandLeft + kBandWidth + kShadowOffset,
                top + kShadowOffset + height);
    c.Pen = {forms::clWhite, 1};
    c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
    c.Rectangle(kBandLeft, top, kBandLeft + kBandWidth, top + height);
}

// A filled arrowhead 10 long and 4 wide with its tip at (x, y), pointing along (dx, dy).
void arrowhead(forms::TCanvas& c, int x, int y, int dx, int dy) {
    // The base is found by stepping back 10 and swapping dx and dy for the sideways offset, which
    // is square to the shaft only for (1, 0), (-1, 0), (0, 1) and (0, -1). Tip (100, 50) pointing
    // along (1, 0) gives base corners (90, 48) and (90, 52).
    const int bx = x - 10 * dx, by = y - 10 * dy;
    c.Polygon({{x, y}, {bx - 2 * dy, by - 2 * dx}, {bx + 2 * dy, by + 2 * dx}});
}

}  // namespace

forms::TFont Treport7::headerFont() const {
    return {ComboBox4->Text(), sizeOf(*ComboBox5), styleOf(*CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5),
            Shape8->Brush().Color};
}

forms::TFont Treport7::remainingFont() const {
    return {ComboBox8->Text(), sizeOf(*ComboBox9), styleOf(*CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9),
            Shape27->Brush().Color};
}

// Hands over the raw texts without converting them; ppaint passes them straight to
// tablePreviewGeometry.
paperwork::TableFieldTexts Treport7::fieldTexts() const {
    paperwork::TableFieldTexts f;
    f.span = ComboBox1->Text();
    f.header = CheckBox1->Checked();
    f.columns = ComboBox2->Text();
    f.rows = ComboBox6->Text();
    f.alignment = ComboBox7->Text();
    f.left = Edit14->Text();
    f.top = Edit15->Text();
    f.topDimension1 = Edit6->Text();
    f.topDimension2 = Edit5->Text();
    f.leftDimension1 = Edit7->Text();
    f.leftDimension2 = Edit8->Text();
    f.leftDimension3 = Edit9->Text();
    return f;
}

// Sets style, half size and colour but not the font name, which drawPreview assigns itself. The
// halving is whole-number division, so size 11 becomes 5.
void Treport7::sstyle() {
    forms::TFont& f = PaintBox1->Canvas().Font;
    const forms::TFont h = headerFont();
    f.Style = h.Style;
    f.Size = h.Size / 2;
    f.Color = h.Color;
}

void Treport7::sstyle2() {
    forms::TFont& f = PaintBox1->Canvas().Font;
    const forms::TFont r = remainingFont();
    f.Style = r.Style;
    f.Size = r.Size / 2;
    f.Color = r.Color;
}

// Draws on PaintBox1's canvas with its current pen, so drawPreview has to be given that same
// canvas for lines and bands to land together.
void Treport7::drawaline(int x1, int y1, int x2, int y2) {
    forms::TCanvas& c = PaintBox1->Canvas();
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A right-hand cell's lines are moved left by their width in the dialog's own font, scaled as the
// half-size text roughly takes.
void Treport7::drawmtext(const forms::TRichEdit& cell, int x, int y) {
    if (cell.Text().empty()) return;
    // The cell is recognised by its address among the column 1 cells of rows 1 to 8, since the
    // caller passes no column number.
    bool firstColumn = false;
    for (int r = 1; r <= 8; ++r) firstColumn = firstColumn || this->cell(r, 1) == &cell;
    forms::TCanvas& c = PaintBox1->Canvas();
    forms::TCanvas dialogFont;
    dialogFont.Font = Font();
    x += 3;
    y += 3;
    const int step = sizeOf(*ComboBox9);
    for (const std::string& line : cell.Lines().items()) {
        // In the first column x is the left edge of the text, elsewhere roughly its right edge. A
        // line measuring 51 moves left by 51 * 1.28 / 2 = 32.64, cut to 32.
        const int at = firstColumn ? x : x - static_cast<int>(rtl::Trunc(dialogFont.TextWidth(line) * 1.28L / 2));
        c.TextOut(at, y, line);
        y += step;
    }
}

// Computes the geometry once from the fields, then draws and places the edits from that one
// result. The values written back to Edit14 and Edit9 do not alter g.
void Treport7::ppaint() {
    const paperwork::TablePreviewGeometry g = paperwork::tablePreviewGeometry(fieldTexts());
    if (ComboBox7->Text() == "Center") Edit14->setText(std::to_string(g.left));
    if (g.leftDimension3Zeroed) Edit9->setText("0");
    // Must be stored before the next steps, because drawPreview and placeDimensionEdits read
    // Geometry and not the fields.
    Geometry = g;
    forms::TCanvas& c = PaintBox1->Canvas();
    c.clearRecord();
    drawPreview(c);
    placeDimensionEdits();
    PreviewPainted = true;
    sstyle();
    // The copy is taken after all drawing, so picture_ gets the finished preview.
    picture_ = c;
    PaintBox1->Invalidate();
}

// Paints in layers, each over the last: background, header band, body band, footer band, dimension
// arrows, cell texts. Since band() fills its area and changes the pen, each band comes before its
// own rules and tablePen() follows it.
void Treport7::drawPreview(forms::TCanvas& c) {
    const paperwork::TablePreviewGeometry& g = Geometry;
    const forms::TColor table = Shape7->Brush().Color;
    const int pen = paperwork::previewPenWidth(ComboBox3->Text());
    const std::vector<int> inner = paperwork::innerColumnRules(g);
    const auto tablePen = [&] { c.Pen = {table, pen}; };
    // With no columns even the two outer edges are left out.
    const auto verticals = [&](int from, int to) {
        if (g.columns == 0) return;
        for (int x : {g.TableLeftX, g.TableRightX}) drawaline(x, from, x, to);
        for (int x : inner) drawaline(x, from, x, to);
    };
    const auto across = [&](int y) { drawaline(g.TableLeftX, y, g.TableRightX, y); };

    c.Pen = {forms::clBtnFace, 1};
    c.Brush = {forms::clBtnFace, forms::TBrushStyle::bsSolid};
    c.FillRect({kBandLeft, 68, 700, 119});
    c.FillRect({0, 100, kBandLeft, Height()});
    c.FillRect({kBandLeft, kBandTop, 708, Height()});

    // These shapes take the same rectangles as the band() calls below, the even-numbered ones
    // shifted like the shadows; keep both in step.
    Shape1->SetBounds(kBandLeft, kBandTop, kBandWidth, g.HeaderBandHeight);
    Shape3->SetBounds(kBandLeft, g.BodyTopY, kBandWidth, g.BodyBottomY - g.BodyTopY);
    Shape5->SetBounds(kBandLeft, g.FooterPartTopY, kBandWidth, kFooterBandHeight);
    Shape2->SetBounds(kBandLeft + 8, kBandTop + 8, kBandWidth, g.HeaderBandHeight);
    Shape4->SetBounds(kBandLeft + 8, g.BodyTopY + 8, kBandWidth, g.BodyBottomY - g.BodyTopY);
    Shape6->SetBounds(kBandLeft + 8, g.FooterPartTopY + 8, kBandWidth, kFooterBandHeight);

    band(c, kBandTop, g.HeaderBandHeight);
    if (CheckBox1->Checked()) {
        tablePen();
        c.Font.Name = ComboBox4->Text();
        sstyle();
        across(g.HeaderRuleY);
        verticals(g.HeaderRuleY, g.HeaderBandBottomY);
        c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
        for (int col = 1; col <= g.columns; ++col) {
            // The first column's text starts at its left position, while the others end 3 pixels
            // before their column's right edge: an edge at 400 anchors the text at 397.
            c.TextAlign = col == 1 ? forms::TTextAlign::taLeft : forms::TTextAlign::taRight;
            c.TextOut(col == 1 ? g.FirstColumnTextX : paperwork::columnRightEdge(g, col) - 3, g.HeaderTextY,
                      headerText(col));
        }
        // drawmtext works out left positions itself, so a right alignment left over from here
        // would shift the cell texts.
        c.TextAlign = forms::TTextAlign::taLeft;
    }

    band(c, g.BodyTopY, g.BodyBottomY - g.BodyTopY);
    tablePen();
    c.Font.Name = ComboBox8->Text();
    across(g.BodyTopY);
    verticals(g.BodyTopY, g.BodyBottomY);
    // A spanning table gets no rules between its rows.
    if (!g.spanning && g.columns > 0)
        for (int y : g.rowTops) across(y);

    band(c, g.FooterPartTopY, kFooterBandHeight);
    tablePen();
    across(g.FooterPartBottomY);
    verticals(g.FooterPartTopY, g.FooterPartBottomY);

    c.Pen = {forms::clBlack, 1};
    c.Brush = {forms::clBlack, forms::TBrushStyle::bsSolid};
    const int t = kBandTop;
    drawaline(g.TableLeftX, t - 39, g.TableRightX, t - 39);
    arrowhead(c, g.TableLeftX, t - 39, -1, 0);
    arrowhead(c, g.TableRightX, t - 39, 1, 0);
    for (int x : {g.TableLeftX, g.TableRightX}) drawaline(x, t - 5, x, t - 50);
    // The second column dimension needs two columns, the same condition that shows Edit5.
    if (g.columns >= 2) {
        drawaline(g.ColumnRuleX3 - 20, t - 20, g.ColumnRuleX3, t - 20);
        drawaline(g.TableRightX, t - 20, g.TableRightX + 20, t - 20);
        arrowhead(c, g.ColumnRuleX3, t - 20, 1, 0);
        arrowhead(c, g.TableRightX, t - 20, -1, 0);
        for (int x : {g.ColumnRuleX3, g.TableRightX}) drawaline(x, t - 5, x, t - 35);
    }
    // For a narrow gap the arrows stand outside and point at each other: edges 200 and 230 give
    // tails from 180 to 200 and from 230 to 250.
    const auto inwards = [&](int topY, int bottomY) {
        drawaline(kDimensionX, topY - 20, kDimensionX, topY);
        drawaline(kDimensionX, bottomY, kDimensionX, bottomY + 20);
        arrowhead(c, kDimensionX, topY, 0, 1);
        arrowhead(c, kDimensionX, bottomY, 0, -1);
    };
    const auto extensions = [&](int topY, int bottomY) {
        for (int y : {topY, bottomY}) drawaline(232, y, 275, y);
    };
    if (CheckBox1->Checked()) {
        inwards(g.HeaderRuleY, g.HeaderBandBottomY);
        extensions(g.HeaderRuleY, g.HeaderBandBottomY);
    }
    drawaline(kDimensionX, g.BodyTopY, kDimensionX, g.BodyBottomY);
    arrowhead(c, kDimensionX, g.BodyTopY, 0, -1);
    arrowhead(c, kDimensionX, g.BodyBottomY, 0, 1);
    extensions(g.BodyTopY, g.BodyBottomY);
    if (g.spanning) {
        inwards(g.FooterPartTopY, g.FooterPartBottomY);
        extensions(g.FooterPartTopY, g.FooterPartBottomY);
    }

    // The brush is still black from the arrowheads and has to be white again before text is drawn.
    c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
    c.Font.Name = ComboBox8->Text();
    sstyle2();
    // rowTops counts from 0 and cell() from 1. cell() must return a control for every pair, as the
    // result is dereferenced. The 9 taken off here and the 3 added in drawmtext leave 6 pixels to
    // the column edge.
    for (std::size_t r = 0; r < g.rowTops.size() && g.columns > 0; ++r)
        for (int col = 1; col <= g.columns; ++col)
            drawmtext(*cell(static_cast<int>(r) + 1, col),
                      col == 1 ? g.FirstColumnTextX : paperwork::columnRightEdge(g, col) - 9, g.rowTops[r]);
}

void Treport7::placeDimensionEdits() {
    const paperwork::TablePreviewGeometry& g = Geometry;
    // Centred over the table: edges 300 and 600 with an edit 60 wide give 300 + (300 - 60) / 2 =
    // 420.
    Edit6->SetBounds(g.TableLeftX + (g.TableRightX - g.TableLeftX - Edit6->Width()) / 2, 72, Edit6->Width(),
                     Edit6->Height());
    Edit5->SetBounds(g.TableRightX + 23, 91, Edit5->Width(), Edit5->Height());
    Edit5->setVisible(g.columns >= 2);
    // Ends 2 pixels above the 20-pixel arrow tail over the header rule; Edit9 likewise starts 2
    // below the footer's tail.
    Edit7->setTop(g.HeaderRuleY - 20 - Edit7->Height() - 2);
    Edit7->setVisible(CheckBox1->Checked());
    Edit8->setTop(g.BodyTopY + (g.BodyBottomY - g.BodyTopY - 21) / 2 + 2);
    Edit9->setTop(g.FooterPartBottomY + 22);
    Edit9->setVisible(g.spanning);
    Label1->setTop(kBandTop + g.HeaderBandHeight - 41);
    Label2->setTop(g.BodyTopY + 40);
    // Follows the footer band but stops at 496: a top of 472 gives 496 either way, and anything
    // lower on the form stays there.
    Label3->setTop(g.FooterPartTopY + 44 > 516 ? 496 : g.FooterPartTopY + 24);
}
