/*
 * Ties the four total columns to the slot fields that feed them, and answers small questions about
 * slots, tax and lists for the totals. Controls come from jobs::SheetView at each call, so nothing
 * is cached here. Column and slot numbers checked in this code throw std::out_of_range when
 * outside their range.
 */
#include "costing/job_columns.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/strings.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <stdexcept>
#include <string>

namespace costing {

namespace {

// The position is the column number, so the job's entry must stay last to agree with kJobColumn.
const std::array<ColumnFields, kColumns> kColumnFields = {{
    {"ComboBox40", "Edit9", "Edit26", 'e'},
    {"ComboBox42", "Edit10", "Edit26b", 'f'},
    {"ComboBox43", "Edit11", "Edit26c", 'g'},
    {"ComboBox21", "Edit8", "Edit26d", 'c'},
}};

// Runs before the cast to size_t, which would turn a negative column into a huge index.
void requireColumn(int column) {
    if (column < 0 || column >= kColumns) throw std::out_of_range("job column " + std::to_string(column));
}

}  // namespace

JobColumn jobColumn(int column) { return jobs::SheetView::column(column); }

const ColumnFields& columnFields(int column) {
    requireColumn(column);
    return kColumnFields[static_cast<std::size_t>(column)];
}

OutworkLine outworkLine(int line) { return jobs::SheetView::outworkLine(line); }

forms::TCheckBox* includeBox(int slotNumber) {
    if (slotNumber < 1 || slotNumber > jobs::kSlotCount)
        throw std::out_of_range("slot number " + std::to_string(slotNumber));
    return jobs::SheetView::item(slotNumber).includeBox;
}

bool isIncluded(int slotNumber) { return includeBox(slotNumber)->Checked(); }

int firstSlotOf(int column) { return isQuoteColumn(column) ? 1 : jobs::kItemsPerKind + 1; }

TaxMode taxMode() {
    switch (startup::settings().taxSetting()) {
        case startup::TaxSetting::Including:
            return TaxMode::Including;
        case startup::TaxSetting::Excluding:
            return TaxMode::Excluding;
        case startup::TaxSetting::NotApplicable:
            return TaxMode::NotApplicable;
        case startup::TaxSetting::Unset:
            break;
    }
    return TaxMode::Unset;
}

// A rate of 10 gives 1.1, and -100 gives 0, the value withoutTax has to guard against.
long double jobTaxFactor() { return 1 + rtl::StrToFloat(jobs::SheetView::taxRate().Text()) / 100; }

// At a factor of 1.1, a gross of 110 gives 100.
long double withoutTax(long double gross, long double factor) { return factor == 0 ? 0 : gross / factor; }

bool warnZeroTaxFactor(long double factor) {
    if (factor != 0) return false;
    forms::MessageDlg("Warning: a Tax Rate for Job of -100% leaves no price before tax, so the amounts before "
                      "tax are taken as 0.00",
                      forms::TMsgDlgType::mtWarning, forms::mbOK);
    return true;
}

// An index of -1, as a list without a selection reports, gives the empty text.
std::string itemAt(const forms::TStringList& list, int index) {
    return index >= 0 && index < list.Count() ? list[index] : std::string();
}

}  // namespace costing
