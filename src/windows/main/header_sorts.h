#pragma once

#include "windows/main/grid_sort.h"

#include <array>
#include <span>
#include <string_view>

// The column headers of the job list and the direction of their next sort. Each of the main
// window's 13 headers owns one flag of TForm1::HeaderSortFlags; the headers of the Work In Progress
// and search windows share those flags, so a sort there also turns the direction of the next sort on
// the main window's header that owns the flag, and the other way about.
namespace headersort {

inline constexpr int kHeaderCount = 13;
using Flags = std::array<bool, kHeaderCount>;

// A header of the main window: its caption, the grid column it sorts and how that column compares.
struct MainHeader {
    std::string_view caption;
    int column;
    gridsort::Key key;
};

// In flag order: header j owns flag j. "Date" and "Finish" sort by the hidden key columns 11 and 12.
inline constexpr std::array<MainHeader, kHeaderCount> kMainHeaders{{
    {"Date", 11, gridsort::Key::Number},
    {"Init By", 1, gridsort::Key::Text},
    {"Job No.", 2, gridsort::Key::Number},
    {"Invoice No.", 3, gridsort::Key::Number},
    {"Company", 4, gridsort::Key::Text},
    {"Name", 5, gridsort::Key::Text},
    {"General Desc", 6, gridsort::Key::Text},
    {"Job/Quote", 7, gridsort::Key::Text},
    {"Status", 8, gridsort::Key::Text},
    {"Finish", 12, gridsort::Key::Number},
    {"Filename", 10, gridsort::Key::Text},
    {"Timestamp 1", 11, gridsort::Key::Number},
    {"Timestamp 2", 12, gridsort::Key::Number},
}};

// A header of another window and the main window's flag it uses.
struct SharedHeader {
    std::string_view caption;
    int flag;
};

inline constexpr std::array<SharedHeader, 7> kWorkInProgressHeaders{{
    {"Finish Time and Date", 0},
    {"Init By", 1},
    {"Job No.", 2},
    {"Job Desc.", 3},
    {"Company", 4},
    {"Name", 5},
    {"Total Amount", 6},
}};

// The search window's "Folder" header has a flag of its own and is not in this table.
inline constexpr std::array<SharedHeader, 11> kSearchHeaders{{
    {"Date", 0},
    {"Init By", 1},
    {"Job No.", 2},
    {"Invoice No.", 3},
    {"Company", 4},
    {"Name", 5},
    {"General Desc", 6},
    {"Job/Quote", 7},
    {"Status", 8},
    {"Finish", 9},
    {"Job Cost", 11},
}};

// The flag a window's header uses; -1 for a caption the table does not hold.
int flagOf(std::span<const SharedHeader> headers, std::string_view caption);

// The direction of a click on a header with this flag, turned for the click after it: a set flag
// sorts ascending and is cleared, a clear one sorts descending and is set. Start-up sets every flag,
// so the first click on any header sorts ascending.
gridsort::Order nextOrder(Flags& flags, int flag);

// A click on main header j: sorts the job-list grid by the header's column in the flag's direction.
void sortByHeader(forms::TStringGrid& grid, Flags& flags, int header);

}  // namespace headersort
