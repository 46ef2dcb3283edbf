/*
 * Opens the settings window by two routes, the main menu and the guided editor, and checks which
 * page comes up. Both tests arm single-shot timers before the click that opens a window, because
 * the click is expected to hold until that window closes; the timer's lambda does the looking and
 * the closing from inside. Results are carried out through local variables and checked afterwards.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using SettingsDetailsScreenTest = ProgramTest;

// The Settings Details window opened from the main window's menu on two of its pages,
// photographed, then closed with Cancel.
TEST_F(SettingsDetailsScreenTest, TheGeneralAndStockPagesOpenFromTheMenuAndAreTakenAsScreenshots) {
    start();
    struct Shot {
        forms::TMenuItem* item;
        forms::TTabSheet* page;
        const char* file;
    };
    for (const Shot& shot : {Shot{Form1->General1, Form4->TabSheet7, "program_Form4_general.png"},
                             Shot{Form1->Stock3, Form4->TabSheet3, "program_Form4_stock.png"}}) {
        bool photographed = false;
        // Stays null if the timer never runs, so the page comparison fails rather than passing by
        // accident.
        forms::TTabSheet* shown = nullptr;
        QTimer::singleShot(200, [&] {
            shown = Form4->PageControl1->ActivePage();
            photographed = photograph(*Form4, shot.file);
            Form4->Button5->userClick();
        });
        shot.item->Click();
        EXPECT_TRUE(photographed) << shot.file;
        EXPECT_EQ(shown, shot.page) << shot.file;
        EXPECT_FALSE(Form4->Visible());
    }
}

// "Create New Stock..." of the guided editor opens the window above the editor, owned by it.
TEST_F(SettingsDetailsScreenTest, CreateNewStockOpensTheWindowOwnedByTheGuidedEditor) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    // Message boxes would hold up the nested windows, so every 50 ms the active modal widget is
    // checked and a box is answered with Yes, or accepted when it has no Yes button.
    QTimer answerNotes;
    QObject::connect(&answerNotes, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    });
    answerNotes.start(50);
    bool owned = false, onStock = false;
    QTimer::singleShot(200, [&] {
        if (!host_->viewOf(*Form48)) return;
        // Queued before the clicks below, as the one that opens the settings window holds this
        // lambda until Button5 closes it.
        QTimer::singleShot(200, [&] {
            gui::FormView* settings = host_->viewOf(*Form4);
            // Compares top-level Qt windows; a missing settings view leaves owned false.
            owned = settings && settings->window()->parentWidget() == host_->viewOf(*Form48)->window();
            onStock = Form4->PageControl1->ActivePage() == Form4->TabSheet3;
            Form4->Button5->userClick();
        });
        Form48->Button23->userClick();
        Form48->Button17->userClick();
    });
    Form1b->Button15->userClick();
    QApplication::processEvents();
    EXPECT_TRUE(owned);
    EXPECT_TRUE(onStock);
    EXPECT_FALSE(Form48->Visible());
}

}  // namespace
}  // namespace gui_testing
