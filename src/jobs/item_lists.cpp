/*
 * Deletes the selected entry of the quote or job list and closes the gap it leaves. The captions
 * are rewritten first, while every slot still stands in its old place; then the later slots move
 * down one, the list entry goes, and the positions past the list's new count are made free. That
 * order matters, since the captions come from the old slots and the freeing relies on the
 * shortened list.
 */
#include "jobs/item_lists.h"

#include "costing/item_view.h"
#include "costing/job_totals.h"
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_view.h"
#include "startup/run_flags_view.h"

#include <array>
#include <vector>

namespace jobs {

namespace {

// The cells of rows 15 and 14m that both kinds store, by the kind that does not use them.
const std::vector<int>& otherKindCells(bool quote) {
    static const auto indexes = [](std::initializer_list<const char*> names) {
        std::vector<int> out;
        // An unknown name would give -1 here, and the text access by index in shiftSlot would then
        // throw.
        for (const char* n : names) out.push_back(ItemSlot::fieldIndex(n));
        return out;
    };
    static const std::vector<int> ofQuotes = indexes({"Edit_c15", "Edit_c14m"});
    static const std::vector<int> ofJobs =
        indexes({"Edit_e15", "Edit_f15", "Edit_g15", "Edit_e14m", "Edit_f14m", "Edit_g14m"});
    return quote ? ofQuotes : ofJobs;
}

forms::TListBox* listOf(bool quote) { return &SheetView::itemList(quote); }

std::string positionDigit(int position) { return std::to_string(position); }

// Step 4 of a delete: the captions of positions 1 to 5 as they read once the item at `deleted` is
// gone. Descriptions are read before any slot moves. Menu entries get the bare description.
void captionPositions(bool quote, int deleted) {
    // Index 0 stays unused, so that an index equals a position.
    std::array<std::string, kItemsPerKind> after;
    // With position 2 deleted, entry 1 comes from slot 1 and entries 2 to 5 from slots 3 to 6.
    for (int p = 1; p < kItemsPerKind; ++p)
        after[static_cast<std::size_t>(p)] =
            slotStore().slot(SlotNumber(quote, p < deleted ? p : p + 1)).text("ComboBox1");
    // Positions that hold no item are captioned too, from whatever text their slot has;
    // freePositionsPast puts their free captions back afterwards.
    for (int p = 1; p < kItemsPerKind; ++p) {
        const std::string& description = after[static_cast<std::size_t>(p)];
        const ItemControls c = itemControls(SlotNumber(quote, p));
        // Buttons before the deleted position already show their item.
        if (p >= deleted) c.showButton->setCaption(description);
        c.editMenuItem->setCaption(description);
        c.includeBox->setCaption(description);
        c.totalLabel->setCaption(positionDigit(p) + ". " + description);
    }
    itemControls(SlotNumber(quote, kItemsPerKind)).totalLabel->setCaption(positionDigit(kItemsPerKind) + ".");
}

// Step 7: the positions past the list's count `used` become free, in five passes over 1 to 6.
void freePositionsPast(bool quote, int used) {
    // With two items left, boxes 1 and 2 end up ticked, whatever their state before, and 3 to 6
    // clear.
    for (int p = 1; p <= kItemsPerKind; ++p) itemControls(SlotNumber(quote, p)).includeBox->setChecked(p <= used);
    for (int p = 1; p <= kItemsPerKind; ++p) itemControls(SlotNumber(quote, p)).editMenuItem->setVisible(p <= used);
    // This caption is what positionFree tests, so writing it is what frees the position.
    for (int p = used + 1; p <= kItemsPerKind; ++p)
        itemControls(SlotNumber(quote, p)).showButton->setCaption(freeCaption(SlotNumber(quote, p)));
    // A quote position has three totals to clear, a job position one.
    const std::size_t columns = quote ? 3 : 1;
    for (std::size_t column = 0; column < columns; ++column)
        for (int p = used + 1; p <= kItemsPerKind; ++p)
            itemControls(SlotNumber(quote, p)).totals[column]->setText("0.00");
    for (int p = used + 1; p <= kItemsPerKind; ++p)
        itemControls(SlotNumber(quote, p)).totalLabel->setCaption(positionDigit(p) + ".");
}

void enableEditAndDelete(bool quote) {
    forms::TButton* edit = &SheetView::editButton(quote);
    forms::TButton* remove = &SheetView::deleteButton(quote);
    // Both buttons go off first and come back on if at least one slot of the kind is present.
    edit->setEnabled(false);
    remove->setEnabled(false);
    for (int p = 1; p <= kItemsPerKind; ++p)
        if (slotPresent(SlotNumber(quote, p))) {
            edit->setEnabled(true);
            remove->setEnabled(true);
        }
}

// Steps 2 to 8; false when the user did not confirm.
bool removeSelected(bool quote) {
    // Needs a selected row; deleteItem checks that before calling.
    forms::TListBox* list = listOf(quote);
    const int index = list->ItemIndex();
    const std::string question = "Do you want to delete the " + list->Items()[index] + (quote ? " Quote?" : " Job?");
    // Nothing has been changed yet, so a refusal can simply leave.
    if (forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) return false;
    startup::runFlags().JobSheetModified = true;
    // List rows count from 0 and positions from 1.
    const int deleted = index + 1;
    captionPositions(quote, deleted);
    // Ascending order copies each slot down before it is overwritten itself: deleting 4 copies 5
    // to 4, then 6 to 5. Slot 6 keeps its old contents, and deleting 6 copies nothing.
    for (int k = deleted; k < kItemsPerKind; ++k) shiftSlot(SlotNumber(quote, k + 1), SlotNumber(quote, k));
    list->Items().Delete(index);
    // With no row selected, another delete needs a new choice first.
    list->setItemIndex(-1);
    // The count is read after the entry went, so it is the number of items left.
    freePositionsPast(quote, list->Items().Count());
    if (quote) SheetView::copyButton().setEnabled(list->Items().Count() >= 1);
    enableEditAndDelete(quote);
    costing::RunDetailsView().outship_refresh();
    return true;
}

}  // namespace

// Slot 9 gives "Show Job 3...".
std::string freeCaption(int slotNumber) {
    return std::string(isQuoteSlot(slotNumber) ? "Show Quote " : "Show Job ") + std::to_string(itemNumber(slotNumber)) +
           "...";
}

bool positionFree(int slotNumber) { return itemControls(slotNumber).showButton->Caption() == freeCaption(slotNumber); }

void shiftSlot(int from, int to) {
    SlotStore& store = slotStore();
    ItemSlot& target = store.slot(to);
    const std::vector<int>& kept = otherKindCells(isQuoteSlot(to));
    std::vector<std::string> keptTexts;
    // The texts are copied out because the whole-slot assignment below overwrites these cells.
    for (int i : kept) keptTexts.push_back(target.text(i));
    target = store.slot(from);
    for (std::size_t i = 0; i < kept.size(); ++i) target.setText(kept[i], keptTexts[i]);
    store.SlotFreshDefaults[static_cast<std::size_t>(to - 1)] =
        store.SlotFreshDefaults[static_cast<std::size_t>(from - 1)];
}

void deleteItem(bool quote) {
    if (listOf(quote)->ItemIndex() < 0)
        forms::MessageDlg(quote ? "Please select a Quote to Delete." : "Please select a Job to Delete.",
                          forms::TMsgDlgType::mtError, forms::mbOK);
    else
        removeSelected(quote);
    // Reached on every path, also after the error message or a refusal.
    if (startup::runFlags().RetallyEnabled) costing::est_tally();
}

}  // namespace jobs
