/*
 * Moves a whole job sheet between the windows' controls and a JobFileSheet. putSheetInPlace writes
 * one into the controls and captureSheet reads one back; both walk headerLayout(), so header value
 * i belongs to layout line i. Captions, totals, menu entries and the new-or-existing text all go
 * by the ticked include boxes, so putHeader, which ticks them, must run before the steps that fill
 * these. RetallyEnabled is off from prepareWindow until the fields are in place.
 */
#include "jobs/job_sheet.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"
#include "jobs/item_fields.h"
#include "jobs/sheet_view.h"
#include "rtl/file_names.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

#include <stdexcept>

namespace jobs {

namespace {

// What an item total box shows when no stored item fills it, as on a new sheet.
const char* const kEmptyTotal = "0.00";

// Slots are numbered from 1 but stored from 0: slot 12 is slots[11]. The number is not checked
// here, so callers must keep to 1 to kSlotCount.
std::string slotValue(const JobFileSheet& sheet, int slotNumber, const char* field) {
    return sheet.slots[static_cast<std::size_t>(slotNumber - 1)].text(field);
}

// The include boxes are cleared in the order Job 1 to 5, Quote 1 to 6, Job 6; each box that
// changes runs its click handler, which does not re-total while the file goes in: a bad text left
// in a totals input would otherwise stop the open at its first box.
void prepareWindow() {
    // captionItem only adds to these lists, so they have to be empty before putSlots runs, or the
    // items of the sheet open before would stay in them.
    SheetView::itemList(true).Clear();
    SheetView::itemList(false).Clear();
    // Stays off when this function returns, because putHeader's ticks run the same click handlers;
    // putSheetInPlace turns it on again.
    startup::runFlags().RetallyEnabled = false;
    for (int s : {7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 12}) itemControls(s).includeBox->setChecked(false);
    SheetView::pages().setVisible(true);
    slotStore().SlotFreshDefaults.fill(false);
    SheetView::showPage(SheetView::generalPage());
    startup::runFlags().UnsavedNewSheet = false;
}

void putHeader(const JobFileSheet& sheet) {
    const std::vector<HeaderLine>& layout = headerLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const HeaderLine& line = layout[i];
        const std::string& value = sheet.header[i];
        switch (line.kind) {
            case HeaderLineKind::Text:
            case HeaderLineKind::Money:
                SheetView::control(line.control).setText(value);
                break;
            case HeaderLineKind::Notes:
                // The memo is emptied at the first notes line only, so that the later ones add to
                // it in order. An empty value adds no line.
                if (line.index == 1) SheetView::instructions().Lines().Clear();
                if (!value.empty()) SheetView::instructions().Lines().Add(value);
                break;
            case HeaderLineKind::Presence:
                // Only the exact text "TRUE" ticks the box; any other value, an empty one
                // included, clears it.
                itemControls(line.index).includeBox->setChecked(value == "TRUE");
                break;
            case HeaderLineKind::Hash:
            case HeaderLineKind::Reserved:
            case HeaderLineKind::MemoEnd:
                break;
        }
    }
    SheetView::column(0).price->setText(sheet.headerValue("Edit39"));
    SheetView::column(1).price->setText(sheet.headerValue("Edit40"));
    SheetView::column(2).price->setText(sheet.headerValue("Edit41"));
}

// Labels one slot's controls. If slot 2 is ticked and described as "Flyer", the button reads
// "Flyer...", the box "Flyer" and the total "2. Flyer". Unticked, they go back to "Show Quote
// 2...", "Quote 2" and "2.", which also removes the description of a sheet that was open before.
void captionItem(int slotNumber, const std::string& description) {
    const ItemControls c = itemControls(slotNumber);
    const bool quote = isQuoteSlot(slotNumber);
    const std::string item = std::to_string(itemNumber(slotNumber));
    if (c.includeBox->Checked()) {
        c.showButton->setCaption(description + "...");
        c.includeBox->setCaption(description);
        c.totalLabel->setCaption(item + ". " + description);
        // Unticked slots get no entry, so a row's position in the list is not its item number:
        // with only items 2 and 5 ticked, item 5 is the second one added.
        SheetView::itemList(quote).Items().Add(description);
        SheetView::editButton(quote).setEnabled(true);
        SheetView::deleteButton(quote).setEnabled(true);
    } else {
        const std::string kind = quote ? "Quote " : "Job ";
        c.showButton->setCaption("Show " + kind + item + "...");
        c.includeBox->setCaption(kind + item);
        c.totalLabel->setCaption(item + ".");
    }
}

void putSlots(const JobFileSheet& sheet) {
    // All slots are stored, ticked or not; the tick decides only whether an item counts as
    // present.
    slotStore().Slots = sheet.slots;
    for (int s = 1; s <= kSlotCount; ++s) captionItem(s, slotValue(sheet, s, "ComboBox1"));
}

// Quote items take the prices of their three quantities, job items their run's total cost. Boxes
// of items that are not ticked show "0.00", as on a new sheet, not what the sheet open before showed.
void putItemTotals(const JobFileSheet& sheet) {
    const char* const quotePrices[3] = {"Edit9", "Edit10", "Edit11"};
    for (int column = 0; column < 3; ++column)
        for (int s = 1; s <= kItemsPerKind; ++s)
            itemControls(s).totals[static_cast<std::size_t>(column)]->setText(
                slotPresent(s) ? slotValue(sheet, s, quotePrices[column]) : kEmptyTotal);
    // A job item has one run and so one total, hence only index 0 is filled.
    for (int s = kItemsPerKind + 1; s <= kSlotCount; ++s)
        itemControls(s).totals[0]->setText(slotPresent(s) ? slotValue(sheet, s, "Edit_c14") : kEmptyTotal);
}

void putMenuItems(const JobFileSheet& sheet) {
    for (int s = 1; s <= kSlotCount; ++s) {
        forms::TMenuItem* item = itemControls(s).editMenuItem;
        // A slot that is not ticked has its entry hidden, though its caption is still set.
        item->setVisible(slotPresent(s));
        item->setCaption("Edit " + slotValue(sheet, s, "ComboBox1") + "...");
    }
}

// Each ticked slot raises one of two flags, and no flag is lowered again, so the order of the
// slots does not matter: two new items and one existing item give "New & Existing Job". With no
// slot ticked the text stays as it was.
void putNewOrReprint(const JobFileSheet& sheet) {
    bool anyNew = false, anyExisting = false;
    for (int s = 1; s <= kSlotCount; ++s) {
        if (!slotPresent(s)) continue;
        const std::string plate = slotValue(sheet, s, "ComboBox31");
        (isNewWork(plate) ? anyNew : anyExisting) = true;
    }
    if (anyNew && anyExisting)
        SheetView::newOrReprint().setText("New & Existing Job");
    else if (anyNew)
        SheetView::newOrReprint().setText("New Job");
    else if (anyExisting)
        SheetView::newOrReprint().setText("Existing Job");
}

void enableCourier() {
    // Decides by the exact delivery text, so putHeader must have written that text before this
    // runs.
    const bool courier = SheetView::delivery().Text() == "Ship by Courier";
    enableDestination(courier);
    if (!courier) SheetView::destination().setText("Please Select...");
}

}  // namespace

ItemControls itemControls(int slotNumber) {
    // Checked before the menu entry is looked up by slotNumber - 1: a slot number of 0 would turn
    // into a huge index there.
    if (slotNumber < 1 || slotNumber > kSlotCount) throw std::out_of_range("slot number outside 1 to 12");
    SheetItem item = SheetView::item(slotNumber);
    // The set is put together afresh on each call and holds plain pointers, so dropping it frees
    // no control.
    return {item.includeBox, item.showButton, item.totalLabel,
            startup::mainMenus().ItemEdits[static_cast<std::size_t>(slotNumber - 1)], std::move(item.totals)};
}

bool slotPresent(int slotNumber) { return itemControls(slotNumber).includeBox->Checked(); }

std::string EditionName() {
    // Asked first, so a reseller edition keeps its name whether or not it is also digital.
    if (startup::run().ResellerEdition) return "Quellvane";
    return startup::DigitalEdition() ? "Digivane" : "Pressvane";
}

JobFileSheet captureSheet() {
    JobFileSheet sheet;
    const std::vector<HeaderLine>& layout = headerLayout();
    const forms::TStringList& notes = SheetView::instructions().Lines();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const HeaderLine& line = layout[i];
        std::string& value = sheet.header[i];
        switch (line.kind) {
            case HeaderLineKind::Text:
                value = SheetView::control(line.control).Text();
                break;
            case HeaderLineKind::Money:
                // Works on a local sheet, so when a text that is no number throws here, neither
                // the controls nor the slot store have been changed.
                value = rtl::MoneyText(SheetView::control(line.control).Text());
                break;
            case HeaderLineKind::Hash:
                value = "#";
                break;
            case HeaderLineKind::Reserved:
                // Reserved lines keep the value that a new JobFileSheet starts with.
                break;
            case HeaderLineKind::Notes:
                if (line.index <= notes.Count()) value = notes[line.index - 1];
                break;
            case HeaderLineKind::MemoEnd:
                value = "memoend";
                break;
            case HeaderLineKind::Presence:
                value = slotPresent(line.index) ? "TRUE" : "FALSE";
                break;
        }
    }
    // The items come from the slot store, where putSlots put them, and not from any control.
    sheet.slots = slotStore().Slots;
    return sheet;
}

void putSheetInPlace(const JobFileSheet& sheet, const std::string& path) {
    prepareWindow();
    // The outwork tax shares are worked out again from the opened sheet's lines; the previous
    // sheet's shares must not reach its tax total.
    startup::runFlags().OutworkTaxShares = {};
    startup::sheetFileName() = path;
    putHeader(sheet);
    putSlots(sheet);
    putItemTotals(sheet);
    putMenuItems(sheet);
    enableDeliveryOther();
    putNewOrReprint(sheet);
    // Both captions show the file's name without its folders.
    const std::string name = rtl::textOfFileName(rtl::ExtractFileName(path));
    SheetView::window().setCaption("Job/Quote Details - [" + name + "]");
    // After every field is written: the outwork costs mark the sheet changed as their texts change.
    startup::runFlags().JobSheetModified = false;
    startup::setMainCaption(EditionName() + " - [" + name + "]");
    startup::runFlags().AskFileNameOnSave = false;
    // From here on the include boxes may re-total again. Turned on before putHeader, it would let
    // each tick total a sheet that is only partly filled.
    startup::runFlags().RetallyEnabled = true;
    enableCourier();
}

}  // namespace jobs
