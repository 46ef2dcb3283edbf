#pragma once

#include "forms/form.h"
#include "windows/main/grid_sort.h"

namespace forms {
class TStringGrid;
}  // namespace forms

// The customer picker of the job window.
class TForm19 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm19(forms::TComponent* owner);

    // The picker's copy of the book.
    forms::TStringGrid* StringGrid1 = nullptr;
};

extern TForm19* Form19;
