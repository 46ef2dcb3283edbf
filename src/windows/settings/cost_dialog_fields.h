#pragma once

#include <initializer_list>
#include <string>

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"

// Small pieces shared by the film, plate size, delivery, packaging, process, outwork and
// lamination dialogs and their openers.
namespace cost_dialogs {

// Entry i of a parallel column; a column shorter than its list gives an empty field.
inline std::string entry(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

using forms::setEnabled;

// The marker an edit opener leaves: the default's text when the default is the edited item.
inline std::string markerOf(const forms::TComboBox* defaultCombo, const std::string& name) {
    return defaultCombo->Text() == name ? name : std::string();
}

// A choice the user may keep: exactly one of the combo's items, or anything while the combo is
// locked (an edit keeps what its opener put there).
inline bool validChoice(const forms::TComboBox& combo) {
    return !combo.Enabled() || combo.Items().IndexOfExact(combo.Text()) >= 0;
}

// A Yes/No question; true for Yes.
inline bool confirmed(const std::string& question) {
    return forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

inline constexpr auto& refuse = forms::errorBox;

// The focus goes to the field at fault before its message.
inline void refuseAt(forms::TWinControl* field, const std::string& message) {
    field->SetFocus();
    refuse(message);
}

}  // namespace cost_dialogs
