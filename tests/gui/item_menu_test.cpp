/*
 * Builds a job file with one quote and one job, opens it in the running program and follows two
 * menu entries into the run window. A triggered entry does not return until that window closes, so
 * each look inside is queued on a timer beforehand, runs while the window waits, and ends with the
 * click that closes it. The callbacks store what they see in local variables, and the expectations
 * are made after the trigger has returned. Quote and job go through the same Form2 one after the
 * other.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gui_testing {
namespace {

// The real program on the Qt host in a new user's installation, with a job file holding Quote 1
// "Flyers" and Job 1 "Posters" open in the job window.
class ItemMenuTest : public ProgramTest {
protected:
    // Returns void because ASSERT_TRUE can only stand in a void function. The slots are filled by
    // hand, saved and then read back, so the menus are checked on an opened file.
    void openSheetWithTwoItems() {
        start();
        Form1->New1Click(nullptr);
        QApplication::processEvents();
        // The flag tells quotes from jobs, so Quote 1 and Job 1 are two different slots under the
        // same number.
        jobs::ItemSlot& quote = jobs::slotStore().slot(jobs::SlotNumber(true, 1));
        quote.setText("ComboBox1", "Flyers");
        quote.setText("ComboBox40", "1000");
        jobs::ItemSlot& job = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
        job.setText("ComboBox1", "Posters");
        job.setText("ComboBox21", "500");
        Form1b->CheckBox6->setChecked(true);
        Form1b->CheckBox1->setChecked(true);
        // Neither the save nor the open call takes a path, so FileName is set on the matching
        // dialog first.
        const std::string path = dataFolder() + "items.pjf";
        Form1->SaveDialog1->FileName = path;
        jobs::savefile3();
        Form1->OpenDialog1->FileName = path;
        ASSERT_TRUE(jobs::OpenFile3());
        Form1b->Show();
        QApplication::processEvents();
    }

    // Texts are compared with the "&" marks removed, so "&Quotes" is found as "Quotes"; the rest
    // must match exactly, dots included. Gives null when nothing matches, which the caller has to
    // check before triggering.
    QAction* menuAction(const QString& menu, const QString& text) {
        for (QAction* m : host_->viewOf(*Form1)->menuBar()->actions())
            if (m->menu() && m->text().remove('&') == menu)
                for (QAction* a : m->menu()->actions())
                    if (a->text().remove('&') == text) return a;
        return nullptr;
    }
    void showPage(forms::TTabSheet* page) {
        Form2->PageControl1->setActivePage(page);
        QApplication::processEvents();
    }
};

// The Quotes and Jobs menus open the item in the Run Details window, modal over the job window,
// which stays in sight; each is photographed on its Run and cost pages and cancelled.
TEST_F(ItemMenuTest, TheItemMenusOpenTheRunDetailsWindowOverTheJobWindow) {
    openSheetWithTwoItems();
    QAction* quote = menuAction("Quotes", "Edit Flyers...");
    QAction* job = menuAction("Jobs", "Edit Posters...");
    ASSERT_NE(quote, nullptr);
    ASSERT_NE(job, nullptr);

    struct Seen {
        std::string caption;
        bool modal = false, jobWindowInSight = false, runPhoto = false, costPhoto = false;
    } seenQuote, seenJob;
    // Must be queued before trigger(). The references it captures stay valid because it runs
    // before the test function goes on.
    QTimer::singleShot(200, [&] {
        gui::FormView* view = host_->viewOf(*Form2);
        seenQuote.caption = Form2->Caption();
        seenQuote.modal = view && QApplication::activeModalWidget() == view->window();
        seenQuote.jobWindowInSight = host_->viewOf(*Form1b)->window()->isVisible();
        showPage(Form2->TabSheet7);
        seenQuote.runPhoto = photograph(*Form2, "program_Form2_quote_run.png");
        showPage(Form2->TabSheet6);
        seenQuote.costPhoto = photograph(*Form2, "program_Form2_quote_costing.png");
        Form2->Button2->userClick();
    });
    quote->trigger();
    QApplication::processEvents();
    EXPECT_EQ(seenQuote.caption, "Quote Details - Job 1");
    EXPECT_TRUE(seenQuote.modal);
    EXPECT_TRUE(seenQuote.jobWindowInSight);
    EXPECT_TRUE(seenQuote.runPhoto);
    EXPECT_TRUE(seenQuote.costPhoto);
    EXPECT_FALSE(Form2->Visible());

    // -1 stands for a hidden column, so the expected 112 can only come from a visible Edit_c1.
    int jobColumnLeft = -1, quoteColumnLeft = -1;
    QTimer::singleShot(200, [&] {
        seenJob.caption = Form2->Caption();
        seenJob.jobWindowInSight = host_->viewOf(*Form1b)->window()->isVisible();
        showPage(Form2->TabSheet6);
        jobColumnLeft = Form2->Edit_c1->Visible() ? Form2->Edit_c1->Left() : -1;
        quoteColumnLeft = Form2->Edit_e1->Visible() ? Form2->Edit_e1->Left() : -1;
        seenJob.costPhoto = photograph(*Form2, "program_Form2_job_costing.png");
        Form2->Button2->userClick();
    });
    job->trigger();
    QApplication::processEvents();
    EXPECT_EQ(seenJob.caption, "Job Sheet Details - Job 1");
    EXPECT_TRUE(seenJob.jobWindowInSight);
    EXPECT_TRUE(seenJob.costPhoto);
    // The job column stands where the first quote column stood; the quote columns are hidden.
    EXPECT_EQ(quoteColumnLeft, -1);
    EXPECT_EQ(jobColumnLeft, 112);
    Form1->JobSheetModified = false;
}

}  // namespace
}  // namespace gui_testing
