#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm7 : public forms::TForm {
public:
    explicit TForm7(forms::TComponent* owner);

    // The size of the stock: the stock/film/plate sizes.
    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm7* Form7;
