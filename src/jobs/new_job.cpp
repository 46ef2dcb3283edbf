#include "jobs/new_job.h"

#include "costing/job_totals.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"
#include "jobs/item_slot.h"
#include "jobs/job_dates.h"
#include "jobs/job_file.h"
#include "jobs/job_sheet.h"
#include "jobs/new_job_number.h"
#include "jobs/sheet_view.h"
#include "jobs/tax_captions.h"
#include "startup/apply_settings.h"
#include "startup/main_window_view.h"
#include "startup/program_version.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"

#include <exception>
#include <string>
#include <vector>

namespace jobs {

namespace {

const char* const kFinishTime = "5.00pm";
const char* const kPleaseSelect = "Please Select...";
const char* const kCourier = "Ship by Courier";
// A new sheet is work in progress and new work until its items say otherwise; the sheet opened
// before must not lend it its status.
const char* const kNewSheetStatus = "Work in Progress";
const char* const kNewSheetWork = "New Job";

void setTexts(const std::vector<std::string>& names, const std::string& text) {
    for (const std::string& name : names) SheetView::control(name).setText(text);
}

// Total Shipping, Total Shipping Cost, Adjustments, Discount (%), Total (excl tax), Tax and Total
// of quote runs 1 to 3 and the job run.
void zeroRunTotals() {
    setTexts({"Edit27", "Edit28", "Edit29", "Edit43", "Edit27a", "Edit28a", "Edit29a", "Edit43a", "Edit30", "Edit31",
              "Edit32", "Edit44", "Edit33", "Edit34", "Edit35",  "Edit45",  "Edit49",  "Edit51",  "Edit52", "Edit48",
              "Edit36", "Edit37", "Edit38", "Edit46", "Edit39",  "Edit40",  "Edit41",  "Edit47"},
             "0.00");
}

// The boxes' click handlers run but do not re-total: a total of the sheet being dropped would read
// whatever it holds, and a bad text left in an adjustment by a refused exit would stop the reset
// at its first box.
void untickItems() {
    const bool retally = startup::runFlags().RetallyEnabled;
    startup::runFlags().RetallyEnabled = false;
    for (int s = 1; s <= kSlotCount; ++s) itemControls(s).includeBox->setChecked(false);
    startup::runFlags().RetallyEnabled = retally;
}

// A slot button showing its default caption marks its slot as free for the item editors.
void freeItemSlots() {
    for (int s = 1; s <= kSlotCount; ++s) {
        const ItemControls c = itemControls(s);
        const std::string item = std::to_string(itemNumber(s));
        const std::string kind = isQuoteSlot(s) ? "Quote " : "Job ";
        c.includeBox->setCaption(kind + item);
        c.editMenuItem->setCaption("Edit " + kind + item + "...");
        c.editMenuItem->setVisible(false);
        c.showButton->setCaption("Show " + kind + item + "...");
        c.totalLabel->setCaption(item + ".");
        c.showButton->setEnabled(true);
    }
}

// Price details, the Printing Total of each run and the 24 per-item printing totals.
void zeroPrices() {
    setTexts({"Edit16", "Edit17", "Edit18", "Edit19", "Edit24", "Edit25", "Edit26", "Edit42"}, "0.00");
    for (int n = 86; n <= 109; ++n) SheetView::control("Edit" + std::to_string(n)).setText("0.00");
}

void clearCustomer() {
    setTexts({"Edit12", "Edit23", "Edit1", "Edit2", "Edit3", "Edit15", "Edit20", "Edit21", "Edit4", "Edit5", "Edit6"},
             "");
    SheetView::quotePlates().setText("0");
    SheetView::jobPlates().setText("0");
    SheetView::title().setText("");
    SheetView::destination().setText(kPleaseSelect);
}

// The destination field serves a courier delivery only; its label asks for it only where the
// shipping method prices by destination.
void applyDeliveryFields() {
    const std::string method = SheetView::delivery().Text();
    const bool other = method == "Other";
    SheetView::deliveryOther().setEnabled(other);
    SheetView::deliveryOtherLabel().setEnabled(other);
    const bool courier = method == kCourier;
    SheetView::destinationLabel().setCaption(courier && shippingByDestination() ? "Shipping Destination:"
                                                                                : "Shipping Destination *:");
    enableDestination(courier);
    if (!courier) SheetView::destination().setText(kPleaseSelect);
}

void applyUntitledCaptions() {
    const std::string edition = EditionName();
    SheetView::window().setCaption("Job/Quote Details - [Untitled]");
    forms::Application->setTitle(edition);
    startup::run().ProgramVersion = startup::GetFileVersion(startup::programFile());
    startup::setMainCaption(edition + " - [Untitled]");
}

}  // namespace

void newjobsetup() {
    SheetView::finishTime().setText(kFinishTime);
    writeHeaderDates();
    incrr_read();
}

// The job window is reset in place, so a closed job window always holds a fresh sheet. The
// outwork tax shares start at nothing: the sheet's outwork lines all read "0.00". A next job
// number that cannot be read is reported only once the reset is whole, so the window never keeps
// the caption of the sheet before. The fresh sheet is totalled once, at the end, when every input
// the totals read holds its new value.
void newjob() {
    SheetView::itemList(true).Clear();
    SheetView::itemList(false).Clear();
    untickItems();
    startup::runFlags().UnsavedNewSheet = true;
    startup::runFlags().AskFileNameOnSave = true;
    sheetFileSeen() = {};
    SheetView::description().setText("");
    SheetView::status().setText(kNewSheetStatus);
    SheetView::newOrReprint().setText(kNewSheetWork);
    SheetView::finishTime().setText(kFinishTime);
    writeHeaderDates();
    tblres();
    zeroRunTotals();
    freeItemSlots();
    zeroPrices();
    clearCustomer();
    startup::runFlags().OutworkTaxShares = {};
    startup::settingsread();
    startup::applysettings();
    startup::runFlags().JobSheetModified = false;
    std::exception_ptr numberFault;
    try {
        incrr_read();
    } catch (const std::exception&) {
        numberFault = std::current_exception();
    }
    applyDeliveryFields();
    applyUntitledCaptions();
    SheetView::showPage(SheetView::generalPage());
    costing::est_tally();
    if (numberFault) std::rethrow_exception(numberFault);
}

}  // namespace jobs
