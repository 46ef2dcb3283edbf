#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm27 : public forms::TForm {
public:
    explicit TForm27(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm27* Form27;
