#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The wide-format media dialog: adds or edits one roll of the Settings Details window's media
// list, opened modally by the media Add and Edit buttons of the Settings Details and Cost Details
// windows (openAdd, openEdit). The caption is the mode ("Add Wide Format Media", "Edit Wide
// Format Media"); the contract it shares with the other costed item dialogs is in item_dialog.h.
// An edit locks type, width and length, which make up the name, so a roll is never renamed.
// Created once: fields, enabled states and hidden labels keep what the last opener or user left.
class TForm59 : public forms::TForm {
public:
    explicit TForm59(forms::TComponent* owner);

    // Media type, roll width, roll length, cost of roll and density in gsm with their red labels
    // Label1..Label5; the captions of width and length follow the measurement system.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TEdit* Edit4 = nullptr;
    forms::TEdit* Edit5 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    // "Please Click Here." (navy, hand cursor): the density calculator.
    forms::TLabel* Label11 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label6 = nullptr;
    forms::TLabel* Label7 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label6; }
    forms::TLabel* DefaultMarker() const { return Label7; }

    // OK: the checks in order, the first failure in an error box; closes with OK when all pass.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // The density calculator, its fields as the last use left them; its OK writes the density.
    void Label11Click(forms::TObject* Sender);
    // Writes the roll into both windows and both item editors' media lists (an add appends, an
    // edit rewrites the item in place).
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new media, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

    // The name of a roll under the measurement system: "Vinyl, 1370mm x 50m" or
    // "Vinyl, 54\" x 150'".
    static std::string mediaName(const std::string& type, const std::string& width, const std::string& length,
                                 bool metric);

private:
    void wire();
};

extern TForm59* Form59;
