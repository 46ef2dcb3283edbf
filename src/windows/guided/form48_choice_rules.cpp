// The smaller choices of the guided editor's stock, printer, film and docket steps as rows of one
// table. A row runs, in this order: the mark "item changed" when the row sets it before its test;
// the test, whose failure shows the row's error box (and gives the field the focus again where the
// row says so) and ends the handler; the mark after the test; the copy into the twin, or the row's
// own write; the row's dependent fields; the re-pricing of its rows in mode "l"; the
// manual-costing note while this window is the active form.
#include "windows/guided/form48.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "windows/guided/form48_choice_support.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/run/twin_rows.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace guided_choices;

namespace {

enum class Event { Change, Exit };
enum class Test { None, Choice, WholeNumber };
enum class Mark { Never, BeforeTest, AfterTest };
enum class Write {
    Twin,   // the field into its twin
    Plate,  // the choice into the plate ComboBox31 of both editors; the field has no twin of its own
};

struct ChoiceRule {
    std::string_view handler;
    std::string_view control;
    Event event = Event::Change;
    Test test = Test::None;
    std::string_view message = {};
    bool focus = false;  // the field takes the focus again after the error box
    Mark mark = Mark::Never;
    Write write = Write::Twin;
    void (*then)(TForm48&) = nullptr;
    std::vector<std::string_view> rows = {};
    bool note = false;
};

// The docket layout follows the paper type and the part colours; the CBF colour is asked for only
// for three parts.
void docketLayout(TForm48&) { Form2->dbupdate(); }

void paperType(TForm48& g) {
    const bool threeParts = g.ComboBox7->Text() != "Duplicate CB and CF";
    g.Label40->setEnabled(threeParts);
    g.ComboBox33->setEnabled(threeParts);
    Form2->dbupdate();
}

constexpr Event kExit = Event::Exit;
constexpr Test kChoice = Test::Choice, kWhole = Test::WholeNumber;
constexpr Mark kBefore = Mark::BeforeTest, kAfter = Mark::AfterTest;

const ChoiceRule kRules[] = {
    // Leaving a stock or the printing mode only hands the value on.
    {.handler = "ComboBox2Exit", .control = "ComboBox2", .event = kExit},
    {.handler = "ComboBox28Exit", .control = "ComboBox28", .event = kExit},
    {.handler = "ComboBox60Exit", .control = "ComboBox60", .event = kExit},
    {.handler = "ComboBox62Exit", .control = "ComboBox62", .event = kExit},
    {.handler = "ComboBox71Exit", .control = "ComboBox71", .event = kExit},
    // Stock.
    {.handler = "ComboBox28Change",
     .control = "ComboBox28",
     .test = kChoice,
     .message = "Invalid Input for Envelope Stock",
     .mark = kAfter,
     .rows = {"5", "6", "9"},
     .note = true},
    {.handler = "ComboBox60Change",
     .control = "ComboBox60",
     .test = kChoice,
     .message = "Invalid Input for CBF Stock",
     .mark = kAfter,
     .rows = {"5", "6", "9"}},
    {.handler = "ComboBox62Change",
     .control = "ComboBox62",
     .test = kChoice,
     .message = "Invalid Input for CF Stock",
     .mark = kAfter,
     .rows = {"5", "6", "9"}},
    // Digital printer.
    {.handler = "ComboBox56Change",
     .control = "ComboBox56",
     .test = kChoice,
     .message = "Invalid Input for Color option",
     .rows = {"6"},
     .note = true},
    {.handler = "ComboBox5Change",
     .control = "ComboBox5",
     .test = kChoice,
     .message = "Invalid Input for No. of Sides",
     .mark = kAfter,
     .rows = {"2", "3", "6", "13b"},
     .note = true},
    {.handler = "ComboBox31aChange",
     .control = "ComboBox31a",
     .test = kChoice,
     .message = "Invalid Input for New/Reprint",
     .write = Write::Plate},
    // Wide-format printer.
    {.handler = "ComboBox31bChange",
     .control = "ComboBox31b",
     .test = kChoice,
     .message = "Invalid Input for New/Reprint",
     .write = Write::Plate},
    {.handler = "ComboBox71Change",
     .control = "ComboBox71",
     .test = kChoice,
     .message = "Invalid Input for Wide Format Printing Mode",
     .mark = kAfter,
     .rows = {"6"},
     .note = true},
    {.handler = "Edit38Change", .control = "Edit38", .mark = kAfter},
    // Film and plates.
    {.handler = "ComboBox3Change",
     .control = "ComboBox3",
     .test = kChoice,
     .message = "Invalid Input for Film",
     .focus = true,
     .mark = kAfter,
     .rows = {"1"},
     .note = true},
    {.handler = "ComboBox52Change",
     .control = "ComboBox52",
     .test = kChoice,
     .message = "Invalid Input for Plate Size",
     .focus = true},
    {.handler = "ComboBox35Change",
     .control = "ComboBox35",
     .test = kWhole,
     .message = "Invalid Input for no. of New Plates",
     .focus = true,
     .mark = kBefore,
     .rows = {"1", "2", "3", "4"},
     .note = true},
    {.handler = "ComboBox47Change",
     .control = "ComboBox47",
     .test = kWhole,
     .message = "Invalid Input for no. of Existing Plates",
     .focus = true,
     .mark = kBefore,
     .rows = {"2", "3", "4"},
     .note = true},
    {.handler = "ComboBox23Change",
     .control = "ComboBox23",
     .test = kChoice,
     .message = "Invalid Input for Split Run",
     .focus = true,
     .mark = kAfter},
    // Docket books.
    {.handler = "ComboBox7Change",
     .control = "ComboBox7",
     .test = kChoice,
     .message = "Invalid Input for Type of Paper",
     .mark = kAfter,
     .then = paperType},
    {.handler = "ComboBox32Change", .control = "ComboBox32", .mark = kAfter, .then = docketLayout},
    {.handler = "ComboBox33Change", .control = "ComboBox33", .mark = kAfter, .then = docketLayout},
    {.handler = "ComboBox34Change", .control = "ComboBox34", .mark = kAfter, .then = docketLayout},
};

const ChoiceRule* ruleFor(const forms::TObject* sender, Event event) {
    return twin_rows::ruleFor(kRules, sender, event);
}

bool passes(const ChoiceRule& rule, const forms::TControl& field) {
    switch (rule.test) {
        case Test::None:
            return true;
        case Test::Choice:
            return jobs::isValidChoice(field.Text(), dynamic_cast<const forms::TComboBox&>(field));
        case Test::WholeNumber:
            return jobs::isWholeNumber(field.Text());
    }
    return false;
}

void run(TForm48& g, const ChoiceRule& rule, forms::TWinControl& field) {
    if (rule.mark == Mark::BeforeTest) Form2->ItemChanged = true;
    if (!passes(rule, field)) {
        errorBox(std::string(rule.message));
        if (rule.focus) field.SetFocus();
        return;
    }
    if (rule.mark == Mark::AfterTest) Form2->ItemChanged = true;
    if (rule.write == Write::Plate)
        g.setBoth("ComboBox31", field.Text());
    else
        g.copyToTwin(field);
    if (rule.then != nullptr) rule.then(g);
    for (std::string_view row : rule.rows) repriceRows({row});
    if (rule.note) closeWithNote(g, false);
}

forms::TNotifyEvent& changeEvent(forms::TControl& control) {
    if (auto* c = dynamic_cast<forms::TComboBox*>(&control)) return c->OnChange;
    if (auto* c = dynamic_cast<forms::TCustomEdit*>(&control)) return c->OnChange;
    throw std::logic_error(control.Name() + " has no change event");
}

}  // namespace

void TForm48::wireChoiceRules() {
    for (const ChoiceRule& rule : kRules) {
        auto* field = dynamic_cast<forms::TWinControl*>(FindComponent(std::string(rule.control)));
        if (field == nullptr) throw std::logic_error("The guided editor has no control " + std::string(rule.control));
        if (rule.event == Event::Exit)
            field->OnExit = forms::handler(this, &TForm48::choiceExit);
        else
            changeEvent(*field) = forms::handler(this, &TForm48::choiceChange);
    }
}

void TForm48::choiceChange(forms::TObject* Sender) {
    if (const ChoiceRule* rule = ruleFor(Sender, Event::Change))
        run(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

void TForm48::choiceExit(forms::TObject* Sender) {
    if (const ChoiceRule* rule = ruleFor(Sender, Event::Exit))
        run(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

// The twin's spin edit runs its own change handler, which prices the Run Details window's item.
void TForm48::SpinEdit1Change(forms::TObject*) {
    const int coverage = SpinEdit1->Value();
    ScrollBar1->setPosition(coverage);
    Form2->SpinEdit1->setValue(coverage);
    Form2->ScrollBar1->setPosition(coverage);
    repriceRows({"6"});
}

void TForm48::ScrollBar1Change(forms::TObject*) { SpinEdit1->setValue(ScrollBar1->Position()); }

// The settings read again and the Settings Details window on its stock page, above this window.
void TForm48::Button23Click(forms::TObject* Sender) { Form1->Stock3Click(Sender); }
