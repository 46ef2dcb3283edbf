// OK of the Run Details window: every page of the item is read in one fixed order before the
// window may close with OK. Each check is a row of the table below; one routine runs them.
#include "windows/run/form2.h"

#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "jobs/stock_layout.h"
#include "rtl/errors.h"
#include "startup/path_file.h"
#include "windows/settings/form4.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The page strings are component names that showPage looks up through the form's field function,
// just as control names are. A renamed tab sheet therefore needs its new name here as well.
constexpr std::string_view kPrePress = "TabSheet1";
constexpr std::string_view kRun = "TabSheet7";
constexpr std::string_view kStock = "TabSheet2";
constexpr std::string_view kGeneral = "TabSheet5";
constexpr std::string_view kFinishing = "TabSheet4";
constexpr std::string_view kPackaging = "TabSheet8";

// These texts are compared exactly with the press type read from the settings list, so different
// wording or case there switches off the checks that depend on them.
constexpr std::string_view kMechanical = "Mechanical Press";
constexpr std::string_view kWideFormat = "Wide Format Printing";

// Ends the OK press where it stands, after its own message: the window stays open, nothing is
// re-priced.
struct StopCheck {};

// One OK press: what the rows share, read once, and the pass flag.
class Check {
public:
    // The kind of item is settled here, before the first row runs: the window caption decides
    // quote or job, and the Description text decides docket or not. The rows then see the same
    // answers for the whole OK press.
    explicit Check(TForm2& w)
        : w(w),
          quote(quoteCaption(w.Caption())),
          docket(costing::isDocketKind(w.ComboBox1->Text())),
          digital(startup::DigitalEdition()) {}

    TForm2& w;
    const bool quote;
    const bool docket;
    const bool digital;
    // Starts true and is only ever lowered. Once a failure clears it, the remaining Reports::First
    // checks are skipped and the window cannot close with OK on this press.
    bool pass = true;

    std::string text(std::string_view name) const { return control(name).Text(); }
    // The cast to a reference throws std::bad_cast if the named component is not a windowed
    // control. form2check catches StopCheck alone, so a wrong name in the table surfaces as an
    // exception and not as a failed check.
    forms::TWinControl& control(std::string_view name) const {
        return dynamic_cast<forms::TWinControl&>(*w.field(std::string(name)));
    }
    // Unlike control, this casts a pointer, so a name that belongs to something other than a tab
    // sheet yields null instead of an exception.
    void showPage(std::string_view page) const {
        w.PageControl1->setActivePage(dynamic_cast<forms::TTabSheet*>(w.field(std::string(page))));
    }

    // The selected press's type, read from the settings at its first use.
    const std::string& pressType() {
        // Looking up the type can itself end the OK press, because pressColumn throws StopCheck
        // when the selected press is gone. Later calls return the stored text without touching the
        // settings list.
        if (!type_) type_ = pressColumn(*Form4->ListBox6e);
        return *type_;
    }
    const std::string& pressMaximum() {
        readMaxima();
        return *pressMax_;
    }
    const std::string& stockMaximum() {
        readMaxima();
        return *stockMax_;
    }

    // The impressions per hour above a maximum; impressions that are no number end the press.
    bool impressionsAbove(const std::string& maximum) {
        // The text is tested as a number before it is compared. A failure here shows its own page,
        // focus and message and then throws, so report does not run for this row and no later row
        // is checked.
        const std::string impressions = w.Edit158->Text();
        if (!jobs::isNumber(impressions)) {
            showPage(kRun);
            pass = false;
            w.Edit158->SetFocus();
            forms::MessageDlg("Invalid Input for Impressions per Hour", forms::TMsgDlgType::mtError, forms::mbOK);
            throw StopCheck{};
        }
        return jobs::impressionsAbove(impressions, maximum);
    }

private:
    // An item counts as a quote when the window caption equals the title of one of the quote
    // slots. Slots are numbered from 1 up to and including kSlotCount. A caption that matches none
    // makes the item a job.
    static bool quoteCaption(const std::string& caption) {
        for (int s = 1; s <= jobs::kSlotCount; ++s)
            if (jobs::isQuoteSlot(s) && jobs::SlotTitle(s) == caption) return true;
        return false;
    }

    int pressRow() const { return jobs::PressIndex(w.ComboBox41->Text(), true); }

    // A press column too short for the selected press means the press is gone from the settings.
    std::string pressColumn(const forms::TListBox& column) const {
        // The settings columns are parallel lists, so one row number picks the same press in each.
        // With five entries the rows are 0 to 4, and a row of 5 or more means the press is gone;
        // removed then throws, so the indexing below is not reached.
        const int row = pressRow();
        if (row >= column.Items().Count()) removed(w.ComboBox41->Text());
        return column.Items()[row];
    }

    // Both maxima are read together, whatever the press type.
    void readMaxima() {
        // pressMax_ alone marks both values as read. That holds because a stock lookup that fails
        // with EListError ends the whole OK press through removed, so stockMaximum does not go on
        // to dereference an empty value.
        if (pressMax_) return;
        pressMax_ = pressColumn(*Form4->ListBox6a);
        const std::string description = w.ComboBox1->Text();
        try {
            stockMax_ = jobs::stockMaximum(description, w.ComboBox2->Text(), w.ComboBox28->Text());
        } catch (const rtl::EListError&) {
            // The note names the choice that failed to be found: the envelope stock from
            // ComboBox28 for an envelope description, otherwise the stock from ComboBox2.
            removed(costing::isEnvelope(description) ? w.ComboBox28->Text() : w.ComboBox2->Text());
        }
    }

    // Throws after the note without clearing pass, so callers can rely on it not returning, and
    // form2check must not judge the press by pass after catching StopCheck.
    [[noreturn]] static void removed(const std::string& choice) {
        jobs::RemovedSettingNote(choice);
        throw StopCheck{};
    }

    // An empty optional means not read yet, which keeps that state apart from a setting that was
    // read and is blank. The values live as long as this Check, so the next OK press reads the
    // settings afresh.
    std::optional<std::string> type_;
    std::optional<std::string> pressMax_;
    std::optional<std::string> stockMax_;
};

// Whether a row's checks run at all for this item.
using Applies = bool (*)(Check&);
// Whether the control under test fails.
using Fails = bool (*)(Check&, forms::TWinControl&);

// First is tested only while nothing has failed, so at most one control of such a row is reported.
// Always is tested even after a failure: with both ComboBox22 and ComboBox48 wrong, the user gets
// two boxes one after the other.
enum class Reports { First, Always };
// How a failure shows: the page, the focus, then an error box; the box before the focus; a note
// that the choice left the settings (box before focus); a Yes/No question that moves page and
// focus only on Yes.
enum class Shows { Error, ErrorBeforeFocus, RemovedBeforeFocus, PressQuestion, StockQuestion };

// One table entry: a list of controls put through the same test, with one page and one way of
// showing a failure. The last two members have defaults, but a row that sets applies has to spell
// out shows first because the values are positional.
struct Row {
    std::vector<std::string_view> controls;
    Fails fails;
    std::string_view page;
    // Matched to controls by position, so both lists must have the same length and order. It stays
    // empty for the removed-setting and question rows, whose texts are built when they are shown.
    std::vector<std::string> messages;
    Reports reports;
    Shows shows = Shows::Error;
    // Null means the row applies to every item.
    Applies applies = nullptr;
};

bool filled(const std::string& text) { return !text.empty(); }
bool notFilled(Check&, forms::TWinControl& c) { return !filled(c.Text()); }
// The control must be a combo box, since the cast throws std::bad_cast for anything else. Rows
// that use this test may list combo boxes only.
bool notValidChoice(Check&, forms::TWinControl& c) {
    return !jobs::isValidChoice(c.Text(), dynamic_cast<forms::TComboBox&>(c));
}
bool notSizeText(Check&, forms::TWinControl& c) { return !costing::isSizeText(c.Text()); }
bool placeholder(Check&, forms::TWinControl& c) { return jobs::isPlaceholder(c.Text()); }
bool notNumber(Check&, forms::TWinControl& c) { return !jobs::isNumber(c.Text()); }
bool notWholeNumber(Check&, forms::TWinControl& c) { return !jobs::isWholeNumber(c.Text()); }
// A negative index means the text is not in the list the combo box currently offers.
bool notAmongItems(forms::TWinControl& c) {
    return dynamic_cast<forms::TComboBox&>(c).Items().IndexOfExact(c.Text()) < 0;
}
// The press type is asked for first, whatever it turns out to be. A press that has left the
// settings therefore ends the OK press here, even for an item that has nothing to do with wide
// format.
bool removedWideFormatChoice(Check& k, forms::TWinControl& c) {
    return k.pressType() == kWideFormat && notAmongItems(c);
}
// The maximum is fetched before the type is tested, so a removed press or stock stops the check
// for other press types too. The impressions themselves are examined only for a mechanical press,
// because the second half of the condition is skipped otherwise.
bool aboveThePress(Check& k, forms::TWinControl&) {
    const std::string& maximum = k.pressMaximum();
    return k.pressType() == kMechanical && k.impressionsAbove(maximum);
}
// Same order as the press test. Both maxima were stored together by then, so this normally
// compares the same impressions with the second stored value.
bool aboveTheStock(Check& k, forms::TWinControl&) {
    const std::string& maximum = k.stockMaximum();
    return k.pressType() == kMechanical && k.impressionsAbove(maximum);
}

// These small functions turn the flags of Check into the plain function pointers that Row stores.
// docketItem and otherItem are exact opposites, so ComboBox2 gets one of its two wordings and not
// both.
bool docketItem(Check& k) { return k.docket; }
bool otherItem(Check& k) { return !k.docket; }
// Quotes have their three run fields tested for a placeholder and jobs their single one. The later
// whole-number row reads all four for either kind, so the fields not in use must still hold whole
// numbers.
bool quoteItem(Check& k) { return k.quote; }
bool jobItem(Check& k) { return !k.quote; }
// An exact comparison that respects case. The conditions in the table read the control at the
// moment their row is reached.
bool is(Check& k, std::string_view name, std::string_view value) { return k.text(name) == value; }

const std::vector<Row>& rows() {
    // Built once, on the first call, and shared by later OK presses. The order of the rows is the
    // order in which the user meets the messages, and it decides which First failure is reported.
    // Some controls appear twice on purpose of the test: Edit13 is first checked for being filled,
    // then for being a number, so a blank cost gets the message of the earlier row.
    static const std::vector<Row> table = {
        {{"ComboBox1"}, notFilled, kRun, {"Invalid Input for Description"}, Reports::First},
        {{"ComboBox5", "ComboBox11", "ComboBox55", "ComboBox8", "ComboBox52", "ComboBox23", "ComboBox3", "ComboBox29",
          "ComboBox31", "ComboBox31a", "ComboBox56"},
         notValidChoice,
         kRun,
         {"Invalid Input for No. of Sides", "Invalid Input for Crease", "Invalid Input for Embossing",
          "Invalid Input for Numbered", "Invalid Input for Plate Size", "Invalid Input for Split Run",
          "Invalid Input for Film", "Invalid Input for Printing Method", "Invalid Input for Plate",
          "Invalid Input for New/Reprint", "Invalid Input for Color Option"},
         Reports::First},
        {{"ComboBox2"},
         notValidChoice,
         kStock,
         {"Invalid Input for CB Stock"},
         Reports::First,
         Shows::Error,
         docketItem},
        {{"ComboBox2"}, notValidChoice, kStock, {"Invalid Input for Stock"}, Reports::First, Shows::Error, otherItem},
        {{"ComboBox60", "ComboBox62"},
         notValidChoice,
         kStock,
         {"Invalid Input for CBF Stock", "Invalid Input for CF Stock"},
         Reports::First,
         Shows::Error,
         docketItem},
        {{"ComboBox28"}, notValidChoice, kStock, {"Invalid Input for Envelope Stock"}, Reports::First},
        {{"ComboBox22", "ComboBox48"},
         notSizeText,
         kStock,
         {"Invalid Input for Size of Sheet/Media through Press/Digital Printer",
          "Invalid Input for Final Product Size"},
         Reports::Always,
         Shows::ErrorBeforeFocus},
        {{"ComboBox70", "ComboBox57", "ComboBox7"},
         notValidChoice,
         kStock,
         {"Invalid Input for Wide Format Media", "Invalid Input for Primary Imposition Size",
          "Invalid Input for Type of Paper"},
         Reports::First},
        {{"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"},
         notValidChoice,
         kGeneral,
         {"Invalid Input for Custom Processes 1", "Invalid Input for Custom Processes 2",
          "Invalid Input for Custom Processes 3", "Invalid Input for Custom Processes 4",
          "Invalid Input for Custom Processes 5"},
         Reports::First},
        {{"ComboBox26", "ComboBox61", "ComboBox58", "ComboBox12", "ComboBox30", "ComboBox13", "ComboBox14",
          "ComboBox15", "ComboBox10", "ComboBox53", "ComboBox54"},
         notValidChoice,
         kFinishing,
         {"Invalid Input for Drill", "Invalid Input for Lamination", "Invalid Input for Binding",
          "Invalid Input for Folds", "Invalid Input for Collating", "Invalid Input for Die Cut",
          "Invalid Input for Perforate", "Invalid Input for Round Corner", "Invalid Input for Company Name 1",
          "Invalid Input for Company name 2", "Invalid Input for Company Name 3"},
         Reports::First},
        {{"ComboBox9"}, notValidChoice, kPackaging, {"Invalid Input for Packaging"}, Reports::First},
        {{"Edit19"},
         notFilled,
         kPackaging,
         {"Invalid Input for Packaging Other"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox9", "Other"); }},
        {{"ComboBox41", "ComboBox1", "ComboBox52", "ComboBox3"},
         placeholder,
         kRun,
         {"Invalid Input for Press", "Invalid Input for Description", "Invalid Input for Plate Size",
          "Invalid Input for Film"},
         Reports::First},
        {{"ComboBox40", "ComboBox42", "ComboBox43"},
         placeholder,
         kRun,
         {"Invalid Input for Run 1", "Invalid Input for Run 2", "Invalid Input for Run 3"},
         Reports::First,
         Shows::Error,
         quoteItem},
        {{"ComboBox21"}, placeholder, kRun, {"Invalid Input for Run"}, Reports::First, Shows::Error, jobItem},
        {{"Edit3"},
         notFilled,
         kRun,
         {"Invalid Input for Standing Plate Date"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox31", "Standing Plate"); }},
        {{"ComboBox2"},
         placeholder,
         kStock,
         {"Invalid Input for Stock"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return !is(k, "ComboBox1", "Envelopes"); }},
        {{"ComboBox28"},
         placeholder,
         kStock,
         {"Invalid Input for Envelope Size"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox1", "Envelopes"); }},
        {{"ComboBox48", "ComboBox32", "ComboBox33", "ComboBox34"},
         placeholder,
         kStock,
         {"Invalid Input for Final Product Sheet Size", "Invalid Input for CB Color", "Invalid Input for CBF Color",
          "Invalid Input for CF Color"},
         Reports::First},
        {{"Edit4", "Edit7"},
         notFilled,
         kRun,
         {"Invalid Input for Number From", "Invalid Input for Position of Number"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox8", "Yes") && !k.digital; }},
        {{"ComboBox27", "ComboBox25"},
         placeholder,
         kFinishing,
         {"Invalid Input for Bit Size", "Invalid Input for Leaves per Pad"},
         Reports::First},
        {{"Edit6"},
         notFilled,
         kFinishing,
         {"Invalid Input for Drill Position"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox26", "Yes"); }},
        {{"Edit5"},
         notFilled,
         kRun,
         {"Invalid Input for Crease Position"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox11", "Yes"); }},
        {{"Edit13", "Edit14"},
         notFilled,
         kFinishing,
         {"Invalid Input for Die Cut Setup Cost", "Invalid Input for Cost Per 1000"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox13", "Yes"); }},
        {{"Edit12"},
         notFilled,
         kFinishing,
         {"Invalid Input for Perforate Position"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox14", "Yes"); }},
        {{"Edit171", "Edit172", "Edit173", "Edit174"},
         notNumber,
         kStock,
         {"Invalid Input for Left Bleed Margin", "Invalid Input for Right Bleed Margin",
          "Invalid Input for Top Bleed Margin", "Invalid Input for Bottom Bleed Margin"},
         Reports::Always},
        {{"Edit13", "Edit14"},
         notNumber,
         kFinishing,
         {"Invalid Input for Die Cut Setup Cost", "Invalid Input for Die Cut Cost per 1000"},
         Reports::First,
         Shows::Error,
         [](Check& k) { return is(k, "ComboBox13", "Yes"); }},
        {{"Edit26", "Edit26b", "Edit26c", "Edit26d"},
         notNumber,
         kRun,
         {"Invalid Input for Wastage Percent (Run 1)", "Invalid Input for Wastage Percent (Run 2)",
          "Invalid Input for Wastage Percent (Run 3)", "Invalid Input for Wastage Percent (For Job)"},
         Reports::First},
        {{"Edit15", "Edit16", "Edit17", "Edit18"},
         notNumber,
         kPrePress,
         {"Invalid Input for Computer Time", "Invalid Input for Proof Reading", "Invalid Input for Imposition",
          "Invalid Input for Miscellaneous"},
         Reports::First},
        {{"ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43"},
         notWholeNumber,
         kRun,
         {"Invalid Input for Run", "Invalid Input for Run 1", "Invalid Input for Run 2", "Invalid Input for Run 3"},
         Reports::First},
        {{"ComboBox25"}, notNumber, kFinishing, {"Invalid Input for Leaves per Pad/Item"}, Reports::Always},
        {{"ComboBox64"}, notWholeNumber, kRun, {"Invalid Input for No. of Originals"}, Reports::Always},
        {{"ComboBox35", "ComboBox47"},
         notWholeNumber,
         kRun,
         {"Invalid Input for New Plates", "Invalid Input for Existing Plates"},
         Reports::First},
        {{"ComboBox20"},
         notWholeNumber,
         kStock,
         {"Invalid Input for No. of Printed Sheets out of Stock Sheet"},
         Reports::First},
        {{"ComboBox49"}, notNumber, kStock, {"Invalid Input for No. out of Printed Sheets"}, Reports::First},
        {{"ComboBox70"}, removedWideFormatChoice, kStock, {}, Reports::Always, Shows::RemovedBeforeFocus},
        {{"Edit38"},
         notNumber,
         kStock,
         {"Invalid Input for No. of Hours Cutting/Guillotining (Wide Format Only)"},
         Reports::First},
        {{"Edit158"}, aboveThePress, kRun, {}, Reports::Always, Shows::PressQuestion},
        {{"ComboBox71"}, removedWideFormatChoice, kRun, {}, Reports::Always, Shows::RemovedBeforeFocus},
        {{"Edit158"}, aboveTheStock, kRun, {}, Reports::Always, Shows::StockQuestion},
        {{"ComboBox44", "ComboBox45"},
         notWholeNumber,
         kRun,
         {"Invalid Input for No. of Light Color Wash ups", "Invalid Input for No. of Dark Color Wash ups"},
         Reports::First},
        // The closing re-pricing reads the outwork costs, so they are numbers before it runs. The
        // messages name each line's company, as the cost handlers do.
        {{"Edit20", "Edit29", "Edit32", "Edit35", "Edit21", "Edit30", "Edit31", "Edit33", "Edit22", "Edit34", "Edit36",
          "Edit37"},
         notNumber,
         kFinishing,
         {"ComboBox10", "ComboBox10", "ComboBox10", "ComboBox10", "ComboBox53", "ComboBox53", "ComboBox53",
          "ComboBox53", "ComboBox54", "ComboBox54", "ComboBox54", "ComboBox54"},
         Reports::First},
    };
    return table;
}

// The outwork cost row is the one whose messages name company combos.
std::string messageOf(Check& k, const Row& row, std::size_t i) {
    // Here the message is a control name, and the text of that control goes into the sentence.
    // Edit21 is at index 4, which holds ComboBox53; if that combo reads Binder, the user sees
    // "Invalid Input for Binder Cost". An ordinary message must therefore not begin with ComboBox.
    if (row.messages[i].starts_with("ComboBox")) return "Invalid Input for " + k.text(row.messages[i]) + " Cost";
    return row.messages[i];
}

// The kind carries its own spaces on both sides. With impressions 9000, name Press A, kind " press
// of " and maximum 8000, the middle reads "9000p/h are greater than the setting for the Press A
// press of 8000p/h".
std::string question(const std::string& impressions, const std::string& name, std::string_view kind,
                     const std::string& maximum) {
    return "The impressions set for this job of " + impressions + "p/h are greater than the setting for the " + name +
           std::string(kind) + maximum + "p/h. Do you want to reduce the impressions per hour?";
}

// Shows one failure and clears pass, except for a question answered with anything but Yes. The
// page is brought up before the control gets the focus, so the user lands on a field that is in
// view.
void report(Check& k, const Row& row, std::size_t i, forms::TWinControl& field) {
    switch (row.shows) {
        case Shows::Error:
            k.showPage(row.page);
            k.pass = false;
            field.SetFocus();
            forms::MessageDlg(messageOf(k, row, i), forms::TMsgDlgType::mtError, forms::mbOK);
            break;
        case Shows::ErrorBeforeFocus:
            k.showPage(row.page);
            k.pass = false;
            forms::MessageDlg(messageOf(k, row, i), forms::TMsgDlgType::mtError, forms::mbOK);
            field.SetFocus();
            break;
        case Shows::RemovedBeforeFocus:
            k.showPage(row.page);
            k.pass = false;
            // The note gives the text still standing in the control, which is the choice that its
            // list no longer contains.
            jobs::RemovedSettingNote(field.Text());
            field.SetFocus();
            break;
        case Shows::PressQuestion:
        case Shows::StockQuestion: {
            const bool press = row.shows == Shows::PressQuestion;
            // The maximum was stored while the row was being tested, so asking for it again here
            // reads no settings and cannot stop the check.
            const std::string text =
                press ? question(field.Text(), k.w.ComboBox41->Text(), " press of ", k.pressMaximum())
                      : question(field.Text(), k.w.ComboBox2->Text(), " stock of ", k.stockMaximum());
            // Yes only takes the user to the field and keeps the window open; the number is left
            // for the user to change. Any other answer leaves pass as it was, so an item above its
            // maximum can still be accepted. The stock question follows on its own test, whatever
            // was answered to the press question.
            if (forms::MessageDlg(text, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes) {
                k.showPage(row.page);
                k.pass = false;
                field.SetFocus();
            }
            break;
        }
    }
}

}  // namespace

void TForm2::form2check() {
    // Cleared before anything is checked, so each early way out, an exception included, leaves the
    // window without an OK result.
    setModalResult(forms::mrNone);
    Check k(*this);
    try {
        for (const Row& row : rows()) {
            // A row that does not apply is passed over before its controls are looked up, so
            // neither its test nor its message can affect this item.
            if (row.applies && !row.applies(k)) continue;
            for (std::size_t i = 0; i < row.controls.size(); ++i) {
                // Tested for each control and not once per row, because a failure in the middle of
                // a row must silence the rest of that same row.
                if (row.reports == Reports::First && !k.pass) continue;
                forms::TWinControl& field = k.control(row.controls[i]);
                if (!row.fails(k, field)) continue;
                report(k, row, i, field);
            }
        }
    } catch (const StopCheck&) {
        // Leaves at once instead of falling through to the test of pass, which may still be true
        // when a removed press or stock ended the check.
        return;
    }
    // With a failure recorded, the totals are not recalculated, so the re-pricing runs only on
    // fields that got through the checks above.
    if (!k.pass) return;
    // A re-pricing that fails leaves the window open: the result becomes OK only after it.
    costing::est_tallytot2();
    setModalResult(forms::mrOk);
}
