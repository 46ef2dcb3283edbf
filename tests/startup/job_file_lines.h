#pragma once

#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"

#include <string>
#include <vector>

namespace startup_test {

// A job file composed by the line table: header lines 1, 2, 4, 5, 11 and 21 carry the job's name
// so that a row shows which file it came from.
class JobFileLines {
public:
    explicit JobFileLines(const std::string& name) : lines_(jobs::kJobFileLineCount) {
        for (int l : {1, 2, 4, 5, 11}) set(l, name + " h" + std::to_string(l));
        for (int s = 1; s <= jobs::kSlotCount; ++s) set(jobs::presenceLine(s), "FALSE");
    }
    JobFileLines& set(int line, const std::string& text) {
        lines_[static_cast<std::size_t>(line - 1)] = text;
        return *this;
    }
    JobFileLines& present(int slot, const std::string& flag = "TRUE") { return set(jobs::presenceLine(slot), flag); }
    JobFileLines& field(int slot, const std::string& name, const std::string& text) {
        return set(jobs::fileLineOf(slot, name), text);
    }
    std::string bytes() const {
        std::string out;
        for (const std::string& l : lines_) out += l + "\r\n";
        return out;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace startup_test
