/*
 * Turns the six quote slots into job slots: first the fields both kinds hold alike, then the
 * chosen run's values moved into the job's own run, with captions, include boxes and the job list
 * brought into line around them. copyQuotesToJobs drives the pass, while copySharedFields and
 * copyRun work only on the two slots they are given. The order matters: the run copy replaces some
 * fields of the shared copy, changed boxes re-total the sheet, and surplus job positions are freed
 * after the copies that filled them.
 */
#include "jobs/quote_copy.h"

#include "costing/item_cells.h"
#include "costing/job_totals.h"
#include "costing/outwork_shipping.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_lists.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_view.h"

#include <array>
#include <string>
#include <vector>

namespace jobs {

namespace {

constexpr const char* kPleaseSelect = "Please Select...";
// Flags 10 to 17: the costing radios of both kinds.
constexpr std::size_t kFirstCostingFlag = 9;

// A cost cell's name is "Edit_", a column letter and a row key, so seven characters is the least;
// the length test also keeps name[5] and substr(6) in range. "Edit26b" is long enough but fails on
// the prefix, so it counts as an ordinary field.
bool isCostCell(const std::string& name) {
    if (name.size() < 7 || name.compare(0, 5, "Edit_") != 0) return false;
    if (costing::CostCells::kColumns.find(name[5]) == std::string_view::npos) return false;
    return costing::CostCells::rowIndex(std::string_view(name).substr(6)) >= 0;
}

// Positions of the fields that the shared copy moves.
const std::vector<int>& sharedFields() {
    // Built once, on the first call. Positions serve both slots, since every slot uses the one
    // list of field names.
    static const std::vector<int> fields = [] {
        std::vector<int> out;
        const std::vector<std::string>& names = ItemSlot::fieldNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& n = names[i];
            if (isCostCell(n)) continue;
            if (static_cast<int>(i) == ItemSlot::fieldIndex("Edit8") ||
                static_cast<int>(i) == ItemSlot::fieldIndex("ComboBox21"))
                continue;
            out.push_back(static_cast<int>(i));
        }
        return out;
    }();
    return fields;
}

// One run's fields; the cost cells follow from the column letter.
struct RunColumn {
    char cells;
    std::array<const char*, 6> fields;  // quantity, price, wastage, outwork costs 1 to 3
};
// Entries pair with kJobRun's by position, so all four rows must keep the same field order.
constexpr RunColumn kQuoteRuns[3] = {
    {'e', {"ComboBox40", "Edit9", "Edit26", "Edit20", "Edit21", "Edit22"}},
    {'f', {"ComboBox42", "Edit10", "Edit26b", "Edit29", "Edit30", "Edit34"}},
    {'g', {"ComboBox43", "Edit11", "Edit26c", "Edit32", "Edit31", "Edit36"}},
};
constexpr RunColumn kJobRun = {'c', {"ComboBox21", "Edit8", "Edit26d", "Edit35", "Edit33", "Edit37"}};

std::string cellName(char column, std::string_view key) { return "Edit_" + std::string(1, column) + std::string(key); }

// Overwrites from the front and adds what is lacking, but never shortens the job list;
// freeJobPositionsPast cuts the tail. With 3 quotes and 5 jobs, entries 0 to 2 are replaced and 3
// and 4 remain until then.
void copyLists() {
    const forms::TStringList& quotes = SheetView::itemList(true).Items();
    forms::TStringList& jobs = SheetView::itemList(false).Items();
    for (int i = 0; i < quotes.Count(); ++i) {
        if (i < jobs.Count())
            jobs.setStrings(i, quotes[i]);
        else
            jobs.Add(quotes[i]);
    }
}

// Job positions past the quote list's count held items that the shared copy has just overwritten
// with free quote slots' fields; they become free, as a delete leaves a position.
void freeJobPositionsPast(int count) {
    forms::TStringList& jobs = SheetView::itemList(false).Items();
    while (jobs.Count() > count) jobs.Delete(jobs.Count() - 1);
    // List entries count from 0 but positions from 1: a count of 4 keeps entries 0 to 3 and frees
    // positions 5 and 6.
    for (int k = count + 1; k <= kItemsPerKind; ++k) {
        const int s = SlotNumber(false, k);
        const ItemControls c = itemControls(s);
        c.showButton->setCaption(freeCaption(s));
        c.includeBox->setCaption("Job " + std::to_string(k));
        c.totalLabel->setCaption(std::to_string(k) + ".");
        c.totals[0]->setText("0.00");
        c.editMenuItem->setVisible(false);
    }
}

// Each pair of radios is written as opposites, so exactly one of the two is set. Positions without
// a quote item are passed over on both sides.
void setCostingMode(bool locked) {
    for (int k = 1; k <= kItemsPerKind; ++k) {
        if (!slotPresent(SlotNumber(true, k))) continue;
        ItemSlot& quote = slotStore().slot(SlotNumber(true, k));
        ItemSlot& job = slotStore().slot(SlotNumber(false, k));
        quote.setFlag("RadioButton1", !locked);
        quote.setFlag("RadioButton2", locked);
        job.setFlag("RadioButton7", !locked);
        job.setFlag("RadioButton8", locked);
    }
}

void priceOutworkLines() {
    for (void (*line)() : {costing::oc1, costing::oc2, costing::oc3, costing::oc4, costing::oc5, costing::oc6,
                           costing::oc7, costing::oc8})
        line();
}

}  // namespace

void copySharedFields(const ItemSlot& quote, ItemSlot& job) {
    for (int i : sharedFields()) job.setText(i, quote.text(i));
    job.SpinEdit1 = quote.SpinEdit1;
    // Flags counts from 0, so indexes 0 to 8 are flags 1 to 9.
    for (std::size_t f = 0; f < kFirstCostingFlag; ++f) job.Flags[f] = quote.Flags[f];
}

// The run is not checked here and must be 1 to 3. Run 2, for example, sends Edit10 to Edit8,
// Edit29 to Edit35 and the cells of column f to column c.
void copyRun(const ItemSlot& quote, ItemSlot& job, int run) {
    const RunColumn& from = kQuoteRuns[run - 1];
    for (std::size_t i = 0; i < kJobRun.fields.size(); ++i) job.setText(kJobRun.fields[i], quote.text(from.fields[i]));
    for (std::string_view key : costing::CostCells::kRowKeys) {
        const int target = ItemSlot::fieldIndex(cellName(kJobRun.cells, key));
        if (target < 0) continue;  // the cost price is never stored
        job.setText(target, quote.text(cellName(from.cells, key)));
    }
}

void copyQuotesToJobs(const QuoteCopyChoices& choices) {
    SheetView::editButton(false).setEnabled(true);
    SheetView::deleteButton(false).setEnabled(true);
    for (int k = 1; k <= kItemsPerKind; ++k)
        itemControls(SlotNumber(false, k))
            .editMenuItem->setVisible(itemControls(SlotNumber(true, k)).editMenuItem->Visible());
    for (int k = 1; k <= kItemsPerKind; ++k)
        itemControls(SlotNumber(false, k))
            .editMenuItem->setCaption(itemControls(SlotNumber(true, k)).editMenuItem->Caption());
    for (int k = 1; k <= kItemsPerKind; ++k)
        itemControls(SlotNumber(false, k))
            .totalLabel->setCaption(itemControls(SlotNumber(true, k)).totalLabel->Caption());

    for (int k = 1; k <= kItemsPerKind; ++k)
        copySharedFields(slotStore().slot(SlotNumber(true, k)), slotStore().slot(SlotNumber(false, k)));
    // Has to follow the shared copy, which also writes Edit26d, Edit35, Edit33 and Edit37; in the
    // other order the chosen run's wastage and outwork costs would be overwritten.
    for (int k = 1; k <= kItemsPerKind; ++k) {
        const int picked = choices.runs[static_cast<std::size_t>(k - 1)];
        if (picked < 0) continue;
        const int run = picked + 1;
        // A choice of 1 takes the quote's totals[1] and copies run 2; the job has one run, so its
        // total is always totals[0].
        itemControls(SlotNumber(false, k))
            .totals[0]
            ->setText(itemControls(SlotNumber(true, k)).totals[static_cast<std::size_t>(picked)]->Text());
        copyRun(slotStore().slot(SlotNumber(true, k)), slotStore().slot(SlotNumber(false, k)), run);
    }
    // Set before the include boxes change, so that a re-total started by a box already finds the
    // new adjustments and discount.
    const SheetColumn job = SheetView::column(kSheetJobColumn);
    if (choices.adjustments != kPleaseSelect) job.adjustments->setText(choices.adjustments);
    if (choices.discount != kPleaseSelect) job.discount->setText(choices.discount);

    // A box that changes runs its click handler, which re-totals the sheet.
    for (int k = 1; k <= kItemsPerKind; ++k)
        itemControls(SlotNumber(false, k)).includeBox->setChecked(slotPresent(SlotNumber(true, k)));
    for (int k = 1; k <= kItemsPerKind; ++k) {
        const int quote = SlotNumber(true, k);
        // A free quote slot's button shows a default caption worded for quotes, which would not
        // mark a job slot as free.
        if (positionFree(quote)) continue;
        const ItemControls from = itemControls(quote);
        const ItemControls to = itemControls(SlotNumber(false, k));
        to.showButton->setCaption(from.showButton->Caption());
        to.includeBox->setCaption(from.includeBox->Caption());
    }

    const int answer = forms::MessageDlg("Would you like to lock the costing details",
                                         forms::TMsgDlgType::mtConfirmation, forms::mbYesNo);
    // A box closed without an answer leaves every item's costing mode as it was.
    if (answer == forms::mrYes || answer == forms::mrNo) setCostingMode(answer == forms::mrYes);

    priceOutworkLines();
    costing::est_tally();
    copyLists();
    freeJobPositionsPast(SheetView::itemList(true).Items().Count());
    forms::TForm& sheet = SheetView::window();
    // A hidden or disabled window cannot take the focus, so the form is asked first.
    if (sheet.CanFocus()) sheet.SetFocus();
}

}  // namespace jobs
