// The four yes/no questions of the steps: docket numbering, special requirements, finishing and
// outwork. Their answers live in this window only; "Yes" opens a question's fields, "No" closes
// them and, for special requirements and finishing, resets them in both item editors.
#include "windows/guided/form48.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "windows/run/form2.h"

#include <initializer_list>
#include <string>

namespace {

bool yesOrNo(const std::string& s) { return s == "Yes" || s == "No"; }

void setChecked(const std::string& name, bool checked) {
    for (forms::TComponent* c : {Form48->FindComponent(name), static_cast<forms::TComponent*>(Form2->field(name))})
        if (auto* box = dynamic_cast<forms::TCheckBox*>(c)) box->setChecked(checked);
}

}  // namespace

// The answer counts when Next leaves "Docket Books"; here it is only tested.
void TForm48::spacdChange(forms::TObject*) {
    if (!jobs::isValidChoice(spacd->Text(), *spacd)) forms::errorBox("Invalid Input for Numbering Required");
}

// The values "No" writes are changes of the item, though nothing is re-priced here: reaching the
// cost page re-prices every row.
void TForm48::spaceChange(forms::TObject*) {
    const std::string answer = space->Text();
    if (!yesOrNo(answer)) {
        forms::errorBox("Invalid Input for Special Requirements");
        return;
    }
    if (answer == "Yes") {
        if (!specreq()) return;
        forms::setEnabled({memo4, Label159, Label161, GroupBox1, Edit1, Label304, ComboBox11, Label305, ComboBox55,
                           Label306, ComboBox8, Label23},
                          true);
        forms::setEnabled({Edit5, Label21}, ComboBox11->Text() != "No");
        forms::setEnabled({Edit27, Label117}, ComboBox55->Text() != "No");
        forms::setEnabled({Edit4, Label27, Edit7, Label31, ComboBox59, Label149}, ComboBox8->Text() != "No");
        return;
    }
    for (const char* name : {"Edit1", "Edit5", "Edit27", "Edit4", "Edit7"}) setBoth(name, "");
    for (const char* name : {"ComboBox11", "ComboBox55", "ComboBox8"}) setBoth(name, "No");
    setBoth("ComboBox59", "0");
    Form2->ItemChanged = true;
    forms::setEnabled({memo4,      Label159, Label161,  GroupBox1, Edit1,      Label304, ComboBox11, Label305,
                       ComboBox55, Label306, ComboBox8, Label23,   Edit5,      Label21,  Edit27,     Label117,
                       Edit4,      Label27,  Edit7,     Label31,   ComboBox59, Label149},
                      false);
}

void TForm48::spadChange(forms::TObject*) {
    const std::string answer = spad->Text();
    if (!yesOrNo(answer)) {
        forms::errorBox("Invalid Input for Finishing Details");
        return;
    }
    if (answer == "Yes") {
        if (!finish()) {
            spad->setText("Yes");
            return;
        }
        forms::setEnabled(
            {memo2,      Label323,   Label170,   GroupBox3,  ComboBox26, Label315,   ComboBox61, Label44,
             ComboBox58, Label316,   ComboBox12, Label317,   Label318,   ComboBox30, Label319,   ComboBox13,
             Label320,   ComboBox14, Label321,   ComboBox15, Label322,   GroupBox4,  Toggle1,    Toggle2},
            true);
        forms::setEnabled({ComboBox27, Label36, Edit6, Label37}, ComboBox26->Text() == "Yes");
        forms::setEnabled({Edit13, Label237, Edit14, Label238}, ComboBox13->Text() == "Yes");
        forms::setEnabled({Edit12, Label200}, ComboBox14->Text() == "Yes");
        return;
    }
    for (const char* name : {"ComboBox26", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15", "ComboBox30"})
        setBoth(name, "No");
    setBoth("ComboBox61", "N.A.");
    setBoth("ComboBox58", "N.A.");
    setChecked("Toggle1", false);
    setChecked("Toggle2", false);
    setBoth("Edit6", "");
    setBoth("Edit12", "");
    setBoth("ComboBox25", "1");
    setBoth("Edit13", "0.00");
    setBoth("Edit14", "0.00");
    Form2->ItemChanged = true;
    forms::setEnabled(
        {memo2,    Label323,   Label170, GroupBox3, ComboBox26, Label315, ComboBox61, Label44,    ComboBox58,
         Label316, ComboBox12, Label317, Label318,  ComboBox30, Label319, ComboBox13, Label320,   ComboBox14,
         Label321, ComboBox15, Label322, GroupBox4, Toggle1,    Toggle2,  ComboBox27, Label36,    Edit6,
         Label37,  Edit13,     Label237, Edit14,    Label238,   Edit12,   Label200,   ComboBox25, Label45},
        false);
    // Binding "N.A." holds the Run Details window's leaves at 1 and closed, as its own binding does.
    forms::setEnabled({Form2->ComboBox25, Form2->Label32}, false);
    Label37->setCaption("Position:");
    Label37->setFontColor(forms::clBlack);
}

// The companies, operations and costs keep their values either way, and so their prices.
void TForm48::spacefChange(forms::TObject*) {
    const std::string answer = spacef->Text();
    if (!yesOrNo(answer)) {
        forms::errorBox("Invalid Input for Any Outwork Costs");
        return;
    }
    const bool yes = answer == "Yes";
    forms::setEnabled({Label326, Label327, Label108, Label128, Label129, Label130, Label139, Label140, Label141,
                       Label142, Label328, Label329, Label330, Label163, Label182, ComboBox10, ComboBox53, ComboBox54},
                      yes);
    forms::setEnabled({Edit23, Edit20, Edit29, Edit32, Edit35}, yes && ComboBox10->Text() != "N.A.");
    forms::setEnabled({Edit24, Edit21, Edit30, Edit31, Edit33}, yes && ComboBox53->Text() != "N.A.");
    forms::setEnabled({Edit25, Edit22, Edit34, Edit36, Edit37}, yes && ComboBox54->Text() != "N.A.");
}
