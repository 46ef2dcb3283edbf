// Printing the preview's page, and its margins.
#include "paperwork/graphic/report1_p.h"

#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "paperwork/text/form36.h"

// BitBtn14 must exist before this runs, as the handler is stored through it.
void Treport1_p::wirePrinting() { BitBtn14->OnMouseDown = forms::handler(this, &Treport1_p::BitBtn14MouseDown); }

// Ignores its arguments, so any mouse button opens the margins.
void Treport1_p::BitBtn14MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    Form36->openPageMargins();
}
