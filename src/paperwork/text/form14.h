#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TRichEdit;
class TStatusBar;
}  // namespace forms

// "View/Edit Report": a text report in a document view under a font box; the settings read gives
// both the report font.
class TForm14 : public forms::TForm {
public:
    explicit TForm14(forms::TComponent* owner);

    // The font name box of the tool bar and the report's document view.
    forms::TComboBox* Fontname = nullptr;
    forms::TRichEdit* RichEdit1 = nullptr;
    // The status line under the document: what a loaded document keeps but does not show.
    forms::TStatusBar* StatusBar1 = nullptr;
};

extern TForm14* Form14;
