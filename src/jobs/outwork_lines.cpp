/*
 * Enters an item's outwork company into the job window's shipping lines, and takes a snapshot of
 * those lines that can be put back later. The snapshot is a single shared value, so
 * keepOutworkLines has to run before outship if restoreOutworkLines is to undo what outship
 * entered.
 */
#include "jobs/outwork_lines.h"

#include "costing/job_columns.h"
#include "costing/outwork_shipping.h"
#include "forms/std_controls.h"
#include "startup/run_flags_view.h"

#include <array>
#include <cstddef>
#include <optional>

namespace jobs {

namespace {

struct KeptLine {
    std::string company;
    bool companyEnabled = false;
    std::array<std::string, costing::kColumns> costs;
    std::array<bool, costing::kColumns> costsEnabled{};
};

struct KeptLines {
    std::array<KeptLine, costing::kOutworkLines> lines;
    std::array<std::array<long double, costing::kColumns>, costing::kOutworkLines> taxShares{};
    bool sheetModified = false;
};

// One editor is open at a time, so one set of kept lines serves both.
std::optional<KeptLines>& kept() {
    // Empty until the first keep and again after each restore; restoreOutworkLines tests for that.
    static std::optional<KeptLines> lines;
    return lines;
}

}  // namespace

void outship(const std::string& company) {
    for (int line = 1; line <= costing::kOutworkLines; ++line)
        if (costing::outworkLine(line).company->Text() == company) return;
    for (int line = 1; line <= costing::kOutworkLines; ++line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        if (l.company->Text() != "N.A.") continue;
        l.company->setText(company);
        for (forms::TEdit* cost : l.costs) cost->setEnabled(true);
        costing::priceOutworkLine(line);
        return;
    }
}

void keepOutworkLines() {
    KeptLines k;
    for (int line = 1; line <= costing::kOutworkLines; ++line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        KeptLine& kl = k.lines[static_cast<std::size_t>(line - 1)];
        kl.company = l.company->Text();
        kl.companyEnabled = l.company->Enabled();
        for (std::size_t c = 0; c < l.costs.size(); ++c) {
            kl.costs[c] = l.costs[c]->Text();
            kl.costsEnabled[c] = l.costs[c]->Enabled();
        }
    }
    k.taxShares = startup::runFlags().OutworkTaxShares;
    k.sheetModified = startup::runFlags().JobSheetModified;
    kept() = k;
}

// Writing a cost marks the sheet changed through the line's change handler; the lines end as they
// were, so the mark does too.
void restoreOutworkLines() {
    if (!kept()) return;
    // Copied out first, because the reset destroys the kept value.
    const KeptLines k = *kept();
    kept().reset();
    for (int line = 1; line <= costing::kOutworkLines; ++line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        const KeptLine& kl = k.lines[static_cast<std::size_t>(line - 1)];
        l.company->setText(kl.company);
        l.company->setEnabled(kl.companyEnabled);
        for (std::size_t c = 0; c < l.costs.size(); ++c) {
            l.costs[c]->setText(kl.costs[c]);
            l.costs[c]->setEnabled(kl.costsEnabled[c]);
        }
    }
    // These go back after the loop; put back earlier, the changed mark would be set again by the
    // cost texts written above.
    startup::runFlags().OutworkTaxShares = k.taxShares;
    startup::runFlags().JobSheetModified = k.sheetModified;
}

}  // namespace jobs
