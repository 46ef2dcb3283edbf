/*
 * Keeps a forms control and its Qt widget in step, in both directions. Changes of the control come
 * in through update(), which applies the shared properties with the widget's signals blocked and
 * then hands the property to the kind's push(); attach() runs it over a fixed list to fill a new
 * widget. Input goes the other way: an event filter turns Qt's mouse, key, focus and menu events
 * into calls on the control, passed through fromUser(), which drops them once the peer is detached
 * or the control is no longer live. The filter's result decides whether the widget still gets the
 * event.
 */
#include "gui/widget_peer.h"

#include "forms/application.h"
#include "forms/menus.h"
#include "gui/convert.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace gui {

using forms::Property;

namespace {

forms::TShiftState shiftOf(const QMouseEvent& e) {
    forms::TShiftState s = 0;
    const auto mods = e.modifiers();
    if (mods & Qt::ShiftModifier) s |= forms::ssShift;
    if (mods & Qt::AltModifier) s |= forms::ssAlt;
    if (mods & Qt::ControlModifier) s |= forms::ssCtrl;
    // On a release Qt's buttons() no longer holds the button that came up, so button() is added:
    // letting go of the left button with Shift down gives ssShift | ssLeft. On a move button() is
    // empty and adds nothing.
    const auto buttons = e.buttons() | e.button();
    if (buttons & Qt::LeftButton) s |= forms::ssLeft;
    if (buttons & Qt::RightButton) s |= forms::ssRight;
    if (buttons & Qt::MiddleButton) s |= forms::ssMiddle;
    return s;
}

// Any button but right and middle comes out as mbLeft, side buttons included. mouseEvent()
// therefore tests Qt's own button before it counts a click.
forms::TMouseButton buttonOf(const QMouseEvent& e) {
    if (e.button() == Qt::RightButton) return forms::TMouseButton::mbRight;
    if (e.button() == Qt::MiddleButton) return forms::TMouseButton::mbMiddle;
    return forms::TMouseButton::mbLeft;
}

// The class library's virtual key code of a Qt key; 0 for keys it has none for.
std::uint16_t virtualKey(int key) {
    // Qt's codes for these keys are their ASCII codes, which are the virtual key codes too: Key_A
    // is 0x41 in both.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<std::uint16_t>(key);
    // The function keys run without gaps in both sets, so F5 becomes 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::uint16_t>(0x70 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; here it is a Tab, and the shift state tells
        // the two apart.
        case Qt::Key_Backtab:
            return 0x09;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Shift:
            return 0x10;
        case Qt::Key_Control:
            return 0x11;
        case Qt::Key_Alt:
            return 0x12;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_PageUp:
            return 0x21;
        case Qt::Key_PageDown:
            return 0x22;
        case Qt::Key_End:
            return 0x23;
        case Qt::Key_Home:
            return 0x24;
        case Qt::Key_Left:
            return 0x25;
        case Qt::Key_Up:
            return 0x26;
        case Qt::Key_Right:
            return 0x27;
        case Qt::Key_Down:
            return 0x28;
        case Qt::Key_Insert:
            return 0x2D;
        case Qt::Key_Delete:
            return 0x2E;
        default:
            return 0;
    }
}

forms::TShiftState shiftOf(Qt::KeyboardModifiers mods) {
    forms::TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= forms::ssShift;
    if (mods & Qt::AltModifier) s |= forms::ssAlt;
    if (mods & Qt::ControlModifier) s |= forms::ssCtrl;
    return s;
}

// The character a key types, as the class library's key press has it; 0 for none.
char keyChar(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return '\t';
        default:
            break;
    }
    // Control characters, such as those Ctrl with a letter may give, and texts of several units
    // count as no character.
    if (e.text().size() != 1 || e.text()[0].unicode() < 32) return 0;
    const std::string c = cp(e.text());
    // The key press carries one char, so a character that cp() does not turn into exactly one byte
    // is left to the widget.
    return c.size() == 1 ? c[0] : 0;
}

QString hintText(const std::string& hint) {
    // A hint's long part, after "|", belongs to the status bar.
    const auto bar = hint.find('|');
    // "Open|Opens a file" gives "Open"; a hint without a bar is used whole.
    return qs(bar == std::string::npos ? hint : hint.substr(0, bar));
}

}  // namespace

// The widget is the QObject parent and deletes the peer with itself, so nobody else may own the
// peer. The widget must not be null here.
WidgetPeer::WidgetPeer(forms::TControl& control, QWidget* widget, PeerSite& site, Mouse mouse)
    : QObject(widget), control_(control), widget_(widget), site_(site), mouse_(mouse) {
    widget->setObjectName(qs(control.Name()));
    watch(widget);
    // A scroll area's mouse events arrive at its viewport, so a filter on the area alone would
    // miss them.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watch(area->viewport());
}

void WidgetPeer::watch(QWidget* part) { part->installEventFilter(this); }

void WidgetPeer::attach() {
    control_.attachPeer(this);
    // Must be set before the loop, because update() returns at once while it is false. In the list
    // Items precede ItemIndex, so that an index is pushed after the rows it refers to, and Visible
    // comes last, when the widget is filled, styled and placed.
    attached_ = true;
    for (Property p :
         {Property::Items, Property::Text, Property::ItemIndex, Property::Checked, Property::Value, Property::Cells,
          Property::Other, Property::Font, Property::Color, Property::Enabled, Property::Geometry, Property::Visible})
        update(p);
}

void WidgetPeer::detach() {
    // A control that meanwhile has another peer keeps it; this peer goes quiet either way.
    if (control_.peer() == this) control_.detachPeer();
    attached_ = false;
}

void WidgetPeer::update(Property p) {
    if (!widget_ || !attached_) return;
    // Without the block, a value set on the widget would come back through its signals as if the
    // user had entered it.
    const QSignalBlocker block(widget_.data());
    switch (p) {
        case Property::Geometry:
            site_.place(control_);
            break;
        case Property::Children:
            if (auto* container = dynamic_cast<forms::TWinControl*>(&control_)) site_.childrenChanged(*container);
            break;
        case Property::Visible:
            widget_->setVisible(control_.Visible());
            site_.visibilityChanged(control_);
            break;
        case Property::Enabled:
            widget_->setEnabled(control_.Enabled());
            break;
        case Property::Font:
            applyFont();
            break;
        case Property::Color:
            applyPalette();
            break;
        case Property::Other:
            widget_->setToolTip(control_.ShowHint() ? hintText(control_.Hint()) : QString());
            if (control_.Cursor() == forms::TCursor::crDefault)
                widget_->unsetCursor();
            else
                widget_->setCursor(toQtCursor(control_.Cursor()));
            break;
        default:
            break;
    }
    // Runs for every property, also those without a case above, and after the shared part, so a
    // kind can adjust what the base has just set.
    push(p);
}

void WidgetPeer::applyFont() {
    widget_->setFont(toQFont(control_.Font()));
    // A QFont has no colour; the control's font colour reaches the widget through the palette.
    applyPalette();
}

void WidgetPeer::applyPalette() {
    // Only what the control sets differently from a plain control goes into the palette, so that
    // the rest follows the parent and the desktop's style.
    QPalette pal;
    // An empty mask marks no role as set. Each setColor() below marks its own role, and the
    // unmarked ones are inherited.
    pal.setResolveMask(0);
    const forms::TColor text = control_.Font().Color;
    if (text != forms::clWindowText && text != forms::clDefault) {
        const QColor c = toQColor(text);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, c);
    }
    const bool ownColor = control_.Color() != defaultColor() && toQColor(control_.Color()).isValid();
    if (ownColor) {
        pal.setColor(colorRole(), toQColor(control_.Color()));
        if (colorRole() == QPalette::Window) pal.setColor(QPalette::Button, toQColor(control_.Color()));
    }
    widget_->setPalette(pal);
    // Without a colour of its own the widget paints no background, and the parent's shows through.
    if (colorRole() == QPalette::Window) widget_->setAutoFillBackground(ownColor);
}

bool WidgetPeer::reachable() const { return attached_ && site_.isLive(control_); }

void WidgetPeer::deferred(const std::function<void()>& f) {
    // Of several requests in a row the first function runs and the others are dropped, so f must
    // read the control's state when it runs rather than capture it beforehand.
    if (deferredPending_) return;
    deferredPending_ = true;
    QTimer::singleShot(0, this, [this, f] {
        // Cleared before f runs, so that a request made from within f is queued again. The block
        // below is needed because the one in update() has ended by now.
        deferredPending_ = false;
        if (!widget_ || !reachable()) return;
        const QSignalBlocker block(widget_.data());
        f();
    });
}

bool WidgetPeer::fromUser(const std::function<void()>& f) {
    if (!attached_ || !site_.isLive(control_)) return false;
    forms::atBoundary(f);
    // True says that the control was live beforehand; its handler may have removed it since, so
    // callers ask reachable() before they read it again.
    return true;
}

bool WidgetPeer::eventFilter(QObject* watched, QEvent* event) {
    auto* part = qobject_cast<QWidget*>(watched);
    if (!part) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return mouseEvent(part, event);
        case QEvent::KeyPress:
            // A replacement key sent by keyEvent() passes straight to the widget; otherwise its
            // handlers would run a second time.
            return !resending_ && keyEvent(part, static_cast<QKeyEvent*>(event));
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint pos = pointFrom(part, me->position().toPoint());
            fromUser([&] { control_.userMouseMove(shiftOf(*me), pos.x(), pos.y()); });
            return false;
        }
        case QEvent::ContextMenu: {
            // Without a menu of its own the control leaves the request to its parent.
            forms::TPopupMenu* menu = control_.PopupMenu();
            // Returning false lets the request travel on to the parent widget.
            if (!menu || !menu->AutoPopup()) return false;
            const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
            fromUser([&] { menu->userPopup(&control_, at.x(), at.y()); });
            return true;
        }
        case QEvent::FocusIn:
            if (auto* w = dynamic_cast<forms::TWinControl*>(&control_)) fromUser([w] { w->SetFocus(); });
            return false;
        default:
            return false;
    }
}

bool WidgetPeer::mouseEvent(QWidget* from, QEvent* event) {
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = pointFrom(from, me->position().toPoint());
    const auto button = buttonOf(*me);
    const auto shift = shiftOf(*me);
    forms::TControl& c = control_;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press of another button while the left one is down also clears this, and the left
            // release then makes no click.
            clickPending_ = me->button() == Qt::LeftButton;
            fromUser([&] { c.userMouseDown(button, shift, pos.x(), pos.y()); });
            break;
        case QEvent::MouseButtonDblClick:
            // Qt sends press, release, double click, release. The second press arrives as the
            // double click, so clearing the flag keeps the last release from raising another
            // OnClick.
            clickPending_ = false;
            fromUser([&] {
                c.userDblClick();
                c.userMouseDown(button, shift | forms::ssDouble, pos.x(), pos.y());
            });
            break;
        default: {
            // The class library runs OnClick before OnMouseUp, and only for a release inside.
            const bool click = mouse_ != Mouse::Passive && clickPending_ && me->button() == Qt::LeftButton &&
                               widget_->rect().contains(from->mapTo(widget_.data(), me->position().toPoint()));
            // Cleared before the handlers run, so they no longer see the button as held. Click and
            // release go through fromUser() separately: a control removed by its OnClick gets no
            // OnMouseUp.
            clickPending_ = false;
            if (click) fromUser([&] { c.userClick(); });
            fromUser([&] { c.userMouseUp(button, shift, pos.x(), pos.y()); });
            break;
        }
    }
    // Static controls take their clicks; the parent must not see them again. An editor's widget
    // places its caret, unless the press began a drag of the control (a designer's text element).
    if (mouse_ == Mouse::Edits) return event->type() != QEvent::MouseButtonRelease && reachable() && c.Dragging();
    // For an editor, reachable() comes before Dragging() because the handler may have removed the
    // control. Passive widgets get false here and handle the mouse themselves.
    return mouse_ == Mouse::Clicks;
}

bool WidgetPeer::keyEvent(QWidget* to, QKeyEvent* event) {
    auto* win = dynamic_cast<forms::TWinControl*>(&control_);
    // A key the focused widget leaves travels on to its parents; it was the focused control's.
    if (!win || !to->hasFocus()) return false;
    // OnKeyDown first, then OnKeyPress for a key that types; a handler that clears the key
    // swallows it, one that changes the character has the new one typed instead.
    std::uint16_t key = virtualKey(event->key());
    const char typed = keyChar(*event);
    // A key without a virtual code skips OnKeyDown but can still type a character.
    if (key) {
        if (!fromUser([&] { key = win->userKeyDown(key, shiftOf(event->modifiers())); })) return false;
        if (key == 0) return true;
    }
    if (!typed) return false;
    char result = typed;
    if (!fromUser([&] { result = win->userKeyPress(typed); })) return false;
    // An unchanged character leaves the original event to the widget, key code and all.
    if (result == typed) return false;
    if (result != 0) {
        // If a handler turns 'a' into 'A', the widget gets an event with key code 0 and the text
        // "A", which an editor inserts.
        QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), qs(std::string(1, result)));
        resending_ = true;
        QCoreApplication::sendEvent(to, &replaced);
        resending_ = false;
    }
    // The original key is swallowed in both cases: replaced by another character, or cleared to 0.
    return true;
}

QPoint WidgetPeer::controlPoint(const QPoint& global) const {
    QWidget* origin = widget_ ? pointOrigin() : nullptr;
    return origin ? origin->mapFromGlobal(global) : QPoint();
}

QPoint WidgetPeer::pointFrom(QWidget* part, const QPoint& pos) const {
    QWidget* origin = pointOrigin();
    // mapTo() needs an ancestor as its target, which holds for the peer's own widget. An origin
    // elsewhere is reached through screen coordinates.
    return origin == widget_.data() ? part->mapTo(widget_.data(), pos) : origin->mapFromGlobal(part->mapToGlobal(pos));
}

// Null both for a control without a peer and for one whose peer is of another class.
WidgetPeer* peerOf(const forms::TControl& control) { return dynamic_cast<WidgetPeer*>(control.peer()); }

QWidget* widgetOf(const forms::TControl& control) {
    WidgetPeer* p = peerOf(control);
    return p ? p->widget() : nullptr;
}

}  // namespace gui
