#pragma once

#include "forms/form.h"
#include "forms/types.h"
#include "windows/job/address_book.h"
#include "windows/main/grid_sort.h"

#include <array>

namespace forms {
class TButton;
class TLabel;
class TPanel;
class TStringGrid;
}  // namespace forms

// "Address Book" as the customer picker of the job window's "Existing Customer...": the book,
// sorted by name and by its headings; OK copies the chosen contact into the job window.
class TForm19 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm19(forms::TComponent* owner);

    void FormShow(forms::TObject* Sender);
    // The four headings; each sorts by its column, ascending and descending in turn.
    void Panel2Click(forms::TObject* Sender);
    void StringGrid1MouseUp(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void Button3Click(forms::TObject* Sender);
    // After OK: the selected contact into the job window's customer fields.
    void OKroutine();
    void res();

    // The picker's copy of the book.
    forms::TStringGrid* StringGrid1 = nullptr;
    // "There are no current entries in the address book", instead of the grid.
    forms::TPanel* Panel1 = nullptr;
    forms::TPanel *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button3 = nullptr;

    // Per heading column: the next click sorts ascending. All set at every show.
    std::array<bool, addressbook::kGridColumns> SortFlags{};

private:
    void wire();
};

extern TForm19* Form19;
