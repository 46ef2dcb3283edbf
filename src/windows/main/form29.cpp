/*
 * Lets the user type the next job number and accepts it only after two checks. Button1Click tests
 * the text for form and range, then against the job list, and closes with mrOk only when both
 * pass. Nothing is stored at that point: OKroutine, called afterwards, reads Edit1 again and
 * writes the number.
 */
#include "windows/main/form29.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_number.h"

#include <algorithm>
#include <string>

TForm29* Form29 = nullptr;

namespace {

constexpr const char* kLargestNumber = "2147483647";

// Digits only, at most 2147483647; leading zeros count towards neither.
bool isWholeNumberText(const std::string& text) {
    // The empty test also protects the next statement, where size() - 1 would wrap around for an
    // empty string.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Strips leading zeros but keeps at least one digit: "007" becomes "7", while "000" finds no
    // other digit and is cut at its last position to "0".
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    const std::string largest = kLargestNumber;
    // Compared as text, so no conversion can overflow. Between equal lengths text order is numeric
    // order: "2147483648" is refused, and the shorter "999999999" passes on length alone.
    return digits.size() < largest.size() || (digits.size() == largest.size() && digits <= largest);
}

}  // namespace

TForm29::TForm29(forms::TComponent* owner) : forms::TForm(owner, "TForm29", "Form29") {
    setCaption("Next Available Number");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 250);

    // The notes are lines of one column of text, each as wide as the column.
    const forms::layout::Builder ui(*this);
    constexpr int kTextWidth = 290;
    Label1 = ui.label(this, "Label1", "Next Available Number:", 16, 16, kTextWidth);
    Edit1 = ui.edit(this, "Edit1", 16, 32, 145);
    Edit1->setTabOrder(0);
    Label2 = ui.label(this, "Label2", "Please note:", 16, 68, kTextWidth);
    Label3 = ui.label(this, "Label3", "1) This change does not affect the current job you", 16, 86, kTextWidth);
    Label4 = ui.label(this, "Label4", "are working in.", 16, 102, kTextWidth);
    Label5 = ui.label(this, "Label5", "2) If the next available number is not available, this", 16, 120, kTextWidth);
    Label6 = ui.label(this, "Label6", "will automatically increment to the next available", 16, 136, kTextWidth);
    Label7 = ui.label(this, "Label7", " number.", 16, 152, kTextWidth);

    Button1 = ui.button(this, "Button1", "OK", 144, 182);
    Button1->setDefault(true);
    Button1->setTabOrder(1);
    Button2 = ui.button(this, "Button2", "Cancel", 228, 182);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(2);
    wire();
}

// Button1 gets a handler instead of a modal result, so that OK can refuse to close; Button2 closes
// through its mrCancel.
void TForm29::wire() { Button1->OnClick = forms::handler(this, &TForm29::Button1Click); }

void TForm29::Button1Click(forms::TObject*) {
    const std::string text = Edit1->Text();
    // Stays null while the number is acceptable. The job list is searched only for text that has
    // passed the number test.
    const char* fault = nullptr;
    if (!isWholeNumberText(text))
        fault = "Invalid Input for Next Available Number, this must contain numbers only";
    else if (jobs::jobNumberInList(text))
        fault = "Invalid Input for Next Available Number, this Number is the same as an Existing Number";
    if (fault == nullptr) {
        setModalResult(forms::mrOk);
        return;
    }
    Edit1->SetFocus();
    forms::MessageDlg(fault, forms::TMsgDlgType::mtError, forms::mbOK);
}

// The advance must not run on the number while the window's own write is stored.
void TForm29::OKroutine() {
    // The flag is shared by the whole program, so it has to be set back on both ways out. It is
    // set to true, not to its earlier value.
    jobs::AutoIncrementAllowed() = false;
    try {
        jobs::incrr_write(Edit1->Text());
    } catch (...) {
        jobs::AutoIncrementAllowed() = true;
        throw;
    }
    jobs::AutoIncrementAllowed() = true;
}
