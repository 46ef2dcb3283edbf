/*
 * Declares one WidgetPeer subclass for each common control, pairing a forms control with the Qt
 * widget that shows it. The constructors take the control by reference, the parent widget and the
 * site; the overridden push then brings single properties to the widget. Nearly all subclasses
 * keep the control as a typed reference, so it must outlive its peer.
 */
#pragma once

#include "gui/widget_peer.h"
#include "forms/com_controls.h"

// Forward declarations suffice because the widgets appear here only as pointers, which spares
// includers the Qt headers.
class QCalendarWidget;
class QDateTimeEdit;
class QProgressBar;
class QScrollBar;
class QSlider;
class QStatusBar;
class QToolBar;
class QToolButton;

// Peers of the common controls: pages, status and tool bars, progress, spin, up-down, scroll and
// track bars, calendar and date field.
namespace gui {

class PageWidget;
class SpinBox;
class ArrowPair;

class PageControlPeer : public WidgetPeer {
public:
    PageControlPeer(forms::TPageControl& c, QWidget* parent, PeerSite& site);
    // Pages are placed inside the area below the tabs, not over the whole widget.
    QRect clientRect() const override;

private:
    void push(forms::Property p) override;
    PageWidget* pages() const;
    forms::TPageControl& c_;
};

class StatusBarPeer : public WidgetPeer {
public:
    StatusBarPeer(forms::TStatusBar& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QStatusBar* bar() const;
    forms::TStatusBar& c_;
};

// Has no push of its own: the buttons' peers read the bar's images and caption setting themselves.
class ToolBarPeer : public WidgetPeer {
public:
    ToolBarPeer(forms::TToolBar& c, QWidget* parent, PeerSite& site);
};

class ToolButtonPeer : public WidgetPeer {
public:
    ToolButtonPeer(forms::TToolButton& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QToolButton* button() const;
    forms::TToolButton& c_;
};

// Shows values only, so it connects no signals.
class ProgressBarPeer : public WidgetPeer {
public:
    ProgressBarPeer(forms::TProgressBar& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TProgressBar& c_;
};

class SpinEditPeer : public WidgetPeer {
public:
    SpinEditPeer(forms::TSpinEdit& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    // The box is an input field, so its default is the window colour, applied to Base, the palette
    // role Qt uses behind editable text.
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    SpinBox* spin() const;
    forms::TSpinEdit& c_;
};

// Keeps no accessor for its widget, which holds two buttons and no value.
class UpDownPeer : public WidgetPeer {
public:
    UpDownPeer(forms::TUpDown& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TUpDown& c_;
};

class ScrollBarPeer : public WidgetPeer {
public:
    ScrollBarPeer(forms::TScrollBar& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QScrollBar* bar() const;
    forms::TScrollBar& c_;
};

class TrackBarPeer : public WidgetPeer {
public:
    TrackBarPeer(forms::TTrackBar& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QSlider* slider() const;
    forms::TTrackBar& c_;
};

class MonthCalendarPeer : public WidgetPeer {
public:
    MonthCalendarPeer(forms::TMonthCalendar& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QCalendarWidget* calendar() const;
    forms::TMonthCalendar& c_;
};

class DateTimePickerPeer : public WidgetPeer {
public:
    DateTimePickerPeer(forms::TDateTimePicker& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    // Treated as an input field, like the spin edit.
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QDateTimeEdit* edit() const;
    forms::TDateTimePicker& c_;
};

}  // namespace gui
