/*
 * Reaches the receiving combos and the report's variable type through the global window pointers.
 * Each call uses its pointer as it stands, so the window behind it must have been created before.
 */
#include "paperwork/text/variable_list_view.h"

#include "forms/std_controls.h"
#include "windows/graphic/report6.h"
#include "windows/text/form13.h"
#include "windows/text/form3b.h"
#include "windows/wizard/form13a.h"
#include "windows/wizard/form50.h"

namespace paperwork {

forms::TComboBox& insertVariableCombo() { return *Form13->ComboBox1; }
forms::TComboBox& wizardInsertVariableCombo() { return *Form13a->ComboBox1; }
forms::TComboBox& wizardVariableCombo(int number) { return Form50->variableCombo(number); }
forms::TComboBox& designerVariableCombo() { return *report6->ComboBox3; }
const std::string& reportVariableType() { return Form3b->ComboBox1->Text(); }

}  // namespace paperwork
