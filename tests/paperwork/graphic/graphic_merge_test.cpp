/*
 * Pins how delimited names in a rich edit are replaced by values from the job sheet, its items and
 * the settings. The pure rules are tested on plain strings; the other tests fill fields through
 * the fixture, pass an element and a merge step to merged() and compare the text that results.
 * <<name>> gives the plain value, &&name&& a labelled option that vanishes when its value means
 * none, and [[name]] a value that depends on a quantity. The job-level pass comes before the item
 * pass, so fields, ticks and settings must be in place before a merge starts.
 */
#include "paperwork/graphic/graphic_merge.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_merge_fixture.h"
#include "jobs/sheet_view.h"
#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs::SheetView;
using paperwork::kJobVariables;
using paperwork::kQuoteVariables;
using paperwork_test::GraphicMergeTest;

// The tail that optionText puts behind each labelled value; a removed option leaves none of it.
const std::string kFive(5, ' ');

// The kind is captured by value because the closure runs after this function has returned, when a
// temporary string behind the reference would be gone.
auto jobLevel(const std::string& kind = kJobVariables) {
    return [kind](forms::TRichEdit& e) { paperwork::replace1(e, kind); };
}

// k counts the ticked items of the kind from 1, not the slots: with quote 2 alone ticked, k = 1
// means quote 2.
auto copy(int k, const std::string& kind) {
    return [k, kind](forms::TRichEdit& e) { paperwork::re_replace(e, kind, k); };
}

// --- Pure rules ---

TEST(GraphicMergeRules, TheDecimalSeparatorTakesTheNumbersPointAndLeavesTheCurrencyPrefix) {
    // The search for the point starts behind the prefix and ends at the first hit: the point of
    // Rs. survives in Rs.1234.50, and 1.2.3 becomes 1,2.3. A value with no point after the prefix
    // comes back unchanged.
    struct Case {
        const char *value, *prefix, *separator, *expected;
    } cases[] = {
        {"1234.50", "$", ",", "1234,50"},
        {"$1234.50", "$", ",", "$1234,50"},
        {"Rs.1234.50", "Rs.", ",", "Rs.1234,50"},
        {"Rs.1234.50", "Rs.", ".", "Rs.1234.50"},
        {"1.2.3", "", ",", "1,2.3"},
        {"Rs.", "Rs.", ",", "Rs."},
        {"A5 (148x210mm)", "$", ",", "A5 (148x210mm)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paperwork::decimalConverted(c.value, c.prefix, c.separator), c.expected) << c.value;
}

TEST(GraphicMergeRules, TheScanFindsEveryDelimitedNameOnceAndOverlappingOpeners) {
    // An opener may begin inside another, so <<<Job>> yields both <Job and Job. The second <<Job>>
    // adds nothing, ||Title|| is no token, and <<open lacks its closer. The names come back in
    // byte order, which puts & and < before the letters.
    EXPECT_EQ(paperwork::delimitedNames("<<<Job>> &&&Keep&& [[QTY]] <<Job>> ||Title|| <<open"),
              (std::vector<std::string>{"&Keep", "<Job", "Job", "Keep", "QTY"}));
    EXPECT_TRUE(paperwork::delimitedNames("no tokens & << here").empty());
}

TEST(GraphicMergeRules, OptionLabelsAndTheirSpecialCases) {
    // Underscores become blanks, then the special cases apply. An ink label loses its side. The
    // combined colour name splits on its value: 0 and 12 read as a number of colours, 13 or a word
    // as a printer option. The descriptions Docket Books and NCR turn the general stock label into
    // the CB one.
    struct Case {
        const char *name, *value, *description, *expected;
    } cases[] = {
        {"Keep_Samples", "Yes", "", "Keep Samples: Yes"},
        {"Total_Prepress_Time", "1.50", "", "Total Prepress Time: 1.50 hrs"},
        {"Ink_2_-_Side_1", "Cyan", "", "Ink 2: Cyan"},
        {"Ink_6_-_Side_2", "Black", "", "Ink 6: Black"},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option", "0", "",
         "Total no. of Colors (both sides): 0"},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option", "12", "",
         "Total no. of Colors (both sides): 12"},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option", "13", "", "Printer Color Option: 13"},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option", "Colour", "", "Printer Color Option: Colour"},
        {"Stock/Envelope_Stock", "Bond 80gsm", "Docket Books", "Docket Book CB Stock: Bond 80gsm"},
        {"Stock/Envelope_Stock", "Bond 80gsm", "NCR", "Docket Book CB Stock: Bond 80gsm"},
        {"Stock/Envelope_Stock", "Bond 80gsm", "Leaflets", "Stock/Envelope Stock: Bond 80gsm"},
        {"Docket_Book_CF_Stock", "Bond 80gsm", "Docket Books", "Docket Book CF Stock: Bond 80gsm"},
        {"Digital_Printer_Color_Option", " Black & White ", "", "Digital Printer Color Option: B & W"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paperwork::optionText(c.name, c.value, c.description), c.expected + kFive) << c.name << c.value;
}

// --- One token ---

TEST_F(GraphicMergeTest, AnOptionTokenIsRemovedForEveryValueThatMeansNone) {
    for (const char* none : {"", "No", "None", "N.A.", "0", "0.0", "0.00", "0.000", "0.0000"})
        EXPECT_EQ(merged("a&&Ink_2_-_Side_1&&b",
                         [&](forms::TRichEdit& e) { paperwork::StringReplace5(e, "", none, "&&Ink_2_-_Side_1&&"); }),
                  "ab")
            << none;
    // The comparison is exact: one trailing blank makes "0.00 " an ordinary value, written with
    // its label and its blank.
    EXPECT_EQ(
        merged("a&&Drill&&b", [](forms::TRichEdit& e) { paperwork::StringReplace5(e, "", "0.00 ", "&&Drill&&"); }),
        "aDrill: 0.00 " + kFive + "b");
}

TEST_F(GraphicMergeTest, BlackAndWhiteIsWrittenShortAndWithBlanksAroundItOnlyByTheOptionToken) {
    const auto offer = [](const std::string& value) {
        return [value](forms::TRichEdit& e) { paperwork::stringreplace10(e, kJobVariables, "", "Colours", value); };
    };
    // Colours names no quote number, so on a job report [[Colours]] needs a job item with a
    // quantity; 500 supplies it.
    job(1).setText("ComboBox21", "500");
    EXPECT_EQ(merged("<<Colours>>|&&Colours&&|[[Colours]]", offer("Black & White")),
              "B & W|Colours: B & W" + kFive + "|B & W");
    // The option label trims its value before looking for Black & White; the other two forms
    // compare it untrimmed and so write it as stored.
    EXPECT_EQ(merged("<<Colours>>|&&Colours&&|[[Colours]]", offer(" Black & White ")),
              " Black & White |Colours: B & W" + kFive + "| Black & White ");
    // An offer with an empty name changes nothing.
    EXPECT_EQ(
        merged("<<Colours>>", [](forms::TRichEdit& e) { paperwork::stringreplace10(e, kJobVariables, "", "", "x"); }),
        "<<Colours>>");
}

// Every quantity counts as "0" unless the case says otherwise.
TEST_F(GraphicMergeTest, AQuantityTokenIsWrittenOnlyWhenTheReportHasAQuantityItNames) {
    // ComboBox40, ComboBox42 and ComboBox43 hold a quote item's quantities 1, 2 and 3, ComboBox21
    // a job item's single one. On a quote report the number behind Quote_ picks the field, so a
    // name without one, such as Job, finds no quantity, and Quote_12 is answered by quantity 1. On
    // a job report that number plays no part.
    struct Case {
        const char* kind;
        std::vector<std::pair<int, const char*>> quantities;  // slot, field
        const char* token;
        bool written;
    } cases[] = {
        {kQuoteVariables, {{1, "ComboBox40"}}, "[[Individual_Quote_1_Price]]", true},
        {kQuoteVariables, {{1, "ComboBox40"}}, "[[Individual_Quote_3_Price]]", false},
        {kQuoteVariables, {{6, "ComboBox43"}}, "[[Individual_Quote_3_Price]]", true},
        {kQuoteVariables, {{1, "ComboBox40"}}, "[[Job]]", false},
        {kQuoteVariables, {{1, "ComboBox40"}}, "[[Markup_%_Quote_12]]", true},
        {kQuoteVariables, {{7, "ComboBox21"}}, "[[Individual_Quote_1_Price]]", false},
        // An unticked item's quantity counts too; a job report asks the job items only.
        {kJobVariables, {{12, "ComboBox21"}}, "[[Individual_Quote_3_Price]]", true},
        {kJobVariables, {{1, "ComboBox40"}}, "[[Job]]", false},
        {"Some Other Kind", {{8, "ComboBox21"}}, "[[Job]]", true},
    };
    for (const Case& c : cases) {
        for (auto [s, field] : c.quantities) slot(s).setText(field, "250");
        // The outer < and > show that a refused token is taken out, not left as typed.
        EXPECT_EQ(merged(std::string("<") + c.token + ">",
                         [&](forms::TRichEdit& e) { paperwork::StringReplace8(e, c.kind, c.token, "V"); }),
                  c.written ? "<V>" : "<>")
            << c.kind << c.token;
        // Without this reset the 250 in slot 1's ComboBox40 would live on and make the later slot
        // 7 case come out as written.
        for (auto [s, field] : c.quantities) slot(s).setText(field, "0");
    }
}

TEST_F(GraphicMergeTest, EveryOccurrenceOfAQuantityTokenIsHandledOnceAndNoTextBehindItIsLost) {
    // The token ends in Quote_2, so it is ComboBox42 of quote 3 that lets it through; quote 2 has
    // only a first quantity.
    quote(2).setText("ComboBox40", "100");
    quote(3).setText("ComboBox42", "100");
    const std::string token = "[[Shipping_Costs_for_Outwork_Company_1_Quote_2]]";
    EXPECT_EQ(merged("a" + token + "b" + token + "c" + token,
                     [&](forms::TRichEdit& e) { paperwork::StringReplace8(e, kQuoteVariables, token, "$7.50"); }),
              "a$7.50b$7.50c$7.50");
    // On a job report the quote quantities do not count, so both tokens go and just the bar
    // between them is left.
    EXPECT_EQ(merged(token + "|" + token,
                     [&](forms::TRichEdit& e) { paperwork::StringReplace8(e, kJobVariables, token, "$7.50"); }),
              "|");
}

// --- The passes ---

TEST_F(GraphicMergeTest, KeepSamplesNoGivesTheDescriptionAloneAndYesALabelledOption) {
    SheetView::description().setText("Letterheads");
    // No means none for an option, and the blank typed before the token stays, hence "Letterheads
    // .".
    SheetView::keepSamples().setText("No");
    EXPECT_EQ(merged("<<Job>> &&Keep_Samples&&.", jobLevel()), "Letterheads .");
    SheetView::keepSamples().setText("Yes");
    EXPECT_EQ(merged("<<Job>> &&Keep_Samples&&.", jobLevel()), "Letterheads Keep Samples: Yes" + kFive + ".");
}

TEST_F(GraphicMergeTest, AnEmptyFirstNameReadsSirOrMadamAndDropsTheFullName) {
    SheetView::surname().setText("Okafor");
    // With no first name the full name is written as empty text, although the surname is filled
    // in.
    EXPECT_EQ(merged("Dear <<First_Name>>,|<<First_Name_&_Surname>>|", jobLevel()), "Dear Sir/Madam,||");
    SheetView::firstName().setText("Ada");
    EXPECT_EQ(merged("Dear <<First_Name>>,|<<First_Name_&_Surname>>|", jobLevel()), "Dear Ada,|Ada Okafor|");
}

TEST_F(GraphicMergeTest, DecimalNamesTakeTheSeparatorAfterTheCurrencyPrefixAndOtherNamesKeepTheirPoint) {
    // The conversion goes by the name, not by the look of the value: the job price changes its
    // point, while the description keeps the one in v1.5.
    Form1->SystemDecimalSeparator = ",";
    Form4->Edit141->setText("Rs.");
    SheetView::column(jobs::kSheetJobColumn).total->setText("1234.50");
    SheetView::description().setText("Cards v1.5");
    job(1).setText("ComboBox1", "Leaflets");
    job(1).setText("ComboBox21", "1");
    // These four hours are summed for Total_Prepress_Time. A sum of zero removes the option token,
    // yet the plain token still shows it as 0,00.
    for (const char* hours : {"Edit15", "Edit16", "Edit17", "Edit18"}) job(1).setText(hours, "0");
    tick(jobs::SlotNumber(false, 1));
    EXPECT_EQ(merged("<<Total_Job_Price>>|<<Job>>|&&Total_Job_Price&&|&&Total_Prepress_Time&&|<<Total_Prepress_Time>>",
                     copy(1, kJobVariables)),
              "Rs.1234,50|Cards v1.5|Total Job Price: Rs.1234,50" + kFive + "||0,00");
}

TEST_F(GraphicMergeTest, ACopyTakesTheKthTickedItemOfTheReportsKindAndItsNumberWithinTheKind) {
    // Quote 1 is filled but stays unticked, so the first quote copy is quote 2, and its sub job
    // number is 2, its place within the kind, not 1 for the copy.
    quote(1).setText("ComboBox1", "Flyers");
    quote(2).setText("ComboBox1", "Posters");
    quote(2).setText("ComboBox40", "50");
    job(1).setText("ComboBox1", "Cards");
    tick(jobs::SlotNumber(true, 2));
    tick(jobs::SlotNumber(false, 1));
    const std::string element = "<<Individual_Sub_Job_No.>>:<<Description>>:[[QTY_1]]";
    EXPECT_EQ(merged(element, copy(1, kQuoteVariables)), "2:Posters:50");
    // Just one quote is ticked, so a second copy finds no item and the item tokens stay as typed.
    EXPECT_EQ(merged(element, copy(2, kQuoteVariables)), element);
    EXPECT_EQ(merged(element, copy(1, kJobVariables)), "1:Cards:");
    EXPECT_EQ(merged(element, copy(1, "Some Other Kind")), element);
}

TEST_F(GraphicMergeTest, TheJobLevelPassRunsFirstSoNewPlatesInACopyIsTheJobsTotal) {
    // No._of_New_Plates stands in both tables. The job pass uses up the token with 7, so the
    // item's own 2 finds nothing left to replace; No._of_Existing_Plates is an item name and waits
    // for the second pass.
    SheetView::jobPlates().setText("7");
    job(1).setText("ComboBox35", "2");
    job(1).setText("ComboBox47", "1");
    tick(jobs::SlotNumber(false, 1));
    EXPECT_EQ(merged("<<No._of_New_Plates>>/<<No._of_Existing_Plates>>", copy(1, kJobVariables)), "7/1");
    EXPECT_EQ(merged("<<No._of_Existing_Plates>>", jobLevel()), "<<No._of_Existing_Plates>>");
}

TEST_F(GraphicMergeTest, NotesStoredWithTriplePercentBecomeParagraphs) {
    job(1).setText("memo4", "Run on the SRA2 press%%%Check the register");
    EXPECT_EQ(merged("Notes: <<Run_Notes>>!",
                     [](forms::TRichEdit& e) { paperwork::replaceall(e, kJobVariables, "1", job(1)); }),
              "Notes: Run on the SRA2 press\r\nCheck the register!");
    // The break has to be a real paragraph of the document, and the stored note has to keep its
    // %%% for the next merge.
    EXPECT_EQ(edit.document().paragraphCount(), 2);
    EXPECT_EQ(job(1).text("memo4"), "Run on the SRA2 press%%%Check the register");
}

TEST_F(GraphicMergeTest, AValueTakesTheFormatOfItsTokensFirstCharacterAndTheTextAroundKeepsItsOwn) {
    SheetView::description().setText("Menus");
    edit.setText("ab<<Job>>cd <<job>>");
    // Position 2 is the token's first <, made bold and red; positions 3 to 6 are italic and must
    // leave no trace. Menus then fills positions 2 to 6, and c and d follow at 7 and 8 in the
    // default format.
    edit.select(2, 1);
    edit.SelAttributes().setStyle(forms::fsBold);
    edit.SelAttributes().setColor(forms::clRed);
    edit.select(3, 4);
    edit.SelAttributes().setStyle(forms::fsItalic);
    paperwork::replace1(edit, kJobVariables);
    EXPECT_EQ(edit.Text(), "abMenuscd <<job>>");
    const forms::RichDocument& d = edit.document();
    for (int at = 2; at < 7; ++at) {
        EXPECT_EQ(d.charFormat(0, at).style, forms::fsBold) << at;
        EXPECT_EQ(d.charFormat(0, at).color, forms::clRed) << at;
    }
    for (int at : {0, 1, 7, 8}) {
        EXPECT_EQ(d.charFormat(0, at).style, 0) << at;
        EXPECT_EQ(d.charFormat(0, at).color, forms::clDefault) << at;
    }
    EXPECT_EQ(edit.SelStart(), 0);
}

// A value that brings a token in: a later name replaces it, an earlier one has had its turn.
TEST_F(GraphicMergeTest, ATokenInAValueIsReplacedOnlyByANameOfferedLater) {
    // Job_No. is offered before Company_Name, Delivery and Keep_Samples after it. The later two
    // are absent from the element at the start, so a single scan made beforehand would miss them.
    SheetView::company().setText("<<Job_No.>> & <<Delivery>> &&Keep_Samples&&");
    SheetView::jobNumber().setText("J-1041");
    SheetView::delivery().setText("Courier");
    SheetView::keepSamples().setText("Yes");
    EXPECT_EQ(merged("<<Company_Name>>", jobLevel()), "<<Job_No.>> & Courier Keep Samples: Yes" + kFive);
}

TEST_F(GraphicMergeTest, UnknownMisspeltAndOtherDelimitedTokensStayAsTyped) {
    SheetView::description().setText("Menus");
    // Matching is exact in case and blanks, needs the full closer, and knows no || or %%
    // delimiters.
    const std::string element = "<<job>> <<Job >> ||Job|| %%Job%% <<Nonesuch>> &&Job& [[Job]";
    EXPECT_EQ(merged(element, jobLevel()), element);
}

// The names before the one whose value cannot be formed stay replaced; a value the element does
// not ask for is never formed.
TEST_F(GraphicMergeTest, AValueThatCannotBeFormedStopsThePassAtItsName) {
    // ComboBox20 holds a word where the stock sheet sum needs a number, and ComboBox49 is the zero
    // divisor of the run through the press.
    job(1).setText("ComboBox1", "Leaflets");
    job(1).setText("ComboBox21", "1000");
    job(1).setText("ComboBox20", "two");
    job(1).setText("ComboBox49", "0");
    job(1).setText("ComboBox58", "N.A.");
    job(1).setText("Edit26", "5");
    const auto run = [](forms::TRichEdit& e) { paperwork::replaceall(e, kJobVariables, "1", job(1)); };
    EXPECT_THROW(merged("<<Description>>|<<No._of_Stock_Sheets_Required>>|<<Binding>>", run), rtl::EConvertError);
    // Binding is offered after the failing name, so its token is still there although its value,
    // N.A., could have been written.
    EXPECT_EQ(edit.Text(), "Leaflets|<<No._of_Stock_Sheets_Required>>|<<Binding>>");
    EXPECT_THROW(merged("<<Description>>|<<Run_Through_Press/Printer>>", run), rtl::EZeroDivide);
    EXPECT_EQ(edit.Text(), "Leaflets|<<Run_Through_Press/Printer>>");
    EXPECT_EQ(merged("<<Description>> [[QTY]]", run), "Leaflets 1000");
}

TEST_F(GraphicMergeTest, AnElementWithoutTokensIsLeftAsItWas) {
    edit.setText("Thank you for your order.");
    // The selection covers "k y"; the pass must not write over it.
    edit.select(4, 3);
    paperwork::re_replace(edit, kJobVariables, 1);
    EXPECT_EQ(edit.Text(), "Thank you for your order.");
}

}  // namespace
