/*
 * Opens the Cost Details window through two menu items in turn and checks which page each one
 * brings up. Each click holds the test until the window closes, so a timer set beforehand looks at
 * the window, photographs it and closes it from inside that wait.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "windows/main/form1.h"
#include "windows/settings/form9.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using CostDetailsScreenTest = ProgramTest;

// The Cost Details window opened from the "Edit Costs" menu on two of its pages, photographed,
// then closed with Cancel.
TEST_F(CostDetailsScreenTest, ThePressAndFinishPagesOpenFromTheMenuAndAreTakenAsScreenshots) {
    start();
    struct Shot {
        forms::TMenuItem* item;
        forms::TTabSheet* page;
        const char* file;
    };
    for (const Shot& shot : {Shot{Form1->PressDigitalPrinters1, Form9->TabSheet6, "program_Form9_presses.png"},
                             Shot{Form1->Finishing11, Form9->TabSheet5, "program_Form9_finish1.png"}}) {
        bool photographed = false;
        forms::TTabSheet* shown = nullptr;
        int pressRows = 0;
        // Queued before the click, which returns only after Button8 has closed the window. The
        // results go into locals captured by reference and are checked after the click.
        QTimer::singleShot(200, [&] {
            shown = Form9->PageControl1->ActivePage();
            pressRows = Form9->StringGrid1->RowCount();
            photographed = photograph(*Form9, shot.file);
            Form9->Button8->userClick();
        });
        shot.item->Click();
        EXPECT_TRUE(photographed) << shot.file;
        EXPECT_EQ(shown, shot.page) << shot.file;
        EXPECT_GT(pressRows, 1) << shot.file;
        EXPECT_FALSE(Form9->Visible());
    }
}

}  // namespace
}  // namespace gui_testing
