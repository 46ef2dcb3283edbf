#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
}  // namespace forms

// The printing-mode dialog: adds or edits one printing mode of the wide-format printer open in the
// press dialog, whose mode buttons open it modally with the caption "Add Printing Mode" or "Edit
// Printing Mode". Its OK routine changes only the press dialog's mode lists; the press stores them
// when the press dialog's OK routine runs. Created once and reused.
class TForm61 : public forms::TForm {
public:
    explicit TForm61(forms::TComponent* owner);

    // "Mode Name *:", "Costing Method:" ("Linear Foot", "Linear Metre", "Square Foot", "Square
    // Metre"), "Cost *:".
    forms::TEdit* Edit2 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // A costing method that is no item: an error box and the focus back on the combo.
    void ComboBox1Change(forms::TObject* Sender);
    // OK: name, method, cost, then the zero-cost question; the first failure in an error box.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // The mode into the press dialog's lists: appended for an add, rewritten at the selected line
    // for an edit (the default keeps its text); then the open item's printing row priced again.
    void OKroutine();

private:
    void wire();
};

extern TForm61* Form61;
