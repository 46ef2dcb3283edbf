#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
}  // namespace forms

class TForm4 : public forms::TForm {
public:
    explicit TForm4(forms::TComponent* owner);

    // "Files Location:": the data folder, with a final "/"; shown, not typed into.
    forms::TEdit* Edit1;
    // The default of the user names: the UserName.
    forms::TComboBox* ComboBox25;
    // "OK"; disabled while the settings were loaded read-only.
    forms::TButton* Button4;
};

extern TForm4* Form4;
