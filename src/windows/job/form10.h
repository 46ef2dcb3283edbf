#pragma once

#include "forms/form.h"
#include "forms/layout.h"

#include <array>

namespace forms {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
}  // namespace forms

// "Copy Quote Details Across to Job Sheets": the job window's copy command (TForm1b.Button14Click)
// shows it modally to pick, for every included quote item, the run that the job is to produce,
// and the adjustments and discount when the quote runs differ. It keeps nothing between showings;
// the opener runs OKroutine once it closed with OK.
class TForm10 : public forms::TForm {
public:
    explicit TForm10(forms::TComponent* owner);

    // Shows the job window again and rebuilds every choice from the open sheet.
    void FormShow(forms::TObject* Sender);
    // Serves the six run choices: a text typed that selects no entry is refused at once.
    void ComboBox1Change(forms::TObject* Sender);
    // "OK": the checks in order; the first that fails names its choice and keeps the window open.
    void Button1Click(forms::TObject* Sender);
    // The copy (jobs/quote_copy.h).
    void OKroutine();

    // Run choice of quote item 1 to 6.
    forms::TComboBox* runChoice(int item) const;
    forms::TLabel* runLabel(int item) const;

    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr;
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
                     *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TLabel *Label45 = nullptr, *Label46 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox8 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

private:
    const forms::layout::Builder ui_{*this};

    struct Row {
        forms::TLabel* TForm10::*label;
        forms::TComboBox* TForm10::*choice;
    };
    static const std::array<Row, 6> kRows;

    void buildRows();
    void buildTotals();
    void wire();
    // Shows the first failing check's message with the focus on its choice; false when all pass.
    bool refused();
};

extern TForm10* Form10;
