#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TLabel;
class TPanel;
}  // namespace forms

// "Variable Type": explains the three forms in which a merge variable can be written into a
// designer text, each with how it looks in the design and in the published report. Shown modally by
// "More Info..." of the text dialogs; no result. The published column and the note show the shop's
// currency prefix, read at every showing.
class Treport10 : public forms::TForm {
public:
    explicit Treport10(forms::TComponent* owner);

    void FormShow(forms::TObject* Sender);

    // The column headings.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    // The row labels of the three forms.
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    // The white panels of the prepared and the published columns.
    forms::TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    // The three forms as they stand in the design.
    forms::TLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    // The same in the published report, and the note below.
    forms::TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    forms::TLabel* Label13 = nullptr;
    forms::TButton* Button2 = nullptr;
};

extern Treport10* report10;
