#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
}  // namespace forms

// "Imperial Paper Basic Weights": turns an imperial basis weight into grams per square metre for
// the stock row dialog, whose calculator link opens it modally with empty fields and 500 sheets.
class TForm33 : public forms::TForm {
public:
    explicit TForm33(forms::TComponent* owner);

    // Uncut paper width and length in inches, sheets in the ream the weight is for, weight in lbs.
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // OK: every field a number (the sheets a whole one), and the three the weight is divided by
    // above zero; the first failing field takes the focus and names itself in an error box.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // The density, weight x 703069.58 / (sheets x width x length), with one decimal into the stock
    // row dialog's density field.
    void OKroutine();

private:
    void wire();
};

extern TForm33* Form33;
