#include "startup/digital_edition.h"

#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/digital_edition_steps.h"
#include "windows/job/form1b.h"

namespace startup {

// The page "More Details" loses the plate counts; the tax note moves up into their place.
void relabelJobWindow() {
    forms::setVisible({Form1b->ComboBox6, Form1b->ComboBox8, Form1b->Label25, Form1b->Label35}, false);
    Form1b->GroupBox9->setHeight(111);
    Form1b->Label55->setTop(123);
    Form1b->Label56->setTop(139);
}

}  // namespace startup
