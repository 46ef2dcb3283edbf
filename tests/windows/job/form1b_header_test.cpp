#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_dates.h"
#include "jobs/new_sheet_fixture.h"
#include "rtl/date_time.h"
#include "windows/job/form1b.h"
#include "windows/job/form1c.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using jobs::CalendarDay;
using jobs::DateOrder;

// An open new sheet with the default delivery list (Courier 15.00, Other, Pick Up, Ship by Courier)
// and two destinations.
class JobHeaderTest : public jobs_test::NewSheetTest {
protected:
    JobHeaderTest() {
        Form1b->ComboBox11->Items().Clear();
        Form1b->ComboBox11->Items().Add("Zone A");
        Form1b->ComboBox11->Items().Add("Zone B");
        Form1b->Show();
    }

    static void pickDelivery(const std::string& method) {
        const int index = Form1b->ComboBox2->Items().IndexOfExact(method);
        ASSERT_GE(index, 0) << method;
        Form1b->ComboBox2->userSelect(index);
    }
    static std::string panel(int i) { return Form1->StatusBar1->Panels()[i]->Text(); }
};

TEST(AltvalTest, KeepsOnlyDigitsAndPointsInTheirOrder) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"-12,50", "1250"}, {"12.5", "12.5"}, {"abc", ""},          {"1.2.3", "1.2.3"},
                          {" 1 000 ", "1000"}, {"", ""},        {"\xA3 3.50", "3.50"}, {"+1e5", "15"}};
    for (const Case& c : cases) EXPECT_EQ(TForm1b::altval(c.in), c.out) << c.in;
}

// Leaving the delivery cost: a number of digits and points stays as typed, unformatted, and
// re-totals; a text the filter would change (a sign, a decimal comma, a blank) is refused with a box
// naming the field, and a text of digits and points that is no number with the field's own message.
// A refused text stays as typed. A planted job price shows whether the totals ran.
TEST_F(JobHeaderTest, LeavingTheDeliveryCostKeepsANumberAndRefusesWhatTheFilterWouldChange) {
    struct Case {
        const char* typed;
        const char* message;  // empty: taken
    };
    const std::string invalid = "Invalid Input for Delivery Cost";
    const Case cases[] = {
        {"12.5", ""},
        {"1250", ""},
        {"-12,50", "Delivery Cost takes only digits and one \".\" (for example 12.50); \"-12,50\" was not stored."},
        {"12,50", "Delivery Cost takes only digits and one \".\" (for example 12.50); \"12,50\" was not stored."},
        {" 3.50", "Delivery Cost takes only digits and one \".\" (for example 12.50); \" 3.50\" was not stored."},
        {"abc", "Delivery Cost takes only digits and one \".\" (for example 12.50); \"abc\" was not stored."},
        {"1.2.3", invalid.c_str()},
        {"", invalid.c_str()},
    };
    pickDelivery("Other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool refused = *c.message != '\0';
        Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
        Form1b->Edit60->SetFocus();
        Form1b->Edit60->userSetText(c.typed);
        Form1b->Edit16->setText("777.77");
        const std::size_t boxes = host->boxes().size();
        Form1b->Edit50->SetFocus();
        EXPECT_EQ(Form1b->Edit60->Text(), c.typed);
        if (refused) {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text, c.message);
            EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit60);
            EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
            EXPECT_EQ(Form1b->Edit16->Text(), "777.77");
        } else {
            EXPECT_EQ(host->boxes().size(), boxes);
            EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit50);
            EXPECT_NE(Form1b->Edit16->Text(), "777.77");
        }
    }
}

// A neighbour that refuses its own bad value on leaving never gets the focus from a refused cost:
// one box, and the focus stays in the delivery cost.
TEST_F(JobHeaderTest, ARefusedCostBeforeARefusingNeighbourShowsOneBox) {
    pickDelivery("Other");
    Form1b->Edit8->OnExit = [](forms::TObject*) {
        Form1b->Edit8->SetFocus();
        forms::MessageDlg("Invalid Input for Delivery Other", forms::TMsgDlgType::mtError, forms::mbOK);
    };
    Form1b->Edit60->SetFocus();
    Form1b->Edit60->userSetText("1.2.3");
    const std::size_t boxes = host->boxes().size();
    Form1b->Edit8->SetFocus();
    ASSERT_EQ(host->boxes().size(), boxes + 1);
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Delivery Cost");
    EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit60);
}

TEST_F(JobHeaderTest, TheDeliveryMethodSetsTheCostAndOpensTheFieldsItNeeds) {
    pickDelivery("Ship by Courier");
    EXPECT_FALSE(Form1b->Edit60->Enabled());
    EXPECT_FALSE(Form1b->Label74->Enabled());
    EXPECT_TRUE(Form1b->ComboBox11->Enabled());
    EXPECT_TRUE(Form1b->Label52->Enabled());
    Form1b->ComboBox11->setText("Zone B");

    pickDelivery("Courier");
    EXPECT_FALSE(Form1b->ComboBox11->Enabled());
    EXPECT_FALSE(Form1b->Label52->Enabled());
    EXPECT_EQ(Form1b->ComboBox11->Text(), "Zone A");
    EXPECT_EQ(Form1b->Edit60->Text(), "15.00");
    EXPECT_FALSE(Form1b->Edit60->Enabled());
    EXPECT_FALSE(Form1b->Edit8->Enabled());

    Form1b->ComboBox2->userSetText("Other");
    EXPECT_EQ(Form1b->Edit60->Text(), "0.00");
    for (forms::TControl* c : std::vector<forms::TControl*>{Form1b->Edit60, Form1b->Label74, Form1b->Edit8,
                                                            Form1b->Label10})
        EXPECT_TRUE(c->Enabled()) << c->Name();

    // A typed method that is in no list costs nothing; the fields follow its text.
    Form1b->Edit60->setText("9.99");
    Form1b->ComboBox2->userSetText("Van");
    EXPECT_EQ(Form1b->Edit60->Text(), "0.00");
    EXPECT_FALSE(Form1b->Edit60->Enabled());
    EXPECT_FALSE(Form1b->ComboBox11->Enabled());

    // With no destinations the field goes back to its design text.
    Form1b->ComboBox11->Items().Clear();
    Form1b->ComboBox11->setText("Zone B");
    pickDelivery("Pick Up");
    EXPECT_EQ(Form1b->ComboBox11->Text(), "Please Select...");
}

// A destination picked for a courier delivery: the list stays open only where the shipping method
// prices by destination, and its label asks for it only where it does not.
TEST_F(JobHeaderTest, PickingADestinationFollowsTheShippingMethod) {
    struct Case {
        const char* shipping;
        bool listOpen;
        const char* label;
    };
    const Case cases[] = {{"Weight", false, "Shipping Destination *:"},
                          {"Destination", true, "Shipping Destination:"},
                          {"Destination and Cost", true, "Shipping Destination:"},
                          {"Cost", false, "Shipping Destination *:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipping);
        Form4->ComboBox35->setText(c.shipping);
        pickDelivery("Ship by Courier");
        Form1b->ComboBox11->userSelect(1);
        EXPECT_EQ(Form1b->ComboBox11->Enabled(), c.listOpen);
        EXPECT_EQ(Form1b->Label52->Enabled(), c.listOpen);
        EXPECT_EQ(Form1b->Label52->Caption(), c.label);
        EXPECT_FALSE(Form1b->Edit60->Enabled());
        EXPECT_FALSE(Form1b->Edit8->Enabled());
    }
}

// Leaving the delivery method or the destination re-totals the sheet (a planted job price goes).
TEST_F(JobHeaderTest, LeavingTheMethodOrTheDestinationReTotals) {
    pickDelivery("Ship by Courier");
    for (forms::TWinControl* field : std::vector<forms::TWinControl*>{Form1b->ComboBox2, Form1b->ComboBox11}) {
        SCOPED_TRACE(field->Name());
        field->SetFocus();
        Form1b->Edit16->setText("777.77");
        Form1b->Edit50->SetFocus();
        EXPECT_NE(Form1b->Edit16->Text(), "777.77");
    }
}

TEST_F(JobHeaderTest, TheFinishTextJoinsTimeAndDate) {
    Form1b->ComboBox18->userSelect(Form1b->ComboBox18->Items().IndexOfExact("5.00pm"));
    Form1b->Edit10->userSetText("12 October");
    EXPECT_EQ(Form1b->Edit9->Text(), "5.00pm 12 October");
    Form1b->ComboBox18->userSelect(0);
    EXPECT_EQ(Form1b->Edit9->Text(), " 12 October");
}

TEST_F(JobHeaderTest, TheStatusBarEchoesDescriptionAndNumber) {
    Form1b->Edit11->userSetText("Posters");
    EXPECT_EQ(panel(1), "Job Description: Posters");
    Form1b->Edit14->userSetText("58");
    EXPECT_EQ(panel(0), "Job No: 58");
    // Once the sheet is closed the number no longer reaches the status bar.
    Form1->JobSheetOpen = false;
    Form1b->Edit14->setText("59");
    EXPECT_EQ(panel(0), "Job No: 58");
}

// "Select Date...": the picker opens on the sheet's date read in the setting's order (today when
// the text does not read back), OK writes the picked day in that order, and any other way out
// leaves the date. Each way marks the sheet as changed and leaves the job window up.
TEST_F(JobHeaderTest, ThePickerReadsAndWritesTheDateInTheSettingsOrder) {
    struct Case {
        const char* format;
        const char* before;
        std::optional<CalendarDay> opensOn;  // nullopt: today
        std::optional<CalendarDay> picked;   // nullopt: closed without OK
        const char* after;
    };
    const Case cases[] = {
        {"Month Day Year", "November 30 2012", CalendarDay{2012, 11, 30}, CalendarDay{2012, 12, 1}, "December 1 2012"},
        {"Year Month Day", "2009 March 7", CalendarDay{2009, 3, 7}, CalendarDay{2009, 3, 8}, "2009 March 8"},
        {"Day Month Year", "1 May 2010", CalendarDay{2010, 5, 1}, CalendarDay{2011, 1, 5}, "5 January 2011"},
        {"Day Month Year", "", std::nullopt, CalendarDay{2011, 1, 5}, "5 January 2011"},
        {"Day Month Year", "November 30 2012", std::nullopt, std::nullopt, "November 30 2012"},
        {"Month Day Year", "May 3 1999", std::nullopt, std::nullopt, "May 3 1999"},
        {"Day Month", "3 May 2010", std::nullopt, CalendarDay{2011, 1, 5}, "3 May 2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.before);
        Form4->ComboBox30->setText(c.format);
        Form1b->Edit13->setText(c.before);
        Form1->JobSheetModified = false;
        rtl::TDateTime openedOn = -1;
        bool jobWindowUp = false;
        host->onModal("TForm1c", [&](forms::TForm&) {
            jobWindowUp = Form1b->Visible();
            openedOn = Form1c->MonthCalendar1->Date();
            if (c.picked) {
                Form1c->MonthCalendar1->userSelectDate(rtl::EncodeDate(c.picked->year, c.picked->month, c.picked->day));
                Form1c->Button1->userClick();
            } else {
                Form1c->setModalResult(forms::mrCancel);
            }
        });
        Form1b->Button27->userClick();
        const rtl::TDateTime expected =
            c.opensOn ? rtl::EncodeDate(c.opensOn->year, c.opensOn->month, c.opensOn->day) : std::trunc(rtl::Date());
        EXPECT_EQ(openedOn, expected);
        EXPECT_TRUE(jobWindowUp);
        EXPECT_EQ(Form1b->Edit13->Text(), c.after);
        EXPECT_TRUE(Form1->JobSheetModified);
        EXPECT_TRUE(Form1b->Visible());
    }
}

TEST(RaisedDateReaderTest, ReadsOnlyWholeDatesOfThisCenturyInTheSettingsOrder) {
    struct Case {
        const char* text;
        DateOrder order;
        std::optional<CalendarDay> read;
    };
    const Case cases[] = {
        {"5 January 2011", DateOrder::DayMonthYear, CalendarDay{2011, 1, 5, 4}},
        {"January 5 2011", DateOrder::MonthDayYear, CalendarDay{2011, 1, 5, 4}},
        {"2011 January 5", DateOrder::YearMonthDay, CalendarDay{2011, 1, 5, 4}},
        {"29 February 2012", DateOrder::DayMonthYear, CalendarDay{2012, 2, 29, 4}},
        {"31 december 2099", DateOrder::DayMonthYear, CalendarDay{2099, 12, 31, 5}},
        {" 1  March 2000 ", DateOrder::DayMonthYear, CalendarDay{2000, 3, 1, 4}},
        {"", DateOrder::DayMonthYear, std::nullopt},
        {"5 01 2011", DateOrder::DayMonthYear, std::nullopt},
        {"5 Jan 2011", DateOrder::DayMonthYear, std::nullopt},
        {"January 5 2011", DateOrder::DayMonthYear, std::nullopt},
        {"5 January 1999", DateOrder::DayMonthYear, std::nullopt},
        {"5 January 2100", DateOrder::DayMonthYear, std::nullopt},
        {"5 January 11", DateOrder::DayMonthYear, std::nullopt},
        {"29 February 2100", DateOrder::DayMonthYear, std::nullopt},
        {"31 April 2011", DateOrder::DayMonthYear, std::nullopt},
        {"0 April 2011", DateOrder::DayMonthYear, std::nullopt},
        {"-5 April 2011", DateOrder::DayMonthYear, std::nullopt},
        {"5 January 2011 extra", DateOrder::DayMonthYear, std::nullopt},
        {"5 January 2011", DateOrder::Unknown, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::readRaisedDate(c.text, c.order), c.read) << c.text;
}

}  // namespace
