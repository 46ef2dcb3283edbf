/*
 * Draws a caption over a frame's own painting, repainting only when the text or alignment changes.
 */
#include "gui/caption_frame.h"

#include <QPainter>

namespace gui {

void CaptionFrame::setCaption(const QString& text, Qt::Alignment alignment) {
    if (text == caption_ && alignment == alignment_) return;
    caption_ = text;
    alignment_ = alignment;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent* event) {
    // The frame goes first so that the caption lies on top of it.
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    // A disabled panel gets the palette's disabled text colour.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), static_cast<int>(alignment_ | Qt::AlignVCenter), caption_);
}

}  // namespace gui
