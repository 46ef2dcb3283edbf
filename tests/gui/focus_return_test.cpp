#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"

#include <QApplication>
#include <QTest>

namespace gui_testing {
namespace {

using namespace forms;

class FocusReturnTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app->CreateForm(form);
        app->CreateForm(other);
        form->Show();
        window = host->viewOf(*form)->window();
        activate(window);
    }
    static void activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 2000));
    }
    // The host's ticks have run: the view has caught up with the form's choice of control.
    static void ticks() { QTest::qWait(40); }

    TControlsForm* form = nullptr;
    TControlsForm* other = nullptr;
    QWidget* window = nullptr;
};

// A handler that refuses a value shows a box and puts the focus back on the field; the window is
// not the active one meanwhile. Made active again, the window gives the keys to that field, not
// to the widget that had them before the box (the button that was pressed), and the form keeps
// the field as its active control.
TEST_F(FocusReturnTest, AFieldFocusedWhileItsWindowWasInactiveTakesTheKeysOnceItIsActiveAgain) {
    struct Case {
        const char* what;
        bool tickBeforeBox;  // the view saw the press on the button before the box came
    };
    for (const Case& c : {Case{"seen press", true}, Case{"box at once", false}}) {
        SCOPED_TRACE(c.what);
        QWidget* edit = widget<QWidget>(*form->Edit1);
        QWidget* button = widget<QWidget>(*form->OkButton);
        edit->setFocus(Qt::MouseFocusReason);
        ticks();
        button->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(form->ActiveControl(), form->OkButton);
        if (c.tickBeforeBox) ticks();
        other->Show();
        QWidget* otherWindow = host->viewOf(*other)->window();
        activate(otherWindow);

        form->Edit1->SetFocus();
        other->Hide();
        ASSERT_TRUE(QTest::qWaitFor([otherWindow] { return !otherWindow->isActiveWindow(); }, 1000));
        activate(window);
        EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000));
        EXPECT_EQ(form->ActiveControl(), form->Edit1);
    }
}

}  // namespace
}  // namespace gui_testing
