/*
 * Helpers the guided editor's choice handlers call: message boxes, re-pricing, and lookups of
 * plates, speed limits and press types. Both re-pricing functions first ask impressionsUnread,
 * which reads the Run Details window, so a handler has to copy its field to the twin before it
 * re-prices. stockLimit finds a row by name in one settings list, and speedLimit reads that row in
 * a second.
 */
#include "windows/guided/form48_choice_support.h"

#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/tally_order.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/strings.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <array>
#include <string_view>

namespace guided_choices {

void warningBox(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

bool confirmed(const std::string& question) {
    return forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

void pressWarning(TForm48& editor) {
    warningBox("Please select a Press/printer from the Drop Down List.");
    editor.ComboBox41->SetFocus();
}

void closeWithNote(TForm48& editor, bool withTrail) {
    if (forms::Screen->ActiveForm() != &editor) return;
    jobs::ManualCostingNote(editor);
    if (withTrail) editor.breadcrumbs();
}

// A negative press index or a press that is not mechanical gives false, so the printing row is
// then priced whatever Edit158 holds.
bool impressionsUnread() {
    const int press = costing::itemPress(Form2->ComboBox41->Text(), false);
    return press >= 0 && costing::isMechanicalPress(costing::PressType(press)) &&
           !jobs::isNumber(Form2->Edit158->Text());
}

void repriceRows(std::initializer_list<std::string_view> rowKeys) {
    // Tested once, before any row is priced: while it is true, the keys "5", "6", "9" price rows 5
    // and 9 and pass over 6.
    const bool skipPrinting = impressionsUnread();
    for (std::string_view key : rowKeys)
        if (!(skipPrinting && key == "6")) TForm48::reprice({key});
}

void repriceAll() {
    const bool skipPrinting = impressionsUnread();
    const costing::Tally printing = costing::tallyOf("6");
    for (costing::Tally tally : costing::NumericOrder)
        if (!(skipPrinting && tally == printing)) tally("l");
}

bool isLayoutBook(const std::string& description) {
    constexpr std::array<std::string_view, 6> kBooks = {
        "Book (Without Cover)", "Magazine", "Magazines", "Booklet", "Booklets", "Books, Booklets and Magazines"};
    for (std::string_view book : kBooks)
        if (description == book) return true;
    return false;
}

// With "4" in spaca and "1" in spacb, "Sheetwork" gives 5 and any other ComboBox29 text gives 4.
int plateCount(const TForm48& editor) {
    const auto colours = [](const forms::TComboBox* side) {
        return jobs::isWholeNumber(side->Text()) ? rtl::StrToInt(side->Text()) : 0;
    };
    const int side1 = colours(editor.spaca);
    return editor.ComboBox29->Text() == "Sheetwork" ? side1 + colours(editor.spacb) : side1;
}

std::optional<SpeedLimit> speedLimit(const forms::TStringList& column, int row) {
    // lastRowOf answers 0 even for an empty list, so row 0 may lie outside the column; the bounds
    // are tested before the indexing.
    if (row < 0 || row >= column.Count()) return std::nullopt;
    const std::string& text = column[row];
    long double value = 0;
    if (!jobs::isNumber(text) || !rtl::TryStrToFloat(text, value)) return std::nullopt;
    return SpeedLimit{text, value};
}

namespace {

// The last row of that name, 0 when none is.
int lastRowOf(const forms::TStringList& names, const std::string& name) {
    // Counting down lets the last of equal names win: matches in rows 2 and 5 give 5.
    for (int i = names.Count() - 1; i >= 0; --i)
        if (names[i] == name) return i;
    return 0;
}

}  // namespace

std::optional<SpeedLimit> stockLimit(const TForm48& editor) {
    // The row found among the names indexes the limits list directly, so both lists must keep the
    // same order.
    if (costing::isEnvelope(editor.ComboBox1->Text()))
        return speedLimit(Form4->ListBox12e->Items(), lastRowOf(Form4->ListBox12->Items(), editor.ComboBox28->Text()));
    return speedLimit(Form4->ListBox1d->Items(), lastRowOf(Form4->ListBox1->Items(), editor.ComboBox2->Text()));
}

std::string pressTypeByName(const std::string& press) {
    const int row = costing::pressChoice(press);
    return costing::PressType(row < 0 ? 0 : row);
}

}  // namespace guided_choices
