#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
}  // namespace forms

// "Calculate Wide Format Media Density in gsm": works out the density of the roll in the media
// dialog from one of three inputs, a thickness in mil, ounces per square yard, or the weight of the
// whole roll with the media dialog's width and length. Its OK routine writes the media dialog's
// density field and nothing else. Created once; its fields keep their values from use to use.
class TForm60 : public forms::TForm {
public:
    explicit TForm60(forms::TComponent* owner);

    // Mil, ounces per square yard and the roll's weight in the unit of ComboBox1 ("Kg", "lb";
    // the measurement system's unit whenever the system is applied).
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // One input at a time: a key in one field empties the other two; the key goes in as usual.
    void Edit1KeyPress(forms::TObject* Sender, char& Key);
    void Edit2KeyPress(forms::TObject* Sender, char& Key);
    void Edit3KeyPress(forms::TObject* Sender, char& Key);
    // OK: each field empty or a number. A roll weight also needs the media dialog's width and
    // length as numbers above zero, which it divides by.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // The density, whole grams, into the media dialog; the last non-empty input wins, all empty
    // gives "0".
    void OKroutine();

private:
    void wire();
};

extern TForm60* Form60;
