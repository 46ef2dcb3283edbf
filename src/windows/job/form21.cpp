/*
 * Shows the address book as a sortable grid and lets contacts be added, modified and deleted.
 * Edits go straight into the grid in memory and set AddressBookChanged; OKroutine then saves them,
 * or Cancelroutine settles whether they are dropped. Button2 being enabled doubles as the sign
 * that this copy may save, and both closing and cancelling test it. FormShow must run before
 * editing starts, as it clears the flag and resets the sort directions.
 */
#include "windows/job/form21.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/job/form19.h"
#include "windows/job/form20.h"
#include "windows/main/form1.h"

#include <array>

TForm21* Form21 = nullptr;

namespace {

constexpr std::array<int, 4> kBookWidths = {110, 102, 224, 100};
// Two pixels below the top of the grid, which is at 29, so the panels lie over its heading row.
constexpr int kHeadingTop = 31;
constexpr const char* kHint = "Please click on any of the headings to sort the Address Book details";

constexpr forms::TColor kHeadingGrey = 0xF0F0F0;

}  // namespace

TForm21::TForm21(forms::TComponent* owner) : forms::TForm(owner, "TForm21", "Form21") {
    setCaption("Address Book");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 600, 420);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", kHint, 12, 10);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 10, 29, 560, 290);
    addressbook::setUpContactGrid(*StringGrid1, kBookWidths);
    // Shares the grid's bounds because it takes the grid's place when the book is empty;
    // showBookState shows one or the other.
    Panel1 = ui.place<forms::TPanel>(this, "Panel1", 10, 29, 560, 290);
    Panel1->setCaption("There are no current entries in the address book");
    Panel1->setBevelOuter(forms::TBevelCut::bvLowered);
    Panel1->setVisible(false);
    const char* const headings[] = {"Name", "Company", "Address", "Phone No."};
    forms::TPanel** panels[] = {&Panel2, &Panel3, &Panel4, &Panel5};
    // The index serves as panel number and as column: i = 0 builds Panel2 with tag 0 for Name, i =
    // 3 builds Panel5 with tag 3 for Phone No. Panel2Click reads the tag as the grid column, so
    // the headings must keep the column order.
    for (int i = 0; i < 4; ++i) {
        *panels[i] = ui.place<forms::TPanel>(this, "Panel" + std::to_string(i + 2), 12, kHeadingTop, 100, 18);
        (*panels[i])->setCaption(headings[i]);
        (*panels[i])->setBevelOuter(forms::TBevelCut::bvNone);
        // Opaque, in the grey of the grid's header row, so that it covers the heading cell under it.
        (*panels[i])->setColor(kHeadingGrey);
        (*panels[i])->setTag(i);
    }

    // Never shown, so it keeps a grid's default place.
    StringGrid1a = create<forms::TStringGrid>("StringGrid1a");
    StringGrid1a->setVisible(false);
    addressbook::setUpContactGrid(*StringGrid1a, kBookWidths);

    Button1 = ui.button(this, "Button1", "Add Contact...", 10, 345, 100);
    Button4 = ui.button(this, "Button4", "Modify Contact...", 116, 345, 100);
    Button5 = ui.button(this, "Button5", "Delete Contact", 222, 345, 100);
    Button2 = ui.button(this, "Button2", "Close", 493, 345);
    Button2->setModalResult(forms::mrOk);
    Button3 = ui.button(this, "Button3", "Cancel", 412, 345);
    Button3->setModalResult(forms::mrCancel);
    Button3->setVisible(false);
    // Runs after the grid and the four panels exist, since it reads the column widths and moves
    // the panels.
    res();
    wire();
}

void TForm21::wire() {
    OnShow = forms::handler(this, &TForm21::FormShow);
    OnClose = forms::handler(this, &TForm21::FormClose);
    // One handler serves all four headings and tells them apart by their tag.
    for (forms::TPanel* panel : {Panel2, Panel3, Panel4, Panel5})
        panel->OnClick = forms::handler(this, &TForm21::Panel2Click);
    StringGrid1->OnMouseUp = forms::handler(this, &TForm21::StringGrid1MouseUp);
    Button1->OnClick = forms::handler(this, &TForm21::Button1Click);
    Button4->OnClick = forms::handler(this, &TForm21::Button4Click);
    Button5->OnClick = forms::handler(this, &TForm21::Button5Click);
}

// Lines the heading panels up with the grid columns, from the running sum of the widths plus a few
// pixels for borders. With widths of 110, 102, 224 and 100, Panel3 starts at 121, Panel4 at 225
// and Panel5 at 450. Panel2 keeps its left edge and only changes width.
void TForm21::res() {
    const int w0 = StringGrid1->ColWidths(0), w1 = StringGrid1->ColWidths(1), w2 = StringGrid1->ColWidths(2),
              w3 = StringGrid1->ColWidths(3);
    for (forms::TPanel* panel : {Panel2, Panel3, Panel4, Panel5}) panel->setTop(kHeadingTop);
    Panel2->setWidth(w0 - 7);
    Panel3->setLeft(w0 + 11);
    Panel3->setWidth(w1 - 10);
    Panel4->setLeft(w0 + w1 + 13);
    Panel4->setWidth(w2 - 10);
    Panel5->setLeft(w0 + w1 + w2 + 14);
    Panel5->setWidth(w3 - 10);
}

void TForm21::showBookState() {
    // The heading counts as a row, so a book with one contact has a RowCount of 2.
    const bool contacts = StringGrid1->RowCount() > 1;
    if (contacts) StringGrid1->setFixedRows(1);
    StringGrid1->setVisible(contacts);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Panel2, Panel3, Panel4, Panel5, Label1})
        c->setVisible(contacts);
    Panel1->setVisible(!contacts);
    // Modify and Delete need a row to work on; Add stays available, as it is the way out of an
    // empty book.
    Button4->setEnabled(contacts);
    Button5->setEnabled(contacts);
}

void TForm21::FormShow(forms::TObject*) {
    Form1->allpanels();
    // True makes the next click on a heading take the ascending branch, whatever was clicked in an
    // earlier showing.
    SortFlags.fill(true);
    Form1->setCursor(forms::TCursor::crDefault);
    // Cleared at each showing, or edits settled earlier would make Cancelroutine ask about them
    // again.
    AddressBookChanged = false;
    showBookState();
    Form1->SortStringGrids(*StringGrid1, addressbook::kNameColumn);
    Form1->SortStringGrids(*StringGrid1a, addressbook::kNameColumn);
    res();
}

// "Close" may save only while the last read holds the right to; a lock this copy left behind goes.
void TForm21::FormClose(forms::TObject*, forms::TCloseAction&) {
    if (Button2->Enabled()) addressbook::lockCleanup(false);
}

void TForm21::Panel2Click(forms::TObject* Sender) {
    const int column = static_cast<const forms::TComponent*>(Sender)->Tag();
    // A reference, so the flip at the end reaches the stored flag. Each column remembers its own
    // direction: the first click on Phone No. runs SortStringGrid, the second SortStringGrid2,
    // while the other headings keep their state.
    bool& ascending = SortFlags[static_cast<std::size_t>(column)];
    // The phone column goes through its own pair of sort routines, separate from the pair for the
    // text columns.
    const bool number = column == 3;
    if (ascending) {
        if (number)
            SortStringGrid(*StringGrid1, column);
        else
            SortStringGrids(*StringGrid1, column);
    } else {
        if (number)
            SortStringGrid2(*StringGrid1, column);
        else
            SortStringGrids2(*StringGrid1, column);
    }
    ascending = !ascending;
}

void TForm21::StringGrid1MouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int X, int Y) {
    addressbook::sortbycolumn(*StringGrid1, X, Y);
}

void TForm21::Button1Click(forms::TObject*) {
    // OKroutine runs only after the dialog's checks have passed, and may still turn the contact
    // down as a duplicate.
    if (Form20->openForAdd("form21")) Form20->OKroutine();
}

void TForm21::Button4Click(forms::TObject*) {
    const int row = StringGrid1->Selection().Top;
    // Row 0 is the heading and must not be opened as a contact.
    if (row < 1 || row >= StringGrid1->RowCount()) return;
    if (Form20->openForModify("form21", row)) Form20->OKroutine();
}

void TForm21::Button5Click(forms::TObject*) {
    const int row = StringGrid1->Selection().Top;
    if (row < 1 || row >= StringGrid1->RowCount()) return;
    // Any answer but Yes leaves both the book and AddressBookChanged as they were.
    if (forms::MessageDlg("Delete this contact?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return;
    addressbook::deleteBookRow(row);
    AddressBookChanged = true;
}

void TForm21::OKroutine() {
    // The order matters: sorting first gives Form19's grid the contacts by name, and saving comes
    // before the book is read again. The lock is dealt with last, once both are done.
    SortStringGrid(*StringGrid1, addressbook::kNameColumn);
    addressbook::copyGrid(*StringGrid1, *Form19->StringGrid1);
    Form1->saveaddressbook();
    Form1->addressbookread();
    addressbook::lockCleanup(true);
}

// Edits made while the book was read without its lock can never be saved: they are dropped, so
// that no later write (a job's save) stores them unasked.
void TForm21::Cancelroutine() {
    // With changes and the right to save, the user is asked: Yes drops the edits by restoring the
    // last read, while any other answer saves them through OKroutine rather than returning to the
    // window.
    if (AddressBookChanged && Button2->Enabled()) {
        if (forms::MessageDlg("Do you want to discard all changes to the Address Book?",
                              forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes) {
            addressbook::lockCleanup(false);
            addressbook::restoreLastRead();
        } else {
            OKroutine();
        }
    } else if (AddressBookChanged) {
        addressbook::restoreLastRead();
    } else if (Button2->Enabled()) {
        // Nothing was edited, so there is nothing to restore and only the lock needs attention.
        addressbook::lockCleanup(false);
    }
}
