/*
 * Photographs the welcome, about and feedback windows of the whole program while they are shown
 * modally, in up to three editions. A test calls startAs once, which prepares the data folder,
 * starts the program and sets the edition, and then passes each window to photographModal with the
 * click that closes it. Captions, heights and visibility are checked after the window has closed,
 * as the form objects outlive their modal run.
 */
#include "program_fixture.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/main/form5.h"
#include "windows/main/form52.h"
#include "windows/main/form68.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gui_testing {
namespace {

enum class Edition { Pressvane, Digivane, Quellvane };

// The real program on the Qt host, started in the given edition, its small windows photographed
// while they are up modally.
class WelcomeAboutTest : public ProgramTest {
protected:
    // The two editions other than Pressvane need an empty file in place before start(), and
    // Quellvane also has a flag set after it. Swapping these steps would start the program without
    // the file.
    void startAs(Edition edition) {
        if (edition != Edition::Pressvane)
            rtl::writeWholeFile(QDir(home_.path()).absolutePath().toStdString() + "/wexoconfig/sys-dll2689.dat", "");
        start();
        startup::run().ResellerEdition = edition == Edition::Quellvane;
        startup::run().ScreenDpi = 96;
    }

    // Shows the window modally, photographs it once it is up, then runs close on it.
    bool photographModal(forms::TForm& window, const QString& file, const std::function<void()>& close) {
        // The timer is set before ShowModal because that call blocks until close ends it. The
        // lambda may hold references to locals and parameters since it runs before this function
        // returns.
        bool photographed = false;
        QTimer::singleShot(200, [&] {
            QApplication::processEvents();
            photographed = photograph(window, file);
            close();
        });
        window.ShowModal();
        return photographed;
    }

    // The country code is read from a label on another form, so it is set before the window is
    // shown.
    bool photographWelcome(const char* country, const QString& file) {
        Form1b->Label7->setCaption(country);
        return photographModal(*Form18, file, [] { Form18->Button2->userClick(); });
    }
};

TEST_F(WelcomeAboutTest, TheWelcomeWindowIsTakenForEachEditionAndTheShortLayout) {
    startAs(Edition::Pressvane);
    EXPECT_TRUE(photographWelcome("nz", "program_Form18_nz.png"));
    EXPECT_EQ(Form18->Caption(), "Welcome To Pressvane");
    const int height = Form18->Height();
    EXPECT_TRUE(photographWelcome("uss", "program_Form18_uss.png"));
    // The "uss" layout is 32 pixels shorter than the "nz" one, measured on the same form in one
    // run.
    EXPECT_EQ(Form18->Height(), height - 32);
    EXPECT_FALSE(Form18->Visible());
}

TEST_F(WelcomeAboutTest, TheDigitalWelcomeWindowIsTakenAsAScreenshot) {
    startAs(Edition::Digivane);
    EXPECT_TRUE(photographWelcome("uk", "program_Form18_digivane.png"));
    EXPECT_EQ(Form18->Caption(), "Welcome to Digivane");
    EXPECT_FALSE(Form18->Label32->Visible());
}

TEST_F(WelcomeAboutTest, TheResellerWelcomeWindowIsTakenAsAScreenshot) {
    startAs(Edition::Quellvane);
    EXPECT_TRUE(photographWelcome("au", "program_Form18_quellvane.png"));
    EXPECT_EQ(Form18->Caption(), "Welcome to  Quellvane");
    EXPECT_TRUE(Form18->Image1->Visible());
}

TEST_F(WelcomeAboutTest, TheAboutWindowsAndTheFeedbackFormAreTakenAsScreenshots) {
    startAs(Edition::Pressvane);
    EXPECT_TRUE(photographModal(*Form5, "program_Form5.png", [] { Form5->Button1->userClick(); }));
    EXPECT_EQ(Form5->Label6->Caption(), "Version 0.1.0.0");
    EXPECT_TRUE(photographModal(*Form68, "program_Form68.png", [] { Form68->Button1->userClick(); }));
    EXPECT_EQ(Form68->Label6->Caption(), "Version 0.1.0.0");
    // Both fields are filled before the click, which then has to close the form.
    EXPECT_TRUE(photographModal(*Form52, "program_Form52.png", [] {
        Form52->Edit1->userSetText("Ann");
        Form52->Memo1->userSetText("Great tool");
        QApplication::processEvents();
        Form52->Button2->userClick();
    }));
    EXPECT_FALSE(Form52->Visible());
}

}  // namespace
}  // namespace gui_testing
