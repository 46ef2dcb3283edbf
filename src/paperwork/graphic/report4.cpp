/*
 * Edits one straight line of a report design as four numbers and a colour. Button1Click lets the
 * dialog close with OK once the four texts parse, and OKroutine then writes them to report1's
 * CurrentElement. Shape1's brush holds the chosen colour in between, so Button3Click and OKroutine
 * share it. The form's caption decides which number becomes the width, so it must be set before
 * OKroutine runs.
 */
#include "paperwork/graphic/report4.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/report1.h"
#include "rtl/numbers.h"

#include <utility>

Treport4* report4 = nullptr;

Treport4::Treport4(forms::TComponent* owner) : forms::TForm(owner, "Treport4", "report4") {
    setCaption("Line Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 352, 208);
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Thickness (In Screen Pixels):", 12, 18);
    Edit1 = ui.edit(this, "Edit1", 196, 16, 60);
    Label2 = ui.label(this, "Label2", "Length (In Screen Pixels):", 12, 42);
    Edit2 = ui.edit(this, "Edit2", 196, 40, 60);
    GroupBox1 = ui.group(this, "GroupBox1", "Position:", 8, 68, 226, 72);
    Label3 = ui.label(GroupBox1, "Label3", "Left (In Screen Pixels):", 8, 20);
    Edit3 = ui.edit(GroupBox1, "Edit3", 162, 18, 56);
    Label4 = ui.label(GroupBox1, "Label4", "Top (In Screen Pixels):", 8, 46);
    Edit4 = ui.edit(GroupBox1, "Edit4", 162, 44, 56);
    Button3 = ui.button(this, "Button3", "Color...", 266, 16, 75);
    Shape1 = ui.place<forms::TShape>(this, "Shape1", 266, 46, 75, 21);
    Shape1->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
    Button1 = ui.button(this, "Button1", "OK", 186, 150, 75);
    // Unlike Cancel, this button gets no modal result: the dialog must not close before
    // Button1Click has checked the fields.
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 266, 150, 75);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button3->OnClick = forms::handler(this, &Treport4::Button3Click);
    Button1->OnClick = forms::handler(this, &Treport4::Button1Click);
}

void Treport4::Button3Click(forms::TObject*) {
    ColorDialog1->Color = Shape1->Brush().Color;
    if (!ColorDialog1->Execute()) return;
    Shape1->setBrush({ColorDialog1->Color, forms::TBrushStyle::bsSolid});
}

void Treport4::Button1Click(forms::TObject*) {
    const std::pair<forms::TEdit*, const char*> fields[] = {{Edit1, "Invalid Thickness Size"},
                                                            {Edit2, "Invalid Length"},
                                                            {Edit3, "Invalid Left Position"},
                                                            {Edit4, "Invalid Top Position"}};
    for (const auto& [edit, message] : fields) {
        int value = 0;
        if (rtl::TryStrToInt(edit->Text(), value)) continue;
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        edit->SetFocus();
        return;
    }
    setModalResult(forms::mrOk);
}

void Treport4::OKroutine() {
    // With nothing selected, or something other than a shape, the cast gives null and the design
    // stays unchanged.
    auto* line = dynamic_cast<forms::TShape*>(report1->CurrentElement);
    if (!line) return;
    const forms::TControl& origin = *report1->activeSection().Shapeend;
    const int thickness = rtl::StrToInt(Edit1->Text());
    const int length = rtl::StrToInt(Edit2->Text());
    // Any caption but this exact text counts as vertical: thickness 2 and length 300 give a box
    // 300 by 2 here, and 2 by 300 otherwise.
    const bool horizontal = Caption() == "Horizontal Line Properties";
    // The fields are relative to the section's origin control: Left 100 becomes 100 when
    // origin.Left() is 280, and 70 when it is 250.
    line->SetBounds(rtl::StrToInt(Edit3->Text()) + origin.Left() - 280,
                    rtl::StrToInt(Edit4->Text()) + origin.Top() - 1180, horizontal ? length : thickness,
                    horizontal ? thickness : length);
    const forms::TColor colour = Shape1->Brush().Color;
    // Brush and pen are copied and given back with just the colour changed, so their other
    // settings survive.
    forms::TBrush brush = line->Brush();
    brush.Color = colour;
    line->setBrush(brush);
    forms::TPen pen = line->Pen();
    pen.Color = colour;
    line->setPen(pen);
}
