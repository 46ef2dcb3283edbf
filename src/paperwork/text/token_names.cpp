/*
 * Turns the display name of a report variable into the token name that stands for it, or into an
 * empty string when the name is not offered in the given scope. A table of name patterns is
 * expanded once, on first use, into one row per counter value, with the token worked out at the
 * same time. A lookup then walks the rows in table order, tests first whether the row's block
 * applies to the band, report type and converter, and then compares names. The tax name is not
 * part of the expanded rows, since it may differ from call to call; it is matched during the
 * comparison.
 */
#include "paperwork/text/token_names.h"

#include <string_view>
#include <vector>

namespace paperwork {
namespace {

// Compared with the scope's report variable type exactly, including case. A type that equals
// neither text counts as neither quote nor job, so the blocks that require one of them are closed
// to it.
constexpr std::string_view kQuoteVariables = "Use Quote Variables";
constexpr std::string_view kJobVariables = "Use Job Variables";

// Each value stands for one condition in applies(). A new value needs its own case there, or its
// rows are never found. One display name may appear under several blocks, as "Packaging" does for
// header and footer texts and for Individual Jobs texts.
enum class Block {
    Notes,         // every band, every report type
    QuoteTotals,   // reports using quote variables
    JobTotals,     // reports using job variables
    HeaderFooter,  // header and footer texts
    GraphicOnly,   // header and footer texts of the graphic designer
    Run,           // Individual Jobs texts
    QuotePart,     // Individual Jobs texts of reports using quote variables
    JobPart,       // Individual Jobs texts of reports using job variables
    QuoteMarkup,   // Individual Jobs texts: "Markup % Quote n"
    JobMarkup,     // Individual Jobs texts: "Markup %"
};

// A display name and its block. A pattern may hold one counter, expanded into a row per value:
// {n} 1 to 3, {m} 1 to 8, {k} 1 to 6, {a} 1 to 4; and {T}, the short tax name at lookup. The token
// name is the display name with every blank as "_", unless the row gives its own (with the same
// counter). The tax price names follow one rule instead, so that their tokens do not depend on
// the tax name: " Price (excluding {T})" gives "_Price_excluding_tax", " Price (including {T})"
// "_Price_including_tax" and " Price {T} Component" "_Price_tax_component".
struct NameRow {
    Block block;
    // The counter mark is filled in when the table is expanded, but {T} stays in the text until a
    // lookup supplies the tax name.
    const char* display;
    // Null means that ruleToken() forms the token. A row with {T} outside the three tax price
    // endings needs its own token, as "Your {T} No." has, because the rule would leave the mark in
    // the result.
    const char* token = nullptr;
};

// clang-format off
const NameRow kNames[] = {
    {Block::Notes, "Prepress Notes"}, {Block::Notes, "Run Notes"}, {Block::Notes, "Stock Notes"},
    {Block::Notes, "General Detail Notes"}, {Block::Notes, "Finish Notes"}, {Block::Notes, "Ink Notes"},
    {Block::Notes, "Packaging Notes"},

    {Block::QuoteTotals, "Total No. of Quote New Plates"},
    {Block::QuoteTotals, "Total Quote Price 1", "Total_Quote_1_Price"},
    {Block::QuoteTotals, "Total Quote {n} Printing Price"},
    {Block::QuoteTotals, "Total Quote {n} Adjustment Price"},
    {Block::QuoteTotals, "Total Quote {n} Discount Percent"},
    {Block::QuoteTotals, "Total Quote {n} Discount Percent Actual Amount"},
    {Block::QuoteTotals, "Total Quote {n} Shipping Price"},
    {Block::QuoteTotals, "Total Quote {n} Price"},
    {Block::QuoteTotals, "Total Quote {n} Price (including {T})"},
    {Block::QuoteTotals, "Total Quote {n} Price (excluding {T})"},
    {Block::QuoteTotals, "Total Quote {n} Price {T} Component"},

    {Block::JobTotals, "Total No. of Job New Plates"}, {Block::JobTotals, "Total Job Printing Price"},
    {Block::JobTotals, "Total Job Adjustment Price"}, {Block::JobTotals, "Total Job Discount Percent"},
    {Block::JobTotals, "Total Job Discount Percent Actual Amount"}, {Block::JobTotals, "Total Job Shipping Price"},
    {Block::JobTotals, "Total Job Price"}, {Block::JobTotals, "Total Job Price (including {T})"},
    {Block::JobTotals, "Total Job Price (excluding {T})"}, {Block::JobTotals, "Total Job Price {T} Component"},

    {Block::HeaderFooter, "Short Tax Name"}, {Block::HeaderFooter, "Long Tax Name"}, {Block::HeaderFooter, "Job"},
    {Block::HeaderFooter, "Job No."}, {Block::HeaderFooter, "Invoice No."}, {Block::HeaderFooter, "New Job/Reprint"},
    {Block::HeaderFooter, "Job Status"}, {Block::HeaderFooter, "Date"}, {Block::HeaderFooter, "Payment"},
    {Block::HeaderFooter, "No. of New Plates"}, {Block::HeaderFooter, "Initiated By"}, {Block::HeaderFooter, "Title"},
    {Block::HeaderFooter, "First Name"}, {Block::HeaderFooter, "Surname"}, {Block::HeaderFooter, "First Name & Surname"},
    {Block::HeaderFooter, "Company Name"}, {Block::HeaderFooter, "Address Line {a}", "Address{a}"},
    {Block::HeaderFooter, "Phone"}, {Block::HeaderFooter, "Fax"}, {Block::HeaderFooter, "Email"},
    {Block::HeaderFooter, "Customer VAT No."}, {Block::HeaderFooter, "Tax Rate For Job"},
    {Block::HeaderFooter, "Packaging"}, {Block::HeaderFooter, "Delivery"}, {Block::HeaderFooter, "Keep Samples"},
    {Block::HeaderFooter, "Time To Print"}, {Block::HeaderFooter, "Finish Time"}, {Block::HeaderFooter, "Finish Date"},
    {Block::HeaderFooter, "Finish"}, {Block::HeaderFooter, "Notes"}, {Block::HeaderFooter, "Extra Instructions"},
    {Block::HeaderFooter, "Delivery Cost"},
    {Block::HeaderFooter, "Outwork Company Name for Shipping Costs {m}"},
    {Block::HeaderFooter, "Shipping Costs for Outwork Company {m} Job"},
    {Block::HeaderFooter, "Shipping Costs for Outwork Company {m} Quote 1"},
    {Block::HeaderFooter, "Shipping Costs for Outwork Company {m} Quote 2"},
    {Block::HeaderFooter, "Shipping Costs for Outwork Company {m} Quote 3"},

    {Block::GraphicOnly, "Your Name"}, {Block::GraphicOnly, "Your Company"}, {Block::GraphicOnly, "Your Phone No."},
    {Block::GraphicOnly, "Your Fax No."}, {Block::GraphicOnly, "Your Email Address"},
    {Block::GraphicOnly, "Your Website Address"}, {Block::GraphicOnly, "Your Address Line {a}"},
    {Block::GraphicOnly, "Your Tax No."}, {Block::GraphicOnly, "Your {T} No.", "Your_Tax_No."},

    {Block::Run, "Individual Sub Job No."}, {Block::Run, "Computer Time"}, {Block::Run, "Proof Reading"},
    {Block::Run, "Imposition"}, {Block::Run, "Total Prepress Time"}, {Block::Run, "Miscellaneous"},
    {Block::Run, "Press/Digital Printer"}, {Block::Run, "Digital Printer"},
    {Block::Run, "Total no. of Colors (both sides)/Digital Printer Color Option"},
    {Block::Run, "Digital Printer Color Option"}, {Block::Run, "Digital Printer Average Coverage"},
    {Block::Run, "Description"}, {Block::Run, "Wide Format Printing Mode"}, {Block::Run, "Wide Format Media"},
    {Block::Run, "Plate"}, {Block::Run, "No. of New Plates"}, {Block::Run, "No. of Existing Plates"},
    {Block::Run, "Standing Plate Date"}, {Block::Run, "No. of Sides"}, {Block::Run, "Split Run"},
    {Block::Run, "Details"}, {Block::Run, "Film Details"}, {Block::Run, "Plate Size"},
    {Block::Run, "Printing Method"}, {Block::Run, "Embossing"}, {Block::Run, "Embossing Position"},
    {Block::Run, "Stock/Envelope Stock"}, {Block::Run, "Docket Book CB Stock"}, {Block::Run, "Docket Book CF Stock"},
    {Block::Run, "Docket Book CBF Stock"}, {Block::Run, "Stock/Envelope Stock (No Size*)"},
    {Block::Run, "Size of Sheet Through Press/Digital Printer"}, {Block::Run, "Size of Sheet Through Press/Printer"},
    {Block::Run, "Size of Sheet Through Digital Printer"}, {Block::Run, "No. of Printed Sheets out of Stock Sheet"},
    {Block::Run, "No. of Stock Sheets Required Quote {n}"}, {Block::Run, "No. of Stock Sheets Required"},
    {Block::Run, "Run Through Press/Printer"}, {Block::Run, "Run Through Press/Printer Each"},
    {Block::Run, "Run Through Press/Printer Total"}, {Block::Run, "Run {n} Through Press/Printer"},
    {Block::Run, "Run {n} Through Press/Printer Each"}, {Block::Run, "Run {n} Through Press/Printer Total"},
    {Block::Run, "Left Bleed"}, {Block::Run, "Right Bleed"}, {Block::Run, "Top Bleed"}, {Block::Run, "Bottom Bleed"},
    {Block::Run, "Final Product Sheet Size"}, {Block::Run, "No. out of Printed Sheet"},
    {Block::Run, "Internal Guillotining Cuts"}, {Block::Run, "Wastage Percent"},
    {Block::Run, "Wastage Percent (Run {n})"}, {Block::Run, "Wastage Percent (For Job)"}, {Block::Run, "Numbered"},
    {Block::Run, "Numbered From"}, {Block::Run, "Position of Number"}, {Block::Run, "No. of Numbering Machines"},
    {Block::Run, "Type of Paper (Docket Books)"}, {Block::Run, "CB Color (Docket Books)"},
    {Block::Run, "CBF Color (Docket Books)"}, {Block::Run, "CF Color (Docket Books)"}, {Block::Run, "No. of Colors"},
    {Block::Run, "No. of Pages (Books, Booklets and Magazines)"},
    {Block::Run, "Printing Imposition Size (Books, Booklets and Magazines)"},
    {Block::Run, "Ink {k} - Side 1"}, {Block::Run, "Ink {k} - Side 2"},
    {Block::Run, "No. of Dark Color Washups"}, {Block::Run, "No. of Dark Color Wash ups", "No._of_Dark_Color_Washups"},
    {Block::Run, "No. of Light Color Washups"},
    {Block::Run, "No. of Light Color Wash ups", "No._of_Light_Color_Washups"},
    {Block::Run, "Drill"}, {Block::Run, "Drill Bit Size"}, {Block::Run, "Drill Position"}, {Block::Run, "Lamination"},
    {Block::Run, "Lamination Gloss/Matt"}, {Block::Run, "Crease"}, {Block::Run, "Crease Position"},
    {Block::Run, "Binding"}, {Block::Run, "Leaves Per Pad"}, {Block::Run, "Folds"}, {Block::Run, "Perforate"},
    {Block::Run, "Perforate Position"}, {Block::Run, "Die Cut"}, {Block::Run, "Round Corner"},
    {Block::Run, "Guillotining Setoff"}, {Block::Run, "Guillotining Cut outside Trim Area"},
    {Block::Run, "Outwork Company {n}"}, {Block::Run, "Outwork Company {n} Operation"},
    {Block::Run, "Outwork Company {n} Cost"}, {Block::Run, "Collating"}, {Block::Run, "Color Critical"},
    {Block::Run, "Screens"}, {Block::Run, "Set Off"}, {Block::Run, "Tight Registration"},
    {Block::Run, "Check Job with Proof"}, {Block::Run, "Press Pass"}, {Block::Run, "Fussy Client"},
    {Block::Run, "Plate Details"}, {Block::Run, "Packaging"},

    {Block::QuotePart, "Run {n}"}, {Block::QuotePart, "(Run {n} Copies)"}, {Block::QuotePart, "QTY {n}"},
    {Block::QuotePart, "(QTY {n} Copies)"}, {Block::QuotePart, "Individual Quote {n} Price"},
    {Block::QuotePart, "Individual Quote {n} Price (excluding {T})"},
    {Block::QuotePart, "Individual Quote {n} Price (including {T})"},
    {Block::QuotePart, "Individual Quote {n} Price {T} Component"},

    {Block::JobPart, "Run"}, {Block::JobPart, "(Run Copies)"}, {Block::JobPart, "QTY"},
    {Block::JobPart, "(QTY Copies)"}, {Block::JobPart, "Individual Job Price"},
    {Block::JobPart, "Individual Job Price (excluding {T})"}, {Block::JobPart, "Individual Job Price (including {T})"},
    {Block::JobPart, "Individual Job Price {T} Component"},

    {Block::QuoteMarkup, "Markup % Quote {n}"},
    {Block::JobMarkup, "Markup %"},
};
// clang-format on

constexpr std::string_view kTax = "{T}";

// Replaces from left to right and resumes after the inserted text, so a replacement that contains
// the searched text cannot make the loop endless. The searched text must not be empty, since an
// empty one is found at every position.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Takes the pattern, not a finished name, so a counter mark passes through and is filled in later.
// "Total Quote {n} Price (excluding {T})" first becomes "Total Quote {n} Price excluding tax" and
// then "Total_Quote_{n}_Price_excluding_tax".
std::string ruleToken(std::string display) {
    replaceAll(display, " Price (excluding {T})", " Price excluding tax");
    replaceAll(display, " Price (including {T})", " Price including tax");
    replaceAll(display, " Price {T} Component", " Price tax component");
    // Blanks go last because the three tax patterns above contain blanks themselves and would no
    // longer match after this step.
    replaceAll(display, " ", "_");
    return display;
}

// One concrete name of the table. The counter is already a number in both texts, and the token
// holds no {T} either, so it can be returned as it stands.
struct ExpandedRow {
    Block block;
    std::string display;  // may still hold {T}
    std::string token;
};

// The rows are built by the first call and kept for the life of the program. Initialization of a
// function's static variable is thread-safe in C++, and the vector is const afterwards, so later
// lookups only read it. The order of kNames is kept, which tokenName() relies on to pick the first
// match.
const std::vector<ExpandedRow>& expandedNames() {
    static const std::vector<ExpandedRow> rows = [] {
        struct Counter {
            std::string_view mark;
            int last;
        };
        // Each mark with its highest value; counting starts at 1. A new kind of counter needs an
        // entry here, or its mark stays in the display name as literal text.
        constexpr Counter kCounters[] = {{"{n}", 3}, {"{m}", 8}, {"{k}", 6}, {"{a}", 4}};
        std::vector<ExpandedRow> out;
        for (const NameRow& row : kNames) {
            const std::string display = row.display;
            const std::string token = row.token ? row.token : ruleToken(display);
            const Counter* counter = nullptr;
            // The loop does not stop at a match, so with two different marks in one pattern the
            // later entry of kCounters would win and the other mark would stay unfilled. This is
            // why a pattern may hold just one counter.
            for (const Counter& c : kCounters)
                if (display.find(c.mark) != std::string::npos) counter = &c;
            // A pattern without a counter gives a single row, with {T} still in its display name
            // if it has one.
            if (!counter) {
                out.push_back({row.block, display, token});
                continue;
            }
            for (int i = 1; i <= counter->last; ++i) {
                ExpandedRow expanded{row.block, display, token};
                replaceAll(expanded.display, counter->mark, std::to_string(i));
                // The same number goes into the token, whether the rule formed it or the row gave
                // it. A token given without the mark would be the same for every value.
                replaceAll(expanded.token, counter->mark, std::to_string(i));
                out.push_back(std::move(expanded));
            }
        }
        return out;
    }();
    return rows;
}

// Decides from the scope alone whether a block's names are offered, without looking at the name.
// Header and footer blocks and Individual Jobs blocks exclude each other through runBand, while
// the notes and the two totals blocks ignore it. So "Total Job Price" is found in any band of a
// job report, but "Individual Job Price" only in its Individual Jobs band.
bool applies(Block block, const TokenScope& scope) {
    const bool quote = scope.reportVariableType == kQuoteVariables;
    const bool job = scope.reportVariableType == kJobVariables;
    const bool graphic = scope.converter == TokenConverter::GraphicDesigner;
    switch (block) {
        case Block::Notes:
            return true;
        case Block::QuoteTotals:
            return quote;
        case Block::JobTotals:
            return job;
        case Block::HeaderFooter:
            return !scope.runBand;
        case Block::GraphicOnly:
            return !scope.runBand && graphic;
        case Block::Run:
            return scope.runBand;
        case Block::QuotePart:
            return scope.runBand && quote;
        case Block::JobPart:
            return scope.runBand && job;
        // The text editors know both markup names in every report; the designer offers each only
        // for its own report type.
        case Block::QuoteMarkup:
            // For a quote report this holds with either kind of converter. For a job report it
            // holds only outside the graphic designer.
            return scope.runBand && (!graphic || quote);
        case Block::JobMarkup:
            // Tests for "not quote" instead of "job", so in the designer a report type that is
            // neither of the two is offered the plain "Markup %" as well.
            return scope.runBand && (!graphic || !quote);
    }
    // Reached only by a value without a case above; such a block applies nowhere.
    return false;
}

// Tells whether the name equals the pattern with {T} replaced by the tax name, comparing the
// pieces in place so that no string is built for each row. The comparison is exact in case and
// blanks. Only the first {T} is treated as a mark, which is enough because no pattern holds two.
bool sameName(const std::string& pattern, const std::string& name, const std::string& tax) {
    const std::size_t at = pattern.find(kTax);
    if (at == std::string::npos) return pattern == name;
    // The number of characters after the mark. "Your {T} No." has 12 characters with the mark at
    // 5, so the tail is 12 - 5 - 3 = 4, the text " No.".
    const std::size_t tail = pattern.size() - at - kTax.size();
    // The length is tested first: it makes sure that head, tax name and tail cover the name
    // without gap or overlap, and that the positions used below lie inside it. With the tax name
    // "Sales Tax" the name must have 12 - 3 + 9 = 18 characters, as "Your Sales Tax No." has. An
    // empty tax name matches the pattern with nothing in place of the mark.
    return name.size() == pattern.size() - kTax.size() + tax.size() && name.compare(0, at, pattern, 0, at) == 0 &&
           name.compare(at, tax.size(), tax) == 0 &&
           name.compare(name.size() - tail, tail, pattern, at + kTax.size()) == 0;
}

}  // namespace

// The display name must carry the same short tax name that is passed in. With "GST" in a quote
// report, "Total Quote 2 Price (including GST)" matches the second row of its pattern and gives
// "Total_Quote_2_Price_including_tax"; the same name with another tax name is not found. The token
// comes back without any token brackets.
std::string tokenName(const std::string& displayName, const TokenScope& scope, const std::string& shortTaxName) {
    for (const ExpandedRow& row : expandedNames())
        if (applies(row.block, scope) && sameName(row.display, displayName, shortTaxName)) return row.token;
    // An unknown name and a name that exists only in another scope give the same empty result.
    // "Ink 2 - Side 1" gives "Ink_2_-_Side_1" in the Individual Jobs band but nothing in a header
    // or footer.
    return {};
}

}  // namespace paperwork
