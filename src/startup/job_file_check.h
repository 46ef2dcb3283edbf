#pragma once

#include <string>

namespace forms {
class TComboBox;
}

// The valid-choice test behind every drop-down input check, and the test that a setting named by
// a job file still exists.
namespace startup {

// True when the text equals one of the combo's items exactly (same characters and case, nothing
// trimmed), or whatever the text is while the combo is disabled. Changes nothing.
bool checkcombo(const std::string& text, const forms::TComboBox& combo);

// The job-file check: true when the value is one of the combo's items, compared as checkcombo
// does; with the kind "Film" every "computer" in the value and in the items counts as "Computer".
// Otherwise errorreport1.er1 in the data folder is rewritten with the comparison (for each item
// "-", "|value|", "|item|"), the user is told that the file named by the main window's open
// dialog cannot load because the value has been removed from the kind's settings, a new empty
// job sheet is set up, and the answer is false. The report is a diagnostic: when it cannot be
// written the check still fails the same way.
bool checklist(const std::string& value, const std::string& kind, const forms::TComboBox& combo);

// "The file "<path>" cannot load." and the lines that name the removed value and its settings.
std::string removedSettingMessage(const std::string& path, const std::string& value, const std::string& kind);

}  // namespace startup
