/*
 * Explains the three sections of a report, with a drawn page on the left and a read-only text on
 * the right. The constructor builds everything once, and there are no event handlers: Next and
 * Cancel close the window through their modal results, mrOk and mrCancel, which the caller reads.
 */
#include "windows/text/report15.h"

#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

TReport15* Report15 = nullptr;

namespace {

constexpr const char* kExplanation =
    "A report is made of three sections: the Header, the Individual Jobs and the Footer.\r\n"
    "The Header is printed once, at the top of the report.\r\n"
    "The Individual Jobs section is printed again for each item when more than one item is printed.\r\n"
    "The Footer is printed once, after the last item.\r\n"
    "A table may run through all three sections, from the Header down to the Footer.\r\n"
    "When the report is published, the three sections are merged into one document.";

}  // namespace

TReport15::TReport15(forms::TComponent* owner) : forms::TForm(owner, "TReport15", "Report15") {
    setCaption("Report Setup");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 560, 300);

    const forms::layout::Builder ui(*this);
    Image1 = ui.place<forms::TImage>(this, "Image1", 16, 16, 170, 210);
    // Draws on Image1's canvas, so the image must already exist.
    drawSections();
    RichEdit1 = ui.place<forms::TRichEdit>(this, "RichEdit1", 200, 16, 336, 210);
    RichEdit1->setReadOnly(true);
    RichEdit1->setWordWrap(true);
    RichEdit1->setText(kExplanation);
    Button1 = ui.button(this, "Button1", "Next", 380, 238);
    Button1->setDefault(true);
    Button1->setModalResult(forms::mrOk);
    Button2 = ui.button(this, "Button2", "Cancel", 461, 238);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
}

// A page with the Header band at the top, the Individual Jobs band shown twice over (it repeats
// for each item) and the Footer band at the bottom.
void TReport15::drawSections() {
    // The coordinates assume the 170 by 210 size given to Image1 in the constructor; a change of
    // size needs both places.
    forms::TCanvas& c = Image1->Canvas();
    c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
    // Back to the default pen, as the last step below leaves it dashed.
    c.Pen = {};
    c.Rectangle(0, 0, 170, 210);
    const struct {
        const char* name;
        int top, bottom;
        forms::TColor colour;
    } bands[] = {{"Header", 10, 60, forms::RGB(200, 224, 240)},
                 {"Individual Jobs", 70, 140, forms::RGB(216, 240, 216)},
                 {"Footer", 150, 200, forms::RGB(240, 224, 200)}};
    // The brush is set anew for each band, and the name is written after the rectangle, whose fill
    // would otherwise cover it.
    for (const auto& b : bands) {
        c.Brush = {b.colour, forms::TBrushStyle::bsSolid};
        c.Rectangle(10, b.top, 160, b.bottom);
        c.Font.Style = forms::fsBold;
        c.TextOut(18, b.top + 6, b.name);
    }
    c.Pen.Style = forms::TPenStyle::psDash;
    // Without a fill, the dashed frame leaves the colour of the Individual Jobs band visible; it
    // spans 96 to 134, inside that band's 70 to 140 and below its name.
    c.Brush.Style = forms::TBrushStyle::bsClear;
    c.Rectangle(16, 96, 154, 134);
}
