#pragma once

// The totals of the open job sheet in the job window (TForm1b), from the stored item slots and
// the include boxes. A text that is not a number throws rtl::EConvertError and ends the run with
// what was written before it.
namespace costing {

// The job sheet totals: the open editor's totals first, then the price fields of runs whose
// quantity is "0" set to "0.00" in every slot, the new-plate counts, Printing Totals and per-item
// cells, the discounted amounts, the shipping, the excluding-tax, tax and total rows by the tax
// mode, the tax notes and the copies on the General and Shipping Cost Details tabs. Each outwork
// shipping line enters the tax split once, net (costs including tax) or gross (costs excluding
// tax) of its own tax share.
void est_tally();

// The new-plate counts (TForm1b.ComboBox8, ComboBox6) and the Printing Totals of the quote runs
// (from the slots' Edit9, Edit10, Edit11) and of the job run (from Edit_c14), each followed by the
// per-item cells of the included slots; cells of slots not included keep their texts.
void cost_tally();

// The same figures from chosen job fields: the job run's total sums `jobPriceField` and its
// per-item cells copy `jobItemField`; the job plates are counted only with `jobPlates`.
void refreshPrintingTotals(const char* jobPriceField, const char* jobItemField, bool jobPlates);

}  // namespace costing
