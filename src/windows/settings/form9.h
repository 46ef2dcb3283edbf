#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
}  // namespace forms

class TForm9 : public forms::TForm {
public:
    explicit TForm9(forms::TComponent* owner);

    // "OK"; disabled while the costs were loaded read-only.
    forms::TButton* Button7;
};

extern TForm9* Form9;
