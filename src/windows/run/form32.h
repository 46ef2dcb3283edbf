#pragma once

#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TRadioButton;
class TScrollBar;
class TSpinEdit;
}  // namespace forms

// The ink details dialog: edits one ink row of the item open in an item editor. Its caption names
// the ink and side it edits; the opener fills the fields before showing it modally. It is built
// once and keeps its values and choices between showings; it starts laid out for the costing
// method that is on, "Estimate Cost for Ink Used".
class TForm32 : public forms::TForm {
public:
    explicit TForm32(forms::TComponent* owner);

    // Costing method (one of five) and mixing option (one of three): two separate groups.
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton8 = nullptr,
                        *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    forms::TGroupBox* GroupBox6 = nullptr;
    forms::TRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr;

    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;

    forms::TGroupBox* GroupBox2 = nullptr;
    forms::TSpinEdit* SpinEdit1 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TImage* Image1 = nullptr;
    forms::TScrollBar* ScrollBar1 = nullptr;

    forms::TGroupBox* GroupBox3 = nullptr;
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label18 = nullptr;
    forms::TComboBox* ComboBox5 = nullptr;

    // Mix colours 1 to 4: colour label, colour box, percentage label, percentage, "%".
    forms::TGroupBox* GroupBox4 = nullptr;
    forms::TLabel *Label6 = nullptr, *Label7 = nullptr, *Label14 = nullptr;
    forms::TLabel *Label8 = nullptr, *Label9 = nullptr, *Label15 = nullptr;
    forms::TLabel *Label10 = nullptr, *Label11 = nullptr, *Label16 = nullptr;
    forms::TLabel *Label12 = nullptr, *Label13 = nullptr, *Label17 = nullptr;
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    forms::TEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;

    // Ink cost of the job run and of quote runs 1 to 3.
    forms::TGroupBox* GroupBox5 = nullptr;
    forms::TLabel *Label2 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    forms::TEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr;

    forms::TLabel* Label123 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // Opens the dialog on one ink row of an item editor: the caption names the ink, `colourName`
    // is the ink's name edit and `cells` its columns 1 to 15. The row is loaded without an
    // estimate, the radios follow its method code and OKroutine runs when the user confirms. A
    // coverage that is not a whole number stops it with the conversion error before anything shows.
    // True when the dialog closed with OK.
    bool openInkRow(const std::string& caption, const forms::TEdit& colourName,
                    const std::array<forms::TEdit*, 15>& cells);

    void FormShow(forms::TObject* Sender);
    void RadioButton1Click(forms::TObject* Sender);
    void RadioButton2Click(forms::TObject* Sender);
    void RadioButton3Click(forms::TObject* Sender);
    void RadioButton4Click(forms::TObject* Sender);
    void RadioButton8Click(forms::TObject* Sender);
    void ScrollBar1Change(forms::TObject* Sender);
    void SpinEdit1Change(forms::TObject* Sender);
    void ComboBox5Change(forms::TObject* Sender);
    // ComboBox1 to ComboBox4, told apart by the sender.
    void ComboBox1Change(forms::TObject* Sender);
    // Edit5 to Edit8, told apart by the sender.
    void Edit5Exit(forms::TObject* Sender);
    // Edit2, Edit3, Edit4 and Edit9, told apart by the sender.
    void Edit2Exit(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    // Writes the dialog's ink into the rows its caption names, in both item editors, and re-prices
    // the open item's ink and printing rows.
    void OKroutine();
    // The run estimates of the predefined colour or of the mixture, into Edit3, Edit4, Edit9, Edit2.
    void predefup();
    void predefup2();

private:
    void wire();
    // Lays the dialog out for the costing method that is on; `showing` for the show handler.
    void layOut(bool showing);
    void runLabels(bool estimate);
    void mixingDetails();
    void coverageChanged();
    void setCoverage(int value);
    // True while the dialog itself writes the coverage controls: no estimate follows.
    bool coverageFromCode_ = false;

    void buildMethodGroups();
    void buildColourFields();
    void buildMixingGroup();
    void buildEstimatedCosts();

    const forms::layout::Builder ui_{*this};
};

extern TForm32* Form32;
