#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using GuidedInkGuiTest = ProgramTest;

// A new quote in the guided editor on its "Ink" step with 4 colours on side 1 and 2 on side 2,
// printed "Sheetwork": both sides' rows, the colour commands under them and the wash-ups below.
TEST_F(GuidedInkGuiTest, TheInkStepWithColoursOnBothSidesIsTakenAsAScreenshot) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::loadSlot(1);
    Form1->presets48();
    Form48->setCaption(Form2->Caption());
    Form48->Show();
    for (int n = 1; n <= 18; ++n) Form48->stepPanel(n)->setVisible(n == 5);
    Form48->spaca->setText("4");
    Form48->spacb->setText("2");
    Form48->setBoth("ComboBox29", "Sheetwork");
    Form48->spacaa();
    QApplication::processEvents();

    EXPECT_TRUE(Form48->Combobox37->Showing());
    EXPECT_FALSE(Form48->Combobox38->Showing());
    EXPECT_EQ(Form48->Button19->Top(), 253);
    EXPECT_TRUE(photograph(*Form48, "guided_editor_ink.png"));
    Form48->Hide();
}

}  // namespace
}  // namespace gui_testing
