#include "windows/job/form19.h"

#include "forms/grids.h"
#include "forms/layout.h"
#include "windows/job/address_book.h"

#include <array>

TForm19* Form19 = nullptr;

namespace {

constexpr std::array<int, 4> kPickerWidths = {110, 110, 202, 76};

}  // namespace

TForm19::TForm19(forms::TComponent* owner) : forms::TForm(owner, "TForm19", "Form19") {
    setCaption("Address Book");
    SetBounds(0, 0, 560, 400);

    const forms::layout::Builder ui(*this);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 8, 40, 520, 280);
    addressbook::setUpContactGrid(*StringGrid1, kPickerWidths);
}
