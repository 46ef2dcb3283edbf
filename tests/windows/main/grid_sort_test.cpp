#include "windows/main/grid_sort.h"

#include "forms/form.h"
#include "forms/grids.h"
#include "rtl/text.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gridsort::Key;
using gridsort::Order;
using Rows = std::vector<std::vector<std::string>>;

class TGridForm : public forms::TForm {
public:
    explicit TGridForm(forms::TComponent* owner) : forms::TForm(owner, "TGridForm", "GridForm") {
        StringGrid1 = create<forms::TStringGrid>("StringGrid1");
    }
    forms::TStringGrid* StringGrid1;
};

class GridSortTest : public testing_support::AppFixture {
protected:
    forms::TStringGrid& grid = *createForm<TGridForm>()->StringGrid1;

    // Row 0 is the header row "H0", "H1", ...; the rows given follow it.
    void fill(const Rows& rows) {
        const int cols = static_cast<int>(rows.empty() ? 2 : rows[0].size());
        grid.setColCount(cols);
        grid.setRowCount(static_cast<int>(rows.size()) + 1);
        for (int c = 0; c < cols; ++c) grid.setCells(c, 0, "H" + std::to_string(c));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < cols; ++c) grid.setCells(c, static_cast<int>(r) + 1, rows[r][static_cast<std::size_t>(c)]);
    }
    Rows data() const {
        Rows out;
        for (int r = 1; r < grid.RowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cells(c, r));
            out.push_back(row);
        }
        return out;
    }
};

struct SortCase {
    const char* name;
    Rows rows;
    int column;
    Key key;
    Order order;
    Rows sorted;
};

class GridSortCases : public GridSortTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GridSortCases, SortsTheDataRowsWhole) {
    const SortCase& c = GetParam();
    fill(c.rows);
    gridsort::sortRows(grid, c.column, c.key, c.order);
    EXPECT_EQ(data(), c.sorted);
    EXPECT_EQ(grid.Cells(0, 0), "H0");
    EXPECT_EQ(grid.RowCount(), static_cast<int>(c.rows.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridSortCases,
    ::testing::Values(
        SortCase{"NumbersByValueAndTrimmed", {{"100", "a"}, {"9", "b"}, {"25", "c"}}, 0, Key::Number, Order::Ascending,
                 {{"9", "b"}, {"25", "c"}, {"100", "a"}}},
        SortCase{"NumbersDescending", {{"100", "a"}, {"9", "b"}, {"25", "c"}}, 0, Key::Number, Order::Descending,
                 {{"100", "a"}, {"25", "c"}, {"9", "b"}}},
        SortCase{"LongNumbersAsText", {{"9000000000", "a"}, {"10000000000", "b"}}, 0, Key::Number, Order::Ascending,
                 {{"10000000000", "b"}, {"9000000000", "a"}}},
        SortCase{"EmptyNumberFirst", {{"x", "5"}, {"y", ""}, {"z", "12"}}, 1, Key::Number, Order::Ascending,
                 {{"y", ""}, {"x", "5"}, {"z", "12"}}},
        SortCase{"CaseIgnoredRestOfRowDecides", {{"alpha", "2"}, {"Beta", "0"}, {"Alpha", "1"}}, 0, Key::Text,
                 Order::Ascending, {{"Alpha", "1"}, {"alpha", "2"}, {"Beta", "0"}}},
        SortCase{"EqualKeysByCellsFromColumnZero", {{"b", "k"}, {"a", "k"}}, 1, Key::Text, Order::Ascending,
                 {{"a", "k"}, {"b", "k"}}},
        SortCase{"KeyHoldingAtSign", {{"zed@shop.com", "1"}, {"al@shop.com", "2"}}, 0, Key::Text, Order::Ascending,
                 {{"al@shop.com", "2"}, {"zed@shop.com", "1"}}},
        SortCase{"PrefixBeforeLongerName", {{"Alan", "1"}, {"Al", "2"}}, 0, Key::Text, Order::Ascending,
                 {{"Al", "2"}, {"Alan", "1"}}},
        // Blanks sort before letters, so the key is trimmed only once the rows are in place.
        SortCase{"KeyCellTrimmedAfterTheSort", {{"Ann", " y"}, {"  Zoe ", " x "}}, 0, Key::Text, Order::Ascending,
                 {{"Zoe", " x "}, {"Ann", " y"}}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST_F(GridSortTest, AGridWithoutDataRowsIsLeftAsItIs) {
    fill({});
    grid.setCells(0, 0, " header ");
    gridsort::sortRows(grid, 0, Key::Number, Order::Ascending);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), " header ");
}

TEST(LocaleCompareText, SignsBeforeDigitsBeforeLettersCaseIgnored) {
    EXPECT_LT(rtl::LocaleCompareText("-", "0"), 0);
    EXPECT_LT(rtl::LocaleCompareText(" 9", "10"), 0);
    EXPECT_LT(rtl::LocaleCompareText("9", "a"), 0);
    EXPECT_LT(rtl::LocaleCompareText("@", "1"), 0);
    EXPECT_EQ(rtl::LocaleCompareText("Smith", "sMITH"), 0);
    EXPECT_LT(rtl::LocaleCompareText("b", "C"), 0);
    EXPECT_LT(rtl::LocaleCompareText("Al", "Alan"), 0);
    // Accented letters sort with their plain letters; the accent decides only between texts
    // that are otherwise equal.
    EXPECT_LT(rtl::LocaleCompareText("\xC9mile", "Zoe"), 0);
    EXPECT_LT(rtl::LocaleCompareText("\xC9va", "Eve"), 0);
    EXPECT_LT(rtl::LocaleCompareText("Eve", "\xC9ve"), 0);
    EXPECT_EQ(rtl::LocaleCompareText("\xE9", "\xC9"), 0);
    EXPECT_LT(rtl::LocaleCompareText("\xD7", "0"), 0);  // the multiplication sign is no letter
}

}  // namespace
