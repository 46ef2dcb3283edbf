#pragma once

#include <array>
#include <string>

namespace startup {

// Columns 0 to 13 of the job-list grid as path.dat stores them; the grid shows columns 0 to 12
// and column 13 always keeps the grid's default width.
constexpr int kPathFileColumns = 14;
constexpr int kGridDefaultColumnWidth = 90;
// Widths of columns 0 to 12 for a path.dat line that is empty or missing.
constexpr std::array<int, 13> kDefaultColumnWidths = {49, 49, 42, 60, 108, 141, 99, 55, 40, 130, 177, 4, 4};

// The twelve report slots of the paperwork, slot N at index N - 1: a title "" is a free slot, a
// kind "#" a text report and any other kind a graphic one, the variable type "Use Quote
// Variables" or "Use Job Variables". No control shows them; settings.dat stores them.
struct ReportSlotTable {
    std::array<std::string, 12> ReportSlotTitle;
    std::array<std::string, 12> ReportSlotKind;
    std::array<std::string, 12> ReportVariableType;
};

// Cyan, Magenta, Yellow or Black: settled once a settings read found the colour in the ink list
// or the user gave its cost (cost empty when none was given).
struct ProcessColour {
    bool settled = false;
    std::string cost;
};

// The values that the whole program shares for one run. A new program starts from
// resetRunState(), so one test's run leaves nothing behind for the next.
struct RunState {
    // The configuration folder, without a final "/"; set by readpath.
    std::string ConfigFolder;
    // The folder of every data, job, template and lock file, always with a final "/".
    std::string DataFolder;
    std::string UserName;
    // True while the takers that honour it pass over a lock still held after their polls
    // without asking.
    bool QuietLocks = false;
    // False after the user declined to break a held lock; the commands that open an editor
    // consult it.
    bool ReadWriteMode = true;
    // Horizontal pixels per logical inch of the screen, recorded at start-up.
    int ScreenDpi = 96;
    // The Quellvane marker, read once at start-up.
    bool ResellerEdition = false;
    // Set by start-up once path.dat has been read; until then closing writes no path.dat.
    bool PathFileLoaded = false;
    // Widths of the job-list grid's columns as path.dat holds them.
    std::array<int, kPathFileColumns> JobListColumnWidths{};
    // Set by any change in the Settings Details or Cost Details window since its last read, so
    // that Cancel asks before discarding and OK knows there is something to re-price.
    bool SettingsChanged = false;
    // Set when the user picked another data folder in the Settings Details window; the folder the
    // program worked in until then is PreviousDataFolder (with a final "/").
    bool DataFolderChanged = false;
    std::string PreviousDataFolder;
    // True from the moment the data folder move starts, so that a second timer tick starts none.
    bool FolderMoveStarted = false;

    // Welcome, About and feedback windows.
    // The program file's version, read whenever a job sheet is set up.
    std::string ProgramVersion;

    // Settings that no control shows, read from and written to settings.dat with the rest.
    ReportSlotTable ReportSlots;
    std::array<ProcessColour, 4> ProcessColours{};

    // The report slot being created, modified or printed (1..12); 0 while a saved text paperwork
    // file is open in the View/Edit Report window, when no merge runs.
    int CurrentReportSlot = 0;
    // The editor that receives the next token of an Insert Variable dialog: "Tabsheet1" to
    // "Tabsheet10", set by the opener before the pick list is filled.
    std::string InsertVariableTarget;
};

RunState& run();
void resetRunState();

// The default widths of columns 0 to 12 followed by the grid's default width for column 13.
std::array<int, kPathFileColumns> defaultColumnWidths();

}  // namespace startup
