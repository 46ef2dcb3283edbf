/*
 * Opens three windows through the main form's command handlers, photographs each, and then
 * photographs a progress form with its bar at 50. A table pairs every window with its closing
 * button, its command and a picture name, and one loop works through it. Each command is called as
 * the menu would call it, while a callback given to whenShown beforehand takes the picture and
 * clicks the window shut.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "windows/main/form1.h"
#include "windows/main/form26a.h"
#include "windows/main/form39.h"
#include "windows/main/form54.h"
#include "windows/main/form55.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using ExchangeScreenTest = ProgramTest;

// Each window opened from its menu command, photographed, and closed with its own button before
// anything else happens.
TEST_F(ExchangeScreenTest, TheRebuildExchangeAndExportWindowsOnScreen) {
    start();
    const struct {
        forms::TForm* form;
        forms::TButton* close;
        void (TForm1::*command)(forms::TObject*);
        const char* file;
    } windows[] = {
        {Form54, Form54->Button2, &TForm1::RegenerateJobList1Click, "regenerate_job_list.png"},
        {Form55, Form55->Button2, &TForm1::ImportJobsFromAnotherLocation1Click, "exchange_import_jobs.png"},
        {Form39, Form39->Button2, &TForm1::ExportjobdetailsClick, "export_job_details.png"},
    };
    for (const auto& w : windows) {
        bool photo = false;
        // Registered before the command, because the checks right after the command expect the
        // window to have been shown and closed already. The callback holds references to photo and
        // w, so it has to run within this pass of the loop.
        whenShown(*w.form, [&] {
            photo = photograph(*w.form, w.file);
            QTest::mouseClick(gui::widgetOf(*w.close), Qt::LeftButton);
        });
        (Form1->*w.command)(nullptr);
        EXPECT_TRUE(photo) << w.file;
        EXPECT_FALSE(w.form->Visible()) << w.file;
    }
    EXPECT_EQ(Form55->Caption(), "Import Quote/Job Files From Another Location");

    // The progress of an exchange at its merging step, half-way.
    Form26a->setCaption("Merging Data");
    // Show returns at once, so the test itself can set the bar, let it paint and hide the form.
    Form26a->Show();
    Form26a->ProgressBar1->setPosition(50);
    QApplication::processEvents();
    EXPECT_TRUE(photograph(*Form26a, "exchange_progress.png"));
    Form26a->Hide();
}

}  // namespace
}  // namespace gui_testing
