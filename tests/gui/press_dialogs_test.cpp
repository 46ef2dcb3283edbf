/*
 * Opens dialogs from the Settings Details window by clicking its buttons, works their controls and
 * saves pictures of them. Each test starts the program, then hands a script to a helper that runs
 * it from a timer while the dialog is open. Scripts record results in local variables, which the
 * test checks once the dialog has closed and the click has returned.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

class PressDialogsGuiTest : public ProgramTest {
protected:
    // Returns false when the form has no view, its window is hidden or the image cannot be
    // written, so a true result also shows that the dialog was open.
    bool save(forms::TForm& dialog, const std::string& file) {
        gui::FormView* view = host_->viewOf(dialog);
        if (!view || !view->window()->isVisible()) return false;
        QApplication::processEvents();
        return view->window()->grab().toImage().save(QDir(PRESSVANE_GUI_OUTPUT).filePath(QString::fromStdString(file)));
    }
    // Shows the Settings Details window on the page, clicks the button and runs `whileOpen` on the
    // dialog that opens, which then closes it.
    void whileOpen(forms::TTabSheet* page, forms::TButton* button, const std::function<void()>& script) {
        Form4->PageControl1->setActivePage(page);
        Form4->Show();
        QApplication::processEvents();
        // The timer has to be set before the click, because the click returns only after the
        // dialog closes; the script runs inside the dialog's event loop.
        QTimer::singleShot(200, script);
        button->userClick();
        Form4->Hide();
        QApplication::processEvents();
    }
};

TEST_F(PressDialogsGuiTest, ThePressDialogShowsOneOptionsGroupForEachMethodAndIsTakenInEach) {
    start();
    // If the script never runs, this stays 0 and the test fails, although onlyOneGroup would still
    // be true.
    int taken = 0;
    bool onlyOneGroup = true;
    whileOpen(Form4->TabSheet2, Form4->Button18, [&] {
        const struct {
            const char* method;
            const char* file;
        } methods[] = {{"Mechanical Press", "program_Form11_mechanical.png"},
                       {"Digital Printing", "program_Form11_digital.png"},
                       {"Wide Format Printing", "program_Form11_wide_format.png"}};
        TForm11& d = *Form11;
        for (const auto& m : methods) {
            d.ComboBox3->userSetText(m.method);
            QApplication::processEvents();
            // Each visible group adds 1, so a sum of 1 together with groupOf being visible means
            // the right group shows alone.
            const int shown = d.GroupBox1->Visible() + d.GroupBox2->Visible() + d.GroupBox3->Visible();
            onlyOneGroup = onlyOneGroup && shown == 1 && d.groupOf(m.method)->Visible();
            taken += save(d, m.file);
        }
        d.Button2->userClick();
    });
    EXPECT_EQ(taken, 3);
    EXPECT_TRUE(onlyOneGroup);
}

TEST_F(PressDialogsGuiTest, TheMediaDialogOpensTheDensityCalculatorAndBothAreTaken) {
    start();
    bool media = false;
    bool calculator = false;
    // Starts as the arrow so that a missing view or label fails the final check.
    Qt::CursorShape linkCursor = Qt::ArrowCursor;
    whileOpen(Form4->TabSheet3, Form4->Button100, [&] {
        media = save(*Form59, "program_Form59_media.png");
        if (gui::FormView* view = host_->viewOf(*Form59))
            if (auto* link = view->window()->findChild<QWidget*>("Label11")) linkCursor = link->cursor().shape();
        // Queued before the label's click, which opens the calculator; this inner script closes it
        // so that the next line can close the media dialog.
        QTimer::singleShot(200, [&] {
            calculator = save(*Form60, "program_Form60_density.png");
            Form60->Button2->userClick();
        });
        Form59->Label11->Click();
        Form59->Button2->userClick();
    });
    EXPECT_TRUE(media);
    EXPECT_TRUE(calculator);
    EXPECT_EQ(linkCursor, Qt::PointingHandCursor);
}

}  // namespace
}  // namespace gui_testing
