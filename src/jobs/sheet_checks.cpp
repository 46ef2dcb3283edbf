/*
 * Decides whether the open job sheet may be saved and tells the user about the first thing that
 * stands in the way. checkjob builds a list of field checks and runs them in order; the first that
 * fails brings up its page, focuses its control and shows its message. Once the fields pass, the
 * list checks compare the job and invoice numbers with the job list and ask about a sheet without
 * items. On the way takeFreeNumberIfTaken may change the job number of a new sheet. The order of
 * the checks matters, as it decides which message the user meets first.
 */
#include "jobs/sheet_checks.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file_layout.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_record.h"
#include "jobs/job_number.h"
#include "jobs/save_commands.h"
#include "jobs/sheet_view.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/job_file_check.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jobs {
namespace {


// One rule of the sheet: fails gives true when the field is wrong. It reads the control when it is
// called, while message is fixed when the check is built. The page and focus pointers belong to
// the window and are not freed here.
struct Check {
    std::function<bool()> fails;
    forms::TTabSheet* page;
    forms::TWinControl* focus;
    std::string message;
};

bool isNumber(const forms::TControl* c) { return rtl::IsStrictNumber(c->Text()); }

// Decimal digits only: the job number and the phone are never written in hexadecimal.
bool isWholeNumber(const std::string& text) {
    // Blanks and one sign may lead, but nothing may follow the digits: " 12" and "+12" pass, while
    // "12 ", "+" and an empty text fail.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    // The loop proves digits but not size; the conversion is here for its result alone, so that a
    // number too long for 64 bits, such as twenty nines, is refused.
    std::int64_t value = 0;
    return rtl::TryStrToInt64(text, value);
}

// The two texts tested with this, the general description and the company, become parts of the
// file name that defaultFileName builds.
bool hasRefusedNameCharacter(const std::string& text) {
    return text.find_first_of("<>',\":|\\/?*.") != std::string::npos;
}

bool choiceFails(const forms::TComboBox* combo) { return !startup::checkcombo(combo->Text(), *combo); }

// Takes out the blanks and plus signs people type in phone numbers: "+12 345 678" becomes
// "12345678". Brackets and other separators stay in, so isWholeNumber then refuses them, as it
// does the empty text left by a phone of blanks alone.
std::string phoneDigits(const std::string& phone) {
    std::string out;
    for (char c : phone)
        if (c != ' ' && c != '+') out += c;
    return rtl::Trim(out);
}

void focusIfPossible(forms::TWinControl* control) {
    if (control->CanFocus()) control->SetFocus();
}

// The page is brought up before the focus moves, because a control on a hidden page cannot take
// it. The message comes last, with the field to correct already in view behind it. A null page
// leaves the user on the current one, which the list checks rely on.
void refuse(forms::TTabSheet* page, forms::TWinControl* focus, const std::string& message) {
    if (page) SheetView::pages().setActivePage(page);
    focusIfPossible(focus);
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
}

bool isNewSheet() { return SheetView::isNewSheet(); }

std::vector<Check> shippingLineChecks() {
    std::vector<Check> checks;
    for (int line = 1; line <= kSheetOutworkLines; ++line) {
        const SheetOutworkLine l = SheetView::outworkLine(line);
        forms::TEdit* cost = l.costs[kSheetJobColumn];
        // The lambda copies the cost pointer because l is gone when the loop moves on, long before
        // the check runs. The company name is copied into the message here too.
        checks.push_back({[cost] { return !isNumber(cost); }, &SheetView::shippingPage(), cost,
                          "Invalid Input for Shipping for " + l.company->Text()});
    }
    return checks;
}

std::vector<Check> runChecks() {
    std::vector<Check> checks;
    auto numberCheck = [](forms::TEdit* e, forms::TTabSheet* page, const std::string& message) {
        return Check{[e] { return !isNumber(e); }, page, e, message};
    };
    // Columns 0 to 2 are the quote runs, which the messages number from 1, so r = 0 reports "Quote
    // Run 1". The job sheet's column follows separately under its own wording.
    for (int r = 0; r < 3; ++r) {
        const SheetColumn c = SheetView::column(r);
        const std::string run = "Quote Run " + std::to_string(r + 1);
        checks.push_back(numberCheck(c.shipping, &SheetView::shippingPage(), "Invalid Input for Shipping for " + run));
        checks.push_back(
            numberCheck(c.adjustments, &SheetView::costingPage(), "Invalid Input for Adjustments for " + run));
        checks.push_back(numberCheck(c.discount, &SheetView::costingPage(), "Invalid Input for Discount for " + run));
    }
    const SheetColumn job = SheetView::column(kSheetJobColumn);
    checks.push_back(
        numberCheck(job.adjustments, &SheetView::costingPage(), "Invalid Input for Adjustments for Job Sheet Run"));
    checks.push_back(
        numberCheck(job.discount, &SheetView::costingPage(), "Invalid Input for Discount for Job Sheet Run"));
    checks.push_back(
        numberCheck(job.shipping, &SheetView::shippingPage(), "Invalid Input for Shipping for Job Sheet Run"));
    return checks;
}

std::vector<Check> headerChecks() {
    // Returns a check that holds the control's pointer, so the text is looked at when the check
    // runs and not while the list is being built.
    auto empty = [](forms::TControl* c) { return [c] { return c->Text().empty(); }; };
    // The finish date's choice is tested on a new sheet only, so an existing sheet can still be
    // saved with a date that checkcombo turns down.
    std::vector<Check> checks{
        {[] { return hasRefusedNameCharacter(SheetView::description().Text()); }, &SheetView::generalPage(),
         &SheetView::description(), nameCharactersMessage("General Description")},
        {[] { return hasRefusedNameCharacter(SheetView::company().Text()); }, &SheetView::generalPage(),
         &SheetView::company(), nameCharactersMessage("Company Name")},
        {[] { return choiceFails(&SheetView::finishTime()); }, &SheetView::moreDetailsPage(), &SheetView::finishTime(),
         "Invalid Input for Finish Time"},
        {[] { return choiceFails(&SheetView::finishDate()) && isNewSheet(); }, &SheetView::moreDetailsPage(),
         &SheetView::finishDate(), "Invalid Input for Finish Date"},
    };
    for (Check& c : shippingLineChecks()) checks.push_back(std::move(c));
    for (Check& c : runChecks()) checks.push_back(std::move(c));
    // An empty phone is tested before its digits: isWholeNumber refuses an empty text as well, and
    // in the other order the user would be told about wrong characters in a field left blank.
    const std::vector<Check> rest{
        {[] {
             // The placeholder is refused only while the destination's label is enabled. The last
             // check of this list is separate: it wants a valid destination choice when the
             // delivery is "Ship by Courier".
             return SheetView::destination().Text() == "Please Select..." && SheetView::destinationLabel().Enabled();
         },
         &SheetView::generalPage(), &SheetView::destination(), "Invalid Input for Destination"},
        {[] { return !isWholeNumber(SheetView::jobNumber().Text()); }, &SheetView::generalPage(),
         &SheetView::jobNumber(), "Invalid Input for Job No"},
        {empty(&SheetView::date()), &SheetView::generalPage(), &SheetView::date(), "Invalid Input for Date"},
        {empty(SheetView::column(kSheetJobColumn).price), &SheetView::generalPage(),
         SheetView::column(kSheetJobColumn).price, "Invalid Input for Price"},
        {empty(&SheetView::initiatedBy()), &SheetView::moreDetailsPage(), &SheetView::initiatedBy(),
         "Invalid Input for Init. By"},
        {empty(&SheetView::phone()), &SheetView::generalPage(), &SheetView::phone(), "Invalid Input for Phone"},
        {[] { return !isWholeNumber(phoneDigits(SheetView::phone().Text())); }, &SheetView::generalPage(),
         &SheetView::phone(), "Invalid Input for Phone, only numbers [0-9] allowed"},
        {[] { return SheetView::invoiceNumber().Text().empty() && startup::settings().invoiceNumberRequired(); },
         &SheetView::generalPage(), &SheetView::invoiceNumber(), "Invalid Input for Invoice No."},
        {[] { return SheetView::initiatedBy().Text() == "Please Select..."; }, &SheetView::moreDetailsPage(),
         &SheetView::initiatedBy(), "Invalid Input for Initiated By"},
        {[] { return !isNumber(&SheetView::taxRate()); }, &SheetView::moreDetailsPage(), &SheetView::taxRate(),
         "Invalid Input for Tax Rate"},
        {[] {
             // The comparison is exact, so "paid" or a status with a trailing blank is refused. A
             // new status has to be added here too, or sheets that carry it cannot be saved.
             const std::string s = SheetView::status().Text();
             return s != "Invoiced" && s != "Paid" && s != "Done" && s != "Pending" && s != "Work in Progress";
         },
         &SheetView::generalPage(), &SheetView::status(), "Invalid Input for Job Status"},
        // The job file keeps the first lines of the instructions only; more are refused rather than
        // dropped on saving.
        {[] { return SheetView::instructions().Lines().Count() > kNotesLineCount; }, &SheetView::moreDetailsPage(),
         &SheetView::instructions(),
         "Invalid Input for Extra Instructions: a job sheet keeps at most " + std::to_string(kNotesLineCount) +
             " lines of them"},
        {[] { return choiceFails(&SheetView::delivery()); }, &SheetView::generalPage(), &SheetView::delivery(),
         "Invalid Input for Delivery, please select an item from the Drop Down List"},
        {[] { return choiceFails(&SheetView::destination()) && SheetView::delivery().Text() == "Ship by Courier"; },
         &SheetView::generalPage(), &SheetView::destination(),
         "Invalid Input for Shipping Destination, please select an item from the Drop Down List"},
    };
    checks.insert(checks.end(), rest.begin(), rest.end());
    return checks;
}

bool invoiceNumberInList(const std::string& invoice) {
    bool found = false;
    JobListFile::read().forEachRecord([&](const JobListFile::Record& r) {
        // The invoice number is the record's fourth line, and the count guards records that are
        // shorter. found is overwritten for each record visited, so the result depends on the walk
        // ending once the callback returns false.
        found = r.count > 3 && rtl::TrimView(r.lines[3]) == invoice;
        return !found;
    });
    return found;
}

// The list checks keep the page the user is on; they only move the focus. A number handed to a
// new sheet that another copy saved since the save began moves on to a free one (the user is
// told), as it does before the checks: only a number the user chose is refused.
bool listChecksPass() {
    // This is the number before takeFreeNumberIfTaken can replace it. That happens on a new sheet
    // only, and the later use of the variable is for existing sheets, so the old text does no harm
    // there.
    const std::string number = SheetView::jobNumber().Text();
    if (isNewSheet() && jobNumberInList(number) && !takeFreeNumberIfTaken()) {
        refuse(nullptr, &SheetView::jobNumber(),
               "Invalid Input for Next Available Number, this Number is the same as an Existing Number");
        return false;
    }
    // An existing sheet's own record carries its number, so a plain search of the list would
    // refuse its every save. Only a record that names another file counts as a clash.
    if (!isNewSheet() &&
        jobNumberHeldByOtherFile(rtl::Trim(number), rtl::ExtractFileName(startup::sheetFileName()))) {
        refuse(nullptr, &SheetView::jobNumber(),
               "Invalid Input for Job No, this Number belongs to another Job in the Job List");
        return false;
    }
    // The question comes only when both item lists are empty, and an answer other than Yes stops
    // the save. Yes does not settle it: the invoice number below can still be refused.
    if (SheetView::itemList(true).Items().Count() == 0 && SheetView::itemList(false).Items().Count() == 0 &&
        forms::MessageDlg("You have no Items to be Printed added, do you still want to save this?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) {
        focusIfPossible(&SheetView::addButton(true));
        return false;
    }
    const std::string invoice = SheetView::invoiceNumber().Text();
    // An empty invoice number is left out because it would match a record whose invoice line is
    // blank. Existing sheets are left out because their own record would match.
    if (isNewSheet() && !invoice.empty() && invoiceNumberInList(invoice)) {
        refuse(nullptr, &SheetView::invoiceNumber(),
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
    // The list is built anew for each call, so its messages carry the company names now on the
    // sheet. The job list is searched only after these checks pass, when the job number is known
    // to be a whole number.
    for (const Check& check : headerChecks()) {
        if (!check.fails()) continue;
        refuse(check.page, check.focus, check.message);
        return false;
    }
    return listChecksPass();
}

}  // namespace jobs
