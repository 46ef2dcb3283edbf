#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The film dialog of the settings (design caption "Form27"): only its size choice exists, which the
// settings read fills with the stock/film/plate sizes.
class TForm27 : public forms::TForm {
public:
    explicit TForm27(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm27* Form27;
