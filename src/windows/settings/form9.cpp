#include "windows/settings/form9.h"

#include "forms/std_controls.h"

#include <string>

TForm9* Form9 = nullptr;

TForm9::TForm9(forms::TComponent* owner) : forms::TForm(owner, "TForm9", "Form9") {
    setCaption("Cost Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 700, 630);

    buildPages();
    buildInkAndPlateCosts();
    buildGeneralCosts();
    buildFinishCosts();
    buildCostLists();
    buildFooter();
    wireCostDetails();
    wireDeletes();
}

// The label lines are centred as a block on the field; the labels are named after their field
// ("Edit13Caption1"), since nothing outside the window addresses them.
forms::TEdit* TForm9::costEdit(forms::TWinControl* parent, const char* name, int top, int labelLeft, int fieldLeft,
                               std::initializer_list<const char*> lines) {
    using forms::layout::Builder;
    const int count = static_cast<int>(lines.size());
    int lineTop = top + (Builder::kFieldHeight - count * Builder::kLabelHeight) / 2;
    int k = 1;
    for (const char* line : lines) {
        ui_.label(parent, std::string(name) + "Caption" + std::to_string(k++), line, labelLeft, lineTop);
        lineTop += Builder::kLabelHeight;
    }
    return ui_.edit(parent, name, fieldLeft, top, 80);
}
