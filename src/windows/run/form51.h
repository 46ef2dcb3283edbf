#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
}  // namespace forms

// "Custom Size": a sheet size that is in none of the size lists, typed once with an optional
// description, in millimetres or inches. Every opener calls openFor with its delivery code, which
// the hidden Label4 keeps: "1" and "5" deliver to the size through the press of both item editors,
// "2" and "6" to their final product size (the guided editor's handler runs after "1" and "2", the
// Run Details window's after "5" and "6"), "3" adds to the settings' printed and finished sheet
// sizes and "4" to the stock, film and plate sizes. OK closes only for a length and a width above 0.
class TForm51 : public forms::TForm {
public:
    explicit TForm51(forms::TComponent* owner);

    forms::TLabel *Label1 = nullptr, *Label5 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr;
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    // The delivery code; never shown.
    forms::TLabel* Label4 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // Writes the code (with the settings openers' caption and label, or the dialog's own), shows
    // the dialog modally and delivers the size on OK.
    void openFor(const std::string& code);
    void FormShow(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    // The size text as typed: "Poster(420x594mm)", "8.5x11\"".
    std::string sizeText() const;
    void Okroutine();

private:
    void wire();
};

extern TForm51* Form51;
