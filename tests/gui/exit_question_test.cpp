/*
 * Runs the program's message loop with a modified job sheet and triggers Exit from the menu, while
 * a timer plays the person at the screen. On each tick the timer looks for a visible message box,
 * records its text and whether the main window is still visible, and answers it. The checks run
 * after the loop has ended and the timer has stopped.
 */
#include "program_fixture.h"

#include "forms/menus.h"
#include "gui/form_view.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace gui_testing {
namespace {

using ExitQuestionTest = ProgramTest;

// Searches one level below the menu bar. text() returns a copy, so removing the "&" accelerator
// marks leaves the action itself unchanged; "E&xit" would match "Exit". Gives null when no entry
// matches.
QAction* menuAction(QMenuBar& bar, const QString& text) {
    for (QAction* top : bar.actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text().remove(QLatin1Char('&')) == text) return a;
    return nullptr;
}

// Exit with a changed sheet in the open job window, run by the program's own message loop: one
// question, asked while the main window is still on screen, and "No" ends the program.
TEST_F(ExitQuestionTest, ExitAsksOnceAboutAChangedSheetWhileTheMainWindowIsThere) {
    start();
    Form1->New1->Click();
    QApplication::processEvents();
    ASSERT_TRUE(Form1b->Visible());
    Form1->JobSheetModified = true;

    struct Asked {
        QString text;
        bool mainShown;
    };
    std::vector<Asked> asked;
    QWidget* mainWindow = host_->viewOf(*Form1)->window();
    QTimer person;
    // The timer also fires inside the box's own modal loop, which is how a blocking question gets
    // answered. Every tick that finds a box adds an entry, so a second question would make the
    // count 2.
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked.push_back({box->text(), mainWindow->isVisible()});
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("No")) return b->click();
        // A box without a "No" button is closed instead, so that it does not hold up the loop.
        box->close();
    });
    person.start(20);
    QAction* exit = menuAction(*host_->viewOf(*Form1)->menuBar(), QStringLiteral("Exit"));
    ASSERT_NE(exit, nullptr);
    // Queued rather than triggered here, so that Exit runs once runLoop is handling events.
    QTimer::singleShot(0, exit, &QAction::trigger);
    host_->runLoop(program_->app());
    person.stop();

    ASSERT_EQ(asked.size(), 1u) << asked.back().text.toStdString();
    EXPECT_EQ(asked[0].text, QStringLiteral("Save changes to Job Sheet?"));
    EXPECT_TRUE(asked[0].mainShown);
    EXPECT_TRUE(program_->app().Terminated());
}

}  // namespace
}  // namespace gui_testing
