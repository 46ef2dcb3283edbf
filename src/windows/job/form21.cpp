#include "windows/job/form21.h"

#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

#include <array>

TForm21* Form21 = nullptr;

namespace {

constexpr std::array<int, 4> kBookWidths = {110, 102, 224, 100};

}  // namespace

TForm21::TForm21(forms::TComponent* owner) : forms::TForm(owner, "TForm21", "Form21") {
    setCaption("Address Book");
    SetBounds(0, 0, 600, 420);

    const forms::layout::Builder ui(*this);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 8, 40, 560, 290);
    addressbook::setUpContactGrid(*StringGrid1, kBookWidths);

    // Never shown, so it keeps a grid's default place.
    StringGrid1a = create<forms::TStringGrid>("StringGrid1a");
    StringGrid1a->setVisible(false);
    addressbook::setUpContactGrid(*StringGrid1a, kBookWidths);

    Button2 = ui.button(this, "Button2", "Close", 493, 345);
}
