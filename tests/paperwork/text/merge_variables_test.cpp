/*
 * Checks the tables that give each merge name its value: one for the whole job, whose last part is
 * the totals table, and one for a single run of an item. Job-level values take no argument and
 * read the job window's controls, while run-level values get a RunMergeInput holding the section
 * and the item's slot of stored texts. Some run-level values also read the tax rate, the country
 * code, the press list or the stock settings. The fixture finds a name in its table and computes
 * the value on the spot, so a test must fill the controls and slot fields before it asks.
 */
#include "paperwork/text/merge_variables.h"

#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_view.h"
#include "rtl/errors.h"
#include "startup/settings_view.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using jobs::SheetView;
using paperwork::RunMergeInput;

// Slot fields and job window controls share names without being the same thing: the window's Edit9
// feeds Time_To_Print, while the slot's Edit9 holds the price of quote 1. set() writes to the
// slot, SheetView to the window.
class MergeVariablesTest : public jobs_test::JobsTest {
protected:
    // An unknown name records a failure as well as returning nullopt, because nullopt alone is
    // also a proper value for some names.
    static std::optional<std::string> jobValue(std::string_view name) {
        for (const paperwork::JobMergeVariable& v : paperwork::jobMergeVariables())
            if (v.name == name) return v.value();
        ADD_FAILURE() << "no job-level name " << name;
        return std::nullopt;
    }
    // Computes from the fixture's own input, so a change to the slot or section shows up in the
    // next call. Exceptions from the value pass through to the test.
    std::optional<std::string> runValue(std::string_view name) const {
        for (const paperwork::RunMergeVariable& v : paperwork::runMergeVariables())
            if (v.name == name) return v.value(input);
        ADD_FAILURE() << "no run-level name " << name;
        return std::nullopt;
    }
    void set(std::string_view field, const std::string& text) { input.slot.setText(field, text); }
    // The two lists are parallel: row n of ListBox6e is the kind of the press in row n of
    // ListBox6. Both are replaced together so that the rows stay matched.
    static void setPresses(const std::vector<std::string>& names, const std::vector<std::string>& kinds) {
        Form4->ListBox6->Items().Assign(names);
        Form4->ListBox6e->Items().Assign(kinds);
    }
    // Clears the twelve ink fields to "N.A." before filling the listed ones, so inks from an
    // earlier call cannot add to the count.
    void setInks(const std::vector<std::string>& used) {
        const char* const inks[] = {"Combobox4",  "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77",
                                    "Combobox36", "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"};
        for (const char* ink : inks) set(ink, "N.A.");
        for (const std::string& ink : used) set(ink, "Black");
    }

    // Starts as section "1" with a slot no test has written to yet; a field left untouched can
    // make a numeric value raise EConvertError.
    RunMergeInput input{"1", {}};
};

// A template because the job and run tables have different element types; all it needs is a name
// member.
template <class Variable>
std::vector<std::string> namesOf(const std::vector<Variable>& variables) {
    std::vector<std::string> names;
    for (const Variable& v : variables) names.emplace_back(v.name);
    return names;
}

// The order is part of the contract, so positions are checked as well as names. Adding, removing
// or moving a variable means changing the counts and indexes here.
TEST_F(MergeVariablesTest, EachLevelHoldsItsNamesOnceInSubstitutionOrder) {
    const std::vector<std::string> job = namesOf(paperwork::jobMergeVariables());
    const std::vector<std::string> totals = namesOf(paperwork::totalsMergeVariables());
    const std::vector<std::string> run = namesOf(paperwork::runMergeVariables());
    // These are ASSERTs because the fixed indexes and job.end() - 38 below would run out of bounds
    // on a shorter table.
    ASSERT_EQ(job.size(), 113U);
    ASSERT_EQ(totals.size(), 38U);
    ASSERT_EQ(run.size(), 166U);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(job.begin(), job.end()).size(), job.size());
    EXPECT_EQ(std::set<std::string>(run.begin(), run.end()).size(), run.size());
    // The totals close the job level; the run level opens with one copies text before the notes.
    EXPECT_EQ(std::vector<std::string>(job.end() - 38, job.end()), totals);
    EXPECT_EQ(job.front(), "Job");
    // 113 job names less 38 totals puts the first total at index 75.
    EXPECT_EQ(job[75], "Total_Quote_1_Printing_Price");
    EXPECT_EQ(job[35], "Outwork_Company_Name_for_Shipping_Costs_1");
    EXPECT_EQ(job[40], "Outwork_Company_Name_for_Shipping_Costs_2");
    EXPECT_EQ(run[0], "(Run_2_Copies)");
    EXPECT_EQ(run[1], "Prepress_Notes");
    EXPECT_EQ(run.back(), "Packaging");
}

// Every slot field and window control a name reads exists: with numbers everywhere, every value
// computes.
TEST_F(MergeVariablesTest, EveryValueComputesFromASheetOfNumbers) {
    // "2" serves both as a number and as a divisor other than zero. An empty field would raise
    // EConvertError in the numeric values and a zero would raise EZeroDivide in the press runs.
    for (std::size_t i = 0; i < jobs::ItemSlot::fieldNames().size(); ++i) input.slot.setText(static_cast<int>(i), "2");
    for (int column = 0; column < jobs::kSheetColumns; ++column) {
        const jobs::SheetColumn c = SheetView::column(column);
        // The column holds pointers to the real controls, so setting a cell through this copy
        // changes the job window.
        for (forms::TEdit* cell : {c.printingTotal, c.adjustments, c.discount, c.shipping, c.excludingTax})
            cell->setText("2");
    }
    // The name is added to the failure text, since the loop would otherwise not tell which
    // variable raised.
    for (const auto& v : paperwork::jobMergeVariables()) EXPECT_NO_THROW(v.value()) << v.name;
    for (const auto& v : paperwork::runMergeVariables()) EXPECT_NO_THROW(v.value(input)) << v.name;
}

TEST_F(MergeVariablesTest, JobLevelNamesReadTheirControls) {
    struct Case {
        const char* name;
        const char* control;
    };
    const Case cases[] = {
        {"Job", "Edit11"},
        {"Job_No.", "Edit14"},
        {"Invoice_No.", "Edit12"},
        {"New_Job/Reprint", "ComboBox7"},
        {"Job_Status", "ComboBox4"},
        {"Date", "Edit13"},
        {"Payment", "ComboBox5"},
        {"No._of_New_Plates", "ComboBox6"},
        {"Initiated_By", "ComboBox9"},
        {"Price", "Edit16"},
        {"Title", "ComboBox10"},
        {"Surname", "Edit1"},
        {"Company_Name", "Edit2"},
        {"Address1", "Edit3"},
        {"Address2", "Edit15"},
        {"Address3", "Edit20"},
        {"Address4", "Edit21"},
        {"Phone", "Edit4"},
        {"Fax", "Edit5"},
        {"Email", "Edit6"},
        {"Customer_VAT_No.", "Edit85"},
        {"Tax_Rate_For_Job", "Edit22"},
        {"Delivery_Cost", "Edit60"},
        {"No._of_Total_Quote_New_Plates", "ComboBox8"},
        {"Delivery", "ComboBox2"},
        {"Keep_Samples", "ComboBox3"},
        {"Time_To_Print", "Edit9"},
        {"Finish_Time", "ComboBox18"},
        {"Finish_Date", "Edit10"},
        {"Finish", "Edit10"},
        {"Notes", "Edit50"},
        {"Extra_Instructions", "Memo2"},
        {"Total_No._of_Quote_New_Plates", "ComboBox8"},
        {"Outwork_Company_Name_for_Shipping_Costs_1", "ComboBox1"},
        {"Shipping_Costs_for_Outwork_Company_1_Job", "Edit7"},
        {"Shipping_Costs_for_Outwork_Company_4_Quote_3", "Edit72"},
        {"Outwork_Company_Name_for_Shipping_Costs_5", "ComboBox16"},
        {"Shipping_Costs_for_Outwork_Company_5_Quote_1", "Edit73"},
        {"Shipping_Costs_for_Outwork_Company_8_Job", "Edit59"},
        {"Shipping_Costs_for_Outwork_Company_8_Quote_2", "Edit80"},
        {"Total_No._of_Job_New_Plates", "ComboBox6"},
    };
    // Each control is given its own name as text, so "Job" must come back as "<Edit11>" and a
    // value wired to another control shows which one it read. The controls are all filled before
    // the first value is read. Controls listed twice, such as Edit10 for Finish_Date and Finish,
    // simply get the same text again.
    for (const Case& c : cases) SheetView::control(c.control).setText(std::string("<") + c.control + ">");
    for (const Case& c : cases) EXPECT_EQ(jobValue(c.name), std::string("<") + c.control + ">") << c.name;
    // A text of several lines must come through with its CR LF intact.
    SheetView::instructions().setText("line one\r\nline two");
    EXPECT_EQ(jobValue("Extra_Instructions"), "line one\r\nline two");
}

TEST_F(MergeVariablesTest, CustomerNamesAndTotalsTakeTheirRules) {
    SheetView::firstName().setText("");
    SheetView::surname().setText("Lee");
    EXPECT_EQ(jobValue("First_Name"), "Sir/Madam");
    EXPECT_EQ(jobValue("First_Name_&_Surname"), "");
    SheetView::firstName().setText("Ann");
    EXPECT_EQ(jobValue("First_Name"), "Ann");
    EXPECT_EQ(jobValue("First_Name_&_Surname"), "Ann Lee");

    // The prefix is taken from the settings in force, so the expected texts hold for any currency.
    const std::string prefix = startup::settings().currencyPrefix();
    // Column 0 is quote 1. The texts are set by hand and need not agree with one another beyond
    // what each value reads.
    const jobs::SheetColumn q1 = SheetView::column(0);
    q1.excludingTax->setText("90.00");
    q1.printingTotal->setText("100.00");
    q1.shipping->setText("0.00");
    q1.adjustments->setText("0.00");
    q1.discount->setText("10");
    q1.total->setText("108.00");
    // The price without tax less printing, shipping and adjustments: 90 - 100 - 0 - 0 = -10.00.
    // The percentage in the discount cell plays no part in it.
    EXPECT_EQ(jobValue("Total_Quote_1_Discount_Percent_Actual_Amount"), prefix + "-10.00");
    // The percentage is rewritten with two decimals and carries no currency prefix.
    EXPECT_EQ(jobValue("Total_Quote_1_Discount_Percent"), "10.00");
    for (const char* name : {"Total_Quote_Price_1", "Total_Quote_1_Price", "Total_Quote_1_Price_including_tax"})
        EXPECT_EQ(jobValue(name), prefix + "108.00") << name;
    EXPECT_EQ(jobValue("Total_Quote_1_Price_excluding_tax"), prefix + "90.00");
    // An empty percentage raises instead of standing for 0.00.
    SheetView::column(jobs::kSheetJobColumn).discount->setText("");
    EXPECT_THROW(jobValue("Total_Job_Discount_Percent"), rtl::EConvertError);
}

TEST_F(MergeVariablesTest, ItemPricesTakeTheJobsTaxRateAndTheTaxMode) {
    // The rate belongs to the job and comes from the window, while the prices come from the item's
    // slot.
    SheetView::taxRate().setText("20");
    set("Edit9", "120.00");
    // The tax mode decides how the stored price is read. Here 120.00 includes the tax, so 120 /
    // 1.2 = 100.00 is the price without it.
    startup::settings().checkTaxSetting(startup::TaxSetting::Including);
    EXPECT_EQ(runValue("Individual_Quote_1_Price"), "120.00");
    EXPECT_EQ(runValue("Individual_Quote_1_Price_including_tax"), "120.00");
    EXPECT_EQ(runValue("Individual_Quote_1_Price_excluding_tax"), "100.00");
    EXPECT_EQ(runValue("Individual_Quote_1_Price_tax_component"), "20.00");
    set("Edit8", "100");
    // Now the stored 100 is without tax, so 20% is added to reach 120.00.
    startup::settings().checkTaxSetting(startup::TaxSetting::Excluding);
    EXPECT_EQ(runValue("Individual_Job_Price"), "100.00");
    EXPECT_EQ(runValue("Individual_Job_Price_including_tax"), "120.00");
    EXPECT_EQ(runValue("Individual_Job_Price_excluding_tax"), "100.00");
    EXPECT_EQ(runValue("Individual_Job_Price_tax_component"), "20.00");
    // The price field of quote 2 was never filled, and even the plain price converts its text to a
    // number.
    EXPECT_THROW(runValue("Individual_Quote_2_Price"), rtl::EConvertError);
}

TEST_F(MergeVariablesTest, ColoursFollowThePressTypeAndTheCountry) {
    // The first press is mechanical and the second digital. For the combined name a mechanical
    // press gives the ink count and a digital one the colour option.
    setPresses({"Offset Colour", "Laser"}, {"Mechanical Press", "Digital Printing"});
    // Four fields of the first row in setInks and two of the second, which makes 6 inks in all.
    setInks({"Combobox4", "Combobox16", "Combobox17", "Combobox18", "Combobox36", "Combobox37"});
    const std::string both = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";
    set("ComboBox56", "Color");
    // With a country other than "us" the slot's "Color" must come out as "Colour".
    SheetView::countryCode().setCaption("uk");
    struct Case {
        const char* press;
        const char* colours;
    };
    // "Colour" and "Color" are one spelling for the search; a press not in the list is the first.
    const Case cases[] = {{"Offset Colour", "6"}, {"Offset Color", "6"}, {"Laser", "Colour"}, {"Gone", "6"}};
    for (const Case& c : cases) {
        set("ComboBox41", c.press);
        EXPECT_EQ(runValue(both), c.colours) << c.press;
    }
    // Falling back to the first press for "Gone" happens silently, with no message box.
    EXPECT_TRUE(newBoxTexts().empty());
    set("ComboBox29", "Sheetwork");
    EXPECT_EQ(runValue("No._of_Colors"), "6");
    set("ComboBox29", "Work and Turn");
    // The same six inks now count as 4, because work and turn does not add the second side's two.
    EXPECT_EQ(runValue("No._of_Colors"), "4");
    // This name gives the option whatever the press; ComboBox41 still holds "Gone", which counts
    // as the mechanical one.
    EXPECT_EQ(runValue("Digital_Printer_Color_Option"), "Colour");
    SheetView::countryCode().setCaption("us");
    EXPECT_EQ(runValue("Digital_Printer_Color_Option"), "Color");
    set("ComboBox41", "Offset Colour");
    set("ComboBox56", "Black & White");
    // Every ink is "N.A." again, and on a mechanical press that gives the text "0", not an empty
    // one.
    setInks({});
    EXPECT_EQ(runValue(both), "0");
    // With no press at all, the colour option stands as for a digital printer.
    setPresses({}, {});
    EXPECT_EQ(runValue(both), "Black & White");
}

TEST_F(MergeVariablesTest, StockNamesByKindOfItem) {
    const startup::StockList stock = startup::settings().stock();
    // The test reads entry 0 of the stock lists below, so an empty stock has to end it here.
    ASSERT_GT(stock.names.Count(), 0);
    set("ComboBox2", stock.names[0]);
    set("ComboBox28", "DL Envelope");
    set("ComboBox60", "CBF stock");
    set("ComboBox62", "CF stock");
    set("ComboBox32", "White");
    set("ComboBox33", "Pink");
    set("ComboBox34", "Yellow");
    set("ComboBox7", "Duplicate CB and CF");
    // Stocks first, then colours, each in the order CB, CBF, CF. The expected vectors below follow
    // the same order and are compared by index.
    const char* const docketNames[] = {"Docket_Book_CB_Stock",     "Docket_Book_CBF_Stock",
                                       "Docket_Book_CF_Stock",     "CB_Color_(Docket_Books)",
                                       "CBF_Color_(Docket_Books)", "CF_Color_(Docket_Books)"};

    set("ComboBox1", "Envelopes");
    // An envelope's stock comes from ComboBox28 and is not looked up in the stock list, so both
    // names give the same text.
    EXPECT_EQ(runValue("Stock/Envelope_Stock"), "DL Envelope");
    EXPECT_EQ(runValue("Stock/Envelope_Stock_(No_Size*)"), "DL Envelope");
    // For envelopes the docket names have no value at all (nullopt), which differs from the empty
    // text that other items get.
    for (const char* name : docketNames) EXPECT_EQ(runValue(name), std::nullopt) << name;

    set("ComboBox1", "NCR");
    EXPECT_EQ(runValue("Stock/Envelope_Stock"), stock.names[0]);
    // The name without size is built from the description and weight that stand at the same index
    // as the stock's name.
    EXPECT_EQ(runValue("Stock/Envelope_Stock_(No_Size*)"), stock.description[0] + " " + stock.gsm[0] + "gsm");
    // Duplicate paper has no CBF part, so its stock and colour are empty even though the slot
    // holds "CBF stock" and "Pink".
    const std::vector<std::optional<std::string>> duplicate = {stock.names[0], "", "CF stock", "White", "", "Yellow"};
    for (std::size_t k = 0; k < duplicate.size(); ++k) EXPECT_EQ(runValue(docketNames[k]), duplicate[k]) << k;
    set("ComboBox7", "Triplicate CB, CBF and CF");
    EXPECT_EQ(runValue("Docket_Book_CBF_Stock"), "CBF stock");
    EXPECT_EQ(runValue("CBF_Color_(Docket_Books)"), "Pink");

    set("ComboBox1", "Flyers");
    // For an item that is neither envelope nor docket the CB stock name still gives the item's
    // stock, and the other five are empty.
    const std::vector<std::optional<std::string>> other = {stock.names[0], "", "", "", "", ""};
    for (std::size_t k = 0; k < other.size(); ++k) EXPECT_EQ(runValue(docketNames[k]), other[k]) << k;
    set("ComboBox2", "A stock the settings no longer hold");
    // A stock that is no longer in the list has no description or weight to build from, so there
    // is no value.
    EXPECT_EQ(runValue("Stock/Envelope_Stock_(No_Size*)"), std::nullopt);
}

TEST_F(MergeVariablesTest, RunFieldsThatDependOnAnother) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* value;
    };
    // The slot is not reset between rows, so each row sets the fields its value depends on. What
    // replaces a field that does not apply varies: drilling, pads and pages give "N.A.", the
    // perforation an empty text.
    const Case cases[] = {
        {"Drill_Bit_Size", {{"ComboBox26", "Yes"}, {"ComboBox27", "6mm"}}, "6mm"},
        {"Drill_Bit_Size", {{"ComboBox26", "No"}, {"ComboBox27", "6mm"}}, "N.A."},
        {"Drill_Position", {{"ComboBox26", "No"}, {"Edit6", "top"}}, "N.A."},
        {"Leaves_Per_Pad", {{"ComboBox58", "N.A."}, {"ComboBox25", "50"}}, "N.A."},
        {"Leaves_Per_Pad", {{"ComboBox58", "Glued"}, {"ComboBox25", "50"}}, "50"},
        {"Perforate_Position", {{"ComboBox14", "No"}, {"Edit12", "left"}}, ""},
        {"Perforate_Position", {{"ComboBox14", "Yes"}, {"Edit12", "left"}}, "left"},
        {"Packaging", {{"ComboBox9", "Other"}, {"Edit19", "Crates"}}, "Crates"},
        {"Packaging", {{"ComboBox9", "Boxes"}, {"Edit19", "Crates"}}, "Boxes"},
        {"No._of_Pages_(Books,_Booklets_and_Magazines)", {{"ComboBox1", "Magazine"}, {"Edit28", "24"}}, "24"},
        {"No._of_Pages_(Books,_Booklets_and_Magazines)", {{"ComboBox1", "Flyers"}, {"Edit28", "24"}}, "N.A."},
        {"Printing_Imposition_Size_(Books,_Booklets_and_Magazines)",
         {{"ComboBox1", "Flyers"}, {"ComboBox57", "A3"}},
         "N.A."},
        {"(QTY_3_Copies)", {{"ComboBox43", "250"}}, "(250 Copies)"},
    };
    for (const Case& c : cases) {
        for (const auto& [field, text] : c.fields) set(field, text);
        EXPECT_EQ(runValue(c.name), c.value) << c.name << " with " << c.fields.front().second;
    }
    // Flags read as "Yes" or "No"; the one behind Press_Pass is never set here and gives "No".
    input.slot.setFlag("Toggle8", true);
    EXPECT_EQ(runValue("Fussy_Client"), "Yes");
    EXPECT_EQ(runValue("Press_Pass"), "No");
    input.slot.SpinEdit1 = 35;
    EXPECT_EQ(runValue("Digital_Printer_Average_Coverage"), "35");
    // The sub job number comes from the input's section and not from a slot field.
    input.section = "4";
    EXPECT_EQ(runValue("Individual_Sub_Job_No."), "4");
}

TEST_F(MergeVariablesTest, PressRunsAndNotesOfTheSlot) {
    for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{{"ComboBox21", "1000"},
                                                                                      {"ComboBox64", "1"},
                                                                                      {"Edit26", "5"},
                                                                                      {"Edit26d", "99"},
                                                                                      {"ComboBox20", "16"},
                                                                                      {"ComboBox49", "16"},
                                                                                      {"ComboBox58", "N.A."},
                                                                                      {"ComboBox25", "1"}})
        set(field, text);
    // Every run takes the wastage of quote run 1.
    EXPECT_EQ(runValue("No._of_Stock_Sheets_Required"), "4.1015625");
    // 1000 with 5% wastage is 1050, and 1050 / 16 = 65.625 rounds up to 66. Taking the 99 from
    // Edit26d would give 1990 / 16 = 124.375 and so 125.
    EXPECT_EQ(runValue("Run_Through_Press/Printer"), "66");
    EXPECT_EQ(runValue("Run_Through_Press/Printer_Each"), "66");
    // The fields of this other run are still empty, so its numbers cannot be converted.
    EXPECT_THROW(runValue("Run_1_Through_Press/Printer"), rtl::EConvertError);

    set("memo4", "first%%%\nsecond");
    EXPECT_EQ(runValue("Run_Notes"), "first\r\nsecond");
    // The line breaks are restored in the returned text alone; the slot keeps its stored form.
    EXPECT_EQ(input.slot.text("memo4"), "first%%%\nsecond");

    set("Edit15", "");
    // One empty time is enough to make the total raise; it is not skipped as zero.
    EXPECT_THROW(runValue("Total_Prepress_Time"), rtl::EConvertError);
    for (const auto& [field, text] : {std::pair{"Edit15", "1.5"}, {"Edit16", "0.5"}, {"Edit17", "0"}, {"Edit18", "1"}})
        set(field, text);
    // 1.5 + 0.5 + 0 + 1 = 3.00.
    EXPECT_EQ(runValue("Total_Prepress_Time"), "3.00");
}

}  // namespace
