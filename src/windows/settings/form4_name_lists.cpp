/*
 * Runs the Add, Edit and Delete buttons of the plain text lists in the settings window from one
 * table. Each row ties a list to its default combos, buttons, dialog texts and rules, and three
 * shared handlers find their row by the button that was clicked. Add and Edit fill in Form3a and
 * leave the change to its OKroutine, or for Add on size lists to Form51, while Delete is carried
 * out here. After some changes, other windows get fresh copies of a list. The buttons must exist
 * before wireNameLists runs.
 */
#include "windows/settings/form4_name_lists.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/settings/form12.h"
#include "windows/settings/form3a.h"
#include "windows/settings/form7.h"

namespace name_lists {

namespace {

constexpr const char* kPaymentDefault =
    "You cannot delete this item, as it is the default item. If you need to delete this item, please change the "
    "default first.\n\r\n\rPlease note this item should only be deleted if it does not appear in any existing "
    "quotes or jobs, or this quote/job fail to load.";
// Shared by the protected descriptions and by the lamination "None"; the plates have messages of
// their own.
constexpr const char* kInterferes =
    "Please note you cannot rename this item, as it interferes with other areas of this program";
constexpr const char* kInterferesDelete =
    "Please note you cannot delete this item, as it interferes with other areas of this program";

// Fields a row leaves out keep the defaults of NameList, so most rows get the standard refusal for
// a default item and no text check. Designated initializers must follow the order in which
// NameList declares its fields. Each Add and Edit caption must be set and be unique in the table,
// because listOfCaption compares them without a null test and returns the first match.
std::vector<NameList> buildTable() {
    using F = TForm4;
    // The texts are string literals, so the pointers copied into the row stay valid after this
    // local array is gone.
    const ProtectedItem descriptions[] = {{"Business Cards", kInterferes, kInterferesDelete},
                                          {"Envelopes", kInterferes, kInterferesDelete},
                                          {"Docket Books", kInterferes, kInterferesDelete},
                                          {"Invoice Books", kInterferes, kInterferesDelete},
                                          {"NCR", kInterferes, kInterferesDelete}};
    // clang-format off
    return {
        {.names = &F::ListBox24, .defaults = {&F::ComboBox24}, .addButton = &F::Button72, .editButton = &F::Button73,
         .deleteButton = &F::Button74, .addCaption = "Add Payment Detail", .addLabel = "Payment:",
         .editCaption = "Edit Payment Detail", .editLabel = "Payment:", .defaultMessage = kPaymentDefault},
        {.names = &F::ListBox10, .defaults = {&F::ComboBox25}, .addButton = &F::Button30, .editButton = &F::Button31,
         .deleteButton = &F::Button32, .addCaption = "Add Name Detail", .addLabel = "Name:",
         .editCaption = "Edit Name Detail", .editLabel = "Name:", .copyIntoDefaults = true,
         .editSelectionMessage = "Please select a name to edit",
         .deleteSelectionMessage = "Please select a name to delete."},
        {.names = &F::ListBox2, .defaults = {&F::ComboBox6}, .addButton = &F::Button6, .editButton = &F::Button7,
         .deleteButton = &F::Button8, .addCaption = "Add Description Detail", .addLabel = "Description:",
         .editCaption = "Edit Description Detail", .editLabel = "Description:",
         .protectedItems = {std::begin(descriptions), std::end(descriptions)}, .protectedBeforeSelection = true,
         .editSelectionMessage = "Please select an item to edit",
         .deleteSelectionMessage = "Please select a description from above to delete."},
        {.names = &F::ListBox7, .defaults = {&F::ComboBox7}, .addButton = &F::Button21, .editButton = &F::Button22,
         .deleteButton = &F::Button23, .addCaption = "Add Plate Detail", .addLabel = "Plate:",
         .editCaption = "Edit Plate Detail", .editLabel = "Plate:",
         .protectedItems = {{"Standing Plate", "Please note you cannot rename the Standing Plate",
                             "Please note you cannot delete the Standing Plate"},
                            {"New Plate", "Please note you cannot rename the New Plate",
                             "Please note you cannot delete the New Plate"}}},
        {.names = &F::ListBox8, .defaults = {&F::ComboBox8}, .addButton = &F::Button24, .editButton = &F::Button25,
         .deleteButton = &F::Button26, .addCaption = "Add No. of New Plates Detail", .addLabel = "No. of New Plate:",
         .editCaption = "Edit No. of New Plates Detail", .editLabel = "No. of New Plates:",
         .check = ItemCheck::WholeNumber, .numberMessage = "Invalid Input for No. of New Plates Detail"},
        {.names = &F::ListBox9, .defaults = {&F::ComboBox9}, .addButton = &F::Button27, .editButton = &F::Button28,
         .deleteButton = &F::Button29, .addCaption = "Add Run Detail", .addLabel = "Run:",
         .editCaption = "Edit Run Detail", .editLabel = "Run:", .check = ItemCheck::WholeNumber,
         .numberMessage = "Invalid Input for Run Detail", .runEditorCopy = RunEditorCopy::Quantities},
        {.names = &F::ListBox29, .defaults = {}, .addButton = &F::Button90, .editButton = &F::Button91,
         .deleteButton = &F::Button92, .addCaption = "Add Impressions per Hour Detail",
         .addLabel = "Impressions (p/h):", .editCaption = "Edit Impressions per Hour Detail",
         .editLabel = "Impressions (p/h):", .check = ItemCheck::WholeNumber,
         .numberMessage = "Invalid Input for Impressions per Hour Detail", .defaultMessage = nullptr,
         .runEditorCopy = RunEditorCopy::ImpressionsPerHour},
        {.names = &F::ListBox13, .defaults = {&F::ComboBox14}, .addButton = &F::Button39, .editButton = &F::Button40,
         .deleteButton = &F::Button41, .addCaption = "Add Stock/Film/Plate Size",
         .editCaption = "Edit Stock/Film/Plate Size", .digitalEditCaption = "Edit Stock Size",
         .editLabel = "Stock Size Detail:", .sizeDialogCode = "4", .check = ItemCheck::SizeText,
         .copyIntoDefaults = true, .defaultMessage = nullptr},
        {.names = &F::ListBox11, .defaults = {&F::ComboBox11, &F::ComboBox27}, .addButton = &F::Button33,
         .editButton = &F::Button34, .deleteButton = &F::Button35, .addCaption = "Add No. out of Sheet Detail",
         .addLabel = "No. out of Sheet:", .editCaption = "Edit No. out of Sheet Detail",
         .editLabel = "No. out of sheet:"},
        {.names = &F::ListBox14, .defaults = {&F::ComboBox13, &F::ComboBox28}, .addButton = &F::Button42,
         .editButton = &F::Button43, .deleteButton = &F::Button44,
         .addCaption = "Add Size of Printed and Finished Sheet Detail", .addLabel = "Size of Sheet:",
         .editCaption = "Edit Size of Printed and Finished Sheet Detail", .editLabel = "Size of Sheet:",
         .sizeDialogCode = "3", .check = ItemCheck::SizeText,
         .defaultMessage = "You cannot delete this item, as it is one of the default items. If you need to delete "
                           "this item, please change the defaults first."},
        {.names = &F::ListBox15, .defaults = {&F::ComboBox15}, .addButton = &F::Button45, .editButton = &F::Button46,
         .deleteButton = &F::Button47, .addCaption = "Add Envelope Size Detail", .addLabel = "Envelope Size:",
         .editCaption = "Edit Envelope Size Detail", .editLabel = "Envelope Size Detail:",
         .copyIntoDefaults = true},
        {.names = &F::ListBox16, .defaults = {&F::ComboBox19}, .addButton = &F::Button48, .editButton = &F::Button49,
         .deleteButton = &F::Button50, .addCaption = "Add Position of Perforation Detail",
         .addLabel = "Position of Perforation:", .editCaption = "Edit Position of Perforation Detail",
         .editLabel = "Position of Perforation:"},
        {.names = &F::ListBox17, .defaults = {&F::ComboBox18}, .addButton = &F::Button51, .editButton = &F::Button52,
         .deleteButton = &F::Button53, .addCaption = "Add Binding Detail", .addLabel = "Binding:",
         .editCaption = "Edit Binding Detail", .editLabel = "Binding:"},
        {.names = &F::ListBox18, .defaults = {&F::ComboBox17, &F::ComboBox1, &F::ComboBox26},
         .addButton = &F::Button54, .editButton = &F::Button55, .deleteButton = &F::Button56,
         .addCaption = "Add Color Detail", .addLabel = "Color:", .editCaption = "Edit Color Detail",
         .editLabel = "Color:",
         .defaultMessage = "You cannot delete this item, as it is one of the default items. If you need to delete "
                           "this item, please change the default first."},
        {.names = &F::ListBox19, .defaults = {&F::ComboBox16}, .addButton = &F::Button57, .editButton = &F::Button58,
         .deleteButton = &F::Button59, .addCaption = "Add Type of Paper Detail", .addLabel = "Type of Paper:",
         .editCaption = "Edit Type of Paper Detail", .editLabel = "Type of Paper:"},
        {.names = &F::ListBox21, .defaults = {&F::ComboBox21}, .addButton = &F::Button9, .editButton = &F::Button64,
         .deleteButton = &F::Button65, .addCaption = "Add Bit Size Detail", .addLabel = "Bit Size:",
         .editCaption = "Edit Bit Size Detail", .editLabel = "Bit Size:"},
        {.names = &F::ListBox22, .defaults = {&F::ComboBox22}, .addButton = &F::Button66, .editButton = &F::Button67,
         .deleteButton = &F::Button68, .addCaption = "Add Lamination Detail", .addLabel = "Lamination:",
         .editCaption = "Edit Lamination Detail", .editLabel = "Lamination:",
         .protectedItems = {{"None", kInterferes, kInterferesDelete}}, .protectedBeforeSelection = true},
        {.names = &F::ListBox23, .defaults = {&F::ComboBox23}, .addButton = &F::Button69, .editButton = &F::Button70,
         .deleteButton = &F::Button71, .addCaption = "Add Leaves Per Pad Detail", .addLabel = "Leaves Per Pad:",
         .editCaption = "Edit Leaves Per Pad Detail", .editLabel = "Leaves Per Pad:", .check = ItemCheck::WholeNumber,
         .numberMessage = "Invalid Input for Leaves Per Pad Detail"},
        {.names = &F::ListBox5, .defaults = {&F::ComboBox4}, .addButton = &F::Button15, .editButton = &F::Button16,
         .deleteButton = &F::Button17, .addCaption = "Add Keep Samples Detail", .addLabel = "Keep Samples:",
         .editCaption = "Edit Keep Samples Detail", .editLabel = "Keep Sample:"},
    };
    // clang-format on
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers to rows that the lookups
// return stay valid while the program runs.
const std::vector<NameList>& nameLists() {
    static const std::vector<NameList> table = buildTable();
    return table;
}

// Compares the whole text, so a caption changed in the table must reach the dialog unaltered.
// "Edit Stock Size" finds the ListBox13 row with edit set to true, whichever edition is running.
// When nothing matches, edit keeps the value the caller gave it.
const NameList* listOfCaption(const std::string& caption, bool& edit) {
    for (const NameList& list : nameLists()) {
        if (caption == list.addCaption) {
            edit = false;
            return &list;
        }
        if (caption == list.editCaption || (list.digitalEditCaption && caption == list.digitalEditCaption)) {
            edit = true;
            return &list;
        }
    }
    // Reached for any caption outside the table, so callers must test the result before using it.
    return nullptr;
}

// Compares addresses, not names or captions, so a button can be given a new caption freely. A
// button belongs to one row only; if two rows shared one, the first would win.
const NameList* listOfButton(const TForm4& window, const forms::TObject* button) {
    for (const NameList& list : nameLists())
        for (forms::TButton* TForm4::*b : {list.addButton, list.editButton, list.deleteButton})
            if (window.*b == button) return &list;
    return nullptr;
}

// Replaces the whole list instead of adding to it, so repeating the call leaves no duplicates. It
// reads the global Form4, so both that window and Form7 must exist.
void copyStockSizes() { Form7->ComboBox1->Items().Assign(Form4->ListBox13->Items()); }

// Works like copyStockSizes, but from the envelope sizes to Form12.
void copyEnvelopeSizes() { Form12->ComboBox3->Items().Assign(Form4->ListBox15->Items()); }

}  // namespace name_lists

namespace {

using name_lists::NameList;

// The match is exact, including case: "None" is protected in the lamination list, while "none"
// would not be. The result points into the table, so it outlives the call.
const name_lists::ProtectedItem* protectedItem(const NameList& list, const std::string& item) {
    for (const name_lists::ProtectedItem& p : list.protectedItems)
        if (item == p.text) return &p;
    return nullptr;
}

// How a delete ended, for the copies the handler makes whatever happened.
enum class DeleteEnd { Refused, RefusedAsDefault, Declined, Deleted };

// Runs the checks in a fixed order, and the first that fails decides the message: no selection,
// early protection, default item, late protection, then the user's confirmation. Nothing is
// changed until all have passed.
DeleteEnd deleteItem(TForm4& window, const NameList& list) {
    forms::TListBox* names = window.*list.names;
    // A negative index means no selection. It must be ruled out before the item text is read with
    // it.
    const int index = names->ItemIndex();
    if (index < 0) {
        forms::errorBox(list.deleteSelectionMessage);
        return DeleteEnd::Refused;
    }
    const std::string item = names->Items()[index];
    const name_lists::ProtectedItem* kept = protectedItem(list, item);
    // For rows with this flag, protection outranks the default test. If "Envelopes" is both
    // protected and the default description, the user sees the protection message.
    if (kept && list.protectedBeforeSelection) {
        forms::errorBox(kept->deleteMessage);
        return DeleteEnd::Refused;
    }
    // Any one default combo showing the item is enough to refuse. With a null message, as for the
    // stock sizes in ListBox13, the test is skipped and an item can go even while it is the
    // default.
    if (list.defaultMessage)
        for (forms::TComboBox* TForm4::*combo : list.defaults)
            if ((window.*combo)->Text() == item) {
                forms::errorBox(list.defaultMessage);
                return DeleteEnd::RefusedAsDefault;
            }
    // Only the plates get this far with a protected item. When "New Plate" is the current default,
    // the default message has already been shown instead of this one.
    if (kept) {
        forms::errorBox(kept->deleteMessage);
        return DeleteEnd::Refused;
    }
    // Any answer other than Yes leaves the list as it was.
    if (forms::MessageDlg("Do you want to delete " + item + "?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) !=
        forms::mrYes)
        return DeleteEnd::Declined;

    // The list changes first, because the combos below are refilled from it as a whole.
    names->Items().Delete(index);
    for (forms::TComboBox* TForm4::*combo : list.defaults) (window.*combo)->Items().Assign(names->Items());
    // Two lists are also offered in the run window, so its combos must lose the item too: four of
    // them for the run quantities, one for the impressions per hour.
    if (list.runEditorCopy == name_lists::RunEditorCopy::Quantities)
        for (forms::TComboBox* quantity : {Form2->ComboBox21, Form2->ComboBox40, Form2->ComboBox42, Form2->ComboBox43})
            quantity->Items().Assign(names->Items());
    else if (list.runEditorCopy == name_lists::RunEditorCopy::ImpressionsPerHour)
        Form2->Edit158->Items().Assign(names->Items());
    // Set only after a real delete; refusals and a declined question return earlier and leave the
    // flag alone.
    startup::run().SettingsChanged = true;
    return DeleteEnd::Deleted;
}

}  // namespace

// Gives all three buttons of each row the same three handlers, so a new row needs no wiring of its
// own. Each button field must already point to a control, including those in hidden frames.
void TForm4::wireNameLists() {
    for (const NameList& list : name_lists::nameLists()) {
        (this->*list.addButton)->OnClick = forms::handler(this, &TForm4::NameListAddClick);
        (this->*list.editButton)->OnClick = forms::handler(this, &TForm4::NameListEditClick);
        (this->*list.deleteButton)->OnClick = forms::handler(this, &TForm4::NameListDeleteClick);
    }
}

// Handles Add for the whole table; what differs between lists comes from the row.
void TForm4::NameListAddClick(forms::TObject* Sender) {
    const NameList* list = name_lists::listOfButton(*this, Sender);
    if (!list) return;
    // Two rows take this path, ListBox13 with code "4" and ListBox14 with code "3". It returns
    // before addLabel is read, which is why the ListBox13 row can leave that label null.
    if (list->sizeDialogCode) {
        // The custom-size dialog builds the size text and appends it (its Okroutine); the stock
        // row dialog then offers a new stock size too.
        Form51->openFor(list->sizeDialogCode);
        // Runs even if the dialog was cancelled; the copy then simply repeats the same items.
        if (list->names == &TForm4::ListBox13) name_lists::copyStockSizes();
        return;
    }
    // The caption is more than a title: OKroutine finds the table row by it, so it must be set
    // before the dialog is confirmed.
    Form3a->setCaption(list->addCaption);
    Form3a->Label1->setCaption(list->addLabel);
    Form3a->Edit1->setText("");
    if (Form3a->ShowModal() == forms::mrOk) Form3a->OKroutine();
}

// Checks the selection and protection, then opens the dialog with the current text. The rename
// itself is done in OKroutine.
void TForm4::NameListEditClick(forms::TObject* Sender) {
    const NameList* list = name_lists::listOfButton(*this, Sender);
    if (!list) return;
    forms::TListBox* names = this->*list->names;
    const int index = names->ItemIndex();
    // The text is read only when something is selected; otherwise it stays empty and no protected
    // item is looked up, so the selection message below is the one shown.
    const std::string item = index >= 0 ? names->Items()[index] : std::string();
    const name_lists::ProtectedItem* kept = index >= 0 ? protectedItem(*list, item) : nullptr;
    if (kept && list->protectedBeforeSelection) {
        forms::errorBox(kept->editMessage);
        return;
    }
    if (index < 0) {
        forms::errorBox(list->editSelectionMessage);
        return;
    }
    // The other caption is used only by a row that has one and only in the digital edition.
    // listOfCaption accepts both, so OKroutine reaches the same row either way.
    Form3a->setCaption(list->digitalEditCaption && startup::DigitalEdition() ? list->digitalEditCaption
                                                                             : list->editCaption);
    Form3a->Label1->setCaption(list->editLabel);
    Form3a->Edit1->setText(item);
    // Only plates can be refused here, as rows with protectedBeforeSelection have already
    // returned. The dialog has been filled in by now but is not shown.
    if (kept) {
        forms::errorBox(kept->editMessage);
        return;
    }
    // Marks which defaults name the item being edited, so that they can follow the rename. If the
    // first color default shows "Pink" and the second "Blue", editing "Pink" sets marker 0 to
    // "Pink" and marker 1 to empty. Clearing the others matters because Form3a is shared, and a
    // marker left from an earlier edit would tie the wrong default to this rename.
    for (std::size_t k = 0; k < list->defaults.size(); ++k) {
        const std::string& shown = (this->*list->defaults[k])->Text();
        Form3a->DefaultMarker(static_cast<int>(k))->setCaption(shown == item ? shown : std::string());
    }
    if (Form3a->ShowModal() == forms::mrOk) Form3a->OKroutine();
}

// Leaves the delete to deleteItem and uses its result only to decide about the copies in other
// windows.
void TForm4::NameListDeleteClick(forms::TObject* Sender) {
    const NameList* list = name_lists::listOfButton(*this, Sender);
    if (!list) return;
    const DeleteEnd end = deleteItem(*this, *list);
    // Made whatever the outcome, even after a refusal or a No; the copy then holds the same items
    // as the list.
    if (list->names == &TForm4::ListBox13) name_lists::copyStockSizes();
    // The envelope copy is skipped in one case, when the item was refused as the default. It is
    // still made after a missing selection or a declined question.
    if (list->names == &TForm4::ListBox15 && end != DeleteEnd::RefusedAsDefault) name_lists::copyEnvelopeSizes();
}
