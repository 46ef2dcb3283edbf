#pragma once

#include <array>
#include <string>

namespace jobs {

class ItemSlot;

// Turning quote items into job items: quote slot k goes to job slot k (k = 1 to 6).
//
// The shared copy gives the job slot every field that both kinds hold as it stands: every text but
// the job quantity ComboBox21, the job price Edit8 and the cost cells, the average coverage and
// flags 1 to 9. The job slot keeps its own quantity, price, cost cells and costing flags (10 to 17).
void copySharedFields(const ItemSlot& quote, ItemSlot& job);
// The run copy gives the job run (column c) the quote run `run` (1 to 3): quantity, price,
// wastage, the three outwork costs and the run's cell of every stored cost row.
void copyRun(const ItemSlot& quote, ItemSlot& job, int run);

// What "Copy Quote Details Across to Job Sheets" chose: for quote item 1 to 6 the run (0 to 2) its
// job is to produce, or -1 to leave the job's run as it is; the adjustments and the discount for
// the job, "Please Select..." to leave them as they are.
struct QuoteCopyChoices {
    std::array<int, 6> runs{-1, -1, -1, -1, -1, -1};
    std::string adjustments;
    std::string discount;
};

// The copy, once the choices have passed their checks: slots, captions, include boxes, menu
// entries, costing rows and the job list follow the quote side, the lock question sets the copied
// items' costing mode, and the sheet is re-totalled. Job positions past the quote list's count end
// free, so that the used job positions stay 1 to M.
void copyQuotesToJobs(const QuoteCopyChoices& choices);

}  // namespace jobs
