/*
 * Checks the widths and alignments that padded tokens use, which come from a master table and two
 * tables of the merge. getspaceno and testtyp take a token with its delimiters, while
 * variableLength and isLeftAligned take a table and a bare name. Some lengths are read from form
 * fields at the moment of the lookup, so the tests set the fields first and change them between
 * calls. The last tests compare the tables with one another and check the rows themselves.
 */
#include "paperwork/text/variable_lengths.h"

#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/token_substitution.h"
#include "rtl/errors.h"
#include "paperwork/text/text_merge_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

using paperwork::LengthTable;

class VariableLengthsTest : public paperwork_test::TextMergeTest {};

TEST_F(VariableLengthsTest, GetspacenoReadsTheNameBetweenAnyDelimiters) {
    setLength(151, "15");
    setLength(152, "10");
    setLength(16, "8");
    struct Case {
        const char* token;
        int length;
    };
    // First_Name_&_Surname adds two fields, 15 + 10 = 25. Date gives 17 though no field is set for
    // it here, and a name that is unknown or in other capitals gives 0 instead of an error.
    const Case cases[] = {
        {"||First_Name_&_Surname||", 25},
        {"||(QTY_1_Copies)||", 15},
        {"%%Date%%", 17},
        {"||Date||", 17},
        {"&&QTY_1&&", 8},
        {"<<Unknown>>", 0},
        {"||date||", 0},
        {"||", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(paperwork::getspaceno(c.token), c.length) << c.token;
}

// testtyp answers true for right alignment, and a name it does not know counts as right-aligned
// too.
TEST_F(VariableLengthsTest, TesttypIsFalseForLeftAlignedNames) {
    EXPECT_FALSE(paperwork::testtyp("||Job||"));
    EXPECT_TRUE(paperwork::testtyp("||Total_Job_Price||"));
    EXPECT_FALSE(paperwork::testtyp("%%Left_Bleed%%"));
    EXPECT_TRUE(paperwork::testtyp("||Unknown||"));
    // The merge's own table gives the bleeds no length at all.
    setLength(24, "10");
    EXPECT_EQ(paperwork::getspaceno("||Left_Bleed||"), 10);
    // Had the merge used the 10 just read, the value 3 would be followed by 7 blanks.
    EXPECT_EQ(
        merged("||Left_Bleed||", [](paperwork::MergeBuffer& b) { paperwork::stringreplace10(b, "Left_Bleed", "3"); }),
        "3");
}

TEST_F(VariableLengthsTest, EveryLookupReadsTheFieldAsItIsNow) {
    setLength(156, "10");
    EXPECT_EQ(paperwork::getspaceno("||Job||"), 10);
    setLength(156, "12");
    EXPECT_EQ(paperwork::getspaceno("||Job||"), 12);
    // The dollar sign marks a hexadecimal number, so $10 is 16.
    setLength(156, "$10");
    EXPECT_EQ(paperwork::getspaceno("||Job||"), 16);
    for (const char* notWhole : {"12.5", "", "ten"}) {
        setLength(157, notWhole);
        EXPECT_THROW(paperwork::getspaceno("||Customer_VAT_No.||"), rtl::EConvertError) << notWhole;
    }
    // Edit157 still holds a bad length here; it stops the names that read it, and Job, which reads
    // Edit156, is unaffected.
    EXPECT_EQ(paperwork::getspaceno("||Job||"), 16);
}

// The two tables of the merge differ from the master in a few rows only.
TEST_F(VariableLengthsTest, TheMergeTablesDifferFromTheMasterInTheirOwnRows) {
    setLength(16, "8");
    setLength(22, "9");
    setLength(36, "11");
    struct Case {
        const char* name;
        LengthTable table;
        // An empty optional means the table has no length for the name, which is different from a
        // length of zero.
        std::optional<int> length;
        // Alignment is looked up apart from the length: Markup_%_Quote_2 has no length in
        // PaddedOptionToken and is still left-aligned there.
        bool left;
    };
    const std::optional<int> none;
    const char* colours = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";
    const Case cases[] = {
        {colours, LengthTable::Master, 37, true},
        {colours, LengthTable::PaddedToken, 6, true},
        {colours, LengthTable::PaddedOptionToken, 6, true},
        {"No._of_Printed_Sheets_out_of_Stock_Sheet", LengthTable::PaddedToken, 3, true},
        {"No._of_Printed_Sheets_out_of_Stock_Sheet", LengthTable::PaddedOptionToken, 7, true},
        {"Top_Bleed", LengthTable::Master, 20, true},
        {"Top_Bleed", LengthTable::PaddedToken, none, false},
        {"Top_Bleed", LengthTable::PaddedOptionToken, none, false},
        {"Markup_%_Quote_2", LengthTable::PaddedToken, 4, true},
        {"Markup_%_Quote_2", LengthTable::PaddedOptionToken, none, true},
        {"QTY_2", LengthTable::PaddedToken, 8, false},
        {"QTY_2", LengthTable::PaddedOptionToken, none, false},
        {"(QTY_3_Copies)", LengthTable::PaddedOptionToken, none, false},
        {"QTY_1", LengthTable::PaddedOptionToken, 8, false},
        {"Total_Quote_Price_1", LengthTable::Master, none, false},
        {"Total_Quote_Price_1", LengthTable::PaddedToken, 11, false},
        {"Total_Quote_Price_1", LengthTable::PaddedOptionToken, 11, false},
        {"Wide_Format_Media", LengthTable::PaddedToken, none, false},
        {"Wide_Format_Printing_Mode", LengthTable::PaddedOptionToken, 9, false},
        {"No._of_Numbering_Machines", LengthTable::PaddedToken, 1, false},
        {"No._of_Numbering_Machines", LengthTable::PaddedOptionToken, 1, true},
        {"Shipping_Costs_for_Outwork_Company_8_Quote_3", LengthTable::PaddedToken, 11, false},
        {"Individual_Quote_2_Price_tax_component", LengthTable::Master, 11, false},
        {"Run_3_Through_Press/Printer_Total", LengthTable::Master, 8, false},
        {"Outwork_Company_Name_for_Shipping_Costs_8", LengthTable::Master, 20, true},
    };
    for (const Case& c : cases) {
        // The table is printed as a number because a scoped enum has no stream output of its own.
        EXPECT_EQ(paperwork::variableLength(c.table, c.name), c.length) << c.name << " " << static_cast<int>(c.table);
        EXPECT_EQ(paperwork::isLeftAligned(c.table, c.name), c.left) << c.name << " " << static_cast<int>(c.table);
    }
}

TEST_F(VariableLengthsTest, EachTableHasOneRowPerNameAndHoldsItsLeftAlignedNames) {
    // Pins the size of the list, so adding a left-aligned name to the master or taking one away
    // has to change this number as well.
    EXPECT_EQ(paperwork::LeftAlignedVariables(LengthTable::Master).size(), 154U);
    for (LengthTable table : {LengthTable::Master, LengthTable::PaddedToken, LengthTable::PaddedOptionToken}) {
        std::set<std::string_view> names;
        for (const paperwork::VariableLengthRow& row : paperwork::variableLengthTable(table))
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // The merge tables are not held to this; PaddedOptionToken, for one, aligns
        // Markup_%_Quote_2 to the left without giving it a length.
        if (table == LengthTable::Master) {
            for (std::string_view name : paperwork::LeftAlignedVariables(table))
                EXPECT_TRUE(names.contains(name)) << name;
        }
    }
}

}  // namespace
