/*
 * Parks, measures, searches and replaces the preview's lists of elements. Parking only moves an
 * element off the page, so it stays in its list for later use, while rebuildLists exchanges whole
 * lists.
 */
#include "paperwork/graphic/preview_elements.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/publish_layout.h"

#include <algorithm>

namespace paperwork {

namespace {

template <class List>
void park(List& list) {
    for (auto& e : list) e->setTop(kParkedTop);
}

template <class List>
void raiseBottom(const List& list, int& bottom) {
    // Parked elements are passed over. One at Top 1200 with Height 50 raises the bottom to 1250.
    for (const auto& e : list)
        if (isOnPage(e->Top())) bottom = std::max(bottom, e->Top() + e->Height());
}

template <class List>
void takeOver(List& list, List& made) {
    // An empty new list means keep the old one, not clear it.
    if (!made.empty()) list = std::move(made);
}

}  // namespace

// Defaulted here, after the control headers, so that the element types are complete where the
// lists are destroyed.
PreviewElementLists::PreviewElementLists() = default;
PreviewElementLists::~PreviewElementLists() = default;

void PreviewElementLists::parkElements() {
    park(PreviewLines);
    park(PreviewTexts);
    park(PreviewImages);
    // Running to the longer of the two lists parks every shape and caption even when their lengths
    // differ.
    for (std::size_t i = 0; i < std::max(PreviewShapes.size(), PreviewCaptions.size()); ++i) {
        if (i < PreviewCaptions.size()) PreviewCaptions[i]->setTop(kParkedTop);
        if (i < PreviewShapes.size()) PreviewShapes[i]->setTop(kParkedTop);
    }
    park(ChartLabels);
}

int PreviewElementLists::lowestBottom() const {
    // Stays 0 when nothing is on the page. Captions and chart labels are not measured.
    int bottom = 0;
    raiseBottom(PreviewLines, bottom);
    raiseBottom(PreviewImages, bottom);
    raiseBottom(PreviewTexts, bottom);
    raiseBottom(PreviewShapes, bottom);
    return bottom;
}

bool PreviewElementLists::holds(const forms::TControl* c) const {
    const auto in = [c](const auto& list) {
        // Compares addresses only, so the control itself is not touched.
        return std::any_of(list.begin(), list.end(), [c](const auto& e) { return e.get() == c; });
    };
    return in(PreviewLines) || in(PreviewTexts) || in(PreviewImages) || in(PreviewShapes) || in(PreviewCaptions) ||
           in(ChartLabels);
}

void styleTextElement(forms::TRichEdit& text) {
    text.setBorderStyle(forms::TBorderStyle::bsNone);
    text.setWordWrap(false);
    text.setScrollBars(forms::TScrollStyle::ssNone);
    text.setColor(forms::clWhite);
    text.setFormatMargins(0, kTextRightInset);
    text.setLineStepTenths(kTextLineStepTenths);
}

void rebuildLists(PreviewElementLists& lists, PreviewElementLists&& made) {
    takeOver(lists.PreviewLines, made.PreviewLines);
    takeOver(lists.PreviewTexts, made.PreviewTexts);
    takeOver(lists.PreviewImages, made.PreviewImages);
    // Shapes and captions go together: a caption list of another length would pair them wrongly.
    if (!made.PreviewShapes.empty()) {
        // The new captions replace the old even when there are none; captions that come without
        // shapes are ignored.
        lists.PreviewShapes = std::move(made.PreviewShapes);
        lists.PreviewCaptions = std::move(made.PreviewCaptions);
    }
    takeOver(lists.ChartLabels, made.ChartLabels);
}

}  // namespace paperwork
