/*
 * Photographs two dialogs opened by buttons of the Settings Details window and checks which of
 * their controls are locked or chosen. Both tests hand the shared helper a page, a button and two
 * callbacks: the first reads the dialog's widgets while it is open, the second dismisses it. What
 * was read comes back in captured locals, checked once the helper returns.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "windows/job/form1b.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form43.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

// The helper's name hides the two-argument photograph that other program tests call, so a plain
// call in this class finds only the version below.
class CostDialogsGuiTest : public ProgramTest {
protected:
    // Shows the Settings Details window on the page, clicks the button and photographs the dialog
    // that opens while it waits; then `close` shuts it.
    bool photograph(forms::TTabSheet* page, forms::TButton* button, forms::TForm& dialog, const char* file,
                    const std::function<void()>& look, const std::function<void()>& close) {
        Form4->PageControl1->setActivePage(page);
        Form4->Show();
        QApplication::processEvents();
        bool photographed = false;
        QTimer::singleShot(200, [&] {
            gui::FormView* view = host_->viewOf(dialog);
            if (view && view->window()->isVisible()) {
                if (look) look();
                photographed = view->window()->grab().toImage().save(QDir(PRESSVANE_GUI_OUTPUT).filePath(file));
            }
            // Runs even when no visible view was found, as the button's click goes on waiting
            // until the dialog is shut.
            close();
        });
        button->userClick();
        Form4->Hide();
        QApplication::processEvents();
        return photographed;
    }
};

TEST_F(CostDialogsGuiTest, ThePackagingDialogIsTakenAsAScreenshotWithItsRowsLocked) {
    start();
    bool quantityLocked = false;
    const bool taken = photograph(
        Form4->TabSheet1, Form4->Button12, *Form37, "program_Form37_add_packaging.png",
        [&] {
            gui::FormView* view = host_->viewOf(*Form37);
            // A missing widget leaves the flag false, so the test fails instead of passing without
            // a look.
            if (auto* quantity = view->window()->findChild<QWidget*>("Edit3")) quantityLocked = !quantity->isEnabled();
        },
        [] { Form37->Button2->userClick(); });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(quantityLocked);
    EXPECT_EQ(Form37->Caption(), "Add Packaging Detail");
}

TEST_F(CostDialogsGuiTest, TheOutworkDialogIsTakenAsAScreenshotInCourierMode) {
    start();
    // Set before the button is clicked, since the dialog is expected to come up in courier mode
    // because of this text.
    Form1b->ComboBox2->setText("Ship by Courier");
    bool courierShown = false;
    bool costLocked = false;
    const bool taken = photograph(
        Form4->TabSheet6, Form4->Button84, *Form43, "program_Form43_courier.png",
        [&] {
            gui::FormView* view = host_->viewOf(*Form43);
            if (auto* courier = view->window()->findChild<QRadioButton*>("RadioButton1"))
                courierShown = courier->isChecked();
            if (auto* cost = view->window()->findChild<QWidget*>("Edit2")) costLocked = !cost->isEnabled();
        },
        [] { Form43->Button2->userClick(); });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(courierShown);
    EXPECT_TRUE(costLocked);
}

}  // namespace
}  // namespace gui_testing
