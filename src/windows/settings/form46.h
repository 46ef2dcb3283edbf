#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm46 : public forms::TForm {
public:
    explicit TForm46(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm46* Form46;
