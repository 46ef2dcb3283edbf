/*
 * Edits the size, position and colour of one report line, and holds the geometry of lines while
 * they are drawn. fillFrom has to run before applyTo, because the caption it sets is where applyTo
 * reads the direction; in between, the edit boxes and the swatch hold the values, and Button1Click
 * allows OK only when the numbers parse. The paperwork functions work on the control directly:
 * stretching may leave a negative width or height, which normaliseLine turns positive.
 */
#include "windows/graphic/line_dialog.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/page_geometry.h"
#include "rtl/numbers.h"

#include <cstdlib>
#include <string>
#include <utility>

TLineDialog::TLineDialog(forms::TComponent* owner, std::string className, std::string name, const Layout& layout)
    : forms::TForm(owner, std::move(className), std::move(name)) {
    setCaption("Line Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, layout.width, layout.height);
    const forms::layout::Builder ui(*this);
    const forms::TRect& g = layout.group;
    Label1 = ui.label(this, "Label1", "Thickness (In Screen Pixels):", 12, 18, layout.labelWidth);
    Edit1 = ui.edit(this, "Edit1", layout.fieldLeft, 16, layout.fieldWidth);
    Label2 = ui.label(this, "Label2", layout.lengthCaption, 12, 42, layout.labelWidth);
    Edit2 = ui.edit(this, "Edit2", layout.fieldLeft, 40, layout.fieldWidth);
    GroupBox1 = ui.group(this, "GroupBox1", "Position:", g.Left, g.Top, g.Right - g.Left, g.Bottom - g.Top);
    Label3 = ui.label(GroupBox1, "Label3", "Left (In Screen Pixels):", 8, 20, layout.groupLabelWidth);
    Edit3 = ui.edit(GroupBox1, "Edit3", layout.groupFieldLeft, 18, layout.groupFieldWidth);
    Label4 = ui.label(GroupBox1, "Label4", "Top (In Screen Pixels):", 8, 46, layout.groupLabelWidth);
    Edit4 = ui.edit(GroupBox1, "Edit4", layout.groupFieldLeft, 44, layout.groupFieldWidth);
    Button3 = ui.button(this, "Button3", "Color...", layout.colourButton.X, layout.colourButton.Y, 75);
    const forms::TRect& s = layout.swatch;
    Shape1 = ui.place<forms::TShape>(this, "Shape1", s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top);
    Shape1->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
    Button1 = ui.button(this, "Button1", "OK", layout.ok.X, layout.ok.Y, 75);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", layout.cancel.X, layout.cancel.Y, 75);
    Button2->setCancel(true);
    // Cancel closes the dialog by its modal result alone. Button1 is given none, so that
    // Button1Click can keep the dialog open on bad input.
    Button2->setModalResult(forms::mrCancel);
    Button3->OnClick = forms::handler(this, &TLineDialog::Button3Click);
    Button1->OnClick = forms::handler(this, &TLineDialog::Button1Click);
}

void TLineDialog::Button3Click(forms::TObject*) {
    // The swatch holds the choice: it seeds the colour dialog here and applyTo reads it later, so
    // cancelling leaves the former colour in place.
    ColorDialog1->Color = Shape1->Brush().Color;
    if (!ColorDialog1->Execute()) return;
    Shape1->setBrush({ColorDialog1->Color, forms::TBrushStyle::bsSolid});
}

void TLineDialog::Button1Click(forms::TObject*) {
    const std::pair<forms::TEdit*, const char*> fields[] = {{Edit1, "Invalid Thickness Size"},
                                                            {Edit2, "Invalid Length"},
                                                            {Edit3, "Invalid Left Position"},
                                                            {Edit4, "Invalid Top Position"}};
    // Stops at the first field that fails, so one message shows at a time. Only the parse is
    // checked, not the range: -5 passes.
    for (const auto& [edit, message] : fields) {
        int value = 0;
        if (rtl::TryStrToInt(edit->Text(), value)) continue;
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        edit->SetFocus();
        return;
    }
    setModalResult(forms::mrOk);
}

void TLineDialog::fillFrom(const forms::TControl& line, forms::TPoint stored) {
    Edit3->setText(std::to_string(stored.X));
    Edit4->setText(std::to_string(stored.Y));
    // Sizes are compared without their sign because a line stretched backwards has a negative one:
    // 2 high and -80 wide is horizontal. Equal sides count as vertical.
    const bool horizontal = std::abs(line.Height()) < std::abs(line.Width());
    setCaption(horizontal ? "Horizontal Line Properties" : "Vertical Line Properties");
    Edit1->setText(std::to_string(horizontal ? line.Height() : line.Width()));
    Edit2->setText(std::to_string(horizontal ? line.Width() : line.Height()));
    Label1->setCaption("Thickness (In Screen Pixels):");
    Label2->setCaption("Length (In Screen Pixels):");
    // Length goes above thickness, the reverse of the order the constructor gave these rows.
    Edit2->setTop(16);
    Label2->setTop(18);
    Edit1->setTop(40);
    Label1->setTop(42);
    const auto* shape = dynamic_cast<const forms::TShape*>(&line);
    const forms::TColor colour = shape ? shape->Brush().Color : forms::clBlack;
    ColorDialog1->Color = colour;
    Shape1->setBrush({colour, forms::TBrushStyle::bsSolid});
}

void TLineDialog::applyTo(forms::TControl* element, const forms::TControl& origin) const {
    auto* line = dynamic_cast<forms::TShape*>(element);
    if (!line) return;
    // StrToInt raises on text that is no number, so this relies on Button1Click having passed the
    // fields.
    const int thickness = rtl::StrToInt(Edit1->Text());
    const int length = rtl::StrToInt(Edit2->Text());
    // The direction comes from the caption, not from the line or the new sizes, so this text must
    // match the one in fillFrom exactly. With thickness 2 and length 200, a horizontal line
    // becomes 200 wide and 2 high, a vertical one 2 wide and 200 high.
    const bool horizontal = Caption() == "Horizontal Line Properties";
    paperwork::placeAtStored(origin, *line, rtl::StrToInt(Edit3->Text()), rtl::StrToInt(Edit4->Text()),
                             horizontal ? length : thickness, horizontal ? thickness : length);
    const forms::TColor colour = Shape1->Brush().Color;
    // Brush and pen are copied and only their colour replaced, which keeps the fill style and the
    // pen's other settings.
    forms::TBrush brush = line->Brush();
    brush.Color = colour;
    line->setBrush(brush);
    forms::TPen pen = line->Pen();
    pen.Color = colour;
    line->setPen(pen);
}

namespace paperwork {

void normaliseLine(forms::TControl& line) {
    int left = line.Left(), top = line.Top(), width = line.Width(), height = line.Height();
    if (width >= 0 && height >= 0) return;
    // The far edge becomes the near one: Left 100 with width -40 covers 60 to 100, so it turns
    // into Left 60 with width 40.
    if (width < 0) {
        left += width;
        width = -width;
    }
    if (height < 0) {
        top += height;
        height = -height;
    }
    line.SetBounds(left, top, width, height);
}

// The start stays fixed and the size takes the sign: Left 100 with the pointer at X 60 gives width
// -40.
void stretchPlacedLine(forms::TControl& line, bool horizontal, forms::TPoint pointer) {
    if (horizontal)
        line.setWidth(pointer.X - line.Left());
    else
        line.setHeight(pointer.Y - line.Top());
}

void endPlacedLine(forms::TControl& line, forms::TPoint last) {
    stretchPlacedLine(line, std::abs(line.Height()) < std::abs(line.Width()), last);
}

void reachAcrossLine(forms::TShape* placed, const forms::TObject* crossed, bool horizontal, forms::TPoint inside) {
    const auto* line = dynamic_cast<const forms::TControl*>(crossed);
    if (!placed || !line || line == placed || placed->Pen().Mode == forms::TPenMode::pmMask) return;
    // The point is relative to the crossed line, so that line's Left and Top are added to get
    // canvas coordinates: 7 inside a line at Left 50 is X 57, which can be compared with the
    // placed line's start.
    const forms::TPoint pointer{line->Left() + inside.X, line->Top() + inside.Y};
    if (horizontal ? pointer.X > placed->Left() : pointer.Y > placed->Top())
        stretchPlacedLine(*placed, horizontal, pointer);
}

}  // namespace paperwork
