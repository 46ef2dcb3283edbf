/*
 * Opens the settings window through the main window's menu items and drives its controls as a user
 * would, checking what each change does to captions and controls in that window and in others.
 * Each test first registers a callback with whileShown, then clicks a menu item; the callback runs
 * while the window is up and ends with pressCancel, because the click returns only once the window
 * has closed. A cancel with SettingsChanged set asks a question, so tests that leave changes
 * behind queue mrYes before the click.
 */
#include "forms/menus.h"
#include "settings_details_fixture.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form31.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"
#include "windows/settings/form9.h"

namespace {

using settings_test::SettingsDetailsTest;

TEST_F(SettingsDetailsTest, EachSettingsItemOpensItsPageUnchangedWithTheRateAsRead) {
    struct Case {
        void (TForm1::*item)(forms::TObject*);
        const char* page;
    };
    for (const Case& c : {Case{&TForm1::General1Click, "TabSheet7"}, Case{&TForm1::Stock3Click, "TabSheet3"},
                          Case{&TForm1::Shipping1Click, "TabSheet10"}}) {
        // Both flags start on the wrong value, so the checks below fail unless the menu item's
        // handler clears them.
        state().SettingsChanged = true;
        state().QuietLocks = true;
        const std::string rate = Form4->Edit9->Text();
        std::string shownPage;
        // Starts true, and shownPage starts empty, so a callback that never ran fails the checks
        // after the click.
        bool changedWhenShown = true;
        whileShown([&](TForm4& f) {
            shownPage = f.PageControl1->ActivePage()->Name();
            changedWhenShown = state().SettingsChanged;
            EXPECT_EQ(f.Edit9->Text(), rate);
            pressCancel(f);
        });
        (Form1->*c.item)(Form1);
        EXPECT_EQ(shownPage, c.page);
        EXPECT_FALSE(changedWhenShown) << c.page;
        EXPECT_FALSE(state().QuietLocks);
    }
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(SettingsDetailsTest, TaxModesRewriteTheNotesOfEveryWindow) {
    whileShown([](TForm4& f) {
        f.Edit7->userSetText("Value Added Tax");
        f.Edit8->userSetText("VAT");
        f.Edit9->userSetText("20");
        // A read leaves RadioButton2 checked, so going through RadioButton1 first makes the second
        // click a real switch.
        f.RadioButton1->userCheck();
        f.RadioButton2->userCheck();
        EXPECT_EQ(f.Label148->Caption(), "Please note all prices exclude Value Added Tax (VAT) at 20%");
        EXPECT_EQ(Form9->Label7->Caption(), f.Label148->Caption());
        EXPECT_EQ(Form2->Label121->Caption(), "at 20% unless otherwise stated");
        EXPECT_EQ(Form1b->Label58->Caption(), "Incl. (VAT)");
        EXPECT_EQ(f.Label195->Caption(), "VAT Number:");

        // RadioButton3 is the mode without tax: it sets the rate to 0.0, empties the notes and
        // disables the tax fields.
        f.RadioButton3->userCheck();
        EXPECT_EQ(f.Edit9->Text(), "0.0");
        for (forms::TLabel* l : {f.Label148, Form9->Label7, Form2->Label248, Form2->Label121, Form1b->Label55,
                                 Form1b->Label56, Form1b->Label58, Form1b->Label61})
            EXPECT_EQ(l->Caption(), "") << l->Name();
        EXPECT_FALSE(f.Edit7->Enabled());
        EXPECT_FALSE(f.ComboBox46->Enabled());

        // Returning to RadioButton2 enables the rate again but does not bring 20 back, so the note
        // is built from 0.0.
        f.RadioButton2->userCheck();
        EXPECT_EQ(f.Label148->Caption(), "Please note all prices exclude Value Added Tax (VAT) at 0.0%");
        EXPECT_TRUE(f.Edit9->Enabled());
        pressCancel(f);
    });
    host->answer(forms::mrYes);  // disregard the changes
    Form1->General1Click(Form1);
}

// A read sets the tax-mode buttons and the edits from code, which fires their handlers: none of
// them may count as a change or reset the rate, even while the window is shown.
TEST_F(SettingsDetailsTest, AReadWhileShownMarksNothingChanged) {
    whileShown([](TForm4& f) {
        const std::string rate = f.Edit9->Text();
        ASSERT_TRUE(f.RadioButton2->Checked());
        f.RadioButton3->userCheck();
        f.Edit3->userSetText("12");
        // Cleared after the edits, so a true value below could come only from the read. It also
        // lets the cancel close without a question, which is why no answer is queued.
        state().SettingsChanged = false;
        f.readSettingsForEditing();
        EXPECT_TRUE(f.RadioButton2->Checked());
        EXPECT_EQ(f.Edit9->Text(), rate);
        EXPECT_FALSE(state().SettingsChanged);
        pressCancel(f);
    });
    Form1->General1Click(Form1);
}

TEST_F(SettingsDetailsTest, UnitsReportKindAndShortTaxNameRewriteTheirCaptions) {
    whileShown([](TForm4& f) {
        f.ComboBox32->userSetText("Imperial");
        EXPECT_EQ(Form31->Label5->Caption(), "Cost per lb *:");
        EXPECT_EQ(Form59->Label3->Caption(), "Roll Length (') *:");
        EXPECT_EQ(Form60->ComboBox1->Text(), "lb");
        EXPECT_EQ(f.Label177->Caption(), "Margins are in Inches");

        f.ComboBox53->userSetText("Graphic Only");
        EXPECT_FALSE(f.TabSheet9->TabVisible());
        EXPECT_FALSE(Form1->VariableLengths1->Visible());
        // Moves off TabSheet7, so that the last page check proves that choosing both report kinds
        // switches back to it.
        f.PageControl1->setActivePage(f.TabSheet3);
        f.ComboBox53->userSetText("Graphic & Text Based Reports");
        EXPECT_TRUE(f.TabSheet9->TabVisible());
        EXPECT_TRUE(Form1->VariableLengths1->Visible());
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet7);

        f.Edit8->userSetText("GST");
        EXPECT_EQ(f.Label195->Caption(), "GST Number:");
        pressCancel(f);
    });
    host->answer(forms::mrYes);
    Form1->General1Click(Form1);
}

TEST_F(SettingsDetailsTest, DefaultsReachTheCostDetailsWindowAndLeavingAListButtonMarksAChange) {
    whileShown([](TForm4& f) {
        ASSERT_GE(f.ComboBox10->Items().Count(), 2);
        f.ComboBox10->userSelect(1);
        EXPECT_EQ(Form9->ComboBox5->Text(), f.ComboBox10->Items()[1]);
        // Cleared after the selection. Focus arriving on Button1 must leave the flag alone, and
        // moving on to Button2 fires the exit that sets it.
        state().SettingsChanged = false;
        f.Button1->SetFocus();
        EXPECT_FALSE(state().SettingsChanged);
        f.Button2->SetFocus();
        EXPECT_TRUE(state().SettingsChanged);
        pressCancel(f);
    });
    host->answer(forms::mrYes);
    Form1->Stock3Click(Form1);
}

}  // namespace
