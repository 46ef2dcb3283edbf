#pragma once

#include "forms/form.h"
#include "jobs/date_keys.h"
#include "jobs/wip_window.h"
#include "startup/lock_file.h"
#include "windows/main/grid_sort.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace forms {
class TButton;
class TLabel;
class TListBox;
class TPanel;
class TPrintDialog;
class TStringGrid;
class TTimer;
}  // namespace forms

// "Work In Progress": the jobs in progress as joblist.dat keeps them, shown modally by the main
// window's "Work In Progress..." and its "Pending" tool panel. The user sorts the list by its
// headings, prints it, and marks jobs done; OK writes the new state into both job lists and the
// done jobs' files (jobs/wip_window.h).
class TForm6 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm6(forms::TComponent* owner);

    // The date keys of the job lists (jobs/date_keys.h); timestamp3 reads a date text in the order
    // of the date-format setting.
    static jobs::DateKey timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month,
                                   std::uint16_t year);
    static jobs::DateKey timestamp3(std::string_view text);
    static jobs::DateKey timestamp2(std::string_view text);

    // "OK": enabled exactly while this copy holds joblist.lok for the window; the other takers of
    // joblist.lok enable it too.
    forms::TButton* Button4 = nullptr;

    // The list: nine columns (jobs::WipColumn), row 0 the headings under the heading panels.
    forms::TStringGrid* StringGrid1 = nullptr;
    // The headings "Finish Time and Date" to "Total Amount"; each click sorts by its column.
    forms::TPanel *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr,
                  *Panel7 = nullptr, *Panel8 = nullptr;
    // Shown in place of the grid when no job is in progress, with Label3 on it.
    forms::TPanel* Panel1 = nullptr;
    forms::TLabel *Label84 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    // "Set to Done", "Print List", "Cancel".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button5 = nullptr;
    // The done list, never shown: the stored paths of the jobs set to done since the list was read.
    forms::TListBox* ListBox1 = nullptr;
    forms::TPrintDialog* PrintDialog1 = nullptr;
    // Lays the headings over their columns every 100 ms while the window shows.
    forms::TTimer* Timer1 = nullptr;

    // A job has been set to done since the list was read.
    bool WipChanged = false;
    // joblist.lok, from the opening until OK or Cancel has finished.
    startup::LockGuard ListLock;
    // The rows of the done list's jobs as they were shown, in the done list's order: a job whose
    // own lock stays held at OK goes back into joblist.dat as it was.
    std::vector<jobs::WipRow> DoneRows;

    void FormShow(forms::TObject* Sender);
    void FormHide(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);
    void res();
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void Panel2Click(forms::TObject* Sender);
    void Panel3Click(forms::TObject* Sender);
    void Panel4Click(forms::TObject* Sender);
    void Panel5Click(forms::TObject* Sender);
    void Panel6Click(forms::TObject* Sender);
    void Panel7Click(forms::TObject* Sender);
    void Panel8Click(forms::TObject* Sender);
    void OKroutine();
    void Cancelroutine();
    // Prints the grid as the work-in-progress table (jobs/job_table_print.h).
    void printjobs();
    // Gives up joblist.lok; OK is then disabled.
    void releaseListLock();

private:
    void wire();
    void sortByHeading(int heading);
    // The rows shown, the labels and the enabled commands by the grid's rows and the lock.
    void showListState();
};

extern TForm6* Form6;
