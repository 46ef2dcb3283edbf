/*
 * Gathers the cost fields and print-mode lists of two windows into small structs of references, so
 * pricing code reads the live contents without naming the edit boxes.
 */
#include "costing/cost_details_view.h"

#include "forms/std_controls.h"
#include "windows/main/form1a.h"
#include "windows/settings/form9.h"

namespace costing {

Costs costs() {
    const TForm9& f = *Form9;
    // Fields bind to members by position and are all texts, so this order must follow the
    // declaration of Costs; a swapped pair would still compile.
    return Costs{f.Edit7->Text(),  f.Edit13->Text(), f.Edit14->Text(), f.Edit11->Text(), f.Edit12->Text(),
                 f.Edit8->Text(),  f.Edit9->Text(),  f.Edit18->Text(), f.Edit19->Text(), f.Edit16->Text(),
                 f.Edit17->Text(), f.Edit21->Text(), f.Edit22->Text(), f.Edit4->Text(),  f.Edit5->Text(),
                 f.Edit15->Text(), f.Edit20->Text(), f.Edit1->Text(),  f.Edit32->Text(), f.Edit28->Text(),
                 f.Edit3->Text(),  f.Edit2->Text(),  f.Edit24->Text(), f.Edit10->Text(), f.Edit26->Text()};
}

PrintModeLists printModeLists() {
    const TForm1a& f = *Form1a;
    return PrintModeLists{f.ListBox2->Items(), f.ListBox3->Items(), f.ListBox4->Items(), f.ListBox5->Items()};
}

}  // namespace costing
