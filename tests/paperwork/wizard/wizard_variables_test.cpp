/*
 * Checks how the wizard turns variable names into merge tokens, and how its pages take up
 * variables and fonts chosen in dialogs. The token rules are tested directly on wizard::tokenName,
 * then again through the header page's insert button. Dialog tests queue an answer on the scripted
 * host first and click the button second, because the click runs the dialog to its end before it
 * returns.
 */
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "windows/wizard/form13a.h"
#include "windows/wizard/form50.h"
#include "paperwork/wizard/wizard_token_name.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include "paperwork/wizard/wizard_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WizardTokenName, MapsAddressesTaxPhrasesAndTheMergesOwnNames) {
    struct Case {
        const char* display;
        const char* token;
    };
    const Case cases[] = {
        {"Job No.", "Job_No."},
        {"First Name & Surname", "First_Name_&_Surname"},
        {"New Job/Reprint", "New_Job/Reprint"},
        {"Address Line 4", "Address4"},
        {"Total Quote 2 Price (including VAT)", "Total_Quote_2_Price_including_tax"},
        {"Total Job Price (excluding VAT)", "Total_Job_Price_excluding_tax"},
        {"Total Job Price VAT Component", "Total_Job_Price_tax_component"},
        {"Total Quote 1 Price", "Total_Quote_1_Price"},
        {"Customer VAT No.", "Customer_VAT_No."},
        {"Total Job Price (including GST)", "Total_Job_Price_(including_GST)"},
        {"No. of Dark Color Wash ups", "No._of_Dark_Color_Washups"},
        {"No. of Light Color Wash ups", "No._of_Light_Color_Washups"},
        {"Job Total Price", "Total_Job_Price"},
    };
    for (const Case& c : cases) EXPECT_EQ(wizard::tokenName(c.display, "VAT"), c.token) << c.display;
}

class WizardVariablesTest : public wizard_test::WizardTest {
protected:
    WizardVariablesTest() {
        // Set before start(), so the caption is already in place when the wizard opens.
        Form1b->Label7->setCaption("sa");
        start();
    }
    // "Insert Variable..." of the header text page answered with the entry typed or chosen.
    std::vector<std::string> insertIntoHeader(const std::string& entry) {
        // The handler must be registered before the click that opens Form13a. The returned list
        // holds the texts of message boxes shown meanwhile; an empty list means the entry was
        // accepted without complaint.
        host->onModal("Form13a", [entry](forms::TForm& f) {
            Form13a->ComboBox1->setText(entry);
            f.setModalResult(forms::mrOk);
        });
        return host->boxTextsDuring([] { Form50->Button5->Click(); });
    }
};

TEST_F(WizardVariablesTest, InsertVariablePutsThePlainTokenInPlaceOfTheSelection) {
    Form3b->ComboBox1->setText("Use Quote Variables");
    Form50->RichEdit1->setText("Dear X");
    // Position 5, length 1 selects the "X", which the token then replaces.
    Form50->RichEdit1->select(5, 1);
    EXPECT_TRUE(insertIntoHeader("Address Line 2").empty());
    EXPECT_EQ(Form50->RichEdit1->Text(), "Dear <<Address2>>");
    struct Case {
        const char* entry;
        const char* token;
    };
    for (const Case& c :
         {Case{"Total Quote 2 Price (including VAT)", "<<Total_Quote_2_Price_including_tax>>"},
          Case{"Customer VAT No.", "<<Customer_VAT_No.>>"}, Case{"New Job/Reprint", "<<New_Job/Reprint>>"}}) {
        Form50->RichEdit1->setText("");
        EXPECT_TRUE(insertIntoHeader(c.entry).empty()) << c.entry;
        EXPECT_EQ(Form50->RichEdit1->Text(), c.token);
    }
    Form50->RichEdit1->setText("kept");
    // A name that is not a known variable brings up one message box and leaves the text untouched.
    EXPECT_EQ(insertIntoHeader("Typed Name"), std::vector<std::string>{"Invalid Input for Variable Name"});
    EXPECT_EQ(Form50->RichEdit1->Text(), "kept");
}

// The dialogs are accepted with the font they open with, which the test puts there first.
TEST_F(WizardVariablesTest, FontsPassOnAsTheirPagesSay) {
    // The dialog's font has to be set before the click, since the scripted answer just accepts or
    // cancels and picks nothing itself.
    const auto choose = [this](forms::TFontDialog* dialog, forms::TButton* button, const forms::TFont& font) {
        dialog->Font = font;
        host->answerDialog(true);
        button->Click();
    };
    // The name and size pass on to the later controls, but the style does not: italic goes in here
    // and FontDialog5 ends up with style 0.
    choose(Form50->FontDialog2, Form50->Button6, {"Arial", 14, forms::fsItalic, forms::clBlack});
    EXPECT_EQ(Form50->Edit25->Text(), "Arial");
    EXPECT_EQ(Form50->FontName->Text(), "Arial");
    EXPECT_EQ(Form50->FontSize->Text(), "14");
    EXPECT_EQ(Form50->FontDialog5->Font.Name, "Arial");
    EXPECT_EQ(Form50->FontDialog5->Font.Style, 0);
    EXPECT_EQ(Form50->Edit64->Text(), "Arial");
    EXPECT_EQ(Form50->ComboBox73->Text(), "Arial");
    EXPECT_EQ(Form50->Edit65->Text(), "14");
    // Passing on works in one direction. The later font changes Edit64 alone, while ComboBox73
    // keeps the Arial it took from the earlier choice.
    choose(Form50->FontDialog5, Form50->Button14, {"Tahoma", 9, 0, forms::clBlack});
    EXPECT_EQ(Form50->Edit64->Text(), "Tahoma");
    EXPECT_EQ(Form50->ComboBox73->Text(), "Arial");
    choose(Form50->FontDialog3, Form50->Button7, {"Times New Roman", 11, 0, forms::clBlack});
    EXPECT_EQ(Form50->Edit51->Text(), "Times New Roman");
    EXPECT_EQ(Form50->Edit52->Text(), "11");
    EXPECT_EQ(Form50->FontDialog4->Font.Name, "Times New Roman");
    EXPECT_EQ(Form50->Edit63->Text(), "Times New Roman");
    // The title font: the samples two points smaller; Cancel changes nothing.
    choose(Form50->FontDialog1, Form50->Button4, {"Arial", 14, forms::fsBold, forms::clBlack});
    EXPECT_EQ(Form50->Edit5->Text(), "Arial");
    EXPECT_EQ(Form50->Label11->Font().Size, 12);
    // A marker text that differs from the dialog's font name, so a cancelled dialog that still
    // wrote its font would show.
    Form50->Edit5->setText("kept");
    host->answerDialog(false);
    Form50->Button4->Click();
    EXPECT_EQ(Form50->Edit5->Text(), "kept");
    EXPECT_EQ(Form50->Label11->Font().Size, 12);
}

}  // namespace
