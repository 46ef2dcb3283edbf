/*
 * Reacts to an edit of either size box by checking the typed texts and then refreshing the
 * quantities and prices of the open item. The checks run from the margins to the shape of the size
 * text to its value in millimetres, and the calculations start only when all of them pass.
 */
#include "costing/size_change.h"

#include "costing/item_view.h"
#include "costing/number_out.h"
#include "costing/size_text.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"

#include <string>

namespace costing {

namespace {

}  // namespace

bool bleedMarginsValid() {
    const struct {
        const char* edit;
        const char* side;
    } margins[] = {{"Edit171", "Left"}, {"Edit172", "Right"}, {"Edit173", "Top"}, {"Edit174", "Bottom"}};
    const RunDetailsView editor;
    for (const auto& m : margins) {
        forms::TEdit& edit = editor.edit(m.edit);
        if (rtl::IsStrictNumber(edit.Text())) continue;
        // The page is brought up first so that the edit is showing when it takes the focus.
        editor.showPage("TabSheet2");
        edit.SetFocus();
        forms::errorBox(std::string("Invalid Input for ") + m.side + " Bleed Margin");
        return false;
    }
    return true;
}

void sizeChange(SizeBox box) {
    const bool sheet = box == SizeBox::SheetThroughPress;
    const std::string size = RunDetailsView().text(sheet ? "ComboBox22" : "ComboBox48");
    if (!bleedMarginsValid()) return;
    if (!isSizeText(size)) {
        forms::errorBox(sheet ? "Invalid Input for Size of Sheet/Media through Press/Digital Printer"
                              : "Invalid Input for Final Product Size");
        return;
    }
    RunDetailsView().setItemChanged(true);
    // A text without a unit, such as "210x297", passes the shape test but reads as 0 by 0, so it
    // stops here with the item already marked changed.
    if (getmmsizey(size) == 0 || getmmsizex(size) == 0) {
        forms::errorBox("Invalid Input for Final Product Sheet Size");
        return;
    }
    nout1(1);
    nout2(1);
    e_tally_5("l");
    e_tally_6("l");
    e_tally_9("l");
    jobs::ManualCostingNote(RunDetailsView().window());
}

}  // namespace costing
