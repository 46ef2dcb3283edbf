#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "gui/widget_peer.h"
#include "startup/run_state.h"
#include "windows/settings/form22.h"
#include "windows/settings/form26.h"
#include "windows/settings/form4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using FolderMoveScreenTest = ProgramTest;

// "Select Directory Location..." opens the picker at the data folder; its ".." entry, double
// clicked, opens the parent; Cancel leaves the files location as it was. The progress window is
// photographed half-way.
TEST_F(FolderMoveScreenTest, ThePickerAndTheProgressWindowOnScreen) {
    start();
    Form4->Edit1->setText(dataFolder());
    startup::run().PreviousDataFolder = dataFolder();
    bool pickerPhoto = false;
    std::string afterUp;
    QTimer::singleShot(200, [&] {
        pickerPhoto = photograph(*Form22, "folder_picker.png");
        auto* list = qobject_cast<QListWidget*>(gui::widgetOf(*Form22->DirectoryListBox1));
        if (list && list->count() > 0) {
            const QRect first = list->visualItemRect(list->item(0));
            // The entry is chosen, then opened with a double click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        }
        afterUp = Form22->DirectoryListBox1->Directory();
        QTest::mouseClick(gui::widgetOf(*Form22->Button2), Qt::LeftButton);
    });
    Form4->Button75->userClick();
    EXPECT_TRUE(pickerPhoto);
    EXPECT_EQ(afterUp + "/data/", dataFolder());
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    EXPECT_FALSE(startup::run().DataFolderChanged);

    // The bar half-way, without the timer starting a move.
    startup::run().FolderMoveStarted = true;
    Form26->Show();
    Form26->ProgressBar1->setPosition(50);
    QApplication::processEvents();
    EXPECT_TRUE(photograph(*Form26, "folder_move_progress.png"));
    Form26->Timer1->setEnabled(false);
    Form26->Hide();
}

}  // namespace
}  // namespace gui_testing
