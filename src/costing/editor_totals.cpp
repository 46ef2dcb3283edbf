#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <array>
#include <string>
#include <string_view>

// The totals of the item open in the editors and the costing cells' change rules of both editors.
// The Run Details window holds the open item; the guided editor's cost page mirrors it.

namespace {

// The 23 component rows of a column's cost price, in the order they are added.
constexpr std::array<std::string_view, 23> kComponentRows = {"1",   "2",   "3",   "4",   "5",   "6",
                                                             "7",   "8",   "9",   "10",  "11",  "12",
                                                             "13",  "13a", "13b", "13c", "13d", "13e",
                                                             "13g", "13h", "13i", "13j", "15"};
// The cells a column of quantity "0" zeroes, in order (the mark-up keeps its text).
constexpr std::array<std::string_view, 25> kZeroedRows = {
    "13g", "1", "2", "5", "9", "3", "6", "13b", "7", "11", "13e", "8", "13i",
    "4", "12", "10", "13", "13c", "13d", "13j", "13a", "13h", "14", "15", "20"};
// The cells est_tallytot copies to the guided editor, in order.
constexpr std::array<std::string_view, 24> kMirroredRows = {"13g", "1", "2",  "5",   "9",   "3",  "6",   "13b",
                                                            "7",   "11", "13e", "8",   "13i", "4",  "12",  "10",
                                                            "13",  "13c", "13d", "13j", "13a", "13h", "14", "15"};
constexpr std::string_view kColumns = "efgc";

forms::TEdit* priceEdit(char column) {
    switch (column) {
    case 'e': return Form2->Edit9;
    case 'f': return Form2->Edit10;
    case 'g': return Form2->Edit11;
    default: return Form2->Edit8;
    }
}

void mirror(char column, std::string_view row) {
    Form48->costCell(column, row)->setText(Form2->costCell(column, std::string(row))->Text());
}

void columnTotal(char column) {
    if (Form2->field(costing::quantityField(column))->Text() == "0")
        for (std::string_view row : kZeroedRows) Form2->costCell(column, std::string(row))->setText("0.00");
    long double sum = 0;
    for (std::string_view row : kComponentRows)
        sum += rtl::StrToFloat(Form2->costCell(column, std::string(row))->Text());
    const double costPrice = static_cast<double>(sum);
    Form2->costCell(column, "20")->setText(rtl::MoneyText(costPrice));
    mirror(column, "20");
    const long double markup = rtl::StrToFloat(Form2->costCell(column, "14m")->Text());
    const double total = static_cast<double>((markup / 100 + 1) * costPrice);
    Form2->costCell(column, "14")->setText(rtl::MoneyText(total));
    mirror(column, "14");
}

// The column letter and row key of a cell named Edit_<column><row>.
bool splitCellName(const std::string& name, char& column, std::string& row) {
    if (name.size() < 7 || name.compare(0, 5, "Edit_") != 0) return false;
    column = name[5];
    row = name.substr(6);
    return kColumns.find(column) != std::string_view::npos;
}

}  // namespace

void TForm2::estr1() { columnTotal('e'); }
void TForm2::estr2() { columnTotal('f'); }
void TForm2::estr3() { columnTotal('g'); }
void TForm2::estr4() { columnTotal('c'); }

void TForm2::estr() {
    estr1();
    estr2();
    estr3();
    estr4();
}

void TForm2::costCellChange(forms::TObject* Sender) {
    auto* cell = dynamic_cast<forms::TEdit*>(Sender);
    char column = 0;
    std::string row;
    if (!cell || !splitCellName(cell->Name(), column, row)) return;
    if (row == "14") {
        priceEdit(column)->setText(cell->Text());
        return;
    }
    ItemChanged = true;
    if (row == "13g") Form48->costCell(column, row)->setText(cell->Text());
}

void TForm48::costCellChange(forms::TObject* Sender) {
    auto* cell = dynamic_cast<forms::TEdit*>(Sender);
    char column = 0;
    std::string row;
    if (!cell || !splitCellName(cell->Name(), column, row)) return;
    if (row == "14") {
        Form2->costCell(column, row)->setText(cell->Text());
        priceEdit(column)->setText(cell->Text());
        return;
    }
    if (column == 'f' && row == "6" && !rtl::IsStrictNumber(cell->Text())) {
        forms::ShowMessage("Invalid Input");
        for (int slot = 1; slot <= jobs::kSlotCount; ++slot)
            if (Caption() == jobs::SlotTitle(slot)) cell->setText(jobs::slotStore().slot(slot).text(cell->Name()));
        return;
    }
    const bool marksChange = column == 'c' ? row != "13i" && row != "13j"
                                           : row == "13a" || row == "14m" || row == "20";
    if (marksChange) Form2->ItemChanged = true;
}

namespace costing {

void est_tallytot() {
    Form2->estr1();
    Form2->estr2();
    Form2->estr3();
    Form2->estr4();
    for (char column : kColumns)
        for (std::string_view row : kMirroredRows) mirror(column, row);
}

}  // namespace costing
