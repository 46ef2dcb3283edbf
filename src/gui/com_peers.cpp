/*
 * Ties common controls to Qt widgets in both directions. Each peer creates its widget in the
 * constructor and gives it to WidgetPeer, and push copies the control's state for one property
 * into that widget. User actions come back through Qt signals as calls to the control's user
 * methods, wrapped in fromUser; where fromUser returns true, most peers then call update for the
 * property concerned. The control therefore has the last word, and a widget's own idea of its
 * value is only provisional.
 */
#include "gui/com_peers.h"

#include "gui/canvas_painter.h"
#include "gui/com_widgets.h"
#include "gui/convert.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <climits>

namespace gui {

using forms::Property;

PageControlPeer::PageControlPeer(forms::TPageControl& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new PageWidget(parent), site), c_(c) {
    // The tab bar has already switched when this runs, so the update brings it back in line with
    // the page the control really made active.
    connect(pages()->tabs(), &QTabBar::currentChanged, this, [this](int i) {
        if (fromUser([&] { c_.userSelectPage(i); })) update(Property::ItemIndex);
    });
}

// The cast holds because the constructor always creates a PageWidget; the similar accessors below
// rest on the same rule.
PageWidget* PageControlPeer::pages() const { return static_cast<PageWidget*>(widget()); }

QRect PageControlPeer::clientRect() const { return pages()->pageArea(); }

void PageControlPeer::push(Property p) {
    QTabBar* tabs = pages()->tabs();
    // Removing and adding tabs changes the current tab, and without the blocker each such change
    // would reach the control as a page chosen by the user.
    const QSignalBlocker block(tabs);
    switch (p) {
        case Property::Items:
            while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
            // Hidden pages get a tab as well, so that a tab's index equals its page's index, which
            // userSelectPage relies on.
            for (int i = 0; i < c_.PageCount(); ++i) {
                forms::TTabSheet* page = c_.Pages(i);
                tabs->addTab(iconOf(c_.Images(), page->ImageIndex()), qs(page->Caption()));
                tabs->setTabVisible(i, page->TabVisible());
            }
            // Comes after the loop because the tab bar picks a current tab of its own while tabs
            // are being added.
            tabs->setCurrentIndex(c_.ActivePageIndex());
            break;
        case Property::ItemIndex: tabs->setCurrentIndex(c_.ActivePageIndex()); break;
        default: break;
    }
}

StatusBarPeer::StatusBarPeer(forms::TStatusBar& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QStatusBar(parent), site), c_(c) {}

QStatusBar* StatusBarPeer::bar() const { return static_cast<QStatusBar*>(widget()); }

void StatusBarPeer::push(Property p) {
    switch (p) {
        case Property::Items: {
            // The labels are rebuilt from scratch. findChildren returns a separate list, so
            // deleting while looping over it is fine.
            for (QLabel* old : bar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                bar()->removeWidget(old);
                delete old;
            }
            const int n = c_.Panels().Count();
            for (int i = 0; i < n; ++i) {
                const forms::TStatusPanel* panel = c_.Panels()[i];
                auto* label = new QLabel(qs(panel->Text()), bar());
                // Otherwise Qt might take text that looks like markup for rich text.
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(toQtAlignment(panel->Alignment()) | Qt::AlignVCenter);
                // The last panel runs to the end of the bar.
                if (i + 1 < n) label->setFixedWidth(panel->Width());
                // Stretch 1 gives the last panel the spare width: of three panels, the first two
                // keep their fixed widths and the third grows.
                bar()->addWidget(label, i + 1 < n ? 0 : 1);
                label->setVisible(!c_.SimplePanel());
            }
            break;
        }
        case Property::Text:
        case Property::Other:
            bar()->setSizeGripEnabled(c_.SizeGrip());
            for (QLabel* label : bar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                label->setVisible(!c_.SimplePanel());
            // Shown without a timeout, the message stays until clearMessage or another message
            // replaces it.
            if (c_.SimplePanel())
                bar()->showMessage(qs(c_.SimpleText()));
            else
                bar()->clearMessage();
            break;
        default: break;
    }
}

ToolBarPeer::ToolBarPeer(forms::TToolBar& c, QWidget* parent, PeerSite& site) : WidgetPeer(c, new QToolBar(parent), site) {
    // The user must not drag the bar away from where its control places it.
    static_cast<QToolBar*>(widget())->setMovable(false);
}

ToolButtonPeer::ToolButtonPeer(forms::TToolButton& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QToolButton(parent), site), c_(c) {
    button()->setAutoRaise(true);
    // A checkable button has already toggled itself when clicked arrives, so the update sets it
    // back to the control's Down state.
    connect(button(), &QToolButton::clicked, this, [this] {
        if (fromUser([&] { c_.userClick(); })) update(Property::Checked);
    });
}

QToolButton* ToolButtonPeer::button() const { return static_cast<QToolButton*>(widget()); }

void ToolButtonPeer::push(Property p) {
    // Null when the button's parent is not a tool bar; the code below then uses no images, shows
    // the caption and takes a 16 by 16 icon.
    auto* bar = dynamic_cast<forms::TToolBar*>(c_.Parent());
    switch (p) {
        case Property::Text:
        case Property::Other: {
            // A separator is an empty, disabled button and needs no check state, so it leaves
            // before the push of Checked.
            if (c_.isSeparator()) {
                button()->setText(QString());
                button()->setIcon(QIcon());
                button()->setEnabled(false);
                break;
            }
            const QIcon icon = iconOf(bar ? bar->Images() : nullptr, c_.ImageIndex());
            button()->setIcon(icon);
            button()->setText(qs(c_.Caption()));
            // A button without an icon shows its caption even if the bar hides captions, as it
            // would otherwise be blank.
            const bool captions = !bar || bar->ShowCaptions() || icon.isNull();
            button()->setToolButtonStyle(!captions ? Qt::ToolButtonIconOnly
                                         : icon.isNull() ? Qt::ToolButtonTextOnly
                                                         : Qt::ToolButtonTextUnderIcon);
            button()->setIconSize(bar && bar->Images() ? QSize(bar->Images()->Width(), bar->Images()->Height())
                                                       : QSize(16, 16));
            push(Property::Checked);
            break;
        }
        case Property::Checked:
            // Must precede setChecked, which has no effect on a button that is not checkable. A
            // button of another style is checkable only while it is down.
            button()->setCheckable(c_.Style() == forms::TToolButtonStyle::tbsCheck || c_.Down());
            button()->setChecked(c_.Down());
            break;
        default: break;
    }
}

ProgressBarPeer::ProgressBarPeer(forms::TProgressBar& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QProgressBar(parent), site), c_(c) {
    static_cast<QProgressBar*>(widget())->setTextVisible(false);
}

void ProgressBarPeer::push(Property p) {
    // The range goes in before the position, because QProgressBar ignores a value outside its
    // current range.
    if (p != Property::Value) return;
    auto* bar = static_cast<QProgressBar*>(widget());
    bar->setRange(c_.Min(), c_.Max());
    bar->setValue(c_.Position());
}

SpinEditPeer::SpinEditPeer(forms::TSpinEdit& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new SpinBox(parent), site), c_(c) {
    // The control keeps the value and its limits; the box only shows the control's text.
    spin()->setRange(INT_MIN, INT_MAX);
    // The sign gives the direction and the size the number of clicks: -10, as from Page Down,
    // becomes ten calls of userClickDown.
    spin()->onStep = [this](int steps) {
        if (fromUser([&] {
                for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? c_.userClickUp() : c_.userClickDown();
            }))
            update(Property::Text);
    };
    // textEdited fires for typing but not for setText, so text written by push does not come back
    // as input.
    connect(spin()->edit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (fromUser([&] { c_.userSetText(cp(t)); })) update(Property::Text);
    });
    // The box tidies its text when it loses the focus; the control's text stays what shows.
    connect(spin(), &QAbstractSpinBox::editingFinished, this, [this] {
        // The empty action changes nothing in the control; it serves only to get fromUser's answer
        // before the text is restored.
        if (fromUser([] {})) update(Property::Text);
    });
}

SpinBox* SpinEditPeer::spin() const { return static_cast<SpinBox*>(widget()); }

void SpinEditPeer::push(Property p) {
    switch (p) {
        case Property::Text:
        case Property::Value:
            // Setting equal text again would move the cursor and drop the selection while the user
            // types.
            if (cp(spin()->edit()->text()) != c_.Text()) {
                const QSignalBlocker block(spin()->edit());
                spin()->edit()->setText(qs(c_.Text()));
            }
            break;
        case Property::Other:
            spin()->setReadOnly(c_.ReadOnly());
            // Must follow the line above, which also sets the read-only state of the inner editor.
            // With the editor disabled but the control writable, typing is blocked while the
            // arrows still work.
            spin()->edit()->setReadOnly(c_.ReadOnly() || !c_.EditorEnabled());
            break;
        default: break;
    }
}

UpDownPeer::UpDownPeer(forms::TUpDown& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new ArrowPair(parent), site), c_(c) {
    auto* arrows = static_cast<ArrowPair*>(widget());
    // No update follows, since the arrows show no value that could differ from the control's.
    connect(arrows->up(), &QToolButton::clicked, this, [this] { fromUser([&] { c_.userClickUp(); }); });
    connect(arrows->down(), &QToolButton::clicked, this, [this] { fromUser([&] { c_.userClickDown(); }); });
}

void UpDownPeer::push(Property p) {
    if (p == Property::Other)
        static_cast<ArrowPair*>(widget())->setVertical(c_.Orientation() == forms::TUDOrientation::udVertical);
}

namespace {

// The codes are the same for both orientations, with adding counted as down. Dragging has no case
// of its own and falls to scTrack.
forms::TScrollCode scrollCode(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: return forms::TScrollCode::scLineDown;
        case QAbstractSlider::SliderSingleStepSub: return forms::TScrollCode::scLineUp;
        case QAbstractSlider::SliderPageStepAdd: return forms::TScrollCode::scPageDown;
        case QAbstractSlider::SliderPageStepSub: return forms::TScrollCode::scPageUp;
        case QAbstractSlider::SliderToMinimum: return forms::TScrollCode::scTop;
        case QAbstractSlider::SliderToMaximum: return forms::TScrollCode::scBottom;
        default: return forms::TScrollCode::scTrack;
    }
}

}  // namespace

ScrollBarPeer::ScrollBarPeer(forms::TScrollBar& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QScrollBar(parent), site), c_(c) {
    // At this signal the slider position already includes the step but the bar's value does not,
    // so the handler can still change where the bar ends up.
    connect(bar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderNoAction) return;
        if (!fromUser([&] { c_.userScroll(scrollCode(action), bar()->sliderPosition()); })) return;
        // The control's position wins over the step the bar is about to take.
        bar()->setSliderPosition(c_.Position());
    });
    // The end of a drag is reported separately as scPosition, after the scTrack calls made during
    // it.
    connect(bar(), &QAbstractSlider::sliderReleased, this, [this] {
        if (fromUser([&] { c_.userScroll(forms::TScrollCode::scPosition, bar()->sliderPosition()); }))
            update(Property::Value);
    });
}

QScrollBar* ScrollBarPeer::bar() const { return static_cast<QScrollBar*>(widget()); }

void ScrollBarPeer::push(Property p) {
    switch (p) {
        case Property::Value:
            // Qt's maximum is the last position of the thumb's start, not the end of the content:
            // Min 0, Max 100 and PageSize 10 give 0 to 91. The inner max keeps the range from
            // turning over when the page is larger than the whole span.
            bar()->setRange(c_.Min(), c_.PageSize() > 0 ? std::max(c_.Min(), c_.Max() - c_.PageSize() + 1) : c_.Max());
            bar()->setSingleStep(c_.SmallChange());
            // Qt derives the thumb's length from the page step as well, so the larger of the two
            // sizes serves both purposes.
            bar()->setPageStep(std::max(c_.PageSize(), c_.LargeChange()));
            bar()->setValue(c_.Position());
            break;
        case Property::Other:
            bar()->setOrientation(c_.Kind() == forms::TScrollBarKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
            break;
        default: break;
    }
}

TrackBarPeer::TrackBarPeer(forms::TTrackBar& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QSlider(parent), site), c_(c) {
    slider()->setTickPosition(QSlider::TicksBelow);
    // valueChanged also fires when push changes the range or value, and no blocker is used here,
    // so those changes pass through fromUser too.
    connect(slider(), &QSlider::valueChanged, this, [this](int v) {
        if (fromUser([&] { c_.userSetPosition(v); })) update(Property::Value);
    });
}

QSlider* TrackBarPeer::slider() const { return static_cast<QSlider*>(widget()); }

void TrackBarPeer::push(Property p) {
    switch (p) {
        case Property::Value:
            // The range comes first because the slider clamps a new value to the range it has at
            // that moment.
            slider()->setRange(c_.Min(), c_.Max());
            slider()->setValue(c_.Position());
            break;
        case Property::Other:
            slider()->setOrientation(c_.Orientation() == forms::TTrackBarOrientation::trHorizontal ? Qt::Horizontal
                                                                                                 : Qt::Vertical);
            slider()->setTickInterval(c_.Frequency());
            slider()->setSingleStep(c_.LineSize());
            slider()->setPageStep(c_.PageSize());
            break;
        default: break;
    }
}

MonthCalendarPeer::MonthCalendarPeer(forms::TMonthCalendar& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QCalendarWidget(parent), site), c_(c) {
    // The signal carries no date, so it is read back from the calendar; an invalid one never
    // reaches the control.
    connect(calendar(), &QCalendarWidget::selectionChanged, this, [this] {
        const QDate d = calendar()->selectedDate();
        if (d.isValid() && fromUser([&] { c_.userSelectDate(fromQDate(d)); })) update(Property::Value);
    });
}

QCalendarWidget* MonthCalendarPeer::calendar() const { return static_cast<QCalendarWidget*>(widget()); }

void MonthCalendarPeer::push(Property p) {
    // Only the day is shown; the time part of the control's date is dropped here.
    if (p == Property::Value) calendar()->setSelectedDate(toQDateTime(c_.Date()).date());
}

DateTimePickerPeer::DateTimePickerPeer(forms::TDateTimePicker& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QDateTimeEdit(parent), site), c_(c) {
    connect(edit(), &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& t) {
        if (t.isValid() && fromUser([&] { c_.userSetDateTime(fromQDateTime(t)); })) update(Property::Value);
    });
}

QDateTimeEdit* DateTimePickerPeer::edit() const { return static_cast<QDateTimeEdit*>(widget()); }

void DateTimePickerPeer::push(Property p) {
    switch (p) {
        case Property::Value: edit()->setDateTime(toQDateTime(c_.DateTime())); break;
        case Property::Other: {
            const bool date = c_.Kind() == forms::TDateTimeKind::dtkDate;
            const QLocale locale;
            edit()->setCalendarPopup(date);
            // A time field uses the long time format whatever DateFormat says; only a date field
            // chooses between long and short. The patterns come from the application's default
            // locale.
            edit()->setDisplayFormat(!date ? locale.timeFormat(QLocale::LongFormat)
                                     : c_.DateFormat() == forms::TDTDateFormat::dfLong
                                         ? locale.dateFormat(QLocale::LongFormat)
                                         : locale.dateFormat(QLocale::ShortFormat));
            break;
        }
        default: break;
    }
}

}  // namespace gui
