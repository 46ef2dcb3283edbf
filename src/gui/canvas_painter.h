#pragma once

#include "forms/canvas.h"
#include "forms/ext_controls.h"

#include <QIcon>
#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;

namespace gui {

// Replays a canvas record with a painter, in the class library's pixel rules: rectangles and
// ellipses exclude their right and bottom edges, text is placed by its top left corner, and the
// brush fills behind text unless it is clear. The x of a text is its left edge, centre or right edge
// as its text alignment says.
void paintRecord(QPainter& painter, const std::vector<forms::CanvasOp>& ops);
// The same, leaving out every operation that lies wholly outside visible (in the painter's
// coordinates), such as drawing parked far off the sheet.
void paintRecord(QPainter& painter, const std::vector<forms::CanvasOp>& ops, const QRectF& visible);

// Whether an operation mixes with what is already drawn (a pen mode or copy mode other than
// plain copying): only a raster device honours that.
bool mixesWithPage(const forms::CanvasOp& op);

// A picture as an image: its pixels, else its file read by Qt, else white; then what was drawn on
// its canvas. An empty picture without a file gives a null image.
QImage toQImage(const forms::TBitmap& picture);

// The image of a list at an index as an icon; no icon without a list or for a bad index.
QIcon iconOf(const forms::TImageList* list, int index);

}  // namespace gui
