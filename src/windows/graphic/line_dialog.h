#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TColorDialog;
class TControl;
class TEdit;
class TGroupBox;
class TLabel;
class TShape;
}  // namespace forms

// "Line Properties": the thickness, length, position and colour of one line, shared by the
// designer's dialog and the preview's. The two differ only in where their controls stand; the
// fields, the checks of "OK" and the way the values reach the line are the same. The opener fills
// the dialog ("Edit Line..."), shows it modally and applies it when it closes with OK.
class TLineDialog : public forms::TForm {
public:
    // Where the controls stand. A label width below 0 is measured from its caption. The rows of
    // thickness and length keep the tops the opener moves them to (16 and 40, fields 2 pixels
    // above their labels).
    struct Layout {
        int width, height;
        const char* lengthCaption;
        int labelWidth, fieldLeft, fieldWidth;
        forms::TRect group;
        int groupLabelWidth, groupFieldLeft, groupFieldWidth;
        forms::TPoint colourButton;
        forms::TRect swatch;
        forms::TPoint ok, cancel;
    };

    // "Color...": the colour dialog; on OK the swatch takes its colour.
    void Button3Click(forms::TObject* Sender);
    // "OK": thickness, length, left and top must be whole numbers, in that order; the first that
    // is not is told and takes the focus, else the dialog closes with OK.
    void Button1Click(forms::TObject* Sender);
    // Fills the dialog from the line at the stored position: the caption by its direction
    // ("Horizontal Line Properties" when wider than high, else "Vertical Line Properties"), the
    // length row above the thickness row, the swatch in the line's colour.
    void fillFrom(const forms::TControl& line, forms::TPoint stored);

    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;  // thickness
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit2 = nullptr;  // length
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TEdit* Edit3 = nullptr;  // left
    forms::TLabel* Label4 = nullptr;
    forms::TEdit* Edit4 = nullptr;  // top
    forms::TButton* Button3 = nullptr;
    forms::TShape* Shape1 = nullptr;
    forms::TColorDialog* ColorDialog1 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;

protected:
    TLineDialog(forms::TComponent* owner, std::string className, std::string name, const Layout& layout);

    // Applies the dialog to the line: its position through the canvas's origin marker (stored
    // positions, page_geometry.h), thickness and length by the caption's direction, fill and outline colour.
    void applyTo(forms::TControl* element, const forms::TControl& origin) const;
};

namespace paperwork {

// A line stretched left of or above its start: its negative width or height turned positive, the
// line staying where it lies.
void normaliseLine(forms::TControl& line);
// A new line being stretched by the pointer: its width (horizontal) or height to the pointer.
void stretchPlacedLine(forms::TControl& line, bool horizontal, forms::TPoint pointer);
// The click that ends a placement: the line's shape now, not the button it came from, says which
// side the pointer's last point stretches.
void endPlacedLine(forms::TControl& line, forms::TPoint last);
// Something dragged across the line `crossed`, the pointer at `inside` in it, while `placed` (the
// designer's or the preview's NewLine, or nullptr) is being placed: a new line reaches the pointer's
// place on the canvas along its direction when the pointer is past its start, and is left alone
// otherwise, so that it never turns back over its start and a vertical line's thickness stays as it
// is. A new shape (masked pen) keeps its size.
void reachAcrossLine(forms::TShape* placed, const forms::TObject* crossed, bool horizontal, forms::TPoint inside);

}  // namespace paperwork
