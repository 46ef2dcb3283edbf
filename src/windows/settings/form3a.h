#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The one-field item dialog of the Settings Details window's name-only lists, opened modally by
// their Add and Edit buttons. The caption is the mode ("Add Run Detail", "Edit Color Detail"): it
// alone tells OK what to check and OKroutine which list to write. The dialog is created once and
// keeps its caption, label, text and default markers between showings; each opener sets what its
// mode reads.
class TForm3a : public forms::TForm {
public:
    explicit TForm3a(forms::TComponent* owner);

    // The field's label, ending in ":", and the item text.
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    // Hidden: the default markers 0, 1 and 2. An Edit opener sets marker k to the text of the
    // list's k-th default combo when that text is the item being edited, else empty; OKroutine
    // then gives that combo the new text, so the default follows its rename.
    forms::TLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* DefaultMarker(int k) const;

    // OK: closes with OK only for a text the list can take (not empty, not a "Please Select..."
    // prompt, storable; a whole number or a size text where the mode asks for one); otherwise an
    // error box and the dialog stays open with the text as typed.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Applies the text to the list of the caption: an Add appends, an Edit replaces the opened
    // item in place. Then the stock and envelope row dialogs' size choices copy their lists.
    void OKroutine();

private:
    void wire();
};

extern TForm3a* Form3a;
