#pragma once

#include "jobs/job_file_format.h"

#include <string>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TMenuItem;
}  // namespace forms

// The open job sheet as the windows show it: the job window's header, notes, include boxes and
// item controls, the main window's item menu entries, and the slot store.
namespace jobs {

// The controls that stand for one item slot.
struct ItemControls {
    forms::TCheckBox* includeBox;
    forms::TButton* showButton;
    forms::TLabel* totalLabel;
    forms::TMenuItem* editMenuItem;
    // The item's printing totals: QTY 1 to 3 of a quote, the one run of a job.
    std::vector<forms::TEdit*> totals;
};
ItemControls itemControls(int slotNumber);

// A slot is present on the sheet exactly while its include box is ticked; the box is the one
// record of it.
bool slotPresent(int slotNumber);

// "Quellvane", "Digivane" or "Pressvane", by the edition that runs.
std::string EditionName();

// The open sheet as a job file stores it. Money fields are turned into money text here, so a
// field that holds no number throws EConvertError before anything is written.
JobFileSheet captureSheet();

// Puts a read and accepted sheet in place of the open one: header, notes, include boxes, all
// twelve slots, the item captions, lists, totals and menu entries, the delivery and courier
// fields, New Job/Reprint and the window captions, naming `path` as the sheet's file. The sheet
// counts as unchanged and saved afterwards.
void putSheetInPlace(const JobFileSheet& sheet, const std::string& path);

}  // namespace jobs
