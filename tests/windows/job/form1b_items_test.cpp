/*
 * Tests the two item lists of the job window, quotes in slots 1 to 6 and jobs in slots 7 to 12:
 * adding, editing, deleting and the buttons that follow the lists. Handlers are called directly,
 * after the answers for the editors and boxes have been queued on the host. An item lives in
 * several places at once (list entry, slot in slotStore(), include box, menu item, label and
 * button caption), and the tests check that these stay in step. A delete closes the gap by copying
 * later slots down within the same kind.
 */
#include "costing/job_totals.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "item_lists_fixture.h"
#include "jobs/item_lists.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs::SlotNumber;
using jobs::slotStore;

// Starts from the fixture's sheet and records which slot each editor was opened on. plantTotal()
// and retallied() work as a pair: the first plants a total, the second tells whether the totals
// have run since.
class ItemListsTest : public jobs_test::ItemSheetTest {
protected:
    // The guided editor closes with `result`; the slot it was opened on is recorded.
    void answerGuided(int result) {
        // Serves one opening, so a test queues as many as it expects. The slot is read while the
        // editor is up, from Form2->CurrentSlotNumber, which the guided editor shares with the run
        // details form.
        host->onModal("Form48", [this, result](forms::TForm& f) {
            guidedSlots.push_back(Form2->CurrentSlotNumber);
            f.setModalResult(result);
        });
    }
    void answerRunDetails(int result) {
        host->onModal("Form2", [this, result](forms::TForm& f) {
            runSlots.push_back(Form2->CurrentSlotNumber);
            f.setModalResult(result);
        });
    }

    static const char* const kAnother;
    // Kept apart so that a test can tell which of the two editors opened: adding fills
    // guidedSlots, editing fills runSlots.
    std::vector<int> guidedSlots, runSlots;
};

const char* const ItemListsTest::kAnother = "Do you want to add another item to be printed?";

TEST_F(ItemListsTest, AddWalksTheFreePositionsWhileTheUserWantsAnother) {
    // The number of answers is the number of questions expected. Five times Yes opens slots 1 to
    // 6, because the question follows slots 1 to 5 and the sixth leaves no position to offer.
    struct Case {
        const char* what;
        std::vector<int> answers;  // to the "add another" question; -1: closed with its close box
        std::vector<int> opened;
    };
    const Case cases[] = {
        {"Yes each time walks to slot 6, which asks nothing",
         {forms::mrYes, forms::mrYes, forms::mrYes, forms::mrYes, forms::mrYes},
         {1, 2, 3, 4, 5, 6}},
        {"a closed question goes on as Yes does", {-1, forms::mrNo}, {1, 2}},
        {"No ends", {forms::mrNo}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OK stores each item, so every case starts from a sheet with no items.
        Form1->newjob();
        guidedSlots.clear();
        const std::size_t before = host->boxes().size();
        for (std::size_t i = 0; i < c.opened.size(); ++i) answerGuided(forms::mrOk);
        // A negative entry closes the box without a button, which the second case expects to open
        // slot 2 just as Yes would.
        for (int a : c.answers) a < 0 ? host->answerDismissed() : host->answer(a);
        Form1b->Button15Click(nullptr);
        EXPECT_EQ(guidedSlots, c.opened);
        // Counted from `before`, since the host keeps the boxes of earlier cases. An extra
        // question after slot 6 or after No would show up here.
        EXPECT_EQ(host->boxes().size() - before, c.answers.size());
        for (std::size_t i = before; i < host->boxes().size(); ++i) EXPECT_EQ(host->boxes()[i].request.text, kAnother);
        EXPECT_TRUE(host->allAnswersUsed());
    }
}

TEST_F(ItemListsTest, AddTakesTheFirstFreePositionAndStopsAtCancel) {
    useItem(false, 1, "Letterheads");
    useItem(false, 2, "Cards");
    answerGuided(forms::mrCancel);
    Form1b->Button24Click(nullptr);
    // Jobs 1 and 2 are taken, so the third job position opens, which is slot 9. Cancel ends the
    // walk without the "another item" question.
    EXPECT_EQ(guidedSlots, std::vector<int>{SlotNumber(false, 3)});
    EXPECT_TRUE(newBoxTexts().empty());
    // The editor shows the job window behind itself; Cancel leaves it there.
    EXPECT_TRUE(Form1b->Visible());
}

TEST_F(ItemListsTest, AddOnFiveItemsOpensTheSixthWithoutTheQuestion) {
    // With five positions taken, the sixth is the last one. OK there has nothing more to offer, so
    // no box may appear.
    for (int k = 1; k <= 5; ++k) useItem(true, k, "Item " + std::to_string(k));
    answerGuided(forms::mrOk);
    Form1b->Button15Click(nullptr);
    EXPECT_EQ(guidedSlots, std::vector<int>{6});
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(ItemListsTest, AddOnSixItemsWarnsAndRetotalsWithoutAnEditor) {
    for (int k = 1; k <= 6; ++k) useItem(true, k, "Item " + std::to_string(k));
    Form1b->butenab();
    // The button is off with six items, but the handler is still called directly below, because it
    // has to refuse a seventh item by itself.
    EXPECT_FALSE(Form1b->Button15->Enabled());
    plantTotal();
    // Hidden first, so that the last check proves that the handler shows the window again on this
    // path too.
    Form1b->Hide();
    Form1b->Button15Click(nullptr);
    EXPECT_TRUE(guidedSlots.empty());
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"Please note you cannot have more than 6 items to be printed"});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);
    EXPECT_TRUE(retallied());
    EXPECT_TRUE(Form1b->Visible());
}

TEST_F(ItemListsTest, AddSeedsTheGuidedMarkupOfTheKindFromTheSettings) {
    Form4->Edit170->setText("42.5");
    // All four cells start at a value other than the setting. Adding a quote must change the e, f
    // and g cells to 42.5 and leave the c cell at 1.00; adding a job then sets the c cell.
    // Cancelling the editor does not undo this.
    for (forms::TEdit* cell : {Form48->Edit_e14m, Form48->Edit_f14m, Form48->Edit_g14m, Form48->Edit_c14m})
        cell->setText("1.00");
    answerGuided(forms::mrCancel);
    Form1b->Button15Click(nullptr);
    EXPECT_EQ(Form48->Edit_e14m->Text(), "42.5");
    EXPECT_EQ(Form48->Edit_f14m->Text(), "42.5");
    EXPECT_EQ(Form48->Edit_g14m->Text(), "42.5");
    EXPECT_EQ(Form48->Edit_c14m->Text(), "1.00");
    answerGuided(forms::mrCancel);
    Form1b->Button24Click(nullptr);
    EXPECT_EQ(Form48->Edit_c14m->Text(), "42.5");
}

TEST_F(ItemListsTest, EditWithoutASelectionWarnsAndDoesNothingElse) {
    // Both lists hold an item, so the warning is due to the missing selection and not to an empty
    // list.
    useItem(true, 1, "Flyers");
    useItem(false, 1, "Flyers");
    for (bool quote : {true, false}) {
        plantTotal();
        (quote ? Form1b->ListBox1 : Form1b->ListBox2)->setItemIndex(-1);
        quote ? Form1b->Button16Click(nullptr) : Form1b->Button25Click(nullptr);
        EXPECT_EQ(host->boxes().back().request.text,
                  quote ? "Please select a quote to be edited" : "Please select a job to be edited");
        EXPECT_FALSE(retallied());
        EXPECT_TRUE(runSlots.empty());
    }
}

TEST_F(ItemListsTest, EditOpensTheSelectedSlotAndRetotalsAfterOkAndCancel) {
    useItem(true, 1, "Flyers");
    useItem(true, 2, "Posters");
    useItem(false, 1, "Cards");
    for (int result : {forms::mrOk, forms::mrCancel}) {
        SCOPED_TRACE(result);
        runSlots.clear();
        // List positions count from 0 and slots from 1, so index 1 opens quote slot 2. In the job
        // list below, index 0 opens slot 7.
        Form1b->ListBox1->setItemIndex(1);
        plantTotal();
        answerRunDetails(result);
        Form1b->Button16Click(nullptr);
        EXPECT_EQ(runSlots, std::vector<int>{2});
        // The totals run after Cancel as well as after OK, unlike the refused edit without a
        // selection, which leaves them alone.
        EXPECT_TRUE(retallied());
    }
    runSlots.clear();
    Form1b->ListBox2->setItemIndex(0);
    answerRunDetails(forms::mrCancel);
    Form1b->Button25Click(nullptr);
    EXPECT_EQ(runSlots, std::vector<int>{SlotNumber(false, 1)});
}

TEST_F(ItemListsTest, ButtonsFollowTheListCounts) {
    Form1b->butenab();
    for (forms::TButton* b : {Form1b->Button16, Form1b->Button23, Form1b->Button25, Form1b->Button26, Form1b->Button14})
        EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(Form1b->Button15->Enabled());
    EXPECT_TRUE(Form1b->Button24->Enabled());
    useItem(true, 1, "Flyers");
    // Switched off by hand, so that finding it on below proves that butenab() sets it once there
    // is an item.
    Form1b->Button8->setEnabled(false);
    Form1b->butenab();
    for (forms::TButton* b : {Form1b->Button15, Form1b->Button16, Form1b->Button23, Form1b->Button14, Form1b->Button8})
        EXPECT_TRUE(b->Enabled()) << b->Name();
    // Each kind follows its own list: one quote brings on the quote buttons, while the job buttons
    // wait for a job.
    EXPECT_FALSE(Form1b->Button25->Enabled());
    for (int k = 1; k <= 6; ++k) useItem(false, k, "Job " + std::to_string(k));
    Form1b->butenab();
    EXPECT_FALSE(Form1b->Button24->Enabled());
    EXPECT_TRUE(Form1b->Button26->Enabled());
}

TEST_F(ItemListsTest, CheckbTicksTheJobBoxesOfTheJobListAndLeavesTheQuotes) {
    tick(SlotNumber(true, 2));
    // Three entries without ticks, then a tick on job 5 and a visible Job51 beyond the end of the
    // list. checkb() must tick jobs 1 to 3 and clear what lies past them, while quote 2 keeps its
    // tick although no list entry backs it.
    for (int k = 1; k <= 3; ++k) Form1b->ListBox2->Items().Add("Job " + std::to_string(k));
    tick(SlotNumber(false, 5));
    Form1->Job51->setVisible(true);
    Form1b->checkb();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const jobs::ItemControls job = jobs::itemControls(SlotNumber(false, k));
        EXPECT_EQ(job.includeBox->Checked(), k <= 3);
        EXPECT_EQ(job.editMenuItem->Visible(), k <= 3);
        EXPECT_EQ(jobs::slotPresent(SlotNumber(true, k)), k == 2);
    }
}

TEST_F(ItemListsTest, TheFreeCaptionIsTheOneTestOfAFreePosition) {
    const std::pair<int, const char*> rows[] = {
        {1, "Show Quote 1..."}, {2, "Show Quote 2..."}, {3, "Show Quote 3..."}, {4, "Show Quote 4..."},
        {5, "Show Quote 5..."}, {6, "Show Quote 6..."}, {7, "Show Job 1..."},   {8, "Show Job 2..."},
        {9, "Show Job 3..."},   {10, "Show Job 4..."},  {11, "Show Job 5..."},  {12, "Show Job 6..."},
    };
    for (const auto& [slot, caption] : rows) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(jobs::freeCaption(slot), caption);
        EXPECT_TRUE(jobs::positionFree(slot));
        tick(slot);
        // A tick does not take a position; only a changed caption on the show button does. Code
        // that frees a position must therefore put the caption back.
        EXPECT_TRUE(jobs::positionFree(slot));
        jobs::itemControls(slot).showButton->setCaption("Flyers...");
        EXPECT_FALSE(jobs::positionFree(slot));
    }
}

// Slots whose every field differs, so that a move shows where each came from. They hold no prices,
// so the sheet is not re-totalled.
class DeleteItemTest : public ItemListsTest {
protected:
    DeleteItemTest() {
        Form1->RetallyEnabled = false;
        // Must come before the loop, which overwrites the names and companies that fillSlots()
        // wrote.
        fillSlots();
        // The shipping lines rebuilt after a delete would price the awkward texts' companies; the
        // slots name none, so the moves alone are tested.
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            // Named by slot number, not by list position, so the first job is "Item 7". After a
            // move the name tells which slot the content came from.
            slotStore().slot(s).setText("ComboBox1", "Item " + std::to_string(s));
            for (const char* company : {"ComboBox10", "ComboBox53", "ComboBox54"})
                slotStore().slot(s).setText(company, "N.A.");
        }
    }
    void use(bool quote, int count) {
        // Enters each item under the name its slot already holds, so that list and store agree
        // from the start.
        for (int k = 1; k <= count; ++k) useItem(quote, k, slotStore().slot(SlotNumber(quote, k)).text("ComboBox1"));
    }
    // The index counts from 0, and the answer to the delete question has to be queued before the
    // call.
    static void remove(bool quote, int index) {
        (quote ? Form1b->ListBox1 : Form1b->ListBox2)->setItemIndex(index);
        quote ? Form1b->Button23Click(nullptr) : Form1b->Button26Click(nullptr);
    }
};

TEST_F(DeleteItemTest, DeletingTheOnlyQuoteFreesItsPosition) {
    use(true, 1);
    // Switched on by hand, so that the check below proves that deleting the last item turns it
    // off.
    Form1b->Button14->setEnabled(true);
    host->answer(forms::mrYes);
    remove(true, 0);
    EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete the Item 1 Quote?");
    EXPECT_TRUE(entries(true).empty());
    EXPECT_FALSE(Form1b->CheckBox6->Checked());
    EXPECT_FALSE(Form1->Quote11->Visible());
    EXPECT_EQ(Form1b->Button17->Caption(), "Show Quote 1...");
    EXPECT_EQ(Form1b->Label150->Caption(), "1.");
    for (forms::TEdit* total : {Form1b->Edit106, Form1b->Edit107, Form1b->Edit108}) EXPECT_EQ(total->Text(), "0.00");
    for (forms::TButton* b : {Form1b->Button16, Form1b->Button23, Form1b->Button14}) EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(Form1->JobSheetModified);
}

TEST_F(DeleteItemTest, DeletingAMiddleQuoteMovesTheLaterSlotsDown) {
    use(true, 3);
    // A copy of all slots, taken before the delete overwrites them. Here before[k - 1] is slot k,
    // so before[k] is the slot that should move into it.
    const auto before = slotStore().Slots;
    // The flag of slot 4 is set. It has to travel with its slot and be found at index 2, slot 3,
    // afterwards.
    slotStore().SlotFreshDefaults = {false, false, false, true, false, false};
    host->answer(forms::mrYes);
    remove(true, 1);
    EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete the Item 2 Quote?");
    // Runs to 5 although only three quotes are in use: the shift covers all later quote slots, not
    // just the taken ones.
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        jobs::ItemSlot expected = before[static_cast<std::size_t>(k)];
        // A quote slot keeps its own job-column cells of rows 15 and 14m.
        for (const char* kept : {"Edit_c15", "Edit_c14m"})
            expected.setText(kept, before[static_cast<std::size_t>(k - 1)].text(kept));
        EXPECT_EQ(slotStore().slot(k), expected);
    }
    EXPECT_EQ(slotStore().slot(1), before[0]);
    // Slot 6 has no later quote to take over, so it keeps its content. Position 3 is the one that
    // becomes free, as its caption and label show below.
    EXPECT_EQ(slotStore().slot(6), before[5]);
    EXPECT_TRUE(slotStore().SlotFreshDefaults[2]);
    EXPECT_EQ(entries(true), (std::vector<std::string>{"Item 1", "Item 3"}));
    EXPECT_EQ(Form1->Quote11->Caption(), "Item 1");
    EXPECT_EQ(Form1->Quote21->Caption(), "Item 3");
    EXPECT_EQ(Form1b->Label96->Caption(), "2. Item 3");
    EXPECT_EQ(Form1b->CheckBox7->Caption(), "Item 3");
    EXPECT_TRUE(Form1b->CheckBox7->Checked());
    EXPECT_FALSE(Form1b->CheckBox8->Checked());
    EXPECT_FALSE(Form1->Quote31->Visible());
    EXPECT_EQ(Form1b->Button18->Caption(), "Show Quote 3...");
    EXPECT_EQ(Form1b->Label97->Caption(), "3.");
    EXPECT_EQ(Form1b->ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(Form1b->Button23->Enabled());

    // The delete cleared the selection but left the button on, so a second press gets the error
    // instead of a question.
    Form1b->Button23Click(nullptr);
    EXPECT_EQ(host->boxes().back().request.text, "Please select a Quote to Delete.");
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    Form1b->Button26Click(nullptr);
    EXPECT_EQ(host->boxes().back().request.text, "Please select a Job to Delete.");
}

TEST_F(DeleteItemTest, DeletingTheFirstJobMovesTheSecondWholeButTheQuoteCells) {
    use(false, 2);
    // A reference, so that the two flags below are written into the store. job1 and moved are
    // copies, because the delete overwrites slot 7.
    jobs::ItemSlot& job2 = slotStore().slot(8);
    job2.setFlag("RadioButton7", false);
    job2.setFlag("RadioButton8", true);
    const jobs::ItemSlot job1 = slotStore().slot(7);
    const jobs::ItemSlot moved = job2;
    host->answer(forms::mrYes);
    remove(false, 0);
    EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete the Item 7 Job?");
    const jobs::ItemSlot& now = slotStore().slot(7);
    for (const char* field : {"ComboBox21", "Edit8", "ComboBox1", "Edit_c14", "memo1"})
        EXPECT_EQ(now.text(field), moved.text(field)) << field;
    EXPECT_FALSE(now.flag("RadioButton7"));
    EXPECT_TRUE(now.flag("RadioButton8"));
    // The mirror image of the quote case: a job slot keeps its own e, f and g cells of rows 15 and
    // 14m, and everything else checked here comes from slot 8.
    for (const char* kept : {"Edit_e15", "Edit_f15", "Edit_g15", "Edit_e14m", "Edit_f14m", "Edit_g14m"})
        EXPECT_EQ(now.text(kept), job1.text(kept)) << kept;
    EXPECT_EQ(entries(false), std::vector<std::string>{"Item 8"});
    EXPECT_EQ(Form1b->Label84->Caption(), "1. Item 8");
    EXPECT_EQ(Form1b->Label101->Caption(), "2.");
    EXPECT_EQ(Form1b->Edit105->Text(), "0.00");
    EXPECT_TRUE(Form1b->Button25->Enabled());
}

TEST_F(DeleteItemTest, DeletingTheSixthQuoteMovesNothing) {
    use(true, 6);
    const auto before = slotStore().Slots;
    host->answer(forms::mrYes);
    remove(true, 5);
    // Nothing moves and nothing is wiped: slot 6 still holds its old item. Only the list, the tick
    // and the caption say that the position is free.
    EXPECT_EQ(slotStore().Slots, before);
    EXPECT_EQ(entries(true).size(), 5u);
    EXPECT_EQ(Form1b->Button6->Caption(), "Show Quote 6...");
    EXPECT_FALSE(Form1b->CheckBox11->Checked());
    EXPECT_TRUE(Form1b->CheckBox10->Checked());
}

TEST_F(ItemListsTest, DeleteAnsweredNoOrClosedChangesNothingButRetotals) {
    useItem(true, 1, "Flyers");
    useItem(true, 2, "Posters");
    // Totals are run once before the snapshot, so that the re-totalling after each answer finds
    // nothing new to write into the slots being compared.
    costing::est_tally();
    const auto before = slotStore().Slots;
    for (int answer : {int(forms::mrNo), -1}) {
        SCOPED_TRACE(answer);
        plantTotal();
        answer < 0 ? host->answerDismissed() : host->answer(answer);
        Form1b->ListBox1->setItemIndex(1);
        Form1b->Button23Click(nullptr);
        EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete the Posters Quote?");
        EXPECT_EQ(slotStore().Slots, before);
        EXPECT_EQ(entries(true), (std::vector<std::string>{"Flyers", "Posters"}));
        EXPECT_EQ(Form1b->ListBox1->ItemIndex(), 1);
        EXPECT_EQ(Form1b->Button20->Caption(), "Posters...");
        EXPECT_TRUE(Form1b->CheckBox7->Checked());
        EXPECT_TRUE(retallied());
        EXPECT_FALSE(Form1->JobSheetModified);
    }
}

TEST_F(DeleteItemTest, TheShiftRoutinesMoveTheirOwnPairOfSlots) {
    using Shift = void (TForm1b::*)();
    // Each pair is source, then target. No routine moves slot 7 to 6, since that would turn a job
    // into a quote. A delete has to use them in rising order: 4 to 3 before 3 to 2 would overwrite
    // slot 3 before it was copied.
    const std::pair<Shift, std::pair<int, int>> shifts[] = {
        {&TForm1b::p2to1p, {2, 1}},     {&TForm1b::p3to2p, {3, 2}},   {&TForm1b::p4to3p, {4, 3}},
        {&TForm1b::p5to4p, {5, 4}},     {&TForm1b::p6to5p, {6, 5}},   {&TForm1b::p8to7p, {8, 7}},
        {&TForm1b::p9to8p, {9, 8}},     {&TForm1b::p10to9p, {10, 9}}, {&TForm1b::p11to10p, {11, 10}},
        {&TForm1b::p12to11p, {12, 11}},
    };
    for (const auto& [shift, pair] : shifts) {
        SCOPED_TRACE(pair.first);
        // Filled afresh each round, because the previous shift left two slots with the same
        // content and a wrong source could go unnoticed.
        fillSlots();
        const auto before = slotStore().Slots;
        (Form1b->*shift)();
        const auto& after = slotStore().Slots;
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            // The target is the one slot allowed to change. The source is compared too, so a shift
            // copies its slot and does not empty it.
            if (s == pair.second) continue;
            EXPECT_EQ(after[static_cast<std::size_t>(s - 1)], before[static_cast<std::size_t>(s - 1)]) << s;
        }
        EXPECT_EQ(after[static_cast<std::size_t>(pair.second - 1)].text("ComboBox1"),
                  before[static_cast<std::size_t>(pair.first - 1)].text("ComboBox1"));
    }
}

}  // namespace
