/*
 * Builds the shared contents of an About window and paints its picture. The build function places
 * the picture for the chosen layout, has drawMark paint it, then stacks name, version and link
 * from one left and top position. It attaches no event handlers; a caller reaches the controls
 * through the returned pointers.
 */
#include "windows/main/about_layout.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

namespace about {
namespace {

constexpr forms::TColor kMarkColour = forms::RGB(40, 70, 140);

}  // namespace

void drawMark(forms::TImage& image, const std::string& product) {
    forms::TCanvas& canvas = image.Canvas();
    canvas.Brush = {kMarkColour, forms::TBrushStyle::bsSolid};
    canvas.Pen.Color = kMarkColour;
    canvas.FillRect({0, 0, image.Width(), image.Height()});
    canvas.Font.Color = forms::clWhite;
    canvas.Font.Size = image.Height() / 3;
    canvas.Font.Style = forms::fsBold;
    // Cleared only after the fill, which needs the solid brush, so that the text gets no
    // background box.
    canvas.Brush.Style = forms::TBrushStyle::bsClear;
    // A 360 by 56 strip is wider than 112 and gets the whole name; a 96 by 96 square gets the
    // first character.
    canvas.TextOut(image.Height() / 4, image.Height() / 5,
                   image.Width() > 2 * image.Height() ? product : product.substr(0, 1));
}

Controls build(forms::TForm& window, const std::string& product, const std::string& page, Picture picture) {
    const forms::layout::Builder ui(window);
    Controls c{};
    const bool strip = picture == Picture::Strip;
    c.picture = strip ? ui.place<forms::TImage>(&window, "Image1", 0, 0, 360, 56)
                      : ui.place<forms::TImage>(&window, "Image1", 24, 24, 96, 96);
    drawMark(*c.picture, product);
    // The texts start 20 to the right of the square, which ends at 120, or 16 below the strip,
    // which ends at 56.
    const int left = strip ? 24 : 140;
    const int top = strip ? 72 : 28;
    c.name = ui.place<forms::TLabel>(&window, "Label5", left, top, 190, 28);
    c.name->setCaption(product);
    c.name->setFontSize(16);
    c.name->setFontStyle(forms::fsBold);
    c.version = ui.label(&window, "Label6", "Version", left, top + 36, 190);
    c.link = ui.label(&window, "Label4", page, left, top + 60, 200);
    c.link->setFontColor(forms::clBlue);
    c.link->setFontStyle(forms::fsUnderline);
    c.link->setCursor(forms::TCursor::crHandPoint);
    c.ok = ui.button(&window, "Button1", "OK", 260, 172);
    c.ok->setDefault(true);
    c.ok->setCancel(true);
    return c;
}

}  // namespace about
