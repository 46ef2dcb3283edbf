#include "windows/settings/form9.h"

#include "forms/std_controls.h"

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
}

forms::TLabel* TForm9::caption(const std::string& name, forms::TWinControl* parent, const std::string& text, int left,
                               int top) {
    auto* label = create<forms::TLabel>(name);
    label->setParent(parent);
    label->setCaption(text);
    label->SetBounds(left, top, static_cast<int>(text.size()) * 6 + 4, 13);
    return label;
}

forms::TGroupBox* TForm9::group(const std::string& name, forms::TWinControl* parent, const std::string& text,
                                int left, int top, int width, int height) {
    auto* box = create<forms::TGroupBox>(name);
    box->setParent(parent);
    box->setCaption(text);
    box->SetBounds(left, top, width, height);
    return box;
}

// The label lines are centred as a block on the field; the labels are named after their field
// ("Edit13Caption1"), since nothing outside the window addresses them.
forms::TEdit* TForm9::costEdit(const char* name, forms::TWinControl* parent, int top, int labelLeft, int fieldLeft,
                               std::initializer_list<const char*> lines) {
    constexpr int kLineHeight = 13;
    constexpr int kFieldHeight = 21;
    const int count = static_cast<int>(lines.size());
    int lineTop = top + (kFieldHeight - count * kLineHeight) / 2;
    int k = 1;
    for (const char* line : lines) {
        caption(std::string(name) + "Caption" + std::to_string(k++), parent, line, labelLeft, lineTop);
        lineTop += kLineHeight;
    }
    auto* edit = create<forms::TEdit>(name);
    edit->setParent(parent);
    edit->SetBounds(fieldLeft, top, 80, kFieldHeight);
    return edit;
}
