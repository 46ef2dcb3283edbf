/*
 * Opens a new graphic report ready for table work and finds the button that confirms a cell's
 * text.
 */
#include "designer_table_parts.h"

#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report6.h"
#include "windows/text/report15.h"
#include "windows/main/form1.h"

namespace journeys {

using journey::Driver;
using journey::Journey;

Journey newQuoteReport(Driver& d, const QString& name) {
    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
    // The note does not show in every state, so the box is looked for after settling instead of
    // being awaited.
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
    co_await d.shown(*Report15);
    d.click(*Report15->Button1);
    co_await d.shown(*report1);
    d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
    d.type(*report1->Edit1, name);
    co_await d.idle();
}

// Takes the first button that either reads "OK" or closes with mrOk. The button still belongs to
// report6.
forms::TButton* textPropertiesOk() {
    for (int k = 0; k < report6->ComponentCount(); ++k)
        if (auto* b = dynamic_cast<forms::TButton*>(report6->Components(k)))
            if (b->Caption() == "OK" || b->ModalResult() == forms::mrOk) return b;
    return nullptr;
}

}  // namespace journeys
