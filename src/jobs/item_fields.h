#pragma once

#include <string>
#include <vector>

// What an item slot's kind decides in the item editors, and the slot's fields in the groups that
// the loaders write and the store reads back. One table serves both ways, so that loading and
// storing an item cannot drift apart.
namespace jobs {

// The slot's text fields, one per stored input control of the Run Details window, page by page in
// the order of the window: the attachment path labels Label184 to Label188 are among them,
// SpinEdit1 holds a whole number, and ComboBox31a, ScrollBar1 and the four Cost Price cells are
// not stored. The window finds its controls by these names.
const std::vector<std::string>& storedFieldNames();
// The 17 slot flags: Toggle1 to Toggle9, then RadioButton1 to RadioButton8.
const std::vector<std::string>& slotFlagNames();

// Settings that depend only on whether a slot is a quote (three runs) or a job (one run).
struct SlotKind {
    bool quote;
    // Caption of the Run Details window's cost page.
    const char* costingCaption;
    // Left of the cost page's "Refresh" button.
    int refreshLeft;
    // The cost column letters the kind fills: "efg" or "c".
    const char* costColumns;
    // Run page controls of the kind's quantities, wastage and prices: enabled, then disabled.
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
    // The quantity label shown in red (a mandatory field) and those in the window-text colour.
    std::vector<std::string> redLabels;
    std::vector<std::string> plainLabels;
};
const SlotKind& slotKind(bool quote);

// The groups of slot fields in the order the loaders write them.
enum class FieldGroup {
    Notes,           // memo1 to memo7
    GeneralChoices,  // "No. of Originals:" and the five numbered General Details choices
    AttachedFiles,   // the path labels Label184 to Label188
    Edits,
    InkTable,        // column 15 of rows 1 to 12, then rows 1 to 12 with columns 1 to 14
    CostCells,       // the kind's columns, 24 rows each, then their mark-up cells
    Choices,
};
// The names of a group's fields; CostCells depends on the kind, the others do not.
const std::vector<std::string>& fieldGroup(FieldGroup group, bool quote);
// Every group in load order, as positions among ItemSlot::fieldNames().
const std::vector<int>& loadedFieldIndexes(bool quote);

// The characters an item note (memo1 to memo7) holds, a line break counting as two; the editors
// hold the notes to it as the user types, so the store never has to cut one.
inline constexpr int kNoteLimit = 255;

// The plate field (ComboBox31) of an item holds a mechanical press's plate kind or a printer's
// New/Reprint choice. "New Plate" and "New Job" are new work; any other text (a standing plate, a
// reprint) is existing work, as the job window counts it.
bool isNewWork(const std::string& plate);

// The film of an item printed from a standing plate: no film is made, so the text names none of the
// settings' films, and a job file holding it still opens.
inline constexpr const char* kStandingPlateFilm = "No Film - Standing Plate";

// "Please Select...": the description of an item not yet described; such an item opens on the
// settings' default press.
inline constexpr const char* kUndescribed = "Please Select...";
// Descriptions of the book products, printed on both sides and counted in pages.
bool isBookProduct(const std::string& description);

}  // namespace jobs
