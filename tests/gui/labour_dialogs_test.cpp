#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/run/form38.h"
#include "windows/run/form49.h"
#include "windows/settings/form9.h"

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

// The real program on the Qt host in a new user's installation, brought up to its main window.
class LabourDialogsTest : public ProgramTest {
protected:
    LabourDialogsTest() { start(); }
};

// The calculator from the main menu, a time chosen, photographed and cancelled: the rate stays.
TEST_F(LabourDialogsTest, TheCalculatorFromTheMainMenuIsTakenAsAScreenshot) {
    const std::string rate = Form9->Edit7->Text();
    bool photographed = false;
    QTimer::singleShot(200, [&] {
        Form38->ComboBox1->userSelect(89);  // "4 Hours, 30 Mins"
        Form38->Edit1->userSetText("55.00");
        QApplication::processEvents();
        photographed = photograph(*Form38, "program_Form38.png");
        Form38->Button2->userClick();
    });
    Form1->LabourCostCalculator1->userClick();
    EXPECT_TRUE(photographed);
    EXPECT_EQ(Form38->ComboBox1->Text(), "4 Hours, 30 Mins");
    EXPECT_EQ(Form9->Edit7->Text(), rate);
    EXPECT_FALSE(Form38->Visible());
}

// The coverage dialog through its opening routine, for both sides, photographed and cancelled.
TEST_F(LabourDialogsTest, TheCoverageDialogIsTakenAsAScreenshot) {
    bool photographed = false;
    QTimer::singleShot(200, [&] {
        Form49->ScrollBar1->userScroll(forms::TScrollCode::scTrack, 25);
        Form49->SpinEdit4->userClickUp();
        QApplication::processEvents();
        photographed = photograph(*Form49, "program_Form49.png");
        Form49->Button2->userClick();
    });
    EXPECT_FALSE(Form49->openForSide("Both Sides"));
    EXPECT_TRUE(photographed);
    EXPECT_EQ(Form49->Caption(), "Ink Coverage for CMYK Colors - Both Sides");
    EXPECT_EQ(Form49->SpinEdit1->Value(), 25);
}

}  // namespace
}  // namespace gui_testing
