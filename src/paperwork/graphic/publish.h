#pragma once

#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/preview_elements.h"
#include "paperwork/graphic/publish_layout.h"

#include <functional>
#include <string>

namespace forms {
class TControl;
class TPopupMenu;
class TScrollBox;
}  // namespace forms

// Publishing: a graphic report's template turned into the preview's page for the open job sheet.
// The Header is placed once, the Individual Jobs section once per included item (each copy merged
// with its own item's values), the Footer after them; every element becomes a new control of the
// page, parked-able, in the order lines, pictures, texts, shapes with captions.
namespace paperwork {

// The page the elements go on: the canvas, scrolled to its top-left corner, its origin marker, and
// the menus the new texts, pictures and captions carry.
struct PublishTarget {
    forms::TScrollBox& canvas;
    const forms::TControl& origin;
    forms::TPopupMenu* textMenu = nullptr;
    forms::TPopupMenu* imageMenu = nullptr;
    forms::TPopupMenu* captionMenu = nullptr;
};

struct PublishJob {
    std::string reportKind;  // the report's variable type, for the merge
    int copies = 0;          // included items: 0 to 6
    std::string dataFolder;  // where the slot's pictures are
    int slot = 0;
    // Told 5 at the start and then the progress up to 100, for the loading window.
    std::function<void(int)> progress;
};

// The number of Individual Jobs copies: the ticked boxes of the report's kind, 0 for a kind that is
// neither.
int copyCount(const std::string& reportKind);

// Makes the page's elements into made, in creation order. Returns whether a merged text still
// holds a token. A merge that cannot form a value throws its error; the elements made until then
// stay in made. A picture file that exists but cannot be read is told, and its image stays empty.
bool publishPage(const GraphicTemplate& t, const PublishTarget& target, const PublishJob& job,
                 PreviewElementLists& made);

// The one warning about tokens left in the published texts.
extern const char* const kLeftoverTokenWarning;

}  // namespace paperwork
