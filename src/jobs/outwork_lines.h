#pragma once

#include <string>

// The job window's eight outwork shipping lines as the item editors see them: an item's outwork
// company is entered into a free line while the item is edited, and what an editor changed there
// is put back when the edit is cancelled.
namespace jobs {

// Enters an outwork company into the job window's lines: nothing when a line already names it
// (exactly, lines 1 to 8); otherwise the first line whose company is "N.A." takes the name, its
// four costs are enabled and the line is priced (costing::oc1 to oc8, which end with the job
// totals). No free line: nothing happens. The other lines keep their companies and costs, so
// showing an item does not unprice the sheet's shipping.
void outship(const std::string& company);

// The eight lines as they stand (companies, enabled states, the 32 costs, their tax shares and
// the sheet's changed mark), taken each time an item editor is shown, before it enters its
// companies; a later keep replaces an earlier one.
void keepOutworkLines();
// Puts the kept lines back as they were and forgets them: the first step of an editor's Cancel,
// so that a Cancel answered "No" shows the editor again over the lines as they were, and it
// enters its companies afresh. The caller then runs the job totals. With nothing kept since the
// last restore, nothing changes.
void restoreOutworkLines();

}  // namespace jobs
