#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TComboBox;
class TListBox;
class TStringGrid;
}  // namespace forms

// A hidden window that is never shown; it carries routines that several parts of the program use.
class TForm1a : public forms::TForm {
public:
    explicit TForm1a(forms::TComponent* owner);

    // The refresh timer's layout step: the welcome window once per run while the settings ask for
    // it, then the job list's header panels over the grid's columns.
    void res();

    // The line-end repair (startup::fixfile).
    void fixfile(const std::string& path);
    // The Digivane relabelling of the windows (startup::rdsetup).
    void rdsetup();
    // The valid-choice test and the job-file check (startup/job_file_check.h).
    bool checkcombo(const std::string& text, const forms::TComboBox& combo);
    bool checklist(const std::string& value, const std::string& kind, const forms::TComboBox& combo);
    // The settings-in-use scans (startup/settings_scans.h).
    bool insettings(int lineNumber, const forms::TListBox& list, int index);
    bool insettings4(int lineNumber, const forms::TListBox& list, int index);
    bool insettings3(int lineNumber, const forms::TListBox& list, int index);
    bool insettingsonly(int lineNumber, const forms::TListBox& list, int index);

    // The print modes of the wide-format press last priced (costing::e_tally_6_e): names, costing
    // methods, costs, and "name, cost per method" lines.
    forms::TListBox *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox4 = nullptr, *ListBox5 = nullptr;

    // Job list: deletes the selected rows' jobs of the grid for good (jobs/job_list_commands.h).
    void deletefiles(forms::TStringGrid& grid);
};

extern TForm1a* Form1a;
