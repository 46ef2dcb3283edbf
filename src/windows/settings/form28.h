#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

class TForm28 : public forms::TForm {
public:
    explicit TForm28(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
};

extern TForm28* Form28;
