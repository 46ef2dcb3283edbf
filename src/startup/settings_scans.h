#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {
class TListBox;
}

// The settings-in-use scans: before an item of a settings list is deleted, they find the saved
// jobs that still name it. Each entry operation empties Form63's grid, reads the job list
// DataFolder + "joblist3.dat" (no lock taken) record by record while Form62 shows the progress,
// and adds one row per job that uses the item: date raised, initiated by, job number, company,
// general description and "Quote", "Job" or "Both" after the kinds of slots the job has present.
// They answer true when at least one job uses the item.
//
// lineNumber is the file line of the examined field in quote slot 1 (see jobs/job_file_layout.h);
// the same field of quote slot k lies 417 (k - 1) lines further, of job slot k 2085 + 371 k lines
// further. The item is list.Items()[index], compared whole and with case.
//
// A stored job path is only ever followed inside the data folder: a path elsewhere is replaced by
// its file name joined to DataFolder. A record whose file is missing, a folder or a device is
// passed over. An unreadable job list or job file raises rtl::EInOutError; Form62 is closed on
// every way out.
namespace startup {

// One line per present item slot (press, film, packaging, plate size, binding, lamination roll).
bool insettings(int lineNumber, const forms::TListBox& list, int index);
// Three consecutive lines per present item slot (the outwork companies).
bool insettings4(int lineNumber, const forms::TListBox& list, int index);
// Five consecutive lines per present item slot (the custom processes).
bool insettings3(int lineNumber, const forms::TListBox& list, int index);
// Header line 21 (the delivery method) of every job, whatever its slots; lineNumber is unused.
bool insettingsonly(int lineNumber, const forms::TListBox& list, int index);

// The per-file readers of the scans above: true when the job file at path uses the item, and then
// its row has been added to Form63.StringGrid1.
bool insettings2(const std::string& path, int lineNumber, const forms::TListBox& list, int index);
bool insettings2b(const std::string& path, int lineNumber, const forms::TListBox& list, int index);
bool insettings2a(const std::string& path, int lineNumber, const forms::TListBox& list, int index);
bool insettings2only(const std::string& path, int lineNumber, const forms::TListBox& list, int index);

// The job file that a job-list record's stored path stands for, inside the data folder.
std::string scannedJobPath(const std::string& storedPath);

using SettingsScan = bool (*)(int lineNumber, const forms::TListBox& list, int index);

// The question of a delete command once its item may go: runs the scan, which fills Form63's grid
// and answers whether any job uses the item. When one does, Form63 shows the jobs under "Deleting
// Item: <item>" and the answer is its "Yes" (DeleteConfirmed); otherwise the plain question "Do you
// want to delete <item>?" (Yes, No). True only when the user agreed; a scan that fails throws
// before anything is asked.
bool confirmSettingsDelete(const std::string& item, const std::function<bool()>& scan);
// The same with one of the scans above for the list's item at index.
bool confirmSettingsDelete(SettingsScan scan, int lineNumber, const forms::TListBox& list, int index);

// The walk that every scan shares, for scans of their own: Form63's grid emptied, Form62 shown,
// then for each job-list record whose job file (inside the data folder) can be read, readFile is
// given that file's path. The progress moves after every record and is painted every few records,
// since the walk holds the GUI thread. True when readFile answered true for some file. An
// unreadable job list raises rtl::EInOutError; Form62 is closed on every way out.
bool scanJobList(const std::function<bool(const std::string& path)>& readFile);
// Lines 1 to count of a job file with the header and the wanted lines read; every other line
// reads as "" (lines past the file's end too). wanted holds line numbers in any order.
std::vector<std::string> scannedLines(const std::string& path, int count, const std::vector<int>& wanted);
// The same for a whole walk, keeping of the header only what scannedSlotPresent, scannedJobKind
// and addScannedRow read: the lines to keep are chosen once, and one set of lines serves every
// file in turn (only the kept lines are written, the others stay "").
class ScannedLines {
public:
    ScannedLines(int count, const std::vector<int>& wanted);
    // The lines of the file at path, valid until the next read.
    const std::vector<std::string>& read(const std::string& path);

private:
    // Runs of line numbers from 1 to count: a run kept, or a run skipped.
    struct Run {
        bool kept;
        int lines;
    };
    std::vector<Run> runs_;
    std::vector<std::string> lines_;
};
// Whether a slot (1 to 12) is present in such lines: its presence line trimmed is "TRUE".
bool scannedSlotPresent(const std::vector<std::string>& lines, int slotNumber);
// "Quote", "Job" or "Both" after the present slots of such lines; "" when none is present.
std::string scannedJobKind(const std::vector<std::string>& lines);
// A row for the job of such lines appended to Form63's grid, the last cell being kind.
void addScannedRow(const std::vector<std::string>& lines, const std::string& kind);

}  // namespace startup
