#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
}  // namespace forms

// "Statistics", opened by the main window's Statistics tool panel: the kind of sales chart and its
// year. OK closes with mrOk, and the opener then runs OKroutine, which draws the chart.
class TForm67 : public forms::TForm {
public:
    explicit TForm67(forms::TComponent* owner);

    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TButton* Button1 = nullptr;

    void FormShow(forms::TObject* Sender);
    void RadioButton1Click(forms::TObject* Sender);
    void RadioButton2Click(forms::TObject* Sender);
    void RadioButton3Click(forms::TObject* Sender);
    // The chart chosen; a year that is not a whole number from the first statistics year to the
    // current year is refused with "Invalid Input for Year".
    void OKroutine();

private:
    void wire();
    // The years from the first statistics year to the current one, after the given first items,
    // with the current year as the text.
    void fillYears(std::vector<std::string> items);
};

extern TForm67* Form67;
