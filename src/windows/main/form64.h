#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm64 : public forms::TForm {
public:
    explicit TForm64(forms::TComponent* owner);

    // The initiated-by criterion: an empty item, then the user names.
    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm64* Form64;
