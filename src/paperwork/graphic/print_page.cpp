#include "paperwork/graphic/print_page.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/printer.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/preview_elements.h"
#include "paperwork/graphic/publish_layout.h"
#include "rtl/errors.h"
#include "rtl/text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace paperwork {

namespace {

// Mapped positions and sizes are kept within a billion pixels, far off any sheet, so that a
// position and a size added together still fit an int whatever a reopened page holds.
constexpr long double kFarOff = 1e9;

int bounded(long double v) { return static_cast<int>(std::clamp(std::trunc(v), -kFarOff, kFarOff)); }

// v at a scale in hundredths, cut toward zero.
int scaled(int v, int hundredths) {
    return bounded(static_cast<long double>(static_cast<long long>(v) * hundredths / 100));
}

bool onPage(const forms::TControl& c) { return isOnPage(c.Top()); }

bool isGrey(forms::TColor c) { return c == forms::RGB(210, 210, 210) || c == forms::RGB(220, 220, 220); }

// Where a text is anchored on its element for each alignment: the text elements and the labels of
// charts and captions stand in from their edges by different amounts.
struct Insets {
    int left, centre, right;
};
constexpr Insets kTextInsets{0, kTextRightInset / 2, kTextRightInset}, kLabelInsets{3, 0, 3};

int anchorOf(const forms::TControl& c, forms::TAlignment a, Insets in) {
    switch (a) {
        case forms::TAlignment::taCenter:
            return c.Left() + c.Width() / 2 - in.centre;
        case forms::TAlignment::taRightJustify:
            return c.Left() + c.Width() - in.right;
        case forms::TAlignment::taLeftJustify:
            break;
    }
    return c.Left() + in.left;
}

forms::TTextAlign textAlignOf(forms::TAlignment a) {
    switch (a) {
        case forms::TAlignment::taCenter:
            return forms::TTextAlign::taCenter;
        case forms::TAlignment::taRightJustify:
            return forms::TTextAlign::taRight;
        case forms::TAlignment::taLeftJustify:
            break;
    }
    return forms::TTextAlign::taLeft;
}

// A text element is aligned as its first paragraph; a justified one prints from the left.
forms::TAlignment alignmentOf(forms::TRichEdit& text) {
    const forms::RichDocument& d = text.document();
    if (d.paragraphCount() == 0) return forms::TAlignment::taLeftJustify;
    switch (d.paragraph(0).format.alignment) {
        case forms::RichAlignment::Centre:
            return forms::TAlignment::taCenter;
        case forms::RichAlignment::Right:
            return forms::TAlignment::taRightJustify;
        case forms::RichAlignment::Left:
        case forms::RichAlignment::Justify:
            break;
    }
    return forms::TAlignment::taLeftJustify;
}

// The screen height of one line of text at this size and style, in the window's own typeface.
int screenLineHeight(int size, forms::TFontStyles style) {
    forms::TCanvas measure;
    measure.Font.Size = size;
    measure.Font.Style = style;
    return measure.TextHeight("Wg");
}

void setOutline(forms::TCanvas& canvas, const forms::TShape& s, const PrintFrame& f) {
    canvas.Brush.Color = s.Brush().Color;
    canvas.Brush.Style = s.Brush().Style;
    canvas.Pen.Color = s.Pen().Color;
    canvas.Pen.Width = scaled(s.Pen().Width, f.px);
}

void lines(const PreviewElementLists& page, const PrintFrame& f, int off, bool grey, forms::TCanvas& canvas) {
    const int bandBottom = f.H - f.B;
    for (const auto& line : page.PreviewLines) {
        if (!onPage(*line) || isGrey(line->Brush().Color) != grey) continue;
        setOutline(canvas, *line, f);
        const int x = f.X(line->Left()), y = f.Y(line->Top(), off);
        const int w = bounded(f.sx * line->Width());
        const int h = bounded(f.sy * line->Height());
        if (y + h > f.T && y < bandBottom) canvas.Rectangle(x, std::max(y, f.T), x + w, std::min(y + h, bandBottom));
    }
}

void images(const PreviewElementLists& page, const PrintFrame& f, int off, forms::TCanvas& canvas) {
    for (const auto& image : page.PreviewImages) {
        if (!onPage(*image)) continue;
        // A picture that cannot be drawn is left out; the rest of the page still prints.
        try {
            const forms::TBitmap& picture = image->Picture().Bitmap();
            if (picture.Empty()) continue;
            const int x = f.X(image->Left()), y = f.Y(image->Top(), off);
            canvas.StretchDraw({x, y, x + bounded(f.sx * image->Width()), y + bounded(f.sy * image->Height())},
                               picture);
        } catch (const std::exception&) {}
    }
}

void resetText(forms::TCanvas& canvas) {
    canvas.Font.Style = 0;
    canvas.TextAlign = forms::TTextAlign::taLeft;
}

// One line of a text that prints on the sheet: its element, where its anchor stands and its words.
struct PrintedLine {
    const forms::TRichEdit* element;
    forms::TTextAlign align;
    int x, y;
    const std::string* words;
};

std::vector<PrintedLine> printedLines(const PreviewElementLists& page, const PrintFrame& f, int sheet) {
    const int off = pageOffset(sheet);
    std::vector<PrintedLine> out;
    for (const auto& text : page.PreviewTexts) {
        if (!onPage(*text)) continue;
        const forms::TAlignment a = alignmentOf(*text);
        const int x = f.X(anchorOf(*text, a, kTextInsets));
        const forms::TFont& font = text->Font();
        const int h1 = screenLineHeight(font.Size, font.Style);
        const int step = textLineStep(font.Size);
        const forms::TStringList& rows = text->Lines();
        for (int i = 0; i < rows.Count(); ++i) {
            const int row = bounded(static_cast<long double>(text->Top()) + static_cast<long double>(i) * step);
            if (textLinePage(row + h1) == sheet) out.push_back({text.get(), textAlignOf(a), x, f.Y(row, off), &rows[i]});
        }
    }
    return out;
}

// A line's white box is the font's full height, which on most sheets is more than the step from one
// line to the next: every box of the sheet's texts is filled before any glyph is drawn, so no box
// covers the descenders of the line above it or the words of a text it overlaps.
void texts(const PreviewElementLists& page, const PrintFrame& f, int sheet, forms::TCanvas& canvas) {
    const std::vector<PrintedLine> lines = printedLines(page, f, sheet);
    canvas.Brush.Color = forms::clWhite;
    canvas.Brush.Style = forms::TBrushStyle::bsSolid;
    for (const PrintedLine& l : lines) {
        canvas.Font = l.element->Font();
        const forms::TPoint size = canvas.TextExtent(*l.words);
        if (size.X <= 0) continue;
        const int left = l.x - forms::alignShift(l.align, size.X);
        canvas.FillRect({left, l.y, left + size.X, l.y + size.Y});
    }
    canvas.Brush.Style = forms::TBrushStyle::bsClear;
    for (const PrintedLine& l : lines) {
        canvas.Font = l.element->Font();
        canvas.TextAlign = l.align;
        canvas.TextOut(l.x, l.y, *l.words);
    }
    canvas.Brush.Style = forms::TBrushStyle::bsSolid;
    resetText(canvas);
}

void chartLabels(const PreviewElementLists& page, const PrintFrame& f, int off, forms::TCanvas& canvas) {
    for (const auto& label : page.ChartLabels) {
        const int y = f.Y(label->Top(), off);
        if (!onPage(*label) || !isOnPage(y)) continue;
        canvas.Font = label->Font();
        canvas.TextAlign = textAlignOf(label->Alignment());
        canvas.Brush.Color = forms::clWhite;
        canvas.Brush.Style = forms::TBrushStyle::bsSolid;
        canvas.TextOut(f.Xi(anchorOf(*label, label->Alignment(), kLabelInsets)), y, label->Caption());
        resetText(canvas);
    }
}

void drawShape(const forms::TShape& s, const PrintFrame& f, int off, forms::TCanvas& canvas) {
    const int x = f.Xi(s.Left()), y = f.Y(s.Top(), off);
    const int w = scaled(s.Width(), f.px), h = scaled(s.Height(), f.py);
    switch (s.Shape()) {
        case forms::TShapeType::stRoundRect:
        case forms::TShapeType::stRoundSquare: {
            const int corner = std::min(w, h) / 5;
            canvas.RoundRect(x, y, x + w, y + h, corner, corner);
            break;
        }
        case forms::TShapeType::stEllipse:
        case forms::TShapeType::stCircle:
            canvas.Ellipse(x, y, x + w, y + h);
            break;
        case forms::TShapeType::stRectangle:
        case forms::TShapeType::stSquare:
            canvas.Rectangle(x, y, x + w, y + h);
            break;
    }
}

// Captions print black whatever their colour on screen, on the shape's fill when it is solid.
void drawCaption(const forms::TShape& s, const forms::TLabel& caption, const PrintFrame& f, int off,
                 forms::TCanvas& canvas) {
    canvas.Font = caption.Font();
    canvas.Font.Color = forms::clBlack;
    canvas.TextAlign = textAlignOf(caption.Alignment());
    const bool solid = s.Brush().Style == forms::TBrushStyle::bsSolid;
    canvas.Brush.Color = s.Brush().Color;
    canvas.Brush.Style = solid ? forms::TBrushStyle::bsSolid : forms::TBrushStyle::bsClear;
    canvas.TextOut(f.Xi(anchorOf(caption, caption.Alignment(), kLabelInsets)), f.Y(caption.Top(), off),
                   caption.Caption());
}

void shapes(const PreviewElementLists& page, const PrintFrame& f, int off, forms::TCanvas& canvas) {
    canvas.Pen.Mode = forms::TPenMode::pmMask;
    for (std::size_t i = 0; i < page.PreviewShapes.size(); ++i) {
        const forms::TShape& s = *page.PreviewShapes[i];
        if (!onPage(s)) continue;
        setOutline(canvas, s, f);
        drawShape(s, f, off, canvas);
        if (i < page.PreviewCaptions.size()) drawCaption(s, *page.PreviewCaptions[i], f, off, canvas);
        resetText(canvas);
    }
    canvas.Brush.Style = forms::TBrushStyle::bsSolid;
    canvas.Pen.Mode = forms::TPenMode::pmCopy;
}

// A one-pixel white outline: a wide pen left from the last element would reach into the band
// inside the margins and wipe out what printed at its edges.
void marginBands(const PrintFrame& f, forms::TCanvas& canvas) {
    canvas.Pen.Color = forms::clWhite;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = forms::clWhite;
    canvas.Brush.Style = forms::TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, f.W, f.T);
    canvas.Rectangle(0, f.H - f.B, f.W, f.H);
    canvas.Rectangle(0, 0, f.L, f.H);
    canvas.Rectangle(f.W - f.R, 0, f.W, f.H);
}

}  // namespace

int PrintFrame::X(int x) const { return bounded(sx * x + L); }

int PrintFrame::Xi(int x) const { return scaled(x, px) + L; }

int PrintFrame::Y(int y, int off) const { return bounded(sy * (static_cast<double>(y) - off) + T); }

std::optional<PrintFrame> printFrame(const forms::PrinterMetrics& printer, const forms::PageMargins& margins) {
    const auto area =
        forms::areaInsideMargins(margins, printer.pageWidth, printer.pageHeight, printer.dpiX, printer.dpiY);
    if (!area) return std::nullopt;
    PrintFrame f;
    f.W = printer.pageWidth;
    f.H = printer.pageHeight;
    f.L = area->Left;
    f.T = area->Top;
    f.R = f.W - area->Right;
    f.B = f.H - area->Bottom;
    f.AW = f.W - f.L - f.R;
    f.AH = f.H - f.T - f.B;
    f.sx = static_cast<double>(f.AW) / kScreenPageWidth;
    f.sy = static_cast<double>(f.AH) / kPrintPageHeight;
    f.px = f.AW * 100 / kScreenPageWidth;
    f.py = f.AH * 100 / kPrintPageHeight;
    return f;
}

int pageOffset(int page) { return (page - 1) * kPrintPageHeight; }

int textLinePage(int bottom) {
    // Ceiling division, rounding toward minus infinity below row 1.
    return bottom > 0 ? (bottom - 1) / kPrintPageHeight + 1 : -((-bottom) / kPrintPageHeight);
}

void printPage(const PreviewElementLists& page, const PrintFrame& frame, int sheet, forms::TCanvas& canvas) {
    const int off = pageOffset(sheet);
    canvas.Pen.Mode = forms::TPenMode::pmCopy;
    lines(page, frame, off, true, canvas);
    lines(page, frame, off, false, canvas);
    images(page, frame, off, canvas);
    texts(page, frame, sheet, canvas);
    chartLabels(page, frame, off, canvas);
    shapes(page, frame, off, canvas);
    marginBands(frame, canvas);
}

std::string printTitle(const std::string& caption, const std::string& jobNumber, const std::string& company,
                       const std::string& firstName, const std::string& surname) {
    if (isChartCaption(caption)) return caption;
    const std::string saved = "Open Saved Paperwork - ";
    if (caption.starts_with(saved)) {
        std::string name = caption.substr(saved.size());
        if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
        if (name.size() > 4 && rtl::SameText(name.substr(name.size() - 4), ".rpt")) name.resize(name.size() - 4);
        return name;
    }
    const std::string person = rtl::Trim(rtl::Trim(firstName) + " " + rtl::Trim(surname));
    const std::string customer = rtl::Trim(company).empty() ? person : rtl::Trim(company);
    std::string title = rtl::Trim(caption);
    const std::string number = rtl::Trim(jobNumber);
    if (!number.empty()) title += (title.empty() ? "" : " ") + number;
    if (!customer.empty()) title += (title.empty() ? "" : " - ") + customer;
    return title;
}

void printDocument(const PreviewElementLists& page, int pages, const forms::PageMargins& margins,
                   const std::string& title, forms::TPrinter& printer) {
    printer.Title = title;
    printer.BeginDoc();
    try {
        // The printer's metrics are fixed from the beginning of the job.
        const std::optional<PrintFrame> frame = printFrame(printer.metrics(), margins);
        if (!frame) throw rtl::Exception(forms::kNoRoomOnPage);
        forms::TCanvas& canvas = printer.Canvas();
        canvas.Brush.Color = forms::clWhite;
        for (int sheet = 1; sheet <= std::max(pages, 1); ++sheet) {
            if (sheet > 1) printer.NewPage();
            printPage(page, *frame, sheet, canvas);
        }
        printer.EndDoc();
    } catch (...) {
        if (printer.Printing()) printer.Abort();
        throw;
    }
}

}  // namespace paperwork
