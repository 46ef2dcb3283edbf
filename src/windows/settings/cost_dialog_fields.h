#pragma once

#include <initializer_list>
#include <string>

#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "windows/settings/item_dialog.h"

// Small pieces shared by the film, plate size, delivery, packaging, process, outwork and
// lamination dialogs and their openers.
namespace cost_dialogs {

using item_dialog::entry;

using forms::setEnabled;

// A choice the user may keep: exactly one of the combo's items, or anything while the combo is
// locked (an edit keeps what its opener put there).
inline bool validChoice(const forms::TComboBox& combo) {
    return !combo.Enabled() || combo.Items().IndexOfExact(combo.Text()) >= 0;
}

using item_dialog::refuse;

}  // namespace cost_dialogs
