/*
 * Builds the Work In Progress window, connects its events and offers the date keys of the job
 * lists. A grid holds the jobs, seven clickable panels lie over its heading row, and a message
 * panel of the same size can take the grid's place. The constructor makes the controls first and
 * connects handlers last, since wire() dereferences them. The timestamp functions are static and
 * pass their work to the jobs functions of the same names.
 */
#include "windows/main/form6.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "windows/settings/form4.h"

#include <array>

TForm6* Form6 = nullptr;

namespace {

// The first seven widths add up to 678 of the grid's 685 pixels, which pushes the Filename and
// Timestamp columns to the right, out of the visible part.
constexpr std::array<int, jobs::kWipColumnCount> kColumnWidths = {140, 76, 85, 91, 111, 77, 98, 80, 80};
// Indexed by column up to jobs::kWipColumnCount, so it needs an entry for each column; a missing
// one would be read past the end.
constexpr const char* kHeadings[] = {"Date", "Init By",      "Job No.",  "Job Desc.", "Company",
                                     "Name", "Total Amount", "Filename", "Timestamp"};
// One caption for each heading panel, in column order. The last two columns have no panel and so
// no caption here.
constexpr const char* kHeadingCaptions[] = {
    "Finish Time and Date", "Init By", "Job No.", "Job Desc.", "Company", "Name", "Total Amount"};
constexpr forms::TColor kHeadingGrey = 0xF0F0F0;

}  // namespace

TForm6::TForm6(forms::TComponent* owner) : forms::TForm(owner, "TForm6", "Form6") {
    setCaption("Work In Progress");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 717, 424);
    const forms::layout::Builder ui(*this);

    Label84 = ui.label(this, "Label84", "Please click on any of the headings to sort the Jobs", 12, 12);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 12, 33, 685, 300);
    StringGrid1->setColCount(jobs::kWipColumnCount);
    // Row 0 is the fixed heading row; the second row leaves the grid a row that is not fixed even
    // when the list is empty.
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
                            forms::goColSizing | forms::goRowSelect);
    for (int c = 0; c < jobs::kWipColumnCount; ++c) {
        StringGrid1->setColWidths(c, kColumnWidths[static_cast<std::size_t>(c)]);
        StringGrid1->setCells(c, 0, kHeadings[c]);
    }
    // Has the grid's exact bounds, so making it visible covers the grid completely.
    Panel1 = ui.place<forms::TPanel>(this, "Panel1", 12, 33, 685, 300);
    Panel1->setBevelOuter(forms::TBevelCut::bvLowered);
    Panel1->setCaption("");
    Panel1->setVisible(false);
    // A child of Panel1, so it appears and disappears with it.
    Label3 = ui.label(Panel1, "Label3", "There are no current Work in Progress jobs to display", 200, 140);

    // Addresses of the member pointers, so the loop can fill the members in column order.
    forms::TPanel** panels[] = {&Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8};
    for (int i = 0; i < 7; ++i) {
        // The name is the index plus 2: i = 4 makes Panel6, captioned "Company", for column 4. The
        // bounds are the same for all seven until the headings are laid over their columns.
        forms::TPanel* p = ui.place<forms::TPanel>(this, "Panel" + std::to_string(i + 2), 15, 35, 80, 15);
        p->setCaption(kHeadingCaptions[i]);
        p->setBevelOuter(forms::TBevelCut::bvNone);
        // Opaque, in the grey of the grid's heading row, so that it covers the heading cell under it.
        p->setColor(kHeadingGrey);
        // Keeps the panel's column number, counted from 0, with the panel.
        p->setTag(i);
        *panels[i] = p;
    }

    Label2 = ui.label(this, "Label2", jobs::wipCountText(0), 12, 342);
    Label1 = ui.label(this, "Label1", "", 330, 342);
    Button1 = ui.button(this, "Button1", "Set to Done", 12, 380, 90);
    Button2 = ui.button(this, "Button2", "Print List", 110, 380, 90);
    Button4 = ui.button(this, "Button4", "OK", 536, 380);
    Button4->setModalResult(forms::mrOk);
    Button5 = ui.button(this, "Button5", "Cancel", 622, 380);
    Button5->setModalResult(forms::mrCancel);
    ListBox1 = create<forms::TListBox>("ListBox1");
    ListBox1->setVisible(false);
    PrintDialog1 = create<forms::TPrintDialog>("PrintDialog1");
    Timer1 = create<forms::TTimer>("Timer1");
    Timer1->setInterval(100);
    Timer1->setEnabled(false);
    res();
    wire();
}

void TForm6::wire() {
    OnShow = forms::handler(this, &TForm6::FormShow);
    OnHide = forms::handler(this, &TForm6::FormHide);
    Timer1->OnTimer = forms::handler(this, &TForm6::Timer1Timer);
    Button1->OnClick = forms::handler(this, &TForm6::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm6::Button2Click);
    Panel2->OnClick = forms::handler(this, &TForm6::Panel2Click);
    Panel3->OnClick = forms::handler(this, &TForm6::Panel3Click);
    Panel4->OnClick = forms::handler(this, &TForm6::Panel4Click);
    Panel5->OnClick = forms::handler(this, &TForm6::Panel5Click);
    Panel6->OnClick = forms::handler(this, &TForm6::Panel6Click);
    Panel7->OnClick = forms::handler(this, &TForm6::Panel7Click);
    Panel8->OnClick = forms::handler(this, &TForm6::Panel8Click);
}

jobs::DateKey TForm6::timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month,
                                std::uint16_t year) {
    return jobs::timestamp(hour, minute, day, month, year);
}

// The date order is read from the settings window on each call, so a changed setting counts from
// the next call on. Form4 must already exist, as it is dereferenced without a test.
jobs::DateKey TForm6::timestamp3(std::string_view text) {
    return jobs::timestamp3(text, jobs::dateOrderOf(Form4->ComboBox30->Text()));
}

jobs::DateKey TForm6::timestamp2(std::string_view text) { return jobs::timestamp2(text); }
