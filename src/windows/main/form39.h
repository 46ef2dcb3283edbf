#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TFileListBox;
class TGroupBox;
class TLabel;
class TListBox;
class TSaveDialog;
}  // namespace forms

// "Export Jobs Details": the file name and decimal mark of the job-details CSV export. Shown
// modally by the main window's "Export Job Details..."; the export (OKroutine) runs when it closes
// with OK. Keeps the file name between openings; the decimal mark is set anew at every showing.
class TForm39 : public forms::TForm {
public:
    explicit TForm39(forms::TComponent* owner);

    // "Job Information Fields:" with the exported fields by name.
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TListBox* ListBox1 = nullptr;
    // The explanation, then the three notes set on show (Label6 to Label8).
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    // "Decimal Separator:" and its drop-down list.
    forms::TLabel* Label9 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    // "Export CSV File:" with "Filename:", the disabled name and "Export Filename...".
    forms::TGroupBox* GroupBox2 = nullptr;
    forms::TLabel* Label10 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TButton* Button4 = nullptr;
    // "Export Jobs" and "Cancel".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;
    // The data folder's job files; hidden.
    forms::TFileListBox* FileListBox1 = nullptr;
    forms::TSaveDialog* SaveDialog1 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void ComboBox1Change(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    // The export (jobs::OKroutine).
    void OKroutine();

private:
    void wire();
    bool decimalChoiceValid();
};

extern TForm39* Form39;
