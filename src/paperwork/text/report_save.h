#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class TRichEdit;
}

// One save of a report into its slot, while other copies of the program may be adding reports to
// the same data folder: the text report editor, the wizard's Finish and the graphic designer all
// save through it.
namespace paperwork {

struct ReportToSave {
    int slot = 0;        // CurrentReportSlot when the editor opened
    bool isNew = false;  // the slot's edit entry was not in the Reports menu when the editor opened
    std::string kind;    // "#" for a text report, "Y" for a graphic one
    // For a report that was not new: the title its slot held when the editor opened (slotTitle), or
    // when the editor last saved it. Unset, the slot is not checked again.
    std::optional<std::string> titleAtOpen;
    std::string title;   // the report's name, as the Reports menu shows it
    std::string type;    // ReportVariableType
};

// Under the cost/settings lock (startup::saveSettingsChange), settings.dat is read afresh; a new
// report whose slot another user took meanwhile moves on to the next free slot, with a message; a
// report that was not new, whose slot no longer holds titleAtOpen (another user deleted or moved
// it), is written there only when the user answers Yes to slotChangedQuestion.
// writeFiles(slot) then writes the report's files for the slot it is given; returning false (after
// telling the user) stops the save with nothing registered. Only then is the slot registered
// (registerReportSlot with the title and type given), its kind stored and
// settings.dat written. Returns the slot saved in, or 0 when nothing was saved; CurrentReportSlot
// names the slot saved in.
int saveReport(const ReportToSave& report, const std::function<bool(int slot)>& writeFiles);

// The title that settings.dat gave the slot when it was last read; "" for a free slot or a number
// outside 1 to 12.
std::string slotTitle(int slot);

// The slot's entries in the Reports menu made visible and named after the title ("<title>..." and
// "Print/Edit <title>..."), and its title and type in the slot table with the kind "#"; nothing
// for a slot outside 1 to 12.
void registerReportSlot(int slot, const std::string& title, const std::string& type);

extern const char* const kNoMoreReportsText;
// The question before a report replaces what its slot holds now: "" when another user deleted it.
std::string slotChangedQuestion(int slot, const std::string& titleNow);
// "Another user has added a report in slot N; this report is saved as slot M."
std::string movedReportText(int takenSlot, int savedSlot);

// One band of a text report: the file it goes to and the editor that holds it.
struct BandToWrite {
    std::string path;
    forms::TRichEdit* editor;
};

// Writes the bands as Rich Text, all or none: each to a scratch file beside its own, renamed over
// it once every band is written. A failure shows an error box that names the file and leaves the
// old bands; false then.
bool writeReportBands(const std::vector<BandToWrite>& bands);

}  // namespace paperwork
