#pragma once

#include "forms/component.h"
#include "forms/types.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace forms {

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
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

// A control's name as construction code gives it; nullptr or "" leaves the control nameless, for
// controls that nothing addresses by name.
struct Name {
    Name(const char* s) : text(s ? s : "") {}    // NOLINT(google-explicit-constructor)
    Name(std::string s) : text(std::move(s)) {}  // NOLINT(google-explicit-constructor)
    std::string text;
};

// Builds a window's controls: each is created owned by the window, put on its parent (always
// given first) and given its geometry, at the heights the windows' font needs. Every window's
// construction code goes through one builder, so a label's width and a field's height follow one
// rule everywhere.
class Builder {
public:
    static constexpr int kLabelHeight = 13;
    static constexpr int kFieldHeight = 21;
    static constexpr int kCheckHeight = 17;
    static constexpr int kButtonHeight = 25;
    static constexpr int kButtonWidth = 75;

    explicit Builder(TComponent& owner) : owner_(owner) {}

    // The room a caption takes at Tahoma 8, erring wide so that nothing is clipped.
    static int captionWidth(const std::string& caption);

    template <class T>
    T* place(TWinControl* parent, const Name& name, int left, int top, int width, int height) const {
        T* c = owner_.create<T>(name.text);
        c->setParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // A label as wide as its caption needs unless given a width.
    TLabel* label(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                  int width = -1) const;
    TEdit* edit(TWinControl* parent, const Name& name, int left, int top, int width,
                const std::string& text = {}) const;
    TComboBox* combo(TWinControl* parent, const Name& name, int left, int top, int width,
                     const std::vector<std::string>& items = {}, const std::string& text = {}) const;
    TButton* button(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                    int width = kButtonWidth) const;
    TCheckBox* check(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                     int width) const;
    TGroupBox* group(TWinControl* parent, const Name& name, const std::string& caption, int left, int top, int width,
                     int height) const;

private:
    TComponent& owner_;
};

// "first" to "last" as texts, the fixed items of counting choices.
std::vector<std::string> numberItems(int first, int last);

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
