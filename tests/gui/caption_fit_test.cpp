#include "program_fixture.h"

#include "forms/application.h"
#include "forms/component.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "gui/caption_frame.h"
#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/narrow_faces.h"
#include "windows/wizard/form50.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gui_testing {
namespace {

using CaptionFitTest = ProgramTest;

// Whether the control shows when its page, step or group does: every tab page, every step of the
// guided editor and every group is measured, whichever one is on screen now.
bool shown(const forms::TControl& control) { return control.Visible(); }

// The part of a widget that its parents leave on screen, in its own coordinates: a caption past a
// panel's or a tool bar's edge is cut as surely as one past its own. A scrolled area's contents
// scroll into view, so clipping stops there.
QRect unclipped(const QWidget& w, const std::set<const QWidget*>& aligned, const std::set<const QWidget*>& unsized) {
    QRect r = w.rect();
    // The window's own size is the screen's to choose (a main window larger than the offscreen
    // screen), and so is the size of what is aligned to its edges; the other panels and bars are
    // the windows' own.
    for (const QWidget* p = w.isWindow() ? nullptr : w.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (aligned.count(p)) continue;
        if (p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
            static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p)
            break;
        // A tab page not on screen, or a part that is sized only when it shows, has not been
        // given its room yet; a hidden panel with a size of its own has it.
        if (!p->isVisible() && (unsized.count(p) || p->width() <= 1 || p->height() <= 1)) continue;
        const QRect inside = r & QRect(w.mapFrom(p, QPoint(0, 0)), p->size());
        // Wholly outside a parent: a part laid out only when it shows (the job window's item
        // lists), not a caption cut at an edge.
        if (inside.isEmpty()) return w.rect();
        r = inside;
    }
    return r;
}

std::string line(const forms::TForm& form, const QWidget& widget, const QString& text, int need, int have) {
    return form.Name() + "." + widget.objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
           std::to_string(need) + " px, has " + std::to_string(have);
}

// What a button's caption (and picture) needs against the width its style gives the label: the
// contents rect inside the frame, where the label is drawn centred and clipped.
std::pair<int, int> buttonLabel(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    int need = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
    if (!button.icon().isNull()) need += button.iconSize().width() + (button.text().isEmpty() ? 0 : 4);
    return {need, room};
}

// The same for a check box or radio button: the text beside the indicator.
std::pair<int, int> indicatorLabel(const QAbstractButton& button, bool radio) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    const int need = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
    return {contents.left() + need, button.width()};
}

// The width of a text of one or more lines: its longest line.
int textWidth(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& part : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(part));
    return widest;
}

// Every caption of a shown control that its widget cuts off, with the widths: labels, buttons,
// check boxes and radio buttons, group titles, panels, grid headers, tool buttons, a
// read-only text without a scroll bar; and every one-line field or
// editable combo box that shows its text from anywhere but the start.
std::vector<std::string> misfits(forms::TForm& form, QWidget& window) {
    std::vector<std::string> out;
    int checked = 0, controls = 0;
    std::set<const QWidget*> aligned, sheets;
    // A window the screen keeps smaller than its design (the main window on a small screen)
    // leaves its panels to the screen: only each control's own room counts there.
    const bool screenSized = window.width() < form.Width() || window.height() < form.Height();
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<forms::TControl*>(form.Components(i))) {
            if (c->Align() != forms::TAlign::alNone) aligned.insert(window.findChild<QWidget*>(gui::qs(c->Name())));
            if (c->ClassName() == "TTabSheet") sheets.insert(window.findChild<QWidget*>(gui::qs(c->Name())));
        }
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* control = dynamic_cast<forms::TControl*>(form.Components(i));
        if (!control || !shown(*control)) continue;
        ++controls;
        QWidget* w = window.findChild<QWidget*>(gui::qs(control->Name()));
        if (!w || w->width() <= 0) continue;
        ++checked;
        const QFontMetrics fm = w->fontMetrics();
        // What the parents leave of the widget's right side, counted from its left edge.
        const int edge = screenSized ? w->width() : unclipped(*w, aligned, sheets).right() + 1;
        const auto check = [&](const QString& text, int need, int have) {
            if (!text.isEmpty() && need > have) out.push_back(line(form, *w, text, need, have));
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->wordWrap() && label->pixmap().isNull()) {
                const QRect contents = label->contentsRect();
                check(label->text(), textWidth(fm, label->text()), std::min(contents.width(), edge - contents.left()));
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const auto [need, room] = buttonLabel(*button);
            check(button->text().isEmpty() ? QStringLiteral("(picture)") : button->text(), need,
                  std::min(room, edge - (button->width() - room) / 2));
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            const QString text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : tool->text();
            check(QString(text).remove(QLatin1Char('&')),
                  fm.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 4, std::min(tool->width(), edge));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const auto [need, room] = indicatorLabel(*static_cast<QAbstractButton*>(w), qobject_cast<QRadioButton*>(w));
            check(static_cast<QAbstractButton*>(w)->text(), need, std::min(room, edge));
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            // A read-only text with no scroll bar (a step indicator) shows all it holds: nothing
            // brings the rest into view.
            if (rich->isReadOnly() && rich->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
                const QTextDocument& doc = *rich->document();
                const int margin = static_cast<int>(doc.documentMargin());
                const QSize need(static_cast<int>(doc.idealWidth()) + margin,
                                 static_cast<int>(doc.size().height()) - margin);
                const QSize have = rich->viewport()->size();
                if (need.width() > have.width() || need.height() > have.height())
                    out.push_back(form.Name() + "." + control->Name() + " \"" + rich->toPlainText().toStdString() +
                                  "\" needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) +
                                  " px, has " + std::to_string(have.width()) + " x " + std::to_string(have.height()));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            check(group->title(), title.left() + fm.horizontalAdvance(group->title()), std::min(group->width(), edge));
        } else if (auto* frame = dynamic_cast<gui::CaptionFrame*>(w)) {
            check(frame->caption(), fm.horizontalAdvance(frame->caption()) + 4,
                  std::min(frame->contentsRect().width(), edge - frame->contentsRect().left()));
        } else if (auto* table = qobject_cast<QTableView*>(w)) {
            const QHeaderView* header = table->horizontalHeader();
            if (!header->isVisible() || !table->model()) continue;
            for (int col = 0; col < table->model()->columnCount(); ++col) {
                if (header->isSectionHidden(col) || header->sectionSize(col) <= 0) continue;
                const QString text = table->model()->headerData(col, Qt::Horizontal).toString();
                check(text, header->fontMetrics().horizontalAdvance(text) + 6, header->sectionSize(col));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->lineEdit() && combo->lineEdit()->cursorPosition() != 0 && !combo->lineEdit()->hasFocus())
                out.push_back(form.Name() + "." + control->Name() + " \"" + combo->currentText().toStdString() +
                              "\" shows from character " + std::to_string(combo->lineEdit()->cursorPosition()));
            // A combo box's own fixed choices fit its field; names from the settings are the shop's.
            if (control->Name() != "ComboBox30" || &form != Form4) continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            for (int k = 0; k < combo->count(); ++k)
                check(combo->itemText(k), fm.horizontalAdvance(combo->itemText(k)), field.width());
        }
    }
    // A window whose widgets were not found would pass without a look (a window may hold none).
    if (controls > 0) {
        EXPECT_GT(checked, 0) << form.Name();
    }
    return out;
}

// The main windows each shown once on a new sheet, every caption the windows show measured with
// the font its widget really draws with; the list of those cut off, one a line.
std::string mainWindowMisfits(gui::QtHost& host) {
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    std::string list;
    for (forms::TForm* form : std::initializer_list<forms::TForm*>{Form1, Form1b, Form2, Form4, Form9, Form48, Form6}) {
        const bool wasShown = form->Visible();
        if (!wasShown) form->Show();
        QApplication::processEvents();
        gui::FormView* view = host.viewOf(*form);
        EXPECT_NE(view, nullptr) << form->Name();
        if (!view) continue;
        for (const std::string& m : misfits(*form, *view->window())) list += "  " + m + "\n";
        if (form == Form1b) {
            // The e-mail button beside the address has no caption: its picture is its face.
            auto* email = view->window()->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            EXPECT_NE(email, nullptr);
            if (email) {
                EXPECT_TRUE(email->text().isEmpty());
                EXPECT_FALSE(email->icon().isNull());
                EXPECT_EQ(email->iconSize(), QSize(16, 16));
            }
        }
        if (!wasShown) form->Hide();
        QApplication::processEvents();
    }
    return list;
}

// Every other window of the program, each built and shown by the host alone, as it first comes up,
// with no handler of its own run; the report wizard's step indicator with every band chosen.
std::string otherWindowMisfits(gui::QtHost& host) {
    const std::initializer_list<forms::TForm*> mainWindows{Form1, Form1b, Form2, Form4, Form9, Form48, Form6};
    Form50->CheckBox1->setChecked(true);
    Form50->CheckBox2->setChecked(true);
    Form50->CheckBox3->setChecked(true);
    Form50->CheckBox4->setChecked(true);
    Form50->sell("Finish");
    std::string list;
    int measured = 0;
    for (forms::TForm* form : forms::Application->forms()) {
        if (std::find(mainWindows.begin(), mainWindows.end(), form) != mainWindows.end()) continue;
        host.formShown(*form);
        QApplication::processEvents();
        gui::FormView* view = host.viewOf(*form);
        EXPECT_NE(view, nullptr) << form->Name();
        if (view) {
            for (const std::string& m : misfits(*form, *view->window())) list += "  " + m + "\n";
            ++measured;
        }
        host.formHidden(*form);
        QApplication::processEvents();
    }
    EXPECT_GT(measured, 60);
    return list;
}

TEST_F(CaptionFitTest, EveryCaptionFitsItsControl) {
    start();
    const std::string misfits = mainWindowMisfits(*host_);
    EXPECT_TRUE(misfits.empty()) << "captions cut off:\n" << misfits;
}

TEST_F(CaptionFitTest, EveryCaptionOfEveryOtherWindowFitsItsControl) {
    start();
    const std::string misfits = otherWindowMisfits(*host_);
    EXPECT_TRUE(misfits.empty()) << "captions cut off:\n" << misfits;
}

// A desktop with no narrow face at all draws the narrow faces condensed from its default face.
TEST_F(CaptionFitTest, EveryCaptionFitsWithTheDefaultFaceCondensed) {
    gui::useNarrowFace(QString());
    start();
    const std::string misfits = mainWindowMisfits(*host_);
    gui::useNarrowFace(gui::installedNarrowFace());
    EXPECT_TRUE(misfits.empty()) << "captions cut off:\n" << misfits;
}

}  // namespace
}  // namespace gui_testing
