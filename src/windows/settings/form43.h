#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The outwork company dialog of the settings (design caption "Form43"); a stand-in with its caption
// and the shipping destination choice, whose items the Settings Details window's Shipping tab keeps
// equal to the job window's destination list.
class TForm43 : public forms::TForm {
public:
    explicit TForm43(forms::TComponent* owner);

    // "Shipping Destination *:".
    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm43* Form43;
