/*
 * Builds the lists of merge variable names and copies them into the combos. Each public function
 * takes one snapshot of the settings, the country code and the report's variable type, builds the
 * names from it in their final order, and passes them to fill with a table of receivers. Both
 * run-level lists come from one builder, which takes the parts that differ from a RunGroups. No
 * names are kept between calls, so a changed setting shows only after the next fill.
 */
#include "paperwork/text/variable_lists.h"

#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/text/variable_list_view.h"
#include "startup/path_file.h"
#include "startup/settings_view.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace paperwork {
namespace {

// Goes into the run-level lists as an ordinary entry, so it is copied to the combos like any name.
constexpr const char* kSeparator = "-----------";

// What a list depends on, read afresh at every fill.
struct ListInputs {
    // True leaves out the press names, such as plates, inks and "Press Pass", from the run-level
    // lists; the job-level list does not look at it.
    bool digital = false;
    startup::TaxSetting tax = startup::TaxSetting::Unset;
    // Spliced into the names themselves: with "VAT" the job-level list offers "Your VAT No.", and
    // another tax name gives another entry at the next fill.
    std::string T;  // the short tax name
    std::string countryCode;
    std::string reportVariableType;
};

// Copies all the values at once, so the helpers that test the same setting at different points of
// a list cannot disagree.
ListInputs readInputs() {
    ListInputs in;
    in.digital = startup::DigitalEdition();
    in.tax = startup::settings().taxSetting();
    in.T = startup::settings().taxShortName();
    in.countryCode = jobs::SheetView::countryCode().Caption();
    in.reportVariableType = reportVariableType();
    return in;
}

// Collects names in the order they are added, which is the order the combos receive. Nothing is
// sorted or checked for duplicates.
class Names {
public:
    // Two names in braces stay two entries: overload resolution prefers the initializer_list to
    // building one string from a pair of pointers.
    void add(std::initializer_list<std::string> names) { names_.insert(names_.end(), names); }
    void add(const std::string& name) { names_.push_back(name); }
    // Gives out the vector itself, so that a finished builder can move it into its result.
    std::vector<std::string>& list() { return names_; }

private:
    std::vector<std::string> names_;
};

// X's price after its pieces: without tax "X Price" alone, otherwise excluding, component and
// including, in that order.
void addTotalPrice(Names& out, const std::string& x, const ListInputs& in) {
    // Only NotApplicable shortens the group; while the mode is Unset, the three tax names are
    // added too.
    if (in.tax == startup::TaxSetting::NotApplicable) {
        out.add(x + " Price");
        return;
    }
    // For "Total Job" and "VAT": "Total Job Price (excluding VAT)", "Total Job Price VAT
    // Component", "Total Job Price (including VAT)".
    out.add({x + " Price (excluding " + in.T + ")", x + " Price " + in.T + " Component",
             x + " Price (including " + in.T + ")"});
}

// Five pieces and then the price for each of quotes 1 to 3: with three price names that makes 8 a
// quote and 24 in all, with the single price 6 a quote and 18 in all.
void addQuoteTotals(Names& out, const ListInputs& in) {
    for (int n = 1; n <= 3; ++n) {
        const std::string q = "Total Quote " + std::to_string(n);
        out.add({q + " Printing Price", q + " Adjustment Price", q + " Discount Percent",
                 q + " Discount Percent Actual Amount", q + " Shipping Price"});
        addTotalPrice(out, q, in);
    }
}

std::vector<std::string> jobLevelNames(const ListInputs& in) {
    Names out;
    out.add({"Job",
             "Job No.",
             "Invoice No.",
             "New Job/Reprint",
             "Job Status",
             "Date",
             "Payment",
             "Initiated By",
             "Title",
             "First Name",
             "Surname",
             "First Name & Surname",
             "Company Name",
             "Address Line 1",
             "Address Line 2",
             "Address Line 3",
             "Address Line 4",
             "Phone",
             "Fax",
             "Email"});
    // The caption is compared exactly, so only a lower-case "sa" adds this name.
    if (in.countryCode == "sa") out.add("Customer VAT No.");
    out.add({"Tax Rate For Job", "Your " + in.T + " No.", "Delivery Cost", "Short Tax Name", "Long Tax Name"});
    // Five names for each of eight companies, 40 in all. For m = 2 they start with "Outwork
    // Company Name for Shipping Costs 2" and "Shipping Costs for Outwork Company 2 Job".
    for (int m = 1; m <= 8; ++m) {
        const std::string c = "Shipping Costs for Outwork Company " + std::to_string(m);
        out.add({"Outwork Company Name for Shipping Costs " + std::to_string(m), c + " Job", c + " Quote 1",
                 c + " Quote 2", c + " Quote 3"});
    }
    // At most one of this test and the next can match. With "Please Select..." or other typed text
    // neither does, and the list carries no totals.
    if (in.reportVariableType == "Use Job Variables") {
        out.add({"Total No. of Job New Plates", "Total Job Printing Price", "Total Job Adjustment Price",
                 "Total Job Discount Percent", "Total Job Discount Percent Actual Amount", "Total Job Shipping Price"});
        addTotalPrice(out, "Total Job", in);
    }
    if (in.reportVariableType == "Use Quote Variables") {
        out.add("Total No. of Quote New Plates");
        addQuoteTotals(out, in);
    }
    out.add({"Delivery", "Keep Samples", "Finish Time", "Finish Date", "Finish", "Notes", "Extra Instructions"});
    // The move is spelled out because list() returns a reference, from which a plain return would
    // copy the vector.
    return std::move(out.list());
}

// The run-level lists share their groups but 7, 8, 9, 11, 12 and 14, which each list adds.
struct RunGroups {
    // A plain function pointer, like sheets below, so the lambda that fills it must capture
    // nothing; what it needs comes in as parameters.
    void (*markupAndPrices)(Names&, const ListInputs&);  // groups 7 to 9
    const char* pressSheetSize;                          // group 11 without the digital edition
    void (*sheets)(Names&);                              // group 12
    bool finishNotesFirst;                               // group 14: where "Finish Notes" stands
};

// The end of group 12 in both lists.
void addDocketsAndBooks(Names& out) {
    out.add({"Type of Paper (Docket Books)", "CB Color (Docket Books)", "CBF Color (Docket Books)",
             "CF Color (Docket Books)", "No. of Pages (Books, Booklets and Magazines)",
             "Printing Imposition Size (Books, Booklets and Magazines)", "Stock Notes"});
}

// Group 14; the two lists differ only in where "Finish Notes" stands.
void addFinishing(Names& out, bool finishNotesFirst) {
    out.add({"Ink Notes", "Drill", "Drill Bit Size", "Drill Position", "Lamination", "Crease", "Crease Position",
             "Binding", "Leaves Per Pad", "Folds", "Perforate", "Perforate Position", "Die Cut", "Round Corner",
             "Guillotining Setoff"});
    if (finishNotesFirst) out.add("Finish Notes");
    out.add({"Guillotining Cut outside Trim Area", "Collating"});
    if (!finishNotesFirst) out.add("Finish Notes");
    out.add({"Color Critical", "Screens", "General Detail Notes"});
    // Nine names, three a company. The companies end at 3 here, while the shipping costs of the
    // job-level list count to 8.
    for (int j = 1; j <= 3; ++j) {
        const std::string c = "Outwork Company " + std::to_string(j);
        out.add({c, c + " Operation", c + " Cost"});
    }
}

// The order of the add calls is the order of the finished list, so a new name belongs at the point
// where it should appear. The calls through groups put each list's own names between the shared
// ones.
std::vector<std::string> runLevelNames(const ListInputs& in, const RunGroups& groups) {
    Names out;
    out.add({"Individual Sub Job No.", kSeparator, "Computer Time", "Proof Reading", "Imposition", "Miscellaneous",
             "Total Prepress Time", "Prepress Notes", "Description"});
    if (in.digital)
        out.add("Digital Printer");
    else
        out.add({"Press/Digital Printer", "Total no. of Colors (both sides)/Digital Printer Color Option"});
    out.add({"Digital Printer Color Option", "Digital Printer Average Coverage"});
    if (!in.digital)
        out.add({"Plate", "No. of New Plates", "No. of Existing Plates", "Standing Plate Date", "Split Run"});
    out.add({"No. of Sides", "Details"});
    if (!in.digital)
        out.add({"Wide Format Printing Mode", "Wide Format Media", "Film Details", "Plate Size", "Printing Method"});
    groups.markupAndPrices(out, in);
    out.add({"Run Notes", "Stock/Envelope Stock", "Stock/Envelope Stock (No Size*)", "Docket Book CB Stock",
             "Docket Book CBF Stock", "Docket Book CF Stock"});
    out.add(in.digital ? "Size of Sheet Through Digital Printer" : groups.pressSheetSize);
    groups.sheets(out);
    // Adds 15 names: the number of colors, six inks for each of two sides, and the two wash ups.
    if (!in.digital) {
        out.add("No. of Colors");
        // The side is the outer loop, so "Ink 6 - Side 1" is followed by "Ink 1 - Side 2".
        for (int side = 1; side <= 2; ++side)
            for (int k = 1; k <= 6; ++k) out.add("Ink " + std::to_string(k) + " - Side " + std::to_string(side));
        out.add({"No. of Dark Color Wash ups", "No. of Light Color Wash ups"});
    }
    addFinishing(out, groups.finishNotesFirst);
    if (!in.digital) out.add("Tight Registration");
    out.add("Check Job with Proof");
    if (!in.digital) out.add("Press Pass");
    out.add({"Fussy Client", "Packaging", "Packaging Notes"});
    return std::move(out.list());
}

// The price names of a run, by the tax mode; none while no mode is chosen.
void addQuoteRunPrices(Names& out, const ListInputs& in) {
    // Returning before the loop drops the "QTY" names as well as the prices.
    if (in.tax == startup::TaxSetting::Unset) return;
    for (int n = 1; n <= 3; ++n) {
        const std::string q = std::to_string(n);
        const std::string price = "Individual Quote " + q + " Price";
        out.add({"QTY " + q, "(QTY " + q + " Copies)"});
        switch (in.tax) {
            case startup::TaxSetting::Including:
                // The price in the chosen mode goes by its bare name. With "VAT", Including gives
                // "Individual Quote 1 Price (excluding VAT)", "Individual Quote 1 Price VAT
                // Component" and "Individual Quote 1 Price"; Excluding swaps in "(including VAT)"
                // for the first.
                out.add({price + " (excluding " + in.T + ")", price + " " + in.T + " Component", price});
                break;
            case startup::TaxSetting::Excluding:
                out.add({price + " (including " + in.T + ")", price + " " + in.T + " Component", price});
                break;
            case startup::TaxSetting::NotApplicable:
                out.add(price);
                break;
            // Not reached, as Unset has returned above; the case keeps the mode named in the
            // switch.
            case startup::TaxSetting::Unset:
                break;
        }
    }
}

// Unlike the quote prices, both taxed modes offer the excluding, including, component and bare
// names. They differ only in order: Including puts the component before the including price,
// Excluding puts it after. Unset adds nothing, not even "QTY".
void addJobRunPrices(Names& out, const ListInputs& in) {
    const std::string price = "Individual Job Price";
    const std::string excluding = price + " (excluding " + in.T + ")";
    const std::string including = price + " (including " + in.T + ")";
    const std::string component = price + " " + in.T + " Component";
    switch (in.tax) {
        case startup::TaxSetting::Including:
            out.add({"QTY", "(QTY Copies)", excluding, component, including, price});
            break;
        case startup::TaxSetting::Excluding:
            out.add({"QTY", "(QTY Copies)", excluding, including, component, price});
            break;
        case startup::TaxSetting::NotApplicable:
            out.add({"QTY", "(QTY Copies)", price});
            break;
        case startup::TaxSetting::Unset:
            break;
    }
}

const RunGroups kQuoteRunGroups = {
    [](Names& out, const ListInputs& in) {
        out.add({"Embossing", "Embossing Position", "Markup % Quote 1", "Markup % Quote 2", "Markup % Quote 3"});
        addQuoteRunPrices(out, in);
        // The quote totals do not depend on a chosen tax mode, so they stand in the list even when
        // addQuoteRunPrices has added nothing.
        addQuoteTotals(out, in);
    },
    "Size of Sheet Through Press/Digital Printer",
    [](Names& out) {
        out.add({"No. of Printed Sheets out of Stock Sheet",
                 "No. of Stock Sheets Required Quote 1",
                 "No. of Stock Sheets Required Quote 2",
                 "No. of Stock Sheets Required Quote 3",
                 "Final Product Sheet Size",
                 "No. out of Printed Sheet",
                 "Left Bleed",
                 "Right Bleed",
                 "Top Bleed",
                 "Bottom Bleed",
                 "Run 1 Through Press/Printer Each",
                 "Run 2 Through Press/Printer Each",
                 "Run 3 Through Press/Printer Each",
                 "Run 1 Through Press/Printer Total",
                 "Run 2 Through Press/Printer Total",
                 "Run 3 Through Press/Printer Total",
                 "Internal Guillotining Cuts",
                 "Wastage Percent (Run 1)",
                 "Wastage Percent (Run 2)",
                 "Wastage Percent (Run 3)",
                 "Numbered",
                 "Numbered From",
                 "No. of Numbering Machines",
                 "Position of Number"});
        addDocketsAndBooks(out);
    },
    false,
};

// Where the quote list has three markups, quantities, stock sheet counts, runs and wastage
// percents, this one has a single entry for the job.
const RunGroups kJobRunGroups = {
    [](Names& out, const ListInputs& in) {
        out.add({"Embossing", "Embossing Position", "Markup %"});
        addJobRunPrices(out, in);
        // Added whatever the report's variable type says, while the job-level list adds its job
        // totals only for "Use Job Variables".
        out.add({"Total Job Printing Price", "Total Job Adjustment Price", "Total Job Discount Percent",
                 "Total Job Shipping Price"});
        addTotalPrice(out, "Total Job", in);
    },
    "Size of Sheet Through Press/Printer",
    [](Names& out) {
        out.add({"No. of Printed Sheets out of Stock Sheet", "No. of Stock Sheets Required", "Final Product Sheet Size",
                 "No. out of Printed Sheet", "Run Through Press/Printer Each", "Run Through Press/Printer Total",
                 "Internal Guillotining Cuts", "Wastage Percent (For Job)", "Numbered", "Numbered From",
                 "Position of Number", "No. of Numbering Machines", "Left Bleed", "Right Bleed", "Top Bleed",
                 "Bottom Bleed"});
        addDocketsAndBooks(out);
    },
    true,
};

// The combos that receive a copy of a list, a run of the wizard's numbered combos or one of the
// dialogs' own, and whether the copy ends with an empty item.
enum class Receiver { WizardDialog, Wizard, Designer };
struct CopyRow {
    Receiver receiver;
    // Both ends are included; the rows for dialogs leave them at 0 and fill does not read them
    // there.
    int first = 0, last = 0;  // the wizard's combo numbers
    bool emptyAfter = false;
};

// The ranges step around 53, which has no combo. The run-level tables name 44 to 52, 54 to 71 and
// the designer's combo too, so those hold whichever list was filled last.
const CopyRow kJobLevelCopies[] = {
    {Receiver::WizardDialog},
    {Receiver::Wizard, 1, 19, true},
    {Receiver::Wizard, 44, 52, true},
    {Receiver::Wizard, 54, 71, true},
    {Receiver::Designer},
};
const CopyRow kQuoteRunCopies[] = {
    {Receiver::Wizard, 44, 52, true},
    {Receiver::Wizard, 54, 71, true},
    {Receiver::Wizard, 21, 34, true},
    {Receiver::Wizard, 36, 43, true},
    {Receiver::Designer},
};
// As the quote run-level copies, but ComboBox54 to ComboBox62 end without the empty item.
const CopyRow kJobRunCopies[] = {
    {Receiver::Wizard, 44, 52, true}, {Receiver::Wizard, 54, 62, false}, {Receiver::Wizard, 63, 71, true},
    {Receiver::Wizard, 21, 34, true}, {Receiver::Wizard, 36, 43, true},  {Receiver::Designer},
};

// Gives the list to the Insert Variable dialog first, whatever the table says, and then to each
// row's receivers. N is deduced from the table, so rows can be added without keeping a count.
template <std::size_t N>
void fill(const std::vector<std::string>& names, const CopyRow (&copies)[N]) {
    forms::TComboBox& dialog = insertVariableCombo();
    dialog.Clear();
    // Set after Clear, so that clearing cannot take the prompt away again.
    dialog.setText("Please Select...");
    dialog.Items().Assign(names);
    auto copyTo = [&](forms::TComboBox& combo, bool emptyAfter) {
        combo.Items().Assign(names);
        // The empty item goes into this combo alone; names stays unchanged for the next receiver.
        if (emptyAfter) combo.Items().Add("");
    };
    for (const CopyRow& row : copies) {
        switch (row.receiver) {
            case Receiver::WizardDialog:
                copyTo(wizardInsertVariableCombo(), row.emptyAfter);
                break;
            case Receiver::Designer:
                copyTo(designerVariableCombo(), row.emptyAfter);
                break;
            case Receiver::Wizard:
                // A number without a combo raises EListError in variableCombo and ends the fill
                // there, with the earlier combos already holding the new list.
                for (int n = row.first; n <= row.last; ++n) copyTo(wizardVariableCombo(n), row.emptyAfter);
                break;
        }
    }
}

}  // namespace

// The only fill that reaches the wizard's own variable dialog and its combos 1 to 19.
void variableset1a() { fill(jobLevelNames(readInputs()), kJobLevelCopies); }
// Leaves the wizard's combos 1 to 19 as they were and replaces whatever list 44 to 52 and 54 to 71
// held.
void variableset2a() { fill(runLevelNames(readInputs(), kQuoteRunGroups), kQuoteRunCopies); }
// Reaches the same combos as the quote fill, so the later of the two calls decides what they
// offer.
void variableset2b() { fill(runLevelNames(readInputs(), kJobRunGroups), kJobRunCopies); }

}  // namespace paperwork
