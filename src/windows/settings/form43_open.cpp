#include "windows/settings/form43.h"

#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

// Turning a radio button on from code runs its click handler, which resets a field; the opener
// writes its own texts afterwards. A button already on fires nothing, so the rule is applied here
// as well.
void TForm43::setDeliveryKind(bool courier) {
    (courier ? RadioButton1 : RadioButton2)->setChecked(true);
    applyDeliveryKind(courier);
}

void TForm43::openAdd(const std::string& opener) {
    cost_dialogs::setEnabled({Label1, Edit1}, true);
    OpenerLabel()->setCaption(opener);
    Edit1->setText("");
    setCaption("Add Outwork Company");
    setDeliveryKind(Form1b->ComboBox2->Text() == "Ship by Courier");
    Edit2->setText("0.00");
    ComboBox1->Items().Assign(Form1b->ComboBox11->Items());
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("One Way");
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm43::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    if (index < 0 || index >= settings.ListBox27->Items().Count()) return;
    // The name is what saved jobs refer to: everything else may change.
    cost_dialogs::setEnabled({Label1, Edit1}, false);
    setCaption("Edit Outwork Company");
    Edit1->setText(settings.ListBox27->Items()[index]);
    setDeliveryKind(cost_dialogs::entry(settings.ListBox27a, index) == "Ship by Courier");
    Edit2->setText(cost_dialogs::entry(settings.ListBox27b, index));
    ComboBox1->Items().Assign(Form1b->ComboBox11->Items());
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox27c, index));
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox27d, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox10 : settings.ComboBox48;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, Edit1->Text()));
    if (ShowModal() == forms::mrOk) OKroutine();
}
