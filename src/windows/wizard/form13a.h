#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TLabel;
}  // namespace forms

// "Insert Variable": the report wizard's own merge-variable picker for its header and footer text
// boxes; "Insert Variable..." of those pages shows it, and on OK its OKroutine puts the chosen
// variable's plain token into the box.
class TForm13a : public forms::TForm {
public:
    explicit TForm13a(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // The chosen entry's token, "<<" + name + ">>", replaces the selection of the box that
    // InsertVariableTarget names ("Tabsheet8" the header text, "Tabsheet7" the footer text); a
    // text that is no entry of the list is refused with a message.
    void OKroutine();
};

extern TForm13a* Form13a;
