#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TEdit;
class TRichEdit;
class TUpDown;
}  // namespace forms

// The text report editor (design caption "Form3b"): the header, individual-jobs and footer bands,
// each an editor under its font name and size; the settings read gives them the report font.
class TForm3b : public forms::TForm {
public:
    explicit TForm3b(forms::TComponent* owner);

    // The three bands (header, individual jobs, footer), each with its font name and size boxes.
    forms::TComboBox* FontName = nullptr;
    forms::TComboBox* FontName1 = nullptr;
    forms::TComboBox* FontName2 = nullptr;
    forms::TEdit* FontSize = nullptr;
    forms::TEdit* FontSize1 = nullptr;
    forms::TEdit* FontSize2 = nullptr;
    forms::TUpDown* UpDown1 = nullptr;
    forms::TUpDown* UpDown2 = nullptr;
    forms::TUpDown* UpDown3 = nullptr;
    forms::TRichEdit* Editor = nullptr;
    forms::TRichEdit* Editor1 = nullptr;
    forms::TRichEdit* Editor2 = nullptr;

    // The report's name and variable type; the paperwork commands set them before it is shown.
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;

    // Registers CurrentReportSlot from Edit1 and ComboBox1 as a text slot, with its menu entries;
    // writes nothing to disk.
    void OK2();
};

extern TForm3b* Form3b;
