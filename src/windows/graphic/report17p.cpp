/*
 * Turns the accepted dialog fields into either an update of the preview's selected shape or a
 * ShapeVar record for drawshapevar. Label14's caption picks the branch, so it must be set before
 * OKroutine runs, and report1_p must exist by then.
 */
#include "windows/graphic/report17p.h"

#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1_p.h"
#include "rtl/numbers.h"

Treport17p* report17p = nullptr;

namespace {

int number(const std::string& text) {
    int value = 0;
    rtl::TryStrToInt(text, value);
    return value;
}

}  // namespace

Treport17p::Treport17p(forms::TComponent* owner) : paperwork::ShapePropertiesDialog(owner, "Treport17p", "report17p") {
    const forms::layout::Builder ui(*this);
    Label14 = ui.label(this, "Label14", "new", 8, 424);
    Label14->setVisible(false);
}

void Treport17p::OKroutine() {
    if (Label14->Caption() != "new") {
        // A null or non-shape CurrentElement fails the cast, so nothing is written, yet the
        // selection is still cleared.
        if (auto* shape = dynamic_cast<forms::TShape*>(report1_p->CurrentElement))
            applyTo(*shape, report1_p->captionOf(*shape), *report1_p->Shapeend);
        report1_p->CurrentElement = nullptr;
        return;
    }
    Treport1_p::ShapeVar v;
    v.left = number(Edit3->Text());
    v.top = number(Edit4->Text());
    v.width = number(Edit2->Text());
    v.height = number(Edit1->Text());
    v.border = borderSize();
    // The sample caption's measured size feeds the alignment sums below.
    v.captionWidth = Label8->Width();
    v.captionHeight = Label8->Height();
    v.captionTop = 0;
    const std::string alignment = ComboBox6->Text();
    // With left 10, width 100, border 2 and a caption 60 wide, Left gives 20, Center 30 and Right
    // 40.
    if (alignment == "Left") v.captionLeft = v.left + v.border + 8;
    if (alignment == "Center") v.captionLeft = v.left + v.width / 2 - v.captionWidth / 2;
    if (alignment == "Right") v.captionLeft = v.left + v.width - v.captionWidth - v.border - 8;
    v.kind = ComboBox1->Text();
    v.fill = ComboBox3->Text();
    v.borderColour = Shape3->Brush().Color;
    v.fillColour = Shape4->Brush().Color;
    v.fontColour = Shape8->Brush().Color;
    v.text = Edit5->Text();
    v.fontName = ComboBox4->Text();
    v.fontSize = ComboBox5->Text();
    v.alignment = alignment;
    v.style = captionStyle();
    report1_p->CurrentElement = report1_p->drawshapevar(v);
}
