/*
 * Builds the dialog with its caption and a single combo, whose list is filled later through
 * Form13a.
 */
#include "paperwork/wizard/form13a.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm13a* Form13a = nullptr;

TForm13a::TForm13a(forms::TComponent* owner) : forms::TForm(owner, "TForm13a", "Form13a") {
    setCaption("Insert Variable");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 104, 16, 272, {}, "Please Select...");
}
