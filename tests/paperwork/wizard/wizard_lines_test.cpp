#include "paperwork/wizard/wizard_writers_fixture.h"

#include "paperwork/text/variable_lengths.h"
#include "paperwork/wizard/wizard_lines.h"
#include "rtl/errors.h"
#include "windows/settings/form4.h"

namespace paperwork_test {
namespace {

using namespace paperwork;

class WizardLinesTest : public WizardAnswersTest {
protected:
    WizardLinesTest() {
        answers.columnWidths = {"4", "2", "3", "1"};
        answers.footerWidths = {"1", "1", "1", "1"};
    }
    WizardAnswers answers;
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST_F(WizardLinesTest, PaddedTokensFillTheWidthOnTheSideTheMergeLeavesFree) {
    setDescriptionLength("7");
    const int amount = getspaceno("||Individual_Quote_1_Price||");
    ASSERT_GT(amount, 0);
    struct Case {
        std::string name;
        int width;
        std::string expected;
    } cases[] = {
        {"Description", 12, "||Description||" + blanks(5)},  // a text: blanks after it
        {"Individual Quote 1 Price", amount + 5, blanks(5) + "||Individual_Quote_1_Price||"},  // an amount
        {"Description", 7 + 51, "||Description||"},  // a shortfall of 51 gives none
        {"Description", 7 + 50, "||Description||" + blanks(50)},
        {"Description", 7, "||Description||"},
        {"Description", 3, "||Description||"},
        {"", 12, blanks(12)},  // an empty name: the blanks alone
        {"", 51, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sr(c.name, c.width, "VAT"), c.expected) << c.name << " " << c.width;
    EXPECT_EQ(StringReplace2b("||Description||"), "before");
    EXPECT_EQ(StringReplace2b("||Individual_Quote_1_Price||"), "after");
    EXPECT_EQ(sr2("", "VAT"), "");
    EXPECT_EQ(sr2("Company Name", "VAT"), "<<Company_Name>>");
}

TEST_F(WizardLinesTest, TokensTakeTheMergeNamesAndKeepTypedTextFromTheStructure) {
    struct Case {
        const char* display;
        const char* token;
    } cases[] = {
        {"Address Line 3", "<<Address3>>"},
        {"Total Job Price (including VAT)", "<<Total_Job_Price_including_tax>>"},
        {"Total Job Price (including GST)", "<<Total_Job_Price_(including_GST)>>"},  // not the current tax
        {"Job Total Price", "<<Total_Job_Price>>"},
        {"A{B}\\C", "<<A\\{B\\}\\\\C>>"},  // typed text cannot open or close a group
    };
    for (const Case& c : cases) EXPECT_EQ(sr2(c.display, "VAT"), c.token) << c.display;
    EXPECT_EQ(sr("Address Line 3", 0, "VAT"), "||Address3||");
}

TEST_F(WizardLinesTest, BorderLinesHaveAColumnPerPresentRunAndTheLeftPieceOnlyWithRunOne) {
    answers.runColumnCount = "2";
    EXPECT_EQ(rtfline(answers, kDownRight, kLightHorizontal, kDownHorizontal, kDownLeft, "m"),
              "\\u9484?\\u9472?\\u9472?\\u9472?\\u9472?\\u9516?\\u9472?\\u9472?\\u9516?\\u9472?\\u9472?\\u9472?"
              "\\u9488?\\par\n\r");
    // Any selector but "m" takes the footer widths.
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "b"), "L-+-+-R\\par\n\r");
    answers.runColumnCount = "0";
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "m"), "----R\\par\n\r");
    EXPECT_EQ(rtfline3(answers, "L", "|", "R", "ab", "x", "y", "z", "", "m"), "ab  R\\par\n\r");
    EXPECT_EQ(rtfline2(answers, "L", "|", "R", "Stock:", "Description", "", "", "", "", "m"), "L<<Stock:>>R\\par\n\r");
    answers.runColumnCount = "";  // no run column either
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "m"), "----R\\par\n\r");
    answers.columnWidths[0] = "x";
    EXPECT_THROW(rtfline(answers, "L", "-", "+", "R", "m"), rtl::EConvertError);
}

TEST_F(WizardLinesTest, RowsPadTheirCellsAndWrapBoldTextsOnly) {
    setDescriptionLength("7");
    answers.runColumnCount = "1";
    answers.columnWidths = {"14", "6", "1", "1"};
    // The header fill lies outside the bold; a title longer than its column pushes the line on.
    EXPECT_EQ(rtfline3(answers, "[", "|", "]", "Details", "Quantity", "", "", "b", "m"),
              "[\\b Details\\b0 " + blanks(7) + "|\\b Quantity\\b0 ]\\par\n\r");
    EXPECT_EQ(rtfline2(answers, "[", "|", "]", "Job:", "Description", "", "", "", "b", "m"),
              "[\\b Job:||Description||" + blanks(3) + "\\b0 |\\b " + blanks(6) + "\\b0 ]\\par\n\r");
    EXPECT_EQ(rtfline4(answers, "[", "|", "]", "Stock:", "Description", "", "", "b", "m"),
              "[\\b Stock:\\b0 |<<Description>>|\\b \\b0 |]\\par\n\r");
}

// The merge pads every value to its variable's length and never cuts it: a column narrower than
// what its rows put in it takes their width, in every line of its table, so the borders line up.
TEST_F(WizardLinesTest, ColumnsWidenToTheirTitlesAndTheMergedLengthsOfTheirVariables) {
    setDescriptionLength("7");
    Form4->Edit16->setText("3");  // the runs: 3 characters, their copies 10
    const std::string colours = "Total no. of Colors (both sides)/Digital Printer Color Option";
    answers.runColumnCount = "1";
    answers.columnWidths = {"4", "2", "1", "1"};
    answers.columnTitles = {"Details", "Qty", "", ""};
    answers.detailLines[0] = {"Stock: ", "Description"};
    answers.detailLines[1] = {"", colours};
    answers.runVariables[0][0] = "(QTY 1 Copies)";
    answers.footerLines[0].prefix = "Grand total:";

    // The colour option merges as an option line of 37 characters: the details column's width.
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "m"), "L" + std::string(37, '-') + "+" + std::string(10, '-') +
                                                             "R\\par\n\r");
    EXPECT_EQ(rtfline3(answers, "|", "|", "|", "Details", "Qty", "", "", "", "m"),
              "|Details" + blanks(30) + "|Qty" + blanks(7) + "|\\par\n\r");
    EXPECT_EQ(rtfline2(answers, "|", "|", "|", "Stock: ", "Description", "(QTY 1 Copies)", "", "", "", "m"),
              "|Stock: ||Description||" + blanks(23) + "|||(QTY_1_Copies)|||\\par\n\r");
    EXPECT_EQ(rtfline2(answers, "|", "|", "|", "", colours, "", "", "", "", "m"),
              "|%%Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option%%|" + blanks(10) + "|\\par\n\r");
    answers.detailLines[1] = {};
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "m"), "L" + std::string(14, '-') + "+" + std::string(10, '-') +
                                                             "R\\par\n\r");
    // The footer's widths: its details column holds the longest prefix.
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "b"), "L" + std::string(12, '-') + "+-R\\par\n\r");
    // Widths the answers already give are kept, and a cell fills its column however many blanks
    // that takes.
    answers.columnWidths = {"70", "12", "1", "1"};
    EXPECT_EQ(rtfline(answers, "L", "-", "+", "R", "m"), "L" + std::string(70, '-') + "+" + std::string(12, '-') +
                                                             "R\\par\n\r");
    EXPECT_EQ(rtfline2(answers, "|", "|", "|", "Stock: ", "Description", "", "", "", "", "m"),
              "|Stock: ||Description||" + blanks(56) + "|" + blanks(12) + "|\\par\n\r");
}

TEST_F(WizardLinesTest, TheColourOptionInARunColumnIsAnOptionToken) {
    answers.runColumnCount = "1";
    answers.columnWidths = {"1", "1", "1", "1"};
    const std::string row = rtfline2(answers, "", "", "", "", "Description",
                                     "Total no. of Colors (both sides)/Digital Printer Color Option", "", "", "", "m");
    EXPECT_NE(row.find("%%Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option%%"), std::string::npos);
    EXPECT_NE(row.find("||Description||"), std::string::npos);
    EXPECT_EQ(row.find("||Total"), std::string::npos);
}

}  // namespace
}  // namespace paperwork_test
