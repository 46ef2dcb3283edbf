#pragma once

#include "forms/component.h"
#include "forms/peer.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace gui {

// What a peer may ask of the window view that holds it.
class PeerSite {
public:
    virtual ~PeerSite() = default;
    // False once the control has left the window (destroyed at run time): its widget is a ghost
    // and must not reach it.
    virtual bool isLive(const forms::TControl& control) const = 0;
    // Places the control's widget by its geometry and alignment, then its aligned children.
    virtual void place(forms::TControl& control) = 0;
    // The control was shown or hidden: aligned siblings take up the room it leaves.
    virtual void visibilityChanged(forms::TControl& control) = 0;
    // A parkable child of the container came out of the parking or went into it.
    virtual void childrenChanged(forms::TWinControl&) {}
};

// The Qt widget of one control. The peer mirrors the control and keeps no state of its own: every
// push reads the control, every signal of the user goes to the control's user-input method. It is
// a child of its widget and goes with it; while detached it ignores the widget's signals.
class WidgetPeer : public QObject, public forms::ControlPeer {
public:
    // Passive: the widget takes the mouse and the control hears of it, with no OnClick. Clicks: a
    // static control takes its clicks (OnClick), and its parent never sees them. Edits: the control
    // hears of the mouse with its OnClick, and the widget then takes it too (the caret and the
    // selection of an editor), except a press whose handler began dragging the control.
    enum class Mouse { Passive, Clicks, Edits };

    WidgetPeer(forms::TControl& control, QWidget* widget, PeerSite& site, Mouse mouse = Mouse::Passive);

    forms::TControl& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The left button went down on the widget and has not come up yet.
    bool leftButtonHeld() const { return clickPending_; }
    // A point of the screen in the control's own coordinates, as its handlers read them (a drop's
    // X and Y).
    virtual QPoint controlPoint(const QPoint& global) const;
    // The control drags its items (a list's rows) rather than itself (gui::DragSession).
    virtual bool dragsItems() const { return false; }
    bool isAttached() const { return attached_; }

    // Attaches to the control and pushes every property with the widget's signals blocked.
    void attach();
    // Detaches from the control, which must still exist.
    void detach();
    // Stops reaching the control without touching it, for a control that is gone.
    void forget() { attached_ = false; }

    void update(forms::Property p) final;

    // The widget that holds the control's children and the area aligned children fill.
    virtual QWidget* childParent() const { return widget_; }
    virtual QRect clientRect() const { return widget_->rect(); }
    // The widget whose corner is the control's point (0, 0) for its mouse and drop points.
    virtual QWidget* pointOrigin() const { return widget_; }
    // A child control's widget was placed (a scroll box measures its extent again).
    virtual void childPlaced() {}

protected:
    // The kind's own part of a push; the base has already handled geometry, visibility, enabled,
    // font, colour and hint.
    virtual void push(forms::Property) {}
    // The colour that needs no palette, and the palette role the control's colour paints.
    virtual forms::TColor defaultColor() const { return forms::clBtnFace; }
    virtual QPalette::ColorRole colorRole() const { return QPalette::Window; }
    // Runs input from the user, when attached to a live control, at a message boundary; false
    // when the control was not reached (then nothing about it may be read either).
    bool fromUser(const std::function<void()>& f);
    // True while the peer is attached to a control that still exists.
    bool reachable() const;
    // Runs f once when control returns to the event loop, for pushes that rebuild much (grids,
    // trees) and may be asked for many times in a row; f runs only if the control is reachable.
    void deferred(const std::function<void()>& f);
    // Also watch the mouse and focus of a part of the widget (a scroll area's viewport).
    void watch(QWidget* part);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPalette();
    void applyFont();
    bool mouseEvent(QWidget* from, QEvent* event);
    // A point of a part of the widget in the control's coordinates.
    QPoint pointFrom(QWidget* part, const QPoint& pos) const;
    bool keyEvent(QWidget* to, QKeyEvent* event);

    forms::TControl& control_;
    QPointer<QWidget> widget_;
    PeerSite& site_;
    Mouse mouse_;
    bool attached_ = false;
    bool clickPending_ = false;
    bool deferredPending_ = false;
    bool resending_ = false;
};

// The peer of a control's widget, when the control has one attached by the front end.
WidgetPeer* peerOf(const forms::TControl& control);
QWidget* widgetOf(const forms::TControl& control);

}  // namespace gui
