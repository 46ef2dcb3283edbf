#include "costing/job_columns.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_store.h"
#include "jobs/jobs_fixture.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jobs::slotStore;

// A new sheet in the job window, whose lists hold `quotes` and `jobs` rows.
class ItemMenusTest : public jobs_test::JobsTest {
protected:
    ItemMenusTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        Form1b->Show();
    }
    static void fillList(forms::TListBox* list, int rows) {
        list->Items().Clear();
        for (int i = 1; i <= rows; ++i) list->Items().Add("Item " + std::to_string(i));
        list->setItemIndex(-1);
    }
    // What the Run Details window showed when the script closed it.
    struct Seen {
        std::string caption;
        int quoteRow = -2, jobRow = -2;
        bool jobWindowVisible = false;
    };
    void closeWith(int modalResult, Seen& seen, const std::function<void()>& edit = {}) {
        host->onModal("TForm2", [&seen, modalResult, edit](forms::TForm& form) {
            seen.caption = form.Caption();
            seen.quoteRow = Form1b->ListBox1->ItemIndex();
            seen.jobRow = Form1b->ListBox2->ItemIndex();
            seen.jobWindowVisible = Form1b->Visible();
            if (edit) edit();
            form.setModalResult(modalResult);
        });
    }
};

TEST_F(ItemMenusTest, EachEditCommandSelectsItsRowAndOpensItsSlot) {
    struct Case {
        forms::TMenuItem* item;
        const char* caption;
        int quoteRow, jobRow;
    };
    const std::vector<Case> cases = {
        {Form1->Quote11, "Quote Details - Job 1", 0, -1},   {Form1->Quote21, "Quote Details - Job 2", 1, -1},
        {Form1->Quote61, "Quote Details - Job 6", 5, -1},   {Form1->Job11, "Job Sheet Details - Job 1", -1, 0},
        {Form1->Job61, "Job Sheet Details - Job 6", -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        fillList(Form1b->ListBox1, 6);
        fillList(Form1b->ListBox2, 6);
        Seen seen;
        closeWith(forms::mrCancel, seen);
        c.item->setEnabled(true);
        c.item->userClick();
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.quoteRow, c.quoteRow);
        EXPECT_EQ(seen.jobRow, c.jobRow);
        EXPECT_TRUE(seen.jobWindowVisible);
        EXPECT_EQ(Form2->CurrentSlotNumber, jobs::slotOfCaption(c.caption));
        // The row stays selected after the editor has closed.
        EXPECT_EQ(Form1b->ListBox1->ItemIndex(), c.quoteRow);
        EXPECT_FALSE(Form2->Visible());
    }
}

// A list shorter than the slot's position (a job file edited outside the program) selects nothing.
TEST_F(ItemMenusTest, AnEditCommandPastTheListsEndSelectsNothing) {
    fillList(Form1b->ListBox1, 2);
    Form1b->ListBox1->setItemIndex(1);
    Seen seen;
    closeWith(forms::mrCancel, seen);
    Form1->Quote51->setEnabled(true);
    Form1->Quote51->userClick();
    EXPECT_EQ(seen.caption, "Quote Details - Job 5");
    EXPECT_EQ(seen.quoteRow, -1);
}

TEST_F(ItemMenusTest, OkStoresTheItemAndRetitlesItsMenuItem) {
    fillList(Form1b->ListBox1, 2);
    Seen seen;
    closeWith(forms::mrOk, seen, [] { Form2->ComboBox1->setText("Letterheads"); });
    Form1->Quote21->setEnabled(true);
    Form1->Quote21->userClick();
    EXPECT_EQ(slotStore().slot(2).text("ComboBox1"), "Letterheads");
    EXPECT_EQ(Form1->Quote21->Caption(), "Edit Letterheads...");
    EXPECT_EQ(Form1b->ListBox1->Items()[1], "Letterheads");
    EXPECT_EQ(Form1b->ListBox1->ItemIndex(), 1);
}

// The master total ends every edit command while RetallyEnabled is set, Cancel included.
TEST_F(ItemMenusTest, CancelOfAnUnchangedItemRetotalsOnlyWhileRetallyIsEnabled) {
    forms::TEdit* price = costing::jobColumn(0).price;
    for (bool retally : {true, false}) {
        SCOPED_TRACE(retally);
        Form1->RetallyEnabled = retally;
        Seen seen;
        closeWith(forms::mrCancel, seen, [price] { price->setText("wrong"); });
        Form1->Quote11->setEnabled(true);
        Form1->Quote11->userClick();
        EXPECT_EQ(price->Text() != "wrong", retally);
    }
    Form1->RetallyEnabled = true;
}

// Every item command first clears the tool bar's hover highlight; the add, delete and copy commands
// then hand over to the job window's buttons.
TEST_F(ItemMenusTest, EveryItemCommandClearsTheToolBarHighlight) {
    for (forms::TMenuItem* item : {Form1->AddQuote1, Form1->DeleteQuote1, Form1->ConvertQuotestoJobs1, Form1->AddJob1,
                                   Form1->DeleteJob1, Form1->Quote31}) {
        SCOPED_TRACE(item->Name());
        Form1->Panel8_bMouseMove(Form1->Panel8_b, {}, 0, 0);
        ASSERT_EQ(Form1->Panel8_b->BevelOuter(), forms::TBevelCut::bvLowered);
        Seen seen;
        if (item == Form1->Quote31) closeWith(forms::mrCancel, seen);
        // Add opens the guided editor and the copy its window; the script closes both unchanged.
        for (const char* window : {"TForm48", "TForm10"})
            host->onModal(window, [](forms::TForm& form) { form.setModalResult(forms::mrCancel); });
        item->setEnabled(true);
        item->userClick();
        EXPECT_EQ(Form1->Panel8_b->BevelOuter(), forms::TBevelCut::bvNone);
    }
}

}  // namespace
