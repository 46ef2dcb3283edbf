#pragma once

#include "gui/qt_host.h"
#include "gui/widget_peer.h"
#include "forms/application.h"
#include "forms/form.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gui_testing {

// A fresh application on a Qt host for each test. The views are released while the forms still
// exist, as the program does on its way out.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<gui::QtHost>();
        app = std::make_unique<forms::TApplication>(host);
        app->setTitle("Pressvane");
    }
    void TearDown() override {
        host->releaseViews();
        app.reset();
        host.reset();
        QApplication::processEvents();
    }

    // Runs f from the event loop once the current call has entered its modal loop.
    static void later(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

    template <class T>
    static T* widget(const forms::TControl& c) {
        return dynamic_cast<T*>(gui::widgetOf(c));
    }

    std::shared_ptr<gui::QtHost> host;
    std::unique_ptr<forms::TApplication> app;
};

}  // namespace gui_testing
