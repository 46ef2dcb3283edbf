#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace forms {
class TControl;
}

namespace gui {

// A drag of a control's items, started by the control (BeginDrag) while the left mouse button is
// held on it: while the button stays down, the control under the pointer is asked whether it
// takes the drop (its OnDragOver) and the pointer shows the answer; on release it gets the drop
// (OnDragDrop) when it takes it, and the source's drag ends either way (endDrag). Escape ends it
// without a drop. A drag started without the button down (from the keyboard) ends at once.
class DragSession : public QObject {
public:
    using EndDrag = void (*)(forms::TControl& source, bool dropped);

    // buttonHeld: the left button is down on the source's widget.
    static void start(forms::TControl& source, QWidget* sourceWidget, bool buttonHeld, EndDrag endDrag);
    // The source's drag ended from the program's side.
    static void stop(const forms::TControl& source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragSession(forms::TControl& source, QWidget* sourceWidget, EndDrag endDrag);
    ~DragSession() override;
    // The control whose widget lies under the global point, and the point in its widget.
    forms::TControl* controlAt(const QPoint& global, QPoint& local) const;
    void finish(bool drop, const QPoint& global);
    // Gives the pointer and the application's events back.
    void release();

    forms::TControl& source_;
    QPointer<QWidget> sourceWidget_;
    EndDrag endDrag_;
    bool finishing_ = false;
    bool active_ = true;
};

}  // namespace gui
