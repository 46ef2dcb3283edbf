#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"

#include "forms/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace gui_testing {
namespace {

using namespace forms;

using FocusReturnTest = GuiTest;

// The pressed button's handler refuses a value: a box says why, then the focus goes back to the
// field while the window is still not the active one. Made active again (as the window manager
// does once the box is gone), the window gives the keys to that field, not to the button that
// had them before the box, and the form keeps the field as its active control.
TEST_F(FocusReturnTest, AFieldFocusedWhileItsWindowWasInactiveTakesTheKeysOnceItIsActiveAgain) {
    TControlsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QWidget* window = host->viewOf(*form)->window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000));
    QWidget* edit = widget<QWidget>(*form->Edit1);
    QWidget* button = widget<QWidget>(*form->OkButton);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::qWait(40);

    bool boxShown = false;
    form->OkButton->OnClick = [&](TObject*) {
        later([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    boxShown = true;
                    box->buttons().first()->click();
                }
        });
        MessageDlg("Invalid Input for Name", TMsgDlgType::mtError, mbOK);
        form->Edit1->SetFocus();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(boxShown);
    EXPECT_EQ(form->ActiveControl(), form->Edit1);

    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000));
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
}

}  // namespace
}  // namespace gui_testing
