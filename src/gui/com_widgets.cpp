/*
 * Lays out two small composite widgets by hand, without Qt layouts: a pair of arrow buttons and a
 * tab bar above a frame. Their child geometry is recomputed from the current size in resizeEvent.
 */
#include "gui/com_widgets.h"

namespace gui {

ArrowPair::ArrowPair(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    setVertical(true);
}

void ArrowPair::setVertical(bool v) {
    vertical_ = v;
    up_->setArrowType(v ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(v ? Qt::DownArrow : Qt::LeftArrow);
    // Turning the pair does not change its size, so Qt sends no event; the handler ignores its
    // argument, which makes null acceptable.
    resizeEvent(nullptr);
}

void ArrowPair::resizeEvent(QResizeEvent*) {
    if (vertical_) {
        up_->setGeometry(0, 0, width(), height() / 2);
        // The second button takes the odd pixel: height 21 splits into 10 and 11.
        down_->setGeometry(0, height() / 2, width(), height() - height() / 2);
    } else {
        down_->setGeometry(0, 0, width() / 2, height());
        up_->setGeometry(width() / 2, 0, width() - width() / 2, height());
    }
}

PageWidget::PageWidget(QWidget* parent) : QWidget(parent), tabs_(new QTabBar(this)), frame_(new QFrame(this)) {
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Keeps the frame behind the tabs and pages, which are its siblings.
    frame_->lower();
}

QRect PageWidget::pageArea() const {
    // From the size itself: a hidden widget gets its resize event only when shown.
    const int h = tabs_->sizeHint().height();
    // The frame overlaps the tabs by one pixel, and pages sit 2 inside it: with tabs 24 high and
    // height 200, the area starts at y 25 and is 173 high. resizeEvent must use the same frame
    // rectangle.
    return QRect(0, h - 1, width(), std::max(0, height() - h + 1)).adjusted(2, 2, -2, -2);
}

void PageWidget::resizeEvent(QResizeEvent*) {
    const int h = tabs_->sizeHint().height();
    tabs_->setGeometry(0, 0, width(), h);
    frame_->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
}

}  // namespace gui
