#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TRichEdit;
}  // namespace forms

class TForm14 : public forms::TForm {
public:
    explicit TForm14(forms::TComponent* owner);

    // The font name box of the tool bar and the report's document view.
    forms::TComboBox* Fontname = nullptr;
    forms::TRichEdit* RichEdit1 = nullptr;
};

extern TForm14* Form14;
