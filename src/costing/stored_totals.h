#pragma once

// The totals of the stored item slots, after the cost tallies have rewritten their cells.
namespace costing {

// For every quantity column of every slot (Quote 1 to 6 with columns e, f and g, then Job 1 to 6
// with column c), present or not and whatever its quantity or costing mode: the Total Cost (row
// 14) is the sum of the 23 component rows times (1 + mark-up / 100), unrounded until it is
// written as money text, and the column's price field (Edit9, Edit10, Edit11 or Edit8) receives
// the same text. A column's cells are all read before either field is written, so a cell that is
// not a number (rtl::EConvertError) stops the run with that column and every later one untouched
// and never leaves a row 14 and its price apart.
void estr_ext();

}  // namespace costing
