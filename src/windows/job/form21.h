#pragma once

#include "forms/form.h"
#include "forms/types.h"
#include "windows/job/address_book.h"
#include "windows/main/grid_sort.h"

#include <array>
#include <vector>

namespace forms {
class TButton;
class TLabel;
class TPanel;
class TStringGrid;
}  // namespace forms

// The Address Book window, shown modally by the main window's "Address Book..." commands: the
// book that the address-book read fills and sorts by name, sorted again by its headings, edited
// through the contact dialog. "Close" saves it; closing it otherwise offers to discard the changes.
class TForm21 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm21(forms::TComponent* owner);

    void FormShow(forms::TObject* Sender);
    void FormClose(forms::TObject* Sender, forms::TCloseAction& Action);
    // The four headings; each sorts by its column, ascending and descending in turn.
    void Panel2Click(forms::TObject* Sender);
    void StringGrid1MouseUp(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void Button1Click(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void Button5Click(forms::TObject* Sender);
    // After "Close": saved, then read back.
    void OKroutine();
    // After the close box.
    void Cancelroutine();
    // Places the headings over the grid's columns.
    void res();
    // Grid, headings, hint and the edit buttons with contacts; the empty-book panel without.
    void showBookState();

    // The book itself; every write of addressbook.dat takes its rows.
    forms::TStringGrid* StringGrid1 = nullptr;
    // The book as last read, never shown: what discarding changes goes back to.
    forms::TStringGrid* StringGrid1a = nullptr;
    // "There are no current entries in the address book", instead of the grid.
    forms::TPanel* Panel1 = nullptr;
    forms::TPanel *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    // "Close": enabled when the last read took the lock, so that the book may be saved.
    forms::TButton* Button2 = nullptr;
    // "Cancel", never shown.
    forms::TButton* Button3 = nullptr;

    // Per heading column: the next click sorts ascending. All set at every show.
    std::array<bool, addressbook::kGridColumns> SortFlags{};
    // Set by every stored change since the window was shown.
    bool AddressBookChanged = false;

    // The contacts of addressbook.dat as this copy last read or wrote them: a contact in the file
    // but not here was saved by another user since, and a write keeps it.
    std::vector<addressbook::AddressBookRecord> StoredRecords;
    // The contact behind each entry of the main window's address list, in the list's order: the
    // list's commands find the contact's book row by it.
    std::vector<addressbook::AddressBookRecord> ListContacts;

private:
    void wire();
};

extern TForm21* Form21;
