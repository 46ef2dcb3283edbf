#include "windows/job/form21.h"

#include "forms/grids.h"
#include "forms/std_controls.h"

#include <array>

TForm21* Form21 = nullptr;

namespace {

constexpr std::array<int, 4> kBookWidths = {110, 102, 224, 100};

}  // namespace

TForm21::TForm21(forms::TComponent* owner) : forms::TForm(owner, "TForm21", "Form21") {
    setCaption("Address Book");
    SetBounds(0, 0, 600, 420);

    StringGrid1 = create<forms::TStringGrid>("StringGrid1");
    StringGrid1->SetBounds(8, 40, 560, 290);
    addressbook::setUpContactGrid(*StringGrid1, kBookWidths);

    StringGrid1a = create<forms::TStringGrid>("StringGrid1a");
    StringGrid1a->setVisible(false);
    addressbook::setUpContactGrid(*StringGrid1a, kBookWidths);

    Button2 = create<forms::TButton>("Button2");
    Button2->setCaption("Close");
    Button2->SetBounds(493, 345, 75, 25);
}
