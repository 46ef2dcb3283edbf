#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace forms {
class TControl;
}

namespace gui {

// A drag of a control (TControl::BeginDrag, told through the host). It follows the mouse button
// that was held when it began, left or right: while that button stays down, the control under the
// pointer is asked whether it takes the drop (its OnDragOver) and the pointer shows the answer; on
// release it gets the drop (OnDragDrop) when it takes it, and the source's drag ends either way
// (EndDrag). A drag begun with no button held follows the pointer the same way and drops at the
// next press and release, which reach no control; a list that drags its items (a grid's rows) ends
// such a drag at once instead, as it came from the keyboard. Escape ends a drag without a drop.
//
// The pointer looks past the dragged control itself, so a control carried under the pointer never
// hides the place it is carried over. No control gets a mouse move while a drag runs, except a
// list dragging its items, which goes on as usual over its own widget.
class DragSession : public QObject {
public:
    // Starts watching the mouse buttons, which tells the button held when a drag begins. Called
    // once by the host, before any input.
    static void watchButtons();
    static void start(forms::TControl& source);
    // The source's drag ended from the program's side.
    static void stop(const forms::TControl& source);
    static bool running();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragSession(forms::TControl& source, Qt::MouseButton button, bool itemsOfList);
    ~DragSession() override;
    // The control whose widget lies under the global point (the source's own widget not counted),
    // and the point in its widget.
    forms::TControl* controlAt(const QPoint& global, QPoint& local) const;
    void over(const QPoint& global);
    void finish(bool drop, const QPoint& global);
    // Gives the pointer and the application's events back.
    void release();
    // The source's widget lets the pointer through while it is carried.
    void seeThroughSource(bool on);

    forms::TControl& source_;
    // The button that carries the drag; none for a drag begun with no button held.
    Qt::MouseButton button_;
    bool itemsOfList_;
    bool pressed_ = false;
    QPointer<QWidget> seeThrough_;
    bool finishing_ = false;
    bool active_ = true;
};

}  // namespace gui
