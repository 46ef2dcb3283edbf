#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TImage;
class TRichEdit;
}  // namespace forms

// "Report Setup": the information page shown by the graphic create command before the designer
// opens on a new report: a picture of the three sections of a report and a few lines on how they
// are printed. "Next" goes on to the designer, "Cancel" ends the command.
class TReport15 : public forms::TForm {
public:
    explicit TReport15(forms::TComponent* owner);

    // The three sections drawn one above the other, each with its name.
    forms::TImage* Image1 = nullptr;
    // The explanation, read only.
    forms::TRichEdit* RichEdit1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

private:
    void drawSections();
};

extern TReport15* Report15;
