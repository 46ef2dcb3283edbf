// The settings lists copied into the choice combos of the item editors, the ink dialog and the job
// window. Only item lists change: a combo's text, and so every open item's choices, stays.
#include "windows/settings/form4.h"

#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <vector>

namespace {

// A settings list and the combos that offer it: in both item editors (same names in the Run
// Details window and the guided editor), or in one other window.
struct ChoiceRow {
    forms::TListBox* TForm4::*list;
    std::vector<const char*> editorCombos;
    forms::TForm* other = nullptr;
    std::vector<const char*> otherCombos = {};
};

void copyRow(TForm4& f, const ChoiceRow& row) {
    const forms::TListBox* list = f.*row.list;
    for (forms::TForm* editor : {static_cast<forms::TForm*>(Form2), static_cast<forms::TForm*>(Form48)})
        for (const char* name : row.editorCombos)
            if (auto* c = dynamic_cast<forms::TComboBox*>(editor->FindComponent(name))) TForm4::uplist(c, list);
    if (row.other)
        for (const char* name : row.otherCombos)
            if (auto* c = dynamic_cast<forms::TComboBox*>(row.other->FindComponent(name))) TForm4::uplist(c, list);
}

const std::vector<const char*> kInkCombos = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"};

}  // namespace

void TForm4::uplist(forms::TComboBox* combo, const forms::TListBox* list) {
    const std::string text = combo->Text();
    combo->Items().Assign(list->Items());
    combo->setText(text);
}

// The lists whose items an item dialog or the labour calculator may have changed; the packaging
// and the name-only lists are left to the OK routine's refill.
void TForm4::updatecombos() {
    const ChoiceRow rows[] = {
        {&TForm4::ListBox25, {"ComboBox3"}},
        {&TForm4::ListBox26, {"ComboBox52"}},
        {&TForm4::ListBox1, {"ComboBox2", "ComboBox60", "ComboBox62"}},
        {&TForm4::ListBox12, {"ComboBox28"}},
        {&TForm4::ListBox31, {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"}},
        {&TForm4::ListBox6, {"ComboBox41"}},
        {&TForm4::ListBox30, {"ComboBox61"}},
        {&TForm4::ListBox28, {"ComboBox58"}},
        {&TForm4::ListBox27, {"ComboBox10", "ComboBox53", "ComboBox54"}},
        {&TForm4::ListBox32, {"ComboBox70"}},
        {&TForm4::ListBox20, {}, Form32, kInkCombos},
        {&TForm4::ListBox3, {}, Form1b, {"ComboBox2"}},
    };
    for (const ChoiceRow& row : rows) copyRow(*this, row);
}

void TForm4::refillChoiceCombos() {
    const ChoiceRow rows[] = {
        {&TForm4::ListBox3, {}, Form1b, {"ComboBox2"}},
        {&TForm4::ListBox5, {}, Form1b, {"ComboBox3"}},
        {&TForm4::ListBox10, {}, Form1b, {"ComboBox9"}},
        {&TForm4::ListBox24, {}, Form1b, {"ComboBox5"}},
        {&TForm4::ListBox31, {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"}},
        {&TForm4::ListBox26, {"ComboBox52"}},
        {&TForm4::ListBox25, {"ComboBox3"}},
        {&TForm4::ListBox14, {"ComboBox48", "ComboBox22"}},
        {&TForm4::ListBox30, {"ComboBox61"}},
        {&TForm4::ListBox28, {"ComboBox58"}},
        {&TForm4::ListBox4, {"ComboBox9"}},
        {&TForm4::ListBox6, {"ComboBox41"}},
        {&TForm4::ListBox2, {"ComboBox1"}},
        {&TForm4::ListBox7, {"ComboBox31"}},
        {&TForm4::ListBox8, {"ComboBox35"}},
        {&TForm4::ListBox9, {"ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43"}},
        {&TForm4::ListBox1, {"ComboBox2", "ComboBox60", "ComboBox62"}},
        {&TForm4::ListBox11, {"ComboBox20"}},
        {&TForm4::ListBox12, {"ComboBox28"}},
        {&TForm4::ListBox19, {"ComboBox7"}},
        {&TForm4::ListBox18, {"ComboBox32", "ComboBox33", "ComboBox34"}},
        {&TForm4::ListBox21, {"ComboBox27"}},
        {&TForm4::ListBox22, {"ComboBox6"}},
        {&TForm4::ListBox23, {"ComboBox25"}},
        {&TForm4::ListBox27, {"ComboBox10", "ComboBox53", "ComboBox54"}},
        {&TForm4::ListBox20, {}, Form32, kInkCombos},
    };
    for (const ChoiceRow& row : rows) copyRow(*this, row);
}
