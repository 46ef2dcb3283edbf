#pragma once

#include "costing/job_columns.h"

#include <array>
#include <string>

// The shipping of the job sheet's four columns, a step of the job sheet totals (est_tally).
namespace costing {

// The shipped weight in kilograms of each column over the included slots, with 3 percentage
// points of shipping wastage on top of each run's wastage. Every slot's four wastage texts are
// read first, included or not. A slot whose press is no longer among the Run Details window's
// press choices is left out after a warning that names the press; the other slots still count.
std::array<long double, kColumns> jobSheetWeights();

struct JobShipping {
    // "Shipping cost to Client:" of each column: the table price, "0.00" without one.
    std::array<std::string, kColumns> toClient;
    // "Yes" when a destination row named as the job's destination includes tax, else "No".
    std::string includeTax;
};

// Writes the Total Shipping of every column (TForm1b.Edit27, Edit28, Edit29, Edit43): the table
// price by the shipping method, with each column's discounted printing amount or weight, plus
// the column's eight outwork shipping costs; a delivery other than "Ship by Courier" takes the
// delivery cost instead of the table. A column whose Printing Total is "0.00" ships nothing.
JobShipping jobShipping(const std::array<long double, kColumns>& discounted);

}  // namespace costing
