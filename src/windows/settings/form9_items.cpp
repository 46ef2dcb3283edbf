// The Add and Edit buttons of the thirteen cost lists, as one table. They open the item dialogs of
// the Settings Details window with the opener "form9"; the dialogs do the rest (item_dialog.h).
// An edit finds its item in the Settings Details list at the index of the grid's selected row, so
// the dialog shows what is stored, not what the grid displays ("N.A." for a courier's cost).
#include "windows/settings/form9.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form11.h"
#include "windows/settings/form12.h"
#include "windows/settings/form27.h"
#include "windows/settings/form31.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form41.h"
#include "windows/settings/form42.h"
#include "windows/settings/form43.h"
#include "windows/settings/form46.h"
#include "windows/settings/form47.h"
#include "windows/settings/form59.h"
#include "windows/settings/form7.h"
#include "windows/settings/item_dialog.h"

#include <optional>
#include <string>

namespace {

using item_dialog::kFromCosts;

struct Refusal {
    std::string text;
    forms::TMsgDlgType kind;
};

const Refusal M1{"Please note you cannot edit this option as it interferes with the rest of the program",
                 forms::TMsgDlgType::mtInformation};
const Refusal M2{"Please select an item to edit.", forms::TMsgDlgType::mtError};
const Refusal M3{"Please select an item to edit", forms::TMsgDlgType::mtError};
const Refusal M5{"Please note you cannot edit this item, as it interferes with other areas of this program",
                 forms::TMsgDlgType::mtError};

// An item that other parts of the program find by name or that stands for "none".
using ProtectedTest = std::optional<Refusal> (*)(const forms::TStringGrid& grid, int row, const std::string& name);

std::optional<Refusal> noneInColumn(const forms::TStringGrid& grid, int row, int column) {
    if (grid.Cells(column, row) == "N.A.") return M1;
    return std::nullopt;
}

struct ItemButtons {
    forms::TButton* TForm9::*add;
    forms::TButton* TForm9::*edit;
    forms::TStringGrid* TForm9::*grid;
    forms::TListBox* TForm4::*list;
    // The grid row of list item 0: 1, or 0 for the inks, whose hidden "N.A." has no row.
    int firstItemRow;
    // The answer to an edit without an item row.
    Refusal noItem;
    ProtectedTest isProtected;
    // Most edits mark the window changed before their tests; these only once they pass.
    bool markAfterTests;
    void (*openAdd)();
    void (*openEdit)(int index);
};

const ItemButtons kButtons[] = {
    {&TForm9::Button4, &TForm9::Button5, &TForm9::StringGrid1, &TForm4::ListBox6, 1, M2, nullptr, false,
     [] { Form11->openAdd(kFromCosts); }, [](int i) { Form11->openEdit(i, kFromCosts); }},
    {&TForm9::Button13, &TForm9::Button14, &TForm9::StringGrid2, &TForm4::ListBox1, 1, M1, nullptr, false,
     [] { Form7->openAdd(kFromCosts); }, [](int i) { Form7->openEdit(i, kFromCosts); }},
    {&TForm9::Button10, &TForm9::Button11, &TForm9::StringGrid3, &TForm4::ListBox12, 1, M1, nullptr, false,
     [] { Form12->openAdd(kFromCosts); }, [](int i) { Form12->openEdit(i, kFromCosts); }},
    {&TForm9::Button1, &TForm9::Button2, &TForm9::StringGrid13, &TForm4::ListBox32, 1, M1, nullptr, true,
     [] { Form59->openAdd(kFromCosts); }, [](int i) { Form59->openEdit(i, kFromCosts); }},
    {&TForm9::Button16, &TForm9::Button17, &TForm9::StringGrid4, &TForm4::ListBox25, 1, M1, nullptr, false,
     [] { Form27->openAdd(kFromCosts); }, [](int i) { Form27->openEdit(i, kFromCosts); }},
    {&TForm9::Button19, &TForm9::Button20, &TForm9::StringGrid5, &TForm4::ListBox26, 1, M1, nullptr, false,
     [] { Form46->openAdd(kFromCosts); }, [](int i) { Form46->openEdit(i, kFromCosts); }},
    {&TForm9::Button9, &TForm9::Button22, &TForm9::StringGrid6, &TForm4::ListBox20, 0, M1, nullptr, false,
     [] { Form31->openAdd(kFromCosts); }, [](int i) { Form31->openEdit(i, kFromCosts); }},
    {&TForm9::Button40, &TForm9::Button41, &TForm9::StringGrid12, &TForm4::ListBox31, 1, M1,
     [](const forms::TStringGrid& g, int row, const std::string&) { return noneInColumn(g, row, 0); }, false,
     [] { Form42->openAdd(kFromCosts, true); }, [](int i) { Form42->openEdit(i, kFromCosts, true); }},
    {&TForm9::Button31, &TForm9::Button32, &TForm9::StringGrid9, &TForm4::ListBox28, 1, M1,
     [](const forms::TStringGrid& g, int row, const std::string&) { return noneInColumn(g, row, 1); }, false,
     [] { Form42->openAdd(kFromCosts, false); }, [](int i) { Form42->openEdit(i, kFromCosts, false); }},
    {&TForm9::Button37, &TForm9::Button38, &TForm9::StringGrid11, &TForm4::ListBox30, 1, M1,
     [](const forms::TStringGrid& g, int row, const std::string&) { return noneInColumn(g, row, 1); }, false,
     [] { Form47->openAdd(kFromCosts); }, [](int i) { Form47->openEdit(i, kFromCosts); }},
    {&TForm9::Button34, &TForm9::Button35, &TForm9::StringGrid10, &TForm4::ListBox27, 1, M5,
     [](const forms::TStringGrid&, int, const std::string& name) -> std::optional<Refusal> {
         if (name == "N.A.") return M5;
         return std::nullopt;
     },
     true, [] { Form43->openAdd(kFromCosts); }, [](int i) { Form43->openEdit(i, kFromCosts); }},
    {&TForm9::Button24, &TForm9::Button25, &TForm9::StringGrid7, &TForm4::ListBox4, 1, M3, nullptr, false,
     [] { Form37->openAdd(kFromCosts); }, [](int i) { Form37->openEdit(i, kFromCosts); }},
    // Jobs and the shipping settings find these two deliveries by name.
    {&TForm9::Button28, &TForm9::Button29, &TForm9::StringGrid8, &TForm4::ListBox3, 1, M3,
     [](const forms::TStringGrid&, int, const std::string& name) -> std::optional<Refusal> {
         if (name != "Ship by Courier" && name != "Other") return std::nullopt;
         std::string text =
             "Please note you cannot rename this detail, as it interferes with other areas of this program. ";
         if (name == "Ship by Courier") text += " To change the shipping costs, please click on the Shipping Tab";
         return Refusal{text, forms::TMsgDlgType::mtError};
     },
     false, [] { Form41->openAdd(kFromCosts); }, [](int i) { Form41->openEdit(i, kFromCosts); }},
};

void refuse(const Refusal& r) { forms::MessageDlg(r.text, r.kind, forms::mbOK); }

void edit(TForm9& window, const ItemButtons& b) {
    startup::RunState& state = startup::run();
    if (!b.markAfterTests) state.SettingsChanged = true;
    const forms::TStringGrid& grid = *(window.*b.grid);
    const forms::TStringList& names = (Form4->*b.list)->Items();
    const int row = grid.Selection().Top;
    const int index = row - b.firstItemRow;
    if (row < 1 || index < 0 || index >= names.Count()) {
        refuse(b.noItem);
        return;
    }
    if (b.isProtected) {
        if (const std::optional<Refusal> r = b.isProtected(grid, row, names[index])) {
            refuse(*r);
            return;
        }
    }
    state.SettingsChanged = true;
    b.openEdit(index);
}

}  // namespace

void TForm9::itemButtonClick(forms::TObject* Sender) {
    for (const ItemButtons& b : kButtons) {
        if (Sender == this->*b.add) {
            startup::run().SettingsChanged = true;
            b.openAdd();
            return;
        }
        if (Sender == this->*b.edit) {
            edit(*this, b);
            return;
        }
    }
}
