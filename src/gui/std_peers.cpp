/*
 * Ties the form library's standard controls to Qt widgets, with a peer between each pair. Data
 * flows two ways. Towards the screen, push() takes a Property, reads the control and writes that
 * aspect to the widget. From the user, a widget signal calls one of the control's user methods
 * inside fromUser(), and where that returns true the peer calls update() with the property
 * concerned. The control's state is the one that counts, so several pushes compare first and leave
 * a widget alone that already agrees. The typed accessors cast widget() to the class the
 * constructor created, so the two must change together.
 */
#include "gui/std_peers.h"

#include "forms/glyph_bit_btn.h"
#include "gui/canvas_painter.h"
#include "gui/caption_frame.h"
#include "gui/convert.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

namespace gui {

using forms::Property;

namespace {

// The system's check boxes and radio buttons take a click anywhere on the control, also right of
// a caption shorter than the control is wide; Qt's take it only on the box and the caption.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    // The rectangle is in the button's own coordinates, as pos is: on a button 200 wide whose
    // caption ends at 60, a click at 150 counts. The call needs this-> because the base class is a
    // template parameter.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace

LabelPeer::LabelPeer(forms::TLabel& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QLabel(parent), site, Mouse::Clicks), c_(c) {
    // QLabel's default format guesses, and would render a caption that looks like HTML as markup.
    label()->setTextFormat(Qt::PlainText);
}

QLabel* LabelPeer::label() const { return static_cast<QLabel*>(widget()); }

void LabelPeer::push(Property p) {
    switch (p) {
        case Property::Text: label()->setText(plainCaption(c_.Caption())); break;
        case Property::Other:
            label()->setWordWrap(c_.WordWrap());
            // QLabel centres its text vertically unless told otherwise, hence the explicit top
            // alignment.
            label()->setAlignment(toQtAlignment(c_.Alignment()) | Qt::AlignTop);
            break;
        case Property::Color:
            // Only the transparent case is settled here; for an opaque label the fill setting
            // stays as it is.
            if (c_.Transparent()) label()->setAutoFillBackground(false);
            break;
        default: break;
    }
    // Font and Geometry have no case above, yet they change the width the caption needs or the
    // width it has, just as the text and the wrap, alignment and auto-size settings do.
    if (p == Property::Text || p == Property::Font || p == Property::Geometry || p == Property::Other) fitCaption();
}

// Widens the widget when the caption needs more room, and never narrows it: with a hint of 52, a
// label 40 wide becomes 52 and one 60 wide stays. Only the widget is resized, not the control.
// Wrapped text is left out because it breaks within its width, and centred or right-aligned text
// because growing to the right would move it.
void LabelPeer::fitCaption() {
    if (!c_.AutoSize() || c_.WordWrap() || c_.Alignment() != forms::TAlignment::taLeftJustify) return;
    const int needed = label()->sizeHint().width();
    if (needed > label()->width()) label()->resize(needed, label()->height());
}

EditPeer::EditPeer(forms::TEdit& c, QWidget* parent, PeerSite& site) : WidgetPeer(c, new QLineEdit(parent), site), c_(c) {
    // QLineEdit emits textEdited for the user's edits but not for setText(), so text written by
    // push() does not come back through here.
    connect(edit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // Stays true through the control's handlers and update(), and goes back to its former
        // value on every way out. A push that happens meanwhile sees it and leaves the cursor
        // where the new text put it.
        const QScopedValueRollback<bool> typing(typing_, true);
        if (fromUser([&] { c_.userSetText(cp(t)); })) update(Property::Text);
    });
}

namespace {

// Text written from code shows from its first character, as the desktop's edit fields show it; a
// field that has the focus keeps its cursor.
void showStart(QLineEdit* field) {
    if (field && !field->hasFocus()) field->setCursorPosition(0);
}

}  // namespace

QLineEdit* EditPeer::edit() const { return static_cast<QLineEdit*>(widget()); }

void EditPeer::push(Property p) {
    switch (p) {
        case Property::Text:
            // Setting the same text again would move the user's cursor to the end.
            if (cp(edit()->text()) != c_.Text()) {
                edit()->setText(qs(c_.Text()));
                if (!typing_) showStart(edit());
            }
            break;
        case Property::Other:
            edit()->setReadOnly(c_.ReadOnly());
            // A MaxLength of 0 or less means no limit of the control's own; 32767 is QLineEdit's
            // default, so this also lifts a limit set before. QLineEdit cuts text that is longer
            // than a new limit.
            edit()->setMaxLength(c_.MaxLength() > 0 ? c_.MaxLength() : 32767);
            // Only whether a password character is set matters; which character masks the text is
            // left to Qt's style.
            edit()->setEchoMode(c_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
            edit()->setAlignment(toQtAlignment(c_.Alignment()) | Qt::AlignVCenter);
            edit()->setFrame(c_.BorderStyle() != forms::TBorderStyle::bsNone);
            break;
        default: break;
    }
}

MemoPeer::MemoPeer(forms::TMemo& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QPlainTextEdit(parent), site), c_(c) {
    // Unlike QLineEdit's textEdited, this signal does not tell the user's typing from a
    // setPlainText() made by push().
    connect(memo(), &QPlainTextEdit::textChanged, this, [this] {
        if (fromUser([&] { c_.userSetText(memoFromQt(memo()->toPlainText())); })) update(Property::Text);
    });
}

QPlainTextEdit* MemoPeer::memo() const { return static_cast<QPlainTextEdit*>(widget()); }

void MemoPeer::push(Property p) {
    switch (p) {
        case Property::Text:
        case Property::Items:
            // The widget's text is converted before the comparison, so both sides are in the
            // control's form. An unconditional setPlainText() would throw away the cursor position
            // and the undo history on each push.
            if (memoFromQt(memo()->toPlainText()) != c_.Text()) memo()->setPlainText(memoToQt(c_.Text()));
            break;
        case Property::Other: {
            memo()->setReadOnly(c_.ReadOnly());
            memo()->setLineWrapMode(c_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            memo()->setFrameShape(c_.BorderStyle() == forms::TBorderStyle::bsNone ? QFrame::NoFrame
                                                                                  : QFrame::StyledPanel);
            // Each bar is either always shown or always hidden, never shown on demand: ssVertical
            // gives h false and v true, so a long unwrapped line gets no horizontal bar.
            const auto s = c_.ScrollBars();
            const bool h = s == forms::TScrollStyle::ssHorizontal || s == forms::TScrollStyle::ssBoth;
            const bool v = s == forms::TScrollStyle::ssVertical || s == forms::TScrollStyle::ssBoth;
            memo()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            memo()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            break;
        }
        default: break;
    }
}

ComboBoxPeer::ComboBoxPeer(forms::TComboBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QComboBox(parent), site), c_(c) {
    // By default Qt adds the typed text to the list when Enter is pressed in an editable box. The
    // list must hold the control's items alone, or the indexes of the two would drift apart.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    // activated() comes from the user's picks only, also when the same item is picked again;
    // setCurrentIndex() in pushSelection() does not raise it.
    connect(combo(), &QComboBox::activated, this, [this](int i) {
        if (fromUser([&] { c_.userSelect(i); })) update(Property::ItemIndex);
    });
}

QComboBox* ComboBoxPeer::combo() const { return static_cast<QComboBox*>(widget()); }

void ComboBoxPeer::pushStyle() {
    const bool editable = c_.Style() != forms::TComboBoxStyle::csDropDownList;
    combo()->setMaxVisibleItems(c_.DropDownCount());
    // Besides saving work, this return keeps the connection below single. Qt creates a new line
    // edit when a box becomes editable and deletes it when it stops being so, which ends the old
    // connection; each switch to editable therefore needs exactly one connect, made after
    // setEditable().
    if (combo()->isEditable() == editable) return;
    combo()->setEditable(editable);
    if (!editable) return;
    // Only typing reaches the control here: a pick arrives through activated().
    connect(combo()->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        const QScopedValueRollback<bool> typing(typing_, true);
        // ItemIndex serves for typed text too, since its push runs pushSelection(), which carries
        // both the index and the text.
        if (fromUser([&] { c_.userSetText(cp(t)); })) update(Property::ItemIndex);
    });
    // The line edit is new at this point and knows at most the current item's text, while the
    // control's text need not be an item.
    pushSelection();
    showStart(combo()->lineEdit());
}

// Brings index and text in line with the control, index first: setCurrentIndex() overwrites the
// edit field. With ItemIndex -1 and the text "abc", the field is emptied if an item was current,
// and then gets "abc".
void ComboBoxPeer::pushSelection() {
    // An index past the widget's items, such as 5 in a list of 3, counts as no choice.
    const int index = c_.ItemIndex() < combo()->count() ? c_.ItemIndex() : -1;
    const QString before = combo()->currentText();
    if (combo()->currentIndex() != index) combo()->setCurrentIndex(index);
    if (combo()->isEditable()) {
        if (cp(combo()->currentText()) != c_.Text()) combo()->setEditText(qs(c_.Text()));
        // The text is compared with what stood there before both steps, so a push that changes
        // nothing visible leaves the cursor alone.
        if (combo()->currentText() != before && !typing_) showStart(combo()->lineEdit());
    } else {
        // A list-only box still shows any text it is given.
        combo()->setPlaceholderText(index < 0 ? qs(c_.Text()) : QString());
    }
}

void ComboBoxPeer::push(Property p) {
    switch (p) {
        case Property::Items: {
            combo()->clear();
            QStringList items;
            for (const auto& s : c_.Items().items()) items << qs(s);
            combo()->addItems(items);
            pushSelection();
            // Filling the list selects its first item with the cursor after it; the text shows from
            // its start whichever item stays chosen.
            if (combo()->isEditable() && !typing_) showStart(combo()->lineEdit());
            break;
        }
        case Property::Text:
        case Property::ItemIndex: pushSelection(); break;
        case Property::Other: pushStyle(); break;
        default: break;
    }
}

ListBoxPeer::ListBoxPeer(forms::TListBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QListWidget(parent), site), c_(c) {
    // Serves the single choice. With MultiSelect on, the control is not told of the row here;
    // itemSelectionChanged takes over.
    connect(list(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (fromUser([&] {
                if (!c_.MultiSelect()) c_.userSelect(row);
            }))
            update(Property::ItemIndex);
    });
    connect(list(), &QListWidget::itemSelectionChanged, this, [this] { userSelectionChanged(); });
}

QListWidget* ListBoxPeer::list() const { return static_cast<QListWidget*>(widget()); }

void ListBoxPeer::userSelectionChanged() {
    // A multiple selection has no event of its own: the control just takes the new state.
    fromUser([&] {
        if (!c_.MultiSelect()) return;
        // Bounded by both counts, so that neither side is asked for a row it does not have when
        // the lists differ in length.
        for (int i = 0; i < list()->count() && i < c_.Items().Count(); ++i) {
            const bool sel = list()->item(i)->isSelected();
            if (sel != c_.Selected(i)) c_.setSelected(i, sel);
        }
        // The loop runs from the top down, whichever row the user reached last. Selecting rows 5
        // up to 2 ends the loop at 5 although the current row is 2, so row 2 is passed once more
        // as the last call, unless it is the control's ItemIndex already.
        const int row = list()->currentRow();
        if (row >= 0 && row < c_.Items().Count() && list()->item(row)->isSelected() && row != c_.ItemIndex())
            c_.setSelected(row, true);
    });
}

void ListBoxPeer::pushSelection() {
    if (!c_.MultiSelect()) {
        const int index = c_.ItemIndex() < list()->count() ? c_.ItemIndex() : -1;
        if (list()->currentRow() != index) list()->setCurrentRow(index);
        // Qt keeps the current row and the selection apart, so having no current row does not by
        // itself mean that nothing is highlighted.
        if (index < 0) list()->clearSelection();
        return;
    }
    // Sets the highlights only; the current row stays where it is.
    for (int i = 0; i < list()->count() && i < c_.Items().Count(); ++i) list()->item(i)->setSelected(c_.Selected(i));
}

void ListBoxPeer::push(Property p) {
    switch (p) {
        case Property::Items: {
            list()->clear();
            for (const auto& s : c_.Items().items()) list()->addItem(qs(s));
            // clear() has dropped the old selection with the items, so it is set again from the
            // control.
            pushSelection();
            break;
        }
        case Property::ItemIndex: pushSelection(); break;
        case Property::Other:
            list()->setSelectionMode(c_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
            // A TopIndex of 0 leaves the scroll position as it is, and so does one past the end,
            // for which there is no item to scroll to.
            if (c_.TopIndex() > 0 && c_.TopIndex() < list()->count())
                list()->scrollToItem(list()->item(c_.TopIndex()), QAbstractItemView::PositionAtTop);
            break;
        default: break;
    }
}

CheckBoxPeer::CheckBoxPeer(forms::TCheckBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new WholeAreaButton<QCheckBox>(parent), site), c_(c) {
    // clicked() is not raised by setChecked(), so a push does not look like a click. Qt has
    // already flipped the box by now; a push of Checked sets it to what the control made of the
    // click.
    connect(box(), &QCheckBox::clicked, this, [this] {
        if (fromUser([&] { c_.userToggle(); })) update(Property::Checked);
    });
}

QCheckBox* CheckBoxPeer::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBoxPeer::push(Property p) {
    switch (p) {
        case Property::Text: box()->setText(qs(c_.Caption())); break;
        case Property::Checked: box()->setChecked(c_.Checked()); break;
        case Property::Other:
            // The class library's left-justified check box has its caption left of the box.
            box()->setLayoutDirection(c_.Alignment() == forms::TAlignment::taLeftJustify ? Qt::RightToLeft
                                                                                         : Qt::LeftToRight);
            break;
        default: break;
    }
}

RadioButtonPeer::RadioButtonPeer(forms::TRadioButton& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new WholeAreaButton<QRadioButton>(parent), site), c_(c) {
    // The control turns its siblings off; Qt must not do it on its own.
    radio()->setAutoExclusive(false);
    // With auto-exclusion off, Qt unchecks a checked radio button on a second click. The widget's
    // state is therefore not read here; a push of Checked takes the control's.
    connect(radio(), &QRadioButton::clicked, this, [this] {
        if (fromUser([&] { c_.userCheck(); })) update(Property::Checked);
    });
}

QRadioButton* RadioButtonPeer::radio() const { return static_cast<QRadioButton*>(widget()); }

void RadioButtonPeer::push(Property p) {
    switch (p) {
        case Property::Text: radio()->setText(qs(c_.Caption())); break;
        case Property::Checked: radio()->setChecked(c_.Checked()); break;
        default: break;
    }
}

namespace {

// The standard caption and icon of a button kind. An empty caption and SP_CustomBase stand for
// none.
struct KindLook {
    const char* caption;
    QStyle::StandardPixmap icon;
};

// The switch has no default, so a compiler can warn when a kind is added without a look. bkCustom
// and any value outside the list get the empty look.
KindLook kindLook(forms::TBitBtnKind k) {
    using K = forms::TBitBtnKind;
    switch (k) {
        case K::bkOK: return {"OK", QStyle::SP_DialogOkButton};
        case K::bkCancel: return {"Cancel", QStyle::SP_DialogCancelButton};
        case K::bkHelp: return {"&Help", QStyle::SP_DialogHelpButton};
        case K::bkYes: return {"&Yes", QStyle::SP_DialogYesButton};
        case K::bkNo: return {"&No", QStyle::SP_DialogNoButton};
        case K::bkClose: return {"&Close", QStyle::SP_DialogCloseButton};
        case K::bkAbort: return {"Abort", QStyle::SP_DialogAbortButton};
        case K::bkRetry: return {"&Retry", QStyle::SP_DialogRetryButton};
        case K::bkIgnore: return {"&Ignore", QStyle::SP_DialogIgnoreButton};
        case K::bkAll: return {"&All", QStyle::SP_DialogYesToAllButton};
        case K::bkCustom: break;
    }
    return {"", QStyle::SP_CustomBase};
}

}  // namespace

ButtonPeer::ButtonPeer(forms::TButton& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QPushButton(parent), site), c_(c) {
    // A click leaves no property to bring up to date, so the result of fromUser() is not used.
    connect(button(), &QPushButton::clicked, this, [this] { fromUser([&] { c_.userClick(); }); });
}

QPushButton* ButtonPeer::button() const { return static_cast<QPushButton*>(widget()); }

void ButtonPeer::push(Property p) {
    auto* bit = dynamic_cast<forms::TBitBtn*>(&c_);
    // A button that is not a TBitBtn is treated as bkCustom, which gives it neither a standard
    // caption nor an icon.
    const KindLook look = kindLook(bit ? bit->Kind() : forms::TBitBtnKind::bkCustom);
    switch (p) {
        case Property::Text:
            // The control's own caption wins: a bkHelp button shows "&Help" while its caption is
            // empty, and "Info" once that is set.
            button()->setText(c_.Caption().empty() && *look.caption ? QString::fromLatin1(look.caption)
                                                                    : qs(c_.Caption()));
            break;
        case Property::Other:
            button()->setDefault(c_.Default());
            // A glyph of the control's own goes before the icon of its kind.
            if (auto* pictured = dynamic_cast<forms::TGlyphBitBtn*>(&c_); pictured && !pictured->Glyph().Empty()) {
                const QImage glyph = toQImage(pictured->Glyph());
                button()->setIcon(QIcon(QPixmap::fromImage(glyph)));
                // Without this Qt would fit the glyph to the style's icon size.
                button()->setIconSize(glyph.size());
            } else {
                // The empty QIcon also removes an icon set by an earlier push.
                button()->setIcon(look.icon == QStyle::SP_CustomBase ? QIcon()
                                                                     : button()->style()->standardIcon(look.icon));
            }
            // The fallback caption depends on the kind as well as on the text, so it is worked out
            // again here.
            push(Property::Text);
            break;
        default: break;
    }
}

SpeedButtonPeer::SpeedButtonPeer(forms::TSpeedButton& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QToolButton(parent), site), c_(c) {
    connect(button(), &QToolButton::clicked, this, [this] {
        // A click can change Down, which the Checked push reads.
        if (fromUser([&] { c_.userClick(); })) update(Property::Checked);
    });
}

QToolButton* SpeedButtonPeer::button() const { return static_cast<QToolButton*>(widget()); }

void SpeedButtonPeer::push(Property p) {
    switch (p) {
        case Property::Text: button()->setText(qs(c_.Caption())); break;
        case Property::Checked:
        case Property::Other:
            button()->setAutoRaise(c_.Flat());
            // Must come before setChecked(), which Qt ignores on a button that is not checkable.
            // Testing Down too lets a button with GroupIndex 0 be shown pressed.
            button()->setCheckable(c_.GroupIndex() > 0 || c_.Down());
            button()->setChecked(c_.Down());
            break;
        default: break;
    }
}

GroupBoxPeer::GroupBoxPeer(forms::TGroupBox& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QGroupBox(parent), site, Mouse::Clicks), c_(c) {}

QGroupBox* GroupBoxPeer::box() const { return static_cast<QGroupBox*>(widget()); }

// The top inset is one line of the box's font, the others 2 pixels: a box of 200 by 100 with a
// font height of 16 gives a rectangle at (2, 16), 196 wide and 82 high.
QRect GroupBoxPeer::clientRect() const {
    // Aligned children stay clear of the caption and the frame.
    return widget()->rect().adjusted(2, widget()->fontMetrics().height(), -2, -2);
}

void GroupBoxPeer::push(Property p) {
    if (p == Property::Text) box()->setTitle(qs(c_.Caption()));
}

PanelPeer::PanelPeer(forms::TPanel& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new CaptionFrame(parent), site, Mouse::Clicks), c_(c) {}

void PanelPeer::push(Property p) {
    auto* frame = static_cast<CaptionFrame*>(widget());
    switch (p) {
        // Text and Other share one path because setCaption() takes the caption and its alignment
        // together.
        case Property::Text:
        case Property::Other: {
            frame->setCaption(plainCaption(c_.Caption()), toQtAlignment(c_.Alignment()));
            const auto outer = c_.BevelOuter();
            const auto inner = c_.BevelInner();
            const auto shadow = outer == forms::TBevelCut::bvLowered ? QFrame::Sunken : QFrame::Raised;
            // The outer bevel alone decides whether there is a frame. The inner one only thickens
            // it: bvRaised outside with bvLowered inside gives a raised panel with a line of 2.
            const bool frameShown = outer == forms::TBevelCut::bvLowered || outer == forms::TBevelCut::bvRaised;
            frame->setFrameStyle(frameShown ? (QFrame::Panel | shadow) : QFrame::NoFrame);
            frame->setLineWidth(inner == forms::TBevelCut::bvNone ? 1 : 2);
            break;
        }
        default: break;
    }
}

RadioGroupPeer::RadioGroupPeer(forms::TRadioGroup& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QGroupBox(parent), site), c_(c), group_(new QButtonGroup(this)) {
    // The layout installs itself on the box, which then owns it; rebuild() relies on finding a
    // QGridLayout there.
    new QGridLayout(box());
    // The id is the item's index, as rebuild() assigns it.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (fromUser([&] { c_.userSelect(id); })) update(Property::ItemIndex);
    });
}

QGroupBox* RadioGroupPeer::box() const { return static_cast<QGroupBox*>(widget()); }

void RadioGroupPeer::rebuild() {
    // buttons() returns a list of its own, so removing from the group does not upset the loop.
    // Deleting a button also takes it out of the box and its grid.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(box()->layout());
    const int count = c_.Items().Count();
    // At least one column, as the count is a divisor in the next line.
    const int columns = std::max(1, c_.Columns());
    // Rounded up: 5 items in 2 columns need 3 rows, and item 4 then lands in row 1 of column 1.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* b = new WholeAreaButton<QRadioButton>(qs(c_.Items()[i]), box());
        group_->addButton(b, i);
        // The class library fills the columns top to bottom.
        grid->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    }
}

void RadioGroupPeer::push(Property p) {
    switch (p) {
        case Property::Text: box()->setTitle(qs(c_.Caption())); break;
        case Property::Items:
        case Property::Other:
            rebuild();
            // The new buttons all start unchecked, so the choice has to be set again after a
            // rebuild.
            push(Property::ItemIndex);
            break;
        case Property::ItemIndex: {
            const QSignalBlocker block(group_);
            // An exclusive group cannot show "none" directly.
            group_->setExclusive(false);
            // An ItemIndex of -1 matches no id, which leaves every button unchecked. Exclusivity
            // returns only after the loop, ready for the user's next click.
            for (QAbstractButton* b : group_->buttons()) b->setChecked(group_->id(b) == c_.ItemIndex());
            group_->setExclusive(true);
            break;
        }
        default: break;
    }
}

// Connects no signal and keeps no typed reference, since a bare QWidget has no content of its own
// to keep in step.
ContainerPeer::ContainerPeer(forms::TControl& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QWidget(parent), site, Mouse::Clicks) {}

}  // namespace gui
