#include "program_fixture.h"

#include "forms/form.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form32.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using GuidedEditorGuiTest = ProgramTest;

// "Add..." of the job window opens the guided editor on a new quote: photographed on its first step
// and, walked with Next, on its cost page, then cancelled. An ink dialog shown from it stacks above
// it.
TEST_F(GuidedEditorGuiTest, AddOpensTheGuidedEditorAboveTheJobWindow) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();

    // A note the tallies may raise on the way is answered, so the walk goes on; the walk's changes
    // are then discarded with Yes.
    QTimer answerNotes;
    QObject::connect(&answerNotes, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    });
    answerNotes.start(50);

    struct Seen {
        std::string caption;
        int width = 0, height = 0;
        bool onTop = false, runPhoto = false, costPhoto = false, finish = false, inkOwned = false;
    } seen;
    QTimer::singleShot(200, [&] {
        gui::FormView* view = host_->viewOf(*Form48);
        if (!view) return;
        seen.caption = Form48->Caption();
        seen.width = Form48->Width();
        seen.height = Form48->Height();
        seen.onTop = (view->window()->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
        seen.runPhoto = photograph(*Form48, "guided_editor_run.png");

        QTimer::singleShot(100, [&] {
            if (gui::FormView* ink = host_->viewOf(*Form32))
                seen.inkOwned = ink->window()->parentWidget() == host_->viewOf(*Form48)->window();
            Form32->setModalResult(forms::mrCancel);
        });
        Form32->ShowModal();

        // Next tests each step: the new quote needs its first run quantity to leave the first one.
        Form48->ComboBox40->setText("1000");
        for (int k = 0; k < 20 && !Form48->Panel15->Visible(); ++k) {
            Form48->Button1->userClick();
            QApplication::processEvents();
        }
        seen.finish = Form48->Button1->Caption() == "Finish";
        seen.costPhoto = photograph(*Form48, "guided_editor_cost.png");
        Form48->Button17->userClick();
    });
    Form1b->Button15->userClick();
    QApplication::processEvents();

    EXPECT_EQ(seen.caption, "Quote Details - Job 1");
    EXPECT_EQ(seen.width, 660);
    EXPECT_EQ(seen.height, 652);
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(seen.runPhoto);
    EXPECT_TRUE(seen.inkOwned);
    EXPECT_TRUE(seen.finish);
    EXPECT_TRUE(seen.costPhoto);
    EXPECT_FALSE(Form48->Visible());
    EXPECT_TRUE(Form1b->Button15->Enabled());
    Form1->JobSheetModified = false;
}

}  // namespace
}  // namespace gui_testing
