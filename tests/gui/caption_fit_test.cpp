#include "program_fixture.h"

#include "forms/component.h"
#include "forms/form.h"
#include "gui/caption_frame.h"
#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/narrow_faces.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <QAbstractButton>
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

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gui_testing {
namespace {

using CaptionFitTest = ProgramTest;

// Whether the control shows when its page, step or group does: every tab page, every step of the
// guided editor and every group is measured, whichever one is on screen now.
bool shown(const forms::TControl& control) { return control.Visible(); }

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

// Every caption of a shown control that its widget cuts off, with the widths: labels, buttons,
// check boxes and radio buttons, group titles, panels, grid headers; and every one-line field or
// editable combo box that shows its text from anywhere but the start.
std::vector<std::string> misfits(forms::TForm& form, QWidget& window) {
    std::vector<std::string> out;
    int checked = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* control = dynamic_cast<forms::TControl*>(form.Components(i));
        if (!control || !shown(*control)) continue;
        QWidget* w = window.findChild<QWidget*>(gui::qs(control->Name()));
        if (!w || w->width() <= 0) continue;
        ++checked;
        const QFontMetrics fm = w->fontMetrics();
        const auto check = [&](const QString& text, int need, int have) {
            if (!text.isEmpty() && need > have) out.push_back(line(form, *w, text, need, have));
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->wordWrap() && label->pixmap().isNull())
                check(label->text(), fm.horizontalAdvance(label->text()), label->contentsRect().width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const auto [need, room] = buttonLabel(*button);
            check(button->text().isEmpty() ? QStringLiteral("(picture)") : button->text(), need, room);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const auto [need, room] = indicatorLabel(*static_cast<QAbstractButton*>(w), qobject_cast<QRadioButton*>(w));
            check(static_cast<QAbstractButton*>(w)->text(), need, room);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            check(group->title(), title.left() + fm.horizontalAdvance(group->title()), group->width());
        } else if (auto* frame = dynamic_cast<gui::CaptionFrame*>(w)) {
            check(frame->caption(), fm.horizontalAdvance(frame->caption()) + 4, frame->contentsRect().width());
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
    // A window whose widgets were not found would pass without a look.
    EXPECT_GT(checked, 10) << form.Name();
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

TEST_F(CaptionFitTest, EveryCaptionFitsItsControl) {
    start();
    const std::string misfits = mainWindowMisfits(*host_);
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
