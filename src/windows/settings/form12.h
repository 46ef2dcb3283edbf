#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm12 : public forms::TForm {
public:
    explicit TForm12(forms::TComponent* owner);

    // The size of the envelope: the envelope sizes.
    forms::TComboBox* ComboBox3 = nullptr;
};

extern TForm12* Form12;
