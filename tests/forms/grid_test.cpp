/*
 * Checks how a string grid keeps its cells, sizes, selection and scroll position consistent with
 * one another. The tests start from the grid as created, 5 x 5 with one fixed row and one fixed
 * column, and much of the arithmetic depends on that. Cell arguments come as column, then row, and
 * selection rectangles hold cell indexes with both ends included. Changing a count can move the
 * current cell and the fixed counts, while changing the current row can scroll the grid.
 */
#include "forms/grids.h"

#include "forms/form.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forms;

class TGridForm : public TForm {
public:
    explicit TGridForm(TComponent* owner) : TForm(owner, "TGridForm", "GridForm") {
        StringGrid1 = create<TStringGrid>("StringGrid1");
    }
    TStringGrid* StringGrid1;
};

class GridTest : public testing_support::AppFixture {
protected:
    TStringGrid& grid = *createForm<TGridForm>()->StringGrid1;
};

TEST_F(GridTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    grid.setCells(4, 4, "corner");
    grid.setCells(5, 0, "past the end");
    grid.setCells(-1, 2, "negative");
    EXPECT_EQ(grid.Cells(4, 4), "corner");
    EXPECT_EQ(grid.Cells(5, 0), "");
    EXPECT_EQ(grid.Cells(-1, 2), "");
    EXPECT_EQ(grid.Cells(2, 2), "");
}

TEST_F(GridTest, ResizingKeepsTheCellsThatStillFit) {
    grid.setCells(1, 1, "kept");
    grid.setCells(4, 4, "cut off");
    grid.setRowCount(3);
    grid.setColCount(3);
    EXPECT_EQ(grid.Cells(1, 1), "kept");
    // Growing again must not bring back (4, 4). Cells cut off by shrinking are dropped, not
    // hidden.
    grid.setRowCount(10);
    grid.setColCount(10);
    EXPECT_EQ(grid.Cells(1, 1), "kept");
    EXPECT_EQ(grid.Cells(4, 4), "");
    EXPECT_EQ(grid.Cells(9, 9), "");
}

TEST_F(GridTest, CountsPullTheFixedCountsAndCurrentCellDown) {
    grid.setRow(4);
    // One row leaves no room for a fixed one, so FixedRows falls to 0 and the current row moves
    // from 4 to the row that is left.
    grid.setRowCount(1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), 0);
    // A grid keeps at least one row, so a count of 0 is raised to 1 instead of refused.
    grid.setRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    try {
        grid.setFixedCols(5);
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Fixed column count must be less than column count");
    }
    // The row count is still 1 here, and the fixed count has to stay below it.
    EXPECT_THROW(grid.setFixedRows(1), rtl::Exception);
}

TEST_F(GridTest, SizesPastTheCountReadAsTheDefault) {
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    grid.setColWidths(1, 100);
    // Column 7 does not exist yet, so its width is dropped rather than stored. It still reads 64
    // once the grid has grown to eight columns.
    grid.setColWidths(7, 100);
    EXPECT_EQ(grid.ColWidths(1), 100);
    EXPECT_EQ(grid.ColWidths(5), 64);
    EXPECT_EQ(grid.ColWidths(7), 64);
    grid.setColCount(8);
    EXPECT_EQ(grid.ColWidths(7), 64);
    // A new default replaces the widths set one by one, so column 1 loses its 100.
    grid.setDefaultColWidth(40);
    EXPECT_EQ(grid.ColWidths(1), 40);
    EXPECT_EQ(grid.RowHeights(99), 24);
}

TEST_F(GridTest, RowsAndColsReadAndFillWholeLines) {
    grid.setRows(1, TStringList{"a", "b", "c"});
    EXPECT_EQ(grid.Rows(1).items(), (std::vector<std::string>{"a", "b", "c", "", ""}));
    // A short list blanks the rest of the line. Cell (1, 1) held "b" from the row above and is
    // emptied, while (0, 1) lies outside the column and keeps "a".
    grid.setCols(1, TStringList{"x"});
    EXPECT_EQ(grid.Cols(1).items(), (std::vector<std::string>{"x", "", "", "", ""}));
    EXPECT_EQ(grid.Cells(0, 1), "a");
    EXPECT_EQ(grid.Rows(9).Count(), 0);
}

TEST_F(GridTest, SelectionIsClampedIntoTheNonFixedCells) {
    struct Case {
        TRect set;
        TGridOptions options;
        TRect selection;
        int col, row;
    };
    const TGridOptions plain = goRangeSelect;
    // Corners given the wrong way round are swapped, and 0 to 9 is cut to 1 to 4, the cells that
    // are not fixed. With goRowSelect the columns widen to 1 to 4 whatever was set. The current
    // cell becomes the top left of the result.
    const Case cases[] = {
        {{2, 3, 3, 4}, plain, {2, 3, 3, 4}, 2, 3},
        {{3, 4, 1, 2}, plain, {1, 2, 3, 4}, 1, 2},
        {{0, 0, 9, 9}, plain, {1, 1, 4, 4}, 1, 1},
        {{2, 2, 3, 3}, plain | goRowSelect, {1, 2, 4, 3}, 1, 2},
    };
    for (const Case& c : cases) {
        grid.setOptions(c.options);
        grid.setSelection(c.set);
        EXPECT_EQ(grid.Selection(), c.selection);
        EXPECT_EQ(grid.Col(), c.col);
        EXPECT_EQ(grid.Row(), c.row);
    }
    // goRowSelect is still on from the last case, so moving to a row selects columns 1 to 4 of it.
    // Row 0 is fixed and becomes 1.
    grid.setRow(0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Selection(), (TRect{1, 1, 4, 1}));
}

TEST_F(GridTest, UserRangeSelectionKeepsTheAnchorCurrent) {
    grid.setOptions(goRangeSelect | goRowSelect);
    // The drag starts at row 3 and ends above it at row 1. The selection is put in order, but the
    // current row stays where the drag began.
    grid.userSelectRange(2, 3, 2, 1);
    EXPECT_EQ(grid.Selection(), (TRect{1, 1, 4, 3}));
    EXPECT_EQ(grid.Row(), 3);
}

TEST_F(GridTest, MouseToCellFollowsWidthsAndScrolling) {
    grid.setColWidths(0, 30);
    grid.setColWidths(1, 50);
    struct Case {
        int x, y, col, row;
    };
    // A column takes its width plus a line of 1 pixel, so column 0 covers x 0 to 30, column 1
    // covers 31 to 81 and column 2 starts at 82. Rows of 24 plus 1 start at 0, 25 and 50. A point
    // outside gives -1 for that axis alone.
    const Case cases[] = {
        {0, 0, 0, 0},   {30, 0, 0, 0},     {31, 24, 1, 0},   {81, 25, 1, 1},
        {82, 50, 2, 2}, {-1, 10, -1, 0},   {5, 2000, 0, -1}, {1000, 10, -1, 0},
    };
    for (const Case& c : cases) {
        // 99 is no possible answer here, so a value left unwritten would show.
        int col = 99, row = 99;
        grid.MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST_F(GridTest, CurrentRowScrollsIntoView) {
    grid.setRowCount(20);
    // Five rows of 24 plus a line fit. One is the fixed row, which leaves four that scroll.
    grid.SetBounds(0, 0, 320, 5 * 25);
    EXPECT_EQ(grid.VisibleRowCount(), 4);
    // The grid scrolls just far enough: rows 7 to 10 are the four in view. Going back to row 3
    // below makes it the top row.
    grid.setRow(10);
    EXPECT_EQ(grid.TopRow(), 7);
    int col = 0, row = 0;
    grid.MouseToCell(70, 25, col, row);
    EXPECT_EQ(row, 7);
    grid.setRow(3);
    EXPECT_EQ(grid.TopRow(), 3);
    // The last useful top row is 20 - 4 = 16, with rows 16 to 19 in view.
    grid.setTopRow(99);
    EXPECT_EQ(grid.TopRow(), 16);
    // Row 2 is scrolled out above, so it has no rectangle.
    EXPECT_EQ(grid.CellRect(1, 2), TRect{});
}

TEST_F(GridTest, PaintRecordsTheVisibleCellsAndRunsOnDrawCell) {
    grid.setRowCount(2);
    grid.setColCount(2);
    grid.setCells(1, 1, "total");
    std::vector<std::string> drawn;
    grid.OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState state) {
        drawn.push_back(std::to_string(col) + "," + std::to_string(row) + ((state & gdFixed) ? " fixed" : ""));
    };
    grid.paint();
    EXPECT_EQ(drawn, (std::vector<std::string>{"0,0 fixed", "1,0 fixed", "0,1 fixed", "1,1"}));
    const auto& ops = grid.Canvas().ops();
    // The handler draws nothing, so the grid itself recorded these, two for each of the four
    // cells. The text of the last cell comes last.
    ASSERT_EQ(ops.size(), 8u);
    EXPECT_EQ(ops[7].kind, CanvasOpKind::TextRect);
    EXPECT_EQ(ops[7].text, "total");
    // The cell starts after one fixed column of 64 and its line, at 65, and one fixed row of 24
    // and its line, at 25.
    EXPECT_EQ(ops[7].rect, (TRect{65, 25, 129, 49}));
}

}  // namespace
