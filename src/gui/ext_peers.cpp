/*
 * Ties the drawn controls, the scroll box, the splitter and the folder list to Qt widgets. For the
 * drawn ones, push only asks for a repaint; the paint event then runs the CanvasWidget callback,
 * which reads the control afresh. Input runs the other way: events and signals become calls on the
 * control, wrapped in fromUser. The scroll box does both, so it blocks its bars' signals while it
 * sets them from the control.
 */
#include "gui/ext_peers.h"

#include "gui/canvas_painter.h"
#include "gui/convert.h"

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace gui {

using forms::Property;

// QWidget's own handler ignores a move, and Qt would then offer it to the parent; accepting it
// ends its way here.
void CanvasWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The painter lives only for this event, so a callback must not keep it.
    if (onPaint) onPaint(painter);
}

ImagePeer::ImagePeer(forms::TImage& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new CanvasWidget(parent), site, Mouse::Clicks), c_(c) {
    // Without tracking Qt reports moves only while a button is held.
    widget()->setMouseTracking(true);
    static_cast<CanvasWidget*>(widget())->onPaint = [this](QPainter& p) { paint(p); };
}

void ImagePeer::paint(QPainter& painter) {
    // A widget can outlast its tie to the control: FormView::dropGhosts calls forget() and leaves
    // the widget to deleteLater. The control is read only after this test.
    if (!reachable()) return;
    const QImage image = toQImage(c_.Picture().Bitmap());
    if (image.isNull()) return;
    const QRect box = widget()->rect();
    QSize size = image.size();
    // For a 400x200 image in a 100x100 box, Stretch alone gives 100x100 and Stretch with
    // Proportional 100x50. Proportional alone only shrinks: the same image becomes 100x50, but a
    // 40x20 one keeps its size.
    if (c_.Stretch()) {
        size = c_.Proportional() ? image.size().scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    } else if (c_.Proportional() && (size.width() > box.width() || size.height() > box.height())) {
        size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
    }
    QPoint at(0, 0);
    // An image larger than the box gets a negative corner and is cut on both sides: 140 wide in
    // 100 starts at -20.
    if (c_.Center()) at = QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
    painter.drawImage(QRect(at, size), image);
}

void ImagePeer::push(Property p) {
    if (p == Property::Cells || p == Property::Other) widget()->update();
}

ShapePeer::ShapePeer(forms::TShape& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new CanvasWidget(parent), site, Mouse::Clicks), c_(c) {
    widget()->setMouseTracking(true);
    static_cast<CanvasWidget*>(widget())->onPaint = [this](QPainter& p) {
        if (!reachable()) return;
        // Must come before the replay: the control draws into its own canvas here, and ops() hands
        // over what it recorded.
        c_.paint();
        paintRecord(p, c_.Canvas().ops());
    };
}

void ShapePeer::push(Property p) {
    if (p == Property::Other || p == Property::Geometry) widget()->update();
}

PaintBoxPeer::PaintBoxPeer(forms::TPaintBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new CanvasWidget(parent), site, Mouse::Clicks), c_(c) {
    widget()->setMouseTracking(true);
    static_cast<CanvasWidget*>(widget())->onPaint = [this](QPainter& p) {
        if (!reachable()) return;
        c_.paint();
        paintRecord(p, c_.Canvas().ops());
    };
}

void PaintBoxPeer::push(Property p) {
    // A change of size needs no case here, as Qt repaints a resized widget itself.
    if (p == Property::Cells) widget()->update();
}

BevelPeer::BevelPeer(forms::TBevel& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new CanvasWidget(parent), site, Mouse::Clicks), c_(c) {
    static_cast<CanvasWidget*>(widget())->onPaint = [this](QPainter& p) { paint(p); };
}

void BevelPeer::push(Property p) {
    if (p == Property::Other) widget()->update();
}

void BevelPeer::paint(QPainter& painter) {
    if (!reachable()) return;
    const QPalette& pal = widget()->palette();
    const bool lowered = c_.Style() == forms::TBevelStyle::bsLowered;
    // The first colour goes to the top and left, the second to the bottom and right, as if light
    // fell from the top left.
    const QColor first = lowered ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor second = lowered ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    const int w = widget()->width(), h = widget()->height();
    // Each edge is a dark line with a light one beside it (the other way round when raised).
    auto line = [&](int x1, int y1, int x2, int y2, int dx, int dy) {
        painter.setPen(first);
        painter.drawLine(x1, y1, x2, y2);
        painter.setPen(second);
        painter.drawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    };
    switch (c_.Shape()) {
        case forms::TBevelShape::bsTopLine: line(0, 0, w - 1, 0, 0, 1); break;
        // Starts one row above the last so that the second line still fits: a height of 10 uses
        // rows 8 and 9.
        case forms::TBevelShape::bsBottomLine: line(0, h - 2, w - 1, h - 2, 0, 1); break;
        case forms::TBevelShape::bsLeftLine: line(0, 0, 0, h - 1, 1, 0); break;
        case forms::TBevelShape::bsRightLine: line(w - 2, 0, w - 2, h - 1, 1, 0); break;
        case forms::TBevelShape::bsBox:
            painter.setPen(first);
            painter.drawLine(0, 0, w - 1, 0);
            painter.drawLine(0, 0, 0, h - 1);
            // Drawn last, so the second colour takes the top right and bottom left corners that
            // both pairs of lines share.
            painter.setPen(second);
            painter.drawLine(0, h - 1, w - 1, h - 1);
            painter.drawLine(w - 1, 0, w - 1, h - 1);
            break;
        case forms::TBevelShape::bsFrame:
            painter.setPen(first);
            // drawRect with a thin pen covers one pixel more than the size given. At width 20 this
            // frame spans columns 0 to 18 and the next one 1 to 19, which together fill the
            // widget.
            painter.drawRect(0, 0, w - 2, h - 2);
            painter.setPen(second);
            painter.drawRect(1, 1, w - 2, h - 2);
            break;
        case forms::TBevelShape::bsSpacer: break;
    }
}

ScrollBoxPeer::ScrollBoxPeer(forms::TScrollBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QAbstractScrollArea(parent), site, Mouse::Clicks), c_(c) {
    area()->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    connect(area()->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fromUser([&] { c_.HorzScrollBar().setPosition(v); });
    });
    connect(area()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fromUser([&] { c_.VertScrollBar().setPosition(v); });
    });
    // A scroll area gets its mouse and wheel events at the viewport, so the filter has to sit
    // there.
    area()->viewport()->installEventFilter(this);
    // The pointer's moves over the box reach its OnMouseMove without a button held.
    area()->viewport()->setMouseTracking(true);
}

// A wheel turn over the box, or over a child that leaves it to the box, goes to the control's
// handlers first; one that takes it keeps the box from scrolling.
bool ScrollBoxPeer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == area()->viewport() && reachable()) {
        auto* we = static_cast<QWheelEvent*>(event);
        const QPoint pos = we->position().toPoint();
        // A turn with no vertical part counts by its horizontal one. Only the sign is passed on,
        // so 120 and 15 mean the same.
        const int delta = we->angleDelta().y() != 0 ? we->angleDelta().y() : we->angleDelta().x();
        bool handled = false;
        if (delta != 0) fromUser([&] { handled = c_.userMouseWheel(delta > 0, 0, pos.x(), pos.y()); });
        if (handled) return true;
    }
    return WidgetPeer::eventFilter(watched, event);
}

QAbstractScrollArea* ScrollBoxPeer::area() const { return static_cast<QAbstractScrollArea*>(widget()); }

QWidget* ScrollBoxPeer::childParent() const { return area()->viewport(); }

// Leaves out the frame and the bars; FormView::realign lays the aligned children out in this area.
QRect ScrollBoxPeer::clientRect() const { return area()->viewport()->rect(); }

// FormView::place calls this after placing a child, which can change how far the box scrolls.
void ScrollBoxPeer::childPlaced() {
    if (reachable()) pushBars();
}

void ScrollBoxPeer::pushBars() {
    // Setting a range or value emits valueChanged, which the constructor's handlers would write
    // back to the control as a person's scrolling.
    const QSignalBlocker h(area()->horizontalScrollBar());
    const QSignalBlocker v(area()->verticalScrollBar());
    struct Bar {
        const forms::TControlScrollBar& model;
        QScrollBar* bar;
        int client;
        Qt::Orientation orientation;
    };
    for (const Bar& b : {Bar{c_.HorzScrollBar(), area()->horizontalScrollBar(), c_.ClientWidth(), Qt::Horizontal},
                         Bar{c_.VertScrollBar(), area()->verticalScrollBar(), c_.ClientHeight(), Qt::Vertical}}) {
        // The control decides whether a bar shows, so Qt's as-needed policy is never used.
        const bool shown = b.model.IsScrollBarVisible();
        if (b.orientation == Qt::Horizontal)
            area()->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        else
            area()->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The last position puts the end of the content at the client's edge: a range of 500 with
        // 200 visible scrolls from 0 to 300. Content that fits gives 0.
        b.bar->setRange(0, std::max(0, b.model.Range() - b.client));
        b.bar->setPageStep(std::max(1, b.client));
        b.bar->setSingleStep(std::max(1, b.model.Increment()));
        // Comes after setRange, because Qt clamps a value to the range in force and an old,
        // shorter one would cut it.
        b.bar->setValue(b.model.Position());
    }
}

void ScrollBoxPeer::push(Property p) {
    if (p == Property::Value || p == Property::Geometry) pushBars();
}

SplitterPeer::SplitterPeer(forms::TSplitter& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QWidget(parent), site), c_(c) {}

// Tells the direction of movement, not the look of the bar: beside a left or right neighbour it
// stands upright and moves along x.
bool SplitterPeer::horizontal() const {
    return c_.Align() == forms::TAlign::alLeft || c_.Align() == forms::TAlign::alRight;
}

void SplitterPeer::push(Property p) {
    if (p == Property::Geometry) widget()->setCursor(horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

bool SplitterPeer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && reachable()) {
            // Global coordinates keep the press and the release comparable wherever the widget
            // lies.
            const QPoint global = me->globalPosition().toPoint();
            const int at = horizontal() ? global.x() : global.y();
            if (event->type() == QEvent::MouseButtonPress) {
                pressedAt_ = at;
            } else if (pressedAt_ >= 0) {
                const int delta = at - pressedAt_;
                pressedAt_ = -1;
                // Nothing moves during the drag; the whole distance is handed over at release. A
                // press at 300 and a release at 340 give 40.
                if (delta != 0) fromUser([&] { c_.userMoveBy(delta); });
            }
        }
    }
    return WidgetPeer::eventFilter(watched, event);
}

DirectoryListBoxPeer::DirectoryListBoxPeer(forms::TDirectoryListBox& c, QWidget* parent, PeerSite& site)
    : ListBoxPeer(c, parent, site) {
    connect(list(), &QListWidget::itemDoubleClicked, this, [this, &c](QListWidgetItem* item) {
        // The control gets the row number, so nothing here touches the item once userOpen has run.
        const int row = list()->row(item);
        fromUser([&] { c.userOpen(row); });
    });
}

}  // namespace gui
