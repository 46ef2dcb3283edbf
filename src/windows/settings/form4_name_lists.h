#pragma once

#include "windows/settings/form4.h"

#include <string>
#include <vector>

// The nineteen lists of the Settings Details window that hold item texts alone (payment terms,
// user names, descriptions, sizes, ...), as rows of one table. Their Add, Edit and Delete buttons
// share three handlers that find their row by the button; the one-field dialog TForm3a finds its
// row by its caption, which is the only thing telling it what to check and where to write.
namespace name_lists {

// What TForm3a's OK tests beyond a storable, non-empty text.
enum class ItemCheck { None, WholeNumber, SizeText };

// Lists of the Run Details window that copy a list and follow its deletes.
enum class RunEditorCopy { None, Quantities, ImpressionsPerHour };

// An item other parts of the program find by name. Descriptions and lamination finishes refuse it
// before anything else; plates only after the selection test (Edit) or the default test (Delete).
struct ProtectedItem {
    const char* text;
    const char* editMessage;
    const char* deleteMessage;
};

// The default-item refusal of most lists.
inline constexpr const char* kTheDefault =
    "You cannot delete this item, as it is the default item. If you need to delete this item, please change the "
    "default first.";

struct NameList {
    forms::TListBox* TForm4::*names = nullptr;
    // The default combos in marker order: combo k follows a rename when TForm3a's marker k is set.
    std::vector<forms::TComboBox* TForm4::*> defaults = {};
    forms::TButton* TForm4::*addButton = nullptr;
    forms::TButton* TForm4::*editButton = nullptr;
    forms::TButton* TForm4::*deleteButton = nullptr;
    const char* addCaption = nullptr;
    const char* addLabel = nullptr;
    const char* editCaption = nullptr;
    // The Edit caption under the Digivane marker, when it differs.
    const char* digitalEditCaption = nullptr;
    const char* editLabel = nullptr;
    // Non-empty: Add goes through the custom-size dialog with this delivery code.
    const char* sizeDialogCode = nullptr;
    ItemCheck check = ItemCheck::None;
    // The error of a text that is not a whole number.
    const char* numberMessage = nullptr;
    // Each default combo is refilled from the whole list after an add or edit, not item by item.
    bool copyIntoDefaults = false;
    std::vector<ProtectedItem> protectedItems = {};
    bool protectedBeforeSelection = false;
    const char* editSelectionMessage = "Please select an item to edit.";
    const char* deleteSelectionMessage = "Please select an item to delete.";
    // Null: the list's items may be deleted even while a default names them.
    const char* defaultMessage = kTheDefault;
    RunEditorCopy runEditorCopy = RunEditorCopy::None;
};

const std::vector<NameList>& nameLists();

// The row whose Add or Edit caption (either edition's) is caption; edit tells which one it was.
// Null for a caption of no row.
const NameList* listOfCaption(const std::string& caption, bool& edit);

// The row whose Add, Edit or Delete button is button; null for none.
const NameList* listOfButton(const TForm4& window, const forms::TObject* button);

// The copies the stock and envelope row dialogs keep of the stock/film/plate sizes and the
// envelope sizes.
void copyStockSizes();
void copyEnvelopeSizes();

}  // namespace name_lists
