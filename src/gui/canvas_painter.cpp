/*
 * Replays recorded canvas operations on a QPainter and turns bitmaps into QImages. paintRecord
 * hands operations in record order to paintOp, which loads pen, brush and composition mode from
 * the operation itself, so an operation does not depend on the one before it. The two sides call
 * each other: paintOp asks toQImage for a picture, and toQImage replays that picture's own canvas
 * through paintRecord. mixesWithPage uses the same mode tables as the painting, so its answer
 * agrees with what paintOp does.
 */
#include "gui/canvas_painter.h"

#include "gui/convert.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

namespace gui {

using forms::CanvasOp;
using forms::CanvasOpKind;

namespace {

// A clear pen returns before any width is set. Width 0 is raised to 1 because Qt treats a
// zero-width pen as cosmetic, which would ignore the painter's scale.
QPen toQPen(const forms::TPen& p) {
    if (p.Style == forms::TPenStyle::psClear) return QPen(Qt::NoPen);
    QPen pen(toQColor(p.Color));
    pen.setWidth(std::max(1, p.Width));
    switch (p.Style) {
        case forms::TPenStyle::psDash: pen.setStyle(Qt::DashLine); break;
        case forms::TPenStyle::psDot: pen.setStyle(Qt::DotLine); break;
        case forms::TPenStyle::psDashDot: pen.setStyle(Qt::DashDotLine); break;
        case forms::TPenStyle::psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
    }
    return pen;
}

QBrush toQBrush(const forms::TBrush& b) {
    const QColor c = toQColor(b.Color);
    switch (b.Style) {
        case forms::TBrushStyle::bsClear: return QBrush(Qt::NoBrush);
        case forms::TBrushStyle::bsHorizontal: return QBrush(c, Qt::HorPattern);
        case forms::TBrushStyle::bsVertical: return QBrush(c, Qt::VerPattern);
        case forms::TBrushStyle::bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
        case forms::TBrushStyle::bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
        case forms::TBrushStyle::bsCross: return QBrush(c, Qt::CrossPattern);
        case forms::TBrushStyle::bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
        case forms::TBrushStyle::bsSolid: break;
    }
    return QBrush(c);
}

// Modes without a case paint as plain SourceOver. mixesWithPage compares against exactly that
// value, so a case added here also changes its answer.
QPainter::CompositionMode penMode(forms::TPenMode m) {
    switch (m) {
        case forms::TPenMode::pmXor:
        case forms::TPenMode::pmNotXor: return QPainter::RasterOp_SourceXorDestination;
        case forms::TPenMode::pmNot: return QPainter::RasterOp_NotDestination;
        case forms::TPenMode::pmMask: return QPainter::RasterOp_SourceAndDestination;
        case forms::TPenMode::pmMerge: return QPainter::RasterOp_SourceOrDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode copyMode(forms::TCopyMode m) {
    switch (m) {
        case forms::cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
        case forms::cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
        case forms::cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
        case forms::cmNotSrcCopy: return QPainter::RasterOp_NotSource;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

// The outline of [Left, Right) x [Top, Bottom) for a one-pixel pen.
QRectF outline(const forms::TRect& r) { return QRectF(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1); }
// The filled counterpart of outline: for Left 10 and Right 20 this is 10 wide and fills columns 10
// to 19, while outline is 9 wide because its pen adds the last column.
QRect area(const forms::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// The points are not closed here: drawPolygon joins the last to the first itself, and drawPolyline
// leaves them open.
QPolygon polygon(const std::vector<forms::TPoint>& points) {
    QPolygon p;
    for (const auto& pt : points) p << QPoint(pt.X, pt.Y);
    return p;
}

void paintText(QPainter& painter, const CanvasOp& op) {
    // The clip, font and pen set below must not leak into the next operation. The composition mode
    // stays as paintOp set it, so text mixes by the pen mode too.
    painter.save();
    if (op.kind == CanvasOpKind::TextRect) painter.setClipRect(area(op.rect));
    painter.setFont(toQFont(op.font));
    const QString text = qs(op.text);
    // The huge box lets the text take its natural size from the top left corner, without being
    // squeezed or wrapped.
    QRect bounds =
        painter.fontMetrics().boundingRect(QRect(op.at.X, op.at.Y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    // Only x moves: a right-aligned text 80 wide at x 200 starts at 120.
    bounds.translate(-forms::alignShift(op.textAlign, bounds.width()), 0);
    if (op.brush.Style != forms::TBrushStyle::bsClear) painter.fillRect(bounds, toQColor(op.brush.Color));
    painter.setPen(toQColor(op.font.Color).isValid() ? toQColor(op.font.Color) : QColor(Qt::black));
    // TextDontClip lets glyphs that overhang the measured box show in full; for TextRect the
    // painter's clip still cuts them.
    painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

void paintOp(QPainter& painter, const CanvasOp& op) {
    painter.setPen(toQPen(op.pen));
    painter.setBrush(toQBrush(op.brush));
    painter.setCompositionMode(penMode(op.pen.Mode));
    switch (op.kind) {
        // Nothing to draw or remember, since a LineTo carries its own starting point.
        case CanvasOpKind::MoveTo: break;
        case CanvasOpKind::LineTo: painter.drawLine(op.from.X, op.from.Y, op.at.X, op.at.Y); break;
        case CanvasOpKind::Rectangle: painter.drawRect(outline(op.rect)); break;
        case CanvasOpKind::FillRect: painter.fillRect(area(op.rect), toQBrush(op.brush)); break;
        // The frame takes the brush's colour and a one-pixel line, whatever the operation's pen
        // says.
        case CanvasOpKind::FrameRect:
            painter.setPen(QPen(toQColor(op.brush.Color), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(outline(op.rect));
            break;
        case CanvasOpKind::Ellipse: painter.drawEllipse(outline(op.rect)); break;
        // Here at holds the width and height of the corner ellipse, not a position. Qt wants
        // radii, so 10 by 6 becomes 5 and 3.
        case CanvasOpKind::RoundRect: painter.drawRoundedRect(outline(op.rect), op.at.X / 2.0, op.at.Y / 2.0); break;
        case CanvasOpKind::Polygon: painter.drawPolygon(polygon(op.points)); break;
        case CanvasOpKind::Polyline: painter.drawPolyline(polygon(op.points)); break;
        case CanvasOpKind::TextOut:
        case CanvasOpKind::TextRect: paintText(painter, op); break;
        case CanvasOpKind::Draw:
        case CanvasOpKind::StretchDraw:
            if (op.picture) {
                // Replaces the pen mode set above, which does not apply to pictures.
                painter.setCompositionMode(copyMode(op.copyMode));
                const QImage image = toQImage(*op.picture);
                if (op.kind == CanvasOpKind::Draw)
                    painter.drawImage(QPoint(op.at.X, op.at.Y), image);
                else
                    painter.drawImage(area(op.rect), image);
            }
            break;
        case CanvasOpKind::SetPixel:
            painter.setPen(QPen(toQColor(op.color), 1));
            painter.drawPoint(op.at.X, op.at.Y);
            break;
    }
}

// Sorts the corners, so a line drawn from right to left still gives a rectangle of positive size.
QRectF spanOf(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

QRectF spanOf(const forms::TRect& r) { return spanOf(r.Left, r.Top, r.Right, r.Bottom); }

// Where an operation can leave a mark, in doubles so that no coordinate overflows.
QRectF reachOf(const QPainter& painter, const CanvasOp& op) {
    const double pen = std::max(1, op.pen.Width);
    QRectF r;
    switch (op.kind) {
        case CanvasOpKind::MoveTo:
            return {};
        case CanvasOpKind::LineTo:
            r = spanOf(op.from.X, op.from.Y, op.at.X, op.at.Y);
            break;
        case CanvasOpKind::Polygon:
        case CanvasOpKind::Polyline:
            if (op.points.empty()) return {};
            r = spanOf(op.points[0].X, op.points[0].Y, op.points[0].X, op.points[0].Y);
            for (const auto& p : op.points) r |= spanOf(p.X, p.Y, p.X, p.Y);
            break;
        // Measured for the painter's device, because a font's pixel size can depend on the
        // device's resolution.
        case CanvasOpKind::TextOut: {
            const QFontMetricsF metrics(toQFont(op.font), painter.device());
            const double width = metrics.horizontalAdvance(qs(op.text));
            const double left = op.at.X - forms::alignShift(op.textAlign, static_cast<int>(width));
            return QRectF(left, op.at.Y, width + 1, metrics.height() + 1);
        }
        case CanvasOpKind::SetPixel:
            return QRectF(op.at.X, op.at.Y, 1, 1);
        default:
            r = spanOf(op.rect);
            break;
    }
    // The margin covers the pen's thickness: with width 3, a span from 10 to 20 becomes 7 to 24.
    // It also gives a level or upright line some area, without which intersects would never report
    // it.
    return r.adjusted(-pen, -pen, pen + 1, pen + 1);
}

}  // namespace

bool mixesWithPage(const CanvasOp& op) {
    if (op.kind == CanvasOpKind::MoveTo) return false;
    // A picture is copied by the copy mode alone; everything else mixes by the pen mode.
    if (op.kind == CanvasOpKind::Draw || op.kind == CanvasOpKind::StretchDraw)
        return copyMode(op.copyMode) != QPainter::CompositionMode_SourceOver;
    return penMode(op.pen.Mode) != QPainter::CompositionMode_SourceOver;
}

void paintRecord(QPainter& painter, const std::vector<CanvasOp>& ops) {
    painter.save();
    // Coordinates must land on whole pixels for the one-pixel reduction in outline to be right.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const CanvasOp& op : ops) paintOp(painter, op);
    painter.restore();
}

void paintRecord(QPainter& painter, const std::vector<CanvasOp>& ops, const QRectF& visible) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Leaving operations out does not disturb the others, because each brings its full drawing
    // state; the order of those that remain is kept.
    for (const CanvasOp& op : ops)
        if (op.kind != CanvasOpKind::MoveTo && reachOf(painter, op).intersects(visible)) paintOp(painter, op);
    painter.restore();
}

QImage toQImage(const forms::TBitmap& picture) {
    if (picture.Empty()) {
        // A picture whose file no loader read yet has no size of its own.
        if (picture.SourceFile().empty()) return {};
        // The file decides the size here. An unreadable file gives a null image.
        return QImage(qpath(picture.SourceFile())).convertToFormat(QImage::Format_RGB32);
    }
    // The new image's memory is uninitialised, so both branches below must cover it completely
    // before the canvas record is drawn on top.
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    if (picture.hasPixels()) {
        const auto& px = picture.pixels();
        for (int y = 0; y < picture.Height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture.Width(); ++x) {
                // Pixels lie row by row from the top: with width 100, x 5 in row 2 is index 205.
                // The cast comes before the multiplication so that large pictures do not overflow
                // int.
                const forms::TColor c = px[static_cast<size_t>(y) * picture.Width() + x];
                line[x] = qRgb(forms::GetRValue(c), forms::GetGValue(c), forms::GetBValue(c));
            }
        }
    } else {
        // White stays when there is no file or it cannot be read; otherwise the file is stretched
        // over the bitmap's size.
        image.fill(Qt::white);
        if (!picture.SourceFile().empty()) {
            const QImage file(qpath(picture.SourceFile()));
            if (!file.isNull()) {
                QPainter p(&image);
                p.drawImage(QRect(0, 0, picture.Width(), picture.Height()), file);
            }
        }
    }
    if (!picture.Canvas().ops().empty()) {
        // The painter used for the file has already gone out of scope, as an image can have only
        // one active painter at a time.
        QPainter p(&image);
        paintRecord(p, picture.Canvas().ops());
    }
    return image;
}

// The checks let callers pass an unset list or index directly. The image is converted anew on each
// call.
QIcon iconOf(const forms::TImageList* list, int index) {
    if (!list || index < 0 || index >= list->Count()) return {};
    return QIcon(QPixmap::fromImage(toQImage(list->Bitmaps(index))));
}

}  // namespace gui
