#pragma once

#include "costing/tally_order.h"

#include <string_view>
#include <vector>

class TForm2;

namespace forms {
class TObject;
class TWinControl;
}  // namespace forms

// The checked fields of the Run Details window as rows of one table. Every change or exit of such
// a field runs the same steps, in this order:
//   1. mark the item changed when the row says Before, whatever the value;
//   2. test the value; a failure is reported in the row's way and ends the handler (nothing is
//      written, nothing re-priced; only the count of new plates still shows the note);
//   3. mark the item changed when the row says After (after the first of two tests);
//   4. the row's own writes, then the mark when the row says AfterWrites;
//   5. the re-pricing in mode "l": all rows (est_tallytot2) or the row's tallies in its order;
//   6. the writes that follow the prices (the quantities' captions, the automatic quantities);
//   7. the manual-costing note while the window is the active form.
namespace run_fields {

enum class FieldEvent { Change, Exit };

enum class FieldTest {
    None,
    ValidChoice,                 // one of the combo's items exactly, or the combo disabled
    NotApplicableOrValidChoice,  // "N.A." whether listed or not, else a valid choice
    ListSelection,               // the combo has a selected entry
    WholeNumber,                 // a 32-bit integer, decimal or "$"/"0x" hexadecimal
    Number,                      // a floating-point number with "." as separator
};

enum class FailureReport {
    Msg,           // an error box; page and focus stay
    PageFocusMsg,  // the row's page shown and the field focused, then the error box
    MsgPageFocus,  // the error box, then the page and the focus
    Removed,       // the note that the choice is no longer among the settings
};

struct FieldCheck {
    FieldTest test = FieldTest::None;
    FailureReport report = FailureReport::Msg;
    std::string_view message = {};
};

enum class ChangedMark { Never, Before, After, AfterWrites };
enum class NoteStep { None, OnSuccess, AlsoOnFailure };

// A row's own writes: the window and the field whose event runs the row.
using FieldWrite = void (*)(TForm2& window, forms::TWinControl& field);

struct FieldRule {
    std::string_view handler = {};  // the handler's name, control and event
    std::string_view control = {};
    std::string_view alsoBound = {};  // a second control that shares the handler, or empty
    FieldEvent event = FieldEvent::Change;
    std::string_view page = {};  // the tab sheet a failure shows
    FieldCheck first = {};
    FieldCheck second = {};  // a further test once the first has passed
    ChangedMark mark = ChangedMark::Never;
    FieldWrite writes = nullptr;
    bool fullPricing = false;
    std::vector<costing::Tally> tallies = {};  // when not full, in this order
    FieldWrite afterPricing = nullptr;
    NoteStep note = NoteStep::None;
    // A handler of its own algorithm instead of the steps (No. of pages, the imposition, the
    // coverage pair, the page switch).
    void (TForm2::*special)(forms::TObject*) = nullptr;
};

// Every row, in the order of the window's pages.
const std::vector<FieldRule>& fieldRules();

// The row of the handler bound to this event of the control, or nullptr.
const FieldRule* ruleFor(const forms::TObject* control, FieldEvent event);

// Runs the steps of a row for the field that raised its event.
void runFieldRule(TForm2& window, const FieldRule& rule, forms::TWinControl& field);

// The rows' own writes.
void embossingPosition(TForm2& window, forms::TWinControl& field);
void dieCutCostFields(TForm2& window, forms::TWinControl& field);
void leavesPerPad(TForm2& window, forms::TWinControl& field);
void packagingOther(TForm2& window, forms::TWinControl& field);
void plateFromNewReprint(TForm2& window, forms::TWinControl& field);
void rewriteAsMoney(TForm2& window, forms::TWinControl& field);
void copiesCaptions(TForm2& window, forms::TWinControl& field);
void automaticQuantities(TForm2& window, forms::TWinControl& field);

}  // namespace run_fields
