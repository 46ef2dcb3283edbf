/*
 * Starts the edit of the first run in the settings window and cancels it, with a timer callback
 * inspecting the dialog while the click that opened it is still waiting. The callback reads the
 * offered text and builds one picture of both windows; afterwards the list must be unchanged.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "windows/settings/form3a.h"
#include "windows/settings/form4.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

class NameListDialogTest : public ProgramTest {};

// The runs' Edit on the "Printing" page opens the one-field dialog over the Settings Details
// window; both are photographed together while the dialog waits, then it is cancelled.
TEST_F(NameListDialogTest, TheRunsEditDialogOverThePrintingPageIsTakenAsAScreenshot) {
    start();
    Form4->PageControl1->setActivePage(Form4->TabSheet2);
    Form4->Show();
    QApplication::processEvents();
    ASSERT_GT(Form4->ListBox9->Items().Count(), 0);
    const std::string run = Form4->ListBox9->Items()[0];
    Form4->ListBox9->userSelect(0);

    bool photographed = false;
    std::string shownText;
    QTimer::singleShot(200, [&] {
        gui::FormView* window = host_->viewOf(*Form4);
        gui::FormView* dialog = host_->viewOf(*Form3a);
        if (window && dialog && dialog->window()->isVisible()) {
            shownText = Form3a->Edit1->Text();
            QImage picture = window->window()->grab().toImage();
            const QImage over = dialog->window()->grab().toImage();
            // Each grab holds one window only, so the dialog is drawn over the middle: 300 pixels
            // on a picture of 800 start at x = 250.
            QPainter painter(&picture);
            painter.drawImage((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 2, over);
            painter.end();
            photographed = picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath("program_Form3a_edit_run.png"));
        }
        // Stands outside the condition, so the dialog is closed even when no picture could be made
        // and the click on Button28 can return.
        Form3a->Button2->userClick();
    });
    Form4->Button28->userClick();
    EXPECT_TRUE(photographed);
    EXPECT_EQ(shownText, run);
    EXPECT_EQ(Form3a->Caption(), "Edit Run Detail");
    EXPECT_EQ(Form4->ListBox9->Items()[0], run);
    Form4->Hide();
    QApplication::processEvents();
}

}  // namespace
}  // namespace gui_testing
