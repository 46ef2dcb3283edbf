#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"

#include <QApplication>
#include <QTest>

namespace gui_testing {
namespace {

using namespace forms;

using RefusedFieldFocusTest = GuiTest;

// A field whose exit handler refuses the value and takes the focus back keeps the keyboard focus
// on screen too: what the person types next goes into the field, and the field is not left (and
// refused) once more. The handler's answer may come from behind a message box, while the window is
// not active, so the window's focus widget must follow as well.
TEST_F(RefusedFieldFocusTest, AFieldThatTakesTheFocusBackOnExitHasItOnScreen) {
    TControlsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QWidget* window = host->viewOf(*form)->window();
    QApplication::setActiveWindow(window);
    auto* edit = widget<QWidget>(*form->Edit1);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form->ActiveControl(), form->Edit1);

    int refusals = 0;
    form->Edit1->OnExit = [&](TObject*) {
        if (form->Edit1->Text() == "fifty") {
            ++refusals;
            form->Edit1->SetFocus();
        }
    };
    QTest::keyClicks(edit, "fifty");
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    EXPECT_EQ(window->focusWidget(), edit);

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "60.00");
    EXPECT_EQ(form->Edit1->Text(), "60.00");
    EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace gui_testing
