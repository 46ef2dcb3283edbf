#pragma once

#include "forms/form.h"

#include <array>

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The shipping destinations and thresholds dialog, opened modally by the three buttons of the
// Settings Details window's Shipping tab. Its caption is its mode: "Shipping Destinations" (ten
// boxes), "Cost Thresholds" or "Weight Thresholds" (boxes 1 to 8 shown, box 9 carrying threshold 9
// through unchanged). "Ok" refuses a gap before a filled box and, for thresholds, a box that is
// not a number; the opener runs OKroutine after it, which writes the boxes back into the tab.
class TForm35 : public forms::TForm {
public:
    explicit TForm35(forms::TComponent* owner);

    // The boxes 1..10 and their numbers "1." .. "10.".
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
                 *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    // The two-line instruction written by the opener.
    forms::TLabel *Label11 = nullptr, *Label12 = nullptr;
    // The weight note: "Please note all weights" over the unit, which follows the measurement
    // system ("are in Kg" or "are in lb").
    forms::TLabel *Label14 = nullptr, *Label15 = nullptr;
    // "Ok" and "Cancel".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // On while box 1 was changed by the user since the dialog was shown.
    bool FirstBoxEdited = false;

    // Box k (1..10).
    forms::TEdit* box(int k) const { return boxes_[k - 1]; }

    void FormShow(forms::TObject* Sender);
    void Edit1Change(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void OKroutine();

private:
    void wire();
    std::array<forms::TEdit*, 10> boxes_{};
    std::array<forms::TLabel*, 10> numbers_{};
};

extern TForm35* Form35;
