/*
 * Exercises the reset of the job window to a blank sheet, the dates worked out for it and the
 * captions of its tax rows. The fixture tests first dirty the global forms and the slot store,
 * then call the reset or one of its parts and read the same controls back. A number file has to be
 * in the data folder before a new sheet is asked for, so the fixture writes one for each test. The
 * date tests that pass in a fixed moment or day need no forms, which keeps their results
 * independent of the clock.
 */
#include "jobs/new_job.h"
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "jobs/job_dates.h"
#include "jobs/new_job_number.h"
#include "jobs/tax_captions.h"
#include "jobs_fixture.h"
#include "rtl/errors.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using jobs::CalendarDay;
using jobs::DateOrder;

// A TDateTime holds the day in its whole part and the time as a fraction of a day, so the sum
// joins the two: 18:00 adds 0.75 to the date.
rtl::TDateTime at(int year, int month, int day, int hour, int minute) {
    return rtl::EncodeDate(year, month, day) + rtl::EncodeTime(hour, minute, 0, 0);
}

class NewJobTest : public jobs_test::JobsTest {
protected:
    // The new sheet takes its job number from this file, and newjob() ends in EInOutError without
    // it.
    NewJobTest() { writeBytes(dataFolder() + "jobnofile.dat", "1042\r\n"); }

    static jobs::ItemSlot& slot(int s) { return jobs::slotStore().slot(s); }
    // The name must be that of a control on Form1b, because the result of the cast is used
    // directly.
    static std::string text(const std::string& name) {
        return dynamic_cast<forms::TControl*>(Form1b->FindComponent(name))->Text();
    }
};

// ---- The new sheet ----------------------------------------------------------------------------

TEST_F(NewJobTest, NewAfterAnOpenedSheetLeavesNothingOfIt) {
    // Filling comes first, so that the particular values set below are the ones left in the slots.
    fillSlots();
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        slot(s).setText("Edit1", "Smith's wedding");
        slot(s).setText("Edit5", "centre fold");
        slot(s).setText("Edit3", "1/2/2020");
        // Indexes 0 to 8 are the flags checked after the reset; the later ones play no part in
        // this test.
        for (int k = 0; k < 9; ++k) slot(s).Flags[static_cast<std::size_t>(k)] = true;
        tick(s);
    }
    Form1b->Edit1->setText("Smith");
    Form1b->Edit11->setText("Wedding invitations");
    Form1b->ComboBox4->setText("Invoiced");
    Form1b->ComboBox7->setText("Existing Job");
    Form1b->ListBox1->Items().Add("Invitations");
    // A single share other than zero is enough, since the check afterwards walks the whole table.
    Form1->OutworkTaxShares[3][2] = 4.5L;
    // These three are set to the opposite of what a new sheet must have, so each later expectation
    // proves a change and not a value left from start-up.
    Form1->JobSheetModified = true;
    Form1->UnsavedNewSheet = false;
    Form1->AskFileNameOnSave = false;

    Form1->newjob();

    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit12"})
            EXPECT_EQ(slot(s).text(field), "") << field;
        for (int k = 0; k < 9; ++k) EXPECT_FALSE(slot(s).Flags[static_cast<std::size_t>(k)]);
        const jobs::ItemControls c = jobs::itemControls(s);
        EXPECT_FALSE(c.includeBox->Checked());
        // An item that is not ticked has no entry in the edit menu, while its show button stays
        // usable so that the item can be opened and filled.
        EXPECT_FALSE(c.editMenuItem->Visible());
        EXPECT_TRUE(c.showButton->Enabled());
        // The number in the captions counts within the kind, not over all slots: quote item 2
        // gives "Show Quote 2...", "Edit Quote 2...", "Quote 2" and, for the total, "2.".
        const std::string kind = jobs::isQuoteSlot(s) ? "Quote " : "Job ";
        const std::string item = std::to_string(jobs::itemNumber(s));
        EXPECT_EQ(c.showButton->Caption(), "Show " + kind + item + "...");
        EXPECT_EQ(c.editMenuItem->Caption(), "Edit " + kind + item + "...");
        EXPECT_EQ(c.includeBox->Caption(), kind + item);
        EXPECT_EQ(c.totalLabel->Caption(), item + ".");
    }
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_TRUE(Form1->UnsavedNewSheet);
    EXPECT_TRUE(Form1->AskFileNameOnSave);
    for (const auto& line : Form1->OutworkTaxShares)
        for (long double share : line) EXPECT_EQ(share, 0.0L);
    EXPECT_EQ(Form1b->Edit1->Text(), "");
    EXPECT_EQ(Form1b->Edit11->Text(), "");
    EXPECT_EQ(Form1b->ListBox1->Items().Count(), 0);
    // The number is the text of the file's line without its CR LF.
    EXPECT_EQ(Form1b->Edit14->Text(), "1042");
    EXPECT_EQ(Form1b->ComboBox18->Text(), "5.00pm");
    EXPECT_EQ(Form1b->ComboBox4->Text(), "Work in Progress");
    EXPECT_EQ(Form1b->ComboBox7->Text(), "New Job");
    EXPECT_EQ(Form1b->ComboBox11->Text(), "Please Select...");
    // Money boxes restart at a written zero, unlike the text boxes above, which become empty.
    for (const char* money : {"Edit16", "Edit24", "Edit86", "Edit109", "Edit27a", "Edit45", "Edit47"})
        EXPECT_EQ(text(money), "0.00") << money;
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [Untitled]");
    EXPECT_EQ(Form1->Caption(), "Pressvane - [Untitled]");
    // The application title carries the program name alone; the sheet's name belongs to the two
    // window captions.
    EXPECT_EQ(forms::Application->Title(), "Pressvane");
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
    EXPECT_TRUE(jobs::slotStore().SlotFreshDefaults[11]);
}

TEST_F(NewJobTest, DeliveryMethodSetsTheDestinationAndOtherFields) {
    struct Case {
        const char* method;
        bool destinationEnabled, otherEnabled;
    };
    // The three methods cover destination only, free text only and neither; no method here enables
    // both.
    for (const Case& c :
         {Case{"Ship by Courier", true, false}, Case{"Other", false, true}, Case{"Pick Up", false, false}}) {
        // The method is chosen before the reset and must still decide which fields are enabled
        // after it.
        Form1b->ComboBox2->setText(c.method);
        // A destination from the sheet before must go back to the prompt even where the box stays
        // enabled, as with the courier.
        Form1b->ComboBox11->setText("Auckland");
        Form1->newjob();
        EXPECT_EQ(Form1b->ComboBox11->Enabled(), c.destinationEnabled) << c.method;
        EXPECT_EQ(Form1b->Label52->Enabled(), c.destinationEnabled) << c.method;
        EXPECT_EQ(Form1b->Edit8->Enabled(), c.otherEnabled) << c.method;
        EXPECT_EQ(Form1b->ComboBox11->Text(), "Please Select...") << c.method;
        const std::string shipping = Form4->ComboBox35->Text();
        // Finding the word at position 0 is a prefix test, so a longer setting that begins with
        // "Destination" counts too. The caption loses its asterisk just when this holds and the
        // destination is enabled; for "Other" and "Pick Up" the asterisk stays whatever the
        // setting.
        const bool byDestination = shipping.rfind("Destination", 0) == 0;
        EXPECT_EQ(Form1b->Label52->Caption(),
                  c.destinationEnabled && byDestination ? "Shipping Destination:" : "Shipping Destination *:")
            << c.method;
    }
}

TEST_F(NewJobTest, NewJobSetupRefreshesOnlyTheHeader) {
    Form1->newjob();
    Form1b->Edit1->setText("Smith");
    Form1b->ComboBox18->setText("9.00am");
    Form1b->Edit10->setText("someday");
    Form1b->Edit13->setText("long ago");
    Form1b->Edit14->setText("7");
    // The ticked slot and the customer name stand for the parts of a sheet that a header refresh
    // must leave alone.
    tick(2);
    writeBytes(dataFolder() + "jobnofile.dat", "1043\r\n");

    // A sheet that is not a new unsaved one keeps its number: "7" stays although the file offers
    // 1043.
    Form1->UnsavedNewSheet = false;
    jobs::newjobsetup();
    EXPECT_EQ(Form1b->Edit14->Text(), "7");
    // With the flag set again the same call reads the file afresh and replaces the "7".
    Form1->UnsavedNewSheet = true;
    jobs::newjobsetup();

    EXPECT_EQ(Form1b->ComboBox18->Text(), "5.00pm");
    EXPECT_EQ(Form1b->ComboBox4->Text(), "Work in Progress");
    EXPECT_EQ(Form1b->ComboBox7->Text(), "New Job");
    // The new dates depend on the day of the run, so the test asks only that the old texts are
    // gone.
    EXPECT_NE(Form1b->Edit10->Text(), "someday");
    EXPECT_NE(Form1b->Edit13->Text(), "long ago");
    EXPECT_EQ(Form1b->Edit14->Text(), "1043");
    EXPECT_EQ(Form1b->Edit1->Text(), "Smith");
    EXPECT_TRUE(jobs::slotPresent(2));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "jobno.lok"));
}

// A number file that cannot be read is still reported, but only after the sheet is whole.
TEST_F(NewJobTest, AMissingNumberFileIsReportedAfterTheReset) {
    rtl::DeleteFile(dataFolder() + "jobnofile.dat");
    // The stale caption and the second page let the expectations below tell a finished reset from
    // one cut short by the error.
    Form1->setCaption("Pressvane - [job.pjf]");
    Form1b->PageControl1->setActivePage(Form1b->TabSheet2);
    EXPECT_THROW(Form1->newjob(), rtl::EInOutError);
    EXPECT_EQ(Form1->Caption(), "Pressvane - [Untitled]");
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
    EXPECT_FALSE(Form1->JobSheetModified);
    // Leaving by exception must not leave the lock file behind either.
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "jobno.lok"));
}

// ---- Dates ------------------------------------------------------------------------------------

TEST(JobDates, DefaultFinishDate) {
    struct Case {
        const char* label;
        rtl::TDateTime now;
        CalendarDay expected;
    };
    // The last number is the weekday, with Sunday as 1. From 17:00 the finish moves to the next
    // day, and on a Friday to Monday: Friday 30 April at 17:30 plus three days is Monday 3 May.
    // Saturday evening still gives Sunday, so weekends are not skipped in general.
    const Case cases[] = {
        {"Friday 16:59", at(2024, 3, 8, 16, 59), {2024, 3, 8, 6}},
        {"Friday 17:00", at(2024, 3, 8, 17, 0), {2024, 3, 11, 2}},
        {"Saturday 18:00", at(2024, 3, 9, 18, 0), {2024, 3, 10, 1}},
        {"Sunday 20:00", at(2024, 3, 10, 20, 0), {2024, 3, 11, 2}},
        {"31 December 18:00", at(2024, 12, 31, 18, 0), {2025, 1, 1, 4}},
        {"28 February leap year", at(2024, 2, 28, 17, 0), {2024, 2, 29, 5}},
        {"28 February common year", at(2023, 2, 28, 17, 0), {2023, 3, 1, 4}},
        {"28 February 2100 is no leap year", at(2100, 2, 28, 17, 0), {2100, 3, 1, 2}},
        {"Friday 27 February 2015", at(2015, 2, 27, 18, 0), {2015, 3, 2, 2}},
        {"Friday 30 April", at(2021, 4, 30, 17, 30), {2021, 5, 3, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::DefaultFinishDate(c.now), c.expected) << c.label;
}

TEST(JobDates, TextsFollowTheDateFormatSetting) {
    struct Case {
        const char* setting;
        const char* finish;
        const char* raised;
    };
    const CalendarDay monday{2007, 3, 5, 2};
    // The finish text pads day and month to two digits, the raised text spells the month and does
    // not pad. The setting must match exactly: another case or a trailing blank gives an empty
    // text for both.
    for (const Case& c : {Case{"Day Month Year", "Mon 05/03/2007", "5 March 2007"},
                          Case{"Month Day Year", "Mon 03/05/2007", "March 5 2007"},
                          Case{"Year Month Day", "Mon 2007/03/05", "2007 March 5"}, Case{"day month year", "", ""},
                          Case{"Day Month Year ", "", ""}}) {
        const DateOrder order = jobs::dateOrderOf(c.setting);
        EXPECT_EQ(jobs::FinishDateText(monday, order), c.finish) << c.setting;
        EXPECT_EQ(jobs::RaisedDateText(monday, order), c.raised) << c.setting;
    }
    // Weekday 1 and month 12 sit at the ends of the name lists, where an index off by one would
    // show.
    EXPECT_EQ(jobs::FinishDateText({2024, 12, 1, 1}, DateOrder::YearMonthDay), "Sun 2024/12/01");
    EXPECT_EQ(jobs::RaisedDateText({2024, 12, 1, 1}, DateOrder::YearMonthDay), "2024 December 1");
}

TEST(JobDates, FinishDateChoicesRunSixtyOneDaysFromToday) {
    // Item 0 is an empty choice and item i is today plus i - 1 days, so item 61 is 30 December
    // plus 60 days, 28 February. The list starts today even at 23:00, when the default finish date
    // has already moved on.
    const std::vector<std::string> items = jobs::FinishDateChoices(at(2024, 12, 30, 23, 0), DateOrder::DayMonthYear);
    ASSERT_EQ(items.size(), 62u);
    EXPECT_EQ(items[0], "");
    EXPECT_EQ(items[1], "Mon 30/12/2024");
    EXPECT_EQ(items[3], "Wed 01/01/2025");
    EXPECT_EQ(items[61], "Fri 28/02/2025");
    // Without a known order there are no dates to offer, but the empty choice remains.
    EXPECT_EQ(jobs::FinishDateChoices(at(2024, 12, 30, 9, 0), DateOrder::Unknown), std::vector<std::string>{""});
}

TEST_F(NewJobTest, DropDownAndHeaderDatesUseTheSetting) {
    Form1->datedropdown();
    EXPECT_EQ(Form1b->Edit10->Items().Count(), 62);
    EXPECT_EQ(Form1b->Edit10->Items()[0], "");
    EXPECT_EQ(Form1b->Edit10->Items()[1],
              jobs::FinishDateText(jobs::calendarDay(rtl::Now()), jobs::dateOrderOf(Form4->ComboBox30->Text())));

    // No date order goes by this setting. Writing the header dates must then leave both boxes as
    // they are instead of blanking them.
    Form4->ComboBox30->setText("Julian");
    Form1b->Edit10->setText("kept");
    Form1b->Edit13->setText("kept too");
    jobs::writeHeaderDates();
    EXPECT_EQ(Form1b->Edit10->Text(), "kept");
    EXPECT_EQ(Form1b->Edit13->Text(), "kept too");
    Form1->datedropdown();
    // Falling from 62 items to 1 shows that the list is rebuilt and not added to.
    EXPECT_EQ(Form1b->Edit10->Items().Count(), 1);
}

// ---- Tax rows of the job window ---------------------------------------------------------------

TEST_F(NewJobTest, TaxRowsFollowTheTaxMode) {
    Form4->Edit8->setText("GST");
    // Both modes must give the same captions, each built around the tax name typed in the
    // settings.
    for (forms::TRadioButton* mode : {Form4->RadioButton1, Form4->RadioButton2}) {
        mode->setChecked(true);
        jobs::tblres();
        EXPECT_EQ(Form1b->Label47->Caption(), "Tax (GST)");
        EXPECT_EQ(Form1b->Label54->Caption(), "Total excl (GST)");
        EXPECT_EQ(Form1b->Label48->Caption(), "Total incl (GST)");
        EXPECT_EQ(Form1b->Label115->Caption(), "Total (excl tax):");
        EXPECT_EQ(Form1b->Label116->Caption(), "Tax:");
        EXPECT_EQ(Form1b->Label117->Caption(), "Total:");
    }

    Form4->RadioButton3->setChecked(true);
    jobs::tblres();
    EXPECT_EQ(Form1b->Label48->Caption(), "Total");
    // In the third mode the tax rows disappear and the total loses its mention of tax.
    for (const char* hidden :
         {"Label54", "Label47", "Label115", "Label116", "Edit49", "Edit51", "Edit52", "Edit48", "Edit36", "Edit46"})
        EXPECT_FALSE(dynamic_cast<forms::TControl*>(Form1b->FindComponent(hidden))->Visible()) << hidden;
    // The total row moves up into the space of the hidden rows: Label117 stands at 306 here and at
    // 330 once tax is shown again. Labels sit 2 below the top of their boxes, which keeps the
    // texts level.
    EXPECT_EQ(Form1b->Edit39->Top(), 304);
    EXPECT_EQ(Form1b->Edit47->Top(), 304);
    EXPECT_EQ(Form1b->Label48->Top(), 306);
    EXPECT_EQ(Form1b->Label117->Top(), 306);

    Form4->Edit8->setText("");
    // Going back from the third mode must undo both the hiding and the move, as the same controls
    // serve all modes.
    Form4->RadioButton2->setChecked(true);
    jobs::tblres();
    EXPECT_EQ(Form1b->Label47->Caption(), "Tax ()");
    EXPECT_TRUE(Form1b->Label116->Visible());
    EXPECT_TRUE(Form1b->Edit36->Visible());
    EXPECT_EQ(Form1b->Edit41->Top(), 328);
    EXPECT_EQ(Form1b->Label117->Top(), 330);
}

}  // namespace
