#pragma once

#include "costing/tally_order.h"

#include <string_view>
#include <vector>

class TForm48;

namespace forms {
class TObject;
class TWinControl;
}  // namespace forms

// The checked fields of the guided editor as rows of one table. The Run Details window holds the
// item, so every row ends in that window: an event of such a field runs these steps, in order:
//   1. test the value; a refusal shows the row's error box, with the field taking the focus back
//      before or after the box as the row says, and ends the handler: the refused text stays in
//      the field but is never copied, marked or priced;
//   2. the field's own text rewritten (a cost as money);
//   3. the text copied into the twin, when the row copies;
//   4. the item marked changed, when the row marks;
//   5. the fields that depend on the value (enabled, captioned, reset on both windows);
//   6. the row's cost rows re-priced in mode "l", in the row's order;
//   7. the manual-costing note, when the row has it.
// The quantities, wastage, binding, numbering, drill and outwork fields do more than this and
// have handlers of their own (form48_fields_special.cpp).
namespace guided_fields {

enum class FieldEvent { Change, Exit };

enum class FieldTest {
    None,
    ValidChoice,         // one of the combo's items exactly, or the combo disabled
    FinishingChoice,     // a valid choice, tested only while the finishing question reads "Yes"
    ExactChoice,         // one of the combo's items exactly, disabled or not
    Number,              // a decimal number, exponent allowed, nothing after it
    DecimalWholeNumber,  // blanks, a sign and decimal digits only, within 32 bits
    NumberingMachines,   // exactly one of "0" to "16"
};

// Where a refused field takes the focus back: not at all, before its box or after it.
enum class Refocus { Never, BeforeBox, AfterBox };

// A row's own writes: the window and the field whose event runs the row.
using FieldWrite = void (*)(TForm48& window, forms::TWinControl& field);

struct FieldRule {
    std::string_view handler = {};  // the handler's name, control and event
    std::string_view control = {};
    FieldEvent event = FieldEvent::Change;
    FieldTest test = FieldTest::None;
    std::string_view message = {};  // the refusal, kept as this handler words it
    Refocus refocus = Refocus::Never;
    FieldWrite rewrite = nullptr;  // the field's own text, before it is copied
    bool copy = true;
    bool mark = true;
    FieldWrite dependents = nullptr;
    std::vector<costing::Tally> tallies = {};
    bool note = false;
};

// Every row, in the order of the steps.
const std::vector<FieldRule>& fieldRules();

// The row bound to this event of the control, or nullptr.
const FieldRule* ruleFor(const forms::TObject* control, FieldEvent event);

// The value test of a row's kind for the field.
bool passes(FieldTest test, const TForm48& window, const forms::TWinControl& field);

// Runs the steps of a row for the field that raised its event.
void runFieldRule(TForm48& window, const FieldRule& rule, forms::TWinControl& field);

// The error box of a refused value: error icon, one OK button.
void refuse(std::string_view message);

// A focus move made by a check inside an exit handler fires the exit of the field it leaves; that
// nested exit must not test again, or two bad fields would hand the focus and their boxes back and
// forth. While a scope is held, a further scope reports that it came second and its handler does
// nothing.
class ExitScope {
public:
    ExitScope();
    ~ExitScope();
    ExitScope(const ExitScope&) = delete;
    ExitScope& operator=(const ExitScope&) = delete;
    // True for the outermost exit handler, the only one that runs its checks.
    bool first() const { return first_; }

private:
    bool first_;
};

}  // namespace guided_fields
