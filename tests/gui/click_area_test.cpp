#include "forms/std_controls.h"
#include "gui_fixture.h"
#include "test_forms.h"

#include <QTest>

namespace gui_testing {
namespace {

using namespace forms;

using ClickAreaTest = GuiTest;

// A click on a check box or a radio button right of its short caption, still on the control, is
// a click on it, as on the system's own buttons.
TEST_F(ClickAreaTest, AClickRightOfAShortCaptionTogglesTheButton) {
    TControlsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    auto clickNearRightEdge = [](const TControl& control) {
        QWidget* w = widget<QWidget>(control);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, w->height() / 2));
    };
    clickNearRightEdge(*form->CheckBox1);
    EXPECT_TRUE(form->CheckBox1->Checked());
    clickNearRightEdge(*form->CheckBox1);
    EXPECT_FALSE(form->CheckBox1->Checked());
    clickNearRightEdge(*form->RadioButton2);
    EXPECT_TRUE(form->RadioButton2->Checked());
    EXPECT_FALSE(form->RadioButton1->Checked());
}

}  // namespace
}  // namespace gui_testing
