#include "jobs/item_store.h"

#include "costing/editor_totals.h"
#include "costing/item_view.h"
#include "costing/job_totals.h"
#include "costing/outwork_shipping.h"
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace jobs {

namespace {

// 1. The automatic costing radios decide which columns are re-totalled, whatever kind the open
// slot is; a column under manual costing keeps the totals the user typed.
void totalColumns() {
    const costing::RunDetailsView editor;
    if (editor.automaticCostingChecked(true)) {
        costing::estr1();
        costing::estr2();
        costing::estr3();
    }
    if (editor.automaticCostingChecked(false)) costing::estr4();
}

// 2. The cut counts line-break characters and comes before the carriage returns are replaced, so
// a stored note may run past 255 characters. Line feeds stay: the show handler turns "%%%" back
// into a carriage return alone.
std::string storedNote(const std::string& text) {
    std::string cut = text.substr(0, static_cast<std::size_t>(kNoteLimit));
    std::string out;
    out.reserve(cut.size());
    for (char c : cut) {
        if (c == '\r')
            out += "%%%";
        else
            out += c;
    }
    return out;
}

std::array<forms::TRichEdit*, 7> notes() { return costing::RunDetailsView().notes(); }

void treatNotes() {
    for (forms::TRichEdit* memo : notes()) {
        if (memo->Text().size() > static_cast<std::size_t>(kNoteLimit))
            memo->setText(memo->Text().substr(0, static_cast<std::size_t>(kNoteLimit)));
        memo->setText(storedNote(memo->Text()));
    }
}

forms::TControl* storedControl(int index) {
    const costing::RunDetailsView editor;
    if (forms::TControl* c = editor.fieldControl(index)) return c;
    const std::string& name = ItemSlot::fieldNames().at(static_cast<std::size_t>(index));
    forms::TControl* c = editor.find(name);
    if (!c) throw std::logic_error("The Run Details window has no control " + name);
    return c;
}

bool checkedState(const std::string& name) {
    forms::TControl* c = costing::RunDetailsView().find(name);
    if (auto* box = dynamic_cast<forms::TCheckBox*>(c)) return box->Checked();
    if (auto* radio = dynamic_cast<forms::TRadioButton*>(c)) return radio->Checked();
    throw std::logic_error("The Run Details window has no check box or radio button " + name);
}

// 5. Texts as they stand, nothing converted or trimmed.
void storeInto(ItemSlot& slot, bool quote) {
    for (int index : storedFieldIndexes(quote)) slot.setText(index, storedControl(index)->Text());
    slot.SpinEdit1 = costing::RunDetailsView().coverage();
    const std::vector<std::string>& flags = slotFlagNames();
    for (std::size_t k = 0; k < flags.size(); ++k) slot.Flags[k] = checkedState(flags[k]);
}

// Entry N-1 replaced with the selection kept. A list shorter than that (a job file edited outside
// the program) gets the description appended rather than an entry past its end.
void putListEntry(forms::TListBox& list, int item, const std::string& description) {
    const int selected = list.ItemIndex();
    forms::TStringList& items = list.Items();
    const int at = item - 1;
    if (at < items.Count()) {
        items.Delete(at);
        items.Insert(at, description);
    } else {
        items.Add(description);
    }
    list.setItemIndex(selected);
}

// 6.
void captionSlot(int slotNumber, const std::string& description) {
    const ItemControls c = itemControls(slotNumber);
    const bool quote = isQuoteSlot(slotNumber);
    const int item = itemNumber(slotNumber);
    c.showButton->setCaption(description + "...");
    c.editMenuItem->setCaption("Edit " + description + "...");
    c.includeBox->setCaption(description);
    c.totalLabel->setCaption(std::to_string(item) + ". " + description);
    putListEntry(SheetView::itemList(quote), item, description);
    if (quote) SheetView::copyButton().setEnabled(SheetView::itemList(true).Items().Count() >= 1);
}

int newPlates(bool quote) {
    int plates = 0;
    for (int item = 1; item <= kItemsPerKind; ++item) {
        const int s = SlotNumber(quote, item);
        if (slotPresent(s)) plates += rtl::StrToInt(slotStore().slot(s).text("ComboBox35"));
    }
    return plates;
}

// 7. The job price is provisional: the totals set it again to the job total.
void countPlatesAndJobPrice() {
    SheetView::quotePlates().setText(rtl::IntToStr(newPlates(true)));
    SheetView::jobPlates().setText(rtl::IntToStr(newPlates(false)));
    double price = 0;
    for (int item = 1; item <= kItemsPerKind; ++item) {
        const int s = SlotNumber(false, item);
        if (slotPresent(s)) price = static_cast<double>(price + rtl::StrToFloat(slotStore().slot(s).text("Edit8")));
    }
    SheetView::column(kSheetJobColumn).price->setText(rtl::MoneyText(static_cast<long double>(price)));
}

// 8.
void newOrExistingWork() {
    startup::runFlags().AnyNewWork = false;
    startup::runFlags().AnyExistingWork = false;
    for (int s = 1; s <= kSlotCount; ++s) {
        if (!slotPresent(s)) continue;
        const std::string& plate = slotStore().slot(s).text("ComboBox31");
        if (isNewWork(plate))
            startup::runFlags().AnyNewWork = true;
        else
            startup::runFlags().AnyExistingWork = true;
    }
    if (startup::runFlags().AnyNewWork && startup::runFlags().AnyExistingWork)
        SheetView::newOrReprint().setText("New & Existing Job");
    else if (startup::runFlags().AnyNewWork)
        SheetView::newOrReprint().setText("New Job");
    else if (startup::runFlags().AnyExistingWork)
        SheetView::newOrReprint().setText("Existing Job");
}

// 9. The modal loop has hidden the window already when OK stored it; closing a window that is
// still the running modal one would end that loop with Cancel instead.
void closeEditor() {
    forms::TForm& editor = costing::RunDetailsView().window();
    if (editor.Visible() && !editor.isModal()) editor.Close();
}

// 10. The outwork lines are priced from the printing totals, which the first pass sets.
void retotal() {
    costing::cost_tally();
    costing::est_tally();
    for (void (*line)() : {costing::oc1, costing::oc2, costing::oc3, costing::oc4, costing::oc5, costing::oc6,
                           costing::oc7, costing::oc8})
        line();
    costing::cost_tally();
    costing::est_tally();
}

// The item as the Run Details window showed it, in the form the store writes it (notes included),
// with the slot it came from.
struct ShownItem {
    int slotNumber = 0;
    ItemSlot fields;
};
std::optional<ShownItem>& shownItem() {
    static std::optional<ShownItem> item;
    return item;
}

std::vector<int> indexesOfKind(bool quote) {
    std::vector<int> indexes = loadedFieldIndexes(quote);
    const char* const others = quote ? "c" : "efg";
    for (const char* column = others; *column; ++column) {
        const std::string markUp = std::string("Edit_") + *column + "14m";
        indexes.push_back(ItemSlot::fieldIndex(markUp));
    }
    return indexes;
}

// The cost cells are left out: every load re-prices them in the slot and the store's column totals
// zero a column without a quantity, so they differ after an unchanged item's OK; a cost typed by
// the user marks the item changed through the cell's own handler.
bool inputsDiffer(const ItemSlot& a, const ItemSlot& b) {
    static const std::vector<bool> kCostCell = [] {
        std::vector<bool> cell;
        for (const std::string& name : ItemSlot::fieldNames()) cell.push_back(name.rfind("Edit_", 0) == 0);
        return cell;
    }();
    for (std::size_t i = 0; i < kCostCell.size(); ++i)
        if (!kCostCell[i] && a.text(static_cast<int>(i)) != b.text(static_cast<int>(i))) return true;
    return a.SpinEdit1 != b.SpinEdit1 || a.Flags != b.Flags;
}

}  // namespace

void noteShownItem() {
    const int slotNumber = slotOfCaption(costing::RunDetailsView().caption());
    if (slotNumber == 0) {
        shownItem().reset();
        return;
    }
    ShownItem shown{slotNumber, slotStore().slot(slotNumber)};
    storeInto(shown.fields, isQuoteSlot(slotNumber));
    for (forms::TRichEdit* memo : notes()) shown.fields.setText(memo->Name(), storedNote(memo->Text()));
    shownItem() = std::move(shown);
}

void forgetShownItem() { shownItem().reset(); }

int slotOfCaption(const std::string& caption) {
    for (int s = 1; s <= kSlotCount; ++s)
        if (caption == SlotTitle(s)) return s;
    return 0;
}

const std::vector<int>& storedFieldIndexes(bool quote) {
    static const std::vector<int> kQuote = indexesOfKind(true), kJob = indexesOfKind(false);
    return quote ? kQuote : kJob;
}

void form2exitroutine() {
    totalColumns();
    treatNotes();
    startup::runFlags().RunEditorShown = false;
    const costing::RunDetailsView editor;
    const int slotNumber = slotOfCaption(editor.caption());
    if (slotNumber != 0) {
        ItemSlot& slot = slotStore().slot(slotNumber);
        // Compared with what the window showed, where it showed this slot: the show's own writes
        // (a docket stock set to "N.A." for a sheet item, a free outwork line's costs) are not edits.
        const std::optional<ShownItem> shown = std::exchange(shownItem(), std::nullopt);
        const ItemSlot before = shown && shown->slotNumber == slotNumber ? shown->fields : slot;
        storeInto(slot, isQuoteSlot(slotNumber));
        // Not every accepted edit marks the item changed (plate size, colour option, the outwork
        // costs among others): a slot whose inputs changed marks the sheet, so closing it asks to save.
        if (inputsDiffer(before, slot)) startup::runFlags().JobSheetModified = true;
        captionSlot(slotNumber, editor.text("ComboBox1"));
    }
    countPlatesAndJobPrice();
    newOrExistingWork();
    editor.outship_refresh();
    closeEditor();
    retotal();
}

void editItem(int slotNumber) {
    const bool quote = isQuoteSlot(slotNumber);
    startup::allpanels();
    // The row of the item, or none when the list is shorter than the slot's position.
    SheetView::itemList(quote).setItemIndex(itemNumber(slotNumber) - 1);
    loadSlot(slotNumber);
    // The job window stays open behind the editor; its own "Edit..." buttons hide it first.
    const costing::RunDetailsView editor;
    if (editor.window().ShowModal() == forms::mrOk)
        editor.OKroutine();
    else
        editor.Cancelroutine();
    if (startup::runFlags().RetallyEnabled) costing::est_tally();
}

}  // namespace jobs
