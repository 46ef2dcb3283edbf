/*
 * Exercises jobs::checkjob, which decides whether the job sheet on the form may be saved. The
 * tests fill the form with values that pass, spoil one or two of them, and then look at the return
 * value, the message box, the page shown and the focused control. Results also depend on the job
 * list file in the data folder and on whether the sheet is marked "new" or "existing", so both are
 * set up before each check.
 */
#include "jobs/sheet_checks.h"
#include "forms/com_controls.h"
#include "jobs_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts each test with a passing sheet and a one-record job list. The sheet's 1047, INV7 and
// mine.pjf differ from the record's 1046, INV6 and theirs.pjf, so no duplicate is reported until a
// test creates one.
class SheetChecksTest : public jobs_test::JobsTest {
protected:
    SheetChecksTest() {
        Form1b->Show();
        host->setAutoOk(true);
        writeBytes(dataFolder() + "joblist3.dat", joined(record("1046", "INV6", "theirs.pjf")));
        fillValidSheet();
    }
    // Loops call this again before each case to undo the previous one. It does not touch Form4, so
    // a setting changed there carries over into the following cases.
    void fillValidSheet() {
        setMoneyFields("0.00");
        // Index 0 is selected just where the list has an entry; an empty list is left alone.
        for (forms::TComboBox* c : {Form1b->ComboBox18, Form1b->Edit10, Form1b->ComboBox2})
            if (c->Items().Count() > 0) c->setItemIndex(0);
        // A new sheet's finish date has to be among the offered items, so the date is added to the
        // list before it is set as the text. The list is not cleared here, so repeated calls add
        // the same date again.
        Form1b->Edit10->Items().Add("6/5/2009");
        Form1b->Edit10->setText("6/5/2009");
        Form1b->Label52->setEnabled(false);
        Form1b->Edit22->setText("20");
        Form1b->Memo2->Lines().Clear();
        // Thirty lines is exactly the accepted maximum, so adding one more is enough to make the
        // sheet fail.
        for (int i = 1; i <= 30; ++i) Form1b->Memo2->Lines().Add("line " + std::to_string(i));
        Form1b->Edit11->setText("Flyers A5");
        Form1b->Edit2->setText("Acme Ltd");
        Form1b->Edit14->setText("1047");
        Form1b->Edit13->setText("5 May 2009");
        Form1b->Edit16->setText("100.00");
        Form1b->ComboBox9->setText("JS");
        Form1b->Edit4->setText("+44 1234 567890");
        Form1b->Edit12->setText("INV7");
        Form1b->ComboBox4->setText("Pending");
        Form1b->ListBox2->Items().Clear();
        Form1b->ListBox2->Items().Add("Job 1");
        Form1b->Label27->setCaption("new");
        Form1->SaveDialog1->FileName = dataFolder() + "mine.pjf";
        Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
    }
    // Builds one job list record of ten lines: the job number is at index 0, the invoice number at
    // index 3 and the file name, followed by "||", at index 9. The other lines are filler for
    // these tests.
    static std::vector<std::string> record(const std::string& number, const std::string& invoice,
                                           const std::string& file) {
        return {number, "1/01/24||", "AB", invoice, "Co", "A B", "Cards", "Job", "Done", file + "||"};
    }
};

TEST_F(SheetChecksTest, AValidSheetPassesWithoutAnyBox) {
    ASSERT_TRUE(jobs::checkjob()) << testing::PrintToString(newBoxTexts());
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(SheetChecksTest, FirstBadFieldIsShownFocusedAndNamed) {
    struct Case {
        std::function<void()> spoil;
        forms::TTabSheet* page;
        forms::TWinControl* focus;
        std::string message;
    };
    // The cases need not follow the order of the checks, because each starts from a refilled sheet
    // and, except for the last, has a single fault.
    const std::vector<Case> cases{
        {[] { Form1b->Edit11->setText("Flyers A5."); }, Form1b->TabSheet1, Form1b->Edit11,
         "Invalid Input for General Description - No < > ' , \" : | \\ / ? * characters allowed"},
        {[] { Form1b->Edit2->setText("\"Acme\""); }, Form1b->TabSheet1, Form1b->Edit2,
         "Invalid Input for Company Name - No < > ' , \" : | \\ / ? * characters allowed"},
        {[] { Form1b->ComboBox18->setText("25 o'clock"); }, Form1b->TabSheet2, Form1b->ComboBox18,
         "Invalid Input for Finish Time"},
        {[] {
             // The supplier name typed here reappears in the expected message, and the comma in
             // "12,50" makes the amount invalid.
             Form1b->ComboBox16->setText("Foil Co");
             Form1b->Edit56->setText("12,50");
         },
         Form1b->TabSheet4, Form1b->Edit56, "Invalid Input for Shipping for Foil Co"},
        {[] { Form1b->Edit10->setText("7/5/2009"); }, Form1b->TabSheet2, Form1b->Edit10,
         "Invalid Input for Finish Date"},
        {[] { Form1b->Edit14->setText("99999999999999999999"); }, Form1b->TabSheet1, Form1b->Edit14,
         "Invalid Input for Job No"},
        {[] {
             // An empty invoice number is refused while this setting is "Yes"; with "No" the same
             // empty field passes, as the next test shows.
             Form1b->Edit12->setText("");
             Form4->ComboBox47->setText("Yes");
         },
         Form1b->TabSheet1, Form1b->Edit12, "Invalid Input for Invoice No."},
        {[] { Form1b->Edit31->setText(""); }, Form1b->TabSheet3, Form1b->Edit31,
         "Invalid Input for Adjustments for Quote Run 2"},
        {[] { Form1b->Edit43->setText("x"); }, Form1b->TabSheet4, Form1b->Edit43,
         "Invalid Input for Shipping for Job Sheet Run"},
        {[] { Form1b->Edit14->setText("10a"); }, Form1b->TabSheet1, Form1b->Edit14, "Invalid Input for Job No"},
        {[] { Form1b->Edit4->setText("(01) 234"); }, Form1b->TabSheet1, Form1b->Edit4,
         "Invalid Input for Phone, only numbers [0-9] allowed"},
        {[] { Form1b->ComboBox9->setText("Please Select..."); }, Form1b->TabSheet2, Form1b->ComboBox9,
         "Invalid Input for Initiated By"},
        {[] { Form1b->ComboBox4->setText("done"); }, Form1b->TabSheet1, Form1b->ComboBox4,
         "Invalid Input for Job Status"},
        // The job file keeps 30 lines of instructions: a 31st is refused, never dropped on saving.
        {[] { Form1b->Memo2->Lines().Add("line 31"); }, Form1b->TabSheet2, Form1b->Memo2,
         "Invalid Input for Extra Instructions: a job sheet keeps at most 30 lines of them"},
        {[] { Form1b->ComboBox2->setText("By pigeon"); }, Form1b->TabSheet1, Form1b->ComboBox2,
         "Invalid Input for Delivery, please select an item from the Drop Down List"},
        // Two faults: only the earlier one in the order is reported.
        {[] {
             // Edit13 is spoiled second but reported first, so the order of the checks decides,
             // not the order of the edits.
             Form1b->Edit22->setText("");
             Form1b->Edit13->setText("");
         },
         Form1b->TabSheet1, Form1b->Edit13, "Invalid Input for Date"},
    };
    for (const Case& c : cases) {
        fillValidSheet();
        const std::size_t before = host->boxes().size();
        // Taken after the refill and before the check, so that a control unable to take the focus
        // can be compared with where the focus was.
        forms::TWinControl* focusedBefore = Form1b->ActiveControl();
        c.spoil();
        EXPECT_FALSE(jobs::checkjob()) << c.message;
        // Exactly one new box may appear; a second would mean the checks went on after the first
        // fault.
        ASSERT_EQ(host->boxes().size(), before + 1) << c.message;
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(Form1b->PageControl1->ActivePage(), c.page) << c.message;
        // A field that cannot take the focus (disabled, or on a hidden panel) leaves it where it
        // was.
        EXPECT_EQ(Form1b->ActiveControl(), c.focus->CanFocus() ? c.focus : focusedBefore) << c.message;
    }
}

TEST_F(SheetChecksTest, UnusualButAcceptedHeadersPass) {
    // These values sit close to refused ones. 3000000000 is above the signed 32-bit maximum of
    // 2147483647 yet passes, while the twenty-digit number in the previous test fails; a plus sign
    // and spaces are fine in a phone number, brackets are not.
    const std::vector<std::function<void()>> changes{
        [] { Form1b->Edit14->setText("3000000000"); },
        [] { Form1b->Edit4->setText(" +44 12 34 "); },
        [] {
            Form1b->Edit12->setText("");
            Form4->ComboBox47->setText("No");
        },
        [] {
            // On an existing sheet the finish date may be text that is not among the offered
            // items, which a new sheet would have refused.
            Form1b->Label27->setCaption("existing");
            Form1b->Edit10->setText("no longer offered");
        },
        [] { Form1b->ComboBox4->setText("Work in Progress"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        fillValidSheet();
        changes[i]();
        EXPECT_TRUE(jobs::checkjob()) << i << ": " << testing::PrintToString(newBoxTexts());
    }
}

TEST_F(SheetChecksTest, JobAndInvoiceNumbersOfOtherRecordsAreRefused) {
    // The list holds a "#" record, one whose number and invoice are padded with blanks and a tab,
    // and one that belongs to the sheet's own mine.pjf. Matching " 1046 " against a typed "1046"
    // shows that surrounding white space is ignored.
    writeBytes(dataFolder() + "joblist3.dat", joined([&] {
                   std::vector<std::string> lines;
                   for (const auto& r : {record("#", "", "x.pjf"), record(" 1046 ", " INV6\t", "theirs.pjf"),
                                         record("1047", "INV8", "mine.pjf")})
                       lines.insert(lines.end(), r.begin(), r.end());
                   return lines;
               }()));
    // A null message means the sheet must pass. The file name separates own from foreign records
    // on an existing sheet: 1047 belongs to mine.pjf and passes, 1046 belongs to theirs.pjf and
    // fails. A new sheet is refused 1047 even though that record names its file. Invoice INV6 from
    // the other record is refused on a new sheet in the other tests' setup but accepted on an
    // existing one.
    struct Case {
        const char* origin;
        const char* number;
        const char* invoice;
        const char* message;
    } cases[] = {
        // A new sheet: any record holding the number, past a "#" record too, is refused.
        {"new", "1046", "INV7",
         "Invalid Input for Next Available Number, this Number is the same as an Existing Number"},
        {"new", "1047", "INV7",
         "Invalid Input for Next Available Number, this Number is the same as an Existing Number"},
        {"new", "1050", "INV8",
         "Invalid Input for Invoice Number, this Number is the same as an Existing Invoice Number"},
        // An opened sheet keeps its own record's number, but may not take another file's.
        {"existing", "1047", "INV8", nullptr},
        {"existing", "1046", "INV7", "Invalid Input for Job No, this Number belongs to another Job in the Job List"},
        {"existing", "1050", "INV6", nullptr},
    };
    for (const Case& c : cases) {
        fillValidSheet();
        Form1b->Label27->setCaption(c.origin);
        Form1b->Edit14->setText(c.number);
        Form1b->Edit12->setText(c.invoice);
        // The refill leaves TabSheet1 active, so another page is chosen here to make an unwanted
        // page change visible.
        Form1b->PageControl1->setActivePage(Form1b->TabSheet2);
        const std::size_t before = host->boxes().size();
        EXPECT_EQ(jobs::checkjob(), c.message == nullptr) << c.origin << " " << c.number;
        if (!c.message) continue;
        ASSERT_EQ(host->boxes().size(), before + 1);
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet2) << "the page stays";
    }
}

// An empty item list leads to a question, not an outright refusal: No ends the check, Yes lets the
// later checks run.
TEST_F(SheetChecksTest, NoItemsAsksAndNoStopsAtTheAddButton) {
    Form1b->ListBox2->Items().Clear();
    host->answer(forms::mrNo);
    EXPECT_FALSE(jobs::checkjob());
    EXPECT_EQ(newBoxTexts().back(), "You have no Items to be Printed added, do you still want to save this?");
    EXPECT_EQ(Form1b->ActiveControl(), Form1b->Button15->CanFocus() ? Form1b->Button15 : nullptr);

    host->answer(forms::mrYes);
    // INV6 is already in the fixture's job list, so this second fault can be reported only if
    // checking continues after Yes. The item list is still empty, which is why the question is
    // answered again.
    Form1b->Edit12->setText("INV6");
    EXPECT_FALSE(jobs::checkjob()) << "the checks go on after Yes";
    EXPECT_EQ(newBoxTexts().back(),
              "Invalid Input for Invoice Number, this Number is the same as an Existing Invoice Number");
}

}  // namespace
