#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The plate size dialog of the settings (design caption "Form46"): only its size choice exists,
// which the settings read fills with the stock/film/plate sizes.
class TForm46 : public forms::TForm {
public:
    explicit TForm46(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm46* Form46;
