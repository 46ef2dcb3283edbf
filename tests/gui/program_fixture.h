#pragma once

#include "forms/form.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gui_testing {

// The real program on the Qt host in a new user's installation: a home folder of its own whose
// configuration folder names a copy of the default data folder. start() runs start-up, which reads
// the settings and sets up the empty sheet that the job window totals whenever it shows.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        const std::string home = QDir(home_.path()).absolutePath().toStdString();
        const std::string data = home + "/data/";
        std::filesystem::copy(PRESSVANE_DEFAULT_DATA, data, std::filesystem::copy_options::recursive);
        std::filesystem::create_directory(home + "/wexoconfig");
        rtl::writeWholeFile(home + "/wexoconfig/path.dat", data + "\r\nanna\r\n");
        rtl::setHomeFolderForTests(home);
        program_ = std::make_unique<program::Program>(host_);
    }
    ~ProgramTest() override {
        host_->releaseViews();
        program_.reset();
        rtl::setHomeFolderForTests("");
    }

    void start() {
        program_->app().MainForm()->Show();
        // The refresh timer would open the welcome window, modal, at its first tick; no test here
        // waits for it.
        Form1->WelcomeShown = true;
        QApplication::processEvents();
    }
    forms::TForm* form(const char* name) { return program_->app().findForm(name); }
    // The copy of the default data folder that the configuration names, with its closing "/".
    std::string dataFolder() const { return QDir(home_.path()).absolutePath().toStdString() + "/data/"; }
    // Saves a picture of the form's window in the build folder; false when there is none.
    bool photograph(forms::TForm& f, const QString& file) {
        gui::FormView* view = host_->viewOf(f);
        if (!view) return false;
        const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath(file);
        return view->window()->grab().save(path) && !QImage(path).isNull();
    }

    // Runs the action once the form is on screen. A fixed delay is not enough: on a loaded machine
    // the command may take longer than the delay before its window opens, and a click that lands
    // before the modal loop starts leaves the window waiting for ever.
    static void whenShown(forms::TForm& f, std::function<void()> action) {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, &f, action = std::move(action)] {
            if (!f.Visible() || QApplication::activeModalWidget() == nullptr) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }

    QTemporaryDir home_;
    std::shared_ptr<gui::QtHost> host_ = std::make_shared<gui::QtHost>();
    std::unique_ptr<program::Program> program_;
};

}  // namespace gui_testing
