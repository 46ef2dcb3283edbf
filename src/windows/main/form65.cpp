/*
 * Lets the user tick the grid columns to print and hands the grid, the headings and the texts to
 * the table printer. The constructor leaves the boxes and the two hidden labels blank; the opener
 * fills them and sets the grid before showing the window. On Print the same controls are read
 * back, and an empty heading stands for a column left out.
 */
#include "windows/main/form65.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/job_table_print.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

TForm65* Form65 = nullptr;

TForm65::TForm65(forms::TComponent* owner) : forms::TForm(owner, "TForm65", "Form65") {
    setCaption("Print Table Options");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 302);
    const forms::layout::Builder ui(*this);

    GroupBox1 = ui.group(this, "GroupBox1", "Columns to be Printed:", 12, 10, 298, 232);
    // Holds the addresses of the fields, so the loop can store each new box in its own member. The
    // order must match options(), where the index is the grid column.
    forms::TCheckBox** boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3,  &CheckBox4,  &CheckBox5,  &CheckBox6, &CheckBox7,
                                  &CheckBox8, &CheckBox9, &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13};
    // Two columns of options, seven on the left and six on the right.
    for (int k = 0; k < 13; ++k)
        *boxes[k] =
            ui.check(GroupBox1, "CheckBox" + std::to_string(k + 1), "", k < 7 ? 14 : 154, 22 + 29 * (k % 7), 130);
    // This label and the next only carry text from the opener to Button2Click, so they stay hidden
    // under the buttons' row.
    sggtitle = ui.label(this, "sggtitle", "", 12, 250);
    sggtitle->setVisible(false);
    footernote = ui.label(this, "footernote", "", 12, 268);
    footernote->setVisible(false);
    Button2 = ui.button(this, "Button2", "Print", 148, 258);
    Button3 = ui.button(this, "Button3", "Cancel", 234, 258);
    // Cancel needs no handler, as its modal result closes the window.
    Button3->setModalResult(forms::mrCancel);
    PrintDialog1 = create<forms::TPrintDialog>("PrintDialog1");
    wire();
}

void TForm65::wire() { Button2->OnClick = forms::handler(this, &TForm65::Button2Click); }

std::array<forms::TCheckBox*, 13> TForm65::options() const {
    return {CheckBox1, CheckBox2, CheckBox3,  CheckBox4,  CheckBox5,  CheckBox6, CheckBox7,
            CheckBox8, CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13};
}

// The window closes after the click whether the print dialog was accepted or not.
void TForm65::Button2Click(forms::TObject*) {
    // Headings start empty and only ticked boxes fill theirs. With the search window's defaults,
    // headings[0] becomes "Date" while headings[5], for "Name", stays empty and that column is
    // skipped.
    std::array<std::string, 13> headings;
    const auto boxes = options();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (boxes[k]->Checked()) headings[k] = boxes[k]->Caption();
    forms::Printer().Title = sggtitle->Caption();
    // Execute comes first, so the print dialog appears even when no grid is set, and then nothing
    // is printed. The font size and name come from Form4, whose Edit6 must hold a whole number.
    // Column 11, counted from 0, is the amount column, "Job Cost" in the search results.
    if (PrintDialog1->Execute() && PrintTableGrid)
        printjobs(*PrintTableGrid, rtl::StrToInt(Form4->Edit6->Text()), 11, Form4->ComboBox29->Text(),
                  sggtitle->Caption(), footernote->Caption(), headings);
    setModalResult(forms::mrOk);
}

void TForm65::printjobs(forms::TStringGrid& grid, int fontSize, int amountColumn, const std::string& fontName,
                        const std::string& title, const std::string& footer,
                        const std::array<std::string, 13>& headings) {
    jobs::printChosenColumns(grid, fontSize, amountColumn, fontName, title, footer, headings);
}
