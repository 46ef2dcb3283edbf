#pragma once

#include "forms/form.h"
#include "windows/main/grid_sort.h"

namespace forms {
class TStringGrid;
}  // namespace forms

// "Address Book" as the customer picker of the job window; the address-book read fills its grid
// with the book, sorted by name.
class TForm19 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm19(forms::TComponent* owner);

    // The picker's copy of the book.
    forms::TStringGrid* StringGrid1 = nullptr;
};

extern TForm19* Form19;
