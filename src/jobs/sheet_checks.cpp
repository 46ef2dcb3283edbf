#include "jobs/sheet_checks.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file_layout.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_record.h"
#include "jobs/job_number.h"
#include "jobs/save_commands.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/job_file_check.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jobs {
namespace {


struct Check {
    std::function<bool()> fails;
    forms::TTabSheet* page;
    forms::TWinControl* focus;
    std::string message;
};

bool isNumber(const forms::TControl* c) { return rtl::IsStrictNumber(c->Text()); }

// Decimal digits only: the job number and the phone are never written in hexadecimal.
bool isWholeNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    std::int64_t value = 0;
    return rtl::TryStrToInt64(text, value);
}

bool hasRefusedNameCharacter(const std::string& text) {
    return text.find_first_of("<>',\":|\\/?*.") != std::string::npos;
}

bool choiceFails(const forms::TComboBox* combo) { return !startup::checkcombo(combo->Text(), *combo); }

std::string phoneDigits(const std::string& phone) {
    std::string out;
    for (char c : phone)
        if (c != ' ' && c != '+') out += c;
    return rtl::Trim(out);
}

void focusIfPossible(forms::TWinControl* control) {
    if (control->CanFocus()) control->SetFocus();
}

void refuse(forms::TTabSheet* page, forms::TWinControl* focus, const std::string& message) {
    if (page) Form1b->PageControl1->setActivePage(page);
    focusIfPossible(focus);
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
}

bool isNewSheet() { return Form1b->Label27->Caption() == "new"; }

std::vector<Check> shippingLineChecks() {
    forms::TEdit* costs[] = {Form1b->Edit7,  Form1b->Edit53, Form1b->Edit54, Form1b->Edit55,
                             Form1b->Edit56, Form1b->Edit57, Form1b->Edit58, Form1b->Edit59};
    forms::TComboBox* companies[] = {Form1b->ComboBox1,  Form1b->ComboBox53, Form1b->ComboBox54, Form1b->ComboBox12,
                                     Form1b->ComboBox16, Form1b->ComboBox15, Form1b->ComboBox14, Form1b->ComboBox13};
    std::vector<Check> checks;
    for (int i = 0; i < 8; ++i) {
        forms::TEdit* cost = costs[i];
        checks.push_back({[cost] { return !isNumber(cost); }, Form1b->TabSheet4, cost,
                          "Invalid Input for Shipping for " + companies[i]->Text()});
    }
    return checks;
}

std::vector<Check> runChecks() {
    std::vector<Check> checks;
    forms::TEdit* shipping[] = {Form1b->Edit27, Form1b->Edit28, Form1b->Edit29};
    forms::TEdit* adjustments[] = {Form1b->Edit30, Form1b->Edit31, Form1b->Edit32};
    forms::TEdit* discounts[] = {Form1b->Edit33, Form1b->Edit34, Form1b->Edit35};
    auto numberCheck = [](forms::TEdit* e, forms::TTabSheet* page, const std::string& message) {
        return Check{[e] { return !isNumber(e); }, page, e, message};
    };
    for (int r = 0; r < 3; ++r) {
        const std::string run = "Quote Run " + std::to_string(r + 1);
        checks.push_back(numberCheck(shipping[r], Form1b->TabSheet4, "Invalid Input for Shipping for " + run));
        checks.push_back(numberCheck(adjustments[r], Form1b->TabSheet3, "Invalid Input for Adjustments for " + run));
        checks.push_back(numberCheck(discounts[r], Form1b->TabSheet3, "Invalid Input for Discount for " + run));
    }
    checks.push_back(numberCheck(Form1b->Edit44, Form1b->TabSheet3, "Invalid Input for Adjustments for Job Sheet Run"));
    checks.push_back(numberCheck(Form1b->Edit45, Form1b->TabSheet3, "Invalid Input for Discount for Job Sheet Run"));
    checks.push_back(numberCheck(Form1b->Edit43, Form1b->TabSheet4, "Invalid Input for Shipping for Job Sheet Run"));
    return checks;
}

std::vector<Check> headerChecks() {
    auto* f = Form1b;
    auto empty = [](forms::TControl* c) { return [c] { return c->Text().empty(); }; };
    std::vector<Check> checks{
        {[f] { return hasRefusedNameCharacter(f->Edit11->Text()); }, f->TabSheet1, f->Edit11,
         nameCharactersMessage("General Description")},
        {[f] { return hasRefusedNameCharacter(f->Edit2->Text()); }, f->TabSheet1, f->Edit2,
         nameCharactersMessage("Company Name")},
        {[f] { return choiceFails(f->ComboBox18); }, f->TabSheet2, f->ComboBox18, "Invalid Input for Finish Time"},
        {[f] { return choiceFails(f->Edit10) && isNewSheet(); }, f->TabSheet2, f->Edit10,
         "Invalid Input for Finish Date"},
    };
    for (Check& c : shippingLineChecks()) checks.push_back(std::move(c));
    for (Check& c : runChecks()) checks.push_back(std::move(c));
    const std::vector<Check> rest{
        {[f] { return f->ComboBox11->Text() == "Please Select..." && f->Label52->Enabled(); }, f->TabSheet1,
         f->ComboBox11, "Invalid Input for Destination"},
        {[f] { return !isWholeNumber(f->Edit14->Text()); }, f->TabSheet1, f->Edit14, "Invalid Input for Job No"},
        {empty(f->Edit13), f->TabSheet1, f->Edit13, "Invalid Input for Date"},
        {empty(f->Edit16), f->TabSheet1, f->Edit16, "Invalid Input for Price"},
        {empty(f->ComboBox9), f->TabSheet2, f->ComboBox9, "Invalid Input for Init. By"},
        {empty(f->Edit4), f->TabSheet1, f->Edit4, "Invalid Input for Phone"},
        {[f] { return !isWholeNumber(phoneDigits(f->Edit4->Text())); }, f->TabSheet1, f->Edit4,
         "Invalid Input for Phone, only numbers [0-9] allowed"},
        {[f] { return f->Edit12->Text().empty() && Form4->ComboBox47->Text() == "Yes"; }, f->TabSheet1, f->Edit12,
         "Invalid Input for Invoice No."},
        {[f] { return f->ComboBox9->Text() == "Please Select..."; }, f->TabSheet2, f->ComboBox9,
         "Invalid Input for Initiated By"},
        {[f] { return !isNumber(f->Edit22); }, f->TabSheet2, f->Edit22, "Invalid Input for Tax Rate"},
        {[f] {
             const std::string s = f->ComboBox4->Text();
             return s != "Invoiced" && s != "Paid" && s != "Done" && s != "Pending" && s != "Work in Progress";
         },
         f->TabSheet1, f->ComboBox4, "Invalid Input for Job Status"},
        // The job file keeps the first lines of the instructions only; more are refused rather than
        // dropped on saving.
        {[f] { return f->Memo2->Lines().Count() > kNotesLineCount; }, f->TabSheet2, f->Memo2,
         "Invalid Input for Extra Instructions: a job sheet keeps at most " + std::to_string(kNotesLineCount) +
             " lines of them"},
        {[f] { return choiceFails(f->ComboBox2); }, f->TabSheet1, f->ComboBox2,
         "Invalid Input for Delivery, please select an item from the Drop Down List"},
        {[f] { return choiceFails(f->ComboBox11) && f->ComboBox2->Text() == "Ship by Courier"; }, f->TabSheet1,
         f->ComboBox11, "Invalid Input for Shipping Destination, please select an item from the Drop Down List"},
    };
    checks.insert(checks.end(), rest.begin(), rest.end());
    return checks;
}

bool invoiceNumberInList(const std::string& invoice) {
    bool found = false;
    JobListFile::read().forEachRecord([&](const JobListFile::Record& r) {
        found = r.count > 3 && rtl::TrimView(r.lines[3]) == invoice;
        return !found;
    });
    return found;
}

// The list checks keep the page the user is on; they only move the focus. A number handed to a
// new sheet that another copy saved since the save began moves on to a free one (the user is
// told), as it does before the checks: only a number the user chose is refused.
bool listChecksPass() {
    const std::string number = Form1b->Edit14->Text();
    if (isNewSheet() && jobNumberInList(number) && !takeFreeNumberIfTaken()) {
        refuse(nullptr, Form1b->Edit14,
               "Invalid Input for Next Available Number, this Number is the same as an Existing Number");
        return false;
    }
    if (!isNewSheet() && jobNumberHeldByOtherFile(rtl::Trim(number), rtl::ExtractFileName(startup::sheetFileName()))) {
        refuse(nullptr, Form1b->Edit14, "Invalid Input for Job No, this Number belongs to another Job in the Job List");
        return false;
    }
    if (Form1b->ListBox1->Items().Count() == 0 && Form1b->ListBox2->Items().Count() == 0 &&
        forms::MessageDlg("You have no Items to be Printed added, do you still want to save this?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) {
        focusIfPossible(Form1b->Button15);
        return false;
    }
    const std::string invoice = Form1b->Edit12->Text();
    if (isNewSheet() && !invoice.empty() && invoiceNumberInList(invoice)) {
        refuse(nullptr, Form1b->Edit12,
               "Invalid Input for Invoice Number, this Number is the same as an Existing Invoice Number");
        return false;
    }
    return true;
}

}  // namespace

std::string nameCharactersMessage(const std::string& field) {
    return "Invalid Input for " + field + " - No < > ' , \" : | \\ / ? * characters allowed";
}

bool checkjob() {
    for (const Check& check : headerChecks()) {
        if (!check.fails()) continue;
        refuse(check.page, check.focus, check.message);
        return false;
    }
    return listChecksPass();
}

}  // namespace jobs
