#pragma once

#include <array>
#include <string>
#include <string_view>

namespace forms {
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TLabel;
class TRadioButton;
class TRichEdit;
class TStringList;
class TTabSheet;
}  // namespace forms

// The item editors as the subsystems reach them: the Run Details window, which holds the item open
// for editing, and its twin, the guided editor, whose input controls carry the same names. The
// values stay in the controls; a view names them and gives them their types, and it is the only
// way from costing, jobs and start-up to either editor's controls.
namespace costing {

// What both editors have.
class ItemEditorView {
public:
    bool isRunDetails() const { return runDetails_; }
    // The editor's window is built (always so in the running program).
    bool exists() const;

    // The control of that name (letter case ignored, the exact spelling first), nullptr when none.
    forms::TControl* find(std::string_view name) const;
    // The same where the control must be there, and of its type: a name that is no such control
    // is a programming error (std::logic_error).
    forms::TControl& control(std::string_view name) const;
    forms::TComboBox& comboBox(std::string_view name) const;
    forms::TEdit& edit(std::string_view name) const;
    forms::TLabel& label(std::string_view name) const;
    forms::TRichEdit& richEdit(std::string_view name) const;
    // The items of a drop-down list.
    const forms::TStringList& items(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, const std::string& text) const;

    // The cost cell of column 'e', 'f', 'g' or 'c' and a row key (costing::CostCells), or nullptr.
    forms::TEdit* costCell(char column, std::string_view rowKey) const;
    // The cost cell by its positions in CostCells::kColumns and CostCells::kRowKeys, both in range.
    forms::TEdit* costCellAt(int column, int row) const;
    // The ink table cell Ink<row>_<col>, row 1 to 12, col 1 to 15; nullptr outside.
    forms::TEdit* inkCell(int row, int column) const;
    // The "Automatic Costing" choice of a quote (RadioButton1) or a job (RadioButton7).
    forms::TRadioButton& automaticCosting(bool quote) const;
    bool automaticCostingChecked(bool quote) const;

    // The caption names the slot the editor holds (jobs::SlotTitle).
    const std::string& caption() const;
    // The window itself: shown, closed, the active form (jobs::ManualCostingNote).
    forms::TForm& window() const;

protected:
    explicit ItemEditorView(bool runDetails) : runDetails_(runDetails) {}

private:
    bool runDetails_;
};

// The Run Details window, which holds the open item.
class RunDetailsView : public ItemEditorView {
public:
    RunDetailsView() : ItemEditorView(true) {}

    // The input control of an item slot field by its position among jobs::ItemSlot::fieldNames(),
    // or nullptr: outside the fields, and for a name that two controls share ignoring case.
    forms::TControl* fieldControl(int fieldIndex) const;
    // The "Price:" edit of run column 'e', 'f', 'g' (Edit9, Edit10, Edit11) or 'c' (Edit8).
    forms::TEdit& runPrice(char column) const;
    // "Average Coverage (%):" (SpinEdit1).
    int coverage() const;
    void setCoverage(int percent) const;
    // ItemChanged: the open item holds changes that OK stores and Cancel asks about.
    bool itemChanged() const;
    void setItemChanged(bool changed) const;
    // CurrentSlotNumber: the slot (1 to 12) last loaded into the window.
    int currentSlotNumber() const;
    void setCurrentSlotNumber(int slotNumber) const;
    // The item's notes memo1 to memo7.
    std::array<forms::TRichEdit*, 7> notes() const;
    // One outwork company's line of the Finishing page (1 to 3): its name box, its operation and
    // its cost per quote run and for the job.
    struct OutworkLine {
        forms::TComboBox* company;
        forms::TEdit* operation;
        std::array<forms::TEdit*, 3> runs;
        forms::TEdit* job;
    };
    OutworkLine outworkLine(int line) const;
    static constexpr int kOutworkLines = 3;
    // The page of that name (TabSheet1 to TabSheet8), and turning to it.
    forms::TTabSheet& page(std::string_view tabSheet) const;
    void showPage(std::string_view tabSheet) const;

    // The window's own routines: the option groups switched by the chosen press's type, the
    // outwork lines' shipping, OK and Cancel.
    void digenab() const;
    void outship_refresh() const;
    void OKroutine() const;
    void Cancelroutine() const;
};

// The guided editor, the Run Details window's twin.
class GuidedView : public ItemEditorView {
public:
    GuidedView() : ItemEditorView(false) {}
};

// The ink details dialog of both editors: its colour lists, which hold the settings' inks.
struct InkDetailsView {
    // The predefined colour (ComboBox5).
    forms::TComboBox& predefinedColour() const;
    // Mix colour 1 to 4 (ComboBox1 to ComboBox4).
    forms::TComboBox& mixColour(int k) const;
};

}  // namespace costing
