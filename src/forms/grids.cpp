/*
 * Keeps a string grid's texts, sizes, current cell, selection and scroll position consistent with
 * one another, and records its picture on a canvas. Setters called from code update that shared
 * state and report a change through changed(); the user... methods do the same for input and also
 * fire the events. Every new selection passes through applySelection, and scrollInView then works
 * from row_ and col_, so those are set first. Clamping needs each fixed count to stay below its
 * total count, which the count setters restore before they resize. Layout, hit testing and
 * painting use the same cell sizes plus the grid line width.
 */
#include "forms/grids.h"

#include "forms/application.h"
#include "rtl/errors.h"

#include <algorithm>

namespace forms {

TStringGrid::TStringGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 320, 120);
    setColor(clWindow);
    setTabStop(true);
    // The counts already read 5 by 5 from their initialisers, but the vectors are still empty;
    // this call gives them matching lengths.
    resize(colCount_, rowCount_);
}

// Brings the texts and both size vectors to the new counts before storing those counts. Surviving
// columns and rows keep their own sizes, and added ones start at the default. It neither clamps
// the current cell nor notifies, so the callers do both afterwards.
void TStringGrid::resize(int cols, int rows) {
    ++cellsVersion_;
    cells_.resize(static_cast<size_t>(rows));
    for (auto& r : cells_) r.resize(static_cast<size_t>(cols));
    colWidths_.resize(static_cast<size_t>(cols), defaultColWidth_);
    rowHeights_.resize(static_cast<size_t>(rows), defaultRowHeight_);
    colCount_ = cols;
    rowCount_ = rows;
}

// std::clamp requires the lower bound not to exceed the upper, so this relies on fixedRows_ <
// rowCount_. With 5 rows and 1 fixed, row 0 becomes 1 and row 9 becomes 4.
int TStringGrid::clampRow(int r) const { return std::clamp(r, fixedRows_, rowCount_ - 1); }
int TStringGrid::clampCol(int c) const { return std::clamp(c, fixedCols_, colCount_ - 1); }

void TStringGrid::setColCount(int n) {
    n = std::max(n, 1);
    if (n == colCount_) return;
    // Must come before the clamps below, which need at least one non-fixed column. Going from 5
    // columns with 3 fixed to 2 columns leaves 1 fixed.
    if (n <= fixedCols_) fixedCols_ = n - 1;
    resize(n, rowCount_);
    col_ = clampCol(col_);
    row_ = clampRow(row_);
    // Passing the old selection through again cuts off whatever lay in removed columns and, with
    // goRowSelect, stretches it over added ones.
    applySelection(selection_);
    // Shrinking could leave the grid scrolled past its new end, so the left column is pulled back
    // to the last useful position.
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeftCol());
    changed(Property::Cells);
    changed(Property::ItemIndex);
}

void TStringGrid::setRowCount(int n) {
    n = std::max(n, 1);
    if (n == rowCount_) return;
    if (n <= fixedRows_) fixedRows_ = n - 1;
    resize(colCount_, n);
    col_ = clampCol(col_);
    row_ = clampRow(row_);
    applySelection(selection_);
    topRow_ = std::clamp(topRow_, fixedRows_, maxTopRow());
    changed(Property::Cells);
    changed(Property::ItemIndex);
}

void TStringGrid::setFixedCols(int n) {
    if (n == fixedCols_) return;
    if (n < 0) throw rtl::Exception("Grid index out of range");
    if (n >= colCount_) throw rtl::Exception("Fixed column count must be less than column count");
    fixedCols_ = n;
    // A new fixed count starts the grid over at its first non-fixed cell.
    leftCol_ = col_ = n;
    // The rows start over too, although only the fixed column count changed.
    topRow_ = row_ = fixedRows_;
    applySelection({col_, row_, col_, row_});
    changed(Property::Cells);
    changed(Property::ItemIndex);
}

void TStringGrid::setFixedRows(int n) {
    if (n == fixedRows_) return;
    if (n < 0) throw rtl::Exception("Grid index out of range");
    if (n >= rowCount_) throw rtl::Exception("Fixed row count must be less than row count");
    fixedRows_ = n;
    topRow_ = row_ = n;
    leftCol_ = col_ = fixedCols_;
    applySelection({col_, row_, col_, row_});
    changed(Property::Cells);
    changed(Property::ItemIndex);
}

std::string TStringGrid::Cells(int col, int row) const {
    if (!inGrid(col, row)) return {};
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TStringGrid::setCells(int col, int row, const std::string& s) {
    if (!inGrid(col, row)) return;
    std::string& cell = cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // Writing the same text again neither raises the version nor notifies the peer.
    if (cell == s) return;
    cell = s;
    ++cellsVersion_;
    changed(Property::Cells);
}

TStringList TStringGrid::Cols(int col) const {
    TStringList out;
    if (col < 0 || col >= colCount_) return out;
    for (int r = 0; r < rowCount_; ++r) out.Add(Cells(col, r));
    return out;
}

TStringList TStringGrid::Rows(int row) const {
    TStringList out;
    if (row < 0 || row >= rowCount_) return out;
    out.Assign(cells_[static_cast<size_t>(row)]);
    return out;
}

void TStringGrid::setCols(int col, const TStringList& items) {
    if (col < 0 || col >= colCount_) return;
    // Each cell goes through setCells, so the version rises and the peer is told once for every
    // text that really differs.
    for (int r = 0; r < rowCount_; ++r) setCells(col, r, r < items.Count() ? items[r] : std::string());
}

void TStringGrid::setRows(int row, const TStringList& items) {
    if (row < 0 || row >= rowCount_) return;
    for (int c = 0; c < colCount_; ++c) setCells(c, row, c < items.Count() ? items[c] : std::string());
}

int TStringGrid::ColWidths(int col) const {
    if (col < 0 || col >= colCount_) return defaultColWidth_;
    return colWidths_[static_cast<size_t>(col)];
}

void TStringGrid::setColWidths(int col, int width) {
    // The range tests come first so that the vector is indexed only with a valid column.
    if (col < 0 || col >= colCount_ || colWidths_[static_cast<size_t>(col)] == width) return;
    colWidths_[static_cast<size_t>(col)] = width;
    changed(Property::Cells);
}

int TStringGrid::RowHeights(int row) const {
    if (row < 0 || row >= rowCount_) return defaultRowHeight_;
    return rowHeights_[static_cast<size_t>(row)];
}

void TStringGrid::setRowHeights(int row, int height) {
    if (row < 0 || row >= rowCount_ || rowHeights_[static_cast<size_t>(row)] == height) return;
    rowHeights_[static_cast<size_t>(row)] = height;
    changed(Property::Cells);
}

void TStringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    // There is no early return for an unchanged default: setting the same value again still
    // discards widths set for single columns.
    colWidths_.assign(static_cast<size_t>(colCount_), w);
    changed(Property::Cells);
}

void TStringGrid::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    rowHeights_.assign(static_cast<size_t>(rowCount_), h);
    changed(Property::Cells);
}

void TStringGrid::setGridLineWidth(int w) {
    if (w == gridLineWidth_) return;
    gridLineWidth_ = std::max(w, 0);
    changed(Property::Cells);
}

void TStringGrid::setOptions(TGridOptions o) {
    if (o == options_) return;
    options_ = o;
    // Switching goRowSelect on widens the present selection to whole rows at once.
    applySelection(selection_);
    changed(Property::Other);
    changed(Property::ItemIndex);
}

// Orders the corners, clamps them to the non-fixed cells and stores the result; notifying is left
// to the caller. Corners (3, 4) and (1, 2) become Left 1, Top 2, Right 3, Bottom 4. With
// goRowSelect, 5 columns and 1 fixed, Left and Right become 1 and 4.
void TStringGrid::applySelection(TRect r) {
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    r.Left = clampCol(r.Left);
    r.Right = clampCol(r.Right);
    r.Top = clampRow(r.Top);
    r.Bottom = clampRow(r.Bottom);
    if (hasOption(goRowSelect)) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    selection_ = r;
}

void TStringGrid::setRow(int r) {
    // There is no early return when the row stays the same, so the call still collapses a wider
    // selection and scrolls to the cell.
    row_ = clampRow(r);
    applySelection({col_, row_, col_, row_});
    scrollInView();
    changed(Property::ItemIndex);
}

void TStringGrid::setCol(int c) {
    col_ = clampCol(c);
    applySelection({col_, row_, col_, row_});
    scrollInView();
    changed(Property::ItemIndex);
}

void TStringGrid::setSelection(const TRect& r) {
    applySelection(r);
    // Read back from selection_ rather than from r, because the corners may have been swapped,
    // clamped or widened.
    row_ = selection_.Top;
    col_ = selection_.Left;
    scrollInView();
    changed(Property::ItemIndex);
}

// Finds the furthest useful scroll position by walking up from the last row while whole rows still
// fit under the fixed ones. With a client height of 100, one fixed row and 5 rows of 24 plus a
// line of 1, 75 pixels remain; rows 4, 3 and 2 use them up, so the result is 2. The last row
// counts even when it doesn't fit, so there is always a row to scroll to.
int TStringGrid::maxTopRow() const {
    int avail = ClientHeight();
    for (int r = 0; r < fixedRows_; ++r) avail -= RowHeights(r) + gridLineWidth_;
    int top = rowCount_ - 1;
    int used = RowHeights(top) + gridLineWidth_;
    while (top - 1 >= fixedRows_ && used + RowHeights(top - 1) + gridLineWidth_ <= avail) {
        --top;
        used += RowHeights(top) + gridLineWidth_;
    }
    return std::max(top, fixedRows_);
}

int TStringGrid::maxLeftCol() const {
    int avail = ClientWidth();
    for (int c = 0; c < fixedCols_; ++c) avail -= ColWidths(c) + gridLineWidth_;
    int left = colCount_ - 1;
    int used = ColWidths(left) + gridLineWidth_;
    while (left - 1 >= fixedCols_ && used + ColWidths(left - 1) + gridLineWidth_ <= avail) {
        --left;
        used += ColWidths(left) + gridLineWidth_;
    }
    return std::max(left, fixedCols_);
}

void TStringGrid::setTopRow(int r) {
    r = std::clamp(r, fixedRows_, maxTopRow());
    if (r == topRow_) return;
    topRow_ = r;
    changed(Property::ItemIndex);
}

void TStringGrid::setLeftCol(int c) {
    c = std::clamp(c, fixedCols_, maxLeftCol());
    if (c == leftCol_) return;
    leftCol_ = c;
    changed(Property::ItemIndex);
}

int TStringGrid::VisibleRowCount() const {
    int avail = ClientHeight();
    for (int r = 0; r < fixedRows_; ++r) avail -= RowHeights(r) + gridLineWidth_;
    int n = 0;
    for (int r = topRow_; r < rowCount_; ++r) {
        avail -= RowHeights(r) + gridLineWidth_;
        // A row cut off by the lower edge isn't counted, so the result can be 0 in a small window.
        if (avail < 0) break;
        ++n;
    }
    return n;
}

int TStringGrid::VisibleColCount() const {
    int avail = ClientWidth();
    for (int c = 0; c < fixedCols_; ++c) avail -= ColWidths(c) + gridLineWidth_;
    int n = 0;
    for (int c = leftCol_; c < colCount_; ++c) {
        avail -= ColWidths(c) + gridLineWidth_;
        if (avail < 0) break;
        ++n;
    }
    return n;
}

// Moves the scroll position just far enough to bring in the current cell. With topRow_ 1, 3
// visible rows and row_ 4, the new top is 4 - 3 + 1 = 2, showing rows 2 to 4.
void TStringGrid::scrollInView() {
    if (row_ < topRow_) {
        topRow_ = row_;
    } else {
        // At least 1, since a count of 0 would put the top at row_ + 1, below the current row.
        const int visible = std::max(VisibleRowCount(), 1);
        if (row_ >= topRow_ + visible) topRow_ = row_ - visible + 1;
    }
    if (col_ < leftCol_) {
        leftCol_ = col_;
    } else {
        const int visible = std::max(VisibleColCount(), 1);
        if (col_ >= leftCol_ + visible) leftCol_ = col_ - visible + 1;
    }
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    leftCol_ = std::clamp(leftCol_, fixedCols_, colCount_ - 1);
}

// Serves both axes: adds up the fixed cells, then jumps to the first scrolled one, as hidden cells
// take no space. With one fixed column, first 3, widths of 64 and a line of 1, position 70 lies
// past the fixed edge at 65 and before 130, giving column 3. A grid line belongs to the cell
// before it, so position 64 is still column 0.
int TStringGrid::cellAt(int pos, int fixed, int first, int count, const std::function<int(int)>& size, int line) {
    if (pos < 0) return -1;
    int edge = 0;
    for (int i = 0; i < fixed; ++i) {
        edge += size(i) + line;
        if (pos < edge) return i;
    }
    for (int i = first; i < count; ++i) {
        edge += size(i) + line;
        if (pos < edge) return i;
    }
    return -1;
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = cellAt(
        x, fixedCols_, leftCol_, colCount_, [this](int c) { return ColWidths(c); }, gridLineWidth_);
    row = cellAt(
        y, fixedRows_, topRow_, rowCount_, [this](int r) { return RowHeights(r); }, gridLineWidth_);
}

TRect TStringGrid::CellRect(int col, int row) const {
    if (!inGrid(col, row)) return {};
    if ((col >= fixedCols_ && col < leftCol_) || (row >= fixedRows_ && row < topRow_)) return {};
    int x = 0;
    // A fixed column adds only the fixed ones before it, and the next loop doesn't run for it
    // because leftCol_ is never below fixedCols_. For column 3 with one fixed, leftCol_ 2 and
    // default sizes, x is 65 + 65 = 130.
    for (int c = 0; c < std::min(col, fixedCols_); ++c) x += ColWidths(c) + gridLineWidth_;
    for (int c = leftCol_; c < col; ++c) x += ColWidths(c) + gridLineWidth_;
    int y = 0;
    for (int r = 0; r < std::min(row, fixedRows_); ++r) y += RowHeights(r) + gridLineWidth_;
    for (int r = topRow_; r < row; ++r) y += RowHeights(r) + gridLineWidth_;
    if (x >= ClientWidth() || y >= ClientHeight()) return {};
    // The rectangle leaves out the grid line, and a cell that is only partly visible keeps its
    // full size.
    return {x, y, x + ColWidths(col), y + RowHeights(row)};
}

void TStringGrid::paint() {
    atBoundary([this] {
        // Drops the previous recording, so repeated paints don't pile up.
        canvas_.clearRecord();
        canvas_.Font = Font();
        for (int row = 0; row < rowCount_; ++row) {
            for (int col = 0; col < colCount_; ++col) {
                const TRect rect = CellRect(col, row);
                if (rect == TRect{}) continue;
                const bool fixed = col < fixedCols_ || row < fixedRows_;
                const bool selected = !fixed && col >= selection_.Left && col <= selection_.Right &&
                                      row >= selection_.Top && row <= selection_.Bottom;
                TGridDrawState state = fixed ? gdFixed : 0;
                if (selected) state |= gdSelected;
                // Marks the current cell whether or not the grid has the keyboard focus.
                if (col == col_ && row == row_) state |= gdFocused;
                if (defaultDrawing_) {
                    canvas_.Brush.Color = fixed ? clBtnFace : selected ? clHighlight : Color();
                    canvas_.Font.Color = selected ? clHighlightText : Font().Color;
                    canvas_.FillRect(rect);
                    canvas_.TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
                }
                // Runs after the default drawing, so a handler can paint over it.
                fire(OnDrawCell, col, row, rect, state);
            }
        }
    });
}

void TStringGrid::userSelectCell(int col, int row) {
    atBoundary([&] {
        if (!inGrid(col, row) || col < fixedCols_ || row < fixedRows_) return;
        bool canSelect = true;
        // Asked before any state changes, so a refusal leaves the current cell, selection and
        // scroll position alone.
        fire(OnSelectCell, col, row, canSelect);
        if (!canSelect) return;
        col_ = col;
        row_ = row;
        applySelection({col, row, col, row});
        scrollInView();
        changed(Property::ItemIndex);
        fire(OnClick);
    });
}

void TStringGrid::userSelectRange(int anchorCol, int anchorRow, int col, int row) {
    if (!hasOption(goRangeSelect)) {
        // Without range selection the drag counts as a move to its end point, not to the anchor.
        userSelectCell(col, row);
        return;
    }
    atBoundary([&] {
        if (!inGrid(anchorCol, anchorRow) || anchorCol < fixedCols_ || anchorRow < fixedRows_) return;
        bool canSelect = true;
        fire(OnSelectCell, anchorCol, anchorRow, canSelect);
        if (!canSelect) return;
        col_ = anchorCol;
        row_ = anchorRow;
        // Only the anchor was checked; the far end may lie on fixed cells or outside the grid and
        // is clamped here. The current cell stays at the anchor, so dragging from (3, 3) to (1, 2)
        // selects columns 1 to 3 and rows 2 to 3 with (3, 3) current.
        applySelection({anchorCol, anchorRow, col, row});
        scrollInView();
        changed(Property::ItemIndex);
        fire(OnClick);
    });
}

void TStringGrid::userEditCell(int col, int row, const std::string& text) {
    atBoundary([&] {
        if (!hasOption(goEditing) || !inGrid(col, row) || col < fixedCols_ || row < fixedRows_) return;
        setCells(col, row, text);
        // Runs even when the text equals the old one, where setCells returns early.
        fire(OnSetEditText, col, row, text);
    });
}

void TStringGrid::userScroll(int topRow, int leftCol) {
    atBoundary([&] {
        const int oldTop = topRow_, oldLeft = leftCol_;
        topRow_ = std::clamp(topRow, fixedRows_, maxTopRow());
        leftCol_ = std::clamp(leftCol, fixedCols_, maxLeftCol());
        // Compared after clamping, so scrolling further at either end stays silent.
        if (topRow_ == oldTop && leftCol_ == oldLeft) return;
        changed(Property::ItemIndex);
        fire(OnTopLeftChanged);
    });
}

}  // namespace forms
