/*
 * Checks the number typed in the window and, in a separate step, stores it as the next job number.
 * Button1Click tests the text's form first and asks the job list only about text that passed, then
 * either sets mrOk or puts the focus back and shows the fault. OKroutine reads the edit again for
 * its write.
 */
#include "jobs/job_number_window.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_number.h"
#include "windows/main/form29.h"

#include <algorithm>
#include <string>

namespace jobs {
namespace {

constexpr const char* kLargestNumber = "2147483647";

// Digits only, at most 2147483647; leading zeros count towards neither.
bool isWholeNumberText(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // The min keeps one digit when the text is all zeros: "000" has no other digit, so npos gives
    // way to index 2 and "0" is left.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    const std::string largest = kLargestNumber;
    // At equal length, text order is number order, so nothing is converted that could overflow:
    // "2147483648" fails at its last digit.
    return digits.size() < largest.size() || (digits.size() == largest.size() && digits <= largest);
}

}  // namespace

namespace form29 {

void Button1Click() {
    TForm29& window = *Form29;
    const std::string text = window.Edit1->Text();
    const char* fault = nullptr;
    if (!isWholeNumberText(text))
        fault = "Invalid Input for Next Available Number, this must contain numbers only";
    else if (jobNumberInList(text))
        fault = "Invalid Input for Next Available Number, this Number is the same as an Existing Number";
    if (fault == nullptr) {
        window.setModalResult(forms::mrOk);
        return;
    }
    window.Edit1->SetFocus();
    forms::MessageDlg(fault, forms::TMsgDlgType::mtError, forms::mbOK);
}

// The advance must not run on the number while the window's own write is stored.
void OKroutine() {
    AutoIncrementAllowed() = false;
    try {
        incrr_write(Form29->Edit1->Text());
    } catch (...) {
        AutoIncrementAllowed() = true;
        throw;
    }
    AutoIncrementAllowed() = true;
}

}  // namespace form29
}  // namespace jobs
