#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TImage;
class TLabel;
}  // namespace forms

// "About this Software", shown modally by the Help menu's "About..." in the Pressvane and Digivane
// editions: the product's name, the program's version and a link to the maker's web page.
class TForm5 : public forms::TForm {
public:
    explicit TForm5(forms::TComponent* owner);

    // The version line becomes "Version " + the program file's version.
    void FormShow(forms::TObject* Sender);
    // Opens the maker's web page.
    void Label4Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);

    forms::TImage* Image1 = nullptr;
    // The maker's web address, the product name, the version line.
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    forms::TButton* Button1 = nullptr;

private:
    void wire();
};

extern TForm5* Form5;
