/*
 * Plays a user's widget actions as one coroutine that a test awaits, each step waiting for the
 * window, box or list change the next one relies on.
 */
#include "saved_jobs.h"

#include "journey_parts.h"

#include "forms/std_controls.h"
#include "windows/job/form10.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

namespace journeys {

using journey::Driver;
using journey::Journey;

Journey jobFromQuote(Driver& d, const QString& company, const QString& fileName, int run) {
    d.menu(*Form1, {"File", "New Quote/Job..."});
    co_await d.shown(*Form1b);
    d.type(*Form1b->Edit2, company);
    d.type(*Form1b->Edit23, "Ann");
    d.type(*Form1b->Edit4, "555 0101");
    d.click(*Form1b->Button15);
    co_await enterItem(d, kLetterheads);
    co_await d.shown(*Form1b);

    d.menu(*Form1, {"Quotes", "Copy Details from Quotes to Job Sheets..."});
    co_await d.shown(*Form10);
    // The run counts from 0 and must be below the number of entries in this choice: 2 picks the
    // third.
    const forms::TComboBox& runs = *Form10->runChoice(1);
    d.chooseFromList(Driver::widget(runs), QString::fromStdString(runs.Items()[run]));
    co_await d.idle();
    d.click(*Form10->Button1);
    co_await d.hidden(*Form10);
    co_await d.box();
    // Searching back from position 0 can match only at the start, so the rest of the question may
    // vary.
    EXPECT_EQ(d.boxText().rfind("Would you like to lock the costing details", 0), 0u) << d.boxText();
    d.answer("No");
    // The copy shows in the list some time after the answer, so saving waits for it; otherwise the
    // file could lack the job item.
    co_await d.until([] { return Form1b->ListBox2->Items().Count() == 1; }, "the job item");
    EXPECT_EQ(Form1b->ListBox2->Items().Count(), 1);
    EXPECT_EQ(Form1b->ComboBox4->Text(), "Work in Progress");

    co_await saveSheet(d, fileName);
    d.click(*Form1b->Button29);
    co_await d.hidden(*Form1b);
}

}  // namespace journeys
