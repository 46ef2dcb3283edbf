#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// The lamination roll dialog: adds or edits one roll of the Settings Details window's lamination
// list, opened modally by the lamination Add and Edit buttons of the Settings Details and Cost
// Details windows. The caption is the mode ("Add Lamination Details", "Edit Lamination Details");
// the contract it shares with the other costed item dialogs is in item_dialog.h. Created once:
// fields, enabled states and hidden labels keep what the last opener or user left.
class TForm47 : public item_dialog::ItemDialog {
public:
    explicit TForm47(forms::TComponent* owner);

    // Roll width, thickness (Label1, in the unit of the measurement system), roll length, cost per
    // roll and further details, all but the details with red labels. All but the cost make up the
    // roll's name.
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    forms::TLabel* Label6 = nullptr;
    forms::TEdit* Edit4 = nullptr;
    forms::TLabel* Label7 = nullptr;
    forms::TEdit* Edit5 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;

    // The roll's name in the units of the measurement system ("Metric" or any other text).
    static std::string rollName(const std::string& measurementSystem, const std::string& width,
                                const std::string& length, const std::string& thickness, const std::string& details);

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    void writeEdited(int index, const item_dialog::Item& item) override;
};

extern TForm47* Form47;
