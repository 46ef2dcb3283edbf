/*
 * Runs tokenName over a table of variable names and compares each answer with the expected token
 * name. The answer depends on the name, on a scope of converter, report type and band, and on the
 * short tax name in force. Many rows repeat a name with one of these changed, so that a name is
 * seen both converting and being refused. An empty answer means that the name has no token in that
 * place.
 */
#include "paperwork/text/token_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using paperwork::TokenConverter;
using paperwork::tokenName;

constexpr TokenConverter kText = TokenConverter::TextEditors;
constexpr TokenConverter kGraphic = TokenConverter::GraphicDesigner;
// Named strings rather than literals, because each Case holds its type by reference and points at
// one of these three.
const std::string kQuote = "Use Quote Variables";
const std::string kJob = "Use Job Variables";
const std::string kNone = "Please Select...";

// Every block of the table, read from both sides of its condition: the name, who converts, the
// report type, the band, the short tax name of the moment and the token name ("" for none).
TEST(TokenNames, EachBlockConvertsOnlyWhereItApplies) {
    struct Case {
        // Matched exactly, including case and blanks: "Job No." converts, while "job no." and "Job
        // No. " do not.
        const char* name;
        // Decides on names that only one side knows: "Your VAT No." converts for the graphic
        // designer and gives nothing in the text editors.
        TokenConverter converter;
        // No chosen type is a case of its own. In the designer, "Markup %" converts with kNone but
        // not with kQuote, whereas "Total No. of Job New Plates" gives nothing with kNone in the
        // text editors.
        const std::string& type;
        bool runBand;
        // The name must carry this very tax name, but the token holds a neutral "tax", so it stays
        // the same whichever name is in force. "Total Quote 2 Price (excluding VAT)" converts with
        // "VAT" and not with "GST". An empty tax name simply leaves its place empty, as in
        // "(excluding )" or the double blank before "Component".
        const char* tax;
        const char* token;
    } cases[] = {
        // The general rule: blanks become "_", punctuation and case stay.
        {"Job No.", kText, kNone, false, "VAT", "Job_No."},
        {"First Name & Surname", kText, kNone, false, "VAT", "First_Name_&_Surname"},
        {"Stock/Envelope Stock (No Size*)", kText, kNone, true, "VAT", "Stock/Envelope_Stock_(No_Size*)"},
        {"Ink 6 - Side 2", kText, kNone, true, "VAT", "Ink_6_-_Side_2"},
        {"Shipping Costs for Outwork Company 8 Quote 3", kText, kNone, false, "VAT",
         "Shipping_Costs_for_Outwork_Company_8_Quote_3"},
        {"job no.", kText, kNone, false, "VAT", ""},
        {"Job No. ", kText, kNone, false, "VAT", ""},
        // Notes: every band, every type.
        {"Packaging Notes", kText, kNone, false, "VAT", "Packaging_Notes"},
        {"Prepress Notes", kGraphic, kJob, true, "VAT", "Prepress_Notes"},
        // Header and footer against run.
        {"Address Line 2", kText, kNone, false, "VAT", "Address2"},
        {"Address Line 4", kGraphic, kQuote, false, "VAT", "Address4"},
        {"Address Line 2", kText, kQuote, true, "VAT", ""},
        {"Delivery", kText, kJob, true, "VAT", ""},
        {"Computer Time", kText, kQuote, true, "VAT", "Computer_Time"},
        {"Computer Time", kText, kQuote, false, "VAT", ""},
        {"No. of New Plates", kText, kNone, false, "VAT", "No._of_New_Plates"},
        {"No. of New Plates", kText, kNone, true, "VAT", "No._of_New_Plates"},
        {"No. of Dark Color Wash ups", kText, kQuote, true, "VAT", "No._of_Dark_Color_Washups"},
        {"No. of Light Color Wash ups", kText, kJob, true, "VAT", "No._of_Light_Color_Washups"},
        {"No. of Light Color Washups", kText, kJob, true, "VAT", "No._of_Light_Color_Washups"},
        // Totals by the report type, in every band.
        {"Total Quote 2 Price (excluding VAT)", kText, kQuote, false, "VAT", "Total_Quote_2_Price_excluding_tax"},
        {"Total Quote 3 Price (including GST)", kText, kQuote, true, "GST", "Total_Quote_3_Price_including_tax"},
        {"Total Quote 1 Price Sales Tax Component", kText, kQuote, false, "Sales Tax",
         "Total_Quote_1_Price_tax_component"},
        {"Total Quote 2 Price (excluding VAT)", kText, kQuote, false, "GST", ""},
        {"Total Quote 1 Price", kText, kQuote, false, "VAT", "Total_Quote_1_Price"},
        {"Total Quote Price 1", kText, kQuote, false, "VAT", "Total_Quote_1_Price"},
        {"Total Quote 1 Price", kGraphic, kJob, false, "VAT", ""},
        {"Total Job Price (excluding )", kText, kJob, false, "", "Total_Job_Price_excluding_tax"},
        {"Total Job Price  Component", kText, kJob, true, "", "Total_Job_Price_tax_component"},
        {"Total Job Shipping Price", kText, kQuote, false, "VAT", ""},
        {"Total No. of Job New Plates", kText, kNone, false, "VAT", ""},
        // Run parts by the report type.
        {"QTY 1", kText, kQuote, true, "VAT", "QTY_1"},
        {"(QTY 2 Copies)", kText, kQuote, true, "VAT", "(QTY_2_Copies)"},
        {"QTY 1", kText, kJob, true, "VAT", ""},
        {"QTY", kText, kJob, true, "VAT", "QTY"},
        {"QTY", kText, kJob, false, "VAT", ""},
        {"Individual Quote 3 Price VAT Component", kText, kQuote, true, "VAT",
         "Individual_Quote_3_Price_tax_component"},
        {"Individual Job Price (including VAT)", kText, kJob, true, "VAT", "Individual_Job_Price_including_tax"},
        {"Individual Job Price (including VAT)", kText, kQuote, true, "VAT", ""},
        // Markup: the text editors know both names in every report, the designer by report type.
        {"Markup % Quote 1", kText, kJob, true, "VAT", "Markup_%_Quote_1"},
        {"Markup %", kText, kQuote, true, "VAT", "Markup_%"},
        {"Markup % Quote 2", kGraphic, kQuote, true, "VAT", "Markup_%_Quote_2"},
        {"Markup % Quote 2", kGraphic, kJob, true, "VAT", ""},
        {"Markup %", kGraphic, kQuote, true, "VAT", ""},
        {"Markup %", kGraphic, kNone, true, "VAT", "Markup_%"},
        {"Markup %", kText, kQuote, false, "VAT", ""},
        // Graphic only, header and footer only.
        {"Your VAT No.", kText, kJob, false, "VAT", ""},
        {"Your VAT No.", kGraphic, kJob, false, "VAT", "Your_Tax_No."},
        {"Your GST No.", kGraphic, kJob, false, "GST", "Your_Tax_No."},
        {"Your VAT No.", kGraphic, kJob, true, "VAT", ""},
        {"Your Address Line 3", kGraphic, kQuote, false, "VAT", "Your_Address_Line_3"},
        {"Your Website Address", kText, kQuote, false, "VAT", ""},
        // The separator is no name.
        {"-----------", kText, kQuote, true, "VAT", ""},
        {"-----------", kGraphic, kQuote, true, "VAT", ""},
    };
    for (const Case& c : cases) {
        const paperwork::TokenScope scope{c.converter, c.type, c.runBand};
        // The row's whole scope goes into the failure message, because the same name occurs in
        // several rows and would not identify one by itself.
        EXPECT_EQ(tokenName(c.name, scope, c.tax), c.token)
            << c.name << (c.converter == kGraphic ? " (graphic, " : " (text, ") << c.type
            << (c.runBand ? ", run band)" : ", header)");
    }
}

}  // namespace
