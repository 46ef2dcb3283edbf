// The job window's own steps: what every showing does to the window, its page changes, "Close"
// with its save prompt, and the keys and picks that mark the sheet changed.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/totals_inputs.h"
#include "windows/guided/form48.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <initializer_list>

namespace {

const char* const kNoItem = "Please Select...";

// A column is live when one of its item slots holds an item: a description that is neither empty
// nor the list's prompt.
bool anyItem(bool quote) {
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const std::string& description = jobs::slotStore().slot(jobs::SlotNumber(quote, item)).text("ComboBox1");
        if (!description.empty() && description != kNoItem) return true;
    }
    return false;
}

// The group with every caption in it, and the column's own controls elsewhere.
void enableColumn(forms::TGroupBox* group, std::initializer_list<forms::TControl*> others, bool on) {
    group->setEnabled(on);
    for (int i = 0; i < group->ControlCount(); ++i)
        if (auto* label = dynamic_cast<forms::TLabel*>(group->Controls(i))) label->setEnabled(on);
    for (forms::TControl* c : others) c->setEnabled(on);
}

bool anyTicked(std::initializer_list<forms::TCheckBox*> boxes) {
    for (forms::TCheckBox* box : boxes)
        if (box->Checked()) return true;
    return false;
}

}  // namespace

// Every showing, also the one after each dialog that hid the window, narrows the window to its
// visible part and starts again on "General" with fresh totals.
void TForm1b::FormShow(forms::TObject*) {
    openInMainWindow();
    PageControl1->setWidth(660);
    setWidth(694);
    PageControl1->setActivePage(TabSheet1);
    PageControl1Change(this);
    Edit9->setText(ComboBox18->Text() + " " + Edit10->Text());
    Button14->setEnabled(ListBox1->Items().Count() > 0);
    const bool quotes = anyTicked({CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox11});
    const bool jobItems = anyTicked({CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox12});
    Button16->setEnabled(quotes);
    Button23->setEnabled(quotes);
    Button25->setEnabled(jobItems);
    Button26->setEnabled(jobItems);
}

void TForm1b::PageControl1Change(forms::TObject*) {
    enableColumn(GroupBox11, {Label203, Label204, Label205, Edit30, Edit31, Edit32, Edit33, Edit34, Edit35},
                 anyItem(true));
    enableColumn(GroupBox12, {Label206, Edit44, Edit45}, anyItem(false));
    // A totals input refused when it was left is not read again here: every showing after a dialog
    // (the save prompt among them) would otherwise stop on it, and the check before a save or
    // close reports it once.
    if (jobs::totalsInputsReadable()) costing::est_tally();
}

// The prompt shows the window again when it opens; its buttons leave their answer in its label
// and, for Yes and No, close this window themselves. A value typed but not yet taken by its
// field's exit handler is checked first, so that the sheet neither closes nor is saved without it.
void TForm1b::Button29Click(forms::TObject*) {
    if (!CommitPendingExits(Button29)) return;
    if (!Form1->JobSheetModified) {
        Close();
        return;
    }
    updtot();
    Hide();
    form1d->Label2->setCaption("form1d.active");
    form1d->ShowModal();
}

void TForm1b::Edit11KeyPress(forms::TObject*, char&) { Form1->JobSheetModified = true; }

void TForm1b::ComboBox10KeyPress(forms::TObject*, char&) {
    Form1->JobSheetModified = true;
    setFormStyle(forms::TFormStyle::fsStayOnTop);
}

void TForm1b::Edit23KeyPress(forms::TObject*, char&) {
    Form1->JobSheetModified = true;
    setFormStyle(forms::TFormStyle::fsStayOnTop);
}

void TForm1b::ComboBox4Click(forms::TObject*) { Form1->JobSheetModified = true; }

void TForm1b::ComboBox10Click(forms::TObject*) {
    Form1->JobSheetModified = true;
    Form48->setFormStyle(forms::TFormStyle::fsNormal);
}
