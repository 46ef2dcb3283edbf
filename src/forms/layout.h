#pragma once

#include "forms/types.h"

#include <initializer_list>

namespace forms {

class TComponent;
class TControl;
class TPageControl;
class TTabSheet;

// Helpers that give controls their geometry while a window is built. They only compute positions
// and call SetBounds, so a window placed with them lands on the same pixels as one placed by hand.
namespace layout {

// A label and its field on one row at the given top: the field at fieldLeft (keeping its height,
// and its width unless fieldWidth is given), the label at labelLeft, centred on the field's height.
// Returns the bottom of the row.
int labelRow(TControl* label, TControl* field, int top, int labelLeft, int fieldLeft, int fieldWidth = -1);

// Stacks controls downwards from (left, top), spacing pixels apart, each keeping its size unless
// given one.
class Column {
public:
    Column(int left, int top, int spacing) : left_(left), next_(top), spacing_(spacing) {}
    Column& add(TControl* c, int width = -1, int height = -1);
    // Leaves an empty band of extra pixels before the next control.
    Column& skip(int pixels);
    // The top the next control would get.
    int nextTop() const { return next_; }
    // The bottom of the last control placed.
    int bottom() const { return bottom_; }

private:
    int left_, next_, spacing_, bottom_ = 0;
};

// Cells of equal size from (left, top): cell (col, row) starts at left + col * (cellWidth + hGap)
// and top + row * (cellHeight + vGap).
class Grid {
public:
    Grid(int left, int top, int cellWidth, int cellHeight, int hGap = 0, int vGap = 0)
        : left_(left), top_(top), cellWidth_(cellWidth), cellHeight_(cellHeight), hGap_(hGap), vGap_(vGap) {}
    TRect cell(int col, int row, int colSpan = 1, int rowSpan = 1) const;
    // Places the control to fill the cell (or the span of cells).
    void place(TControl* c, int col, int row, int colSpan = 1, int rowSpan = 1) const;
    // Places the control at the cell's top left, keeping its size.
    void placeAt(TControl* c, int col, int row) const;

private:
    int left_, top_, cellWidth_, cellHeight_, hGap_, vGap_;
};

// One page of a page control: the member that receives it, its name and its tab caption.
struct TabPage {
    TTabSheet*& sheet;
    const char* name;
    const char* caption;
};

// Creates the pages, owned by owner, in tab order, and makes the first one active.
void addPages(TComponent& owner, TPageControl* pageControl, std::initializer_list<TabPage> pages);

}  // namespace layout
}  // namespace forms
