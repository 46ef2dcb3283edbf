#pragma once

#include "forms/form.h"

#include <array>

namespace forms {
class TBevel;
class TButton;
class TGroupBox;
class TLabel;
class TRadioButton;
}  // namespace forms

// "Print Reports": the tool bar's "Print Report" chooses here one of the used report slots and
// runs its Print/Edit command with the open job sheet. Created once; the choice stays as the user
// left it from one showing to the next.
class TForm58 : public forms::TForm {
public:
    explicit TForm58(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TGroupBox* RadioGroup1 = nullptr;
    // Print/Edit report slot N (RadioButton1 to RadioButton12); RadioButton1 chosen at first.
    std::array<forms::TRadioButton*, 12> RadioButton{};
    forms::TBevel* Bevel1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // Before each showing: the Print/Edit captions and visibility from the main window's menu
    // items; a choice that is hidden moves to the first slot shown.
    void FormShow(forms::TObject* Sender);
    // Runs the Print/Edit command of the chosen slot; nothing when no slot is shown.
    void OKroutine();

private:
    void wire();
};

extern TForm58* Form58;
