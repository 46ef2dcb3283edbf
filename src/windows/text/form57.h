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

// "Edit Report": the tool bar's "Setup Reports" chooses here between creating a report and
// modifying one of the used report slots, then runs the main window's command for the choice.
// Created once; the choice stays as the user left it from one showing to the next.
class TForm57 : public forms::TForm {
public:
    explicit TForm57(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    // The frames; the fifteen choices belong to the window, so exactly one is chosen.
    forms::TGroupBox *RadioGroup2 = nullptr, *RadioGroup1 = nullptr;
    // Create: graphic (chosen at first), with the wizard, manually.
    forms::TRadioButton *RadioButton13 = nullptr, *RadioButton14 = nullptr, *RadioButton15 = nullptr;
    // Modify report slot N (RadioButton1 to RadioButton12).
    std::array<forms::TRadioButton*, 12> RadioButton{};
    forms::TBevel* Bevel1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // Before each showing: the slots' titles and visibility from the main window's menu items, the
    // layout by the reports setting (the text create choices only with text reports), and a choice
    // that is hidden moves to "Graphic Based (Recommended)".
    void FormShow(forms::TObject* Sender);
    // Runs the command of the chosen item.
    void OKroutine();

private:
    void wire();
    void layOut(bool textReports);
};

extern TForm57* Form57;
