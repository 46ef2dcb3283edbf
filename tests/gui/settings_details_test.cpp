#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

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

}  // namespace
}  // namespace gui_testing
