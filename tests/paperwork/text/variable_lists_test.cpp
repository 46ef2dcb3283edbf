/*
 * Checks which variable names are offered for insertion and which combo boxes receive them. fill()
 * runs one of three program routines that rebuild the list in Form13's ComboBox1, and listOf()
 * reads that combo back. Tax mode and name, country code, report type and edition live in the
 * program and are read at the fill, so a test sets them first and fills again after a change.
 * Further tests convert the offered names to tokens, look them up among the merge variables, and
 * compare the copies given to other forms.
 */
#include "paperwork/text/variable_lists.h"

#include "paperwork/text/insert_variable_fixture.h"
#include "windows/graphic/report6.h"
#include "windows/text/form13.h"
#include "paperwork/text/merge_variables.h"
#include "paperwork/text/token_names.h"
#include "windows/wizard/form13a.h"
#include "windows/wizard/form50.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace insert_variable_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The two run lists differ in their names: QuoteRun numbers them by quote, as in QTY 1 and Markup
// % Quote 3, where JobRun offers plain QTY and Markup %.
enum class Fill { JobLevel, QuoteRun, JobRun };

void fill(Fill f) {
    switch (f) {
        case Fill::JobLevel:
            paperwork::variableset1a();
            break;
        case Fill::QuoteRun:
            paperwork::variableset2a();
            break;
        case Fill::JobRun:
            paperwork::variableset2b();
            break;
    }
}

class VariableListsTest : public InsertVariableTest {
protected:
    // Fills first and then reads the combo, so the result reflects the settings at the moment of
    // the call, and the copies in the other forms are rewritten as a side effect.
    std::vector<std::string> listOf(Fill f) {
        fill(f);
        return itemsOf(*Form13->ComboBox1);
    }
    // Returns up to count names that follow the first match. A name that is missing, or is the
    // last item, gives an empty result, so the comparison in the test fails plainly instead of
    // reading past the end.
    static std::vector<std::string> after(const std::vector<std::string>& list, const std::string& name, int count) {
        const auto at = std::find(list.begin(), list.end(), name);
        if (at == list.end()) return {};
        const auto end = list.end() - at - 1 < count ? list.end() : at + 1 + count;
        return {at + 1, end};
    }
};

// The inputs that change the lists, each read at the fill: tax mode and name, country code and
// report type. Each case names what must be in the list and what must not.
TEST_F(VariableListsTest, TheListsFollowTheTaxTheCountryAndTheReportType) {
    struct Case {
        Fill fill;
        forms::TRadioButton* TForm4::*tax;
        // Put into the names as it stands, so GST gives Individual Quote 2 Price (including GST).
        const char* shortName;
        // Compared with its capitals: sa brings in Customer VAT No., and SA does not.
        const char* country;
        // For the job-level list this chooses between quote and job names, such as Total No. of
        // Quote New Plates and Total No. of Job New Plates; Please Select... gives neither.
        const char* type;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {Fill::QuoteRun,
         &TForm4::RadioButton1,
         "VAT",
         "uk",
         "Use Quote Variables",
         {"Individual Quote 1 Price (excluding VAT)", "Individual Quote 3 Price VAT Component",
          "Total Quote 2 Price (including VAT)"},
         {"Individual Quote 1 Price (including VAT)", "Customer VAT No.", "Markup %"}},
        {Fill::QuoteRun,
         &TForm4::RadioButton2,
         "GST",
         "uk",
         "Use Quote Variables",
         {"Individual Quote 2 Price (including GST)", "Individual Quote 2 Price GST Component"},
         {"Individual Quote 2 Price (excluding GST)", "Individual Quote 2 Price (including VAT)"}},
        {Fill::JobRun,
         &TForm4::RadioButton1,
         "VAT",
         "uk",
         "Use Job Variables",
         {"Individual Job Price (excluding VAT)", "Individual Job Price (including VAT)", "Markup %", "QTY"},
         {"Markup % Quote 1", "QTY 1", "Total Job Discount Percent Actual Amount"}},
        {Fill::JobLevel,
         &TForm4::RadioButton2,
         "VAT",
         "uk",
         "Use Job Variables",
         {"Total Job Price VAT Component", "Your VAT No.", "Total No. of Job New Plates"},
         {"Total No. of Quote New Plates", "Customer VAT No."}},
        {Fill::JobLevel,
         &TForm4::RadioButton2,
         "VAT",
         "sa",
         "Use Quote Variables",
         {"Customer VAT No.", "Total Quote 3 Price (excluding VAT)"},
         {"Total Job Printing Price", "Total Quote 3 Price"}},
        {Fill::JobLevel,
         &TForm4::RadioButton1,
         "",
         "uk",
         "Use Job Variables",
         {"Total Job Price (excluding )", "Total Job Price  Component", "Your  No."},
         {}},
        {Fill::JobLevel,
         &TForm4::RadioButton1,
         "VAT",
         "SA",
         "Please Select...",
         {"Delivery"},
         {"Customer VAT No.", "Total No. of Quote New Plates", "Total No. of Job New Plates",
          "Total Job Printing Price", "Total Quote 1 Printing Price"}},
    };
    for (const Case& c : cases) {
        setTax(Form4->*c.tax, c.shortName);
        Form1b->Label7->setCaption(c.country);
        setReportType(c.type);
        const auto list = listOf(c.fill);
        for (const auto& name : c.present) EXPECT_THAT(list, Contains(name)) << c.type << " " << c.shortName;
        for (const auto& name : c.absent) EXPECT_THAT(list, Not(Contains(name))) << c.type << " " << c.shortName;
    }
}

TEST_F(VariableListsTest, WithoutTaxNoListHoldsATaxPriceAndTheJobTotalsEndWithTheJobPrice) {
    setTax(Form4->RadioButton3, "VAT");
    for (const char* type : {"Use Quote Variables", "Use Job Variables"}) {
        setReportType(type);
        for (Fill f : {Fill::JobLevel, Fill::QuoteRun, Fill::JobRun}) {
            for (const auto& name : listOf(f)) {
                EXPECT_EQ(name.find("(excluding "), std::string::npos) << name;
                EXPECT_EQ(name.find("(including "), std::string::npos) << name;
                EXPECT_EQ(name.find(" Component"), std::string::npos) << name;
            }
        }
    }
    // The report type is still Use Job Variables from the last pass of the loop, which is why the
    // job totals appear here.
    EXPECT_EQ(after(listOf(Fill::JobLevel), "Total Job Shipping Price", 2),
              (std::vector<std::string>{"Total Job Price", "Delivery"}));
    // Quote 1 has three names in a row here, quantity, copies and price, and QTY 2 follows at once
    // because no tax component comes between.
    EXPECT_EQ(after(listOf(Fill::QuoteRun), "Markup % Quote 3", 4),
              (std::vector<std::string>{"QTY 1", "(QTY 1 Copies)", "Individual Quote 1 Price", "QTY 2"}));
}

TEST_F(VariableListsTest, TheCountryCodeSaPutsTheCustomersVatNumberAfterTheEmail) {
    Form1b->Label7->setCaption("sa");
    // Position matters as well as presence: the number stands between Email and Tax Rate For Job.
    EXPECT_EQ(after(listOf(Fill::JobLevel), "Email", 2),
              (std::vector<std::string>{"Customer VAT No.", "Tax Rate For Job"}));
}

// The digital edition drops the press groups and rewords two names; the job-level list stays.
TEST_F(VariableListsTest, TheDigitalEditionDropsThePressNamesFromBothRunLists) {
    // Press/Digital Printer is in this set although the edition keeps the entry under the name
    // Digital Printer; the loop below adds the new name where the old one stood.
    const std::set<std::string> dropped = {"Press/Digital Printer",
                                           "Total no. of Colors (both sides)/Digital Printer Color Option",
                                           "Plate",
                                           "No. of New Plates",
                                           "No. of Existing Plates",
                                           "Standing Plate Date",
                                           "Split Run",
                                           "Wide Format Printing Mode",
                                           "Wide Format Media",
                                           "Film Details",
                                           "Plate Size",
                                           "Printing Method",
                                           "No. of Colors",
                                           "Ink 1 - Side 1",
                                           "Ink 2 - Side 1",
                                           "Ink 3 - Side 1",
                                           "Ink 4 - Side 1",
                                           "Ink 5 - Side 1",
                                           "Ink 6 - Side 1",
                                           "Ink 1 - Side 2",
                                           "Ink 2 - Side 2",
                                           "Ink 3 - Side 2",
                                           "Ink 4 - Side 2",
                                           "Ink 5 - Side 2",
                                           "Ink 6 - Side 2",
                                           "No. of Dark Color Wash ups",
                                           "No. of Light Color Wash ups",
                                           "Tight Registration",
                                           "Press Pass"};
    // The sheet size has a different name in each list, so it is paired with its fill and not put
    // in the dropped set.
    for (const auto& [f, pressSize] : {std::pair{Fill::QuoteRun, "Size of Sheet Through Press/Digital Printer"},
                                       std::pair{Fill::JobRun, "Size of Sheet Through Press/Printer"}}) {
        setDigitalEdition(false);
        const auto press = listOf(f);
        setDigitalEdition(true);
        const auto digital = listOf(f);
        // Built from the press list so that order is checked too: a dropped name is skipped, a
        // reworded one takes the place of its original, and the rest pass through.
        std::vector<std::string> expected;
        for (const auto& name : press) {
            if (name == "Press/Digital Printer") expected.push_back("Digital Printer");
            if (name == pressSize) expected.push_back("Size of Sheet Through Digital Printer");
            if (!dropped.contains(name) && name != pressSize) expected.push_back(name);
        }
        EXPECT_EQ(digital, expected);
    }
    setDigitalEdition(false);
    const auto press = listOf(Fill::JobLevel);
    setDigitalEdition(true);
    EXPECT_EQ(listOf(Fill::JobLevel), press);
}

// Every name a list offers for its band converts into a token name that the text merge knows, but
// the separator and "Your <tax> No.", which the text editors insert as nothing, and the two tax
// names, whose tokens only the graphic merge fills.
TEST_F(VariableListsTest, EveryOfferedNameConvertsToATokenTheMergeKnows) {
    std::set<std::string> known;
    for (const auto& v : paperwork::jobMergeVariables()) known.emplace(v.name);
    for (const auto& v : paperwork::totalsMergeVariables()) known.emplace(v.name);
    for (const auto& v : paperwork::runMergeVariables()) known.emplace(v.name);
    for (forms::TRadioButton* mode : {Form4->RadioButton1, Form4->RadioButton2, Form4->RadioButton3}) {
        setTax(mode, "VAT");
        // With sa the lists hold Customer VAT No. as well, so its token is checked too.
        Form1b->Label7->setCaption("sa");
        // Job-level names depend on the report type, so that fill is run with both types; each run
        // list is paired with its own.
        for (const auto& [f, type] :
             {std::pair{Fill::JobLevel, "Use Quote Variables"}, std::pair{Fill::JobLevel, "Use Job Variables"},
              std::pair{Fill::QuoteRun, "Use Quote Variables"}, std::pair{Fill::JobRun, "Use Job Variables"}}) {
            setReportType(type);
            // The last field is true for the two run fills, so the conversion is asked for the
            // same band that the list was filled for.
            const paperwork::TokenScope scope{paperwork::TokenConverter::TextEditors, type, f != Fill::JobLevel};
            for (const auto& name : listOf(f)) {
                const std::string token = paperwork::tokenName(name, scope, "VAT");
                // These two must convert to nothing, so they are taken out before the lookup among
                // the known names.
                if (name == "-----------" || name == "Your VAT No.") {
                    EXPECT_EQ(token, "") << name;
                    continue;
                }
                if (name == "Short Tax Name" || name == "Long Tax Name") {
                    EXPECT_EQ(token, name == "Short Tax Name" ? "Short_Tax_Name" : "Long_Tax_Name");
                    continue;
                }
                EXPECT_TRUE(known.contains(token)) << name << " -> \"" << token << "\" (" << type << ")";
            }
        }
    }
}

// The copy table: who receives each list, and which of them end with an empty item.
TEST_F(VariableListsTest, EachFillCopiesItsListToItsCombosWithTheTrailingEmptyItem) {
    auto range = [](int first, int last) {
        std::vector<int> out;
        for (int n = first; n <= last; ++n) out.push_back(n);
        return out;
    };
    auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Numbers 35 and 53 are left out. The combos 44 to 52 and 54 to 71 also take the job-level
    // list, so the last fill decides what they hold.
    const std::vector<int> run = join({range(21, 34), range(36, 52), range(54, 71)});
    struct Case {
        Fill fill;
        bool wizardDialog;
        std::vector<int> copies;
        // A subset of copies. In the JobRun fill ComboBox54 to ComboBox62 receive the list without
        // the trailing empty item, while 63 to 71 receive it with one.
        std::vector<int> withEmpty;
    } cases[] = {
        {Fill::JobLevel, true, join({range(1, 19), range(44, 52), range(54, 71)}),
         join({range(1, 19), range(44, 52), range(54, 71)})},
        {Fill::QuoteRun, false, run, run},
        {Fill::JobRun, false, run, join({range(21, 34), range(36, 52), range(63, 71)})},
    };
    // A marker that the fills do not write: a combo still holding it afterwards was not touched.
    const std::vector<std::string> stale = {"stale"};
    for (const Case& c : cases) {
        for (const int n : join({range(1, 19), run})) Form50->variableCombo(n).Items().Assign(stale);
        Form13a->ComboBox1->Items().Assign(stale);
        // Add returns the index of the new item, so an old choice is selected before the fill;
        // afterwards the combo must show its prompt with nothing selected.
        Form13->ComboBox1->setItemIndex(Form13->ComboBox1->Items().Add("stale"));
        const auto list = listOf(c.fill);
        auto withEmpty = list;
        withEmpty.push_back("");
        EXPECT_EQ(Form13->ComboBox1->Text(), "Please Select...");
        EXPECT_EQ(Form13->ComboBox1->ItemIndex(), -1);
        EXPECT_EQ(itemsOf(*report6->ComboBox3), list);
        EXPECT_EQ(itemsOf(*Form13a->ComboBox1), c.wizardDialog ? list : stale);
        EXPECT_EQ(std::count(list.begin(), list.end(), "-----------"), c.fill == Fill::JobLevel ? 0 : 1);
        if (c.fill != Fill::JobLevel) {
            // The separator is the second item of a run list; at() throws on a shorter list
            // instead of reading past it.
            EXPECT_EQ(list.at(1), "-----------");
        }
        for (const int n : join({range(1, 19), run})) {
            const bool copied = std::ranges::count(c.copies, n) > 0;
            const bool empty = std::ranges::count(c.withEmpty, n) > 0;
            // Three outcomes are told apart for each number: the list with the empty item, the
            // list without it, or the untouched marker.
            EXPECT_EQ(itemsOf(Form50->variableCombo(n)), copied ? (empty ? withEmpty : list) : stale)
                << "ComboBox" << n;
        }
    }
}

}  // namespace
}  // namespace insert_variable_test
