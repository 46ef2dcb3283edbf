/*
 * Starts the program on two stored jobs and plays a drag from the grid to the folder tree as
 * single mouse events. They all go to the table's viewport, as they do in Qt while a button
 * pressed there is held. A repeating timer answers the question raised by the drop, and the stored
 * list then tells where each job ended up.
 */
#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/tree_view.h"
#include "gui/widget_peer.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using JobListDragTest = ProgramTest;

// A job row pressed in the grid, carried with the button held onto the "Work" folder of the tree
// and let go there: the folder takes it after Yes to the question, and the grid no longer shows it.
TEST_F(JobListDragTest, ARowDraggedOntoAFolderMovesThere) {
    // Each job takes ten lines, the fourth one empty. The last holds the job's file and, after
    // "||", its folder, the part that the drag has to change.
    std::string list;
    for (const char* job : {"1001", "1002"})
        list += std::string(job) + "\r\n25/12/08||5.00pm Thu 25/12/2008\r\nanna\r\n\r\nAcme\r\nAnn\r\nFlyers\r\nJob\r\n"
                "Yes\r\n" + dataFolder() + job + ".pjf||Current Quotes and Jobs\r\n";
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);
    rtl::writeWholeFile(dataFolder() + "folders.dat",
                        "Root\r\n\tCurrent Quotes and Jobs\r\n\tWork\r\n\tDeleted Quotes and Jobs\r\n");
    start();
    TForm1& main = *Form1;
    // The fixed heading row and two jobs.
    ASSERT_EQ(main.StringGrid1->RowCount(), 3);

    auto* table = qobject_cast<QTableView*>(gui::widgetOf(*main.StringGrid1));
    auto* tree = qobject_cast<QTreeWidget*>(gui::widgetOf(*main.tv_eg1));
    ASSERT_TRUE(table && tree);
    QTreeWidgetItem* work = nullptr;
    // itemBelow steps through the rows as displayed, so it reaches children of expanded nodes too.
    for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = tree->itemBelow(item))
        if (item->text(0) == "Work") work = item;
    ASSERT_NE(work, nullptr);

    QTimer answer;
    std::string asked;
    // Does nothing on a tick until a message box is the active modal window.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = box->text().toStdString();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(yes ? yes : box->buttons().value(0), Qt::LeftButton);
    });
    answer.start(50);

    // Model row 0 is job 1001, since the heading row is not part of the model.
    const QPoint row = table->visualRect(table->model()->index(0, 1)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, row);
    const QPoint onWork =
        table->viewport()->mapFromGlobal(tree->viewport()->mapToGlobal(tree->visualItemRect(work).center()));
    // No button causes a move, hence NoButton; LeftButton among the held buttons makes it a drag.
    QMouseEvent move(QEvent::MouseMove, onWork, table->viewport()->mapToGlobal(onWork), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, onWork);
    QApplication::processEvents();
    answer.stop();

    EXPECT_NE(asked.find("Work"), std::string::npos) << asked;
    const std::string stored = rtl::readWholeFile(dataFolder() + "joblist3.dat");
    EXPECT_NE(stored.find("1001.pjf||Work"), std::string::npos);
    EXPECT_NE(stored.find("1002.pjf||Current Quotes and Jobs"), std::string::npos);
    EXPECT_FALSE(main.StringGrid1->Dragging());
}

}  // namespace
}  // namespace gui_testing
