#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using JobListScreenTest = ProgramTest;

// The main window with the rows of one folder under its header panels, then the notice of an
// empty folder in their place. Any modal window a timer tick opens meanwhile (the welcome window)
// is closed, so the test never waits for a user.
TEST_F(JobListScreenTest, TheGridShowsOneFoldersRowsAndAnEmptyFolderItsNotice) {
    std::string list;
    const char* rows[][4] = {{"1001", "Acme Print", "Flyers", "Yes"},
                             {"1002", "Baker & Sons", "Business cards", "No"},
                             {"1003", "Corner Cafe", "Menus", "Paid"}};
    for (const auto& r : rows)
        list += std::string(r[0]) + "\r\n25/12/08||5.00pm Thu 25/12/2008\r\nanna\r\n\r\n" + r[1] + "\r\nAnn\r\n" +
                r[2] + "\r\nJob\r\n" + r[3] + "\r\n" + dataFolder() + r[0] + ".pjf||Current Quotes and Jobs\r\n";
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(50);
    start();
    TForm1& main = *Form1;
    ASSERT_EQ(main.StringGrid1->RowCount(), 4);
    EXPECT_EQ(main.StringGrid1->Cells(8, 2), "Done");
    gui::FormView* view = host_->viewOf(main);
    ASSERT_NE(view, nullptr);
    auto* grid = view->window()->findChild<QAbstractItemView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(photograph(main, "job_list_folder.png"));

    const forms::TTreeNodes& nodes = main.tv_eg1->Items();
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes[i]->Text() == "Deleted Quotes and Jobs") main.tv_eg1->setSelected(nodes[i]);
    main.joblistread3();
    QApplication::processEvents();
    EXPECT_FALSE(main.StringGrid1->Visible());
    bool noticeShown = false;
    for (QLabel* label : view->window()->findChildren<QLabel*>())
        noticeShown = noticeShown || (label->isVisible() &&
                                      label->text() == "There are no files in the Deleted Quotes and Jobs folder");
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(photograph(main, "job_list_empty_folder.png"));
    closer.stop();
}

}  // namespace
}  // namespace gui_testing
