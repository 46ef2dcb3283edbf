#pragma once

#include "jobs/sheet_view.h"

#include <array>
#include <string>

namespace forms {
class TCheckBox;
class TComboBox;
class TEdit;
class TStringList;
}  // namespace forms

// The four quantity columns of the job window's totals, in the order quote run 1, 2, 3 (the slot
// cost columns e, f, g) and the job run (column c). startup::RunFlags::OutworkTaxShares keeps the same order.
namespace costing {

constexpr int kColumns = jobs::kSheetColumns;
constexpr int kJobColumn = 3;
constexpr int kOutworkLines = jobs::kSheetOutworkLines;

// The job window's controls of one column, read afresh from the window at each call.
using JobColumn = jobs::SheetColumn;
JobColumn jobColumn(int column);

// The slot fields of a column: its quantity, its price (the Total Cost of row 14 as the item
// editor mirrors it), its wastage and its cost column letter.
struct ColumnFields {
    const char* quantity;
    const char* price;
    const char* wastage;
    char costColumn;
};
const ColumnFields& columnFields(int column);

inline bool isQuoteColumn(int column) { return column != kJobColumn; }

// Outwork shipping line 1 to 8: its company and its costs in the four columns.
using OutworkLine = jobs::SheetOutworkLine;
OutworkLine outworkLine(int line);

// The job window's include box of slot 1 to 12; a slot counts in the totals while it is ticked.
forms::TCheckBox* includeBox(int slotNumber);
bool isIncluded(int slotNumber);
// The slots whose column this is: quote slots 1 to 6 for the runs, job slots 7 to 12 for the job.
int firstSlotOf(int column);

// The tax mode of the Settings Details window; Unset while none of its three buttons is selected.
enum class TaxMode { Including, Excluding, NotApplicable, Unset };
TaxMode taxMode();

// The job's tax rate (TForm1b.Edit22) as the factor 1 + rate / 100; a rate that is not a number
// throws rtl::EConvertError.
long double jobTaxFactor();
// A price that includes tax at the factor, without it. A factor of 0 (a rate of -100 %) leaves
// no amount before tax: the result is 0. warnZeroTaxFactor tells the user so, and answers whether
// it did.
long double withoutTax(long double gross, long double factor);
bool warnZeroTaxFactor(long double factor);

// Item `index` of a list, or "" outside it.
std::string itemAt(const forms::TStringList& list, int index);

}  // namespace costing
