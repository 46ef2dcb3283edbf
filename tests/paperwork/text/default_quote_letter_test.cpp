// The default shop's text quote letter is the report wizard's own work: its Finish, answered as
// below over the default settings, writes the three bands that data/default holds in slot 4.
//
// To make the letter again after a change to the wizard's writers or to these answers, run
//   PRESSVANE_UPDATE_DEFAULT_DATA=1 build/ci/tests/paperwork/paperwork_default_letter_tests
// which writes the bands into data/default and the slot's lines into its settings.dat.
#include "paperwork/wizard/wizard_writers_fixture.h"

#include "forms/std_controls.h"
#include "paperwork/text/variable_lengths.h"
#include "paperwork/wizard/wizard_answers.h"
#include "paperwork/wizard/wizard_finish.h"
#include "paperwork/wizard/wizard_writers.h"
#include "rtl/text_file.h"
#include "startup/settings_view.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace paperwork_test {
namespace {

using paperwork::WizardAnswers;

constexpr int kSlot = 4;
constexpr const char* kTitle = "Quote Letter";
constexpr const char* kQuoteVariables = "Use Quote Variables";

// The customer's address on the left; the shop's letterhead and the date on the right. The
// letterhead is the settings' company details as typed text: the text merge has no variables for
// the sender. The name stands alone on its line, since its token is not padded to a width.
void headerLines(WizardAnswers& a) {
    const TForm4& s = *Form4;
    const char* customer[] = {"First Name & Surname", "Company Name",   "Address Line 1",
                              "Address Line 2",       "Address Line 3", "Address Line 4"};
    for (std::size_t i = 0; i < 6; ++i) a.headerLines[i].leftVariable = customer[i];
    a.headerLines[6].leftPrefix = "Tel: ";
    a.headerLines[6].leftVariable = "Phone";
    const std::string letterhead[] = {s.Edit164->Text(),
                                      s.Edit165->Text(),
                                      s.Edit166->Text(),
                                      s.Edit167->Text(),
                                      "Tel: " + s.Edit161->Text(),
                                      s.Edit163->Text(),
                                      a.shortTaxName + " No: " + s.Edit169->Text()};
    for (std::size_t i = 0; i < 7; ++i) a.headerLines[i + 1].rightPrefix = letterhead[i];
    a.headerLines[8].rightPrefix = "Date: ";
    a.headerLines[8].rightVariable = "Date";
}

// The most characters the merge gives the values of the token names: the settings' variable
// lengths, so that the padded values fill their columns exactly.
std::string widthOf(std::initializer_list<const char*> tokens) {
    int width = 0;
    for (const char* token : tokens)
        width = std::max(width, paperwork::variableLength(paperwork::LengthTable::Master, token).value_or(0));
    return std::to_string(width);
}

// One block per ticked item: what it is, each run's quantity and price, then how it is made. The
// descriptive values are longer than the first column and run on into the empty run columns, so
// the tables are ruled across only, without column lines to break.
void itemTable(WizardAnswers& a) {
    a.tableStyle = paperwork::WizardTableStyle::SingleRule;
    a.columnTitles = {"", "Option 1", "Option 2", "Option 3"};
    const std::string run = widthOf({"(QTY_1_Copies)", "Individual_Quote_1_Price", "Total_Quote_1_Price"});
    a.columnWidths = {"24", run, run, run};
    a.detailLines[0].variable = "Description";
    a.detailLines[1].variable = "Stock/Envelope Stock";
    a.detailLines[2].prefix = "Quantity:";
    a.detailLines[3].prefix = "Price:";
    a.detailLines[4].variable = "Final Product Sheet Size";
    a.detailLines[5].variable = "Total no. of Colors (both sides)/Digital Printer Color Option";
    a.detailLines[6] = {"No. of Sides: ", "No. of Sides"};
    for (std::size_t run = 0; run < 3; ++run) {
        const std::string n = std::to_string(run + 1);
        a.runVariables[run][2] = "(QTY " + n + " Copies)";
        a.runVariables[run][3] = "Individual Quote " + n + " Price";
    }
}

void footerTable(WizardAnswers& a) {
    const std::string& tax = a.shortTaxName;
    // The totals stand under the items' columns.
    a.footerStyle = paperwork::WizardTableStyle::SingleRule;
    a.footerWidths = a.columnWidths;
    const std::string prefixes[] = {"Printing Total:",
                                    "Adjustments:",
                                    "Discount:",
                                    "Delivery:",
                                    "Total excluding " + tax + ":",
                                    tax + ":",
                                    "Total including " + tax + ":"};
    for (std::size_t i = 0; i < 7; ++i) a.footerLines[i].prefix = prefixes[i];
    for (std::size_t run = 0; run < 3; ++run) {
        const std::string total = "Total Quote " + std::to_string(run + 1);
        const std::string names[] = {total + " Printing Price",
                                     total + " Adjustment Price",
                                     total + " Discount Percent Actual Amount",
                                     total + " Shipping Price",
                                     total + " Price (excluding " + tax + ")",
                                     total + " Price " + tax + " Component",
                                     total + " Price (including " + tax + ")"};
        for (std::size_t i = 0; i < 7; ++i) a.footerLines[i].runs[run] = names[i];
    }
}

WizardAnswers defaultQuoteLetterAnswers() {
    const TForm4& s = *Form4;
    WizardAnswers a;
    a.reportType = 1;
    a.title = kTitle;
    a.variableType = kQuoteVariables;
    a.runColumnCount = "3";
    a.shortTaxName = startup::settings().taxShortName();
    a.headerTitle = s.Edit160->Text();
    a.titleFont = wizardFont("Arial", 14, forms::fsBold);
    a.lineFont = a.tableFont = a.footerTableFont = a.footerTextFont = wizardFont("Courier New", 10);
    headerLines(a);
    a.headerText = {"Our ref: Quote <<Job_No.>>",
                    "",
                    "Dear <<First_Name>>,",
                    "",
                    "Thank you for your enquiry. We are pleased to quote for the following:",
                    ""};
    itemTable(a);
    footerTable(a);
    a.footerText = {"",
                    "Please note " + startup::settings().taxLongName() + " is currently at <<Tax_Rate_For_Job>>%.",
                    "",
                    "Terms: prices hold for 30 days from the date of this quote and include one PDF proof.",
                    "Work starts on your approval of the proof; delivery within 5 working days after it.",
                    "Payment is due 30 days from the date of our invoice.",
                    "",
                    "Please do not hesitate to contact us regarding this quote.",
                    "",
                    "Yours Sincerely",
                    "",
                    "",
                    s.Edit158->Text(),
                    s.Edit160->Text() + "  " + s.Edit168->Text()};
    return a;
}

std::string defaultPath(const std::string& name) { return std::string(PRESSVANE_DEFAULT_DATA) + "/" + name; }

std::string bandName(char band) { return "admin" + std::to_string(kSlot) + band + ".rtf"; }

// The default settings with the letter's slot free, as a shop had them before the letter was made.
class DefaultQuoteLetterTest : public TextReportEditorTest {
protected:
    DefaultQuoteLetterTest() {
        host->setAutoOk(true);
        startup::run().CurrentReportSlot = kSlot;
    }
};

TEST_F(DefaultQuoteLetterTest, TheDefaultDataHoldsTheLetterTheWizardWritesNow) {
    ASSERT_EQ(paperwork::wizardFinish(defaultQuoteLetterAnswers(), builtSections(defaultQuoteLetterAnswers())), kSlot);
    ASSERT_EQ(host->boxTexts(), std::vector<std::string>{});

    if (std::getenv("PRESSVANE_UPDATE_DEFAULT_DATA")) {
        for (char band : {'a', 'b', 'c'})
            rtl::writeWholeFile(defaultPath(bandName(band)), bytesOf(bandPath(kSlot, band)));
        writeSlotLines(defaultPath("settings.dat"), kSlot, kTitle, "#", kQuoteVariables);
    }
    for (char band : {'a', 'b', 'c'})
        EXPECT_EQ(bytesOf(defaultPath(bandName(band))), bytesOf(bandPath(kSlot, band)))
            << bandName(band) << " differs from what the wizard writes (see the top of this file)";

    // The default settings list the letter in its slot as the wizard registered it.
    rtl::writeWholeFile(settingsPath(), bytesOf(defaultPath("settings.dat")));
    startup::reportSlotTable() = {};
    startup::settingsread2();
    const startup::ReportSlotTable& table = startup::reportSlotTable();
    EXPECT_EQ(table.ReportSlotTitle[kSlot - 1], kTitle);
    EXPECT_EQ(table.ReportSlotKind[kSlot - 1], "#");
    EXPECT_EQ(table.ReportVariableType[kSlot - 1], kQuoteVariables);
}

// The letter is a shop's: its letterhead, the customer's address and the items' quantities and
// prices are there for the merge, and its terms close it.
TEST_F(DefaultQuoteLetterTest, TheLetterCarriesTheLetterheadTheCustomerTheItemsAndTheTerms) {
    const std::u32string header = bandText(defaultPath(bandName('a')));
    const std::u32string items = bandText(defaultPath(bandName('b')));
    const std::u32string footer = bandText(defaultPath(bandName('c')));
    const auto holds = [](const std::u32string& text, const std::string& words) {
        return text.find(std::u32string(words.begin(), words.end())) != std::u32string::npos;
    };
    for (const std::string& words :
         {Form4->Edit160->Text(), Form4->Edit164->Text(), Form4->Edit167->Text(), Form4->Edit161->Text(),
          std::string("||Company_Name||"), std::string("||Address1||"), std::string("<<Job_No.>>")})
        EXPECT_TRUE(holds(header, words)) << words;
    for (const char* words : {"||Description||", "||(QTY_1_Copies)||", "||Individual_Quote_3_Price||"})
        EXPECT_TRUE(holds(items, words)) << words;
    for (const char* words : {"||Total_Quote_1_Price_including_tax||", "Terms:", "Yours Sincerely"})
        EXPECT_TRUE(holds(footer, words)) << words;
}

}  // namespace
}  // namespace paperwork_test
