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
}  // namespace

void DragSession::start(forms::TControl& source, QWidget* sourceWidget, bool buttonHeld, EndDrag endDrag) {
    if (current) return;
    if (!buttonHeld && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        endDrag(source, false);
        return;
    }
    current = new DragSession(source, sourceWidget, endDrag);
}

void DragSession::stop(const forms::TControl& source) {
    if (!current || &current->source_ != &source || current->finishing_) return;
    DragSession* session = current;
    current = nullptr;
    delete session;
}

DragSession::DragSession(forms::TControl& source, QWidget* sourceWidget, EndDrag endDrag)
    : source_(source), sourceWidget_(sourceWidget), endDrag_(endDrag) {
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
}

DragSession::~DragSession() { release(); }

void DragSession::release() {
    if (!active_) return;
    active_ = false;
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

forms::TControl* DragSession::controlAt(const QPoint& global, QPoint& local) const {
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
        for (QObject* child : w->children())
            if (auto* peer = dynamic_cast<WidgetPeer*>(child); peer && peer->widget() == w) {
                local = peer->controlPoint(global);
                return &peer->control();
            }
    return nullptr;
}

bool DragSession::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QPoint local;
            forms::TControl* target = controlAt(global, local);
            const bool accepted = target && target->userDragOver(&source_, local.x(), local.y(), forms::TDragState::dsDragMove);
            QGuiApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
            // Over its own widget the source goes on as usual; elsewhere the held button would
            // extend its selection.
            return target != &source_;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                finish(true, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return false;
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
    const EndDrag endDrag = endDrag_;
    finishing_ = true;
    current = nullptr;
    release();
    deleteLater();
    const bool accepted = target && target->userDragOver(&source, local.x(), local.y(), forms::TDragState::dsDragMove);
    if (accepted) target->userDragDrop(&source, local.x(), local.y());
    endDrag(source, accepted);
}

}  // namespace gui
