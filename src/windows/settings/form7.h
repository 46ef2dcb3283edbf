#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The stock dialog of the settings (design caption "Form7"): only its size choice exists, which the
// settings read fills with the stock/film/plate sizes and sets to their default.
class TForm7 : public forms::TForm {
public:
    explicit TForm7(forms::TComponent* owner);

    // The size of the stock: the stock/film/plate sizes.
    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm7* Form7;
