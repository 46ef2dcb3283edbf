/*
 * Turns an item's size and bleed texts into the geometry of one sheet: which way the piece lies,
 * how many columns and rows it makes, and the captions. Inch texts travel beside the millimetres
 * for the captions, so a doubling or swap has to reach both. The stock stage and the printed-sheet
 * stage are both worked out in either mode, because a tie in the second is settled by the first;
 * the mode only chooses which one is reported.
 */
#include "costing/sheet_layout.h"

#include "costing/size_text.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace costing {

namespace {

constexpr char kInchMark = '"';

struct SideTexts {
    std::int64_t x = 0, y = 0;
    std::string xInches, yInches;
};

// A size text that cannot be read counts as 0 by 0 millimetres.
SideTexts readSize(const std::string& size, bool metric) {
    SideTexts s;
    try {
        s.x = getmmsizex(size);
        s.y = getmmsizey(size);
        if (!metric) {
            s.xInches = getinchsizex(size);
            s.yInches = getinchsizey(size);
        }
    } catch (const rtl::EConvertError&) {
        // The width may already be stored when reading the height throws, so the whole struct is
        // cleared rather than left with half a size.
        s = SideTexts{};
    }
    return s;
}

// A margin as typed, in its own unit; one that is no number counts as 0, and absurd ones are held
// inside the range of a size.
long double bleedValue(const std::string& text) {
    long double value = 0;
    // A NaN would pass through the clamp below unchanged, so values that are not finite become 0
    // first.
    if (!rtl::TryStrToFloat(text, value) || !std::isfinite(static_cast<double>(value))) return 0;
    return std::clamp<long double>(value, -1000000000.0L, 1000000000.0L);
}

long double toMm(long double value, bool metric) { return metric ? value : inchesToMm(value); }

// Pieces of p1 x p2 on s1 x s2, upright; 0 when a piece side or the sheet is not above 0.
std::int64_t fitted(std::int64_t s1, std::int64_t s2, std::int64_t p1, std::int64_t p2) {
    if (p1 <= 0 || p2 <= 0 || s1 <= 0 || s2 <= 0) return 0;
    // Each quotient drops the partial piece: 210 x 297 on 640 x 900 gives 3 * 3 = 9. Sides stay
    // within about 2,000,000,000, so the product fits in 64 bits.
    return (s1 / p1) * (s2 / p2);
}

std::string caption(std::int64_t mm, const std::string& inches, bool metric) {
    return metric ? std::to_string(mm) + "mm" : inches + kInchMark;
}

}  // namespace

bool isFoldedLayoutProduct(const std::string& d) {
    return d == "Magazines" || d == "Magazine" || d == "Book Cover" || d == "Book (Without Cover)" ||
           d == "Books (Without Cover)" || d == "Booklet" || d == "Booklets" || d == "Books, Booklets and Magazines";
}

std::string doubledInchText(const std::string& inches) {
    std::string t;
    for (const char c : inches) {
        if (c == '\xBC')
            t += ".25";
        else if (c == '\xBD')
            t += ".5";
        else if (c == '\xBE')
            t += ".75";
        else
            t += c;
    }
    if (t.find('.') == std::string::npos) t += ".0";
    long double value = 0;
    // A text such as "8.5\xBD" becomes "8.5.5", which is no number, and is handed back undoubled.
    if (!rtl::TryStrToFloat(t, value)) return inches;
    return rtl::FloatToStr(value * 2);
}

SheetLayout workOutSheetLayout(const SheetLayoutInput& in) {
    const bool metric = in.metric;
    const bool stockMode = in.mode == LayoutMode::StockSheet;
    const SideTexts stock = in.stockSize ? readSize(*in.stockSize, metric) : SideTexts{};
    SideTexts printed = readSize(in.printedSize, metric);
    SideTexts final = readSize(in.finalSize, metric);

    SheetLayout z;
    const long double left = bleedValue(in.bleedLeft), right = bleedValue(in.bleedRight);
    const long double top = bleedValue(in.bleedTop), bottom = bleedValue(in.bleedBottom);
    // The printable area, as the number out works it out: each pair of margins added in its own
    // unit before the change to millimetres, and never below 0.
    const std::int64_t ax = std::max<std::int64_t>(0, printed.x - wholeMillimetres(toMm(left + right, metric)));
    // Adding before truncating matters: margins of 1.5 mm and 1.5 mm take off 3 mm, while
    // truncating each would take off only 2.
    const std::int64_t ay = std::max<std::int64_t>(0, printed.y - wholeMillimetres(toMm(top + bottom, metric)));

    if (isFoldedLayoutProduct(in.description)) {
        // The spread has to be formed before the fits are counted: 210 x 297 opens to 420 x 297,
        // and a square page doubles its width.
        if (final.x > final.y) {
            final.y *= 2;
            if (!metric) final.yInches = doubledInchText(final.yInches);
        } else {
            final.x *= 2;
            if (!metric) final.xInches = doubledInchText(final.xInches);
        }
    }

    // A printed sheet of 450 x 320 on 640 x 900 stock fits 1 * 2 upright and 2 * 2 turned, so it
    // is turned.
    z.printedTurned = fitted(stock.x, stock.y, printed.x, printed.y) < fitted(stock.x, stock.y, printed.y, printed.x);
    const std::int64_t m1 = fitted(ax, ay, final.x, final.y);
    const std::int64_t m2 = fitted(ax, ay, final.y, final.x);
    // The tie includes a piece that fits neither way, where both counts are 0.
    z.finalTurned = m2 > m1 || (m2 == m1 && z.printedTurned);

    const SideTexts& outer = stockMode ? stock : printed;
    SideTexts piece = stockMode ? printed : final;
    if (stockMode ? z.printedTurned : z.finalTurned) {
        std::swap(piece.x, piece.y);
        std::swap(piece.xInches, piece.yInches);
    }
    z.outerX = outer.x;
    z.outerY = outer.y;
    z.pieceX = piece.x;
    z.pieceY = piece.y;
    z.areaX = stockMode ? stock.x : ax;
    z.areaY = stockMode ? stock.y : ay;
    z.outerXText = caption(outer.x, outer.xInches, metric);
    z.outerYText = caption(outer.y, outer.yInches, metric);
    z.pieceXText = caption(piece.x, piece.xInches, metric);
    z.pieceYText = caption(piece.y, piece.yInches, metric);
    if (!stockMode) {
        z.bleedLeftMm = toMm(left, metric);
        z.bleedRightMm = toMm(right, metric);
        z.bleedTopMm = toMm(top, metric);
        z.bleedBottomMm = toMm(bottom, metric);
    }

    z.fits = z.outerX > 0 && z.outerY > 0 && z.pieceX > 0 && z.pieceY > 0;
    // Usable sizes can still give a count of 0: a piece 500 wide on an area 450 wide makes 450 /
    // 500 = 0 columns.
    if (z.fits && z.areaX > 0 && z.areaY > 0) {
        z.columns = z.areaX / z.pieceX;
        z.rows = z.areaY / z.pieceY;
        z.count = z.columns * z.rows;
    }
    return z;
}

}  // namespace costing
