#pragma once

#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A job file as values: the 240 header lines and the twelve item slots, apart from the windows
// that show them. Writing and reading a file go through this form, so a read can be checked as a
// whole before any window sees it.
namespace jobs {

struct JobFileSheet {
    JobFileSheet() : header(kHeaderLineCount) {}

    // Header lines 1 to 240 as the file holds them (element i is line i + 1).
    std::vector<std::string> header;
    std::array<ItemSlot, kSlotCount> slots;

    // The header line of a job window control, by its name.
    const std::string& headerValue(std::string_view control) const;
    // The slot's presence line reads exactly "TRUE".
    bool present(int slotNumber) const;
};

// The 4968 lines of the file, each ended by CR LF. A value that holds a CR would push every later
// value off its line, so each CR is stored as "%%%" (the form a slot note keeps its line breaks
// in); a Ctrl-Z, which would end the file for every reader, is left out.
std::string formatJobFile(const JobFileSheet& sheet);

// Reads a file's bytes by the data-file line rule (a missing line reads as empty). Header lines
// are kept as stored. Slot lines go into their fields with the reading rules of the item-slot
// blocks: the second ComboBox10 wins, flags are set only by "TRUE", the stored film name has
// "computer" made "Computer", the printing method "Work in Turn" becomes "Work and Turn", the
// docket-book paper type has "&" made "and", and the placeholder "FALSE" (in some fields also
// the empty line) of later-added fields gets a usable value. `metric` chooses the bleed
// placeholder "0" over "0.0".
JobFileSheet parseJobFile(std::string bytes, bool metric);

}  // namespace jobs
