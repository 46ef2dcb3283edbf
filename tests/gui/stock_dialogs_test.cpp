/*
 * Opens two dialogs from the stock page of the settings window and saves a picture of each. The
 * shared helper shows the settings window, arms a timer and clicks the button; while the dialog
 * holds that click, the timer's lambda inspects, photographs and closes it. Each test starts the
 * program itself before calling the helper and supplies the callback that closes its dialog.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "windows/settings/form25a.h"
#include "windows/settings/form4.h"
#include "windows/settings/form7.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

class StockDialogsGuiTest : public ProgramTest {
protected:
    // Shows the Settings Details window on the "Stock" page, clicks the button and photographs
    // the dialog that opens while it waits; then `close` shuts it.
    bool photograph(forms::TButton* button, forms::TForm& dialog, const char* file, const std::function<void()>& look,
                    const std::function<void()>& close) {
        Form4->PageControl1->setActivePage(Form4->TabSheet3);
        Form4->Show();
        QApplication::processEvents();
        bool photographed = false;
        QTimer::singleShot(200, [&] {
            gui::FormView* view = host_->viewOf(dialog);
            if (view && view->window()->isVisible()) {
                // An empty look is allowed, as the import test passes {}; calling an empty
                // std::function would throw.
                if (look) look();
                photographed = view->window()->grab().toImage().save(QDir(PRESSVANE_GUI_OUTPUT).filePath(file));
            }
            // Runs even when no picture could be taken, since the click below waits for the dialog
            // to close.
            close();
        });
        button->userClick();
        Form4->Hide();
        QApplication::processEvents();
        return photographed;
    }
};

TEST_F(StockDialogsGuiTest, TheStockDialogShowsItsLinkWithTheHandCursorAndIsTakenAsAScreenshot) {
    start();
    // Begins as the arrow, so the later check fails if Label11 is not found.
    Qt::CursorShape linkCursor = Qt::ArrowCursor;
    const bool taken = photograph(
        Form4->Button1, *Form7, "program_Form7_add_stock.png",
        [&] {
            gui::FormView* view = host_->viewOf(*Form7);
            if (auto* link = view->window()->findChild<QWidget*>("Label11")) linkCursor = link->cursor().shape();
        },
        [] { Form7->Button2->userClick(); });
    EXPECT_TRUE(taken);
    EXPECT_EQ(linkCursor, Qt::PointingHandCursor);
    EXPECT_EQ(Form7->Caption(), "Add Stock Detail");
}

TEST_F(StockDialogsGuiTest, TheStockImportWindowIsTakenAsAScreenshot) {
    start();
    const bool taken = photograph(Form4->Button99, *Form25a, "program_Form25a_stock_import.png", {},
                                  [] { Form25a->Button2->userClick(); });
    EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace gui_testing
