#pragma once

#include "forms/form.h"
#include "windows/job/address_book.h"
#include "windows/main/grid_sort.h"

#include <vector>

namespace forms {
class TButton;
class TStringGrid;
}  // namespace forms

// The Address Book window: the book that the address-book read fills and sorts by name.
class TForm21 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm21(forms::TComponent* owner);

    // The book itself; every write of addressbook.dat takes its rows.
    forms::TStringGrid* StringGrid1 = nullptr;
    // The book as last read, never shown: what discarding changes goes back to.
    forms::TStringGrid* StringGrid1a = nullptr;
    // "Close": enabled when the last read took the lock, so that the book may be saved.
    forms::TButton* Button2 = nullptr;

    // The contacts of addressbook.dat as this copy last read or wrote them: a contact in the file
    // but not here was saved by another user since, and a write keeps it.
    std::vector<addressbook::AddressBookRecord> StoredRecords;
};

extern TForm21* Form21;
