#include "forms/form.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gui_testing {
namespace {

// A new user's installation: a configuration folder whose path.dat names a copy of the default
// data folder.
void installDefaultData(const std::string& home) {
    const std::string data = home + "/data/";
    std::filesystem::copy(PRESSVANE_DEFAULT_DATA, data, std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(home + "/wexoconfig");
    rtl::writeWholeFile(home + "/wexoconfig/path.dat", data + "\r\nanna\r\n");
}

// The real program's main window on the Qt host, with a home folder of its own. Any box or modal
// window that start-up shows is answered by closing it, so the test never waits for a user.
TEST(ProgramSmokeTest, TheMainWindowComesUpWithItsMenuAndAScreenshotIsTaken) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string homePath = QDir(home.path()).absolutePath().toStdString();
    installDefaultData(homePath);
    rtl::setHomeFolderForTests(homePath);
    QTimer closer;
    int boxesClosed = 0;
    QObject::connect(&closer, &QTimer::timeout, [&boxesClosed] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++boxesClosed;
            modal->close();
        }
    });
    closer.start(50);
    {
        auto host = std::make_shared<gui::QtHost>();
        program::Program program(host);
        forms::TForm* main = program.app().MainForm();
        ASSERT_NE(main, nullptr);
        main->Show();
        QApplication::processEvents();
        gui::FormView* view = host->viewOf(*main);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(qobject_cast<QMainWindow*>(view->window()), nullptr);
        EXPECT_TRUE(view->window()->isVisible());
        ASSERT_NE(view->menuBar(), nullptr);
        EXPECT_FALSE(view->menuBar()->actions().isEmpty());
        const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath("program_main_window.png");
        EXPECT_TRUE(view->window()->grab().save(path));
        EXPECT_FALSE(QImage(path).isNull());
        host->releaseViews();
    }
    // The default data folder brings the program up without a single box.
    EXPECT_EQ(boxesClosed, 0);
    rtl::setHomeFolderForTests("");
}

// The windows people work in, each shown on its own and photographed: the job window, the Run
// Details window and the Settings window, beside the main window above. The pictures go to the
// build folder, where a change to construction code can be compared pixel by pixel.
TEST(ProgramSmokeTest, TheWorkingWindowsComeUpAndAreTakenAsScreenshots) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string homePath = QDir(home.path()).absolutePath().toStdString();
    installDefaultData(homePath);
    rtl::setHomeFolderForTests(homePath);
    {
        auto host = std::make_shared<gui::QtHost>();
        program::Program program(host);
        // Start-up reads the settings and sets up the empty sheet that the job window totals.
        program.app().MainForm()->Show();
        QApplication::processEvents();
        for (const char* name : {"Form1b", "Form2", "Form4"}) {
            forms::TForm* form = program.app().findForm(name);
            ASSERT_NE(form, nullptr) << name;
            form->Show();
            QApplication::processEvents();
            gui::FormView* view = host->viewOf(*form);
            ASSERT_NE(view, nullptr) << name;
            const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath(QString("program_%1.png").arg(name));
            EXPECT_TRUE(view->window()->grab().save(path)) << name;
            EXPECT_FALSE(QImage(path).isNull()) << name;
            form->Hide();
            QApplication::processEvents();
        }
        host->releaseViews();
    }
    rtl::setHomeFolderForTests("");
}

// "Close" on a changed sheet: the narrowed job window on its "General" page with the save prompt
// over it, photographed while the prompt waits for its answer, which is then Cancel.
TEST(ProgramSmokeTest, TheSavePromptComesUpOverTheJobWindow) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string homePath = QDir(home.path()).absolutePath().toStdString();
    installDefaultData(homePath);
    rtl::setHomeFolderForTests(homePath);
    {
        auto host = std::make_shared<gui::QtHost>();
        program::Program program(host);
        program.app().MainForm()->Show();
        QApplication::processEvents();
        Form1->New1Click(nullptr);
        QApplication::processEvents();
        Form1b->Edit11->setText("Flyers");
        Form1->JobSheetModified = true;
        bool photographed = false;
        QTimer::singleShot(200, [&] {
            gui::FormView* job = host->viewOf(*Form1b);
            gui::FormView* prompt = host->viewOf(*form1d);
            if (job && prompt && job->window()->isVisible() && prompt->window()->isVisible()) {
                QImage picture = job->window()->grab().toImage();
                const QImage over = prompt->window()->grab().toImage();
                QPainter painter(&picture);
                painter.drawImage((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 2, over);
                painter.end();
                photographed = picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath("program_Form1b_confirm.png"));
            }
            form1d->Button3->userClick();
        });
        Form1b->Button29->userClick();
        EXPECT_TRUE(photographed);
        EXPECT_TRUE(Form1b->Visible());
        EXPECT_EQ(Form1b->Width(), 694);
        host->releaseViews();
    }
    rtl::setHomeFolderForTests("");
}

// The date picker opens over the job window on the sheet's date and is photographed there.
TEST(ProgramSmokeTest, TheDatePickerComesUpOnTheSheetsDateAndIsTakenAsAScreenshot) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string homePath = QDir(home.path()).absolutePath().toStdString();
    installDefaultData(homePath);
    rtl::setHomeFolderForTests(homePath);
    {
        auto host = std::make_shared<gui::QtHost>();
        program::Program program(host);
        // Start-up reads the settings and sets up the empty sheet that the job window totals.
        program.app().MainForm()->Show();
        QApplication::processEvents();
        forms::TForm* job = program.app().findForm("Form1b");
        forms::TForm* picker = program.app().findForm("Form1c");
        ASSERT_NE(job, nullptr);
        ASSERT_NE(picker, nullptr);
        dynamic_cast<forms::TControl*>(job->FindComponent("Edit13"))->setText("5 January 2011");
        picker->Show();
        QApplication::processEvents();
        gui::FormView* view = host->viewOf(*picker);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(job->Visible());
        const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath("program_Form1c.png");
        EXPECT_TRUE(view->window()->grab().save(path));
        EXPECT_FALSE(QImage(path).isNull());
        picker->Hide();
        job->Hide();
        QApplication::processEvents();
        host->releaseViews();
    }
    rtl::setHomeFolderForTests("");
}

}  // namespace
}  // namespace gui_testing
