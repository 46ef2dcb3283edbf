/*
 * Deletes one item of a costed settings list, chosen in a Settings Details list box or a Cost
 * Details grid. Both entry points turn the choice into an item index for deleteItem, which refuses
 * protected and default items and needs a confirmation before removeItem takes the item out of the
 * parallel lists, both windows' default combos and the grid. A table with one row per kind
 * supplies the controls and the scan. Form4 and Form9 must both exist, and the change stays in
 * memory, as no file is written here.
 */
#include "windows/settings/item_delete.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/job_file_layout.h"
#include "startup/run_state.h"
#include "startup/settings_scans.h"
#include "startup/where_used_scan.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace item_delete {

namespace {

using Names = forms::TListBox* TForm4::*;
using SettingsCombo = forms::TComboBox* TForm4::*;
using CostsCombo = forms::TComboBox* TForm9::*;
using CostsGrid = forms::TStringGrid* TForm9::*;

const char* const kInterferesWithOthers =
    "Please note you cannot delete this item, as it interferes with other areas of this program";
const char* const kInterferesWithProgram =
    "You cannot delete this item, as it interferes with the rest of the program.";
const char* const kIsDefault =
    "You cannot delete this item, as it is the default item. If you need to delete this "
    "item, please change the default first.";
const char* const kSelectItem = "Please select an item to delete.";

// One costed settings list as a delete sees it. The Cost Details grid shows item i in row
// i + firstItemRow; the default combos list the names from item firstComboItem on (the ink list's
// item 0 is its hidden "N.A."). A list is scanned by WhereUsedScan when `own` is set, otherwise by
// the settings-in-use scan `shared` on the file line of the slot field `field` in quote slot 1.
struct KindRow {
    Kind kind;
    Names names;
    // Lists parallel to names: entry i of each belongs to item i, so a removal has to take the
    // same index from all of them.
    std::vector<Names> columns;
    SettingsCombo settingsDefault;
    CostsCombo costsDefault;
    CostsGrid grid;
    int firstItemRow = 1;
    int firstComboItem = 0;
    std::vector<std::string> protectedItems;
    const char* protectedMessage = kInterferesWithOthers;
    // Either this or shared has to be set, as whereUsed calls shared whenever own is empty.
    std::optional<startup::WhereUsedVariant> own;
    startup::SettingsScan shared = nullptr;
    const char* field = "ComboBox41";
};

// Built on the first call and unchanged afterwards, so the references given out by rowOf stay
// valid. The rows hold member pointers, which are applied to Form4 and Form9 only at use.
const std::vector<KindRow>& kinds() {
    using startup::WhereUsedVariant;
    using T4 = TForm4;
    using T9 = TForm9;
    // clang-format off
    static const std::vector<KindRow> rows = {
        {Kind::Stock, &T4::ListBox1, {&T4::ListBox1a, &T4::ListBox1b, &T4::ListBox1c, &T4::ListBox1d, &T4::ListBox1e},
         &T4::ComboBox10, &T9::ComboBox5, &T9::StringGrid2, 1, 0, {}, kInterferesWithOthers, WhereUsedVariant::Stock},
        {Kind::Envelope, &T4::ListBox12,
         {&T4::ListBox12a, &T4::ListBox12b, &T4::ListBox12c, &T4::ListBox12d, &T4::ListBox12e}, &T4::ComboBox12,
         &T9::ComboBox6, &T9::StringGrid3, 1, 0, {}, kInterferesWithOthers, WhereUsedVariant::Envelope},
        {Kind::Media, &T4::ListBox32,
         {&T4::ListBox32a, &T4::ListBox32b, &T4::ListBox32c, &T4::ListBox32d, &T4::ListBox32e}, &T4::ComboBox54,
         &T9::ComboBox13, &T9::StringGrid13, 1, 0, {}, kInterferesWithOthers, WhereUsedVariant::Media},
        {Kind::Ink, &T4::ListBox20, {&T4::ListBox20a}, &T4::ComboBox20, &T9::ComboBox3, &T9::StringGrid6, 0, 1,
         {"N.A.", "Cyan", "Magenta", "Yellow", "Black"}, kInterferesWithOthers, WhereUsedVariant::Ink},
        {Kind::Press, &T4::ListBox6,
         {&T4::ListBox6a, &T4::ListBox6b, &T4::ListBox6c, &T4::ListBox6d, &T4::ListBox6e, &T4::ListBox6f,
          &T4::ListBox6g, &T4::ListBox6h, &T4::ListBox6i, &T4::ListBox6j, &T4::ListBox6k, &T4::ListBox6l},
         &T4::ComboBox5, &T9::ComboBox4, &T9::StringGrid1, 1, 0, {}, kInterferesWithOthers, std::nullopt,
         startup::insettings, "ComboBox41"},
        {Kind::Film, &T4::ListBox25, {&T4::ListBox25a, &T4::ListBox25b, &T4::ListBox25c}, &T4::ComboBox33,
         &T9::ComboBox2, &T9::StringGrid4, 1, 0, {}, kInterferesWithOthers, std::nullopt, startup::insettings,
         "ComboBox3"},
        {Kind::PlateSize, &T4::ListBox26, {&T4::ListBox26a, &T4::ListBox26b, &T4::ListBox26d}, &T4::ComboBox34,
         &T9::ComboBox1, &T9::StringGrid5, 1, 0, {}, kInterferesWithOthers, std::nullopt, startup::insettings,
         "ComboBox52"},
        {Kind::Packaging, &T4::ListBox4,
         {&T4::ListBox4a, &T4::ListBox4b, &T4::ListBox4c, &T4::ListBox4d, &T4::ListBox4e, &T4::ListBox4f,
          &T4::ListBox4g, &T4::ListBox4h, &T4::ListBox4i, &T4::ListBox4j, &T4::ListBox4k, &T4::ListBox4l},
         &T4::ComboBox2, &T9::ComboBox8, &T9::StringGrid7, 1, 0, {"Other"}, kInterferesWithOthers, std::nullopt,
         startup::insettings, "ComboBox9"},
        // The delivery method is a header line: the scan's line is not used.
        {Kind::Delivery, &T4::ListBox3, {&T4::ListBox3a}, &T4::ComboBox3, &T9::ComboBox9, &T9::StringGrid8, 1, 0,
         {"Ship by Courier"}, kInterferesWithProgram, std::nullopt, startup::insettingsonly, "ComboBox41"},
        // The three outwork companies of a slot start at its kept ComboBox10.
        {Kind::Outwork, &T4::ListBox27, {&T4::ListBox27a, &T4::ListBox27b, &T4::ListBox27c, &T4::ListBox27d},
         &T4::ComboBox48, &T9::ComboBox10, &T9::StringGrid10, 1, 0, {"N.A."}, kInterferesWithOthers, std::nullopt,
         startup::insettings4, "ComboBox10"},
        {Kind::Binding, &T4::ListBox28, {&T4::ListBox28a, &T4::ListBox28b}, &T4::ComboBox49, &T9::ComboBox7,
         &T9::StringGrid9, 1, 0, {"N.A."}, kInterferesWithOthers, std::nullopt, startup::insettings, "ComboBox58"},
        {Kind::Lamination, &T4::ListBox30,
         {&T4::ListBox30a, &T4::ListBox30b, &T4::ListBox30c, &T4::ListBox30d, &T4::ListBox30e}, &T4::ComboBox51,
         &T9::ComboBox11, &T9::StringGrid11, 1, 0, {"N.A."}, kInterferesWithOthers, std::nullopt, startup::insettings,
         "ComboBox61"},
        // The five custom processes of a slot start at ComboBox65.
        {Kind::CustomProcess, &T4::ListBox31, {&T4::ListBox31a, &T4::ListBox31b}, &T4::ComboBox52, &T9::ComboBox12,
         &T9::StringGrid12, 1, 0, {"N.A."}, kInterferesWithOthers, std::nullopt, startup::insettings3, "ComboBox65"},
    };
    // clang-format on
    return rows;
}

const KindRow& rowOf(Kind kind) {
    const auto& rows = kinds();
    // A kind passed in needs a row in kinds(), because the search result is dereferenced directly.
    return *std::find_if(rows.begin(), rows.end(), [kind](const KindRow& r) { return r.kind == kind; });
}

bool whereUsed(const KindRow& k, const std::string& item, int index) {
    if (k.own) return startup::WhereUsedScan(*k.own, item);
    // The shared scan gets the list and the index as well as the file line, so it must run while
    // the item is still in the list.
    return k.shared(jobs::fileLineOf(1, k.field), *(Form4->*k.names), index);
}

void refillDefaults(const KindRow& k) {
    const auto& names = (Form4->*k.names)->Items().items();
    // The start is clamped to the list size, so an empty ink list gives empty combos. With five
    // ink names the combos get items 1 to 4.
    const auto from = names.begin() + std::min<std::ptrdiff_t>(k.firstComboItem, std::ssize(names));
    const std::vector<std::string> items(from, names.end());
    for (forms::TComboBox* combo : {Form4->*k.settingsDefault, Form9->*k.costsDefault}) {
        // The text is taken before the items are replaced and put back afterwards, so the chosen
        // default survives the refill.
        const std::string text = combo->Text();
        combo->Items().Assign(items);
        combo->setText(text);
    }
}

// The rows below move up one, every column with them; the title row stays.
void removeGridRow(forms::TStringGrid& grid, int row) {
    if (row < 1 || row >= grid.RowCount()) return;
    // With 5 rows and row 2 removed, row 3 is copied to 2 and row 4 to 3, then the count drops to
    // 4. Removing the last row copies nothing.
    for (int r = row; r < grid.RowCount() - 1; ++r)
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, r, grid.Cells(c, r + 1));
    grid.setRowCount(grid.RowCount() - 1);
}

// index must be valid for names, which deleteItem has checked. The names list is shortened before
// refillDefaults, which reads it to fill the combos.
void removeItem(const KindRow& k, int index) {
    for (Names column : k.columns) {
        forms::TListBox& list = *(Form4->*column);
        // A column list shorter than names has no entry for this item and is left alone.
        if (index < list.Items().Count()) list.Items().Delete(index);
    }
    forms::TListBox& names = *(Form4->*k.names);
    names.Items().Delete(index);
    // Clears the selection so that another delete needs a new choice and cannot take the item that
    // moved into this index.
    names.setItemIndex(-1);
    refillDefaults(k);
    // Film item 2 is in grid row 3, but ink item 2 is in row 2, because the ink list's
    // firstItemRow is 0.
    removeGridRow(*(Form9->*k.grid), index + k.firstItemRow);
    // With this set, Cancelroutine offers to read the saved lists back, which undoes the delete.
    startup::run().SettingsChanged = true;
}

void deleteItem(const KindRow& k, int index) {
    const forms::TListBox& names = *(Form4->*k.names);
    if (index < 0 || index >= names.Items().Count()) return item_dialog::refuse(kSelectItem);
    const std::string item = names.Items()[index];
    for (const std::string& p : k.protectedItems)
        if (item == p) return item_dialog::refuse(k.protectedMessage);
    // The default of either window: a default naming a removed item would pass both windows'
    // checks and be saved.
    if (item == (Form4->*k.settingsDefault)->Text() || item == (Form9->*k.costsDefault)->Text())
        return item_dialog::refuse(kIsDefault);
    // The scan is passed as a callback, so confirmSettingsDelete decides when it runs. A false
    // result leaves the lists, combos and grid untouched.
    if (!startup::confirmSettingsDelete(item, [&] { return whereUsed(k, item, index); })) return;
    removeItem(k, index);
}

}  // namespace

int itemOfGridRow(Kind kind, int row) {
    const KindRow& k = rowOf(kind);
    // Needed besides the index check below: for ink, row 0 would otherwise give index 0, the
    // hidden item.
    if (row < 1) return -1;
    const int index = row - k.firstItemRow;
    return index >= 0 && index < (Form4->*k.names)->Items().Count() ? index : -1;
}

void fromSettings(Kind kind) {
    const KindRow& k = rowOf(kind);
    // ItemIndex is -1 when nothing is selected, which deleteItem turns into the request to select
    // an item.
    deleteItem(k, (Form4->*k.names)->ItemIndex());
}

void fromCosts(Kind kind) {
    const KindRow& k = rowOf(kind);
    const forms::TStringGrid& grid = *(Form9->*k.grid);
    const int row = grid.Selection().Top;
    // A selection at or beyond the row count is treated as no selection, so it ends in the same
    // request as a click on the title row.
    deleteItem(k, row < grid.RowCount() ? itemOfGridRow(kind, row) : -1);
}

}  // namespace item_delete
