#pragma once

#include <string>

namespace forms {
class TComboBox;
}

// The windows as the pick lists of merge variables reach them: the combos that receive a list
// and the report's variable type that chooses the totals of the job-level list. The values stay in
// the controls; the view only names them.
namespace paperwork {

// The Insert Variable dialog's list (TForm13.ComboBox1).
forms::TComboBox& insertVariableCombo();
// The report wizard's own variable dialog (TForm13a.ComboBox1).
forms::TComboBox& wizardInsertVariableCombo();
// The report wizard's variable combo ComboBox<number> (1 to 19, 21 to 34, 36 to 52, 54 to 71).
forms::TComboBox& wizardVariableCombo(int number);
// The graphic designer's text dialog (Treport6.ComboBox3).
forms::TComboBox& designerVariableCombo();
// The text report editor's variable type (TForm3b.ComboBox1): "Use Quote Variables", "Use Job
// Variables" or "Please Select...", or any text typed there.
const std::string& reportVariableType();

}  // namespace paperwork
