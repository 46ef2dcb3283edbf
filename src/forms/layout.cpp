#include "forms/layout.h"

#include "forms/com_controls.h"
#include "forms/component.h"

#include <algorithm>

namespace forms::layout {

int labelRow(TControl* label, TControl* field, int top, int labelLeft, int fieldLeft, int fieldWidth) {
    int bottom = top;
    if (field) {
        field->SetBounds(fieldLeft, top, fieldWidth >= 0 ? fieldWidth : field->Width(), field->Height());
        bottom = top + field->Height();
    }
    if (label) {
        const int rowHeight = field ? field->Height() : label->Height();
        const int labelTop = top + (rowHeight - label->Height()) / 2;
        label->SetBounds(labelLeft, labelTop, label->Width(), label->Height());
        bottom = std::max(bottom, labelTop + label->Height());
    }
    return bottom;
}

Column& Column::add(TControl* c, int width, int height) {
    if (!c) return *this;
    c->SetBounds(left_, next_, width >= 0 ? width : c->Width(), height >= 0 ? height : c->Height());
    bottom_ = next_ + c->Height();
    next_ = bottom_ + spacing_;
    return *this;
}

Column& Column::skip(int pixels) {
    next_ += pixels;
    return *this;
}

TRect Grid::cell(int col, int row, int colSpan, int rowSpan) const {
    const int x = left_ + col * (cellWidth_ + hGap_);
    const int y = top_ + row * (cellHeight_ + vGap_);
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

void addPages(TComponent& owner, TPageControl* pageControl, std::initializer_list<TabPage> pages) {
    for (const TabPage& p : pages) {
        p.sheet = owner.create<TTabSheet>(p.name);
        p.sheet->setPageControl(pageControl);
        p.sheet->setCaption(p.caption);
    }
    if (pages.size() > 0) pageControl->setActivePage(pages.begin()->sheet);
}

}  // namespace forms::layout
