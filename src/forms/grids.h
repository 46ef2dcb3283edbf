#pragma once

#include "forms/canvas.h"
#include "forms/component.h"
#include "forms/strings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forms {

// Drag and drop between controls, as the string grid and the tree view take part in it.

enum TGridOption : int {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goDrawFocusSelected = 1 << 5,
    goRowSizing = 1 << 6,
    goColSizing = 1 << 7,
    goRowMoving = 1 << 8,
    goColMoving = 1 << 9,
    goEditing = 1 << 10,
    goTabs = 1 << 11,
    goRowSelect = 1 << 12,
    goAlwaysShowEditor = 1 << 13,
    goThumbTracking = 1 << 14,
};
using TGridOptions = int;

enum TGridDrawStateFlag : int { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;

// A grid of texts. Cells are addressed (column, row) as in Cells[ACol][ARow]. The current cell and
// the selection always lie in the non-fixed part; selection set from code fires nothing.
//
// Peer updates: Cells for cell texts, counts, fixed counts and sizes; ItemIndex for the current
// cell, the selection and the scroll position; Other for options and drag state.
class TStringGrid : public TWinControl {
public:
    TStringGrid(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TStringGrid"; }

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Counts below 1 become 1; a count at or below the fixed count lowers the fixed count. Cells
    // inside the new size keep their texts; cells cut off are forgotten.
    void setColCount(int n);
    void setRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    // Raise "Fixed column count must be less than column count" (rows alike) when too large.
    void setFixedCols(int n);
    void setFixedRows(int n);

    // Counts the changes of cell texts and of the grid's size: a reader that filled the grid can
    // tell that it still holds what it put there.
    std::uint64_t CellsVersion() const { return cellsVersion_; }
    // "" outside the grid and where never set; writes outside the grid are ignored.
    std::string Cells(int col, int row) const;
    void setCells(int col, int row, const std::string& s);
    TStringList Cols(int col) const;
    TStringList Rows(int row) const;
    // Fills the column (row) from the list's start and empties the cells past the list's end.
    void setCols(int col, const TStringList& items);
    void setRows(int row, const TStringList& items);

    // Sizes of columns and rows at or past the count read as the default.
    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    int RowHeights(int row) const;
    void setRowHeights(int row, int height);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    // Resets every column (row) to the new default.
    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    int GridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int w);

    TGridOptions Options() const { return options_; }
    void setOptions(TGridOptions o);
    bool hasOption(TGridOption o) const { return (options_ & o) != 0; }

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Clamped to the non-fixed range; the selection collapses to the current cell (its row with
    // goRowSelect) and the grid scrolls to show it.
    void setRow(int r);
    void setCol(int c);
    TRect Selection() const { return selection_; }
    // Normalised and clamped into the non-fixed range; with goRowSelect it spans every non-fixed
    // column. The current cell moves to the top left of the selection.
    void setSelection(const TRect& r);

    int TopRow() const { return topRow_; }
    void setTopRow(int r);
    int LeftCol() const { return leftCol_; }
    void setLeftCol(int c);
    // Non-fixed rows (columns) that fit whole in the client area from TopRow (LeftCol) on.
    int VisibleRowCount() const;
    int VisibleColCount() const;
    // The cell under a point of the client area; -1 for a coordinate past the last cell.
    void MouseToCell(int x, int y, int& col, int& row) const;
    // Where a cell is drawn; an empty rectangle when it is scrolled out of view.
    TRect CellRect(int col, int row) const;

    bool DefaultDrawing() const { return defaultDrawing_; }
    void setDefaultDrawing(bool b) { defaultDrawing_ = b; }
    TCanvas& Canvas() { return canvas_; }
    // Records the visible cells on the canvas: the default drawing (background and text) when
    // DefaultDrawing, then OnDrawCell for each cell.
    void paint();

    // Starts a drag from this grid; the front end follows it with the pointer.

    TSelectCellEvent OnSelectCell;
    TSetEditEvent OnSetEditText;
    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnTopLeftChanged;

    // The user moves to a cell (click or keys): OnSelectCell may refuse; then the cell becomes
    // current and OnClick runs. Fixed cells and cells outside the grid are ignored.
    void userSelectCell(int col, int row);
    // The user drags a range from the anchor to (col, row): OnSelectCell for the anchor, then the
    // range is selected and OnClick runs.
    void userSelectRange(int anchorCol, int anchorRow, int col, int row);
    // The user finishes editing a cell (goEditing only, non-fixed cells): the text is stored, then
    // OnSetEditText runs.
    void userEditCell(int col, int row, const std::string& text);
    // The user scrolls the grid: OnTopLeftChanged when the top row or left column moved.
    void userScroll(int topRow, int leftCol);

private:
    bool inGrid(int col, int row) const { return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_; }
    void resize(int cols, int rows);
    void applySelection(TRect r);
    void scrollInView();
    int clampRow(int r) const;
    int clampCol(int c) const;
    int maxTopRow() const;
    int maxLeftCol() const;
    static int cellAt(int pos, int fixed, int first, int count, const std::function<int(int)>& size, int line);

    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
    std::uint64_t cellsVersion_ = 0;
    std::vector<int> colWidths_, rowHeights_;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int row_ = 1, col_ = 1, topRow_ = 1, leftCol_ = 1;
    TRect selection_{1, 1, 1, 1};
    bool defaultDrawing_ = true;
    TCanvas canvas_;
};

}  // namespace forms
