/*
 * Checks what becomes of an item being added when the guided editor closes by cancel, by the close
 * box or by OK. A test queues its editor scripts and answers first and then clicks an add button;
 * the click runs the whole modal exchange, so the assertions after it see the finished state.
 * Scripts and answers are used in the order queued, so two shows of the editor need two scripts.
 * The tests share the global forms and the host's growing list of message boxes.
 */
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "startup/run_state.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/item_lists_fixture.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kDisregard = "Disregard changes to job?";
const char* const kAnother = "Do you want to add another item to be printed?";

// Items added through the job window's "Add...", the guided editor answered by scripts.
class GuidedCloseTest : public jobs_test::ItemSheetTest {
protected:
    // The script gets the global Form48, read only when the form is shown, so it can reach the
    // editor's own members rather than the base form the host passes.
    void onEditor(std::function<void(TForm48&)> script) {
        host->onModal("Form48", [script](forms::TForm&) { script(*Form48); });
    }
    static void cancelButton(TForm48& f) { f.Button17->Click(); }
    static void finish(TForm48& f) { f.setModalResult(forms::mrOk); }
    // A field handler that marks the item changed.
    static void change(TForm48& f) { f.Edit15Change(f.Edit15); }

    // Both marks of a used slot must be gone, so a slot with its box unchecked but its edit menu
    // item still visible does not count as free.
    static bool free(int slot) {
        const jobs::ItemControls c = jobs::itemControls(slot);
        return !c.includeBox->Checked() && !c.editMenuItem->Visible();
    }
    // Boxes pile up over a test, so callers take the count first: with 2 passed and 3 shown, just
    // the third text comes back.
    std::vector<std::string> boxesSince(std::size_t before) const {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    // Expected vectors must follow the order of this list: index 0 is Button15, index 3 Button24,
    // index 6 Button14 and index 8 BitBtn1.
    static std::vector<bool> itemButtons() {
        TForm1b& b = *Form1b;
        std::vector<bool> on;
        for (forms::TControl* c :
             std::vector<forms::TControl*>{b.Button15, b.Button16, b.Button23, b.Button24, b.Button25, b.Button26,
                                           b.Button14, b.Button8, b.BitBtn1})
            on.push_back(c->Enabled());
        return on;
    }
};

// Cancel by its button or by the close box: no question, the position free again, the job window's
// buttons enabled by the numbers of items.
TEST_F(GuidedCloseTest, CancelWithoutChangesGivesThePositionBack) {
    const std::function<void(TForm48&)> ways[] = {cancelButton, [](TForm48& f) { f.userClose(); }};
    for (const auto& way : ways) {
        useItem(false, 1, "Cards");
        // Set to the opposite value on each pass, so that the check for true further down has
        // something to prove.
        startup::run().QuietLocks = false;
        bool buttonsOffWhileOpen = false;
        onEditor([&](TForm48& f) {
            buttonsOffWhileOpen = !Form1b->Button15->Enabled() && !Form1b->Button8->Enabled();
            way(f);
        });
        Form1b->Button15Click(nullptr);
        EXPECT_TRUE(buttonsOffWhileOpen);
        EXPECT_TRUE(newBoxTexts().empty());
        EXPECT_TRUE(free(1));
        EXPECT_EQ(entries(true), std::vector<std::string>{});
        // One job item and no quote: Button16, Button23 and Button14 are off and Button25 and
        // Button26 on, the reverse of what a single stored quote gives in the OK test.
        EXPECT_EQ(itemButtons(), (std::vector<bool>{true, false, false, true, true, true, false, true, true}));
        EXPECT_TRUE(startup::run().QuietLocks);
        EXPECT_FALSE(Form1->GuidedEditorShown);
        EXPECT_FALSE(Form1->GuidedEarlyStep);
        EXPECT_FALSE(Form2->ItemChanged);
        Form1->newjob();
    }
}

TEST_F(GuidedCloseTest, CancelOfJobThreeActsOnItsOwnControls) {
    useItem(false, 1, "Cards");
    useItem(false, 2, "Labels");
    onEditor([](TForm48& f) {
        EXPECT_EQ(f.Caption(), "Job Sheet Details - Job 3");
        // Two job items are in use, so the new one is job 3. Its marks are switched on by hand so
        // that finding them off shows the cancel cleared them, while CheckBox2 staying checked
        // shows job 2 was left alone.
        Form1b->CheckBox3->setChecked(true);
        Form1->Job31->setVisible(true);
        cancelButton(f);
    });
    Form1b->Button24Click(nullptr);
    EXPECT_FALSE(Form1b->CheckBox3->Checked());
    EXPECT_FALSE(Form1->Job31->Visible());
    EXPECT_EQ(Form1b->Button2->Caption(), "Show Job 3...");
    EXPECT_TRUE(Form1b->CheckBox2->Checked());
}

TEST_F(GuidedCloseTest, CancelAfterAChangeAsksAndYesDiscards) {
    onEditor([](TForm48& f) {
        change(f);
        cancelButton(f);
    });
    host->answer(forms::mrYes);
    Form1b->Button15Click(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{kDisregard});
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_TRUE(free(1));
    EXPECT_TRUE(host->allAnswersUsed());
}

// "No", or the question closed unanswered, shows the editor again over what the Run Details window
// holds, on its first step; finishing it stores the item without asking for another.
TEST_F(GuidedCloseTest, NoShowsTheEditorAgainAndItsOkStoresTheItem) {
    for (bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "closed" : "No");
        const std::size_t before = host->boxes().size();
        onEditor([](TForm48& f) {
            change(f);
            Form2->memo1->setText("Typed notes");
            // Set on Form2 alone, so reading 4 in the second show means the editor was filled from
            // Form2.
            Form2->ComboBox64->setText("4");
            f.memo1->setText("Typed notes");
            // Leaves the editor on another panel, so the second show has to bring Panel16 back and
            // hide Panel14.
            f.Panel16->setVisible(false);
            f.Panel14->setVisible(true);
            cancelButton(f);
        });
        std::string notes, originals;
        bool firstStep = false;
        onEditor([&](TForm48& f) {
            notes = f.memo1->Text();
            originals = f.ComboBox64->Text();
            firstStep = f.Panel16->Visible() && !f.Panel14->Visible();
            finish(f);
        });
        dismissed ? host->answerDismissed() : host->answer(forms::mrNo);
        Form1b->Button15Click(nullptr);
        // One question over both shows: after a "No", finishing the editor does not go on to ask
        // kAnother.
        EXPECT_EQ(boxesSince(before), std::vector<std::string>{kDisregard});
        EXPECT_EQ(notes, "Typed notes");
        EXPECT_EQ(originals, "4");
        EXPECT_TRUE(firstStep);
        EXPECT_EQ(entries(true).size(), 1u);
        EXPECT_FALSE(free(1));
        EXPECT_FALSE(Form2->ItemChanged);
        EXPECT_TRUE(host->allAnswersUsed());
        Form1->newjob();
    }
}

TEST_F(GuidedCloseTest, CancellingTheEditorShownAgainAsksAgain) {
    onEditor([](TForm48& f) {
        change(f);
        cancelButton(f);
    });
    // This script changes nothing itself; the question returns because the change from the first
    // show still counts.
    onEditor(cancelButton);
    host->answer(forms::mrNo);
    host->answer(forms::mrYes);
    Form1b->Button15Click(nullptr);
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{kDisregard, kDisregard}));
    EXPECT_TRUE(free(1));
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(GuidedCloseTest, OkStoresTheItemAndEnablesTheButtonsByTheCounts) {
    onEditor([](TForm48& f) {
        Form2->ComboBox1->setText("Flyers");
        finish(f);
    });
    host->answer(forms::mrNo);
    Form1b->Button15Click(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{kAnother});
    EXPECT_EQ(jobs::slotStore().slot(1).text("ComboBox1"), "Flyers");
    EXPECT_FALSE(free(1));
    EXPECT_EQ(itemButtons(), (std::vector<bool>{true, true, true, true, false, false, true, true, true}));
    // The editor holds no item once it has closed.
    EXPECT_FALSE(Form1->GuidedEditorShown);
    EXPECT_FALSE(Form1->GuidedEarlyStep);

    // Slots 2 to 5 join the quote stored above, making five, and the next add makes six. That
    // fills the quotes: no further item is offered and Button15 goes off, while Button24, which
    // adds job items, stays on.
    for (int k = 2; k <= 5; ++k) useItem(true, k, "Item " + std::to_string(k));
    onEditor(finish);
    const std::size_t before = host->boxes().size();
    Form1b->Button15Click(nullptr);
    EXPECT_TRUE(boxesSince(before).empty());
    EXPECT_FALSE(Form1b->Button15->Enabled());
    EXPECT_TRUE(Form1b->Button24->Enabled());
}

// A quote added under automatic costing leaves the editor's costing choice behind; a later edit of
// another quote under manual costing keeps its typed costs (the film row honours either editor's
// choice).
TEST_F(GuidedCloseTest, AQuoteAddedEarlierLeavesNoCostingChoiceBehind) {
    onEditor([](TForm48& f) {
        EXPECT_TRUE(f.RadioButton1->Checked());
        finish(f);
    });
    host->answer(forms::mrNo);
    Form1b->Button15Click(nullptr);
    // A precondition: unless the closed editor still holds automatic costing, the film check at
    // the end would prove nothing about leftovers.
    ASSERT_TRUE(Form48->RadioButton1->Checked());

    useItem(true, 2, "Posters");
    jobs::slotStore().slot(2).setText("ComboBox40", "1000");
    jobs::loadSlot(2);
    std::string film;
    host->onModal("Form2", [&](forms::TForm& f) {
        Form2->RadioButton2->setChecked(true);
        Form2->Edit_e1->setText("99.00");
        // Raising the quantity from 1000 to 2000 is what could reprice the film row; the typed
        // 99.00 must outlast it.
        Form2->ComboBox40->userSetText("2000");
        film = Form2->Edit_e1->Text();
        f.setModalResult(forms::mrCancel);
    });
    host->answer(forms::mrYes);
    Form2->ShowModal();
    EXPECT_EQ(film, "99.00");
}

}  // namespace
