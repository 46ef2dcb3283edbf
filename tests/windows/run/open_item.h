#pragma once

#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <utility>
#include <vector>

// An item open in the Run Details window as a handler meets it, for the tests of the window's
// change and exit handlers.
namespace run_test {

// The slot's quantities and its costing mode, set before the slot is loaded.
inline void setUpSlot(int slotNumber, const std::vector<std::pair<const char*, const char*>>& quantities,
                      bool automatic) {
    jobs::ItemSlot& slot = jobs::slotStore().slot(slotNumber);
    for (const auto& [field, quantity] : quantities) slot.setText(field, quantity);
    const bool quote = jobs::isQuoteSlot(slotNumber);
    slot.setFlag(quote ? "RadioButton1" : "RadioButton7", automatic);
    slot.setFlag(quote ? "RadioButton2" : "RadioButton8", !automatic);
}

// The cost page showing, the focus on its "Refresh" button, the totals settled, the item
// unchanged, and a Total Cost that any tally's closing totals overwrite (a changed Total Cost goes
// to the run's price and does not mark the item).
inline void settleOpenItem() {
    Form2->PageControl1->setActivePage(Form2->TabSheet6);
    forms::atBoundary([] { Form2->Button15->SetFocus(); });
    costing::est_tallytot();
    Form2->Edit_e14->setText("planted");
    Form2->ItemChanged = false;
}

// The slot loaded into the Run Details window while it shows and is the active form, settled.
inline void openItem(int slotNumber) {
    jobs::loadSlot(slotNumber);
    Form1->RunEditorShown = true;
    forms::Screen->setActiveForm(Form2);
    settleOpenItem();
}

// Some tally ran since the item was settled.
inline bool repriced() { return Form2->Edit_e14->Text() != "planted"; }

}  // namespace run_test
