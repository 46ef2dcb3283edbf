/*
 * Drives a modal dialog for picking a variable through its Qt widgets, then checks that the
 * choices reached the form's controls and that the token landed in another form's editor. The
 * source and target are set and the list filled before ShowModal. The callback given to whenShown
 * works the widgets while the dialog is open, and its click on Button1 ends the modal call.
 */
#include "program_fixture.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "windows/text/form13.h"
#include "windows/text/form3b.h"
#include "paperwork/text/variable_lists.h"
#include "startup/run_state.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

class InsertVariableScreenTest : public ProgramTest {
protected:
    // Runs before SetUp and the test body, so the body can use the forms straight away.
    InsertVariableScreenTest() { start(); }
};

// The dialog on screen: its list is the fill's, a pick and the options go through the widgets into
// the controls, and "Ok" closes it for the token to be inserted.
TEST_F(InsertVariableScreenTest, TheDialogIsDrivenThroughItsWidgetsAndPhotographed) {
    Form3b->ComboBox1->setText("Use Quote Variables");
    startup::run().InsertVariableTarget = "Tabsheet1";
    paperwork::variableset1a();
    int listed = 0;
    QString shownText;
    bool photographed = false;
    whenShown(*Form13, [&] {
        auto* combo = qobject_cast<QComboBox*>(gui::widgetOf(*Form13->ComboBox1));
        if (combo) {
            listed = combo->count();
            shownText = combo->currentText();
            // findText gives -1 when the entry is absent; that would clear the selection and fail
            // the text check below.
            const int pick = combo->findText(QStringLiteral("First Name"));
            combo->setCurrentIndex(pick);
            // Qt sends activated for a user's pick but not for setCurrentIndex, so the signal is
            // raised by hand.
            Q_EMIT combo->activated(pick);
        }
        // Aims near the left edge at half height, where the round mark is, since the widget may be
        // wider than its clickable part.
        if (auto* option = qobject_cast<QRadioButton*>(gui::widgetOf(*Form13->RadioButton2)))
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QApplication::processEvents();
        photographed = photograph(*Form13, "program_Form13.png");
        QTest::mouseClick(gui::widgetOf(*Form13->Button1), Qt::LeftButton);
    });
    ASSERT_EQ(Form13->ShowModal(), forms::mrOk);
    // Called once ShowModal has returned mrOk; it turns "First Name" into "&&First_Name&&" in the
    // editor.
    Form13->OKroutine();
    EXPECT_TRUE(photographed);
    EXPECT_EQ(listed, Form13->ComboBox1->Items().Count());
    EXPECT_EQ(shownText, QStringLiteral("Please Select..."));
    EXPECT_EQ(Form13->ComboBox1->Text(), "First Name");
    EXPECT_TRUE(Form13->RadioButton2->Checked());
    EXPECT_EQ(Form3b->Editor->Text(), "&&First_Name&&");
}

}  // namespace
}  // namespace gui_testing
