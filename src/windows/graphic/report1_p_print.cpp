// Printing the preview's page, and its margins.
#include "windows/graphic/report1_p.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/graphic/print_page.h"
#include "windows/text/form36.h"
#include "startup/settings_view.h"

void Treport1_p::wirePrinting() {
    PrintDialog1 = create<forms::TPrintDialog>("PrintDialog1");
    BitBtn13->OnMouseDown = forms::handler(this, &Treport1_p::BitBtn13MouseDown);
    BitBtn14->OnMouseDown = forms::handler(this, &Treport1_p::BitBtn14MouseDown);
}

// Positions on the page are those of the canvas scrolled to its top-left corner, so the page is
// scrolled there before the sheets are counted and drawn. The printer has the document's title
// before its dialog shows, which offers it as the name of a file printed into.
void Treport1_p::BitBtn13MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    const std::string title =
        paperwork::printTitle(Caption(), jobs::SheetView::jobNumber().Text(), jobs::SheetView::company().Text(),
                              jobs::SheetView::firstName().Text(), jobs::SheetView::surname().Text());
    forms::Printer().Title = title;
    if (!PrintDialog1->Execute()) return;
    Frame31->VertScrollBar().setPosition(0);
    Frame31->HorzScrollBar().setPosition(0);
    paperwork::printDocument(*this, no_of_pages(), startup::settings().pageMargins(), title, forms::Printer());
}

void Treport1_p::BitBtn14MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    Form36->openPageMargins();
}
