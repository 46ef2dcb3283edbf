/*
 * Drives one journey through the widgets: a quote with three quantities is made, saved and
 * reopened, its second run is copied to a job sheet, and the saved job is marked Done in the job
 * list. Form1b shows first the quote and then the job, so the quoted price is read before the copy
 * and compared after it. The steps wait with co_await for the window or state that the next step
 * relies on.
 */
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "windows/job/form10.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using JobFromQuoteTest = JourneyTest;

// The quote's second run copied to the job sheet prices the job as that run; the job, saved, is
// set to Done from the main window and the job list says so.
TEST_F(JobFromQuoteTest, TheSecondRunCopiedToTheJobSheetIsPricedAsQuotedAndMarkedDone) {
    startProgram();
    auto d = driver("job_from_quote");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        // Edit18 is the second of the three fields quotePrices() reads, here the price for the
        // quantity 2500.
        const std::string secondRunPrice = Form1b->Edit18->Text();

        d.menu(*Form1, {"Quotes", "Copy Details from Quotes to Job Sheets..."});
        co_await d.shown(*Form10);
        d.step("copy window");
        const forms::TComboBox& run = *Form10->runChoice(1);
        EXPECT_GE(run.Items().Count(), 2);
        d.chooseFromList(Driver::widget(run), QString::fromStdString(run.Items()[1]));
        co_await d.idle();
        d.click(*Form10->Button1);
        co_await d.hidden(*Form10);
        co_await d.box();
        EXPECT_EQ(d.boxText().rfind("Would you like to lock the costing details", 0), 0u) << d.boxText();
        d.answer("No");
        co_await d.idle();
        co_await d.shown(*Form1b);
        d.step("copied");
        EXPECT_EQ(Form1b->ListBox2->Items().Count(), 1);
        EXPECT_EQ(Form1b->Edit16->Text(), secondRunPrice);

        co_await saveSheet(d);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the job's row");
        d.clickCell(*Form1->StringGrid1, gridRowHolding("Corner Bakery"), 1);
        d.click(*Form1->Button16);
        co_await d.settle();
        // The number of questions is left open up to three, but each must contain "Done?", so an
        // unrelated box fails the test.
        for (int k = 0; k < 3 && Driver::boxShowing(); ++k) {
            EXPECT_NE(d.boxText().find("Done?"), std::string::npos) << d.boxText();
            d.answer("Yes");
            co_await d.settle();
        }
        co_await d.until([] { return gridRowHolding("Done") > 0; }, "the job list to show Done");
        d.step("done");
        // Each search gives its first matching row, so equal rows mean that Done stands in Corner
        // Bakery's own row.
        EXPECT_EQ(gridRowHolding("Done"), gridRowHolding("Corner Bakery"));

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
