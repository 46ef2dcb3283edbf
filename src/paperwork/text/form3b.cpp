/*
 * Builds the editor form from three bands of the same layout, stacked under a row with the Edit1
 * and ComboBox1 fields.
 */
#include "paperwork/text/form3b.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

TForm3b* Form3b = nullptr;

TForm3b::TForm3b(forms::TComponent* owner) : forms::TForm(owner, "TForm3b", "Form3b") {
    setCaption("Form3b");
    // The header, per-item and footer bands: a font name and size over each band's editor.
    const forms::layout::Builder ui(*this);
    // The control pointers come in by reference, so each call fills the form's own fields. The
    // arrows' name is passed whole because their numbering starts at 1, while the first band's
    // suffix is empty.
    auto band = [this, &ui](const std::string& suffix, const std::string& upDown, int top, forms::TComboBox*& fontName,
                            forms::TEdit*& fontSize, forms::TUpDown*& sizeArrows, forms::TRichEdit*& editor) {
        fontName = ui.combo(this, "FontName" + suffix, 8, top, 160);
        fontSize = ui.edit(this, "FontSize" + suffix, 176, top, 40);
        sizeArrows = ui.place<forms::TUpDown>(this, upDown, 216, top, 16, 21);
        sizeArrows->setAssociate(fontSize);
        // A band ends 168 below its top: the first runs from 40 to 208, leaving 12 before the next
        // at 220.
        editor = ui.place<forms::TRichEdit>(this, "Editor" + suffix, 8, top + 28, 600, 140);
    };
    band("", "UpDown1", 40, FontName, FontSize, UpDown1, Editor);
    band("1", "UpDown2", 220, FontName1, FontSize1, UpDown2, Editor1);
    band("2", "UpDown3", 400, FontName2, FontSize2, UpDown3, Editor2);

    Edit1 = ui.edit(this, "Edit1", 8, 8, 200);
    ComboBox1 = ui.combo(this, "ComboBox1", 216, 8, 160);
}

void TForm3b::OK2() {}
