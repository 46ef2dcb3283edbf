#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// The wide-format media dialog: adds or edits one roll of the Settings Details window's media
// list, opened modally by the media Add and Edit buttons of the Settings Details and Cost Details
// windows (openAdd, openEdit). The caption is the mode ("Add Wide Format Media", "Edit Wide
// Format Media"); the contract it shares with the other costed item dialogs is in item_dialog.h.
// An edit locks type, width and length, which make up the name, so a roll is never renamed.
// Created once: fields, enabled states and hidden labels keep what the last opener or user left.
class TForm59 : public item_dialog::ItemDialog {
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

    // The density calculator, its fields as the last use left them; its OK writes the density.
    void Label11Click(forms::TObject* Sender);

    // The name of a roll under the measurement system: "Vinyl, 1370mm x 50m" or
    // "Vinyl, 54\" x 150'".
    static std::string mediaName(const std::string& type, const std::string& width, const std::string& length,
                                 bool metric);

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
};

extern TForm59* Form59;
