#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TCheckBox;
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

    // The Header option "Include page break at bottom" and the "Preview..." button.
    forms::TCheckBox* CheckBox1 = nullptr;
    forms::TButton* Button36 = nullptr;

    // Set by the graphic create command: the designer starts with an empty page instead of loading
    // the slot's template. Modify and Print/Edit clear it; the window's caption never decides.
    bool NewDesign = false;

    // Saves the design into CurrentReportSlot after the designer closed with OK.
    void OKroutine();
};

extern Treport1* report1;
