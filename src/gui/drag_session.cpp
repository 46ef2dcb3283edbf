#include "gui/drag_session.h"

#include "forms/component.h"
#include "forms/types.h"
#include "gui/widget_peer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gui {

namespace {

DragSession* current = nullptr;

// The mouse buttons held, as the presses and releases of any widget told them. The application's
// own record misses input that comes straight to a widget (from tests), and a drag must know the
// button that began it.
class ButtonWatch : public QObject {
public:
    Qt::MouseButtons held;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            held |= static_cast<QMouseEvent*>(event)->button();
        else if (event->type() == QEvent::MouseButtonRelease)
            held &= ~static_cast<QMouseEvent*>(event)->button();
        return false;
    }
};

ButtonWatch* buttons = nullptr;

Qt::MouseButton heldButton() {
    const Qt::MouseButtons held = (buttons ? buttons->held : Qt::NoButton) | QGuiApplication::mouseButtons();
    if (held & Qt::LeftButton) return Qt::LeftButton;
    if (held & Qt::RightButton) return Qt::RightButton;
    return Qt::NoButton;
}

}  // namespace

void DragSession::watchButtons() {
    if (buttons) return;
    buttons = new ButtonWatch;
    buttons->setParent(qApp);
    qApp->installEventFilter(buttons);
}

bool DragSession::running() { return current != nullptr; }

void DragSession::start(forms::TControl& source) {
    if (current) return;
    const Qt::MouseButton button = heldButton();
    WidgetPeer* peer = peerOf(source);
    const bool itemsOfList = peer && peer->dragsItems();
    if (button == Qt::NoButton && itemsOfList) {
        source.EndDrag(false);
        return;
    }
    current = new DragSession(source, button, itemsOfList);
}

void DragSession::stop(const forms::TControl& source) {
    if (!current || &current->source_ != &source || current->finishing_) return;
    DragSession* session = current;
    current = nullptr;
    delete session;
}

DragSession::DragSession(forms::TControl& source, Qt::MouseButton button, bool itemsOfList)
    : source_(source), button_(button), itemsOfList_(itemsOfList) {
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
}

DragSession::~DragSession() { release(); }

void DragSession::release() {
    if (!active_) return;
    active_ = false;
    seeThroughSource(false);
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

void DragSession::seeThroughSource(bool on) {
    QWidget* w = on && !itemsOfList_ ? widgetOf(source_) : nullptr;
    if (w == seeThrough_) return;
    if (seeThrough_) seeThrough_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    seeThrough_ = w;
    if (w) w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

forms::TControl* DragSession::controlAt(const QPoint& global, QPoint& local) const {
    // The source's widget may have come only now (a parked slot carried onto its canvas).
    const_cast<DragSession*>(this)->seeThroughSource(true);
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
        for (QObject* child : w->children())
            if (auto* peer = dynamic_cast<WidgetPeer*>(child); peer && peer->widget() == w) {
                local = peer->controlPoint(global);
                return &peer->control();
            }
    return nullptr;
}

void DragSession::over(const QPoint& global) {
    QPoint local;
    forms::TControl* target = controlAt(global, local);
    const bool accepted = target && target->userDragOver(&source_, local.x(), local.y(), forms::TDragState::dsDragMove);
    // The handler may have ended the drag.
    if (active_) QGuiApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

bool DragSession::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if (itemsOfList_) {
                QPoint local;
                // Over its own widget the list goes on as usual; elsewhere the held button would
                // extend its selection.
                const bool own = controlAt(global, local) == &source_;
                over(global);
                return !own;
            }
            over(global);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (button_ != Qt::NoButton) return false;
            // A drag with no button held: this press and its release are the drop.
            pressed_ = true;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (button_ == Qt::NoButton) {
                if (!pressed_) return true;
                finish(true, me->globalPosition().toPoint());
                return true;
            }
            if (me->button() == button_) finish(true, me->globalPosition().toPoint());
            return false;
        }
        case QEvent::ContextMenu:
            // The right button carries the drag; it opens no menu meanwhile.
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
            finish(false, {});
            return true;
        default:
            return false;
    }
}

// The drop runs the target's handler, which may ask questions in boxes of their own: the session
// is gone first, so those boxes take their clicks as usual.
void DragSession::finish(bool drop, const QPoint& global) {
    QPoint local;
    forms::TControl* target = drop ? controlAt(global, local) : nullptr;
    forms::TControl& source = source_;
    finishing_ = true;
    current = nullptr;
    release();
    deleteLater();
    const bool accepted = target && target->userDragOver(&source, local.x(), local.y(), forms::TDragState::dsDragMove);
    if (accepted) target->userDragDrop(&source, local.x(), local.y());
    source.EndDrag(accepted);
}

}  // namespace gui
