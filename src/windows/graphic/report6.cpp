/*
 * Adapts the shared text dialog to the designer, where it edits either a text on the canvas or a
 * cell of the table dialog. Label2's caption tells the two apart: prepareForCell puts the cell's
 * name there, while the inherited prepare methods clear it. OKroutine branches on it, copying
 * plain lines into a cell or running applyToCanvasText for a canvas text and recording the
 * alignment with the designer.
 */
#include "windows/graphic/report6.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "paperwork/graphic/template_words.h"

#include <algorithm>

Treport6* report6 = nullptr;

Treport6::Treport6(forms::TComponent* owner)
    : paperwork::TextPropertiesDialog(
          owner, "Treport6", "report6",
          {"Include Option and Value only if not \"No\", \"N.A.\", \"0\", \"0.0\",\"0.00\" or \"None\"", true}) {}

void Treport6::prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont& font,
                              bool leftAligned) {
    Label2->setCaption(cellName);
    StandardToolBar->setVisible(false);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{GroupBox2, Label4, Label5, Edit3, Edit4})
        c->setEnabled(false);
    // The inherited OK check still parses both fields although they are disabled, so they must
    // hold whole numbers.
    Edit3->setText("0");
    Edit4->setText("0");
    Editor->setFont(font);
    Editor->setText(cell.Text());
    // Character attributes and paragraph alignment act on the selection, so the whole text is
    // selected first and the selection dropped at the end.
    Editor->SelectAll();
    Editor->SelAttributes().setName(font.Name);
    Editor->SelAttributes().setSize(font.Size);
    Editor->SelAttributes().setStyle(font.Style);
    Editor->SelAttributes().setColor(font.Color);
    StyleToggles = font.Style;
    (leftAligned ? LeftAlign : RightAlign)->setDown(true);
    Editor->Paragraph().setAlignment(leftAligned ? forms::TAlignment::taLeftJustify
                                                 : forms::TAlignment::taRightJustify);
    Editor->select(0, 0);
    FontName->setText(font.Name);
    // Goes through showSize rather than the box itself, so a table font below 10 is shown without
    // the minimum-size warning.
    showSize(font.Size);
}

void Treport6::OKroutine() {
    // A null report1, a missing element and an element of another type all end here alike: the
    // editor is emptied and nothing else changes.
    auto* text = dynamic_cast<forms::TRichEdit*>(report1 ? report1->CurrentElement : nullptr);
    if (!text) {
        Editor->setText("");
        return;
    }
    if (!Label2->Caption().empty()) {
        text->setText(Editor->Text());
        text->SelectAll();
        // In cell mode the column decides the alignment, whatever the dialog's buttons say.
        text->Paragraph().setAlignment(paperwork::isFirstColumnCell(Label2->Caption())
                                           ? forms::TAlignment::taLeftJustify
                                           : forms::TAlignment::taRightJustify);
        text->select(0, 0);
        Editor->setText("");
        return;
    }
    // The designer's texts size themselves whenever their lines change: putting the same lines back
    // sizes the text all the same.
    std::string& alignment = report1->alignmentOf(*text);
    const forms::TControl& origin =
        *report1->Sections[static_cast<std::size_t>(report1->activeSectionIndex())].Shapeend;
    // Null when the stored word names no alignment; the text then counts as left-aligned.
    const forms::TAlignment* present = paperwork::alignmentOf(alignment);
    const forms::TAlignment chosen = applyToCanvasText(
        *text, origin, present ? *present : forms::TAlignment::taLeftJustify, [this](forms::TRichEdit& t) {
            if (t.Text() == Editor->Text())
                report1->fitText(t);
            else
                t.setText(Editor->Text());
        });
    // alignment refers to the designer's own record, so this stores the choice. The next edit
    // reads it back as the present alignment.
    alignment = chosen == forms::TAlignment::taCenter         ? "centre"
                : chosen == forms::TAlignment::taRightJustify ? "right"
                                                              : "left";
    // A new text could not be given a position, as prepareInsert disables those fields, so it
    // starts being dragged at once.
    if (Caption() == kInsertCaption) text->BeginDrag(true);
}

namespace paperwork {

bool isFirstColumnCell(const std::string& cellName) {
    static const char* const kFirstColumn[] = {"richedit1",  "richedit29", "richedit9",  "richedit13",
                                               "richedit17", "richedit21", "richedit25", "richedit5"};
    // The names are compared in lower case, so "RichEdit29" matches "richedit29". The unsigned
    // char parameter matters, as tolower is undefined for negative values other than EOF.
    std::string name = cellName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kFirstColumn), std::end(kFirstColumn), name) != std::end(kFirstColumn);
}

}  // namespace paperwork
