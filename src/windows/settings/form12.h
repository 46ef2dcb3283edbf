#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The envelope dialog of the settings (design caption "Form12"): only its size choice exists, which
// the settings read fills with the envelope sizes and sets to their default.
class TForm12 : public forms::TForm {
public:
    explicit TForm12(forms::TComponent* owner);

    // The size of the envelope: the envelope sizes.
    forms::TComboBox* ComboBox3 = nullptr;
};

extern TForm12* Form12;
