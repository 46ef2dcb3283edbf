/*
 * Records drawing calls as a list of operations and manages the bitmaps and pictures that carry
 * such records. Each drawing method of TCanvas calls record, which copies the current pen, brush
 * and font into a new entry, fills in its own fields and ends with done, which tells the owner.
 * Drawing leaves a TBitmap's pixels alone, as these change only through its own methods or a
 * loader. TPicture wraps one bitmap and reports its replacement. The text measures and the picture
 * loader are shared by the whole program.
 */
#include "forms/canvas.h"

#include "forms/bmp_codec.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace forms {

namespace {

// Held inside a function so that it is constructed on first use, even when it is installed during
// static initialisation. The two functions below do the same.
TCanvas::TextMeasure& textMeasure() {
    static TCanvas::TextMeasure m;
    return m;
}

TCanvas::ResolutionMeasure& resolutionMeasure() {
    static TCanvas::ResolutionMeasure m;
    return m;
}

TPicture::Loader& pictureLoader() {
    static TPicture::Loader l;
    return l;
}

TPoint approximateExtent(const TFont& font, const std::string& text, int pixelsPerInch) {
    const double pixels = std::abs(font.Size) * pixelsPerInch / 72.0;
    const int charWidth = static_cast<int>(std::lround(pixels * 0.5));
    const int lineHeight = static_cast<int>(std::ceil(pixels * 1.2));
    return {charWidth * static_cast<int>(text.size()), lineHeight};
}

}  // namespace

// The members are listed by hand to leave out OnChange. A new field of state has to be added both
// here and in the assignment below.
TCanvas::TCanvas(const TCanvas& o)
    : Pen(o.Pen),
      Brush(o.Brush),
      Font(o.Font),
      CopyMode(o.CopyMode),
      TextAlign(o.TextAlign),
      ops_(o.ops_),
      penPos_(o.penPos_),
      resolution_(o.resolution_) {}

TCanvas& TCanvas::operator=(const TCanvas& o) {
    if (this == &o) return *this;
    Pen = o.Pen;
    Brush = o.Brush;
    Font = o.Font;
    CopyMode = o.CopyMode;
    TextAlign = o.TextAlign;
    ops_ = o.ops_;
    penPos_ = o.penPos_;
    resolution_ = o.resolution_;
    // The target keeps its own OnChange, and its record has just been replaced, so its owner is
    // told.
    done();
    return *this;
}

void TCanvas::setTextMeasure(TextMeasure m) { textMeasure() = std::move(m); }

void TCanvas::setResolutionMeasure(ResolutionMeasure m) { resolutionMeasure() = std::move(m); }

TPoint TCanvas::TextExtent(const std::string& text) const {
    constexpr int screen = 96;
    // Resolution 0 and 96 both mean the screen and use the plain measure. For another device the
    // order is its own measure, then the approximation if no screen measure is installed, then the
    // scaled screen measure: at 600 pixels per inch a width of 40 becomes 250.
    if (resolution_ > 0 && resolution_ != screen) {
        if (resolutionMeasure()) return resolutionMeasure()(Font, text, resolution_);
        if (!textMeasure()) return approximateExtent(Font, text, resolution_);
        const TPoint s = textMeasure()(Font, text);
        const auto scale = [&](int v) {
            return static_cast<int>(std::lround(static_cast<double>(v) * resolution_ / screen));
        };
        return {scale(s.X), scale(s.Y)};
    }
    if (textMeasure()) return textMeasure()(Font, text);
    return approximateExtent(Font, text, screen);
}

// The reference points into ops_ and is good only until the next operation is recorded. Callers
// must fill in the entry before done, whose handler may read the record or draw again.
CanvasOp& TCanvas::record(CanvasOpKind kind) {
    CanvasOp& op = ops_.emplace_back();
    op.kind = kind;
    op.pen = Pen;
    op.brush = Brush;
    op.font = Font;
    op.copyMode = CopyMode;
    op.textAlign = TextAlign;
    return op;
}

void TCanvas::done() {
    if (OnChange) OnChange();
}

void TCanvas::clearRecord() {
    ops_.clear();
    penPos_ = {};
    done();
}

void TCanvas::MoveTo(int x, int y) {
    record(CanvasOpKind::MoveTo).at = {x, y};
    penPos_ = {x, y};
    done();
}

void TCanvas::LineTo(int x, int y) {
    CanvasOp& op = record(CanvasOpKind::LineTo);
    // The start point is stored with the line, so the entry can be replayed without following the
    // pen through earlier ones.
    op.from = penPos_;
    op.at = {x, y};
    penPos_ = {x, y};
    done();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    record(CanvasOpKind::Rectangle).rect = {left, top, right, bottom};
    done();
}

void TCanvas::FillRect(const TRect& r) {
    record(CanvasOpKind::FillRect).rect = r;
    done();
}

void TCanvas::FrameRect(const TRect& r) {
    record(CanvasOpKind::FrameRect).rect = r;
    done();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    record(CanvasOpKind::Ellipse).rect = {left, top, right, bottom};
    done();
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    CanvasOp& op = record(CanvasOpKind::RoundRect);
    op.rect = {left, top, right, bottom};
    // The corner size travels in the point field, so here at is not a position.
    op.at = {cornerWidth, cornerHeight};
    done();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    record(CanvasOpKind::Polygon).points = points;
    done();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    record(CanvasOpKind::Polyline).points = points;
    // The pen moves to the last point, which is where a following LineTo starts. An empty list is
    // still recorded but leaves the pen alone.
    if (!points.empty()) penPos_ = points.back();
    done();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextOut);
    op.at = {x, y};
    op.text = text;
    // The pen stops at the largest coordinate rather than wrapping round.
    const long long end = static_cast<long long>(x) + TextWidth(text);
    penPos_ = {static_cast<int>(std::clamp<long long>(end, INT_MIN, INT_MAX)), y};
    done();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextRect);
    op.rect = r;
    op.at = {x, y};
    op.text = text;
    done();
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    CanvasOp& op = record(CanvasOpKind::Draw);
    op.at = {x, y};
    op.rect = {x, y, x + picture.Width(), y + picture.Height()};
    // This copies the whole bitmap, pixels and record included, so drawing a large picture
    // repeatedly costs its full memory each time.
    op.picture = std::make_shared<const TBitmap>(picture);
    done();
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& picture) {
    CanvasOp& op = record(CanvasOpKind::StretchDraw);
    op.rect = r;
    op.picture = std::make_shared<const TBitmap>(picture);
    done();
}

void TCanvas::setPixel(int x, int y, TColor c) {
    CanvasOp& op = record(CanvasOpKind::SetPixel);
    op.at = {x, y};
    op.color = c;
    done();
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    // Without pixel data only the size changes, and the vector stays empty. Otherwise the rows are
    // copied one by one, because an index depends on the width: pixel (0, 1) moves from index 4 to
    // 6 when the width grows from 4 to 6.
    if (!pixels_.empty()) {
        std::vector<TColor> next(static_cast<size_t>(width) * static_cast<size_t>(height), clWhite);
        for (int y = 0; y < std::min(height, height_); ++y)
            for (int x = 0; x < std::min(width, width_); ++x)
                next[static_cast<size_t>(y * width + x)] = pixels_[static_cast<size_t>(y * width_ + x)];
        pixels_ = std::move(next);
    }
    width_ = width;
    height_ = height;
}

TColor TBitmap::Pixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void TBitmap::setPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The first pixel set allocates the whole picture in white, so Pixel then answers clWhite
    // where it answered -1 before.
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), clWhite);
    pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void TBitmap::setPixels(int width, int height, std::vector<TColor> pixels) {
    // Checked before anything is changed. Pixel and setPixel index without a further check, so
    // pixels_ must be either empty or exactly width * height long.
    if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw rtl::Exception("Invalid bitmap size");
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

void TBitmap::Clear() {
    width_ = height_ = 0;
    pixels_.clear();
    canvas_.clearRecord();
    sourceFile_.clear();
}

void TPicture::setLoader(Loader loader) { pictureLoader() = std::move(loader); }

void TPicture::notify() {
    if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::string& path) {
    static const char* const known[] = {".bmp", ".jpg", ".jpeg", ".ico", ".wmf", ".emf"};
    const std::string ext = rtl::LowerCase(rtl::ExtractFileExt(path));
    // The extension is tested before the file, so an unknown type is reported as such even if the
    // file does not exist.
    if (std::find(std::begin(known), std::end(known), ext) == std::end(known))
        throw rtl::Exception("Unknown picture file extension (" + ext + ")");
    if (!rtl::FileCanReadFirstLine(path))
        throw rtl::EInOutError("Cannot open file " + path);
    // Loading goes into a separate bitmap, so if the loader throws, the old picture stays and
    // OnChange does not run.
    TBitmap loaded;
    if (pictureLoader()) pictureLoader()(path, loaded);
    loaded.setSourceFile(path);
    // Moved, not copied: a large picture's pixels are tens of megabytes.
    bitmap_ = std::move(loaded);
    notify();
}

// The encoding finishes before the write begins, so a picture that encodeBmp refuses does not
// touch the file.
void TPicture::SaveToFile(const std::string& path) const { rtl::writeWholeFile(path, encodeBmp(bitmap_)); }

void TPicture::Assign(const TPicture& other) {
    // Assigning a picture to itself does nothing and, unlike other assignments, does not run
    // OnChange.
    if (&other == this) return;
    Assign(other.bitmap_);
}

void TPicture::Assign(const TBitmap& bitmap) {
    bitmap_ = bitmap;
    notify();
}

void TPicture::Clear() {
    bitmap_.Clear();
    notify();
}

}  // namespace forms
