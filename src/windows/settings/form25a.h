#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
class TOpenDialog;
}  // namespace forms

// "Stock Import": fills the Settings Details window's stock list from a CSV file the user exports
// from a spreadsheet (the file is described in startup/stock_csv.h), shown modally by its "Import
// Paper Sizes..." button. Every line becomes a stock item, or replaces the item of the same name,
// in the same lists, default combos' items and Cost Details grid that the stock row dialog writes;
// the import prices nothing, sets no default and saves nothing. The file name is kept between uses.
class TForm25a : public forms::TForm {
public:
    explicit TForm25a(forms::TComponent* owner);

    // The width and length captions of the column list, in the unit of the measurement system.
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr;
    // "Find File...", the file name, "Import Data" and "Cancel".
    forms::TButton* Button4 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;
    forms::TOpenDialog* OpenDialog1 = nullptr;

    // The unit captions, and the warning that only "." is read as the decimal point when the
    // system's separator is another.
    void FormShow(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    // Closes with OK only for a file that can be opened.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // The import, after the file was tested once more.
    void OKroutine();
    // The import proper: the whole file is checked first; a refused file changes nothing and the
    // first refused line is named in an error box; otherwise every line is written and the
    // success box shown.
    void OKroutine2();

private:
    void buildColumnList();
    void wire();
};

extern TForm25a* Form25a;
