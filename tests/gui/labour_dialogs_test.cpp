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
class LabourDialogsTest : public ::testing::Test {
protected:
    LabourDialogsTest() {
        const std::string home = QDir(home_.path()).absolutePath().toStdString();
        const std::string data = home + "/data/";
        std::filesystem::copy(PRESSVANE_DEFAULT_DATA, data, std::filesystem::copy_options::recursive);
        std::filesystem::create_directory(home + "/wexoconfig");
        rtl::writeWholeFile(home + "/wexoconfig/path.dat", data + "\r\nanna\r\n");
        rtl::setHomeFolderForTests(home);
        program_ = std::make_unique<program::Program>(host_);
        program_->app().MainForm()->Show();
        QApplication::processEvents();
    }
    ~LabourDialogsTest() override {
        host_->releaseViews();
        program_.reset();
        rtl::setHomeFolderForTests("");
    }

    // Saves a picture of the form's window in the build folder; false when there is none.
    bool photograph(forms::TForm& f, const QString& file) {
        gui::FormView* view = host_->viewOf(f);
        if (!view || !view->window()->isVisible()) return false;
        const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath(file);
        return view->window()->grab().save(path) && !QImage(path).isNull();
    }

    QTemporaryDir home_;
    std::shared_ptr<gui::QtHost> host_ = std::make_shared<gui::QtHost>();
    std::unique_ptr<program::Program> program_;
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
