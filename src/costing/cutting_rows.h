#pragma once

#include "costing/finishing_rows.h"
#include "costing/tally_frame.h"

#include <set>
#include <string>

// What the cutting, folding and binding rows share: the messages of one tally call, the sheet
// thickness that the guillotine and the drill piles are built from, and the drilling cost of one
// run.
namespace costing {

// The messages of one tally call. They are shown only for an item whose results the call keeps
// (a result that is dropped shows nothing to correct), and a cause that many slots and runs meet
// (a setting that reads as 0, a binding gone from the settings) is told once per call.
class CallNotices {
public:
    CallNotices(const std::string& TallyMode, const CostRowRule& row, std::string rowName);

    // Ready for the runs of the item about to be priced.
    CallNotices& on(const ItemTexts& item);
    // As costing::zeroDivisor for the row: true when the divisor is 0.
    bool zeroDivisor(long double divisor, const std::string& what);
    // As costing::warnRemovedSetting.
    void removedSetting(const std::string& name, const std::string& kind);

private:
    bool tell(const std::string& key) { return kept_ && told_.insert(key).second; }

    std::string mode_;
    CostRowRule row_;
    std::string rowName_;
    bool kept_ = false;
    std::set<std::string> told_;
};

// Thickness in millimetres of one sheet of the stock: the last entry of the stock list of that
// name, or the first entry when the name is in none (a stock since removed from the settings is
// no error here). An empty stock list throws the list index error.
long double stockThickness(const std::string& stock);

// The drilling cost of one run: a set-up plus one charge per pass of the drill, a pass taking a
// pile no higher than TForm4.Edit159 (inches under imperial settings). The pile is every sheet of
// the run with its wastage, leaves and originals (a whole number), each sheet as thick as the
// stock. "0.00" unless the drill choice is exactly "Yes"; every input is converted whatever the
// choice. A drill height of 0 on a drilled run gives "0.00" and is told through `notices`.
std::string e_tally_13_c(const FinishingRun& run, const std::string& drill, const std::string& stock,
                         CallNotices& notices);

}  // namespace costing
