#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/std_controls.h"
#include "jobs/new_sheet_fixture.h"
#include "rtl/file_system.h"
#include "windows/job/form1d.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using forms::TEdit;

const char* const kRun2Adjustment = "Invalid Input for Adjustments for Quote Run 2";

// The box of a text that keeping only its digits and points would change.
std::string filtered(const std::string& field, const std::string& typed) {
    return field + " takes only digits and one \".\" (for example 12.50); \"" + typed + "\" was not stored.";
}

// The open new sheet "Flyers" with job item 1 priced at 100.00, shown on "Costing Details", and a
// tax mode with the names Value Added Tax (VAT).
class JobTotalsTest : public jobs_test::NewSheetTest {
protected:
    JobTotalsTest() {
        jobs::ItemSlot& job1 = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
        job1.setText("ComboBox21", "500");
        job1.setText("Edit8", "100.00");
        Form4->Edit7->setText("Value Added Tax");
        Form4->Edit8->setText("VAT");
        Form4->RadioButton2->setChecked(true);
        Form1b->Show();
        Form1b->PageControl1->setActivePage(Form1b->TabSheet3);
    }

    // The user types into the field and moves on to the "Refresh" button; an error of the move
    // goes to the message boundary as the user's own move would.
    static void leave(TEdit* field, const std::string& typed) {
        field->SetFocus();
        field->userSetText(typed);
        forms::atBoundary([] { Form1b->Button9->SetFocus(); });
    }
    static std::vector<std::string> notes() {
        return {Form1b->Label57->Caption(), Form1b->Label55->Caption(), Form1b->Label56->Caption(),
                Form2->Label248->Caption(), Form2->Label121->Caption()};
    }
    static void plantNotes() {
        for (forms::TLabel* l : {Form1b->Label57, Form1b->Label55, Form1b->Label56, Form2->Label248, Form2->Label121})
            l->setCaption("planted");
    }
    static std::vector<TEdit*> inputs() {
        TForm1b& w = *Form1b;
        return {w.Edit30, w.Edit31, w.Edit32, w.Edit33, w.Edit34, w.Edit35, w.Edit44, w.Edit45};
    }
};

// Leaving an adjustment or discount with a number of digits and points writes money text and
// re-totals at once; a text the filter would change (a sign, a comma, letters) is refused with a box
// naming the field, and one of digits and points that is no number with the field's own message.
// A refused text stays as typed, the focus back in it and the totals as they were.
TEST_F(JobTotalsTest, LeavingAnAdjustmentOrDiscountWritesMoneyAndRefusesWhatTheFilterWouldChange) {
    struct Case {
        TEdit* TForm1b::*field;
        const char* typed;
        const char* left;
        const char* jobTotal;  // Edit47, or nullptr where the planted total stays
        std::string message = {};
    };
    const Case cases[] = {
        {&TForm1b::Edit30, "5", "5.00", "100.00"},
        {&TForm1b::Edit30, "1250.5", "1250.50", "100.00"},
        {&TForm1b::Edit45, "10", "10.00", "90.00"},
        {&TForm1b::Edit44, "20", "20.00", "108.00"},
        {&TForm1b::Edit30, "-5", "-5", nullptr, filtered("Adjustments for Quote Run 1", "-5")},
        {&TForm1b::Edit30, "1,250.5", "1,250.5", nullptr, filtered("Adjustments for Quote Run 1", "1,250.5")},
        {&TForm1b::Edit34, "abc", "abc", nullptr, filtered("Discount for Quote Run 2", "abc")},
        {&TForm1b::Edit45, "10 ", "10 ", nullptr, filtered("Discount for Job", "10 ")},
        {&TForm1b::Edit44, "1.2.3", "1.2.3", nullptr, "Invalid Input for Adjustments for Job"},
        {&TForm1b::Edit31, "", "", nullptr, kRun2Adjustment},
    };
    Form4->RadioButton3->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TEdit* field = Form1b->*c.field;
        Form1b->Edit47->setText("999.99");
        const std::size_t boxes = host->boxes().size();
        leave(field, c.typed);
        EXPECT_EQ(field->Text(), c.left);
        EXPECT_EQ(Form1b->Edit47->Text(), c.jobTotal ? c.jobTotal : "999.99");
        if (c.jobTotal) {
            EXPECT_EQ(host->boxes().size(), boxes);
        } else {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text, c.message);
            EXPECT_EQ(Form1b->ActiveControl(), field);
            EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet3);
            field->userSetText("0");
            Form1b->Button9->SetFocus();
        }
    }
}

// The check before a save: the first field that is no number stops it on "Costing Details" with
// the focus there and nothing else changed; Quote Run 1's adjustment is quietly set to "0.00".
TEST_F(JobTotalsTest, TheSaveCheckStopsAtTheFirstFieldThatIsNoNumber) {
    struct Case {
        TEdit* TForm1b::*field;
        const char* text;
        const char* message;  // nullptr: no box, the text becomes "0.00"
    };
    const Case cases[] = {
        {&TForm1b::Edit30, "abc", nullptr},
        {&TForm1b::Edit31, "x", "Invalid Input for Adjustments for Quote Run 2"},
        {&TForm1b::Edit32, "x", "Invalid Input for Adjustments for Quote Run 3"},
        {&TForm1b::Edit33, "x", "Invalid Input for Discount for Quote Run 1"},
        {&TForm1b::Edit34, "1.2.3", "Invalid Input for Discount for Quote Run 2"},
        {&TForm1b::Edit35, "x", "Invalid Input for Discount for Quote Run 3"},
        {&TForm1b::Edit44, "5 ", "Invalid Input for Adjustments for Job"},
        {&TForm1b::Edit45, "", "Invalid Input for Discount for Job"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form1b->Edit50->SetFocus();
        for (TEdit* e : inputs()) e->setText("5");
        TEdit* field = Form1b->*c.field;
        field->setText(c.text);
        Form1b->Edit39->setText("777.77");
        Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
        const std::size_t boxes = host->boxes().size();
        Form1b->updtot();
        EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet3);
        EXPECT_EQ(Form1b->ActiveControl(), field);
        EXPECT_EQ(Form1b->Edit39->Text(), "777.77");
        EXPECT_EQ(field->Text(), c.message ? c.text : "0.00");
        if (c.message) {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text, c.message);
        } else {
            EXPECT_EQ(host->boxes().size(), boxes);
        }
        for (TEdit* e : inputs()) {
            if (e != field) {
                EXPECT_EQ(e->Text(), "5") << e->Name();
            }
        }
        field->setText("5");
    }
}

// All eight numbers: each written back as money text in the check's order, then one tally.
TEST_F(JobTotalsTest, TheSaveCheckFormatsAllEightInOrderThenTotalsOnce) {
    const std::vector<std::string> texts = {"5", "0", "0", "10", " 2", "0", "1e1", "10"};
    std::vector<std::string> written;
    for (std::size_t i = 0; i < inputs().size(); ++i) {
        TEdit* e = inputs()[i];
        e->setText(texts[i]);
        e->OnChange = [e, &written](forms::TObject*) { written.push_back(e->Name() + " " + e->Text()); };
    }
    Form1b->Edit47->setText("999.99");
    Form1b->updtot();
    const std::vector<std::string> expected = {"Edit30 5.00", "Edit31 0.00", "Edit32 0.00",  "Edit33 10.00",
                                               "Edit34 2.00", "Edit35 0.00", "Edit44 10.00", "Edit45 10.00"};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(Form1b->Edit42->Text(), "100.00");
    EXPECT_NE(Form1b->Edit47->Text(), "999.99");
}

// The save runs the check first and goes on: its own check refuses the same field again.
TEST_F(JobTotalsTest, SaveWithABadAdjustmentShowsTheCheckThenTheSavesOwnBox) {
    Form1b->Edit31->setText("x");
    Form1->SaveFile1Click(nullptr);
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{"Invalid Input for Adjustments for Quote Run 2",
                                                       "Invalid Input for Adjustments for Quote Run 2"}));
    EXPECT_FALSE(rtl::FileExists(defaultPath()));
    EXPECT_TRUE(host->allAnswersUsed());
}

// A field refused when it is left keeps the focus: a move away refuses it again, and so does the
// save, whose pending exits run before anything else: it stops there and writes nothing.
TEST_F(JobTotalsTest, ARefusedFieldKeepsTheFocusAndTheSaveRefusesItAgain) {
    leave(Form1b->Edit31, "1.2.3");
    forms::atBoundary([] { Form1b->Edit32->SetFocus(); });
    Form1->SaveFile1Click(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>(3, kRun2Adjustment));
    EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit31);
    EXPECT_FALSE(rtl::FileExists(defaultPath()));
}

// Leaving the tax rate writes the five notes by the tax mode, then totals.
TEST_F(JobTotalsTest, LeavingTheTaxRateWritesTheNotesByTheTaxMode) {
    struct Case {
        forms::TRadioButton* TForm4::*mode;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {&TForm4::RadioButton2,
         {"Please note all prices exclude Value Added Tax (VAT) at 15.00% unless otherwise stated",
          "Please note all prices exclude Value Added Tax", "(VAT) at 15.00% unless otherwise stated",
          "Please note all prices exclude Value Added Tax (VAT)", "at 15.00% unless otherwise stated"}},
        {&TForm4::RadioButton1,
         {"Please note all prices include Value Added Tax (VAT) at 15.00% unless otherwise stated",
          "Please note all prices include Value Added Tax", "(VAT) at 15.00% unless otherwise stated",
          "Please note all prices include Value Added Tax (VAT)", "at 15.00% unless otherwise stated"}},
        {&TForm4::RadioButton3, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes[0]);
        (Form4->*c.mode)->setChecked(true);
        plantNotes();
        Form1b->Edit47->setText("999.99");
        leave(Form1b->Edit22, "15");
        EXPECT_EQ(Form1b->Edit22->Text(), "15.00");
        EXPECT_EQ(notes(), c.notes);
        EXPECT_NE(Form1b->Edit47->Text(), "999.99");
        plantNotes();
        Form1b->Button10->userClick();
        EXPECT_EQ(notes(), c.notes);
    }
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
}

// "Update Prices" writes the notes at the rate as it stands; a rate that is no number changes
// nothing but the page and the focus.
TEST_F(JobTotalsTest, UpdatePricesTakesTheRateAsTypedAndRefusesWhatIsNoNumber) {
    Form1b->Edit22->setText("12.5");
    plantNotes();
    Form1b->Button10->userClick();
    EXPECT_EQ(Form1b->Edit22->Text(), "12.5");
    EXPECT_EQ(Form1b->Label57->Caption(),
              "Please note all prices exclude Value Added Tax (VAT) at 12.5% unless otherwise stated");

    Form1b->Edit22->setText("abc");
    plantNotes();
    Form1b->PageControl1->setActivePage(Form1b->TabSheet3);
    Form1b->Button10->userClick();
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"Invalid Input for Tax Rate"});
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet2);
    EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit22);
    EXPECT_EQ(notes(), std::vector<std::string>(5, "planted"));
    EXPECT_EQ(Form1b->Edit22->Text(), "abc");

    // Left with a text the filter would change: a box naming the field, the focus back, no notes.
    Form1b->Edit47->setText("999.99");
    leave(Form1b->Edit22, "-15");
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{"Invalid Input for Tax Rate", filtered("Tax Rate", "-15")}));
    EXPECT_EQ(Form1b->Edit22->Text(), "-15");
    EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit22);
    EXPECT_EQ(notes(), std::vector<std::string>(5, "planted"));
    EXPECT_EQ(Form1b->Edit47->Text(), "999.99");
}

// The include boxes re-total when code ticks them, only while RetallyEnabled is set; "Refresh"
// totals, and the link brings the shipping page to the front.
TEST_F(JobTotalsTest, IncludeBoxesRefreshAndTheShippingLink) {
    for (bool retally : {true, false}) {
        SCOPED_TRACE(retally);
        Form1->RetallyEnabled = retally;
        forms::TCheckBox* box = jobs::itemControls(jobs::SlotNumber(false, 1)).includeBox;
        box->setChecked(false);
        Form1b->Edit42->setText("999.99");
        box->setChecked(true);
        EXPECT_EQ(Form1b->Edit42->Text(), retally ? "100.00" : "999.99");
    }
    Form1b->Button9->userClick();
    EXPECT_EQ(Form1b->Edit42->Text(), "100.00");
    EXPECT_EQ(Form1b->Label68->Cursor(), forms::TCursor::crHandPoint);
    Form1b->Label68->userClick();
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet4);
}

// A bad text left in an adjustment by a refused exit is checked again by "Close Quote/Job..." and by
// the window's own "Close": the refusal keeps the sheet open as it is, without the save prompt. Once
// mended, the close asks and No ends with a fresh sheet.
TEST_F(JobTotalsTest, ACloseAfterABadAdjustmentIsRefusedUntilItIsMended) {
    int prompts = 0;
    host->onModal("form1d", [&prompts](forms::TForm&) {
        ++prompts;
        form1d->Button2->userClick();
    });
    const std::string refused = filtered("Adjustments for Quote Run 2", "-3");
    const std::function<void()> closes[] = {[] { Form1->CloseFile1Click(nullptr); },
                                            [] { Form1b->Button29->userClick(); }};
    std::vector<std::string> boxes;
    for (const auto& close : closes) {
        leave(Form1b->Edit31, "-3");
        close();
        boxes.insert(boxes.end(), {refused, refused});
        EXPECT_EQ(newBoxTexts(), boxes);
        EXPECT_TRUE(Form1b->Visible());
        EXPECT_TRUE(Form1->JobSheetModified);
        EXPECT_EQ(Form1b->Edit31->Text(), "-3");
        EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit31);
        EXPECT_EQ(prompts, 0);
        leave(Form1b->Edit31, "0");
        EXPECT_EQ(newBoxTexts(), boxes);
    }

    host->answer(forms::mrNo);
    Form1->CloseFile1Click(nullptr);
    boxes.push_back("Do you want to save the existing File?");
    EXPECT_EQ(newBoxTexts(), boxes);
    EXPECT_FALSE(Form1b->Visible());
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_EQ(Form1b->Edit11->Text(), "");
    EXPECT_EQ(Form1b->Edit31->Text(), "0.00");
    EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [Untitled]");
}

}  // namespace
