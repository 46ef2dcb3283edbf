#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TEdit;
}  // namespace forms

// "Report Editor": the designer of graphic reports; a stand-in with its caption only.
class Treport1 : public forms::TForm {
public:
    explicit Treport1(forms::TComponent* owner);

    // Reads the report element tables that the designer and the preview share; nothing to read
    // until reports are designed here.
    void loadarrays();

    // The report's name and variable type; the paperwork commands set them before the designer
    // or the preview is shown.
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
};

extern Treport1* report1;
