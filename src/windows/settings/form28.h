#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The plate dialog of the settings (design caption "Form28"): only its size choice exists, which
// the settings read fills with the stock/film/plate sizes.
class TForm28 : public forms::TForm {
public:
    explicit TForm28(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm28* Form28;
