#pragma once

#include "windows/graphic/report6_dialog.h"

#include <string>

namespace forms {
class TRichEdit;
}

// "Text Properties": writes and formats a text of the designer. "Insert Text/Variable..." and
// "Edit Text/Variable..." of the designer prepare it and show it modally, and the table dialog
// opens it for one of its cells (prepareForCell); after OK each caller runs OKroutine.
class Treport6 : public paperwork::TextPropertiesDialog {
public:
    explicit Treport6(forms::TComponent* owner);

    // Prepares the dialog for a cell of the table dialog: Label2 the cell's name, no toolbar, the
    // position fields "0" and disabled, the editor holding the cell's lines in the table's font,
    // aligned left (the first column's cells) or right.
    void prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont& font,
                        bool leftAligned);
    // Runs after OK: on the canvas the designer's CurrentElement takes the text, font and
    // alignment and is placed at the position; in cell mode the editor's lines replace the cell's
    // (the designer's CurrentElement). The editor is emptied either way.
    void OKroutine();
};

extern Treport6* report6;

namespace paperwork {

// The cells of the table dialog's first, wide column, whose texts are left-aligned.
bool isFirstColumnCell(const std::string& cellName);

}  // namespace paperwork
