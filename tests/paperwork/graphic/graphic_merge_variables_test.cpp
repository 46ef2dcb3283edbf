/*
 * Checks which names the job and run tables offer, in what order, and which values they give for a
 * priced job. The name lists are compared with the tables after repeated rows are dropped. The
 * value tests start from one ticked job item that the fixture class fills in, change a few fields
 * or settings, and merge an element through both passes with copy1. Order matters in the tables
 * because a name offered earlier wins a shared token and cannot replace a token that a later value
 * brings in.
 */
#include "paperwork/graphic/graphic_merge_variables.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_merge_fixture.h"
#include "jobs/sheet_view.h"
#include "paperwork/graphic/graphic_merge.h"
#include "startup/settings_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using jobs::SheetView;
using paperwork::kJobVariables;
using paperwork::kQuoteVariables;
using paperwork_test::GraphicMergeTest;

// An option label ends in these blanks, so an expected text needs them only where the option is
// really written.
const std::string kFive(5, ' ');

// Every name as graphic templates spell it, in the order of its first offer.
const std::vector<std::string_view> kJobNames = {
    "Your_Name",
    "Your_Company",
    "Your_Phone_No.",
    "Your_Fax_No.",
    "Your_Email_Address",
    "Your_Website_Address",
    "Your_Address_Line_1",
    "Your_Address_Line_2",
    "Your_Address_Line_3",
    "Your_Address_Line_4",
    "Your_VAT_Number",
    "Short_Tax_Name",
    "Long_Tax_Name",
    "Job",
    "Job_No.",
    "Invoice_No.",
    "New_Job/Reprint",
    "Job_Status",
    "Date",
    "Payment",
    "No._of_New_Plates",
    "Initiated_By",
    "Price",
    "Title",
    "First_Name",
    "First_Name_&_Surname",
    "Surname",
    "Company_Name",
    "Address1",
    "Address2",
    "Address3",
    "Address4",
    "Phone",
    "Fax",
    "Email",
    "Customer_VAT_No.",
    "Tax_Rate_For_Job",
    "Your_Tax_No.",
    "No._of_Total_Quote_New_Plates",
    "Delivery",
    "Delivery_Cost",
    "Keep_Samples",
    "Time_To_Print",
    "Finish_Time",
    "Finish_Date",
    "Finish",
    "Notes",
    "Extra_Instructions",
    "Total_No._of_Quote_New_Plates",
    "Outwork_Company_Name_for_Shipping_Costs_1",
    "Shipping_Costs_for_Outwork_Company_1_Job",
    "Shipping_Costs_for_Outwork_Company_1_Quote_1",
    "Shipping_Costs_for_Outwork_Company_1_Quote_2",
    "Shipping_Costs_for_Outwork_Company_1_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_2",
    "Shipping_Costs_for_Outwork_Company_2_Job",
    "Shipping_Costs_for_Outwork_Company_2_Quote_1",
    "Shipping_Costs_for_Outwork_Company_2_Quote_2",
    "Shipping_Costs_for_Outwork_Company_2_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_3",
    "Shipping_Costs_for_Outwork_Company_3_Job",
    "Shipping_Costs_for_Outwork_Company_3_Quote_1",
    "Shipping_Costs_for_Outwork_Company_3_Quote_2",
    "Shipping_Costs_for_Outwork_Company_3_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_4",
    "Shipping_Costs_for_Outwork_Company_4_Job",
    "Shipping_Costs_for_Outwork_Company_4_Quote_1",
    "Shipping_Costs_for_Outwork_Company_4_Quote_2",
    "Shipping_Costs_for_Outwork_Company_4_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_5",
    "Shipping_Costs_for_Outwork_Company_5_Job",
    "Shipping_Costs_for_Outwork_Company_5_Quote_1",
    "Shipping_Costs_for_Outwork_Company_5_Quote_2",
    "Shipping_Costs_for_Outwork_Company_5_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_6",
    "Shipping_Costs_for_Outwork_Company_6_Job",
    "Shipping_Costs_for_Outwork_Company_6_Quote_1",
    "Shipping_Costs_for_Outwork_Company_6_Quote_2",
    "Shipping_Costs_for_Outwork_Company_6_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_7",
    "Shipping_Costs_for_Outwork_Company_7_Job",
    "Shipping_Costs_for_Outwork_Company_7_Quote_1",
    "Shipping_Costs_for_Outwork_Company_7_Quote_2",
    "Shipping_Costs_for_Outwork_Company_7_Quote_3",
    "Outwork_Company_Name_for_Shipping_Costs_8",
    "Shipping_Costs_for_Outwork_Company_8_Job",
    "Shipping_Costs_for_Outwork_Company_8_Quote_1",
    "Shipping_Costs_for_Outwork_Company_8_Quote_2",
    "Shipping_Costs_for_Outwork_Company_8_Quote_3",
    "Total_Quote_1_Printing_Price",
    "Total_Quote_1_Adjustment_Price",
    "Total_Quote_1_Discount_Percent",
    "Total_Quote_1_Discount_Percent_Actual_Amount",
    "Total_Quote_1_Shipping_Price",
    "Total_Quote_Price_1",
    "Total_Quote_1_Price",
    "Total_Quote_1_Price_including_tax",
    "Total_Quote_1_Price_excluding_tax",
    "Total_Quote_1_Price_tax_component",
    "Total_Quote_2_Printing_Price",
    "Total_Quote_2_Adjustment_Price",
    "Total_Quote_2_Discount_Percent",
    "Total_Quote_2_Discount_Percent_Actual_Amount",
    "Total_Quote_2_Shipping_Price",
    "Total_Quote_2_Price",
    "Total_Quote_2_Price_including_tax",
    "Total_Quote_2_Price_excluding_tax",
    "Total_Quote_2_Price_tax_component",
    "Total_Quote_3_Printing_Price",
    "Total_Quote_3_Adjustment_Price",
    "Total_Quote_3_Discount_Percent",
    "Total_Quote_3_Discount_Percent_Actual_Amount",
    "Total_Quote_3_Shipping_Price",
    "Total_Quote_3_Price",
    "Total_Quote_3_Price_including_tax",
    "Total_Quote_3_Price_excluding_tax",
    "Total_Quote_3_Price_tax_component",
    "Total_No._of_Job_New_Plates",
    "Total_Job_Printing_Price",
    "Total_Job_Adjustment_Price",
    "Total_Job_Discount_Percent",
    "Total_Job_Discount_Percent_Actual_Amount",
    "Total_Job_Shipping_Price",
    "Total_Job_Price",
    "Total_Job_Price_including_tax",
    "Total_Job_Price_excluding_tax",
    "Total_Job_Price_tax_component",
};
// Item names, offered after the job names. Their order shows in results: when a value cannot be
// formed, the names listed before it are already replaced and those behind it are not, as with
// Description, No._of_Stock_Sheets_Required and Binding.
const std::vector<std::string_view> kRunNames = {
    "Prepress_Notes",
    "Finish_Notes",
    "Packaging_Notes",
    "Run_Notes",
    "Stock_Notes",
    "Ink_Notes",
    "General_Detail_Notes",
    "No._of_Numbering_Machines",
    "Embossing",
    "Embossing_Position",
    "Markup_%_Quote_1",
    "Markup_%_Quote_2",
    "Markup_%_Quote_3",
    "Markup_%",
    "Individual_Sub_Job_No.",
    "Computer_Time",
    "Proof_Reading",
    "Imposition",
    "Miscellaneous",
    "Total_Prepress_Time",
    "Press/Digital_Printer",
    "Digital_Printer",
    "Digital_Printer_Color_Option",
    "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option",
    "Digital_Printer_Average_Coverage",
    "Wide_Format_Printing_Mode",
    "Wide_Format_Media",
    "Description",
    "Plate",
    "No._of_New_Plates",
    "No._of_Existing_Plates",
    "Standing_Plate_Date",
    "No._of_Sides",
    "Split_Run",
    "Details",
    "Film_Details",
    "Plate_Size",
    "Printing_Method",
    "Run",
    "Run_1",
    "Run_2",
    "Run_3",
    "QTY",
    "QTY_1",
    "QTY_2",
    "QTY_3",
    "(Run_Copies)",
    "(Run_1_Copies)",
    "(Run_2_Copies)",
    "(Run_3_Copies)",
    "(QTY_Copies)",
    "(QTY_1_Copies)",
    "(QTY_2_Copies)",
    "(QTY_3_Copies)",
    "Individual_Quote_1_Price",
    "Individual_Quote_2_Price",
    "Individual_Quote_3_Price",
    "Individual_Job_Price",
    "Individual_Quote_1_Price_tax_component",
    "Individual_Quote_1_Price_excluding_tax",
    "Individual_Quote_1_Price_including_tax",
    "Individual_Quote_2_Price_tax_component",
    "Individual_Quote_2_Price_excluding_tax",
    "Individual_Quote_2_Price_including_tax",
    "Individual_Quote_3_Price_tax_component",
    "Individual_Quote_3_Price_excluding_tax",
    "Individual_Quote_3_Price_including_tax",
    "Individual_Job_Price_tax_component",
    "Individual_Job_Price_excluding_tax",
    "Individual_Job_Price_including_tax",
    "Stock/Envelope_Stock",
    "Docket_Book_CBF_Stock",
    "CBF_Color_(Docket_Books)",
    "CB_Color_(Docket_Books)",
    "CF_Color_(Docket_Books)",
    "Docket_Book_CB_Stock",
    "Docket_Book_CF_Stock",
    "Stock/Envelope_Stock_(No_Size*)",
    "Size_of_Sheet_Through_Press/Digital_Printer",
    "Size_of_Sheet_Through_Press/Printer",
    "Size_of_Sheet_Through_Digital_Printer",
    "No._of_Printed_Sheets_out_of_Stock_Sheet",
    "No._of_Stock_Sheets_Required_Quote_1",
    "No._of_Stock_Sheets_Required_Quote_2",
    "No._of_Stock_Sheets_Required_Quote_3",
    "No._of_Stock_Sheets_Required",
    "Run_1_Through_Press/Printer",
    "Run_2_Through_Press/Printer",
    "Run_3_Through_Press/Printer",
    "Run_Through_Press/Printer",
    "Run_1_Through_Press/Printer_Each",
    "Run_2_Through_Press/Printer_Each",
    "Run_3_Through_Press/Printer_Each",
    "Run_Through_Press/Printer_Each",
    "Run_1_Through_Press/Printer_Total",
    "Run_2_Through_Press/Printer_Total",
    "Run_3_Through_Press/Printer_Total",
    "Run_Through_Press/Printer_Total",
    "Left_Bleed",
    "Right_Bleed",
    "Top_Bleed",
    "Bottom_Bleed",
    "Final_Product_Sheet_Size",
    "No._out_of_Printed_Sheet",
    "Internal_Guillotining_Cuts",
    "Wastage_Percent_(Run_1)",
    "Wastage_Percent_(Run_2)",
    "Wastage_Percent_(Run_3)",
    "Wastage_Percent_(For_Job)",
    "Wastage_Percent",
    "Numbered",
    "Numbered_From",
    "Position_of_Number",
    "Type_of_Paper_(Docket_Books)",
    "No._of_Pages_(Books,_Booklets_and_Magazines)",
    "Printing_Imposition_Size_(Books,_Booklets_and_Magazines)",
    "Ink_1_-_Side_1",
    "Ink_2_-_Side_1",
    "Ink_3_-_Side_1",
    "Ink_4_-_Side_1",
    "Ink_5_-_Side_1",
    "Ink_6_-_Side_1",
    "Ink_1_-_Side_2",
    "Ink_2_-_Side_2",
    "Ink_3_-_Side_2",
    "Ink_4_-_Side_2",
    "Ink_5_-_Side_2",
    "Ink_6_-_Side_2",
    "No._of_Colors",
    "No._of_Dark_Color_Washups",
    "No._of_Light_Color_Washups",
    "Drill",
    "Drill_Bit_Size",
    "Drill_Position",
    "Lamination",
    "Lamination_Gloss/Matt",
    "Crease",
    "Crease_Position",
    "Binding",
    "Leaves_Per_Pad",
    "Folds",
    "Perforate",
    "Perforate_Position",
    "Die_Cut",
    "Round_Corner",
    "Guillotining_Setoff",
    "Guillotining_Cut_outside_Trim_Area",
    "Outwork_Company_1",
    "Outwork_Company_1_Operation",
    "Outwork_Company_1_Cost",
    "Outwork_Company_2",
    "Outwork_Company_2_Operation",
    "Outwork_Company_2_Cost",
    "Outwork_Company_3",
    "Outwork_Company_3_Operation",
    "Outwork_Company_3_Cost",
    "Collating",
    "Color_Critical",
    "Screens",
    "Set_Off",
    "Tight_Registration",
    "Check_Job_with_Proof",
    "Press_Pass",
    "Fussy_Client",
    "Packaging",
};

// Reduces a table to its distinct names, since a name may be offered by more than one row; rows A,
// B, A give A, B. The result holds views, so the table has to outlive it.
template <class Rows>
std::vector<std::string_view> firstOffers(const Rows& rows) {
    std::vector<std::string_view> names;
    std::set<std::string_view> seen;
    // Binding each row by reference keeps the views on the table's own characters; a copy of the
    // row would end with the turn of the loop.
    for (const auto& row : rows)
        if (seen.insert(row.name).second) names.push_back(row.name);
    return names;
}

TEST(GraphicMergeVariables, TheTablesHoldEveryNameInTheOrderOfItsFirstOffer) {
    EXPECT_EQ(firstOffers(paperwork::graphicJobVariables()), kJobNames);
    EXPECT_EQ(firstOffers(paperwork::graphicRunVariables()), kRunNames);
    // The union tells how far the tables overlap: 127 + 165 is 292, one more than 291, and the
    // shared name is No._of_New_Plates. A new name therefore changes its list, that list's count
    // and, unless the other table has it too, the union.
    std::set<std::string_view> all(kJobNames.begin(), kJobNames.end());
    all.insert(kRunNames.begin(), kRunNames.end());
    EXPECT_EQ(kJobNames.size(), 127u);
    EXPECT_EQ(kRunNames.size(), 165u);
    EXPECT_EQ(all.size(), 291u);
    // The totals are the closing stretch of the job names: 10 for quote 1, which has both
    // Total_Quote_Price_1 and Total_Quote_1_Price, 9 each for quotes 2 and 3, the new plates of
    // the job, and 9 for the job, 38 together.
    const auto& totals = paperwork::graphicTotalsVariables();
    // A fatal check, because front() and back() on an empty table would be undefined.
    ASSERT_EQ(totals.size(), 38u);
    EXPECT_EQ(totals.front().name, "Total_Quote_1_Printing_Price");
    EXPECT_EQ(totals.back().name, kJobNames.back());
}

// A priced job: Job 1, a leaflet run of the default offset press, and the job's totals.
class PricedJobTest : public GraphicMergeTest {
protected:
    // Runs after the base fixture is built and before each test body, so a test can overwrite any
    // of these fields. The country code matters for spelling: a stored Color is expected back as
    // Colour.
    PricedJobTest() {
        SheetView::countryCode().setCaption("uk");
        jobs::ItemSlot& s = job(1);
        // The arithmetic below rests on these values: quantity 1000 in ComboBox21, 5 percent
        // wastage in Edit26 as the factor 1.05, the divisors 2 and 2 in ComboBox20 and ComboBox49,
        // and 50 leaves in ComboBox25. ComboBox58 is the binding, which decides where the leaves
        // count.
        for (auto [field, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"ComboBox1", "Leaflets"},
                                                                        {"ComboBox41", "Offset Press SRA2 (4 Colour)"},
                                                                        {"ComboBox21", "1000"},
                                                                        {"ComboBox64", "1"},
                                                                        {"Edit26", "5"},
                                                                        {"ComboBox20", "2"},
                                                                        {"ComboBox49", "2"},
                                                                        {"ComboBox25", "50"},
                                                                        {"ComboBox58", "Please Select..."},
                                                                        {"Edit8", "110.00"},
                                                                        {"ComboBox2", "Bond 80gsm"}})
            s.setText(field, value);
        // Ten percent makes the tax easy to follow: 110.00 holds 10.00 of tax when it is included
        // and gains 11.00 when it is added.
        SheetView::taxRate().setText("10");
        // Without the tick there would be no first copy, and the item tokens would stay as typed.
        tick(jobs::SlotNumber(false, 1));
    }

    // Merges the element for the first ticked job item, which is Job 1 here. Both passes run, so
    // one element may mix job names and item names.
    std::string copy1(const std::string& element) {
        return merged(element, [](forms::TRichEdit& e) { paperwork::re_replace(e, kJobVariables, 1); });
    }
};

TEST_F(PricedJobTest, StockSheetsAreAGeneralNumberAndRunsThroughThePressAreCeilings) {
    // The binding moves the factor 50. With Please Select... it multiplies the run, 26250, and
    // leaves the sheets at 262.5; with N.A. it multiplies the sheets, 13125, and the run falls to
    // 525. The 999 row is the one that proves the rounding: 524.475 becomes 525, where rounding to
    // the nearest would give 524, while the sheets keep their fraction in 13111.875.
    struct Case {
        const char *binding, *quantity, *sheets, *run;
    } cases[] = {
        // 1000 x 1 x 1.05 / (2 x 2); 1000 x 50 x 1.05 / 2
        {"Please Select...", "1000", "262.5", "26250"},
        // x 50 leaves; 1000 x 1.05 / 2
        {"N.A.", "1000", "13125", "525"},
        // 999 x 1.05 / 4 x 50; 999 x 1.05 / 2 = 524.475
        {"N.A.", "999", "13111.875", "525"},
    };
    for (const Case& c : cases) {
        job(1).setText("ComboBox58", c.binding);
        job(1).setText("ComboBox21", c.quantity);
        // The plain, Each and Total forms of the run agree for this item, so one expected number
        // serves all three.
        EXPECT_EQ(copy1("<<No._of_Stock_Sheets_Required>>|<<Run_Through_Press/Printer>>|"
                        "<<Run_Through_Press/Printer_Each>>|<<Run_Through_Press/Printer_Total>>"),
                  std::string(c.sheets) + "|" + c.run + "|" + c.run + "|" + c.run)
            << c.binding << " " << c.quantity;
    }
}

TEST_F(PricedJobTest, PrepressHoursAreSummedAndLabelledInHours) {
    // The four fields add up to 1.50, written with two decimals and, in the option form alone,
    // with hrs. Proof_Reading is Edit16 by itself and shows the stored 0.5 without padding.
    for (auto [field, hours] : {std::pair{"Edit15", "1"}, {"Edit16", "0.5"}, {"Edit17", "0"}, {"Edit18", "0"}})
        job(1).setText(field, hours);
    EXPECT_EQ(copy1("&&Total_Prepress_Time&&|<<Proof_Reading>>"), "Total Prepress Time: 1.50 hrs" + kFive + "|0.5");
    // Edit17 and Edit18 are zero already, so the sum is now 0.00. That counts as none for the
    // option, which disappears with its label, but the plain token still prints the figure.
    job(1).setText("Edit15", "0");
    job(1).setText("Edit16", "0");
    EXPECT_EQ(copy1("&&Total_Prepress_Time&&|<<Total_Prepress_Time>>"), "|0.00");
}

TEST_F(PricedJobTest, TaxVariantsOfTheItemPriceFollowTheTaxMode) {
    const std::string element =
        "<<Individual_Job_Price>>|<<Individual_Job_Price_tax_component>>|"
        "<<Individual_Job_Price_excluding_tax>>|<<Individual_Job_Price_including_tax>>";
    // Including reads the 110.00 as the price with tax: 110 / 1.1 = 100.00, which leaves 10.00 as
    // the tax.
    startup::settings().checkTaxSetting(startup::TaxSetting::Including);
    EXPECT_EQ(copy1(element), "110.00|10.00|100.00|110.00");
    // Excluding reads the same 110.00 as the price before tax: 10 percent is 11.00, and the sum is
    // 121.00. The new mode takes effect at the next merge, with no field entered again.
    startup::settings().checkTaxSetting(startup::TaxSetting::Excluding);
    EXPECT_EQ(copy1(element), "110.00|11.00|110.00|121.00");
    // Not applicable does not blank the tax variants; they come out as under Excluding.
    startup::settings().checkTaxSetting(startup::TaxSetting::NotApplicable);
    EXPECT_EQ(copy1(element), "110.00|11.00|110.00|121.00");
}

TEST_F(PricedJobTest, CompanyDetailsTaxNamesAndTheJobsTotalsToTheCent) {
    Form4->Edit160->setText("Northgate Print");
    // This one field answers both Your_VAT_Number and Your_Tax_No., so the number appears twice in
    // the expected line.
    Form4->Edit169->setText("GB 123 4567 89");
    Form4->Edit8->setText("VAT");
    Form4->Edit7->setText("Value Added Tax");
    // The column is a const copy, but its members point to the sheet's controls, so the setText
    // calls below change what the merge reads.
    const jobs::SheetColumn c = SheetView::column(jobs::kSheetJobColumn);
    c.printingTotal->setText("80.00");
    c.adjustments->setText("5.00");
    c.shipping->setText("10.00");
    c.discount->setText("2.5");
    c.excludingTax->setText("100.00");
    c.tax->setText("10.00");
    c.total->setText("110.00");
    SheetView::outworkLine(1).company->setText("Acme Freight");
    SheetView::outworkLine(1).costs[jobs::kSheetJobColumn]->setText("12.50");
    EXPECT_EQ(copy1("<<Your_Company>> <<Your_VAT_Number>> <<Your_Tax_No.>> <<Short_Tax_Name>> <<Long_Tax_Name>>"),
              "Northgate Print GB 123 4567 89 GB 123 4567 89 VAT Value Added Tax");
    // The amounts carry the currency prefix, while the discount percent gets two decimals and no
    // prefix: 2.5 becomes 2.50.
    EXPECT_EQ(copy1("<<Total_Job_Printing_Price>>|<<Total_Job_Adjustment_Price>>|<<Total_Job_Discount_Percent>>|"
                    "<<Total_Job_Discount_Percent_Actual_Amount>>|<<Total_Job_Shipping_Price>>|"
                    "<<Total_Job_Price_excluding_tax>>|<<Total_Job_Price_tax_component>>|<<Total_Job_Price>>"),
              "$80.00|$5.00|2.50|$5.00|$10.00|$100.00|$10.00|$110.00");
    // The bracketed cost is written because the constructor gave Job 1 a quantity of 1000; on a
    // job report with no quantity it would be removed. It carries no currency prefix, unlike the
    // totals above.
    EXPECT_EQ(copy1("<<Outwork_Company_Name_for_Shipping_Costs_1>>: [[Shipping_Costs_for_Outwork_Company_1_Job]]"),
              "Acme Freight: 12.50");
}

TEST_F(PricedJobTest, AMechanicalPressCountsItsInksAndAnyOtherPrinterGivesItsColourOption) {
    jobs::ItemSlot& s = job(1);
    // Every ink field is set to N.A. first, so that the five filled next are the only inks that
    // count.
    for (const char* f : {"Combobox4", "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77", "Combobox36",
                          "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"})
        s.setText(f, "N.A.");
    // Three inks on side 1 and two on side 2, which makes 5 for both sides. Ink 4 of side 1 stays
    // N.A., so its option vanishes, and ink 2 of side 2 is printed without its side.
    for (const char* f : {"Combobox4", "Combobox16", "Combobox17", "Combobox36", "Combobox37"}) s.setText(f, "Process");
    s.setText("ComboBox56", "Color");
    const std::string element =
        "<<Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option>>|<<No._of_Colors>>|&&Ink_4_-_Side_1&&|"
        "&&Ink_2_-_Side_2&&";
    // The printing method affects No._of_Colors but not the total: Sheetwork gives 5, and Work and
    // Turn gives 3 with the same inks.
    s.setText("ComboBox29", "Sheetwork");
    EXPECT_EQ(copy1(element), "5|5||Ink 2: Process" + kFive);
    s.setText("ComboBox29", "Work and Turn");
    EXPECT_EQ(copy1(element), "5|3||Ink 2: Process" + kFive);
    // The combined name now takes the printer's colour option from ComboBox56 instead of the ink
    // count. No._of_Colors still gives 3, since Work and Turn remains set and that name does not
    // follow the press.
    s.setText("ComboBox41", pressOfKind("Digital Printing"));
    EXPECT_EQ(copy1(element), "Colour|3||Ink 2: Process" + kFive);
    // Colour is no number, so the option is labelled Printer Color Option; the label keeps its own
    // spelling whatever the value's.
    EXPECT_EQ(copy1("&&Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option&&"),
              "Printer Color Option: Colour" + kFive);
}

TEST_F(PricedJobTest, AnItemsStockByItsPressAndDescription) {
    jobs::ItemSlot& s = job(1);
    const startup::MediaList media = startup::settings().media();
    // Stops the test before names[0] is read from an empty list.
    ASSERT_GT(media.names.Count(), 0);
    const std::string vinyl = media.names[0];

    s.setText("ComboBox1", "Docket Books");
    // A duplicate set has no CBF sheet, so the CBF names give empty text although ComboBox60 and
    // ComboBox33 are filled. The CB colour is still written, and the general stock takes the CB
    // label because of the description.
    s.setText("ComboBox7", "Duplicate CB and CF");
    s.setText("ComboBox60", "Bond CBF");
    s.setText("ComboBox33", "Yellow");
    s.setText("ComboBox32", "White");
    EXPECT_EQ(copy1("&&Docket_Book_CBF_Stock&&|&&CBF_Color_(Docket_Books)&&|<<Docket_Book_CBF_Stock>>|"
                    "<<CB_Color_(Docket_Books)>>|&&Stock/Envelope_Stock&&"),
              "|||White|Docket Book CB Stock: Bond 80gsm" + kFive);
    // The triplicate has a CBF sheet, and the values stored before now come through unchanged.
    s.setText("ComboBox7", "Triplicate CB, CBF and CF");
    EXPECT_EQ(copy1("<<Docket_Book_CBF_Stock>>/<<CBF_Color_(Docket_Books)>>"), "Bond CBF/Yellow");

    // An envelope takes its stock from ComboBox28, not from the paper in ComboBox2. The docket
    // book name is not offered for this item, so its token stays as typed, unlike the CBF names
    // above, which were replaced by nothing.
    s.setText("ComboBox1", "Envelopes");
    s.setText("ComboBox28", "DL Window");
    EXPECT_EQ(copy1("<<Stock/Envelope_Stock>>|&&Stock/Envelope_Stock&&|<<Docket_Book_CB_Stock>>"),
              "DL Window|Stock/Envelope Stock: DL Window" + kFive + "|<<Docket_Book_CB_Stock>>");

    // On a wide format press the stock is the medium in ComboBox70. The form without size is put
    // together from that medium's entries in the type and gsm lists, which share their index with
    // names. The token spelt with blanks, Wide Format Media, gives the bare medium, without label
    // or trailing blanks.
    s.setText("ComboBox1", "Banners");
    s.setText("ComboBox41", pressOfKind("Wide Format Printing"));
    s.setText("ComboBox70", vinyl);
    EXPECT_EQ(copy1("<<Stock/Envelope_Stock>>|<<Stock/Envelope_Stock_(No_Size*)>>|&&Wide Format Media&&|"
                    "<<Docket_Book_CB_Stock>>"),
              vinyl + "|" + media.type[0] + " " + media.gsm[0] + "gsm|" + vinyl + "|<<Docket_Book_CB_Stock>>");
    // A medium that is not in the list has no type or weight to show, so the name without size is
    // not offered and its token stays.
    s.setText("ComboBox70", "No Such Media");
    EXPECT_EQ(copy1("<<Stock/Envelope_Stock_(No_Size*)>>"), "<<Stock/Envelope_Stock_(No_Size*)>>");
}

TEST_F(PricedJobTest, AQuoteItemTakesEachMarkupFromItsOwnFields) {
    // Edit_c14m feeds the plain markup and Edit_e14m the one for quote 1; 35 and 40 differ so that
    // a mix-up shows.
    quote(1).setText("Edit_c14m", "35");
    quote(1).setText("Edit_e14m", "40");
    // Quantity 1 of the quote item; without it the bracketed markup would be removed and the last
    // 40 would be missing.
    quote(1).setText("ComboBox40", "100");
    // Job 1 is still ticked by the constructor, but copies are counted within the report's kind,
    // so the first quote copy is quote 1.
    tick(jobs::SlotNumber(true, 1));
    EXPECT_EQ(merged("<<Markup_%>>|<<Markup_%_Quote_1>>|[[Markup_%_Quote_1]]",
                     [](forms::TRichEdit& e) { paperwork::re_replace(e, kQuoteVariables, 1); }),
              "35|40|40");
}

}  // namespace
