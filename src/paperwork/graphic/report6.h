#pragma once

#include "forms/form.h"
#include "forms/types.h"

#include <string>

namespace forms {
class TComboBox;
class TLabel;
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

    // Empty for a canvas text; the cell's name ("richedit" and its number) while the table dialog
    // has the dialog edit one of its cells, which is the reduced cell mode of OKroutine.
    forms::TLabel* Label2 = nullptr;
    // Prepares the dialog for a cell of the table dialog: Label2 the cell's name, no toolbar, the
    // position fields "0" and disabled, the editor holding the cell's lines in the table's font,
    // aligned left (the first column's cells) or right.
    void prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont& font,
                        bool leftAligned);
    // Runs after OK: on the canvas the text is placed; in cell mode the editor's lines replace the
    // cell's (the designer's CurrentElement) and the editor is emptied.
    void OKroutine();
};

extern Treport6* report6;
