// The outwork shipping lines of the job window's "Shipping Cost Details" page: the table of the
// eight lines, which builds them, wires them and tells their handlers which line they serve.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "costing/outwork_shipping.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "windows/main/form1.h"

const std::array<TForm1b::OutworkLineRow, 8>& TForm1b::outworkLineRows() {
    static const std::array<OutworkLineRow, 8> rows = {{
        {&TForm1b::ComboBox1, "ComboBox1", {&TForm1b::Edit61, &TForm1b::Edit65, &TForm1b::Edit69, &TForm1b::Edit7},
         {"Edit61", "Edit65", "Edit69", "Edit7"}, &costing::oc1},
        {&TForm1b::ComboBox53, "ComboBox53", {&TForm1b::Edit62, &TForm1b::Edit66, &TForm1b::Edit70, &TForm1b::Edit53},
         {"Edit62", "Edit66", "Edit70", "Edit53"}, &costing::oc2},
        {&TForm1b::ComboBox54, "ComboBox54", {&TForm1b::Edit63, &TForm1b::Edit67, &TForm1b::Edit71, &TForm1b::Edit54},
         {"Edit63", "Edit67", "Edit71", "Edit54"}, &costing::oc3},
        {&TForm1b::ComboBox12, "ComboBox12", {&TForm1b::Edit64, &TForm1b::Edit68, &TForm1b::Edit72, &TForm1b::Edit55},
         {"Edit64", "Edit68", "Edit72", "Edit55"}, &costing::oc4},
        {&TForm1b::ComboBox16, "ComboBox16", {&TForm1b::Edit73, &TForm1b::Edit77, &TForm1b::Edit81, &TForm1b::Edit56},
         {"Edit73", "Edit77", "Edit81", "Edit56"}, &costing::oc5},
        {&TForm1b::ComboBox15, "ComboBox15", {&TForm1b::Edit74, &TForm1b::Edit78, &TForm1b::Edit82, &TForm1b::Edit57},
         {"Edit74", "Edit78", "Edit82", "Edit57"}, &costing::oc6},
        {&TForm1b::ComboBox14, "ComboBox14", {&TForm1b::Edit75, &TForm1b::Edit79, &TForm1b::Edit83, &TForm1b::Edit58},
         {"Edit75", "Edit79", "Edit83", "Edit58"}, &costing::oc7},
        {&TForm1b::ComboBox13, "ComboBox13", {&TForm1b::Edit76, &TForm1b::Edit80, &TForm1b::Edit84, &TForm1b::Edit59},
         {"Edit76", "Edit80", "Edit84", "Edit59"}, &costing::oc8},
    }};
    return rows;
}

const TForm1b::OutworkLineRow* TForm1b::outworkLineOf(const forms::TObject* control) const {
    for (const OutworkLineRow& row : outworkLineRows()) {
        if (this->*row.company == control) return &row;
        for (forms::TEdit* TForm1b::*cost : row.costs)
            if (this->*cost == control) return &row;
    }
    return nullptr;
}

// The company lists are disabled: the item editors place the companies, so this runs only where a
// company is changed through the list itself.
void TForm1b::ComboBox1Change(forms::TObject* Sender) {
    const OutworkLineRow* row = outworkLineOf(Sender);
    if (!row) return;
    Form1->JobSheetModified = true;
    if ((this->*row->company)->Text() == "N.A.") {
        for (forms::TEdit* TForm1b::*member : row->costs) {
            forms::TEdit* cost = this->*member;
            cost->setText("0.00");
            cost->setEnabled(false);
        }
    }
    row->price();
}

// Runs also when code writes a different cost (the pricing routines, the job file reader, a new
// sheet): whoever writes costs that the sheet already held clears the mark afterwards.
void TForm1b::Edit61Change(forms::TObject*) { Form1->JobSheetModified = true; }

// The fields are read-only: the check guards a text that code wrote. Pricing the line replaces it by
// the line's price from the settings. A refused text stays in the field, and neither the line nor
// the totals change.
void TForm1b::Edit61Exit(forms::TObject* Sender) {
    const OutworkLineRow* row = outworkLineOf(Sender);
    auto* cost = dynamic_cast<forms::TEdit*>(Sender);
    if (!row || !cost) return;
    if (!rtl::IsStrictNumber(cost->Text())) {
        forms::MessageDlg("Invalid Input for " + (this->*row->company)->Text(), forms::TMsgDlgType::mtError,
                          forms::mbOK);
        PageControl1->setActivePage(TabSheet4);
        if (cost->CanFocus()) cost->SetFocus();
        return;
    }
    row->price();
    costing::est_tally();
}
