#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Small steps that many windows and commands repeat: a list of controls enabled, disabled, shown
// or hidden together, and the error box with a single OK button. Each control's own setter does
// the work, so the event rules are those of one setEnabled or setVisible call per control, in the
// order given.
namespace forms {

class TControl;

void setEnabled(std::initializer_list<TControl*> controls, bool enabled);
void setEnabled(const std::vector<TControl*>& controls, bool enabled);
void setVisible(std::initializer_list<TControl*> controls, bool visible);

// An error box with "OK" that shows the text as it is given.
void errorBox(const std::string& text);

}  // namespace forms
