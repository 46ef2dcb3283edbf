#include "windows/main/form6.h"

#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(forms::TComponent* owner) : forms::TForm(owner, "TForm6", "Form6") {
    setCaption("Work In Progress");
    const forms::layout::Builder ui(*this);
    Button4 = ui.button(this, "Button4", "OK", 8, 8);
}

jobs::DateKey TForm6::timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month,
                                std::uint16_t year) {
    return jobs::timestamp(hour, minute, day, month, year);
}

jobs::DateKey TForm6::timestamp3(std::string_view text) {
    return jobs::timestamp3(text, jobs::dateOrderOf(Form4->ComboBox30->Text()));
}

jobs::DateKey TForm6::timestamp2(std::string_view text) { return jobs::timestamp2(text); }
