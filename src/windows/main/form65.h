#pragma once

#include "forms/form.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TCheckBox;
class TGroupBox;
class TLabel;
class TPrintDialog;
class TStringGrid;
}  // namespace forms

// "Print Table Options": the columns of a grid to print as a table, shown modally by its opener
// (the search window's "Print List..."), which sets the grid, the captions and the texts first.
class TForm65 : public forms::TForm {
public:
    explicit TForm65(forms::TComponent* owner);

    forms::TGroupBox* GroupBox1 = nullptr;
    // Option k prints grid column k - 1 under the heading of its caption.
    forms::TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                     *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
                     *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
                     *CheckBox13 = nullptr;
    // Never shown: the title and the footer text of the table.
    forms::TLabel *sggtitle = nullptr, *footernote = nullptr;
    // "Print" and "Cancel".
    forms::TButton *Button2 = nullptr, *Button3 = nullptr;
    forms::TPrintDialog* PrintDialog1 = nullptr;
    // The grid printed; set by the opener before it shows the window.
    forms::TStringGrid* PrintTableGrid = nullptr;

    // The thirteen options in order.
    std::array<forms::TCheckBox*, 13> options() const;

    void Button2Click(forms::TObject* Sender);
    // Prints the grid's data rows with every column whose heading is not empty (jobs/job_table_print.h).
    void printjobs(forms::TStringGrid& grid, int fontSize, int amountColumn, const std::string& fontName,
                   const std::string& title, const std::string& footer, const std::array<std::string, 13>& headings);

private:
    void wire();
};

extern TForm65* Form65;
