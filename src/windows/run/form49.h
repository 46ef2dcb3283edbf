#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TImage;
class TLabel;
class TScrollBar;
class TSpinEdit;
}  // namespace forms

// "Ink Coverage for CMYK Colors": the coverage of the four process colours of one printed side set
// at once. Each colour has a spin edit (0 to 100, typed or stepped) and a scroll bar that follow each
// other. The caption names the side ("... - Side 1", "... - Side 2" or "... - Both Sides"), and
// okroutine writes the four values by it into the coverage column of the guided editor's ink rows.
class TForm49 : public forms::TForm {
public:
    explicit TForm49(forms::TComponent* owner);

    static constexpr const char* kCaption = "Ink Coverage for CMYK Colors";

    forms::TImage* Image1 = nullptr;
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    forms::TSpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr, *SpinEdit4 = nullptr;
    forms::TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    forms::TScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // Each control of a pair sets the other to its value (form49_coverage.cpp).
    void ScrollBar1Change(forms::TObject* Sender);
    void ScrollBar2Change(forms::TObject* Sender);
    void ScrollBar3Change(forms::TObject* Sender);
    void ScrollBar4Change(forms::TObject* Sender);
    void SpinEdit1Change(forms::TObject* Sender);
    void SpinEdit2Change(forms::TObject* Sender);
    void SpinEdit3Change(forms::TObject* Sender);
    void SpinEdit4Change(forms::TObject* Sender);
    // Writes the four values by the caption; any caption but the three of the sides writes nothing.
    void okroutine();

    // The opening of the guided editor's "Set First 4 Colors to CMYK...": side is "Side 1", "Side 2"
    // or "Both Sides". Sets the caption and the four values from the side's coverage cells (rows 1
    // to 4, or 7 to 10 for "Side 2", as whole numbers held to 0 to 100), shows the dialog modally
    // and runs okroutine on OK. True when it closed with OK.
    bool openForSide(const std::string& side);

private:
    void wire();
    forms::TSpinEdit* spin(int colour) const;
    forms::TScrollBar* bar(int colour) const;
    void barMoved(int colour);
    void spinChanged(int colour);
};

extern TForm49* Form49;
