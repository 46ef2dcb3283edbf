#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TGlyphBitBtn;
class TLabel;
}  // namespace forms

// "Insert Table": the chooser that "Insert Table..." of the designer shows before "Table
// Properties": a table spanning the Header, Individual Jobs and the Footer, or one in the section
// of the designer's active tab (Label4, set by the opener, names it). Each picture button presets
// the table dialog for its choice and leaves the window open; every showing starts on the spanning
// choice. OK goes on with the choice last made, Cancel builds nothing.
class Treport14c : public forms::TForm {
public:
    explicit Treport14c(forms::TComponent* owner);

    forms::TLabel* Label3 = nullptr;
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr;  // the spanning choice's two captions
    forms::TGlyphBitBtn* BitBtn1 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TGlyphBitBtn* BitBtn2 = nullptr;
    forms::TButton* Button1 = nullptr;  // "OK"
    forms::TButton* Button2 = nullptr;  // "Cancel"

    void FormShow(forms::TObject* Sender);
    void BitBtn1Click(forms::TObject* Sender);
    void BitBtn2Click(forms::TObject* Sender);

    // The single-section span, Label4's caption and the table dialog's section caption of a tab
    // of the designer (0 Header, 1 Individual Jobs, 2 Footer).
    static std::string singleSpan(int section);
    static std::string singleChoiceCaption(int section);

private:
    void wire();
};

extern Treport14c* report14c;
