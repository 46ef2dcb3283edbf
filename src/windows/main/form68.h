#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TImage;
class TLabel;
}  // namespace forms

// "About Quellvane", shown modally by the Help menu's "About..." in the Quellvane edition: the
// reseller firm's strip, the name "Quellvane", the program's version and a link to the firm's page.
class TForm68 : public forms::TForm {
public:
    explicit TForm68(forms::TComponent* owner);

    // The version line becomes "Version " + the program file's version.
    void FormShow(forms::TObject* Sender);
    // Opens the reseller firm's web page.
    void Label4Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);

    forms::TImage* Image1 = nullptr;
    // The firm's web address, the product name, the version line.
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    forms::TButton* Button1 = nullptr;

private:
    void wire();
};

extern TForm68* Form68;
