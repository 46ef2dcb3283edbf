/*
 * Passes one flag to each listed control's setter in order, so no pointer may be null, and shows
 * error texts in a dialog whose answer is dropped.
 */
#include "forms/toolkit.h"

#include "forms/component.h"
#include "forms/dialogs.h"

namespace forms {

void setEnabled(std::initializer_list<TControl*> controls, bool enabled) {
    for (TControl* c : controls) c->setEnabled(enabled);
}

void setEnabled(const std::vector<TControl*>& controls, bool enabled) {
    for (TControl* c : controls) c->setEnabled(enabled);
}

void setVisible(std::initializer_list<TControl*> controls, bool visible) {
    for (TControl* c : controls) c->setVisible(visible);
}

void errorBox(const std::string& text) { MessageDlg(text, TMsgDlgType::mtError, mbOK); }

}  // namespace forms
