#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TRadioButton;
class TRichEdit;
}  // namespace forms

// "Text Properties": the designer's text dialog; a stand-in with its caption and the controls that
// Insert Variable reaches: the variable list the pick lists fill, the token kinds and the editor
// that receives the token.
class Treport6 : public forms::TForm {
public:
    explicit Treport6(forms::TComponent* owner);

    forms::TRichEdit* Editor = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;
    forms::TRadioButton* RadioButton1 = nullptr;  // the value only
    forms::TRadioButton* RadioButton2 = nullptr;  // the option and its value
    forms::TRadioButton* RadioButton3 = nullptr;  // the value only for a run quantity above 0
};

extern Treport6* report6;
