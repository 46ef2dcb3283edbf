/*
 * Shows the contact grid as a picker and copies the chosen row into the job window's customer
 * fields. Four panels lie over the grid's header row and act as sort buttons, so their places
 * depend on the column widths and res has to run after the grid is set up. Each showing resets the
 * sort directions and sorts by name. The copy itself waits for OKroutine, which reads the grid's
 * selection, and both it and Cancel finish with the lock cleanup.
 */
#include "windows/job/form19.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <array>

TForm19* Form19 = nullptr;

namespace {

constexpr std::array<int, 4> kPickerWidths = {110, 110, 202, 76};
constexpr int kHeadingTop = 43;

constexpr forms::TColor kHeadingGrey = 0xF0F0F0;

}  // namespace

TForm19::TForm19(forms::TComponent* owner) : forms::TForm(owner, "TForm19", "Form19") {
    setCaption("Address Book");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 560, 400);

    const forms::layout::Builder ui(*this);
    Label1 =
        ui.label(this, "Label1", "Please select a contact from the list below, and press the \"OK\" button", 20, 16);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 18, 41, 520, 280);
    addressbook::setUpContactGrid(*StringGrid1, kPickerWidths);
    // Covers exactly the grid's rectangle; FormShow makes one of the two visible, never both.
    Panel1 = ui.place<forms::TPanel>(this, "Panel1", 18, 41, 520, 280);
    Panel1->setCaption("There are no current entries in the address book");
    Panel1->setBevelOuter(forms::TBevelCut::bvLowered);
    Panel1->setVisible(false);
    const char* const headings[] = {"Name", "Company", "Address", "Phone No."};
    forms::TPanel** panels[] = {&Panel2, &Panel3, &Panel4, &Panel5};
    // Left and width are provisional until res sets them, except Panel2's left, which stays at 20.
    // The tag is the grid column that Panel2Click sorts by, so Panel4 carries 2.
    for (int i = 0; i < 4; ++i) {
        *panels[i] = ui.place<forms::TPanel>(this, "Panel" + std::to_string(i + 2), 20, kHeadingTop, 100, 18);
        (*panels[i])->setCaption(headings[i]);
        (*panels[i])->setBevelOuter(forms::TBevelCut::bvNone);
        // Opaque, in the grey of the grid's header row, so that it covers the heading cell under it.
        (*panels[i])->setColor(kHeadingGrey);
        (*panels[i])->setTag(i);
    }
    Button1 = ui.button(this, "Button1", "OK", 382, 332);
    Button1->setModalResult(forms::mrOk);
    Button1->setDefault(true);
    Button3 = ui.button(this, "Button3", "Cancel", 463, 332);
    Button3->setModalResult(forms::mrCancel);
    Button3->setCancel(true);
    res();
    wire();
}

void TForm19::wire() {
    OnShow = forms::handler(this, &TForm19::FormShow);
    for (forms::TPanel* panel : {Panel2, Panel3, Panel4, Panel5})
        panel->OnClick = forms::handler(this, &TForm19::Panel2Click);
    StringGrid1->OnMouseUp = forms::handler(this, &TForm19::StringGrid1MouseUp);
    Button3->OnClick = forms::handler(this, &TForm19::Button3Click);
}

// Fits the headings to the current column widths. With 110, 110, 202 and 76, Panel2 is 103 wide,
// Panel3 starts at 130, Panel4 at 240 and Panel5 at 445, each a little narrower than its column so
// that the column edges stay uncovered.
void TForm19::res() {
    const int w0 = StringGrid1->ColWidths(0), w1 = StringGrid1->ColWidths(1), w2 = StringGrid1->ColWidths(2),
              w3 = StringGrid1->ColWidths(3);
    for (forms::TPanel* panel : {Panel2, Panel3, Panel4, Panel5}) panel->setTop(kHeadingTop);
    Panel2->setWidth(w0 - 7);
    Panel3->setLeft(w0 + 20);
    Panel3->setWidth(w1 - 10);
    Panel4->setLeft(w0 + w1 + 20);
    Panel4->setWidth(w2 - 10);
    Panel5->setLeft(w0 + w1 + w2 + 23);
    Panel5->setWidth(w3 - 10);
}

// The job window hid itself to open the picker; it comes back with it.
void TForm19::FormShow(forms::TObject*) {
    Form1b->Show();
    // The sort by name below does not touch these flags, so the first click on "Name" sorts
    // ascending again and the second descending.
    SortFlags.fill(true);
    // Row 0 holds the headings, so a single row means an empty book.
    const bool contacts = StringGrid1->RowCount() > 1;
    StringGrid1->setVisible(contacts);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Panel2, Panel3, Panel4, Panel5, Label1})
        c->setVisible(contacts);
    Panel1->setVisible(!contacts);
    Form1->SortStringGrids(*StringGrid1, addressbook::kNameColumn);
    res();
}

void TForm19::Panel2Click(forms::TObject* Sender) {
    const int column = static_cast<const forms::TComponent*>(Sender)->Tag();
    // A reference, so the flip at the end is kept for the next click. Each column remembers its
    // own direction: "Company" clicked once sorts descending next time, even after a click on
    // "Name" in between.
    bool& ascending = SortFlags[static_cast<std::size_t>(column)];
    if (ascending)
        SortStringGrids(*StringGrid1, column);
    else
        SortStringGrids2(*StringGrid1, column);
    ascending = !ascending;
}

void TForm19::StringGrid1MouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int X, int Y) {
    // Reached where the panels leave the header row uncovered. This sort is ascending each time
    // and leaves SortFlags alone.
    addressbook::sortbycolumn(*StringGrid1, X, Y);
}

void TForm19::Button3Click(forms::TObject*) { addressbook::lockCleanup(true); }

void TForm19::OKroutine() {
    const int row = StringGrid1->Selection().Top;
    // Row 0 is the heading row, so with an empty book nothing is copied and the customer fields
    // keep their text.
    if (row >= 1 && row < StringGrid1->RowCount()) {
        const addressbook::AddressBookRecord r = addressbook::recordOfRow(*StringGrid1, row);
        TForm1b& w = *Form1b;
        w.ComboBox10->setText(r.lines[0]);
        forms::TEdit* const edits[] = {w.Edit23, w.Edit1, w.Edit2, w.Edit3, w.Edit15, w.Edit20,
                                       w.Edit21, w.Edit4, w.Edit5, w.Edit6, w.Edit85};
        for (int i = 1; i < addressbook::kRecordLines; ++i) edits[i - 1]->setText(r.lines[static_cast<std::size_t>(i)]);
    }
    // Runs even when no row was copied, since the lock has to be dealt with on this way out too.
    addressbook::lockCleanup(true);
}
