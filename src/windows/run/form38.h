#pragma once

#include "forms/form.h"

#include <string>
#include <vector>

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// "Labor Cost Calculator": turns a working time into money at the shop's hourly charge-out rate
// (the Cost Details window's Edit7, which also prices pre-press work) and takes a new rate. Each
// opener writes its tag into the hidden Label8 ("other", "form9", "form11" or "form37"), shows the
// window modally and runs OKroutine when it closed with OK. With "other" the new rate is saved for
// every user of the data folder and the open job sheet can be re-priced; with any other tag the
// rate only goes into the Cost Details window, whose own OK saves it.
class TForm38 : public forms::TForm {
public:
    explicit TForm38(forms::TComponent* owner);

    forms::TLabel *Label1 = nullptr, *Label4 = nullptr;
    // The 108 working times, "1 Min" to "9 Hours"; timeChoices() holds their minutes.
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TLabel *Label2 = nullptr, *Label3 = nullptr;
    forms::TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    // Hidden: the opener's tag.
    forms::TLabel* Label8 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // The time choices and their minutes, in the order of ComboBox1 (form38_calculator.cpp).
    struct TimeChoice {
        std::string text;
        int minutes;
    };
    static const std::vector<TimeChoice>& timeChoices();

    void FormShow(forms::TObject* Sender);
    // The cost of the chosen time at the rate in force (not the one typed in Edit1).
    void ComboBox1Change(forms::TObject* Sender);
    void Edit1Exit(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    // Applies the new rate by the tag; see the class comment.
    void OKroutine();

    // Every opener: the tag, the modal showing, OKroutine after OK.
    void openWithTag(const std::string& tag);

private:
    void wire();
};

extern TForm38* Form38;
