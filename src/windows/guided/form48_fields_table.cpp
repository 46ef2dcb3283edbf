// The checked fields of the guided editor: one row per handler, and the steps every row runs.
#include "windows/guided/form48_fields.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/twin_rows.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace guided_fields {

namespace {

using enum FieldTest;
using enum Refocus;
using enum FieldEvent;

// The order of the keys is kept, because a row's costs are priced in that order: {"8", "11"} gives
// two tallies, "8" first. A key listed twice would be priced twice.
std::vector<costing::Tally> tallies(std::initializer_list<std::string_view> keys) {
    std::vector<costing::Tally> out;
    for (std::string_view key : keys) out.push_back(costing::tallyOf(key));
    return out;
}

// A detail label in its mandatory form (red where the field asks for it) or its plain form.
void mark(forms::TLabel& label, bool required, const std::string& plain, const std::string& mandatory, bool recolour) {
    label.setCaption(required ? mandatory : plain);
    // Without recolour only the caption changes, and the label keeps whatever colour it had
    // before.
    if (recolour) label.setFontColor(required ? forms::clRed : forms::clWindowText);
}

// Any text other than exactly "No" counts as creased here, whereas creaseFollowsBitSize accepts
// only "Yes". A third text would open the position here and close it there.
void creasePosition(TForm48& w, forms::TWinControl& field) {
    const bool creased = field.Text() != "No";
    forms::setEnabled({w.Edit5, w.Label21}, creased);
    mark(*w.Label21, creased, "Position:", "Position *:", true);
}

// As with the crease, everything but "No" opens the position, but the label is never coloured.
void embossingPosition(TForm48& w, forms::TWinControl& field) {
    const bool embossed = field.Text() != "No";
    forms::setEnabled({w.Edit27, w.Label117}, embossed);
    mark(*w.Label117, embossed, "Position:", "Position *:", false);
}

// The bit size brings the crease position in line with the crease choice, which only "Yes" opens
// here.
void creaseFollowsBitSize(TForm48& w, forms::TWinControl&) {
    // The choice is read from ComboBox11 because the field that raised the event is the bit size,
    // ComboBox27, whose text plays no part here.
    const bool creased = w.ComboBox11->Text() == "Yes";
    forms::setEnabled({w.Edit5, w.Label21}, creased);
    mark(*w.Label21, creased, "Position:", "Position *:", false);
}

// Only a die cut needs its two costs; their texts stay for a later "Yes".
void dieCutCosts(TForm48& w, forms::TWinControl& field) {
    const bool dieCut = field.Text() == "Yes";
    forms::setEnabled({w.Edit13, w.Label237, w.Edit14, w.Label238}, dieCut);
    mark(*w.Label237, dieCut, "Setup Cost:", "Setup Cost *:", true);
    mark(*w.Label238, dieCut, "Cost per 1000:", "Cost per 1000 *:", true);
}

// Only an exact "Yes" opens the position; closing it leaves the text of Edit12 in place.
void perforatePosition(TForm48& w, forms::TWinControl& field) {
    const bool perforated = field.Text() == "Yes";
    forms::setEnabled({w.Edit12, w.Label200}, perforated);
    mark(*w.Label200, perforated, "Position:", "Position *:", true);
}

// Edit19 is disabled for every choice but "Other", yet its text is not cleared, so it is there
// again when "Other" is chosen later.
void packagingOther(TForm48& w, forms::TWinControl& field) {
    const bool other = field.Text() == "Other";
    forms::setEnabled({w.Label61, w.Edit19}, other);
    mark(*w.Label61, other, "Packaging Other :", "Packaging Other *:", false);
}

// Runs only after the row's Number test has passed and before the copy, so the twin receives the
// money text and not what was typed.
void rewriteAsMoney(TForm48&, forms::TWinControl& field) { field.setText(rtl::MoneyText(field.Text())); }

// Members a row leaves out take the defaults of FieldRule: the Change event, no test, no refocus,
// copy and mark on, nothing priced, no note. Designated initializers must follow the order in
// which FieldRule declares its members. The views in a row point at string literals, which outlive
// the table; text built at run time would not. Edit13 and Edit14 can leave the mark off because
// wireFields binds their change event to Edit15Change, which marks the item.
std::vector<FieldRule> buildRules() {
    // The sequence matters as well as the keys, since it is the pricing order. The binding
    // handler, ComboBox58Change, lists the same keys with the last two the other way round.
    const std::vector<costing::Tally> leafRows =
        tallies({"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13e", "13c"});
    // clang-format off
    return {
        // Pre-press: the labour hours. Their twins mark the item as they take the text.
        {.handler = "Edit15Exit", .control = "Edit15", .event = Exit, .test = Number,
         .message = "Invalid Input for Computer Time", .refocus = BeforeBox, .mark = false, .tallies = tallies({"13g"})},
        {.handler = "Edit16Exit", .control = "Edit16", .event = Exit, .test = Number,
         .message = "Invalid Input for Proof Reading", .refocus = BeforeBox, .mark = false, .tallies = tallies({"13g"})},
        {.handler = "Edit17Exit", .control = "Edit17", .event = Exit, .test = Number,
         .message = "Invalid Input for Imposition", .refocus = BeforeBox, .mark = false, .tallies = tallies({"13g"})},
        {.handler = "Edit18Exit", .control = "Edit18", .event = Exit, .test = Number,
         .message = "Invalid Input for Miscellaneous", .refocus = BeforeBox, .mark = false, .tallies = tallies({"13g"})},

        // Special requirements 1.
        {.handler = "ComboBox11Change", .control = "ComboBox11", .test = ValidChoice,
         .message = "Invalid Input for Crease", .dependents = creasePosition, .tallies = tallies({"13e"}), .note = true},
        {.handler = "ComboBox55Change", .control = "ComboBox55", .test = ValidChoice,
         .message = "Invalid Input for Embossing", .dependents = embossingPosition, .tallies = tallies({"13i"}),
         .note = true},
        {.handler = "ComboBox59Change", .control = "ComboBox59", .test = NumberingMachines,
         .message = "Invalid Input for No. of Numbering Machines"},
        {.handler = "ComboBox59Exit", .control = "ComboBox59", .event = Exit, .test = NumberingMachines,
         .message = "Invalid Input for No. of Numbering Machines", .copy = false, .mark = false,
         .tallies = tallies({"7"})},

        // Finishing.
        {.handler = "ComboBox27Change", .control = "ComboBox27", .dependents = creaseFollowsBitSize, .note = true},
        {.handler = "ComboBox61Change", .control = "ComboBox61", .test = ExactChoice,
         .message = "Invalid Input for Lamination", .refocus = AfterBox, .tallies = tallies({"6"})},
        {.handler = "ComboBox61Exit", .control = "ComboBox61", .event = Exit, .test = ValidChoice,
         .message = "Please select a Lamination from the Drop Down List.", .refocus = AfterBox, .copy = false,
         .mark = false, .tallies = tallies({"15"})},
        {.handler = "ComboBox25Change", .control = "ComboBox25", .test = DecimalWholeNumber,
         .message = "Invalid Input for Leaves per Pad/Item", .refocus = BeforeBox, .tallies = leafRows, .note = true},
        {.handler = "ComboBox12Change", .control = "ComboBox12", .test = FinishingChoice,
         .message = "Invalid Input for Folds", .tallies = tallies({"12"}), .note = true},
        {.handler = "ComboBox30Change", .control = "ComboBox30", .test = ValidChoice,
         .message = "Invalid Input for Collating", .tallies = tallies({"10", "12", "13", "8", "5"}), .note = true},
        {.handler = "ComboBox13Change", .control = "ComboBox13", .test = ValidChoice,
         .message = "Invalid Input for Die Cut", .dependents = dieCutCosts, .tallies = tallies({"8"}), .note = true},
        {.handler = "Edit13Exit", .control = "Edit13", .event = Exit, .test = Number,
         .message = "Invalid Input for Die Cut Setup Cost", .refocus = AfterBox, .rewrite = rewriteAsMoney,
         .mark = false, .tallies = tallies({"8"})},
        {.handler = "Edit14Exit", .control = "Edit14", .event = Exit, .test = Number,
         .message = "Invalid Input for Die Cut Cost per 1000", .refocus = AfterBox, .rewrite = rewriteAsMoney,
         .mark = false, .tallies = tallies({"8"})},
        {.handler = "ComboBox14Change", .control = "ComboBox14", .test = ValidChoice,
         .message = "Invalid Input for Perforate", .dependents = perforatePosition, .tallies = tallies({"8", "11"}),
         .note = true},
        {.handler = "ComboBox15Change", .control = "ComboBox15", .test = ValidChoice,
         .message = "Invalid Input for Round Corner", .tallies = tallies({"13d"}), .note = true},

        // Packaging.
        {.handler = "ComboBox9Change", .control = "ComboBox9", .test = ValidChoice,
         .message = "Invalid Input for Packaging", .dependents = packagingOther, .tallies = tallies({"13h"})},
    };
    // clang-format on
}

bool isNumberingMachines(const std::string& text) {
    // Comparing text instead of parsing it keeps other spellings out: "7" and "16" pass, while
    // "07", "+7", "17" and an empty text are refused.
    for (int k = 0; k <= 16; ++k)
        if (text == std::to_string(k)) return true;
    return false;
}

bool isListed(const std::string& text, const forms::TComboBox& combo) {
    const std::vector<std::string>& items = combo.Items().items();
    // The match is exact, including case and blanks, so an empty text passes only if the list
    // itself holds an empty item.
    return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

const std::vector<FieldRule>& fieldRules() {
    // Built on the first call and kept until the program ends, so wireFields and the event
    // handlers work from one table and references to its rows stay valid.
    static const std::vector<FieldRule> rules = buildRules();
    return rules;
}

// The control alone would not settle the row: ComboBox59 and ComboBox61 each have one for Change
// and one for Exit. Changing ComboBox59 copies and marks, and leaving it prices "7".
const FieldRule* ruleFor(const forms::TObject* control, FieldEvent event) {
    return twin_rows::ruleFor(fieldRules(), control, event);
}

bool passes(FieldTest test, const TForm48& window, const forms::TWinControl& field) {
    const std::string& text = field.Text();
    // The cast gives nullptr for an edit box, and the three choice tests dereference the result
    // unasked. A row may therefore use ValidChoice, FinishingChoice or ExactChoice only when its
    // control is a combo box.
    const auto* combo = dynamic_cast<const forms::TComboBox*>(&field);
    switch (test) {
        case None:
            return true;
        case ValidChoice:
            return jobs::isValidChoice(text, *combo);
        case FinishingChoice:
            // Unless spad reads exactly "Yes", every text passes, even one that is not in the
            // list, and is then copied and priced like a valid one.
            return window.spad->Text() != "Yes" || jobs::isValidChoice(text, *combo);
        case ExactChoice:
            return isListed(text, *combo);
        case Number:
            return jobs::isNumber(text);
        case DecimalWholeNumber:
            return jobs::isWholeNumber(text);
        case NumberingMachines:
            return isNumberingMachines(text);
    }
    // Reached only by a value that matches no enumerator, which then counts as refused.
    return false;
}

void refuse(std::string_view message) {
    forms::MessageDlg(std::string(message), forms::TMsgDlgType::mtError, forms::mbOK);
}

void runFieldRule(TForm48& window, const FieldRule& rule, forms::TWinControl& field) {
    if (!passes(rule.test, window, field)) {
        // When this runs from fieldExit, the focus move can fire the exit of another field; the
        // ExitScope held there makes that nested handler return at once. A row with Never leaves
        // the focus where it is.
        if (rule.refocus == BeforeBox) field.SetFocus();
        refuse(rule.message);
        if (rule.refocus == AfterBox) field.SetFocus();
        return;
    }
    if (rule.rewrite) rule.rewrite(window, field);
    // The copy has to precede the pricing, because the run window holds the item: priced earlier,
    // the costs would still rest on the old value.
    if (rule.copy) window.copyToTwin(field);
    if (rule.mark) Form2->ItemChanged = true;
    if (rule.dependents) rule.dependents(window, field);
    // Rows without keys, such as ComboBox27Change, pass an empty list and go straight on to the
    // note, if they have one.
    costing::runTallies(rule.tallies, "l");
    if (rule.note) jobs::ManualCostingNote(window);
}

namespace {
// One flag serves fieldExit, Edit26Exit and Edit20Exit together, so an exit of any of these kinds
// blocks the others nested in it. It is a plain bool, which relies on the handlers all running on
// one thread.
bool exitRunning = false;
}  // namespace

// The old flag is read into first_ before the body sets it. With one scope open, a second finds
// true and gets first_ = false.
ExitScope::ExitScope() : first_(!exitRunning) { exitRunning = true; }

ExitScope::~ExitScope() {
    // Only the outermost scope clears the flag; if a nested one did, the next focus move within
    // the outer handler would be tested again. Doing it in the destructor also covers early
    // returns and exceptions, which would otherwise leave every later exit check switched off.
    if (first_) exitRunning = false;
}

}  // namespace guided_fields
