#pragma once

#include "forms/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class TBitmap;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};
// Where the x of TextOut and TextRect lies on the text: its left edge, its centre or its right edge.
enum class TTextAlign { taLeft, taCenter, taRight };
// How far left of its x a text of this width starts.
constexpr int alignShift(TTextAlign align, int width) {
    return align == TTextAlign::taCenter ? width / 2 : align == TTextAlign::taRight ? width : 0;
}
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TPenMode Mode = TPenMode::pmCopy;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    bool operator==(const TBrush&) const = default;
};

// Raster operations of Draw and StretchDraw, with the values the desktop's drawing layer uses.
using TCopyMode = std::int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

enum class CanvasOpKind {
    MoveTo,       // at
    LineTo,       // from -> at, with the pen
    Rectangle,    // rect, outlined with the pen and filled with the brush
    FillRect,     // rect, brush only
    FrameRect,    // rect, a one-pixel frame in the brush colour
    Ellipse,      // rect is the bounding box
    RoundRect,    // rect, at = width and height of the corner ellipse
    Polygon,      // points, closed and filled
    Polyline,     // points, open
    TextOut,      // at = top left of the text, with the font; the brush fills behind it unless bsClear
    TextRect,     // rect clips, at = top left of the text
    Draw,         // at = top left of the picture
    StretchDraw,  // rect = where the picture is scaled to
    SetPixel,     // at, color
};

// One recorded drawing operation with the pen, brush, font and copy mode in force when it was made.
struct CanvasOp {
    CanvasOpKind kind = CanvasOpKind::MoveTo;
    TRect rect;
    TPoint from;
    TPoint at;
    std::vector<TPoint> points;
    std::string text;
    TColor color = clNone;
    TPen pen;
    TBrush brush;
    TFont font;
    TCopyMode copyMode = cmSrcCopy;
    TTextAlign textAlign = TTextAlign::taLeft;
    // A copy of the picture as it was when drawn, so that later changes to it do not alter the record.
    std::shared_ptr<const TBitmap> picture;
};

// A canvas that records what is drawn on it. The front end replays the record on screen, into a
// PDF file or on a printer; tests read it. Pen, Brush, Font and CopyMode are plain values that
// every following operation copies.
class TCanvas {
public:
    TCanvas() = default;
    // Copies the state and the record; OnChange belongs to the canvas's owner and stays.
    TCanvas(const TCanvas& o);
    TCanvas& operator=(const TCanvas& o);

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;
    TTextAlign TextAlign = TTextAlign::taLeft;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    void Draw(int x, int y, const TBitmap& picture);
    void StretchDraw(const TRect& r, const TBitmap& picture);
    void setPixel(int x, int y, TColor c);

    // Text size in the current font, from the installed measure, in the pixels of the device the
    // canvas draws on: the screen, or a printer once a resolution is set.
    int TextWidth(const std::string& text) const { return TextExtent(text).X; }
    int TextHeight(const std::string& text) const { return TextExtent(text).Y; }
    TPoint TextExtent(const std::string& text) const;

    const std::vector<CanvasOp>& ops() const { return ops_; }
    // Forgets the record and puts the pen back at (0, 0); pen, brush and font stay.
    void clearRecord();

    // The resolution text is measured at, in pixels per inch; 0 is the screen's.
    int Resolution() const { return resolution_; }
    void setResolution(int pixelsPerInch) { resolution_ = pixelsPerInch; }

    // Runs after every recorded operation.
    std::function<void()> OnChange;

    // Width and height of a text in a font. Headless, a fixed approximation is used (character
    // cells of half the font's pixel height, lines of 1.2 times it); the front end installs the real
    // font metrics at start-up. nullptr restores the approximation.
    using TextMeasure = std::function<TPoint(const TFont&, const std::string&)>;
    static void setTextMeasure(TextMeasure m);
    // The same at a device resolution, for canvases of a printer. Without one, the screen measure is
    // scaled from 96 pixels per inch.
    using ResolutionMeasure = std::function<TPoint(const TFont&, const std::string&, int pixelsPerInch)>;
    static void setResolutionMeasure(ResolutionMeasure m);

private:
    CanvasOp& record(CanvasOpKind kind);
    void done();
    std::vector<CanvasOp> ops_;
    TPoint penPos_;
    int resolution_ = 0;
};

// A picture of width x height pixels. Pixel data is optional: it exists once a pixel is set or a
// decoder fills it; until then the picture is only its size, its source file and what was drawn on
// its canvas.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height) { SetSize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int w) { SetSize(w, height_); }
    void setHeight(int h) { SetSize(width_, h); }
    // Keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // -1 outside the picture and where no pixel data exists, as the class library answers an
    // invalid pixel.
    TColor Pixel(int x, int y) const;
    void setPixel(int x, int y, TColor c);
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<TColor>& pixels() const { return pixels_; }
    // Takes decoded pixel data, row by row from the top; its size must be width * height.
    void setPixels(int width, int height, std::vector<TColor> pixels);

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    // The file the picture was loaded from, "" when it was drawn or built in memory.
    const std::string& SourceFile() const { return sourceFile_; }
    void setSourceFile(const std::string& f) { sourceFile_ = f; }
    void Clear();

private:
    int width_ = 0, height_ = 0;
    std::vector<TColor> pixels_;
    TCanvas canvas_;
    std::string sourceFile_;
};

// The picture of an image control. It holds one bitmap; files are read by the installed loader.
class TPicture {
public:
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    const std::string& SourceFile() const { return bitmap_.SourceFile(); }

    // Reads a picture file. The extension chooses the format; an unknown one raises "Unknown
    // picture file extension (.xyz)", a file that cannot be opened "Cannot open file <path>".
    // The installed loader decodes it; without one, only the file's path is kept.
    void LoadFromFile(const std::string& path);
    // Writes the picture as a 24-bit bitmap file, whatever the extension, replacing the file
    // atomically; an empty picture, or one past the picture limits, raises EInvalidGraphic and
    // leaves the file as it was.
    void SaveToFile(const std::string& path) const;
    void Assign(const TPicture& other);
    void Assign(const TBitmap& bitmap);
    void Clear();

    // Runs after the picture changes.
    std::function<void()> OnChange;

    // Decoders for JPEG (libjpeg) and bitmap files plug in here: given the path, fill the bitmap's
    // size and pixels or throw. nullptr removes the loader.
    using Loader = std::function<void(const std::string& path, TBitmap& into)>;
    static void setLoader(Loader loader);

private:
    void notify();
    TBitmap bitmap_;
};

}  // namespace forms
