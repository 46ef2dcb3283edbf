#pragma once

#include <string>

#include "forms/form.h"

// The process dialog of the settings, for binding and custom processes (design caption "Form42"); a
// stand-in with its caption only.
class TForm42 : public forms::TForm {
public:
    explicit TForm42(forms::TComponent* owner);
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new item, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK. custom: the custom processes, otherwise the binding processes.
    void openAdd(const std::string& opener, bool custom);
    void openEdit(int index, const std::string& opener, bool custom);
};

extern TForm42* Form42;
