/*
 * Hands the lists read from the settings file to the combo boxes that offer them, and sets a few
 * job window fields that depend on the settings. fillChoiceLists sends a section number to one of
 * two switches, where a case replaces the items of its boxes and, for some sections, then applies
 * the default. The boxes are looked up by control name in the Run Details and guided editors,
 * which mostly use the same name for the same choice. Some steps read the current text of other
 * boxes, so their result depends on what the windows hold at that moment.
 */
#include "startup/settings_fill_lists.h"

#include "costing/item_view.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "startup/settings_view.h"

#include <initializer_list>

namespace startup {

namespace {

using Combos = std::initializer_list<forms::TComboBox*>;

// The item editors' drop-down lists of that name.
forms::TComboBox* runDetailsList(const char* name) { return &costing::RunDetailsView().comboBox(name); }
forms::TComboBox* guidedList(const char* name) { return &costing::GuidedView().comboBox(name); }

// Replaces the items of each box and does not set its text; cases that want a default call setText
// afterwards.
void fill(Combos combos, const std::vector<std::string>& names) {
    for (forms::TComboBox* combo : combos) combo->Items().Assign(names);
}

// Overwrites whatever is chosen in the boxes, unlike setTextWhenEmpty.
void setText(Combos combos, const std::string& text) {
    for (forms::TComboBox* combo : combos) combo->setText(text);
}

// Keeps a choice already made in the job window, so that reading the settings again does not
// change it.
void setTextWhenEmpty(forms::TComboBox* combo, const std::string& text) {
    if (combo->Text().empty()) combo->setText(text);
}

// The CBF stock of a docket book printed on "Duplicate CB and CF" has no middle sheet.
void presetCbfStock() {
    // With "NCR" in ComboBox1 and "Duplicate CB and CF" in ComboBox7 the result is "N.A."; with
    // any other text in either deciding box it is the guided editor's ComboBox2 text. The two
    // conditions are read from Run Details, but both editors receive the result.
    const std::string item = costing::RunDetailsView().text("ComboBox1");
    const bool docketBook = item == "Docket Books" || item == "Invoice Books" || item == "NCR";
    const std::string stock = docketBook && costing::RunDetailsView().text("ComboBox7") == "Duplicate CB and CF"
                                  ? "N.A."
                                  : costing::GuidedView().text("ComboBox2");
    setText({runDetailsList("ComboBox60"), guidedList("ComboBox60")}, stock);
}

// Keeps the order of the list and drops just the exact text "Average Cost": "Black", "Average
// Cost", "Cyan" becomes "Black", "Cyan".
std::vector<std::string> withoutAverage(const std::vector<std::string>& inks) {
    std::vector<std::string> offered;
    for (const std::string& ink : inks)
        if (ink != "Average Cost") offered.push_back(ink);
    return offered;
}

void fillFirstSections(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    const auto r = runDetailsList;
    const auto g = guidedList;
    // Sections 1, 2 and 3 read defaults.front(), so they must come with at least one default. The
    // other cases here ignore the defaults.
    switch (section) {
        case 1:
            fill({r("ComboBox9"), g("ComboBox9")}, names);
            setText({r("ComboBox9"), g("ComboBox9")}, defaults.front());
            break;
        case 2:
            fill({&jobs::SheetView::delivery()}, names);
            setTextWhenEmpty(&jobs::SheetView::delivery(), defaults.front());
            break;
        case 3:
            fill({&jobs::SheetView::keepSamples()}, names);
            // Set on each read, in contrast to the delivery method above, which keeps an existing
            // text.
            jobs::SheetView::keepSamples().setText(defaults.front());
            break;
        case 4:
            fill({r("ComboBox41"), g("ComboBox41")}, names);
            break;
        case 5:
            fill({r("ComboBox3"), g("ComboBox3")}, names);
            break;
        case 6:
            fill({r("ComboBox52"), g("ComboBox52")}, names);
            break;
        case 7:
            fill({r("ComboBox1"), g("ComboBox1")}, names);
            break;
        case 8:
            fill({r("ComboBox31"), g("ComboBox31")}, names);
            break;
        case 9:
            fill({r("ComboBox35"), r("ComboBox47"), g("ComboBox35"), g("ComboBox47")}, names);
            break;
        case 10:
            fill({r("ComboBox21"), r("ComboBox40"), r("ComboBox42"), r("ComboBox43"), g("ComboBox21"), g("ComboBox40"),
                  g("ComboBox42"), g("ComboBox43")},
                 names);
            break;
        case 11:
            // Runs before the lists are replaced, so it works from the ComboBox2 text as it stood
            // until then.
            presetCbfStock();
            fill({r("ComboBox2"), r("ComboBox60"), r("ComboBox62"), g("ComboBox2"), g("ComboBox60"), g("ComboBox62")},
                 names);
            break;
        case 12:
            fill({&jobs::SheetView::initiatedBy()}, names);
            break;
        case 14:
            fill({r("ComboBox28"), g("ComboBox28")}, names);
            break;
        case 15:
            fill({r("ComboBox22"), r("ComboBox48"), g("ComboBox22"), g("ComboBox48")}, names);
            break;
        default:
            // Section 13 ends up here, as no box in these windows is filled from it.
            break;
    }
}

void fillLaterSections(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    const auto r = runDetailsList;
    const auto g = guidedList;
    const costing::InkDetailsView inks;
    // Sections 24, 25, 26, 27 and 38 read defaults.front() and need at least one default.
    switch (section) {
        case 16:
            fill({r("ComboBox7"), g("ComboBox7")}, names);
            break;
        case 17:
            fill({r("ComboBox32"), r("ComboBox33"), r("ComboBox34"), g("ComboBox32"), g("ComboBox33"), g("ComboBox34")},
                 names);
            break;
        case 20:
            // The ink dialog's four mix colours and its predefined colour share one list, without
            // the averaged entry.
            fill({&inks.mixColour(1), &inks.mixColour(2), &inks.mixColour(3), &inks.mixColour(4),
                  &inks.predefinedColour()},
                 withoutAverage(names));
            break;
        case 21:
            fill({r("ComboBox27"), g("ComboBox27")}, names);
            break;
        case 22:
            // Filled in Run Details alone; the guided editor's box of that name is not touched.
            fill({r("ComboBox6")}, names);
            break;
        case 23:
            fill({r("ComboBox25"), g("ComboBox25")}, names);
            break;
        case 24:
            fill({r("ComboBox10"), r("ComboBox53"), r("ComboBox54"), g("ComboBox10"), g("ComboBox53"), g("ComboBox54")},
                 names);
            // The job window's outwork lines offer the same companies but do not receive the
            // default.
            for (int line = 1; line <= jobs::kSheetOutworkLines; ++line)
                fill({jobs::SheetView::outworkLine(line).company}, names);
            // The default goes to the Run Details boxes alone, though the guided editor's boxes
            // get the list. Section 26 does the same.
            setText({r("ComboBox10"), r("ComboBox53"), r("ComboBox54")}, defaults.front());
            break;
        case 25:
            fill({r("ComboBox58"), g("ComboBox58")}, names);
            setText({r("ComboBox58"), g("ComboBox58")}, defaults.front());
            break;
        case 26:
            fill({r("ComboBox61"), g("ComboBox61")}, names);
            r("ComboBox61")->setText(defaults.front());
            break;
        case 27:
            fill({&jobs::SheetView::payment()}, names);
            setTextWhenEmpty(&jobs::SheetView::payment(), defaults.front());
            break;
        case 37:
            // Despite its name, Edit158 is looked up as a combo box in both editors.
            fill({r("Edit158"), g("Edit158")}, names);
            break;
        case 38: {
            // An initializer_list does not own its elements. They live as long as `custom` because
            // the braces initialise it directly; assigning a braced list to it later would leave
            // it dangling.
            const Combos custom = {r("ComboBox65"), r("ComboBox66"), r("ComboBox67"), r("ComboBox68"), r("ComboBox69"),
                                   g("ComboBox65"), g("ComboBox66"), g("ComboBox67"), g("ComboBox68"), g("ComboBox69")};
            fill(custom, names);
            setText(custom, defaults.front());
            break;
        }
        case 40:
            fill({r("ComboBox70"), g("ComboBox70")}, names);
            break;
        default:
            break;
    }
}

}  // namespace

void fillChoiceLists(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    // Section 15 is the last one of the first switch and 16 the first of the second. A number
    // without a case in its switch changes nothing.
    if (section <= 15)
        fillFirstSections(section, names, defaults);
    else
        fillLaterSections(section, names, defaults);
}

void fillJobDestinations(const std::vector<std::string>& destinations) {
    jobs::SheetView::destination().Items().Clear();
    // Empty names are left out, so "North", "", "South" gives two entries.
    for (const std::string& name : destinations)
        if (!name.empty()) jobs::SheetView::destination().Items().Add(name);
    const std::string method = startup::settings().shippingCalculation();
    // Method "Destination" counts only together with the delivery "Ship by Courier", while the two
    // combined methods offer the choice for any delivery. Both texts are read now, so a later
    // change to either needs another call.
    const bool offered = (jobs::SheetView::delivery().Text() == "Ship by Courier" && method == "Destination") ||
                         method == "Destination and Cost" || method == "Destination and Weight";
    jobs::SheetView::destination().setEnabled(offered);
    jobs::SheetView::destinationLabel().setEnabled(offered);
}

// The label's caption is the stored value itself: writeShippingToDrill saves what this returns.
std::string jobCountryCode() { return jobs::SheetView::countryCode().Caption(); }

void setJobCountryCode(const std::string& code) {
    jobs::SheetView::countryCode().setCaption(code);
    // The comparison is exact, so "SA" leaves the VAT number disabled.
    jobs::SheetView::vatNumberLabel().setEnabled(code == "sa");
    jobs::SheetView::vatNumber().setEnabled(code == "sa");
}

void setJobInvoiceCaption(bool required) {
    jobs::SheetView::invoiceLabel().setCaption(required ? "Invoice No *:" : "Invoice No:");
    jobs::SheetView::invoiceLabel().setFontColor(required ? forms::clRed : forms::clWindowText);
}

void setEditorUnitCaptions(bool metric) {
    // Just the wording changes here; no margin is converted.
    costing::RunDetailsView()
        .label("Label230")
        .setCaption(metric ? "Bleed Margins are in Millimeters" : "Bleed Margins are in Inches");
    costing::GuidedView().label("Label252").setCaption(metric ? "Margins are in Millimeters" : "Margins are in Inches");
}

}  // namespace startup
