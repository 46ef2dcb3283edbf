#include "program_fixture.h"

#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using GuidedCostPageGuiTest = ProgramTest;

// On screen, a value typed into a cost cell of the guided editor is checked when the focus leaves
// the cell: the widget and the Run Details twin show the money text, and the column's totals follow.
TEST_F(GuidedCostPageGuiTest, ACostCellTypedOnScreenIsCheckedWhenTheFocusLeavesIt) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::loadSlot(1);
    Form48->setCaption(Form2->Caption());
    Form48->setBoth("ComboBox40", "1000");
    // The mark-up shown is the one the totals use, as the job window's Add seeds it.
    Form48->setBoth("Edit_e14m", Form2->Edit_e14m->Text());
    Form48->RadioButton2->userCheck();
    for (int n = 1; n <= 18; ++n) Form48->stepPanel(n)->setVisible(n == 15);
    Form48->Show();
    QApplication::processEvents();
    const std::string costPrice = Form2->Edit_e20->Text();

    auto* cell = dynamic_cast<QLineEdit*>(gui::widgetOf(*Form48->Edit_e13a));
    ASSERT_NE(cell, nullptr);
    cell->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    cell->selectAll();
    QTest::keyClicks(cell, "12");
    EXPECT_EQ(Form48->Edit_e13a->Text(), "12");
    gui::widgetOf(*Form48->Button15)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_EQ(cell->text(), "12.00");
    EXPECT_EQ(Form2->Edit_e13a->Text(), "12.00");
    EXPECT_NE(Form2->Edit_e20->Text(), costPrice);
    EXPECT_EQ(Form48->Edit_e20->Text(), Form2->Edit_e20->Text());
    EXPECT_EQ(Form48->Edit_e14->Text(), Form2->Edit_e14->Text());
    EXPECT_TRUE(photograph(*Form48, "program_Form48_costs.png"));
    Form48->Hide();
}

}  // namespace
}  // namespace gui_testing
