/*
 * Drives the application object, its windows and its timer through a scripted host, with no real
 * screen or clock. Answers for modal windows are registered before the call that opens them, and
 * message boxes are recorded by the host as they come. The main window is created first in each
 * test, so the dialog made after it can close without ending the program. Exceptions from handlers
 * end up in error boxes, except the host's own failure, which has to reach the test.
 */
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace forms;
using testing_support::AppFixture;

class TMainTestForm : public TForm {
public:
    // The timer counts into ticks, so a test can tell how many intervals of 700 have passed.
    explicit TMainTestForm(TComponent* owner) : TForm(owner, "TMainTestForm", "MainTestForm") {
        Button1 = create<TButton>("Button1");
        Timer1 = create<TTimer>("Timer1");
        Timer1->setInterval(700);
        Timer1->OnTimer = [this](TObject*) { ++ticks; };
    }
    TButton* Button1;
    TTimer* Timer1;
    int ticks = 0;
};

class TDialogForm : public TForm {
public:
    // The buttons carry modal results and no handlers: a click alone is enough to end ShowModal
    // with that result.
    explicit TDialogForm(TComponent* owner) : TForm(owner, "TDialogForm", "DialogForm") {
        Edit1 = create<TEdit>("Edit1");
        OKButton = create<TButton>("OKButton");
        OKButton->setModalResult(mrOk);
        CancelButton = create<TButton>("CancelButton");
        CancelButton->setModalResult(mrCancel);
    }
    TEdit* Edit1;
    TButton *OKButton, *CancelButton;
};

using ApplicationTest = AppFixture;

TEST_F(ApplicationTest, ScriptedModalWindowReturnsTheButtonsResult) {
    createForm<TMainTestForm>();
    auto* dialog = createForm<TDialogForm>();
    // The script runs inside ShowModal, so it must be registered first. The cast relies on the
    // name matching only this kind of window.
    host().onModal("DialogForm", [](TForm& f) {
        auto& d = static_cast<TDialogForm&>(f);
        d.Edit1->userSetText("1500");
        d.OKButton->userClick();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->Edit1->Text(), "1500");
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(host().allAnswersUsed());
}

TEST_F(ApplicationTest, ModalCloseQueryRefusalRunsTheWindowAgain) {
    createForm<TMainTestForm>();
    auto* dialog = createForm<TDialogForm>();
    int asked = 0;
    // Refuses the first time (1 > 1 is false) and agrees the second time.
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    // Scripts for one window are used up in order: the refused OK takes the first, and the window
    // running again takes the second, whose Cancel becomes the result. The class name selects the
    // window as well as its own name does.
    host().onModal("TDialogForm", [](TForm& f) { static_cast<TDialogForm&>(f).OKButton->userClick(); });
    host().onModal("TDialogForm", [](TForm& f) { static_cast<TDialogForm&>(f).CancelButton->userClick(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(ApplicationTest, UnscriptedMessageBoxFailsNamingItsText) {
    createForm<TMainTestForm>();
    std::string what;
    // An unscripted box both reports a test failure and throws. The macro absorbs the report, and
    // the catch inside it keeps the exception from leaving the statement.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                ShowMessage("Job saved");
            } catch (const HostFailure& e) {
                what = e.what();
            }
        },
        "Unscripted message box: \"Job saved\"");
    EXPECT_EQ(what, "Unscripted message box: \"Job saved\"");
}

TEST_F(ApplicationTest, HostFailureInAHandlerIsNotSwallowedAsAnError) {
    auto* main = createForm<TMainTestForm>();
    main->Button1->OnClick = [](TObject*) { ShowMessage("Unexpected"); };
    // Handler exceptions normally turn into error boxes. If HostFailure did too, the missing
    // script would only open another box, so it must pass through userClick.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(main->Button1->userClick(), HostFailure), "Unexpected");
    // The box is recorded even though nobody answered it.
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].request.kind, TMsgDlgType::mtCustom);
}

TEST_F(ApplicationTest, HandlerExceptionsShowInAnErrorBoxAndTheProgramGoesOn) {
    struct Case {
        std::string message;
        std::string shown;
    };
    // A full stop is added only when the last character sorts above it: "e" does, while "." and
    // "!" do not. Empty text stays empty.
    const Case cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Already ends with a stop.", "Already ends with a stop."},
        {"Ends below the stop!", "Ends below the stop!"},
        {"", ""},
    };
    auto* main = createForm<TMainTestForm>();
    host().setAutoOk(true);
    for (const Case& c : cases) {
        main->Button1->OnClick = [&](TObject*) { throw rtl::EConvertError(c.message); };
        main->Button1->userClick();
    }
    main->Button1->OnClick = [](TObject*) { throw std::out_of_range("vector"); };
    main->Button1->userClick();
    // EAbort is the silent exception, so the expected list has no entry for it.
    main->Button1->OnClick = [](TObject*) { throw rtl::EAbort(); };
    main->Button1->userClick();

    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.shown);
    expected.push_back("vector.");
    EXPECT_EQ(host().boxTexts(), expected);
    for (const auto& box : host().boxes()) EXPECT_EQ(box.request.kind, TMsgDlgType::mtError);
    EXPECT_FALSE(app().Terminated());
}

TEST_F(ApplicationTest, RefusedCloseQueryKeepsTheWindowOpen) {
    createForm<TMainTestForm>();
    auto* other = createForm<TDialogForm>();
    bool allow = false;
    int closed = 0;
    other->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
    // OnClose must not be reached after a refused query, which the count of 0 shows.
    other->OnClose = [&](TObject*, TCloseAction&) { ++closed; };
    other->Show();
    other->userClose();
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(closed, 0);
    allow = true;
    other->userClose();
    EXPECT_FALSE(other->Visible());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app().Terminated());
}

TEST_F(ApplicationTest, ClosingTheMainWindowInItsOnShowEndsTheProgramUnshown) {
    auto* main = createForm<TMainTestForm>();
    // Closing from inside OnShow must stop Run before the window counts as shown; otherwise the
    // program would go on with no window to end it.
    main->OnShow = [main](TObject*) { main->Close(); };
    app().Run();
    EXPECT_TRUE(app().Terminated());
    EXPECT_FALSE(main->Visible());
    EXPECT_TRUE(host().shownForms().empty());
}

TEST_F(ApplicationTest, TimerFiresOnTheVirtualClockOnlyWhileEnabled) {
    auto* main = createForm<TMainTestForm>();
    // Two whole intervals of 700 fit into 1400.
    app().advanceClock(clock(), 1400);
    EXPECT_EQ(main->ticks, 2);
    main->Timer1->setEnabled(false);
    app().advanceClock(clock(), 1400);
    EXPECT_EQ(main->ticks, 2);
    main->Timer1->setEnabled(true);
    // Enabling starts a fresh interval: 699 is one short of it, and the next single step completes
    // it. Time passed while disabled does not count.
    app().advanceClock(clock(), 699);
    EXPECT_EQ(main->ticks, 2);
    app().advanceClock(clock(), 1);
    EXPECT_EQ(main->ticks, 3);
}

}  // namespace
