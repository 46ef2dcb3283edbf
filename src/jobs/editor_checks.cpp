#include "jobs/editor_checks.h"

namespace jobs {

bool isPlaceholder(const std::string&) { return false; }
bool isValidChoice(const std::string&, const forms::TComboBox&) { return true; }
bool hasListSelection(const forms::TComboBox&) { return true; }
bool isWholeNumber(const std::string&) { return true; }
bool isNumber(const std::string&) { return true; }
void ManualCostingNote(const forms::TForm&) {}
void RemovedSettingNote(const std::string&) {}

const std::string& editorMessage(std::string_view) {
    static const std::string none;
    return none;
}

int PressIndex(const std::string&, bool) { return 0; }
int getindex(const forms::TComboBox&) { return -1; }
int getindex2(const std::string&, const forms::TComboBox&) { return -1; }

}  // namespace jobs
