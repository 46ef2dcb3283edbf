/*
 * Checks the PHP files that hand the program's settings and costs to a web site. The tests fill
 * controls of Form4 and Form9, run an export and look at its lines, either as returned by
 * settingsWebExportLines() or as read back from disk. parseAssignment() reads a line much as PHP
 * would, and expectWellFormed() applies it to a whole file, so a text that breaks out of its
 * quotes fails the test. The escaping and the rule for bare numbers, on which both exports rest,
 * are tested on their own first.
 */
#include "startup/web_export.h"

#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/costs_file.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using startup_test::StartupTest;
using Lines = std::vector<std::string>;

// A reader of the PHP that the exports may contain: the opening and closing tags, "#" comment
// lines and assignments of array(), a bare decimal number or a double-quoted string to a variable
// or an array element. It answers the value that PHP would assign, so a test sees both that a
// line parses and that a text cannot leave its string literal.
struct Assignment {
    std::string variable;
    // True for an append such as $x[] = 1, false for an assignment to the variable itself.
    bool element = false;
    bool array = false;
    // Keeps "320" and 320 apart, which have the same value text but are different things in the
    // export.
    bool quoted = false;
    // The text with its escapes undone, or the digits of a bare number.
    std::string value;
};

// Moves i through the line from left to right and gives up at the first thing that does not fit.
// The line $form4_listbox4[]= "Box"; yields the variable form4_listbox4 with element and quoted
// set and the value Box.
std::optional<Assignment> parseAssignment(const std::string& line) {
    Assignment a;
    std::size_t i = 0;
    if (line.empty() || line[i++] != '$') return std::nullopt;
    while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
        a.variable += line[i++];
    if (a.variable.empty()) return std::nullopt;
    // Appending is spelled in two ways, with and without a space before the equals sign, and both
    // occur in the settings export. The plain " = " comes last, so failing to match it means that
    // no operator was found.
    for (const std::string op : {"[] = ", "[]= ", " = "}) {
        if (line.compare(i, op.size(), op) == 0) {
            a.element = op[0] == '[';
            i += op.size();
            break;
        }
        if (op == " = ") return std::nullopt;
    }
    // array() is accepted only as the declaration of a whole variable, not as an element.
    if (line.compare(i, std::string::npos, "array();") == 0 && !a.element) {
        a.array = true;
        return a;
    }
    if (i < line.size() && line[i] == '"') {
        a.quoted = true;
        // A backslash is dropped and the character after it taken as it is, within the same turn
        // of the loop. An escaped quote or dollar therefore does not reach the tests that would
        // end or refuse the string.
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '$') return std::nullopt;  // would interpolate a variable
            if (line[i] == '\\' && ++i == line.size()) return std::nullopt;
            a.value += line[i];
        }
        // Reaching the end of the line here means that the closing quote is missing. Otherwise the
        // increment steps over that quote.
        if (i++ == line.size()) return std::nullopt;
    } else {
        while (i < line.size() && line[i] != ';') a.value += line[i++];
        if (!startup::isPhpNumber(a.value)) return std::nullopt;
    }
    // Exactly one semicolon may be left. A text that closed its string early would leave more
    // behind, such as a further statement, and is refused here.
    if (line.substr(i) != ";") return std::nullopt;
    return a;
}

// Every line of an export file parses, between "<?php" and "?>".
void expectWellFormed(const Lines& lines) {
    // Has to hold before front() and back() are used, and keeps the two tags from being the same
    // line.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "<?php");
    EXPECT_EQ(lines.back(), "?>");
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == "#" || parseAssignment(lines[i])) << "line " << i + 1 << ": " << lines[i];
}

// Gives the position of the first equal line, or -1 if there is none. The tests use -1 to prove
// absence as well, and compare positions to prove order.
std::ptrdiff_t indexOf(const Lines& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

// The lines from the one given on, count of them.
Lines from(const Lines& lines, const std::string& first, std::size_t count) {
    const auto at = indexOf(lines, first);
    // The answer for a missing line is a text that names it, so the comparison in the test fails
    // with a readable message.
    if (at < 0) return {"missing: " + first};
    // Cut at the end of the file, so asking for more lines than are left gives a shorter result.
    return Lines(lines.begin() + at, lines.begin() + std::min(lines.size(), static_cast<std::size_t>(at) + count));
}

// The escapes have to be made in one pass. The value \"$ becomes three pairs, each character with
// one backslash before it; escaping backslashes after the others would double the ones just added.
// A backslash at the end of a path is doubled as well, or it would escape the closing quote.
TEST(PhpTextTest, BackslashQuoteAndDollarGetOneBackslashEach) {
    struct Case {
        std::string value, escaped;
    } cases[] = {
        {"", ""},
        {"Plain name 12", "Plain name 12"},
        {"12\" x 500'", "12\\\" x 500'"},
        {"C:\\work\\", "C:\\\\work\\\\"},
        {"$5 off", "\\$5 off"},
        {"{$a}", "{\\$a}"},
        {"\\\"$", "\\\\\\\"\\$"},
        {"Caf\xe9 ?> <?php", "Caf\xe9 ?> <?php"},
    };
    for (const Case& c : cases) EXPECT_EQ(startup::strrep(c.value), c.escaped) << c.value;
}

// A value that is refused here is exported as a quoted text. Leading zeros are refused because PHP
// would read 007 as octal, and exponents are refused although PHP accepts them.
TEST(PhpTextTest, OnlyPlainDecimalNumbersAreWrittenBare) {
    struct Case {
        std::string value;
        bool bare;
    } cases[] = {
        {"0", true},
        {"12.50", true},
        {"-2.00", true},
        {"100", true},
        {"-0", true},
        {"0.0125", true},
        {"", false},
        {"abc", false},
        {"007", false},
        {"01.5", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {" 1", false},
        {"1 ", false},
        {"1e5", false},
        {"1.234568E+07", false},
        {"-", false},
        {"1,5", false},
        {"1.2.3", false},
        {"N.A.", false},
    };
    for (const Case& c : cases) EXPECT_EQ(startup::isPhpNumber(c.value), c.bare) << "'" << c.value << "'";
}

// Uses the plain start-up fixture, so the data folder is empty until a test or an export writes to
// it.
class WebExportTest : public StartupTest {
protected:
    Lines fileLines(const std::string& name) const { return rtl::readAllLines(dataFolder() + name); }
    // Every cost of the costs file set to its line number, line 113 holding an exponent.
    void fillCosts() {
        // Each control gets its own position, so a value in the export tells which cost it came
        // from. Edit19 is set after the loop, which would otherwise overwrite it; its 12345678
        // comes out as 1.234568E+07 and so has to be quoted.
        const auto controls = startup::costsFileControls();
        for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->setText(std::to_string(i + 1));
        Form9->Edit19->setText("12345678");
    }
};

TEST_F(WebExportTest, TheCostsExportHoldsEveryCostButTheRepeatAndTheCuttingRate) {
    fillCosts();
    startup::writeCostsWebExport();
    const std::string bytes = rtl::readWholeFile(dataFolder() + "wexo_costs.php");
    EXPECT_EQ(bytes.substr(0, 7), "<?php\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "?>\r\n");
    const Lines lines = fileLines("wexo_costs.php");
    // Two tags and 116 costs: the values 1 to 113 and 115 to 117.
    ASSERT_EQ(lines.size(), 118u);
    expectWellFormed(lines);
    EXPECT_EQ(lines[1], "$form9_edit10 = 1.00;");
    EXPECT_EQ(lines[20], "$form9_edit6 = 20.00;");
    EXPECT_EQ(lines[21], "$form4_edit47 = 21.00;");
    EXPECT_EQ(lines[110], "$form4_edit136 = 110.00;");
    // The step from 113 to 115 shows the place where a cost of the file is left out.
    EXPECT_EQ((Lines{lines.begin() + 111, lines.begin() + 117}),
              (Lines{"$form9_edit7 = 111.00;", "$form9_edit18 = 112.00;", "$form9_edit19 = \"1.234568E+07\";",
                     "$form9_edit3 = 115.00;", "$form9_edit2 = 116.00;", "$form9_edit24 = 117.00;"}));
    const auto mentionsCutting = [](const std::string& l) { return l.find("edit28") != std::string::npos; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), mentionsCutting), 0);
}

TEST_F(WebExportTest, AnExportReplacesTheFileWhole) {
    fillCosts();
    // Much longer than the export, so writing over it without cutting it off would leave a tail of
    // x behind.
    rtl::writeWholeFile(dataFolder() + "wexo_costs.php", std::string(20000, 'x'));
    startup::writeCostsWebExport();
    startup::writeCostsWebExport();
    EXPECT_EQ(fileLines("wexo_costs.php").size(), 118u);
    // The export must be the only file in the folder, so no scratch file may remain either.
    EXPECT_EQ(rtl::ListFiles(dataFolder(), "*"), (std::vector<std::string>{"wexo_costs.php"}));
}

class SettingsExportTest : public WebExportTest {
protected:
    // Bound after the base fixture has created the program and its windows. It stays valid only as
    // long as that program is not replaced.
    TForm4& f4 = *Form4;
    static void setItems(forms::TListBox* list, const Lines& items) { list->Items().Assign(items); }
};

TEST_F(SettingsExportTest, AnEmptyListGivesItsDeclarationsASeparatorAndItsDefaults) {
    f4.ComboBox5->setText("Alpha Offset");
    const Lines lines = startup::settingsWebExportLines();
    expectWellFormed(lines);
    EXPECT_EQ(from(lines, "$form4_listbox3 = array();", 6),
              (Lines{"$form4_listbox3 = array();", "$form4_listbox3a = array();", "#", "$form4_combobox3 = \"\";", "#",
                     "$form4_listbox5 = array();"}));
    // The presses are declared in name order and written in their own element order.
    EXPECT_EQ(from(lines, "$form4_listbox6 = array();", 16).back(), "#");
    EXPECT_EQ(from(lines, "$form4_listbox6 = array();", 16)[1], "$form4_listbox6a = array();");
    EXPECT_EQ(from(lines, "$form4_listbox6 = array();", 16)[14], "$form4_combobox5 = \"Alpha Offset\";");
}

TEST_F(SettingsExportTest, ElementsFollowTheirItemsWithThePackagingBlockTight) {
    setItems(f4.ListBox4, {"Box"});
    // The columns are parallel lists, where entry n of each belongs to item n of the main list.
    // One item therefore needs one entry in every column.
    for (auto* column : {f4.ListBox4a, f4.ListBox4c, f4.ListBox4e, f4.ListBox4g, f4.ListBox4i, f4.ListBox4k})
        setItems(column, {"2.50"});
    for (auto* column : {f4.ListBox4b, f4.ListBox4d, f4.ListBox4f, f4.ListBox4h, f4.ListBox4j})
        setItems(column, {"N.A."});
    setItems(f4.ListBox4l, {"500"});
    setItems(f4.ListBox25, {"Computer Film A4"});
    setItems(f4.ListBox25a, {"computer Film"});
    setItems(f4.ListBox25b, {"A4"});
    setItems(f4.ListBox25c, {"1.2"});
    const Lines lines = startup::settingsWebExportLines();
    EXPECT_EQ(from(lines, "$form4_listbox4[]= \"Box\";", 3),
              (Lines{"$form4_listbox4[]= \"Box\";", "$form4_listbox4a[]= 2.50;", "$form4_listbox4b[]= \"N.A.\";"}));
    // The columns are not written in alphabetical order here: 25b comes before 25a.
    EXPECT_EQ(from(lines, "$form4_listbox25[] = \"Computer Film A4\";", 4),
              (Lines{"$form4_listbox25[] = \"Computer Film A4\";", "$form4_listbox25b[] = \"A4\";",
                     "$form4_listbox25a[] = \"computer Film\";", "$form4_listbox25c[] = 1.2;"}));
}

TEST_F(SettingsExportTest, NumberEntriesThatAreNotPlainNumbersBecomeTexts) {
    setItems(f4.ListBox3, {"Courier", "Post", "Van"});
    setItems(f4.ListBox3a, {"", "free", "-3.5"});
    const Lines lines = startup::settingsWebExportLines();
    // The decision is made entry by entry, so one column may mix the quoted "" and "free" with the
    // bare -3.5.
    EXPECT_EQ(from(lines, "$form4_listbox3[] = \"Courier\";", 6),
              (Lines{"$form4_listbox3[] = \"Courier\";", "$form4_listbox3a[] = \"\";", "$form4_listbox3[] = \"Post\";",
                     "$form4_listbox3a[] = \"free\";", "$form4_listbox3[] = \"Van\";", "$form4_listbox3a[] = -3.5;"}));
}

TEST_F(SettingsExportTest, TheLaminationRollsGoOutTwiceAndBindingCostsPerThousand) {
    setItems(f4.ListBox30, {"N.A.", "A roll"});
    setItems(f4.ListBox30a, {"N.A.", "320"});
    setItems(f4.ListBox30b, {"N.A.", "25"});
    setItems(f4.ListBox30c, {"N.A.", "100"});
    setItems(f4.ListBox30d, {"0.00", "40.00"});
    setItems(f4.ListBox30e, {"N.A.", "Gloss"});
    f4.ComboBox51->setText("A roll");
    setItems(f4.ListBox28, {"Perfect bind"});
    setItems(f4.ListBox28a, {"25.00"});
    setItems(f4.ListBox28b, {"0.0125"});
    const Lines lines = startup::settingsWebExportLines();
    // The width 320 appears once as a text and once as a number, so the two blocks are not copies
    // of each other.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$form4_listbox30a[] = \"320\";"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$form4_listbox30a[] = 320;"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$form4_combobox51 = \"A roll\";"), 2);
    // The binding cost 0.0125 is written per thousand as 12.5000. Its line lies between the two
    // roll blocks, which fixes the order of all three.
    EXPECT_LT(indexOf(lines, "$form4_listbox30a[] = \"320\";"), indexOf(lines, "$form4_listbox28b[] = 12.5000;"));
    EXPECT_LT(indexOf(lines, "$form4_listbox28b[] = 12.5000;"), indexOf(lines, "$form4_listbox30a[] = 320;"));
}

TEST_F(SettingsExportTest, TaxModeReportSlotsAndTheFileEnd) {
    struct Case {
        forms::TRadioButton* TForm4::*button;
        std::string line;
    } cases[] = {
        {&TForm4::RadioButton1, "$form4_radiobutton1 = 1;"},
        {&TForm4::RadioButton2, "$form4_radiobutton1 = 2;"},
        {&TForm4::RadioButton3, "$form4_radiobutton1 = 3;"},
    };
    // Checking one button clears the others of its group, so the cases can follow one another in
    // the same window. The export writes one variable with the number of the chosen button.
    for (const Case& c : cases) {
        (f4.*c.button)->setChecked(true);
        const Lines lines = startup::settingsWebExportLines();
        EXPECT_EQ(from(lines, c.line, 2), (Lines{c.line, "#"}));
        EXPECT_EQ(indexOf(lines, "$form4_radiobutton1 = \"\";"), -1);
    }
    setItems(f4.ListBox29, {"1000", "2000"});
    f4.Edit169->setText("GB 123");
    const Lines lines = startup::settingsWebExportLines();
    EXPECT_NE(indexOf(lines, "$repp52 = \"\";"), -1);
    EXPECT_NE(indexOf(lines, "$repp62 = \"\";"), -1);
    EXPECT_EQ(from(lines, "$form4_listbox29 = array();", 4),
              (Lines{"$form4_listbox29 = array();", "$form4_listbox29[] = 1000;", "$form4_listbox29[] = 2000;",
                     "$form4_edit158 = \"\";"}));
    // The last setting stands directly before the closing tag, with no separator between them.
    EXPECT_EQ((Lines{lines.end() - 2, lines.end()}), (Lines{"$form4_edit169 = \"GB 123\";", "?>"}));
}

TEST_F(SettingsExportTest, HostileTextsStayInsideTheirStringLiterals) {
    // Each text tries another way out of a literal: closing the quote, escaping it with a final
    // backslash, naming a variable, or ending the PHP block.
    const Lines hostile = {"\"; system(\"x\"); $a=\"", "C:\\", "$_SERVER", "{${phpinfo()}}", "?> <?php", "\\"};
    setItems(f4.ListBox5, hostile);
    f4.ComboBox4->setText(hostile[0]);
    f4.Edit158->setText(hostile[3]);
    f4.Edit141->setText("$");
    startup::writeSettingsWebExport();
    const Lines lines = fileLines("wexo_settings.php");
    expectWellFormed(lines);
    Lines values;
    for (const std::string& line : lines)
        if (const auto a = parseAssignment(line); a && a->variable == "form4_listbox5" && a->element)
            values.push_back(a->value);
    // Reading the lines back must give the original texts. This is stronger than a check that they
    // parse, since an escape that lost or added a character would still parse.
    EXPECT_EQ(values, hostile);
    EXPECT_NE(indexOf(lines, "$form4_combobox4 = \"\\\"; system(\\\"x\\\"); \\$a=\\\"\";"), -1);
}

// The default installation saved as the program saves it: both files parse, and the tax mode of
// the default settings ("Costs Excluding Tax") is exported as 2.
TEST_F(WebExportTest, TheDefaultSettingsAndCostsExportAsWellFormedFiles) {
    for (const std::string& name : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
        ASSERT_TRUE(rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/" + name, dataFolder() + name, false));
    // Reading comes first, because the writes take their values from the windows. The two writes
    // also produce the export files that are read below.
    startup::settingsread();
    startup::settingswrite();
    startup::costsettingswrite();

    const Lines settings = fileLines("wexo_settings.php");
    expectWellFormed(settings);
    EXPECT_EQ(from(settings, "$form4_radiobutton1 = 2;", 2), (Lines{"$form4_radiobutton1 = 2;", "#"}));
    EXPECT_NE(indexOf(settings, "$form1_label7 = \"uk\";"), -1);
    const Lines costs = fileLines("wexo_costs.php");
    EXPECT_EQ(costs.size(), 118u);
    expectWellFormed(costs);
    EXPECT_EQ(costs[1], "$form9_edit10 = 15.00;");
}

}  // namespace
