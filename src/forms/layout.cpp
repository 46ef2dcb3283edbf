/*
 * Turns a few numbers (a corner, a gap, a cell size) into SetBounds calls on controls, and creates
 * the controls of a window. Column keeps a running position, so the order of its calls decides the
 * layout, while Grid works each cell out afresh from its fixed origin and sizes. The Builder
 * methods go through place, which creates, parents and positions the control, and then set its
 * caption, text or items.
 */
#include "forms/layout.h"

#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/std_controls.h"

#include <algorithm>

namespace forms::layout {

int labelRow(TControl* label, TControl* field, int top, int labelLeft, int fieldLeft, int fieldWidth) {
    int bottom = top;
    if (field) {
        // The field goes first because the label is centred on the height it has after SetBounds.
        field->SetBounds(fieldLeft, top, fieldWidth >= 0 ? fieldWidth : field->Width(), field->Height());
        bottom = top + field->Height();
    }
    if (label) {
        const int rowHeight = field ? field->Height() : label->Height();
        // A 13 pixel label beside a 21 pixel field moves down (21 - 13) / 2 = 4 pixels. A label
        // taller than its field gets a negative offset and starts above top.
        const int labelTop = top + (rowHeight - label->Height()) / 2;
        label->SetBounds(labelLeft, labelTop, label->Width(), label->Height());
        bottom = std::max(bottom, labelTop + label->Height());
    }
    return bottom;
}

Column& Column::add(TControl* c, int width, int height) {
    // A null control takes no room and no spacing, so optional controls can be passed straight in.
    if (!c) return *this;
    c->SetBounds(left_, next_, width >= 0 ? width : c->Width(), height >= 0 ? height : c->Height());
    // The height is read back from the control, so the next one follows the height it really has.
    bottom_ = next_ + c->Height();
    next_ = bottom_ + spacing_;
    return *this;
}

Column& Column::skip(int pixels) {
    // Only the next position moves; bottom() still reports the last control placed.
    next_ += pixels;
    return *this;
}

TRect Grid::cell(int col, int row, int colSpan, int rowSpan) const {
    const int x = left_ + col * (cellWidth_ + hGap_);
    const int y = top_ + row * (cellHeight_ + vGap_);
    // A span also covers the gaps between its cells: two cells of 50 with a gap of 10 are 2 * 50 +
    // 1 * 10 = 110 wide.
    const int w = colSpan * cellWidth_ + (colSpan - 1) * hGap_;
    const int h = rowSpan * cellHeight_ + (rowSpan - 1) * vGap_;
    return {x, y, x + w, y + h};
}

void Grid::place(TControl* c, int col, int row, int colSpan, int rowSpan) const {
    if (!c) return;
    const TRect r = cell(col, row, colSpan, rowSpan);
    c->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void Grid::placeAt(TControl* c, int col, int row) const {
    if (!c) return;
    const TRect r = cell(col, row);
    c->SetBounds(r.Left, r.Top, c->Width(), c->Height());
}

// Six pixels for each byte plus 4 in all, so a five-letter caption gets 34.
int Builder::captionWidth(const std::string& caption) { return 6 * static_cast<int>(caption.size()) + 4; }

TLabel* Builder::label(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                       int width) const {
    auto* l = place<TLabel>(parent, name, left, top, width >= 0 ? width : captionWidth(caption), kLabelHeight);
    l->setCaption(caption);
    return l;
}

TEdit* Builder::edit(TWinControl* parent, const Name& name, int left, int top, int width,
                     const std::string& text) const {
    auto* e = place<TEdit>(parent, name, left, top, width, kFieldHeight);
    e->setText(text);
    return e;
}

TComboBox* Builder::combo(TWinControl* parent, const Name& name, int left, int top, int width,
                          const std::vector<std::string>& items, const std::string& text) const {
    auto* c = place<TComboBox>(parent, name, left, top, width, kFieldHeight);
    c->Items().Assign(items);
    // An empty text is not set, leaving the combo as Assign left it.
    if (!text.empty()) c->setText(text);
    return c;
}

TButton* Builder::button(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                         int width) const {
    auto* b = place<TButton>(parent, name, left, top, width, kButtonHeight);
    b->setCaption(caption);
    return b;
}

TCheckBox* Builder::check(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                          int width) const {
    auto* c = place<TCheckBox>(parent, name, left, top, width, kCheckHeight);
    c->setCaption(caption);
    return c;
}

TGroupBox* Builder::group(TWinControl* parent, const Name& name, const std::string& caption, int left, int top,
                          int width, int height) const {
    auto* g = place<TGroupBox>(parent, name, left, top, width, height);
    g->setCaption(caption);
    return g;
}

// Both ends are included: 3 to 5 gives three items, and first above last gives none.
std::vector<std::string> numberItems(int first, int last) {
    std::vector<std::string> items;
    for (int k = first; k <= last; ++k) items.push_back(std::to_string(k));
    return items;
}

void addPages(TComponent& owner, TPageControl* pageControl, std::initializer_list<TabPage> pages) {
    for (const TabPage& p : pages) {
        // sheet is a reference to the caller's pointer, so this fills the caller's member even
        // though p is const.
        p.sheet = owner.create<TTabSheet>(p.name);
        p.sheet->setPageControl(pageControl);
        p.sheet->setCaption(p.caption);
    }
    // The first sheet's pointer is only set by the loop above; an empty list leaves the active
    // page alone.
    if (pages.size() > 0) pageControl->setActivePage(pages.begin()->sheet);
}

}  // namespace forms::layout
