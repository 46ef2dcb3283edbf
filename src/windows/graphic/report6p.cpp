/*
 * Carries the preview dialog's fields over to the page after OK. The constructor hands the base
 * class its window names and token caption, with the variable group off. OKroutine first aligns
 * the whole editor text, then either updates the page's current rich edit in place or has drawtext
 * produce the text and keeps the result as the current element.
 */
#include "windows/graphic/report6p.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1_p.h"
#include "rtl/numbers.h"

Treport6p* report6p = nullptr;

Treport6p::Treport6p(forms::TComponent* owner)
    : paperwork::TextPropertiesDialog(owner, "Treport6p", "report6p",
                                      {"Include Option and Value only if not \"No\", \"N.A.\" or \"None\"", false}) {}

// A text of the page keeps the size the dialog gives it: putting its lines in does not resize it.
void Treport6p::OKroutine() {
    Treport1_p& page = *report1_p;
    const forms::TColor colour = Editor->Font().Color;
    const forms::TFontStyles style = Editor->Font().Style;
    const forms::TAlignment chosen = chosenAlignment();
    Editor->SelectAll();
    Editor->Paragraph().setAlignment(chosen);
    // Null when there is no current element or it is of another kind; both cases end in drawtext,
    // which gets this pointer as its last argument.
    auto* text = dynamic_cast<forms::TRichEdit*>(page.CurrentElement);
    if (text && Caption() != kInsertCaption) {
        applyToCanvasText(*text, *page.Shapeend, Treport1_p::textAlignment(*text),
                          [this](forms::TRichEdit& t) { t.setText(Editor->Text()); });
        return;
    }
    int x = 0;
    int y = 0;
    rtl::TryStrToInt(Edit3->Text(), x);
    rtl::TryStrToInt(Edit4->Text(), y);
    // The lines are copied out before the editor is cleared, because drawtext needs them
    // afterwards.
    const std::vector<std::string> lines = Editor->Lines().items();
    Editor->setText("");
    page.CurrentElement = page.drawtext(x, y, Treport1_p::GetByte(colour, 0), Treport1_p::GetByte(colour, 8),
                                        Treport1_p::GetByte(colour, 16), FontName->Text(), FontSize->Text(),
                                        chosen == forms::TAlignment::taCenter         ? "Center"
                                        : chosen == forms::TAlignment::taRightJustify ? "Right"
                                                                                      : "Left",
                                        lines, (style & forms::fsBold) != 0, (style & forms::fsItalic) != 0,
                                        (style & forms::fsUnderline) != 0, (style & forms::fsStrikeOut) != 0, text);
}
