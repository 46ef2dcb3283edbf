#pragma once

#include "paperwork/graphic/page_geometry.h"

#include <memory>
#include <vector>

namespace forms {
class TControl;
class TImage;
class TLabel;
class TRichEdit;
class TShape;
}  // namespace forms

// The elements of the preview's page, made at run time: lines (and the charts' bars and grid
// lines), texts, pictures, shapes with their captions at the same index, and the charts' labels.
// Each list owns its controls; an element is on the page while its Top is above kParkedLimit and
// parked (Top kParkedTop) otherwise, staying in its list. A control that drops out of a list is destroyed at
// once, so the lists are the only way to an element: callers keep indexes, never pointers, across
// a publication.
namespace paperwork {

struct PreviewElementLists {
    std::vector<std::unique_ptr<forms::TShape>> PreviewLines;
    std::vector<std::unique_ptr<forms::TRichEdit>> PreviewTexts;
    std::vector<std::unique_ptr<forms::TImage>> PreviewImages;
    std::vector<std::unique_ptr<forms::TShape>> PreviewShapes;
    std::vector<std::unique_ptr<forms::TLabel>> PreviewCaptions;
    std::vector<std::unique_ptr<forms::TLabel>> ChartLabels;

    PreviewElementLists();
    ~PreviewElementLists();
    PreviewElementLists(const PreviewElementLists&) = delete;
    PreviewElementLists& operator=(const PreviewElementLists&) = delete;

    // Parks every element: lines, texts, pictures, captions with their shapes, chart labels.
    void parkElements();
    // Lowest bottom (Top + Height) of the lines, pictures, texts and shapes on the page; 0 when
    // none is. Captions and chart labels never count.
    int lowestBottom() const;
    // Whether the control is an element of one of the lists.
    bool holds(const forms::TControl* c) const;
};

// A text element as publishing, reopening and the text tools make it: no border, no word wrap and
// no scroll bars, on white, its lines shown at the step and anchors at which they print.
void styleTextElement(forms::TRichEdit& text);

// Takes the elements a publication made over into the lists: a kind it made keeps exactly its new
// entries, in creation order (the old ones are destroyed); a kind it made none of keeps its old,
// parked entries.
void rebuildLists(PreviewElementLists& lists, PreviewElementLists&& made);

}  // namespace paperwork
