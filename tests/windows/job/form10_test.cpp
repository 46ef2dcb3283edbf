/*
 * Runs the copying of quote items to job items end to end: the sheet's own handler opens the copy
 * window, a scripted host plays the user, and the tests then read slots, sheet controls and
 * message boxes. Slots live in one shared store, so a test's setup, the copy and its checks all
 * see the same data. Setup and the queued answer to the lock question must come before copy(),
 * since the whole modal exchange is over when it returns. Anything about the open window has to be
 * read inside the callback given to copy().
 */
#include "windows/job/form10.h"
#include "costing/item_cells.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "item_lists_fixture.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/quote_copy.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using jobs::SlotNumber;
using jobs::slotStore;

// Gives the live slot of quote item k, counted from 1; the first argument of SlotNumber separates
// quote (true) from job (false). Being a reference, it writes through to the shared store and also
// sees what a later copy does to it.
jobs::ItemSlot& quoteSlot(int k) { return slotStore().slot(SlotNumber(true, k)); }
jobs::ItemSlot& jobSlot(int k) { return slotStore().slot(SlotNumber(false, k)); }

// Quote items 1 to 3 on a new sheet, each run with its own quantity and price.
class QuoteCopyTest : public jobs_test::ItemSheetTest {
protected:
    // Every value encodes its run and item, so a copy from the wrong place shows at once: run 2 of
    // item 3 has quantity 2003 and price 203.00.
    QuoteCopyTest() {
        for (int k = 1; k <= 3; ++k) {
            useItem(true, k, "Quote item " + std::to_string(k));
            // Indexed by run - 1. The quantity fields are not numbered in sequence, so the names
            // are listed rather than computed.
            const char* const quantities[3] = {"ComboBox40", "ComboBox42", "ComboBox43"};
            const char* const prices[3] = {"Edit9", "Edit10", "Edit11"};
            for (int run = 1; run <= 3; ++run) {
                quoteSlot(k).setText(quantities[run - 1], std::to_string(1000 * run + k));
                quoteSlot(k).setText(prices[run - 1], std::to_string(100 * run + k) + ".00");
            }
        }
        Form1b->butenab();
    }

    // The copy window opens; `choose` makes the choices, then "OK" is pressed, and "Cancel" when the
    // window stayed open.
    void copy(const std::function<void()>& choose) {
        // The handler must be registered before the button handler below, which opens the window.
        // It works on the global Form10 rather than on the form passed in.
        host->onModal("Form10", [choose](forms::TForm&) {
            choose();
            Form10->Button1->userClick();
            // A refused OK leaves the result at mrNone. Cancel then ends the modal loop, so a case
            // that expects a refusal still returns to its checks.
            if (Form10->ModalResult() == forms::mrNone) Form10->Button2->userClick();
        });
        Form1b->Button14Click(nullptr);
    }
    // Picks the same run, counted from 1, in each row that is enabled. The item lists have no
    // prompt entry, so run 3 is index 2, unlike the lists for adjustments and discount.
    static void pickRuns(int run) {
        for (int k = 1; k <= jobs::kItemsPerKind; ++k)
            if (Form10->runChoice(k)->Enabled()) Form10->runChoice(k)->userSelect(run - 1);
    }
    // The adjustments (or discounts) of quote runs 1 to 3.
    static void runTotals(const char* a, const char* b, const char* c, bool discount) {
        (discount ? Form1b->Edit33 : Form1b->Edit30)->setText(a);
        (discount ? Form1b->Edit34 : Form1b->Edit31)->setText(b);
        (discount ? Form1b->Edit35 : Form1b->Edit32)->setText(c);
    }
};

// Each case varies either the adjustments or the discounts of the three runs. Equal values leave a
// disabled choice that shows the common value; differing values give an enabled list with a prompt
// at index 0 and the runs at 1 to 3.
TEST_F(QuoteCopyTest, TheTotalsChoicesOfferWhatTheQuoteRunsDiffer) {
    struct Case {
        const char* what;
        bool discount;
        std::array<const char*, 3> runs;
        std::function<void(forms::TComboBox*)> choose;
        std::vector<std::string> boxes;  // shown after the choices are made
        const char* result;              // in the job run's field; nullptr: not copied
    };
    // Index 0 is the prompt, so pick(3) on 0.00, 0.00, 10.00 takes the third run's 10.00, and
    // pick(0) counts as no choice.
    const auto pick = [](int i) { return [i](forms::TComboBox* c) { c->userSelect(i); }; };
    // Typed text need not be in the list: a number is accepted and reaches the job field as typed,
    // 12.5 and not 12.50.
    const auto type = [](const char* t) { return [t](forms::TComboBox* c) { c->userSetText(t); }; };
    const auto none = [](forms::TComboBox*) {};
    // This question comes only after OK has accepted the choices, so seeing it alone proves that
    // no check refused them.
    const char* const lock = "Would you like to lock the costing details";
    const Case cases[] = {
        {"same adjustments", false, {"0.00", "0.00", "0.00"}, none, {lock}, "0.00"},
        {"adjustments picked", false, {"5.00", "0.00", "0.00"}, pick(1), {lock}, "5.00"},
        {"adjustments not picked",
         false,
         {"5.00", "0.00", "0.00"},
         none,
         {"Please select a run option for Adjustments"},
         nullptr},
        {"adjustments' Please Select... picked",
         false,
         {"5.00", "0.00", "0.00"},
         pick(0),
         {"Please select a run option for Adjustments"},
         nullptr},
        {"adjustments typed", false, {"5.00", "0.00", "0.00"}, type("12.5"), {lock}, "12.5"},
        {"adjustments not a number",
         false,
         {"5.00", "0.00", "0.00"},
         type("abc"),
         {"Invalid Input for Adjustments"},
         nullptr},
        {"same discounts", true, {"2.50", "2.50", "2.50"}, none, {lock}, "2.50"},
        {"discount picked", true, {"0.00", "0.00", "10.00"}, pick(3), {lock}, "10.00"},
        {"discount not picked",
         true,
         {"0.00", "0.00", "10.00"},
         none,
         {"Please select a run option for Discount"},
         nullptr},
        {"discount's Please Select... picked",
         true,
         {"0.00", "0.00", "10.00"},
         pick(0),
         {"Please select a run option for Discount"},
         nullptr},
        {"discount not a number",
         true,
         {"0.00", "0.00", "10.00"},
         type("abc"),
         {"Invalid Input for Discount"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other kind is made equal in all runs, which clears what an earlier case left there
        // and keeps its choice from asking for a selection of its own.
        runTotals("0.00", "0.00", "0.00", !c.discount);
        runTotals(c.runs[0], c.runs[1], c.runs[2], c.discount);
        forms::TEdit* job = c.discount ? Form1b->Edit45 : Form1b->Edit44;
        // A text no copy would produce, so an untouched field can be told from one that was set to
        // 0.00.
        job->setText("planted");
        // The host keeps the boxes of earlier cases, so only those from this index on belong to
        // the present one.
        const std::size_t before = host->boxes().size();
        std::vector<std::string> listed;
        bool enabled = true;
        // Only cases that are accepted reach the lock question, so only they queue an answer.
        if (c.result) host->answer(forms::mrNo);
        copy([&] {
            forms::TComboBox* choice = c.discount ? Form10->ComboBox8 : Form10->ComboBox7;
            // Read before any choice is made, while the list and text are still as the window set
            // them up.
            enabled = choice->Enabled();
            for (int i = 0; i < choice->Items().Count(); ++i) listed.push_back(choice->Items()[i]);
            // A disabled choice has an empty list and carries its value as text, so the expected
            // single entry comes from here.
            if (!enabled) listed.push_back(choice->Text());
            // The item rows must be settled first; otherwise OK could stop at one of them and the
            // message would not be about the totals.
            pickRuns(1);
            c.choose(choice);
        });
        std::vector<std::string> shown;
        for (std::size_t i = before; i < host->boxes().size(); ++i) shown.push_back(host->boxes()[i].request.text);
        EXPECT_EQ(shown, c.boxes);
        // One side of each comparison is made a std::string so that the texts are compared, not
        // the pointers.
        const bool same = c.runs[0] == std::string(c.runs[1]) && c.runs[1] == std::string(c.runs[2]);
        EXPECT_EQ(enabled, !same);
        if (same) {
            EXPECT_EQ(listed, std::vector<std::string>{c.runs[0]});
        } else {
            EXPECT_EQ(listed, (std::vector<std::string>{"Please Select...", c.runs[0], c.runs[1], c.runs[2]}));
        }
        EXPECT_EQ(job->Text(), c.result ? c.result : "planted");
    }
}

// A run must come from the list. Text typed into a row draws a message straight away, and OK
// refuses it again with a different one.
TEST_F(QuoteCopyTest, ATypedRunChoiceIsRefusedAtOnceAndAgainOnOk) {
    const std::size_t before = host->boxes().size();
    forms::TWinControl* focused = nullptr;
    copy([&] {
        // Index 2 is run 3 of item 1: 1000 * 3 + 1 = 3001 and 100 * 3 + 1 = 301.00.
        EXPECT_EQ(Form10->runChoice(1)->Items()[2], "Run = 3001 Cost = 301.00");
        pickRuns(2);
        // A sound number, but not an entry of quote 3's list, so it is refused although "12.5" is
        // accepted for adjustments.
        Form10->ComboBox3->userSetText("2500");
        Form10->Button1->userClick();
        // The focus has to be caught here, because copy() goes on to press OK again and then
        // Cancel.
        focused = Form10->ActiveControl();
    });
    std::vector<std::string> shown;
    for (std::size_t i = before; i < host->boxes().size(); ++i) shown.push_back(host->boxes()[i].request.text);
    // The first message comes from typing, the second from the OK in the callback, the third from
    // the OK that copy() presses itself.
    EXPECT_EQ(shown, (std::vector<std::string>{"Invalid Input for Quote 3",
                                               "Please select a run option for Quote 3 from the Drop Down List",
                                               "Please select a run option for Quote 3 from the Drop Down List"}));
    EXPECT_EQ(focused, Form10->ComboBox3);
}

// Run 3 of quote 1 must land in the fields of the job's single run, while the fields of all three
// runs are also carried over under their own names.
TEST_F(QuoteCopyTest, TheChosenRunBecomesTheJobRun) {
    jobs::ItemSlot& quote = quoteSlot(1);
    // Each row pairs a job field with the quote field that feeds it for run 3. The values all
    // differ, so a crossed pair fails. These are slot fields; Form1b's controls of the same names
    // are separate.
    const struct {
        const char* job;
        const char* run3;
        const char* value;
    } runFields[] = {{"ComboBox21", "ComboBox43", "3500"}, {"Edit8", "Edit11", "303.00"},
                     {"Edit26d", "Edit26c", "7.5"},        {"Edit35", "Edit32", "31.00"},
                     {"Edit33", "Edit31", "32.00"},        {"Edit37", "Edit36", "33.00"}};
    for (const auto& f : runFields) quote.setText(f.run3, f.value);
    const std::vector<std::string> keys = costing::CostCells::rowKeys();
    // The value carries the position of its key, so the key at index 4 gets 4.25 and two swapped
    // rows would be noticed. Key 20 is left out both here and in the check.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != "20") quote.setText("Edit_g" + keys[i], std::to_string(i) + ".25");
    // Runs 1 and 2 get values unlike those of run 3, so a job run filled from the wrong run cannot
    // match.
    const std::pair<const char*, const char*> shared[] = {{"ComboBox40", "1500"}, {"ComboBox42", "2500"},
                                                          {"Edit9", "101.00"},    {"Edit10", "202.00"},
                                                          {"Edit26", "2.5"},      {"Edit26b", "5"}};
    for (const auto& [field, value] : shared) quote.setText(field, value);
    host->answer(forms::mrYes);
    copy([] {
        // Every row needs a run before OK is accepted; the next line then moves item 1 alone to
        // run 3, at index 2.
        pickRuns(1);
        Form10->ComboBox1->userSelect(2);
    });
    const jobs::ItemSlot& job = jobSlot(1);
    for (const auto& f : runFields) EXPECT_EQ(job.text(f.job), f.value) << f.job;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != "20") {
            EXPECT_EQ(job.text("Edit_c" + keys[i]), std::to_string(i) + ".25") << keys[i];
        }
    }
    for (const char* field :
         {"ComboBox40", "ComboBox42", "ComboBox43", "Edit9", "Edit10", "Edit11", "Edit26", "Edit26b", "Edit26c"})
        EXPECT_EQ(job.text(field), quote.text(field)) << field;
    EXPECT_EQ(Form1b->Edit109->Text(), Form1b->Edit108->Text());
    // The price of run 3 set above, not the 101.00 or 202.00 of the other runs.
    EXPECT_EQ(Form1b->Edit109->Text(), "303.00");
    // The job side follows the quote side: an empty job list takes the quote entries.
    EXPECT_EQ(entries(false), (std::vector<std::string>{"Quote item 1", "Quote item 2", "Quote item 3"}));
    EXPECT_TRUE(Form1->Job11->Visible());
    EXPECT_FALSE(Form1->Job41->Visible());
    EXPECT_EQ(Form1b->Label84->Caption(), "1. Quote item 1");
    EXPECT_EQ(Form1b->Button4->Caption(), "Quote item 2...");
    EXPECT_TRUE(Form1b->CheckBox3->Checked());
    EXPECT_TRUE(Form1b->Button25->Enabled());
}

// An unticked quote has no run to choose, so its job slot takes the notes, name and other shared
// fields but keeps its own run, costs and costing buttons. The planted job values below make
// either kind of mistake visible.
TEST_F(QuoteCopyTest, AnUntickedQuoteGivesItsSharedFieldsOnly) {
    useItem(false, 1, "Job item 1");
    useItem(false, 2, "Job item 2");
    tick(SlotNumber(true, 2), false);
    jobs::ItemSlot& job2 = jobSlot(2);
    job2.setText("ComboBox21", "777");
    job2.setText("Edit8", "7.77");
    job2.setText("Edit_c5", "5.55");
    job2.setText("Edit_e15", "e15 of job 2");
    job2.setFlag("RadioButton7", false);
    job2.setFlag("RadioButton8", true);
    quoteSlot(2).setText("memo1", "notes of quote 2");
    // Set to the opposite of the job's flag; if both began equal, the check after the copy would
    // pass without any copying.
    quoteSlot(2).setFlag("Toggle3", !job2.flag("Toggle3"));
    quoteSlot(2).SpinEdit1 = 61;
    Form1b->Edit102->setText("99.99");
    // A copy by value, since the slot reference would follow any change the lock answer made to
    // this quote.
    const jobs::SlotFlags quoteFlags = quoteSlot(2).Flags;
    bool rowEnabled = true;
    host->answer(forms::mrYes);
    copy([&] {
        // The row's state can be seen only while the window is open. pickRuns then passes over the
        // disabled row, and OK goes through without a run for quote 2.
        rowEnabled = Form10->ComboBox2->Enabled() || Form10->Label2->Enabled();
        pickRuns(1);
    });
    EXPECT_FALSE(rowEnabled);
    EXPECT_EQ(job2.text("memo1"), "notes of quote 2");
    EXPECT_EQ(job2.text("ComboBox1"), "Quote item 2");
    EXPECT_EQ(job2.flag("Toggle3"), quoteSlot(2).flag("Toggle3"));
    EXPECT_EQ(job2.SpinEdit1, 61);
    EXPECT_EQ(job2.text("ComboBox21"), "777");
    EXPECT_EQ(job2.text("Edit8"), "7.77");
    EXPECT_EQ(job2.text("Edit_c5"), "5.55");
    EXPECT_EQ(job2.text("Edit_e15"), "e15 of job 2");
    EXPECT_FALSE(job2.flag("RadioButton7"));
    EXPECT_TRUE(job2.flag("RadioButton8"));
    EXPECT_EQ(quoteSlot(2).Flags, quoteFlags);
    EXPECT_FALSE(Form1b->CheckBox2->Checked());
    EXPECT_NE(Form1b->Edit105->Text(), "99.99");
    EXPECT_TRUE(Form1b->CheckBox1->Checked());
    EXPECT_TRUE(Form1b->CheckBox3->Checked());
}

// Yes locks and No makes automatic, on both the quote and the job side; closing the question
// leaves the flags as they were. Item 2 is unticked and must keep its setting in all three cases.
TEST_F(QuoteCopyTest, TheLockQuestionSetsTheCostingOfTheTickedItemsOnly) {
    struct Case {
        int answer;  // -1: closed with its close box
        bool changes;
        bool locked;
    };
    for (const Case& c : {Case{forms::mrYes, true, true}, Case{forms::mrNo, true, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.answer);
        // Done anew for each case, as the end of the loop ticks the item again.
        tick(SlotNumber(true, 2), false);
        for (int k : {1, 2}) {
            quoteSlot(k).setFlag("RadioButton1", k == 1);
            quoteSlot(k).setFlag("RadioButton2", k == 2);
            jobSlot(k).setFlag("RadioButton7", k == 1);
            jobSlot(k).setFlag("RadioButton8", k == 2);
        }
        // Item 1 starts automatic, item 2 locked; a change shows on item 1 whatever the answer.
        if (c.answer == forms::mrNo) {
            // No sets item 1 to automatic, so it has to start locked here; otherwise the expected
            // flags would be there before the copy.
            quoteSlot(1).setFlag("RadioButton1", false);
            quoteSlot(1).setFlag("RadioButton2", true);
            jobSlot(1).setFlag("RadioButton7", false);
            jobSlot(1).setFlag("RadioButton8", true);
        }
        // Whole flag sets taken by value before the copy, so the dismissed case can show that no
        // flag moved, not just the costing ones.
        const jobs::SlotFlags quote1 = quoteSlot(1).Flags, job1 = jobSlot(1).Flags;
        // The -1 is only this table's marker and must not reach the host as an answer; it selects
        // the dismissal instead.
        c.answer < 0 ? host->answerDismissed() : host->answer(c.answer);
        copy([] { pickRuns(1); });
        if (c.changes) {
            EXPECT_EQ(quoteSlot(1).flag("RadioButton1"), !c.locked);
            EXPECT_EQ(quoteSlot(1).flag("RadioButton2"), c.locked);
            EXPECT_EQ(jobSlot(1).flag("RadioButton7"), !c.locked);
            EXPECT_EQ(jobSlot(1).flag("RadioButton8"), c.locked);
        } else {
            EXPECT_EQ(quoteSlot(1).Flags, quote1);
            EXPECT_EQ(jobSlot(1).Flags, job1);
        }
        // Item 2 began locked, so the No case is the telling one: applying the answer to every
        // item would have made it automatic.
        EXPECT_FALSE(quoteSlot(2).flag("RadioButton1"));
        EXPECT_TRUE(quoteSlot(2).flag("RadioButton2"));
        EXPECT_TRUE(jobSlot(2).flag("RadioButton8"));
        tick(SlotNumber(true, 2), true);
    }
}

TEST_F(QuoteCopyTest, CancelChangesNothingButLeavesTheSheetChanged) {
    useItem(false, 1, "Job item 1");
    // A full copy of all slots, compared by value afterwards, so a change to any field of any slot
    // would fail the test.
    const auto slots = slotStore().Slots;
    const std::vector<std::string> jobs = entries(false);
    copy([] { Form10->Button2->userClick(); });
    EXPECT_EQ(slotStore().Slots, slots);
    EXPECT_EQ(entries(false), jobs);
    EXPECT_EQ(Form1b->Button1->Caption(), "Job item 1...");
    EXPECT_EQ(Form1b->Button4->Caption(), "Show Job 2...");
    EXPECT_FALSE(Form1b->CheckBox2->Checked());
    EXPECT_TRUE(Form1b->Visible());
    // Opening the window is enough to mark the sheet as changed, even though the slots compare
    // equal.
    EXPECT_TRUE(Form1->JobSheetModified);
}

// With no row asking for a run, OK goes straight to the lock question. The three job items present
// beforehand must be gone as items, though slots are still copied.
TEST_F(QuoteCopyTest, WithNoQuoteTickedEveryJobBoxIsClearedAndTheSheetRetotalled) {
    for (int k = 1; k <= 3; ++k) useItem(false, k, "Job item " + std::to_string(k));
    for (int k = 1; k <= 3; ++k) tick(SlotNumber(true, k), false);
    // Position 5 holds no quote item, yet its text is expected in job slot 5: the copy covers free
    // positions too.
    quoteSlot(5).setText("memo2", "free quote 5");
    // Has to come before the copy, so that retallied() at the end can tell whether the total was
    // worked out again.
    plantTotal();
    host->answer(forms::mrYes);
    bool anyRowAsks = false;
    copy([&] {
        // Gathered over all six positions while the window is open; one enabled row is enough to
        // turn it true.
        for (int k = 1; k <= 6; ++k) anyRowAsks = anyRowAsks || Form10->runChoice(k)->Enabled();
    });
    EXPECT_FALSE(anyRowAsks);
    EXPECT_EQ(host->boxes().back().request.text, "Would you like to lock the costing details");
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(jobs::slotPresent(SlotNumber(false, k))) << k;
    EXPECT_EQ(jobSlot(5).text("memo2"), "free quote 5");
    EXPECT_TRUE(retallied());
}

// More job items than quote items: the job positions past the quotes end free, so that Add and
// the job list agree on which positions are used.
TEST_F(QuoteCopyTest, JobPositionsPastTheQuotesEndFree) {
    // Two more job items than quotes: jobs 4 and 5 have to be freed by the copy, while position 6
    // was free all along and must stay so.
    for (int k = 1; k <= 5; ++k) useItem(false, k, "Job item " + std::to_string(k));
    // The total shown for job 4, which must fall back to 0.00 along with its item.
    Form1b->Edit97->setText("45.00");
    host->answer(forms::mrNo);
    copy([] { pickRuns(2); });
    EXPECT_EQ(entries(false), (std::vector<std::string>{"Quote item 1", "Quote item 2", "Quote item 3"}));
    EXPECT_EQ(Form1b->Button1->Caption(), "Quote item 1...");
    EXPECT_EQ(Form1b->CheckBox3->Caption(), "Quote item 3");
    EXPECT_EQ(Form1->Job21->Caption(), "Edit Quote item 2...");
    EXPECT_EQ(Form1b->Label102->Caption(), "3. Quote item 3");
    // One row for each position from 4 to 6. The control numbers follow no pattern, so the table
    // ties together the button, box, label, total and menu entry of one position.
    const struct {
        forms::TButton* button;
        forms::TCheckBox* box;
        forms::TLabel* label;
        forms::TEdit* total;
        forms::TMenuItem* menu;
        const char* caption;
        const char* boxCaption;
        const char* labelCaption;
    } freed[] = {
        {Form1b->Button5, Form1b->CheckBox4, Form1b->Label103, Form1b->Edit97, Form1->Job41, "Show Job 4...", "Job 4",
         "4."},
        {Form1b->Button3, Form1b->CheckBox5, Form1b->Label104, Form1b->Edit93, Form1->Job51, "Show Job 5...", "Job 5",
         "5."},
        {Form1b->Button7, Form1b->CheckBox12, Form1b->Label105, Form1b->Edit89, Form1->Job61, "Show Job 6...", "Job 6",
         "6."},
    };
    for (const auto& f : freed) {
        SCOPED_TRACE(f.caption);
        EXPECT_EQ(f.button->Caption(), f.caption);
        EXPECT_EQ(f.box->Caption(), f.boxCaption);
        EXPECT_FALSE(f.box->Checked());
        EXPECT_EQ(f.label->Caption(), f.labelCaption);
        EXPECT_EQ(f.total->Text(), "0.00");
        EXPECT_FALSE(f.menu->Visible());
    }
    // Run 2 was picked, and its quantity is in ComboBox42: 1000 * 2 + 2 = 2002 for item 2.
    EXPECT_EQ(jobSlot(2).text("ComboBox21"), quoteSlot(2).text("ComboBox42"));
}

}  // namespace
