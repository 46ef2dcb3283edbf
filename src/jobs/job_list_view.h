#pragma once

#include "rtl/file_system.h"

namespace forms {
class TLabel;
class TStringGrid;
class TTreeView;
}  // namespace forms

// The main window's job list as the job-list reads and commands use it: the index of every record,
// the folder tree, the grid, its two captions and the state of the list's reads and refresh
// timer. The values stay members and controls of TForm1, which owns them for the run; a
// MainJobList is a set of references into the main window that exists when mainJobList() is
// called: take it afresh, never keep it across a rebuilt application.
namespace jobs {

struct JobListIndex;

struct MainJobList {
    JobListIndex& index;
    forms::TTreeView& tree;       // tv_eg1
    forms::TStringGrid& grid;     // StringGrid1
    forms::TLabel& emptyNote;     // Label86, over the grid while the folder lists nothing
    forms::TLabel& folderTitle;   // Label88
    rtl::FileStamp& listSeen;     // JobListSeenStamp
    rtl::FileStamp& foldersSeen;  // FolderFileSeenStamp
    bool& readFaultShown;         // JobListReadFaultShown
    bool& tickRunning;            // TimerTickRunning
    bool& welcomeShown;           // WelcomeShown
    int& lastPointerY;            // LastPointerY
};
MainJobList mainJobList();

// The grid or the empty-list panel, and the list commands, set to match the grid (TForm1's
// setListState).
void setListState();
// The refresh timer's last step (TForm1a.res): the welcome window once, when the settings ask for
// it, and the header panels laid over the grid.
void res();

}  // namespace jobs
