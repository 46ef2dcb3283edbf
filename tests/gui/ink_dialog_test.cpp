#include "program_fixture.h"

#include "forms/form.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "jobs/item_load.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gui_testing {
namespace {

using InkDialogGuiTest = ProgramTest;

// "Ink 1..." of the Run Details window opens the ink details dialog on ink 1 of side 1; it is
// photographed in the estimate layout and again after the user chooses the mixture, then cancelled.
TEST_F(InkDialogGuiTest, TheInkButtonOpensTheDialogInTheEstimateAndMixtureLayouts) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::loadSlot(1);
    Form2->Show();
    QApplication::processEvents();
    Form2->inkCell(1, 15)->setText("1");
    Form2->Combobox4->setText("Spot Blue");

    bool estimate = false, mixture = false;
    std::string caption;
    QTimer::singleShot(200, [&] {
        caption = Form32->Caption();
        estimate = photograph(*Form32, "program_Form32_estimate.png");
        Form32->RadioButton3->userCheck();
        QApplication::processEvents();
        mixture = photograph(*Form32, "program_Form32_mixture.png");
        Form32->Button2->userClick();
    });
    Form2->Button3->userClick();
    EXPECT_EQ(caption, "Ink 1, Side 1 Details");
    EXPECT_TRUE(estimate);
    EXPECT_TRUE(mixture);
    EXPECT_EQ(Form2->inkCell(1, 15)->Text(), "1");
    Form2->Hide();
}

}  // namespace
}  // namespace gui_testing
