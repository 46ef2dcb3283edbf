#pragma once

#include <array>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TTabSheet;
}  // namespace forms

// The job window (Job/Quote Details) as the subsystems reach it: its header, customer, delivery,
// item lists, totals, tax and outwork shipping lines, each by what it holds. The window's controls
// stay the model: every accessor gives the window's own control, looked up afresh at each call,
// so a value written through the view is the value the window shows.
namespace jobs {

constexpr int kSheetColumns = 4;       // quote runs 1 to 3, then the job run
constexpr int kSheetOutworkLines = 8;  // outwork shipping lines 1 to 8
constexpr int kSheetJobColumn = kSheetColumns - 1;

// The totals controls of one column ("Costing Details", "Price Details:", "Shipping Cost Details").
struct SheetColumn {
    forms::TEdit* printingTotal = nullptr;                    // "Printing Total:"
    forms::TEdit* adjustments = nullptr;                      // "Adjustments:"
    forms::TEdit* discount = nullptr;                         // "Discount (%):"
    forms::TEdit* shipping = nullptr;                         // "Total Shipping:"
    forms::TEdit* excludingTax = nullptr;                     // "Total (excl tax):"
    forms::TEdit* tax = nullptr;                              // "Tax:"
    forms::TEdit* total = nullptr;                            // "Total:"
    forms::TEdit* price = nullptr;                            // "Price Details:" on the General tab
    forms::TEdit* toClient = nullptr;                         // "Shipping cost to Client:"
    forms::TEdit* shippingCopy = nullptr;                     // "Total Shipping Cost:"
    std::array<forms::TEdit*, 6> items{};                     // per-item printing totals of items 1 to 6
    std::array<forms::TEdit*, kSheetOutworkLines> outwork{};  // the column's cost of lines 1 to 8
};

// One outwork shipping line: its company and its costs in the four columns.
struct SheetOutworkLine {
    forms::TComboBox* company = nullptr;
    std::array<forms::TEdit*, kSheetColumns> costs{};
};

// The job window's controls of one item slot: its include box and show button ("More Details",
// beyond the narrowed window), the caption of its printing-total row and its printing totals (QTY 1
// to 3 of a quote, the one run of a job).
struct SheetItem {
    forms::TCheckBox* includeBox = nullptr;
    forms::TButton* showButton = nullptr;
    forms::TLabel* totalLabel = nullptr;
    std::vector<forms::TEdit*> totals;
};

// The captions of the "Total (excl tax):", "Tax:" and "Total:" rows of one side of "Costing Details".
struct SheetTaxCaptions {
    forms::TLabel* excludingTax = nullptr;
    forms::TLabel* tax = nullptr;
    forms::TLabel* total = nullptr;
};

class SheetView {
public:
    // The window itself: its caption, showing, closing and focus.
    static forms::TForm& window();

    // The pages, and a page brought to the front.
    static forms::TPageControl& pages();
    static forms::TTabSheet& generalPage();      // "General"
    static forms::TTabSheet& moreDetailsPage();  // "More Details"
    static forms::TTabSheet& costingPage();      // "Costing Details"
    static forms::TTabSheet& shippingPage();     // "Shipping Cost Details"
    static void showPage(forms::TTabSheet& page);

    // The header control of that name, as the job file's header lines and the new sheet's defaults
    // name them; a name the window does not hold throws std::logic_error.
    static forms::TControl& control(const std::string& name);

    // The hidden origin holder: "new" until the sheet is read from or written to its file, then
    // "existing".
    static bool isNewSheet();
    static void setNewSheet(bool isNew);
    // The hidden holder of the installation's country code.
    static forms::TLabel& countryCode();

    // "General:".
    static forms::TEdit& description();    // "General Description:"
    static forms::TEdit& jobNumber();      // "Job No.  :"
    static forms::TComboBox& status();     // "Job Status:"
    static forms::TLabel& invoiceLabel();  // "Invoice No.:"
    static forms::TEdit& invoiceNumber();
    static forms::TEdit& date();  // "Date   :", set by the date picker only

    // "Name and Address Details:".
    static forms::TComboBox& title();
    static forms::TEdit& firstName();
    static forms::TEdit& surname();
    static forms::TEdit& company();  // "Company Name:"
    static forms::TEdit& phone();
    static forms::TEdit& email();
    static forms::TLabel& vatNumberLabel();  // "VAT No. (SA Only):"
    static forms::TEdit& vatNumber();
    static forms::TCheckBox& saveToAddressBook();  // "Save Details to Address Book if New Contact"

    // "Items to be printed:": the quote or job list and its Add..., Edit... and Delete buttons, and
    // "Copy Details from Quotes to Job Sheets...".
    static forms::TListBox& itemList(bool quote);
    static forms::TButton& addButton(bool quote);
    static forms::TButton& editButton(bool quote);
    static forms::TButton& deleteButton(bool quote);
    static forms::TButton& copyButton();
    // Slot 1 to 12: Quote 1 to 6, then Job 1 to 6.
    static SheetItem item(int slotNumber);

    // "Delivery:".
    static forms::TComboBox& delivery();         // "Delivery:"
    static forms::TLabel& deliveryOtherLabel();  // "Delivery Other:"
    static forms::TEdit& deliveryOther();
    static forms::TLabel& deliveryCostLabel();  // "Delivery Cost:"
    static forms::TEdit& deliveryCost();
    static forms::TLabel& destinationLabel();  // "Shipping Destination *:"
    static forms::TComboBox& destination();

    // "More Details:" and "More Delivery Details:".
    static forms::TGroupBox& moreDetailsGroup();
    static forms::TComboBox& newOrReprint();  // "New Job/Reprint:"
    static forms::TEdit& taxRate();           // "Tax Rate for Job (%): "
    static forms::TComboBox& initiatedBy();   // "Initiated By   :"
    static forms::TLabel& quotePlatesLabel();
    static forms::TComboBox& quotePlates();  // "No. of New Plates for Quotes:"
    static forms::TLabel& jobPlatesLabel();
    static forms::TComboBox& jobPlates();    // "No. of New Plates for Jobs:"
    static forms::TComboBox& keepSamples();  // "Keep Samples:"
    static forms::TComboBox& payment();      // "Payment:"
    static forms::TComboBox& finishTime();   // "Finish:", the time
    static forms::TComboBox& finishDate();   // "Finish:", the date list that takes any text
    static forms::TEdit& timeToPrint();      // hidden: the finish time, a blank and the finish date
    static forms::TMemo& instructions();     // "Extra Instructions:"
    // The two tax notes under the "More Details" groups.
    static forms::TLabel& taxNoteName();
    static forms::TLabel& taxNoteRate();

    // "Costing Details": a column's controls, the captions of the tax rows of the quote runs or of
    // the job run, and the notes: the tax note and the two shipping tax notes.
    static SheetColumn column(int column);
    static SheetTaxCaptions taxCaptions(bool job);
    static forms::TLabel& taxNote();
    static forms::TLabel& printingTaxNote();
    static forms::TLabel& shippingTaxNote();

    // "Shipping Cost Details": outwork line 1 to 8.
    static SheetOutworkLine outworkLine(int line);

    // "Address Line 1:" to "Address Line 4:", the fax and the "Notes:" of "More Delivery Details:".
    static forms::TEdit& addressLine(int line);
    static forms::TEdit& fax();
    static forms::TEdit& notes();
};

// The small windows the sheet's commands write into besides the job window.
// "Next Available Number": the number it shows.
forms::TEdit& nextNumberField();
// "Work In Progress": its OK, enabled again once a save or a status change has rewritten the list.
void enableWipOk();

}  // namespace jobs
