// The checked fields of the Run Details window: one row per handler, and the steps every row runs.
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "windows/run/form2.h"
#include "windows/run/form2_fields.h"
#include "windows/run/twin_rows.h"

#include <initializer_list>
#include <string>

namespace run_fields {

namespace {

// Names of tab sheets, not captions. A row carries one as its page, and showPageAndFocus looks it
// up among the window's controls at run time, so a mistyped name still compiles. Only rows that
// report with PageFocusMsg or MsgPageFocus need a page; the others leave it empty.
constexpr std::string_view kPrePress = "TabSheet1";
constexpr std::string_view kRun = "TabSheet7";
constexpr std::string_view kStock = "TabSheet2";
constexpr std::string_view kFinishing = "TabSheet4";

using enum FieldTest;
using enum FailureReport;

// Looks the keys up one by one and keeps their order and any repeats, because runFieldRule hands
// the list to runTallies as it stands. {"10", "12", "13", "8", "5"} therefore stays in that order
// and is not sorted.
std::vector<costing::Tally> tallies(std::initializer_list<std::string_view> keys) {
    std::vector<costing::Tally> out;
    for (std::string_view key : keys) out.push_back(costing::tallyOf(key));
    return out;
}

// Copies the shared order into a vector, as each row owns its list. The four wastage rows use it:
// they name their tallies instead of asking for full pricing.
std::vector<costing::Tally> numericOrder() { return {costing::NumericOrder.begin(), costing::NumericOrder.end()}; }

// Designated initialisers must follow the order in which FieldRule declares its members. What a
// row leaves out keeps its default: the Change event, no test, no mark, no pricing and no note.
// Each control name must exist in the window, or wireFields throws. A row with a special method is
// bound straight to that method, so its other steps would be ignored. The enumerators of NoteStep
// are brought in here and not beside FieldTest above, because both have a None and the two would
// clash in one scope.
std::vector<FieldRule> buildRules() {
    using enum ChangedMark;
    using enum NoteStep;
    using enum FieldEvent;
    // clang-format off
    return {
        // Pre Press: the labour hours.
        {.handler = "Edit15Exit", .control = "Edit15", .event = Exit, .page = kPrePress,
         .first = {Number, PageFocusMsg, "Invalid Input for Computer Time"}, .tallies = tallies({"13g"})},
        {.handler = "Edit16Exit", .control = "Edit16", .event = Exit, .page = kPrePress,
         .first = {Number, PageFocusMsg, "Invalid Input for Proof Reading"}, .tallies = tallies({"13g"})},
        {.handler = "Edit17Exit", .control = "Edit17", .event = Exit, .page = kPrePress,
         .first = {Number, PageFocusMsg, "Invalid Input for Imposition"}, .tallies = tallies({"13g"})},
        {.handler = "Edit18Exit", .control = "Edit18", .event = Exit, .page = kPrePress,
         .first = {Number, PageFocusMsg, "Invalid Input for Miscellaneous"}, .tallies = tallies({"13g"})},

        // Run: the quantities and their wastage. The quantities mark the item before they are
        // tested and caption their columns only once the prices follow them; the wastage edits
        // are marked by their change handler.
        {.handler = "ComboBox40Change", .control = "ComboBox40", .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input for Run 1"}, .mark = Before, .fullPricing = true,
         .afterPricing = copiesCaptions, .note = OnSuccess},
        {.handler = "ComboBox42Change", .control = "ComboBox42", .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input for Run 2"}, .mark = Before, .fullPricing = true,
         .afterPricing = copiesCaptions, .note = OnSuccess},
        {.handler = "ComboBox43Change", .control = "ComboBox43", .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input for Run 3"}, .mark = Before, .fullPricing = true,
         .afterPricing = copiesCaptions, .note = OnSuccess},
        {.handler = "ComboBox21Change", .control = "ComboBox21", .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input for Run"}, .mark = Before, .fullPricing = true,
         .afterPricing = copiesCaptions, .note = OnSuccess},
        {.handler = "Edit26Exit", .control = "Edit26", .event = Exit, .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input Wastage Percent (Run 1)"}, .tallies = numericOrder(),
         .note = OnSuccess},
        {.handler = "Edit26bExit", .control = "Edit26b", .event = Exit, .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input Wastage Percent (Run 2)"}, .tallies = numericOrder(),
         .note = OnSuccess},
        {.handler = "Edit26cExit", .control = "Edit26c", .event = Exit, .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input Wastage Percent (Run 3)"}, .tallies = numericOrder(),
         .note = OnSuccess},
        {.handler = "Edit26dExit", .control = "Edit26d", .event = Exit, .page = kRun,
         .first = {Number, PageFocusMsg, "Invalid Input Wastage Percent (For Job)"}, .tallies = numericOrder(),
         .note = OnSuccess},

        // Run: plates, wash-ups, film and the press options.
        {.handler = "ComboBox35Change", .control = "ComboBox35", .page = kRun,
         .first = {WholeNumber, PageFocusMsg, "Invalid Input for New Plate"}, .mark = Before, .fullPricing = true,
         .note = AlsoOnFailure},
        {.handler = "ComboBox47Change", .control = "ComboBox47", .page = kRun,
         .first = {WholeNumber, PageFocusMsg, "Invalid Input for Existing Plates"}, .mark = Before,
         .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox44Change", .control = "ComboBox44", .page = kRun,
         .first = {WholeNumber, PageFocusMsg, "Invalid Input for Light Color Wash up"}, .mark = Before,
         .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox45Change", .control = "ComboBox45", .page = kRun,
         .first = {WholeNumber, PageFocusMsg, "Invalid Input for Dark Color Wash up"}, .mark = Before,
         .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox3Change", .control = "ComboBox3", .first = {ValidChoice, Msg, "Invalid Input for Film"},
         .mark = After, .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox29Change", .control = "ComboBox29",
         .first = {ValidChoice, Msg, "Invalid Input for Printing Method"}, .mark = After, .fullPricing = true},
        {.handler = "ComboBox52Change", .control = "ComboBox52",
         .first = {ValidChoice, Msg, "Invalid Input for Plate Size"}, .fullPricing = true},
        {.handler = "ComboBox23Change", .control = "ComboBox23",
         .first = {ListSelection, Msg, "Invalid Input for Split Run"}, .mark = After},
        {.handler = "ComboBox55Change", .control = "ComboBox55",
         .first = {ValidChoice, Msg, "Invalid Input for Embossing"}, .mark = AfterWrites,
         .writes = embossingPosition, .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox8Exit", .control = "ComboBox8", .event = Exit, .fullPricing = true},
        {.handler = "ComboBox59Change", .control = "ComboBox59",
         .first = {ValidChoice, Msg, "Invalid Input for No. of Numbering Machines"}, .mark = After,
         .note = OnSuccess},
        // The change refuses a bad count but keeps it; leaving must not price it.
        {.handler = "ComboBox59Exit", .control = "ComboBox59", .event = Exit,
         .first = {ValidChoice, Msg, "Invalid Input for No. of Numbering Machines"}, .fullPricing = true},
        {.handler = "ComboBox56Change", .control = "ComboBox56",
         .first = {ValidChoice, Msg, "Invalid Input for Color Option"}, .fullPricing = true, .note = OnSuccess},
        {.handler = "ComboBox31aChange", .control = "ComboBox31a",
         .first = {ValidChoice, Msg, "Invalid Input for New/Reprint"}, .writes = plateFromNewReprint},
        {.handler = "ScrollBar1Change", .control = "ScrollBar1", .special = &TForm2::ScrollBar1Change},
        {.handler = "SpinEdit1Change", .control = "SpinEdit1", .special = &TForm2::SpinEdit1Change},

        // Stock. A stock that has left the settings is noted, not refused as a typing error.
        {.handler = "ComboBox28Change", .control = "ComboBox28", .first = {ValidChoice, Removed, {}}, .mark = After,
         .tallies = tallies({"5", "6", "9"}), .note = OnSuccess},
        {.handler = "ComboBox60Change", .control = "ComboBox60", .first = {NotApplicableOrValidChoice, Removed, {}},
         .mark = After, .tallies = tallies({"5", "6", "9"})},
        {.handler = "ComboBox62Change", .control = "ComboBox62", .first = {ValidChoice, Removed, {}}, .mark = After,
         .tallies = tallies({"5", "6", "9"})},
        {.handler = "ComboBox20Change", .control = "ComboBox20",
         .first = {WholeNumber, Msg, "Invalid Input for No. of Printed Sheets out of stock sheet"}, .mark = After,
         .tallies = tallies({"5", "9"}), .note = OnSuccess},
        {.handler = "ComboBox49Change", .control = "ComboBox49", .page = kStock,
         .first = {ListSelection, Msg, "Invalid Input for No. out of Printed Sheet"},
         .second = {Number, PageFocusMsg, "Invalid Input for No. of Printed Sheet"}, .mark = After,
         .tallies = tallies({"5", "6", "13b", "9"}), .note = OnSuccess},
        {.handler = "ComboBox50Change", .control = "ComboBox50", .first = {ListSelection, Msg, "Invalid Input"},
         .mark = After, .tallies = tallies({"9"}), .afterPricing = automaticQuantities, .note = OnSuccess},
        {.handler = "ComboBox46Change", .control = "ComboBox46", .alsoBound = "ComboBox51",
         .tallies = tallies({"9"})},
        {.handler = "Edit28Exit", .control = "Edit28", .event = Exit, .special = &TForm2::Edit28Exit},
        {.handler = "ComboBox57Change", .control = "ComboBox57", .special = &TForm2::ComboBox57Change},

        // Finishing.
        {.handler = "ComboBox26Exit", .control = "ComboBox26", .event = Exit, .tallies = tallies({"13"})},
        {.handler = "ComboBox61Change", .control = "ComboBox61",
         .first = {ValidChoice, Msg, "Invalid Input for Lamination"}, .mark = After, .tallies = tallies({"6"})},
        {.handler = "ComboBox61Exit", .control = "ComboBox61", .event = Exit, .tallies = tallies({"15"})},
        {.handler = "ComboBox58Change", .control = "ComboBox58",
         .first = {ValidChoice, Msg, "Invalid Input for Binding"}, .mark = Before, .writes = leavesPerPad,
         .tallies = tallies({"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13c", "13e"}),
         .note = OnSuccess},
        {.handler = "ComboBox25Change", .control = "ComboBox25", .page = kFinishing,
         .first = {WholeNumber, PageFocusMsg, "Invalid Input for Leaves per Pad/Item"}, .mark = After,
         .tallies = tallies({"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13e", "13c"}),
         .note = OnSuccess},
        {.handler = "ComboBox12Change", .control = "ComboBox12", .first = {ValidChoice, Msg, "Invalid Input for Folds"},
         .mark = After, .tallies = tallies({"12"}), .note = OnSuccess},
        {.handler = "ComboBox30Change", .control = "ComboBox30",
         .first = {ValidChoice, Msg, "Invalid Input for Collating"}, .mark = After,
         .tallies = tallies({"10", "12", "13", "8", "5"}), .note = OnSuccess},
        {.handler = "ComboBox13Change", .control = "ComboBox13",
         .first = {ValidChoice, Msg, "Invalid Input for Die Cut"}, .mark = After, .writes = dieCutCostFields,
         .tallies = tallies({"8"}), .note = OnSuccess},
        {.handler = "Edit13Exit", .control = "Edit13", .event = Exit, .page = kFinishing,
         .first = {Number, MsgPageFocus, "Invalid Input for Die Cut Setup Cost"}, .writes = rewriteAsMoney,
         .tallies = tallies({"8"})},
        {.handler = "Edit14Exit", .control = "Edit14", .event = Exit, .page = kFinishing,
         .first = {Number, MsgPageFocus, "Invalid Input for Die Cut Cost per 1000"}, .writes = rewriteAsMoney,
         .tallies = tallies({"8"})},
        {.handler = "ComboBox15Change", .control = "ComboBox15",
         .first = {ValidChoice, Msg, "Invalid Input for Round Corner"}, .mark = After, .tallies = tallies({"13d"}),
         .note = OnSuccess},
        {.handler = "ComboBox19Change", .control = "ComboBox19", .first = {ListSelection, Msg, "Invalid Input"},
         .mark = After, .tallies = tallies({"6", "13b"}), .note = OnSuccess},

        // Packaging.
        {.handler = "ComboBox9Change", .control = "ComboBox9",
         .first = {ValidChoice, Msg, "Invalid Input for Packaging"}, .mark = After, .writes = packagingOther,
         .tallies = tallies({"13h"})},

        // The page control.
        {.handler = "PageControl1Change", .control = "PageControl1", .special = &TForm2::PageControl1Change},
    };
    // clang-format on
}

// Tells whether the field meets one check and changes nothing, so runFieldRule can call it for
// both checks of a row. The three tests on choices dereference the combo pointer, so a row that
// uses them must name a combo box.
bool passes(const FieldCheck& check, forms::TWinControl& field) {
    const std::string& text = field.Text();
    // Null for a plain edit such as Edit15, whose Number test reads only the text.
    const auto* combo = dynamic_cast<const forms::TComboBox*>(&field);
    switch (check.test) {
        // Lets rows without a test through, and also the empty second check that nearly every row
        // has.
        case None:
            return true;
        case ValidChoice:
            return jobs::isValidChoice(text, *combo);
        // "N.A." is accepted before the list is looked at, so it passes even when the combo does
        // not offer it.
        case NotApplicableOrValidChoice:
            return text == "N.A." || jobs::isValidChoice(text, *combo);
        // Asks only about the selection; the text is not passed on. ComboBox49 therefore adds a
        // Number test as its second check.
        case ListSelection:
            return jobs::hasListSelection(*combo);
        // Counts such as plates and wash-ups use this test: "2" passes and "2.5" does not, while
        // the Number test below takes both.
        case WholeNumber:
            return jobs::isWholeNumber(text);
        case Number:
            return jobs::isNumber(text);
    }
    // Reached only by a value outside the enumeration, which is refused. With no default case in
    // the switch, a compiler can warn when a new test is not handled.
    return false;
}

// The page is switched first because the field may sit on a sheet that is not showing, and focus
// belongs on a field the user can see. The page name must be that of a tab sheet, since the cast
// gives a null pointer for any other control.
void showPageAndFocus(TForm2& window, std::string_view page, forms::TWinControl& field) {
    window.PageControl1->setActivePage(dynamic_cast<forms::TTabSheet*>(window.field(std::string(page))));
    field.SetFocus();
}

// The box has a single button and its result is dropped, so the caller goes on in the same way
// however it is closed.
void error(std::string_view message) {
    forms::MessageDlg(std::string(message), forms::TMsgDlgType::mtError, forms::mbOK);
}

// The check is passed beside its row because a row can hold two checks that report differently.
// For ComboBox49, a missing selection gives only the box, while a text that is no number also
// shows the row's page, TabSheet2, and focuses the field. The page comes from the row and is
// shared by both checks.
void report(TForm2& window, const FieldRule& rule, const FieldCheck& check, forms::TWinControl& field) {
    switch (check.report) {
        case Msg:
            error(check.message);
            break;
        // The field is already in view while the message about it is open.
        case PageFocusMsg:
            showPageAndFocus(window, rule.page, field);
            error(check.message);
            break;
        // Used by the two die cut costs, which are tested on exit: the user is taken back to the
        // field once the message has been answered.
        case MsgPageFocus:
            error(check.message);
            showPageAndFocus(window, rule.page, field);
            break;
        // Passes on the field's text, not the check's message, which is why the stock rows leave
        // their message empty.
        case Removed:
            jobs::RemovedSettingNote(field.Text());
            break;
    }
}

}  // namespace

// Built on the first call and kept until the program ends. ruleFor hands out pointers to these
// rows, so the vector must not be changed or rebuilt afterwards.
const std::vector<FieldRule>& fieldRules() {
    static const std::vector<FieldRule> rules = buildRules();
    return rules;
}

// The event is part of the search because one control can have two rows: ComboBox59 and ComboBox61
// each have one for the change and another for the exit. When nothing is found, fieldChange and
// fieldExit do nothing.
const FieldRule* ruleFor(const forms::TObject* control, FieldEvent event) {
    return twin_rows::ruleFor(fieldRules(), control, event);
}

// Expects a row without a special method, since wireFields binds those methods directly and this
// function never looks at them. The flag for a changed item is only ever set here, never cleared,
// so a failed test leaves an earlier mark standing.
void runFieldRule(TForm2& window, const FieldRule& rule, forms::TWinControl& field) {
    // A run quantity of "abc" is refused below, yet the item already counts as changed, because
    // the typed text stays in the field.
    if (rule.mark == ChangedMark::Before) window.ItemChanged = true;
    if (!passes(rule.first, field)) {
        report(window, rule, rule.first, field);
        // Only the row of ComboBox35 asks for this; a row with OnSuccess ends here without the
        // note.
        if (rule.note == NoteStep::AlsoOnFailure) jobs::ManualCostingNote(window);
        return;
    }
    // Comes before the second test, so a ComboBox49 entry that is selected but is no number marks
    // the item although nothing is priced.
    if (rule.mark == ChangedMark::After) window.ItemChanged = true;
    // A failure here ends the handler without the note, whatever the row's note step says.
    if (!passes(rule.second, field)) {
        report(window, rule, rule.second, field);
        return;
    }
    // Must come before the pricing, which is to work with the written values. When binding becomes
    // "N.A.", leavesPerPad sets ComboBox25 to "1" before the thirteen tallies of that row run.
    if (rule.writes) rule.writes(window, field);
    // Used by the embossing row alone. Should its write throw, the item would stay unmarked.
    if (rule.mark == ChangedMark::AfterWrites) window.ItemChanged = true;
    // Full pricing wins over a list of tallies, which is then not read. A row with neither, such
    // as the split run of ComboBox23, passes an empty list.
    if (rule.fullPricing)
        costing::est_tallytot2();
    else
        costing::runTallies(rule.tallies, "l");
    // Reached only after both tests and the pricing, so a refused quantity leaves the old "Copies"
    // captions over the columns. For ComboBox50 this calls nout1 once tally 9 has run.
    if (rule.afterPricing) rule.afterPricing(window, field);
    // OnSuccess and AlsoOnFailure are alike at this point; they differ only where the first test
    // fails.
    if (rule.note != NoteStep::None) jobs::ManualCostingNote(window);
}

}  // namespace run_fields
