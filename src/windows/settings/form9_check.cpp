// The check of the Cost Details window before anything is saved: the thirteen defaults, then the
// single costs, in a fixed order; only the first failure is reported (its page brought to the
// front, the focus on its field, one error box).
#include "windows/settings/form9.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/costs_file.h"
#include "startup/settings_file.h"

#include <string>

namespace {

// One row per default combo. The controls are held as member pointers, so the table can be
// constant and is resolved against the window only when the check runs.
struct DefaultCheck {
    forms::TComboBox* TForm9::*combo;
    forms::TTabSheet* TForm9::*page;
    const char* message;
};

// The row order is the order of reporting: with both the film and the ink default wrong, only the
// film message appears. The page named in a row has to be the one that carries the combo, or the
// user is shown a page without the faulty field.
const DefaultCheck kDefaults[] = {
    {&TForm9::ComboBox2, &TForm9::TabSheet1, "Invalid Input for Film Default"},
    {&TForm9::ComboBox1, &TForm9::TabSheet2, "Invalid Input for Plate Size Default"},
    {&TForm9::ComboBox5, &TForm9::TabSheet3, "Invalid Input for Stock Details Default"},
    {&TForm9::ComboBox6, &TForm9::TabSheet3, "Invalid Input for Envelope Details Default"},
    {&TForm9::ComboBox13, &TForm9::TabSheet3, "Invalid Input for Wide Format Printing Details Default"},
    {&TForm9::ComboBox3, &TForm9::TabSheet7, "Invalid Input for Ink Default"},
    {&TForm9::ComboBox12, &TForm9::TabSheet4, "Invalid Input for Custom Processes Default"},
    {&TForm9::ComboBox4, &TForm9::TabSheet6, "Invalid Input for Press/Digital Printer Default"},
    {&TForm9::ComboBox11, &TForm9::TabSheet5, "Invalid Input for Lamination Details Default"},
    {&TForm9::ComboBox7, &TForm9::TabSheet8, "Invalid Input for Binding Details Default"},
    {&TForm9::ComboBox10, &TForm9::TabSheet8, "Invalid Input for Outwork Details Default"},
    {&TForm9::ComboBox8, &TForm9::TabSheet9, "Invalid Input for Packaging Details Default"},
    {&TForm9::ComboBox9, &TForm9::TabSheet9, "Invalid Input for Delivery Details Default"},
};

// The counterpart for a typed cost: the field needs no list to compare with, since its text alone
// decides whether it passes.
struct CostCheck {
    forms::TEdit* TForm9::*edit;
    forms::TTabSheet* TForm9::*page;
    const char* message;
};

// In the order of TForm9::singleCosts.
const CostCheck kCosts[] = {
    {&TForm9::Edit10, &TForm9::TabSheet7, "Invalid Input for Hard Mix"},
    {&TForm9::Edit24, &TForm9::TabSheet7, "Invalid Input for Easy Mix"},
    {&TForm9::Edit3, &TForm9::TabSheet5, "Invalid Input for Setup Cost for Lamination"},
    {&TForm9::Edit2, &TForm9::TabSheet5, "Invalid Input for Cost for Changing Both Rolls"},
    {&TForm9::Edit18, &TForm9::TabSheet4, "Invalid Input Embossing Setup Cost"},
    {&TForm9::Edit19, &TForm9::TabSheet4, "Invalid Input Embossing Cost per 1000"},
    {&TForm9::Edit7, &TForm9::TabSheet4, "Invalid Input for Hourly Charge Out Rate"},
    {&TForm9::Edit23, &TForm9::TabSheet4, "Invalid Input for Loading Plate"},
    {&TForm9::Edit13, &TForm9::TabSheet4, "Invalid Input for Setup Cost for Numbering"},
    {&TForm9::Edit14, &TForm9::TabSheet4, "Invalid Input for Cost per 1000 for Numbering"},
    {&TForm9::Edit11, &TForm9::TabSheet4, "Invalid Input for Setup Cost for Perforation"},
    {&TForm9::Edit12, &TForm9::TabSheet4, "Invalid Input for Cost per 1000 for Perforation"},
    {&TForm9::Edit21, &TForm9::TabSheet5, "Invalid Input for Setup Cost for Folding"},
    {&TForm9::Edit22, &TForm9::TabSheet5, "Invalid Input for Cost per 1000 for Folding"},
    {&TForm9::Edit16, &TForm9::TabSheet5, "Invalid Input for Setup Cost for Collating"},
    {&TForm9::Edit17, &TForm9::TabSheet5, "Invalid Input for Cost per 1000 for Collating"},
    {&TForm9::Edit15, &TForm9::TabSheet5, "Invalid Input for Setup Cost for Drilling"},
    {&TForm9::Edit20, &TForm9::TabSheet5, "Invalid Input for Cost per Drill"},
    {&TForm9::Edit28, &TForm9::TabSheet5, "Invalid Input for Wide Format Guillotining/Cutting"},
    {&TForm9::Edit1, &TForm9::TabSheet5, "Invalid Input for Guillotining Setup Cost"},
    {&TForm9::Edit32, &TForm9::TabSheet5, "Invalid Input for Guillotining Cost per Cut"},
    {&TForm9::Edit4, &TForm9::TabSheet5, "Invalid Input for Setup Cost for Round Corners"},
    {&TForm9::Edit5, &TForm9::TabSheet5, "Invalid Input for Cost per 1000 for Round Corners"},
    {&TForm9::Edit26, &TForm9::TabSheet2, "Invalid Input for Existing Plates Cost"},
    {&TForm9::Edit8, &TForm9::TabSheet4, "Invalid Input for Setup Cost for Crease"},
    {&TForm9::Edit9, &TForm9::TabSheet4, "Invalid Input for Cost per 1000 for Crease"},
    {&TForm9::Edit6, &TForm9::TabSheet5, "Invalid Input for Lamination Cost"},
};

// The text has to equal a whole item; the beginning of one is not enough. An empty list has no
// members, so whatever its combo holds is refused.
bool isMember(const forms::TComboBox& combo) {
    for (int i = 0; i < combo.Items().Count(); ++i)
        if (combo.Items()[i] == combo.Text()) return true;
    return false;
}

}  // namespace

// The outcome is left in ModalResult rather than returned: mrOk when every row of both tables
// passes, mrNone after a failure, which keeps the modal window open.
void TForm9::form9check() {
    // Cleared before the first test, so that the early returns below cannot leave a closing result
    // from before.
    setModalResult(forms::mrNone);
    auto fail = [this](forms::TTabSheet* page, forms::TWinControl* field, const char* message) {
        // The page comes first: a control on a page that is not showing cannot take the focus, so
        // CanFocus would turn down a field that is perfectly usable.
        PageControl1->setActivePage(page);
        // The hidden UV gloss field cannot take the focus; its page and message still say what
        // to correct.
        if (field->CanFocus()) field->SetFocus();
        // The box comes last, so the right page is already in front behind it and the focus is
        // waiting on the field once it is closed.
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
    };
    // The defaults go before the costs: an unlisted plate size together with a hard mix of "abc"
    // reports the plate size, and the hard mix only at the next OK.
    for (const DefaultCheck& d : kDefaults) {
        const forms::TComboBox& combo = *(this->*d.combo);
        // The ink default "N.A." is the list's hidden first item, which the combo does not list.
        if (isMember(combo) || (d.combo == &TForm9::ComboBox3 && combo.Text() == "N.A.")) continue;
        fail(this->*d.page, this->*d.combo, d.message);
        // Leaving here skips the remaining rows and the mrOk at the end, so one press of OK gives
        // at most one message.
        return;
    }
    for (const CostCheck& c : kCosts) {
        // Only whether the text reads as a number is tested; the field is not rewritten.
        if (rtl::isNumberText((this->*c.edit)->Text())) continue;
        fail(this->*c.page, this->*c.edit, c.message);
        return;
    }
    // Reached only when no row has failed, which makes this the one place where the check lets the
    // window close.
    setModalResult(forms::mrOk);
}

// Both files are composed before the window closes, so a value the files cannot carry is reported
// while every change is still in the window.
void TForm9::Button7Click(forms::TObject*) {
    form9check();
    if (ModalResult() != forms::mrOk) return;
    try {
        // The results are dropped: the two calls are made for the exceptions they may throw.
        startup::settingsFileContent();
        startup::costsFileLines();
    } catch (const forms::HostFailure&) {
        // Handlers are tried in order, so this one has to stand before the general one; a host
        // failure is passed on to the caller and not turned into an error box.
        throw;
    } catch (const std::exception& e) {
        // The check has already set mrOk by now. It is taken back so that the window stays open
        // with the user's entries.
        setModalResult(forms::mrNone);
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
    }
}
