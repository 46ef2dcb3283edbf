// The Run page's option groups: digital printers or mechanical presses.
#include "costing/press_type.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <initializer_list>

namespace {

}  // namespace

// The standing plate's date is asked for, and marked mandatory, only for a mechanical press that
// prints from a standing plate. The plate and wash-up counts of a printer are zeroed, not kept
// aside: a later switch back to a press does not restore them.
void TForm2::digenab() {
    const int press = jobs::PressIndex(ComboBox41->Text(), true);
    // With no presses in the settings there is no type to switch by: the groups stay as they are.
    if (Form4->ListBox6->Items().Count() == 0 || press >= Form4->ListBox6e->Items().Count()) return;
    const bool mechanical = costing::isMechanicalPress(costing::PressType(press));

    forms::setEnabled({Label118, ComboBox56, Label204, ComboBox31a, Label132, SpinEdit1, ScrollBar1}, !mechanical);
    forms::setEnabled({Label174, Label175,   Label176, Label177,   Label9,   ComboBox31, Label199, ComboBox52,
                       Label42,  ComboBox35, Label192, ComboBox47, Label29,  ComboBox23, Label67,  ComboBox3,
                       Label190, ComboBox29, Label100, ComboBox44, Label104, ComboBox45, Label143, Edit158},
                      mechanical);
    const bool standingPlate = mechanical && ComboBox31->Text() == "Standing Plate";
    forms::setEnabled({Label38, Edit3}, standingPlate);
    Label38->setCaption(standingPlate ? "Standing Plate Date*:" : "Standing Plate Date:");
    Label38->setFontColor(standingPlate ? forms::clRed : forms::clWindowText);
    if (mechanical) return;
    for (forms::TComboBox* count : {ComboBox35, ComboBox47, ComboBox44, ComboBox45}) count->setText("0");
}
