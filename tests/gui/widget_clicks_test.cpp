#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "rtl/text_file.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

// These cases act only through the Qt widgets, as a person at the screen does: a click on the
// widget of a button or a heading panel, keys typed into a field, a menu action triggered from the
// menu bar, a box answered by its button.
using WidgetClickTest = ProgramTest;

QAction* menuAction(QMenuBar* bar, const QString& text) {
    for (QMenu* menu : bar->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text().remove('&') == text) return action;
    return nullptr;
}

void click(const forms::TControl& control) {
    QWidget* widget = gui::widgetOf(control);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A click on the "Company" heading sorts the grid by company, a second click the other way round.
TEST_F(WidgetClickTest, AHeadingPanelClickedSortsTheJobList) {
    std::string list;
    for (const char* company : {"Baker", "Acme", "Corner"})
        list += std::string("1\r\n25/12/08||5.00pm Thu 25/12/2008\r\nanna\r\n\r\n") + company +
                "\r\nAnn\r\nFlyers\r\nJob\r\nYes\r\n" + dataFolder() + company + ".pjf||Current Quotes and Jobs\r\n";
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);
    start();
    TForm1& main = *Form1;
    ASSERT_EQ(main.StringGrid1->RowCount(), 4);
    int companyColumn = -1;
    for (int c = 0; c < main.StringGrid1->ColCount(); ++c)
        if (main.StringGrid1->Cells(c, 1) == "Baker") companyColumn = c;
    ASSERT_GE(companyColumn, 0);
    forms::TPanel* heading = nullptr;
    for (forms::TPanel* panel : {main.Panel1, main.Panel2, main.Panel3, main.Panel4, main.Panel5, main.Panel6})
        if (panel->Caption() == "Company") heading = panel;
    ASSERT_NE(heading, nullptr);

    click(*heading);
    QApplication::processEvents();
    const std::string first = main.StringGrid1->Cells(companyColumn, 1);
    click(*heading);
    QApplication::processEvents();
    const std::string second = main.StringGrid1->Cells(companyColumn, 1);
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == "Acme" && second == "Corner") || (first == "Corner" && second == "Acme"));
}

// File > New from the menu bar opens the job window; its "Add..." button opens the guided editor,
// whose quantity is typed and whose Next is clicked until its cost page; "Cancel" and Yes to the
// discard question leave the job sheet without an item.
TEST_F(WidgetClickTest, NewSheetAddWalkAndCancelThroughTheWidgets) {
    start();
    gui::FormView* mainView = host_->viewOf(*Form1);
    ASSERT_NE(mainView, nullptr);
    QAction* newSheet = menuAction(mainView->menuBar(), "New Quote/Job...");
    ASSERT_NE(newSheet, nullptr);
    newSheet->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Form1b->Visible());

    // Any note the tallies raise on the way is answered by its OK or Yes button.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(yes ? yes : box->buttons().value(0), Qt::LeftButton);
    });
    answer.start(50);

    bool reachedCostPage = false, editorShown = false;
    QTimer::singleShot(150, [&] {
        editorShown = Form48->Visible();
        if (!editorShown) return;
        auto* quantity = qobject_cast<QComboBox*>(gui::widgetOf(*Form48->ComboBox40));
        if (quantity && quantity->lineEdit()) {
            quantity->lineEdit()->selectAll();
            QTest::keyClicks(quantity->lineEdit(), "1000");
        }
        for (int k = 0; k < 20 && !Form48->Panel15->Visible(); ++k) {
            click(*Form48->Button1);
            QApplication::processEvents();
        }
        reachedCostPage = Form48->Panel15->Visible();
        click(*Form48->Button17);
    });
    click(*Form1b->Button15);
    QApplication::processEvents();
    answer.stop();

    EXPECT_TRUE(editorShown);
    EXPECT_EQ(Form48->ComboBox40->Text(), "1000");
    EXPECT_TRUE(reachedCostPage);
    EXPECT_FALSE(Form48->Visible());
    EXPECT_TRUE(Form1b->Visible());
}

}  // namespace
}  // namespace gui_testing
