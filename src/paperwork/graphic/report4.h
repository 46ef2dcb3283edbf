#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TColorDialog;
class TEdit;
class TGroupBox;
class TLabel;
class TShape;
}  // namespace forms

// "Line Properties": the thickness, length, position and colour of one line of the designer. The
// opener ("Edit Line...") fills it, shows it modally and calls OKroutine when it closes with OK.
class Treport4 : public forms::TForm {
public:
    explicit Treport4(forms::TComponent* owner);

    // "Color...": the colour dialog; on OK the swatch takes its colour.
    void Button3Click(forms::TObject* Sender);
    // "OK": thickness, length, left and top must be whole numbers, in that order; the first that
    // is not is told and takes the focus, else the dialog closes with OK.
    void Button1Click(forms::TObject* Sender);
    // Applies the dialog to the designer's CurrentElement in the active section.
    void OKroutine();

    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;  // thickness
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit2 = nullptr;  // length
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TEdit* Edit3 = nullptr;  // left
    forms::TLabel* Label4 = nullptr;
    forms::TEdit* Edit4 = nullptr;  // top
    forms::TButton* Button3 = nullptr;
    forms::TShape* Shape1 = nullptr;
    forms::TColorDialog* ColorDialog1 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
};

extern Treport4* report4;
