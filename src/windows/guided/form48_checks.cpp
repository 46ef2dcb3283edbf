// The tests Next runs on each step before it leaves it, one table a step, and the four yes/no
// questions of the steps.
#include "windows/guided/form48.h"

#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// What a row tests of its field's text; Condition rows test the item through their own function.
// Colour: an ink name field that is shown must not read "N.A.".
enum class Kind { Number, WholeNumber, Listed, ValidChoice, Filled, YesNo, Colour, Condition };
// A "first" test runs only while no earlier test of the step has failed; an "always" test runs in
// any case, so its message can follow another one on the same click.
enum class Runs { First, Always };

using ItemTest = bool (*)(const TForm48&);

// One row of a step's table. runTests reads the rows in order, passes decides one row, and the
// outcome moves the focus and raises the message. The rows are written as aggregates, so the order
// of these fields is the order of the values in the tables below, and what a row leaves off keeps
// its default. A Condition row must set fails, because passes calls it without testing for null;
// the other kinds need a field name instead.
struct StepTest {
    std::string field;
    Kind kind;
    std::string message;
    std::string focus;  // "" leaves the focus where it is
    Runs runs = Runs::First;
    // Asked when the row's turn comes, before its field is looked at, so a row that does not apply
    // can neither fail nor hold back later rows.
    ItemTest applies = nullptr;  // the row is tested only when this holds
    ItemTest fails = nullptr;    // the Condition rows' test
    // When set, this takes the place of message. It is for a text that depends on what the item
    // holds at the moment of the click.
    std::string (*messageOf)(const TForm48&) = nullptr;
};

// Finds a control by its component name. The tables hold names as plain text, so renaming a
// component on the form compiles without complaint and breaks the row that names it: the result is
// dereferenced unchecked. The form is const here but the control is not, since runTests has to
// move the focus to it.
forms::TControl& control(const TForm48& w, const std::string& name) {
    return dynamic_cast<forms::TControl&>(*w.FindComponent(name));
}

// Holds when the text is exactly one of the combo box's own items. A control that is not a combo
// box fails.
bool listed(const forms::TControl& c) {
    const auto* combo = dynamic_cast<const forms::TComboBox*>(&c);
    return combo != nullptr && combo->Items().IndexOfExact(combo->Text()) >= 0;
}

bool passes(const TForm48& w, const StepTest& t) {
    // Condition rows leave before the lookup, because their field is "" and names no control. That
    // is also why the Condition case in the switch has nothing to do.
    if (t.kind == Kind::Condition) return !t.fails(w);
    const forms::TControl& c = control(w, t.field);
    const std::string& s = c.Text();
    switch (t.kind) {
        case Kind::Number:
            return jobs::isNumber(s);
        case Kind::WholeNumber:
            return jobs::isWholeNumber(s);
        case Kind::Listed:
            return listed(c);
        case Kind::ValidChoice:
            // The cast is to a reference and throws when the field is not a combo box, so
            // ValidChoice can be used for combo boxes alone. Listed would report such a field as
            // failed instead.
            return jobs::isValidChoice(s, dynamic_cast<const forms::TComboBox&>(c));
        case Kind::Filled:
            return !s.empty();
        case Kind::YesNo:
            return s == "Yes" || s == "No";
        case Kind::Colour:
            // A hidden ink name passes whatever it holds, so inks that are not on show do not
            // block the step.
            return !c.Visible() || s != "N.A.";
        case Kind::Condition:
            break;
    }
    return true;
}

// Runs the rows top to bottom; true when none failed.
bool runTests(TForm48& w, const std::vector<StepTest>& tests) {
    bool failed = false;
    for (const StepTest& t : tests) {
        // An "always" row that fails also sets failed, so it silences the "first" rows after it.
        // In filmStep, a bad ComboBox35 skips ComboBox47, still tests ComboBox31, then skips the
        // rest: two messages at most on one click.
        if (t.runs == Runs::First && failed) continue;
        if (t.applies != nullptr && !t.applies(w)) continue;
        if (passes(w, t)) continue;
        failed = true;
        // The focus moves before the message box opens. With several failures, the last failing
        // row that names a focus decides where it ends.
        if (!t.focus.empty()) w.focusIfShown(dynamic_cast<forms::TWinControl*>(&control(w, t.focus)));
        forms::errorBox(t.messageOf != nullptr ? t.messageOf(w) : t.message);
    }
    return !failed;
}

// The outcome of the parse is ignored, so the number means something only once the text is known
// to be whole. coloursStep sees to that by placing its WholeNumber rows ahead of the range rows,
// which are skipped after a failure.
int intOf(const std::string& s) {
    int v = 0;
    rtl::TryStrToInt(s, v);
    return v;
}

// Exactly one of the texts "first" to "last", as the choices list them ("03" and " 1" are none).
bool countText(const std::string& s, int first, int last) {
    // Both ends count: for 1 to 8, "1" and "8" match, while "0", "9" and "" do not.
    for (int k = first; k <= last; ++k)
        if (s == std::to_string(k)) return true;
    return false;
}

// The window's caption decides whether the item is a quote or a job, and so which run rows apply.
// Changing the caption's opening words would switch every item to the job rows.
bool quoteItem(const TForm48& w) { return w.Caption().starts_with("Quote Details"); }
bool jobItem(const TForm48& w) { return !quoteItem(w); }
bool docketItem(const TForm48& w) { return costing::isDocketKind(w.ComboBox1->Text()); }
// Compares the whole text of the paper type. docketStep and stockStep use it to pass over the CBF
// fields, so the two steps must agree on this wording.
bool notDuplicate(const TForm48& w) { return w.ComboBox7->Text() != "Duplicate CB and CF"; }

// The table is built on the first call and shared from then on, which is why the tests take the
// form as an argument and capture nothing. The format rows run for quotes and jobs alike; after
// them a quote is tested on ComboBox40, 42 and 43 and a job on ComboBox21. "0" stands for a run
// not used: a quote may have 42 and 43 both "0", but 42 "0" with 43 "500" asks for Run 2.
const std::vector<StepTest>& runStep() {
    static const std::vector<StepTest> tests = {
        {"Edit26", Kind::Number, "Invalid Input for Wastage Percent (Run 1)", "Edit26"},
        {"Edit26b", Kind::Number, "Invalid Input for Wastage Percent (Run 2)", "Edit26b"},
        {"Edit26c", Kind::Number, "Invalid Input for Wastage Percent (Run 3)", "Edit26c"},
        {"Edit26d", Kind::Number, "Invalid Input for Wastage Percent (For Job)", "Edit26d"},
        {"ComboBox40", Kind::WholeNumber, "Invalid Input for Run 1", "ComboBox40"},
        {"ComboBox42", Kind::WholeNumber, "Invalid Input for Run 2", "ComboBox42"},
        {"ComboBox43", Kind::WholeNumber, "Invalid Input for Run 3", "ComboBox43"},
        {"ComboBox21", Kind::WholeNumber, "Invalid Input for Run", "ComboBox21"},
        {"", Kind::Condition, "Please enter a run quantity for Run 1", "ComboBox40", Runs::First, quoteItem,
         [](const TForm48& w) { return w.ComboBox40->Text() == "0"; }},
        {"", Kind::Condition, "Please enter a run quantity for Run 2", "ComboBox42", Runs::First, quoteItem,
         [](const TForm48& w) { return w.ComboBox42->Text() == "0" && w.ComboBox43->Text() != "0"; }},
        {"", Kind::Condition, "Please enter a run quantity for Run 2 different from Run 1", "ComboBox42", Runs::First,
         quoteItem,
         [](const TForm48& w) {
             // Quantities are compared as text. With "500" in both and Run 2 on show the row
             // fails; a hidden Run 2 may repeat Run 1.
             return w.ComboBox42->Text() == w.ComboBox40->Text() && w.ComboBox40->Text() != "0" &&
                    w.ComboBox42->Visible();
         }},
        {"", Kind::Condition, "Please enter a run quantity for Run 3 different from Run 1", "ComboBox43", Runs::First,
         quoteItem,
         [](const TForm48& w) {
             return w.ComboBox43->Text() == w.ComboBox40->Text() && w.ComboBox40->Text() != "0" &&
                    w.ComboBox43->Visible();
         }},
        {"", Kind::Condition, "Please enter a run quantity for Run 3 different from Run 2", "ComboBox43", Runs::First,
         quoteItem,
         [](const TForm48& w) {
             // The "0" guard matters here: a quote with one run has "0" in both fields, which are
             // equal but not a repeated quantity.
             return w.ComboBox43->Text() == w.ComboBox42->Text() && w.ComboBox42->Text() != "0" &&
                    w.ComboBox42->Visible();
         }},
        {"", Kind::Condition, "Please enter a run quantity for Run 1", "ComboBox21", Runs::First, jobItem,
         [](const TForm48& w) { return w.ComboBox21->Text() == "0"; }},
    };
    return tests;
}

// The press comes first, so an unknown press is reported before a missing description. A negative
// index from findPress means the press was not found.
const std::vector<StepTest>& generalStep() {
    static const std::vector<StepTest> tests = {
        {"", Kind::Condition, "", "ComboBox41", Runs::First, nullptr,
         [](const TForm48& w) { return costing::findPress(w.ComboBox41->Text()) < 0; },
         [](const TForm48& w) {
             // Built at the click, because it quotes the press name the item holds. The row's own
             // message stays empty for that reason.
             return "Please note the '" + w.ComboBox41->Text() +
                    "' has been removed from the settings. Please add this if the costing is to be included and "
                    "this is a genuine selection.";
         }},
        {"", Kind::Condition, "Please select a description", "ComboBox1", Runs::First, nullptr,
         [](const TForm48& w) { return w.ComboBox1->Text() == "Please Select..."; }},
    };
    return tests;
}

// Side 1 takes 1 to 6 colours and side 2 takes 0 to 6, so a one-sided item passes with 0 on side
// 2. The upper limit matches the six ink fields a side that inkStep goes through; raising it means
// extending the arrays there too.
const std::vector<StepTest>& coloursStep() {
    static const std::vector<StepTest> tests = {
        {"spaca", Kind::WholeNumber, "Invalid Input for No. of colors - Side 1", "spaca"},
        {"spacb", Kind::WholeNumber, "Invalid Input for No. of colors - Side 2", "spacb"},
        {"", Kind::Condition, "Invalid Input for No. of colors - Side 1", "spaca", Runs::First, nullptr,
         [](const TForm48& w) { return intOf(w.spaca->Text()) < 1; }},
        {"", Kind::Condition, "Invalid Input for No. of colors - Side 1", "spaca", Runs::First, nullptr,
         [](const TForm48& w) { return intOf(w.spaca->Text()) > 6; }},
        {"", Kind::Condition, "Invalid Input for No. of colors - Side 2", "spacb", Runs::First, nullptr,
         [](const TForm48& w) { return intOf(w.spacb->Text()) < 0; }},
        {"", Kind::Condition, "Invalid Input for No. of colors - Side 2", "spacb", Runs::First, nullptr,
         [](const TForm48& w) { return intOf(w.spacb->Text()) > 6; }},
    };
    return tests;
}

// The plate row always runs, so its message can follow one about the plate counts. The film is
// tested only while its box is enabled, and the date only when the plate reads "Standing Plate".
const std::vector<StepTest>& filmStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox35", Kind::WholeNumber, "Invalid Input for No. of New Plates", "ComboBox35"},
        {"ComboBox47", Kind::WholeNumber, "Invalid Input for No. of Existing Plates", "ComboBox47"},
        {"ComboBox31", Kind::ValidChoice, "Invalid Input for Plate", "ComboBox31", Runs::Always},
        {"ComboBox3", Kind::Listed, "Invalid Input for Film", "ComboBox3", Runs::First,
         [](const TForm48& w) { return w.ComboBox3->Enabled(); }},
        {"ComboBox52", Kind::Listed, "Invalid Input for Plate Size", "ComboBox52"},
        {"ComboBox23", Kind::YesNo, "Invalid Input for Split Run", "ComboBox23"},
        {"Edit3", Kind::Filled, "Invalid Input for Standing Plate Date", "Edit3", Runs::First,
         [](const TForm48& w) { return w.ComboBox31->Text() == "Standing Plate"; }},
    };
    return tests;
}

// Side 1 before side 2, ink 1 to 6 within a side: each shown name field must name a colour.
const std::vector<StepTest>& inkStep() {
    // The lambda is called on the spot, so the loop fills the table once and later calls reuse it.
    static const std::vector<StepTest> tests = [] {
        std::vector<StepTest> t = {
            {"ComboBox44", Kind::Listed, "Invalid Input for No. of Light Color Wash up", "ComboBox44"},
            {"ComboBox45", Kind::Listed, "Invalid Input for No. of Dark Color Wash up", "ComboBox45"},
        };
        // The two arrays run in parallel: a position in names and the same position in buttons
        // belong to one ink, and a failure focuses the button, not the name field. Side index 1
        // with ink index 4 gives "Edit78", "Button14" and the message for Ink 5, Side 2. The last
        // two buttons of side 2 are not in number order, so keep the pairs together when editing.
        const char* names[2][6] = {{"combobox4", "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77"},
                                   {"Combobox36", "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"}};
        const char* buttons[2][6] = {{"Button3", "Button4", "Button5", "Button6", "Button11", "Button12"},
                                     {"Button7", "Button8", "Button9", "Button10", "Button14", "Button13"}};
        for (int side = 0; side < 2; ++side)
            for (int ink = 0; ink < 6; ++ink)
                t.push_back({names[side][ink], Kind::Colour,
                             "Invalid Input for Color Details for Ink " + std::to_string(ink + 1) + ", Side " +
                                 std::to_string(side + 1),
                             buttons[side][ink]});
        return t;
    }();
    return tests;
}

// All rows are "first" tests, so a click shows one message at most.
const std::vector<StepTest>& digitalStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox56", Kind::Listed, "Invalid Input for Color Option", "ComboBox56"},
        {"ComboBox5", Kind::Listed, "Invalid Input for No. of Sides", "ComboBox5"},
        {"ComboBox31a", Kind::Listed, "Invalid Input for New/Reprint", "ComboBox31a"},
    };
    return tests;
}

const std::vector<StepTest>& wideFormatStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox71", Kind::Listed, "Invalid Input for Wide Format Printing Mode", "ComboBox71"},
        {"Edit38", Kind::Number, "Invalid Input for Guillotining Hours", "Edit38"},
        {"ComboBox31b", Kind::Listed, "Invalid Input for New/Reprint", "ComboBox31b"},
    };
    return tests;
}

// The CBF colour is passed over for "Duplicate CB and CF"; the CB and CF colours are tested for
// each paper type.
const std::vector<StepTest>& docketStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox7", Kind::ValidChoice, "Invalid Input for Type of Paper", "ComboBox7"},
        {"spacd", Kind::ValidChoice, "Invalid Input for Numbering Required", "spacd"},
        {"ComboBox32", Kind::ValidChoice, "Invalid Input for CB Color", "ComboBox32"},
        {"ComboBox33", Kind::ValidChoice, "Invalid Input for CBF Color", "ComboBox33", Runs::First, notDuplicate},
        {"ComboBox34", Kind::ValidChoice, "Invalid Input for CF Color", "ComboBox34"},
    };
    return tests;
}

// The "always" rows name no focus, so after a bad ComboBox2 the focus stays there while their
// messages follow, up to six in one click. The three number rows at the end wait until everything
// above them has passed. The CBF and CF stocks are tested for docket items alone, CBF only if the
// paper is not "Duplicate CB and CF".
const std::vector<StepTest>& stockStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox2", Kind::Listed, "Invalid Input for Stock", "ComboBox2"},
        {"ComboBox60", Kind::ValidChoice, "Invalid Input for CBF Stock", "", Runs::Always,
         [](const TForm48& w) { return docketItem(w) && notDuplicate(w); }},
        {"ComboBox62", Kind::ValidChoice, "Invalid Input for CF Stock", "", Runs::Always, docketItem},
        {"", Kind::Condition, "Invalid Input for Size of Sheet/Media through Press/Digital Printer", "", Runs::Always,
         nullptr, [](const TForm48& w) { return !costing::isSizeText(w.ComboBox22->Text()); }},
        {"", Kind::Condition, "Invalid Input for Final Product Size", "", Runs::Always, nullptr,
         [](const TForm48& w) { return !costing::isSizeText(w.ComboBox48->Text()); }},
        {"ComboBox50", Kind::ValidChoice, "Invalid Input for Internal Guillotining Cuts", "", Runs::Always},
        {"Edit158", Kind::Number, "Invalid Input for Impressions per Hour", "Edit158"},
        {"ComboBox20", Kind::WholeNumber, "Invalid Input for No. of Printed Sheets out of Stock Sheet", "ComboBox20"},
        {"ComboBox49", Kind::WholeNumber, "Invalid Input for No. out of Printed Sheet", "ComboBox49"},
    };
    return tests;
}

// Takes the place of stockStep for envelopes, so none of that table's sizes, cuts or sheet counts
// are tested for them.
const std::vector<StepTest>& envelopeStockStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox28", Kind::Listed, "Invalid Input for Envelope Stock", "ComboBox28"},
    };
    return tests;
}

const std::vector<StepTest>& booksStep() {
    static const std::vector<StepTest> tests = {
        {"", Kind::Condition, "Invalid Input for No. of Pages, this number should be able to be divided by 4", "Edit28",
         Runs::First, nullptr,
         [](const TForm48& w) {
             int pages = 0;
             // The parse comes first, so the remainder is taken only of a number that was read.
             // "12" passes, "10" leaves 2 and fails, and text that is no number gets the same
             // message.
             return !rtl::TryStrToInt(w.Edit28->Text(), pages) || pages % 4 != 0;
         }},
        {"", Kind::Condition, "Invalid Input for Primary Imposition Size", "ComboBox57", Runs::First, nullptr,
         [](const TForm48& w) {
             const std::string& s = w.ComboBox57->Text();
             // The allowed sizes are fixed here and not read from the combo box, so a new size in
             // its list is refused until it is added to this line.
             return s != "None" && s != "4 Page" && s != "8 Page" && s != "16 Page" && s != "32 Page" && s != "64 Page";
         }},
    };
    return tests;
}

const std::vector<StepTest>& specialReq2Step() {
    static const std::vector<StepTest> tests = [] {
        std::vector<StepTest> t;
        for (int k = 1; k <= 5; ++k) {
            // Numbers 1 to 5 become ComboBox65 to ComboBox69, while the message keeps the number 1
            // to 5.
            const std::string name = "ComboBox" + std::to_string(64 + k);
            t.push_back({name, Kind::ValidChoice, "Invalid Input for Custom Processes " + std::to_string(k), name});
        }
        return t;
    }();
    return tests;
}

const std::vector<StepTest>& outworkStep() {
    static const std::vector<StepTest> tests = {
        {"spacef", Kind::ValidChoice, "Invalid Input for Any Outwork Costs", "spacef"},
        {"ComboBox10", Kind::ValidChoice, "Invalid Input for Company Name 1", "ComboBox10", Runs::First,
         [](const TForm48& w) { return w.spacef->Text() == "Yes"; }},
        // The second and third companies refuse an unlisted name when typed; the item is stored
        // without the Run Details window's check, so the step holds them to the same test, with
        // that window's messages.
        {"ComboBox53", Kind::ValidChoice, "Invalid Input for Company name 2", "ComboBox53", Runs::First,
         [](const TForm48& w) { return w.spacef->Text() == "Yes"; }},
        {"ComboBox54", Kind::ValidChoice, "Invalid Input for Company Name 3", "ComboBox54", Runs::First,
         [](const TForm48& w) { return w.spacef->Text() == "Yes"; }},
    };
    return tests;
}

// The description in Edit19 is required only while the packaging reads "Other"; for other
// packaging it may stay empty.
const std::vector<StepTest>& packagingStep() {
    static const std::vector<StepTest> tests = {
        {"ComboBox9", Kind::Listed, "Invalid Input for Packaging", "ComboBox9"},
        {"Edit19", Kind::Filled, "Invalid Input for Packaging Other", "Edit19", Runs::Always,
         [](const TForm48& w) { return w.ComboBox9->Text() == "Other"; }},
    };
    return tests;
}

// On a wide-format printer the media comes first, and a media that fails ends the step's tests.
bool wideFormatMediaPasses(TForm48& w) {
    // The press name is turned into an index, then a type. A press that is not wide format passes
    // here untested and goes on to the stock table.
    const int press = jobs::PressIndex(w.ComboBox41->Text(), true);
    if (!costing::isWideFormat(costing::PressType(press))) return true;
    // The order matters: mediacheck is called only for a media that is in the list.
    if (listed(*w.ComboBox70) && w.mediacheck()) return true;
    w.focusIfShown(w.ComboBox70);
    forms::errorBox("Invalid Input for Wide Format Printing Media");
    return false;
}

// The same exact test as Kind::YesNo, for specreq and finish, which read their controls directly
// and have no table.
bool yesOrNo(const std::string& s) { return s == "Yes" || s == "No"; }

}  // namespace

// Picks the tests by the panel on show; true lets Next leave the step. A panel not named here has
// no tests and passes, so a new step needs its own line. Panel9 and Panel11 go to member functions
// because their failures also show the step, and specreq enables controls too, which a table row
// cannot do.
bool TForm48::checkStep(const forms::TPanel* step) {
    if (step == Panel16) return runTests(*this, runStep());
    if (step == Panel1) return runTests(*this, generalStep());
    if (step == Panel2) return runTests(*this, coloursStep());
    if (step == Panel3) return runTests(*this, filmStep());
    if (step == Panel5) return runTests(*this, inkStep());
    if (step == Panel10) return runTests(*this, digitalStep());
    if (step == Panel18) return runTests(*this, wideFormatStep());
    if (step == Panel7) return runTests(*this, docketStep());
    if (step == Panel6) {
        if (!wideFormatMediaPasses(*this)) return false;
        // Reached only when the media has passed, so its message and the table's never appear on
        // the same click.
        return runTests(*this, costing::isEnvelope(ComboBox1->Text()) ? envelopeStockStep() : stockStep());
    }
    if (step == Panel8) return runTests(*this, booksStep());
    if (step == Panel9) return specreq();
    if (step == Panel17) return runTests(*this, specialReq2Step());
    if (step == Panel11) return finish();
    if (step == Panel13) return runTests(*this, outworkStep());
    if (step == Panel14) return runTests(*this, packagingStep());
    return true;
}

// Unlike the tables, this stops at the first failure. An opening answer that is neither "Yes" nor
// "No" is reported and then set to "Yes", while "No" passes at once with nothing below it looked
// at.
bool TForm48::specreq() {
    if (!yesOrNo(space->Text())) {
        forms::errorBox("Invalid Input for Any Special Requirements");
        space->setText("Yes");
        return false;
    }
    if (space->Text() != "Yes") return true;
    // The digital edition passes over the tests of the numbering answer, its start number and its
    // position.
    const bool digital = startup::DigitalEdition();
    const std::string& crease = ComboBox11->Text();
    const std::string& embossing = ComboBox55->Text();
    const std::string& numbered = ComboBox8->Text();
    // The first failing test opens what it needs, shows the step, focuses and tells.
    auto fail = [this](std::initializer_list<forms::TControl*> open, bool show, forms::TWinControl* focus,
                       const char* message) {
        // The group is enabled before the controls in it, since a control inside a disabled parent
        // cannot be used. An empty list leaves the enabled states alone.
        if (open.size() != 0) GroupBox1->setEnabled(true);
        for (forms::TControl* c : open) c->setEnabled(true);
        // The step is shown before the focus moves, because a control on a hidden panel cannot
        // take it.
        if (show) showStep(Panel9);
        if (focus != nullptr) focusIfShown(focus);
        forms::errorBox(message);
        space->setText("Yes");
        return false;
    };
    if (!yesOrNo(crease)) return fail({ComboBox11}, false, nullptr, "Invalid Input for Crease");
    if (!jobs::isValidChoice(embossing, *ComboBox55)) return fail({}, true, ComboBox55, "Invalid Input for Embossing");
    // This runs in both editions, but only for a "Yes". "0" and "16" pass; "17" and "08" do not.
    if (numbered == "Yes" && !countText(ComboBox59->Text(), 0, 16))
        return fail({}, true, ComboBox8, "Invalid Input for No. of Numbering Machines");
    // Crease is known to be "Yes" or "No" by now, so this means "Yes". Embossing on the next line
    // is a choice from a list, and any text but "No" calls for a position.
    if (crease != "No" && Edit5->Text().empty()) return fail({Edit5}, true, Edit5, "Invalid Input for Crease Position");
    if (embossing != "No" && Edit27->Text().empty()) return fail({Edit27}, true, Edit27, "Invalid Input for Position");
    // Must come before the two tests below: once it has passed, a text other than "No" can only be
    // "Yes".
    if (!digital && !yesOrNo(numbered)) return fail({ComboBox8}, true, ComboBox8, "Invalid Input for Numbered");
    if (!digital && numbered != "No" && Edit4->Text().empty())
        return fail({Edit4}, true, Edit4, "Invalid Input for Numbered From");
    if (!digital && numbered != "No" && Edit7->Text().empty())
        return fail({Edit7}, true, Edit7, "Invalid Input for Position of Number");
    return true;
}

// Works like specreq, stopping at the first failure, but each failure shows the step and moves the
// focus, and the opening answer is left as it was entered.
bool TForm48::finish() {
    auto fail = [this](forms::TWinControl* focus, const char* message) {
        showStep(Panel11);
        focusIfShown(focus);
        forms::errorBox(message);
        return false;
    };
    if (!yesOrNo(spad->Text())) return fail(spad, "Invalid Input for Any Finishing Details");
    if (spad->Text() != "Yes") return true;
    // Any text but "Yes" gives false here; the next line refuses what is not "No" either, so the
    // two drill tests after it can rely on this value.
    const bool drill = ComboBox26->Text() == "Yes";
    if (!yesOrNo(ComboBox26->Text())) return fail(ComboBox26, "Invalid Input for Drill");
    if (drill && ComboBox27->Text().empty()) return fail(ComboBox27, "Invalid Input for Bit Size");
    if (drill && Edit6->Text().empty()) return fail(Edit6, "Invalid Input for Position");
    if (!listed(*ComboBox61)) return fail(ComboBox61, "Invalid Input for Lamination");
    if (!jobs::isNumber(ComboBox25->Text())) return fail(ComboBox25, "Invalid Input for Leaves per Pad/Item");
    // Folds take "No" or a count from "1" to "8", so "0" is refused and no folds must be given as
    // "No".
    if (ComboBox12->Text() != "No" && !countText(ComboBox12->Text(), 1, 8))
        return fail(ComboBox12, "Invalid Input for Folds");
    if (!yesOrNo(ComboBox30->Text())) return fail(ComboBox30, "Invalid Input for Collating");
    if (!yesOrNo(ComboBox13->Text())) return fail(ComboBox13, "Invalid Input for Die Cut");
    // Setup cost and cost per 1000 must be numbers whatever the die cut answer is, so they are
    // tested for "No" as well.
    if (!jobs::isNumber(Edit13->Text())) return fail(Edit13, "Invalid Input for Setup Cost");
    if (!jobs::isNumber(Edit14->Text())) return fail(Edit14, "Invalid Input for Cost per 1000");
    if (!yesOrNo(ComboBox14->Text())) return fail(ComboBox14, "Invalid Input for Perforate");
    // The position is asked for only with a "Yes", which the line above has already narrowed to
    // "Yes" or "No".
    if (ComboBox14->Text() == "Yes" && Edit12->Text().empty()) return fail(Edit12, "Invalid Input for Position");
    if (!yesOrNo(ComboBox15->Text())) return fail(ComboBox15, "Invalid Input for Round Corner");
    return true;
}
