/*
 * Builds the window that pictures how pieces lie on a sheet: the paint surface, two hidden shapes,
 * the legend, the dimension labels and the Close button. Texts left empty here are filled by
 * FormShow, which also fits the shapes to the sheet before FormPaint draws from them. openWith has
 * to set the caption before the modal showing, because FormShow chooses the picture by it.
 */
#include "windows/run/form53.h"

#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm53* Form53 = nullptr;

namespace {

constexpr forms::TColor kPieceGrey = forms::RGB(235, 235, 235);

}  // namespace

TForm53::TForm53(forms::TComponent* owner) : forms::TForm(owner, "TForm53", "Form53") {
    setCaption(kStockCaption);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 600, 620);
    setColor(forms::clWhite);

    const forms::layout::Builder ui(*this);
    // First, so that every label and shape lies above the picture.
    PaintBox1 = ui.place<forms::TPaintBox>(this, "PaintBox1", 0, 0, 600, 620);

    // Lies 8 pixels right of and below Shape2, so a strip of that width stays visible as the
    // shadow once the sheet is drawn over it.
    Shape1 = ui.place<forms::TShape>(this, "Shape1", 136, 96, 400, 400);
    Shape2 = ui.place<forms::TShape>(this, "Shape2", 128, 88, 400, 400);
    Shape1->setVisible(false);
    Shape2->setVisible(false);

    // The legend and the count, top left, clear of the height dimensions below y = 80.
    Shape3 = ui.place<forms::TShape>(this, "Shape3", 8, 4, 12, 12);
    Shape4 = ui.place<forms::TShape>(this, "Shape4", 8, 20, 12, 12);
    Shape5 = ui.place<forms::TShape>(this, "Shape5", 8, 36, 12, 12);
    Shape4->setBrush({kPieceGrey, forms::TBrushStyle::bsSolid});
    Shape5->setBrush({forms::clRed, forms::TBrushStyle::bsSolid});
    Label5 = ui.label(this, "Label5", "Stock Sheet", 24, 4, 90);
    Label6 = ui.label(this, "Label6", "Printed Sheet", 24, 20, 90);
    Label10 = ui.label(this, "Label10", "Bleed", 24, 36, 90);
    Label8 = ui.label(this, "Label8", "Total Copies: 0", 8, 56, 112);

    Label1 = ui.label(this, "Label1", "", 128, 16);
    Label2 = ui.label(this, "Label2", "", 128, 53);
    Label3 = ui.label(this, "Label3", "", 24, 88);
    Label4 = ui.label(this, "Label4", "", 84, 88);
    // Label7 and Label9 are left out: they start at y = 512 and 532, below the sheet frame, which
    // ends at 488, and its shadow, which ends at 496.
    for (forms::TLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label10, Label8}) l->setTransparent(true);

    Label7 = ui.label(this, "Label7", "", 16, 512, 568);
    Label9 = ui.label(this, "Label9", "", 16, 532, 568);
    Button1 = ui.button(this, "Button1", "Close", 508, 556);
    Button1->setModalResult(forms::mrOk);
    // Close is both the default and the cancel button, so Enter and Esc end the showing alike,
    // with mrOk.
    Button1->setDefault(true);
    Button1->setCancel(true);
    wire();
}

void TForm53::wire() {
    OnShow = forms::handler(this, &TForm53::FormShow);
    PaintBox1->OnPaint = forms::handler(this, &TForm53::FormPaint);
}

void TForm53::openWith(const std::string& caption) {
    setCaption(caption);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm53::OKroutine() {}
