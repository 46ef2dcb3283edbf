#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
class TStringGrid;
}  // namespace forms

// "Search Quotes and Jobs": the criteria of a search of the job list; the settings read fills its user names.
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
};

extern TForm64* Form64;
