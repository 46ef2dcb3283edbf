/*
 * Builds the answers that a wizard run would hand to the document writers, so tests can start from
 * a report type and change just what they are about. presetAnswers() fills one WizardAnswers in
 * steps: common fonts and header lines, the choices that depend on the type, the footer proposal,
 * then columns and detail lines. Later steps read fields set by earlier ones and types 5 and 6
 * overwrite parts of the common start, so the order of the steps matters. builtSections() runs the
 * writers over such answers and gives the sections in the form Finish takes them.
 */
#include "paperwork/wizard/wizard_writers_fixture.h"

#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "paperwork/wizard/wizard_writers.h"
#include "windows/settings/form4.h"

namespace paperwork_test {

using paperwork::WizardAnswers;
using paperwork::WizardTableStyle;

namespace {

// The wizard start: the fonts, the customer on the left, the shop's sender block on the right.
void startAnswers(WizardAnswers& a) {
    a.titleFont = wizardFont("Arial", 12, forms::fsBold);
    a.lineFont = a.tableFont = a.footerTableFont = a.footerTextFont = wizardFont("Courier New", 10);
    const char* left[] = {"First Name & Surname", "Company Name",   "Address Line 1",
                          "Address Line 2",       "Address Line 3", "Address Line 4"};
    for (std::size_t i = 0; i < 6; ++i) a.headerLines[i].leftVariable = left[i];
    a.headerLines[6] = {"Tel: ", "Phone", "", ""};
    const char* sender[] = {"Northgate Print Ltd", "12 Mill Lane", "Hebden Bridge", "HX7 8AB"};
    for (std::size_t i = 0; i < 4; ++i) a.headerLines[i].rightPrefix = sender[i];
    a.headerLines[5].rightPrefix = "Date: ";
    a.headerLines[5].rightVariable = "Date";
    a.headerLines[7].rightPrefix = "Ref: ";
    a.headerLines[7].rightVariable = "Job No.";
    a.shortTaxName = "VAT";
}

// The footer table's proposal of the Structure page, with tax.
void footerProposal(WizardAnswers& a) {
    const char* prefixes[] = {"Printing Total:",
                              "Adjustments:",
                              "Applied Discount:",
                              "Shipping Price:",
                              "Total Price excluding VAT:",
                              "Value Added Tax (VAT):",
                              "Total Price including (Inc VAT):"};
    for (std::size_t i = 0; i < 7; ++i) a.footerLines[i].prefix = prefixes[i];
    // Reads variableType, which must therefore be set before this call.
    const bool quote = a.variableType == "Use Quote Variables";
    // Quotes get names for three runs whatever their run column count is, so types 2 and 3 carry
    // them too. Job reports fill run 0 alone.
    for (std::size_t run = 0; run < (quote ? 3u : 1u); ++run) {
        const std::string total = quote ? "Total Quote " + std::to_string(run + 1) : std::string("Total Job");
        const std::string price = quote ? total + " Price" : std::string("Total Job Price");
        // In the order of the prefixes above. For run index 1 of a quote the first name is "Total
        // Quote 2 Printing Price" and the last "Total Quote 2 Price (including VAT)".
        const std::string names[] = {
            total + " Printing Price", total + " Adjustment Price", total + " Discount Percent Actual Amount",
            total + " Shipping Price", price + " (excluding VAT)",  price + " VAT Component",
            price + " (including VAT)"};
        for (std::size_t i = 0; i < 7; ++i) a.footerLines[i].runs[run] = names[i];
    }
}

// Needs runColumnCount to be set already, as the width of the first column depends on it.
void columns(WizardAnswers& a, int type) {
    a.columnTitles = {"Details", "Run 1", "Run 2", "Run 3"};
    a.columnWidths = {"38", "15", "15", "15"};
    a.footerWidths = {"38", "15", "15", "15"};
    if (type == 4) a.columnTitles = {"Details", "Total Cost", "", ""};
    // Among the presets this applies to types 5 and 6, whose counts are "0" and "1": with at most
    // one run column the details column widens from 38 to 50.
    if (type >= 5 && (a.runColumnCount == "0" || a.runColumnCount == "1")) a.columnWidths[0] = "50";
    if (type <= 3) {
        for (std::size_t run = 0; run < 3; ++run) {
            const std::string n = std::to_string(run + 1);
            a.runVariables[run][0] = "(QTY " + n + " Copies)";
            a.runVariables[run][2] = "Individual Quote " + n + " Price";
        }
    } else {
        a.runVariables[0][0] = "(QTY Copies)";
        a.runVariables[0][2] = "Individual Job Price";
    }
}

// Type 6 matches neither branch and keeps the detail lines a new WizardAnswers has.
void detailLines(WizardAnswers& a, int type) {
    if (type <= 4) {
        const char* variables[] = {"Description", "Final Product Sheet Size", "Stock/Envelope Stock (No Size*)",
                                   "Total no. of Colors (both sides)/Digital Printer Color Option", "No. of Sides"};
        for (std::size_t i = 0; i < 5; ++i) a.detailLines[i].variable = variables[i];
        a.detailLines[4].prefix = "No. of Sides: ";
    } else if (type == 5) {
        // Ten pairs of prefix and variable. With no run columns they are laid out two to a row,
        // which makes five rows.
        a.detailLines = {{{"Job Description: ", "Description"},
                          {"Digital Printer: ", "Press/Digital Printer"},
                          {"Stock:", "Stock/Envelope Stock"},
                          {"No. of Sides: ", "No. of Sides"},
                          {"Colour Option: ", "Digital Printer Color Option"},
                          {"QTY: ", "QTY"},
                          {"Run Through Press Each: ", "Run Through Press/Printer Each"},
                          {"Run Through Press Total: ", "Run Through Press/Printer Total"},
                          {"Leaves Per Pad/Item: ", "Leaves Per Pad"},
                          {"Packaging: ", "Packaging"}}};
    }
}

}  // namespace

forms::TFont wizardFont(const std::string& name, int size, forms::TFontStyles style) {
    forms::TFont f;
    f.Name = name;
    f.Size = size;
    f.Style = style;
    return f;
}

paperwork::WizardSections builtSections(const WizardAnswers& a) {
    // Reading the RTF and writing it out again gives the text as an editor would save it, which
    // can differ byte for byte from what the wizard's writer produced.
    auto edited = [](const std::string& rtf) { return forms::writeRtf(forms::readRtf(rtf).document); };
    paperwork::WizardSections s;
    // A section that was not chosen keeps its initial value.
    if (a.header) s.header = edited(paperwork::wizardHeaderDocument(a));
    if (a.individual) {
        // Unlike the other three sections, the heading is passed on exactly as written, without
        // the trip through the reader and writer.
        s.heading = paperwork::wizardTableHeading(a);
        s.items = edited(paperwork::wizardItemDocument(a));
    }
    if (a.footer) s.footer = edited(paperwork::wizardFooterDocument(a));
    return s;
}

// The type must be from 1 to 6, because it indexes the tables below as type - 1 without a check.
WizardAnswers presetAnswers(int type) {
    WizardAnswers a;
    startAnswers(a);
    a.reportType = type;
    const char* titles[] = {"Quote Letter for 3 Different Runs",
                            "Quote Letter for 2 Different Runs",
                            "Quote Letter for 1 Different Runs",
                            "Tax Invoice",
                            "Job Sheet",
                            "Delivery Note"};
    const char* headerTitles[] = {"Printing Quote", "Printing Quote",      "Printing Quote",
                                  "Tax Invoice",    "Job Sheet - Digital", "Delivery Note"};
    const char* runs[] = {"3", "2", "1", "1", "0", "1"};
    a.title = titles[type - 1];
    a.headerTitle = headerTitles[type - 1];
    a.runColumnCount = runs[type - 1];
    a.variableType = type <= 3 ? "Use Quote Variables" : "Use Job Variables";
    // Of the presets just type 5 has no run columns, so it alone gets the double rule; the others
    // get the boxed table.
    a.tableStyle = a.runColumnCount == "0" ? WizardTableStyle::DoubleRule : WizardTableStyle::Table;
    if (type <= 3)
        a.headerText = {"Dear <<First_Name>>",
                        "",
                        "Quote for Printing",
                        "",
                        "Thank you for your interest in our printing services. We are pleased to quote for the "
                        "following: ",
                        ""};
    // Comes after variableType is set and before the changes for types 5 and 6, which clear parts
    // of what it fills in.
    footerProposal(a);
    if (type <= 3)
        a.footerText = {"",
                        "Please note Value Added Tax (VAT) is currently at <<Tax_Rate_For_Job>>%",
                        "",
                        "Please do not hesitate to contact us regarding this quote.",
                        "",
                        "We look forward from hearing from you.",
                        "",
                        "",
                        "Yours Sincerely",
                        "",
                        "",
                        "",
                        "Sam Ledger"};
    if (type == 4) a.footerText = {"", "Please note Value Added Tax (VAT) is currently at <<Tax_Rate_For_Job>>%"};
    if (type == 5) {
        a.footerTable = false;
        // Drops the customer and sender lines from startAnswers(); the job sheet has three lines
        // of its own with both sides filled.
        a.headerLines = {};
        a.headerLines[0] = {"Job:", "Job", "Job No:", "Job No."};
        a.headerLines[1] = {"Company Name:", "Company Name", "Date:", "Date"};
        a.headerLines[2] = {"Init By:", "Initiated By", "Payment:", "Payment"};
        for (std::size_t i = 4; i < 7; ++i) a.footerLines[i].prefix.clear();
    }
    if (type == 6) {
        a.footerTable = false;
        a.headerLines = {};
        a.footerLines = {};
    }
    columns(a, type);
    detailLines(a, type);
    return a;
}

// The same short tax name that startAnswers() puts into the answers, so the settings window and
// the answers agree.
WizardAnswersTest::WizardAnswersTest() { Form4->Edit8->setText("VAT"); }

void WizardAnswersTest::setDescriptionLength(const std::string& length) { Form4->Edit33->setText(length); }

}  // namespace paperwork_test
