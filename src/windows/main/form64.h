#pragma once

#include "forms/form.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TStringGrid;
}  // namespace forms

// "Search Quotes and Jobs": finds quotes and jobs of every folder of the job list by number,
// invoice, initiator, folder, status, company, name, description, kind and two date ranges,
// lists them with their prices and totals by status, opens a found job and prints the list. Shown
// modally by the main window's Search menu, its search tool panel and link; each showing resets
// the criteria and re-reads the folder tree and the job list. The settings read fills its user
// names and each read of the job list its companies and names.
class TForm64 : public forms::TForm {
public:
    explicit TForm64(forms::TComponent* owner);

    // The initiated-by criterion: an empty item, then the user names.
    forms::TComboBox* ComboBox1 = nullptr;
    // The company and contact-name criteria: every company and name of the job list once, sorted;
    // each read of the list refills them.
    forms::TComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr;

    // Sets the selected rows' jobs of a job-list grid (the main window's, or this window's results)
    // to a status: 0 Work in Progress, 1 Done, 2 Invoiced, 3 Paid (jobs/job_list_commands.h).
    void updatestatus(forms::TStringGrid& grid, int status);

    // The results: 15 columns, row 0 fixed and blank.
    forms::TStringGrid* StringGrid1 = nullptr;
    // "Print List...": prepares "Print Table Options" for the results grid and shows it modally.
    void Button6Click(forms::TObject* Sender);

    // Search: the criteria under "Please enter any details to search for Jobs/Quotes:".
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    // "Job No:", "Invoice No:" (whole text) and "General Desc:".
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    // "Folder:", "Company:"/"Name:" above, "Job/Quote:" and "Job Status:".
    forms::TComboBox *ComboBox2 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr;

    // "Date Information:": four ranges, each a check box, day, month and year, and a hidden bound
    // holding a date key ("" while the range is off).
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox10 = nullptr,
                     *ComboBox11 = nullptr, *ComboBox12 = nullptr, *ComboBox13 = nullptr, *ComboBox14 = nullptr,
                     *ComboBox15 = nullptr, *ComboBox16 = nullptr, *ComboBox17 = nullptr, *ComboBox18 = nullptr;
    forms::TEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;

    // Counts and price totals by status: WIP, Done, Invoiced, Paid, All.
    forms::TLabel *Label11 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label17 = nullptr, *Label19 = nullptr,
                  *Label26 = nullptr, *Label27 = nullptr;
    forms::TLabel *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    forms::TLabel *Label20 = nullptr, *Label12 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label15 = nullptr;

    // The header panels over row 0 of the results, in column order (the last three columns have none).
    forms::TPanel *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr,
                  *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr, *Panel11 = nullptr, *Panel14 = nullptr,
                  *Panel15 = nullptr, *Panel12 = nullptr;
    // "Folder" keeps its own direction, not one of the main window's; the first click sorts ascending.
    bool FolderSortAscending = true;

    // "Search" and "Print List..." at the top; "Open...", "Print List..." and "Close" at the bottom.
    forms::TButton *Button4 = nullptr, *Button1 = nullptr, *Button18 = nullptr, *Button13 = nullptr,
                   *Button14 = nullptr;
    forms::TPopupMenu* PopupMenu1 = nullptr;
    forms::TMenuItem* OpenFile2 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void CheckBox1Click(forms::TObject* Sender);
    void CheckBox2Click(forms::TObject* Sender);
    void CheckBox3Click(forms::TObject* Sender);
    void CheckBox4Click(forms::TObject* Sender);
    void ComboBox7Change(forms::TObject* Sender);
    void ComboBox8Change(forms::TObject* Sender);
    void ComboBox9Change(forms::TObject* Sender);
    void ComboBox10Change(forms::TObject* Sender);
    void ComboBox11Change(forms::TObject* Sender);
    void ComboBox12Change(forms::TObject* Sender);
    void ComboBox13Change(forms::TObject* Sender);
    void ComboBox14Change(forms::TObject* Sender);
    void ComboBox15Change(forms::TObject* Sender);
    void ComboBox16Change(forms::TObject* Sender);
    void ComboBox17Change(forms::TObject* Sender);
    void ComboBox18Change(forms::TObject* Sender);
    void Panel3Click(forms::TObject* Sender);
    void Panel4Click(forms::TObject* Sender);
    void Panel5Click(forms::TObject* Sender);
    void Panel6Click(forms::TObject* Sender);
    void Panel7Click(forms::TObject* Sender);
    void Panel8Click(forms::TObject* Sender);
    void Panel9Click(forms::TObject* Sender);
    void Panel10Click(forms::TObject* Sender);
    void Panel11Click(forms::TObject* Sender);
    void Panel14Click(forms::TObject* Sender);
    void Panel15Click(forms::TObject* Sender);
    void Panel12Click(forms::TObject* Sender);
    void Button18Click(forms::TObject* Sender);
    void OpenFile2Click(forms::TObject* Sender);

    // Refills the day combo with "1" to the month's last day and brings the day inside the month.
    void altdate(forms::TComboBox* dayCombo, int day, int year, int month);

    // The results' column widths, in column order.
    static constexpr std::array<int, 15> kColumnWidths = {49, 40, 42, 60, 130, 112, 138, 68, 50, 101, 127, 65, 2, 2, 2};

private:
    void wire();
    void buildCriteria();
    void buildDateRanges();
    void buildTotals();
    void buildResults();

    // One date range: its box, day, month and year, its bound, and whether it is a From or an
    // Until range.
    struct DateRange {
        forms::TCheckBox* box;
        forms::TComboBox *day, *month, *year;
        forms::TEdit* bound;
        bool from;
    };
    DateRange range(int r) const;
    void dateBoxClicked(int r);
    void dateComboChanged(int r, bool dayChanged);
    void computeBound(const DateRange& range);
    // Places the header panels over their columns.
    void layHeaders();
    // A click on the header of a column shared with the main window's flag, or on "Folder".
    void sortBySharedHeader(const char* caption, int column, bool number);
};

extern TForm64* Form64;
