#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TRichEdit;
}  // namespace forms

// "Report Wizard": builds a text report page by page; a stand-in with its caption, the variable
// combos that the pick lists fill and the three summary editors that Insert Variable writes to.
class TForm50 : public forms::TForm {
public:
    explicit TForm50(forms::TComponent* owner);

    // The variable combos of the header and footer lines (1 to 19), the run columns (21 to 34, 36
    // to 43) and the detail lines (44 to 52, 54 to 71).
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
                     *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox10 = nullptr,
                     *ComboBox11 = nullptr, *ComboBox12 = nullptr;
    forms::TComboBox *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox16 = nullptr,
                     *ComboBox17 = nullptr, *ComboBox18 = nullptr;
    forms::TComboBox *ComboBox19 = nullptr, *ComboBox21 = nullptr, *ComboBox22 = nullptr, *ComboBox23 = nullptr,
                     *ComboBox24 = nullptr, *ComboBox25 = nullptr;
    forms::TComboBox *ComboBox26 = nullptr, *ComboBox27 = nullptr, *ComboBox28 = nullptr, *ComboBox29 = nullptr,
                     *ComboBox30 = nullptr, *ComboBox31 = nullptr;
    forms::TComboBox *ComboBox32 = nullptr, *ComboBox33 = nullptr, *ComboBox34 = nullptr, *ComboBox36 = nullptr,
                     *ComboBox37 = nullptr, *ComboBox38 = nullptr;
    forms::TComboBox *ComboBox39 = nullptr, *ComboBox40 = nullptr, *ComboBox41 = nullptr, *ComboBox42 = nullptr,
                     *ComboBox43 = nullptr, *ComboBox44 = nullptr;
    forms::TComboBox *ComboBox45 = nullptr, *ComboBox46 = nullptr, *ComboBox47 = nullptr, *ComboBox48 = nullptr,
                     *ComboBox49 = nullptr, *ComboBox50 = nullptr;
    forms::TComboBox *ComboBox51 = nullptr, *ComboBox52 = nullptr, *ComboBox54 = nullptr, *ComboBox55 = nullptr,
                     *ComboBox56 = nullptr, *ComboBox57 = nullptr;
    forms::TComboBox *ComboBox58 = nullptr, *ComboBox59 = nullptr, *ComboBox60 = nullptr, *ComboBox61 = nullptr,
                     *ComboBox62 = nullptr, *ComboBox63 = nullptr;
    forms::TComboBox *ComboBox64 = nullptr, *ComboBox65 = nullptr, *ComboBox66 = nullptr, *ComboBox67 = nullptr,
                     *ComboBox68 = nullptr, *ComboBox69 = nullptr;
    forms::TComboBox *ComboBox70 = nullptr, *ComboBox71 = nullptr;

    // The summaries of the pages "Header Text Summary", "Individual Details Text Summary" and
    // "Footer Text Summary".
    forms::TRichEdit* Editor4 = nullptr;
    forms::TRichEdit* editor5 = nullptr;
    forms::TRichEdit* editor6 = nullptr;

    // The variable combo ComboBox<number>; an unknown number raises the class library's "List
    // index out of bounds".
    forms::TComboBox& variableCombo(int number);

    // Run when the wizard closes without Finish.
    void cancelroutine();

private:
    void buildVariableCombos();
};

extern TForm50* Form50;
