#pragma once

#include "engine_prices.h"
#include "forms/application.h"
#include "forms/form.h"
#include "gui/qt_host.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "support/journey_driver.h"
#include "windows/main/form1.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace journeys {

// A new installation for one user: a home folder whose configuration folder names a copy of the
// default data folder and the user "anna". The program runs on the Qt host, its windows on Qt's
// offscreen platform; a journey drives it only through the widgets.
class JourneyTest : public ::testing::Test {
protected:
    JourneyTest() {
        const std::string home = QDir(home_.path()).absolutePath().toStdString();
        std::filesystem::copy(PRESSVANE_DEFAULT_DATA, dataFolder(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directory(home + "/wexoconfig");
        rtl::writeWholeFile(home + "/wexoconfig/path.dat", dataFolder() + "\r\nanna\r\n");
        copyMissingConfigFiles(home + "/wexoconfig");
        rtl::setHomeFolderForTests(home);
    }
    ~JourneyTest() override {
        if (host_) host_->releaseViews();
        program_.reset();
        rtl::setHomeFolderForTests("");
    }

    // The table element snippets go into the configuration folder as an installation puts them
    // there: only those it lacks, never over a file it has.
    static void copyMissingConfigFiles(const std::string& config) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(PRESSVANE_DEFAULT_DATA) + "/../config"))
            std::filesystem::copy_file(entry.path(), config + "/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::skip_existing);
    }
    // The program comes up: its main window shows and start-up runs. welcome=false takes the
    // welcome window as seen already, so a journey that is not about it need not wait for it.
    void startProgram(bool welcome = false) {
        host_ = std::make_shared<gui::QtHost>();
        program_ = std::make_unique<program::Program>(host_);
        program_->app().MainForm()->Show();
        // The journey's driver runs the event loop from here on: the welcome window is modal.
        if (!welcome) Form1->WelcomeShown = true;
        // Nothing may ever reach the real home's data.
        ASSERT_EQ(startup::run().DataFolder, dataFolder());
    }
    // The engine's prices for the item on a fresh headless program; before startProgram.
    EngineFigures engine(const ItemInputs& item) {
        const EngineFigures figures = enginePrices(PRESSVANE_DEFAULT_DATA, item);
        rtl::setHomeFolderForTests(QDir(home_.path()).absolutePath().toStdString());
        return figures;
    }
    // The program has ended: the application is told to stop and its main window is gone.
    static bool programEnded() { return forms::Application && forms::Application->Terminated() && !Form1->Visible(); }

    std::string dataFolder() const { return QDir(home_.path()).absolutePath().toStdString() + "/data/"; }
    journey::Driver driver(const char* name) const {
        return journey::Driver(QStringLiteral(PRESSVANE_GUI_OUTPUT), name);
    }

    QTemporaryDir home_;
    std::shared_ptr<gui::QtHost> host_;
    std::unique_ptr<program::Program> program_;
};

}  // namespace journeys
