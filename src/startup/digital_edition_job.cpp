#include "startup/digital_edition.h"

#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/sheet_view.h"
#include "startup/digital_edition_steps.h"

namespace startup {

// The page "More Details" loses the plate counts; the tax note moves up into their place.
void relabelJobWindow() {
    forms::setVisible({&jobs::SheetView::jobPlates(), &jobs::SheetView::quotePlates(), &jobs::SheetView::jobPlatesLabel(),
                   &jobs::SheetView::quotePlatesLabel()}, false);
    jobs::SheetView::moreDetailsGroup().setHeight(111);
    jobs::SheetView::taxNoteName().setTop(123);
    jobs::SheetView::taxNoteRate().setTop(139);
}

}  // namespace startup
