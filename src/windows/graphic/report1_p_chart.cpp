// The sales bar charts of the preview: made of ordinary labels and rectangles of the page, so the
// preview shows, edits and prints a chart like any report.
#include "windows/graphic/report1_p.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/bar_chart.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The plot: grid lines from kPlotTop down to the baseline, bar slots of kPlotWidth div 12.
constexpr int kPlotTop = 100, kBaseline = 400, kPlotLeft = 60, kPlotWidth = 700, kSlot = kPlotWidth / 12;
// A slot is 700 / 12 = 58 pixels, of which a bar and its shadow take 35 + 7 = 42, leaving a gap of
// 16. The twelfth bar starts at 60 + 58 * 11 = 698 and its shadow ends at 740, before the grid
// lines end at 760.
constexpr int kLegendStep = 30, kBarWidth = 35, kShadowDepth = 7, kMaxBars = 12;

// Indexed by bar number for the bar and its legend box alike, so it needs an entry for each of the
// kMaxBars bars.
const std::array<forms::TColor, kMaxBars> kBarColours = {
    forms::RGB(255, 0, 0),   forms::RGB(0, 255, 0),   forms::RGB(255, 255, 0), forms::RGB(0, 0, 255),
    forms::RGB(255, 0, 255), forms::RGB(0, 255, 255), forms::RGB(128, 0, 0),   forms::RGB(128, 128, 0),
    forms::RGB(0, 0, 128),   forms::RGB(128, 0, 128), forms::RGB(0, 128, 128), forms::RGB(0, 0, 0)};
constexpr forms::TColor kTextColour = forms::RGB(50, 50, 50);
constexpr forms::TColor kGrey = forms::RGB(210, 210, 210);

// A value text that is no number draws as 0.
long double valueOf(const std::string& text) {
    long double v = 0;
    // Infinity and NaN also count as 0, because the clamp and the cast to int in drawbargraph need
    // finite numbers.
    return rtl::TryStrToFloat(text, v) && std::isfinite(v) ? v : 0;
}

}  // namespace

// ChartLabelCount is the number of labels in use and the index of the next one to hand out. A
// label already in the list comes back with its old text, font and bounds, so the caller has to
// set them all.
forms::TLabel* Treport1_p::nextChartLabel() {
    forms::TLabel* label = nullptr;
    if (ChartLabelCount < static_cast<int>(ChartLabels.size())) {
        label = ChartLabels[static_cast<std::size_t>(ChartLabelCount)].get();
    } else {
        auto made = std::make_unique<forms::TLabel>(nullptr, "LabelX" + std::to_string(ChartLabelCount + 1));
        made->setParkable(true);
        made->setParent(Frame31);
        made->setTransparent(true);
        label = made.get();
        ChartLabels.push_back(std::move(made));
    }
    ++ChartLabelCount;
    return label;
}

// Bars, shadows and grid lines are lines of the page.
forms::TShape* Treport1_p::nextChartShape() {
    forms::TShape* shape = nullptr;
    // The count runs over PreviewLines from its first entry; a new shape is made only once the
    // list is used up.
    if (ChartShapeCount < static_cast<int>(PreviewLines.size())) {
        shape = PreviewLines[static_cast<std::size_t>(ChartShapeCount)].get();
    } else {
        auto made = std::make_unique<forms::TShape>(nullptr, "ShapeX" + std::to_string(ChartShapeCount + 1));
        made->setParkable(true);
        made->setParent(Frame31);
        shape = made.get();
        PreviewLines.push_back(std::move(made));
    }
    ++ChartShapeCount;
    return shape;
}

void Treport1_p::drawlabel(int x, int y, int size, forms::TColor colour, const std::string& fontName,
                           const std::string& text) {
    forms::TLabel* label = nextChartLabel();
    label->setCaption(text);
    label->setVisible(true);
    forms::TFont font = label->Font();
    font.Name = fontName;
    font.Size = size;
    font.Color = colour;
    // Clears the bold that drawlabelbold may have left on a reused label.
    font.Style = 0;
    label->setFont(font);
    forms::TCanvas measure;
    measure.Font = font;
    const forms::TPoint extent = measure.TextExtent(text);
    // x and y are page positions, shifted by how far Shapeend is from its kPageEnd place: with
    // Shapeend 120 above kPageEndTop, y 430 lands at 310.
    label->SetBounds(x + Shapeend->Left() - kPageEndLeft, y + Shapeend->Top() - kPageEndTop, extent.X, extent.Y);
}

void Treport1_p::drawlabelbold(int x, int y, int size, forms::TColor colour, const std::string& fontName,
                               const std::string& text) {
    drawlabel(x, y, size, colour, fontName, text);
    // drawlabel has just raised the count, so the label it drew is at count - 1. Bold text has
    // another width, hence the second measuring; the corner stays.
    forms::TLabel* label = ChartLabels[static_cast<std::size_t>(ChartLabelCount - 1)].get();
    label->setFontStyle(forms::fsBold);
    forms::TCanvas measure;
    measure.Font = label->Font();
    const forms::TPoint extent = measure.TextExtent(text);
    label->SetBounds(label->Left(), label->Top(), extent.X, extent.Y);
}

// The colour counts only for a hatched shape, which gets a black border; a plain one is grey
// whatever is passed.
void Treport1_p::drawshape2(int left, int top, int width, int height, forms::TColor colour, bool hatched) {
    forms::TShape* shape = nextChartShape();
    shape->SetBounds(left, top, width, height);
    shape->setVisible(true);
    shape->setShape(forms::TShapeType::stRectangle);
    if (hatched) {
        shape->setBrush({.Color = colour, .Style = forms::TBrushStyle::bsFDiagonal});
        shape->setPen({.Color = forms::clBlack, .Width = 3, .Mode = forms::TPenMode::pmMask});
    } else {
        shape->setBrush({.Color = kGrey, .Style = forms::TBrushStyle::bsSolid});
        shape->setPen({.Color = kGrey, .Width = 1, .Mode = forms::TPenMode::pmMask});
    }
}

void Treport1_p::stepdraw(int x, int y, int width, long long value, int size, const std::string& fontName) {
    drawlabel(x - 50, y - 10, size, kTextColour, fontName, Form4->Edit141->Text() + std::to_string(value));
    drawshape2(x, y, width, 1, kGrey, false);
}

// Bars grow upwards: bottom 400 and height 150 give a top of 250.
void Treport1_p::drawbar(int left, int bottom, int height, forms::TColor colour) {
    drawshape2(left, bottom - height, kBarWidth, height, colour, true);
}

void Treport1_p::drawshadow(int left, int bottom, int height) {
    // The shadow starts 7 pixels below the bar's top: for left 60, bottom 400 and height 150 it
    // covers 95 to 102 across and 257 to 400 down. At a height of 7 or less nothing would be left
    // of it.
    if (height > kShadowDepth)
        drawshape2(left + kBarWidth, bottom - height + kShadowDepth, kShadowDepth, height - kShadowDepth, kGrey, false);
}

void Treport1_p::drawbarpair(int left, int bottom, int height, forms::TColor colour) {
    drawshadow(left, bottom, height);
    drawbar(left, bottom, height, colour);
}

void Treport1_p::drawlegendbox(int left, int top, forms::TColor colour) { drawshape2(left, top, 25, 25, colour, true); }

void Treport1_p::drawlegendpair(int left, int top, int size, forms::TColor colour, forms::TColor textColour,
                                const std::string& fontName, const std::string& text) {
    drawlegendbox(left, top, colour);
    drawlabel(left + 35, top + 3, size, textColour, fontName, text);
}

void Treport1_p::drawbargraph(const std::string& title, const std::vector<std::string>& values,
                              const std::vector<std::string>& names, int count, int mode) {
    setCaption(title);
    buttonenabled(true);

    // Keeps k inside values, the colours and the slots; a negative count becomes 0, which leaves
    // the grid and the title. names may be shorter and is checked where it is read.
    count = std::clamp(std::min(count, static_cast<int>(values.size())), 0, kMaxBars);
    long double largest = 0;
    for (int k = 0; k < count; ++k) largest = k == 0 ? valueOf(values[0]) : std::max(largest, valueOf(values[k]));
    const std::int64_t scale = paperwork::chartScaleMaximum(largest);
    // The plot is 300 pixels high, so a scale of 500 gives 0.6 pixels per unit and a value of 250
    // a bar of 150. The scale must not be 0.
    const long double pixelsPerUnit = static_cast<long double>(kBaseline - kPlotTop) / static_cast<long double>(scale);

    const std::string fontName = Form4->ComboBox29->Text();
    int size = 8;
    if (!rtl::TryStrToInt(Form4->Edit6->Text(), size)) size = 8;

    // Six lines, 60 pixels apart, from 400 up to 100. scale / 5 drops the remainder, so the top
    // line is labelled with the scale itself: 12 would give 0, 2, 4, 6, 8 and 12.
    for (int k = 0; k <= 5; ++k)
        stepdraw(kPlotLeft, kBaseline - 60 * k, kPlotWidth, k == 5 ? scale : k * (scale / 5), size, fontName);

    // A negative total draws no bar rather than one reaching below the baseline.
    for (int k = 0; k < count; ++k) {
        const long double h = std::clamp(valueOf(values[k]) * pixelsPerUnit, 0.0L, 1.0L * (kBaseline - kPlotTop));
        drawbarpair(kPlotLeft + kSlot * k, kBaseline, static_cast<int>(h), kBarColours[k]);
    }

    // Neighbouring values alternate between two rows, so a text wider than its slot has room. Mode
    // 1 uses 430 and 450; otherwise they are 450 and 470, which keeps 430 free for the names of
    // mode 0.
    const int evenOffset = mode == 1 ? 30 : 50, oddOffset = mode == 1 ? 50 : 70;
    const std::string prefix = Form4->Edit141->Text();
    for (int k = 0; k < count; ++k) {
        const int x = kPlotLeft + kSlot * k;
        if (mode == 0 && k < static_cast<int>(names.size())) drawlabel(x, 430, size, kTextColour, fontName, names[k]);
        // Prints the text as it was passed, so one that is no number still shows under its empty
        // bar.
        drawlabel(x, kBaseline + (k % 2 == 0 ? evenOffset : oddOffset), size, kTextColour, fontName,
                  prefix + values[k]);
    }

    // The legend row follows the bar number, so a value of 0 or less leaves a gap instead of
    // moving later rows up.
    if (mode == 1)
        for (int k = 0; k < count; ++k)
            if (valueOf(values[k]) > 0)
                drawlegendpair(kPlotLeft + kPlotWidth + 20, kPlotTop - 40 + kLegendStep * k, size, kBarColours[k],
                               kTextColour, fontName, k < static_cast<int>(names.size()) ? names[k] : "");

    drawlabelbold(kPlotLeft, 30, 16, kTextColour, fontName, title);
}
