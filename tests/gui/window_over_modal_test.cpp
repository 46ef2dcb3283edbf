#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace gui_testing {
namespace {

using namespace forms;

using WindowOverModalTest = GuiTest;

// A modeless window shown while a modal one runs (the job window opened from the search window)
// comes up above the modal window and takes a person's clicks, which go through the window system
// and so are refused for windows that the modal one blocks; shown again later, without a modal
// window, it belongs to the main window again.
TEST_F(WindowOverModalTest, AModelessWindowShownFromAModalOneTakesClicks) {
    TControlsForm* main = nullptr;
    TControlsForm* search = nullptr;
    TControlsForm* job = nullptr;
    app->CreateForm(main);
    app->CreateForm(search);
    app->CreateForm(job);
    main->Show();
    int clicks = 0;
    job->SpeedButton1->OnClick = [&](TObject*) { ++clicks; };
    QWidget* jobWindow = nullptr;
    later([&] {
        job->Show();
        jobWindow = host->viewOf(*job)->window();
        QWidget* button = widget<QWidget>(*job->SpeedButton1);
        QTest::mouseClick(jobWindow->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(jobWindow, button->rect().center()));
        search->setModalResult(mrOk);
    });
    EXPECT_EQ(search->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(jobWindow->parentWidget(), host->viewOf(*search)->window());
    // It outlives the modal window that owns it.
    EXPECT_TRUE(job->Visible());
    EXPECT_TRUE(jobWindow->isVisible());

    job->Close();
    job->Show();
    EXPECT_EQ(host->viewOf(*job)->window()->parentWidget(), host->viewOf(*main)->window());
}

}  // namespace
}  // namespace gui_testing
