#pragma once

#include "forms/form.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

class TForm20 : public forms::TForm {
public:
    explicit TForm20(forms::TComponent* owner);

    // The contact's VAT number, offered only for the country code "sa".
    forms::TLabel* Label7 = nullptr;
    forms::TEdit* Edit7 = nullptr;
};

extern TForm20* Form20;
