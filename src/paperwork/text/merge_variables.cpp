/*
 * Supplies the rows of the three merge tables, each pairing a name with a function that works out
 * its text when asked. Job and totals rows read the job window and the settings; run rows read the
 * item slot handed in, and some add the job's tax rate, the country label or the settings. Small
 * templates, one for each way of reading a source, take the control, column or field name as a
 * template argument, while arithmetic and wording rules are left to merge_values. The tables are
 * built once, but they hold functions and not texts, so each use sees the state of that moment.
 */
#include "paperwork/text/merge_variables.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/text/merge_values.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <cstddef>

namespace paperwork {

namespace {

using jobs::SheetColumn;
using jobs::SheetView;
using Value = std::optional<std::string>;

// --- Job level: the job window and the settings as they are when the name comes ---

template <auto Control>
Value text() {
    // Control is a function that hands out the control, called afresh for each value, so the table
    // keeps no reference to a control of the job window. The text goes out as it stands, with no
    // parsing.
    return Control().Text();
}

// Address lines are numbered from 1, as in the names Address1 to Address4.
template <int Line>
Value addressLine() {
    return SheetView::addressLine(Line).Text();
}

// Outwork lines are numbered from 1 too; the job table uses 1 to 8.
template <int Line>
Value outworkCompany() {
    return SheetView::outworkLine(Line).company->Text();
}

// Line counts from 1 but Column from 0: the cost for Quote_1 is column 0, for Quote_3 column 2,
// and the job's own cost is at kJob.
template <int Line, int Column>
Value outworkCost() {
    return SheetView::outworkLine(Line).costs[Column]->Text();
}

// The pointer to member picks the figure and the index picks the column, so money and fixed need
// one template each for the whole grid of the job sheet. The callers build a new string from the
// reference at once and do not keep it.
const std::string& cell(int column, forms::TEdit* SheetColumn::*member) {
    return (SheetView::column(column).*member)->Text();
}

// The cell's text is joined to the prefix without being parsed. It therefore keeps the decimals
// shown in the window, and a cell that holds no number passes through here without an error,
// unlike in fixed and discountActualAmount.
template <int Column, forms::TEdit* SheetColumn::*Member>
Value money() {
    return startup::settings().currencyPrefix() + cell(Column, Member);
}

// This form parses the cell, so an empty percentage raises an error instead of giving an empty
// text. No prefix is put on, since the discount is a percentage and not an amount.
template <int Column, forms::TEdit* SheetColumn::*Member>
Value fixed() {
    return fixedText(cell(Column, Member));
}

template <int Column>
Value discountActualAmount() {
    // The sheet has no cell for this amount, so it is worked out from four others of the same
    // column. All four must hold numbers; an empty shipping or adjustment cell raises. The braces
    // below fill DiscountTexts by position, in the order excluding tax, printing, shipping,
    // adjustment.
    const SheetColumn c = SheetView::column(Column);
    return discountAmount(startup::settings().currencyPrefix(),
                          {c.excludingTax->Text(), c.printingTotal->Text(), c.shipping->Text(), c.adjustments->Text()});
}

// The job's own column of the sheet; the quotes 1, 2 and 3 are columns 0, 1 and 2.
constexpr int kJob = jobs::kSheetJobColumn;
// These constants name the rows of the sheet for use as template arguments, so that a table row
// reads as a column and a figure.
constexpr auto kPrinting = &SheetColumn::printingTotal;
constexpr auto kAdjustments = &SheetColumn::adjustments;
constexpr auto kDiscount = &SheetColumn::discount;
constexpr auto kShipping = &SheetColumn::shipping;
constexpr auto kTotal = &SheetColumn::total;
constexpr auto kExcludingTax = &SheetColumn::excludingTax;
constexpr auto kTax = &SheetColumn::tax;

// These rows serve both the totals pass and the end of the job table, so a change here reaches
// both. The tax variants are read from their own cells of the sheet and not worked out from the
// rate, unlike those of the items. The plain price and the price including tax are the same total
// cell, and quote 1 has one more spelling of it, Total_Quote_Price_1.
std::vector<JobMergeVariable> buildTotals() {
    return {
        {"Total_Quote_1_Printing_Price", money<0, kPrinting>},
        {"Total_Quote_1_Adjustment_Price", money<0, kAdjustments>},
        {"Total_Quote_1_Discount_Percent", fixed<0, kDiscount>},
        {"Total_Quote_1_Discount_Percent_Actual_Amount", discountActualAmount<0>},
        {"Total_Quote_1_Shipping_Price", money<0, kShipping>},
        {"Total_Quote_Price_1", money<0, kTotal>},
        {"Total_Quote_1_Price", money<0, kTotal>},
        {"Total_Quote_1_Price_including_tax", money<0, kTotal>},
        {"Total_Quote_1_Price_excluding_tax", money<0, kExcludingTax>},
        {"Total_Quote_1_Price_tax_component", money<0, kTax>},
        {"Total_Quote_2_Printing_Price", money<1, kPrinting>},
        {"Total_Quote_2_Adjustment_Price", money<1, kAdjustments>},
        {"Total_Quote_2_Discount_Percent", fixed<1, kDiscount>},
        {"Total_Quote_2_Discount_Percent_Actual_Amount", discountActualAmount<1>},
        {"Total_Quote_2_Shipping_Price", money<1, kShipping>},
        {"Total_Quote_2_Price", money<1, kTotal>},
        {"Total_Quote_2_Price_including_tax", money<1, kTotal>},
        {"Total_Quote_2_Price_excluding_tax", money<1, kExcludingTax>},
        {"Total_Quote_2_Price_tax_component", money<1, kTax>},
        {"Total_Quote_3_Printing_Price", money<2, kPrinting>},
        {"Total_Quote_3_Adjustment_Price", money<2, kAdjustments>},
        {"Total_Quote_3_Discount_Percent", fixed<2, kDiscount>},
        {"Total_Quote_3_Discount_Percent_Actual_Amount", discountActualAmount<2>},
        {"Total_Quote_3_Shipping_Price", money<2, kShipping>},
        {"Total_Quote_3_Price", money<2, kTotal>},
        {"Total_Quote_3_Price_including_tax", money<2, kTotal>},
        {"Total_Quote_3_Price_excluding_tax", money<2, kExcludingTax>},
        {"Total_Quote_3_Price_tax_component", money<2, kTax>},
        {"Total_No._of_Job_New_Plates", text<&SheetView::jobPlates>},
        {"Total_Job_Printing_Price", money<kJob, kPrinting>},
        {"Total_Job_Adjustment_Price", money<kJob, kAdjustments>},
        {"Total_Job_Discount_Percent", fixed<kJob, kDiscount>},
        {"Total_Job_Discount_Percent_Actual_Amount", discountActualAmount<kJob>},
        {"Total_Job_Shipping_Price", money<kJob, kShipping>},
        {"Total_Job_Price", money<kJob, kTotal>},
        {"Total_Job_Price_including_tax", money<kJob, kTotal>},
        {"Total_Job_Price_excluding_tax", money<kJob, kExcludingTax>},
        {"Total_Job_Price_tax_component", money<kJob, kTax>},
    };
}

// The 75 names listed here and the 38 totals make up the 113 job-level names. Several names share
// a source: Finish and Finish_Date read one control, and so do the two spellings for the quote
// plates. No._of_New_Plates is also a run-level name; here it gives the plates of the job, there a
// field of the item, so the same token differs between the Header and an Individual Jobs copy.
std::vector<JobMergeVariable> buildJobVariables() {
    std::vector<JobMergeVariable> v = {
        {"Job", text<&SheetView::description>},
        {"Job_No.", text<&SheetView::jobNumber>},
        {"Invoice_No.", text<&SheetView::invoiceNumber>},
        {"New_Job/Reprint", text<&SheetView::newOrReprint>},
        {"Job_Status", text<&SheetView::status>},
        {"Date", text<&SheetView::date>},
        {"Payment", text<&SheetView::payment>},
        {"No._of_New_Plates", text<&SheetView::jobPlates>},
        {"Initiated_By", text<&SheetView::initiatedBy>},
        {"Price", []() -> Value { return cell(kJob, &SheetColumn::price); }},
        {"Title", text<&SheetView::title>},

        {"First_Name", []() -> Value { return firstNameValue(SheetView::firstName().Text()); }},
        {"First_Name_&_Surname",
         []() -> Value { return firstNameAndSurname(SheetView::firstName().Text(), SheetView::surname().Text()); }},
        {"Surname", text<&SheetView::surname>},
        {"Company_Name", text<&SheetView::company>},
        {"Address1", addressLine<1>},
        {"Address2", addressLine<2>},
        {"Address3", addressLine<3>},
        {"Address4", addressLine<4>},
        {"Phone", text<&SheetView::phone>},
        {"Fax", text<&SheetView::fax>},
        {"Email", text<&SheetView::email>},
        {"Customer_VAT_No.", text<&SheetView::vatNumber>},

        {"Tax_Rate_For_Job", text<&SheetView::taxRate>},
        {"Delivery_Cost", text<&SheetView::deliveryCost>},
        {"No._of_Total_Quote_New_Plates", text<&SheetView::quotePlates>},
        {"Delivery", text<&SheetView::delivery>},
        {"Keep_Samples", text<&SheetView::keepSamples>},
        {"Time_To_Print", text<&SheetView::timeToPrint>},
        {"Finish_Time", text<&SheetView::finishTime>},
        {"Finish_Date", text<&SheetView::finishDate>},
        {"Finish", text<&SheetView::finishDate>},
        {"Notes", text<&SheetView::notes>},
        {"Extra_Instructions", text<&SheetView::instructions>},
        {"Total_No._of_Quote_New_Plates", text<&SheetView::quotePlates>},

        // Line by line: the company, then its cost in the job column and in quote columns 1 to 3.
        {"Outwork_Company_Name_for_Shipping_Costs_1", outworkCompany<1>},
        {"Shipping_Costs_for_Outwork_Company_1_Job", outworkCost<1, kJob>},
        {"Shipping_Costs_for_Outwork_Company_1_Quote_1", outworkCost<1, 0>},
        {"Shipping_Costs_for_Outwork_Company_1_Quote_2", outworkCost<1, 1>},
        {"Shipping_Costs_for_Outwork_Company_1_Quote_3", outworkCost<1, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_2", outworkCompany<2>},
        {"Shipping_Costs_for_Outwork_Company_2_Job", outworkCost<2, kJob>},
        {"Shipping_Costs_for_Outwork_Company_2_Quote_1", outworkCost<2, 0>},
        {"Shipping_Costs_for_Outwork_Company_2_Quote_2", outworkCost<2, 1>},
        {"Shipping_Costs_for_Outwork_Company_2_Quote_3", outworkCost<2, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_3", outworkCompany<3>},
        {"Shipping_Costs_for_Outwork_Company_3_Job", outworkCost<3, kJob>},
        {"Shipping_Costs_for_Outwork_Company_3_Quote_1", outworkCost<3, 0>},
        {"Shipping_Costs_for_Outwork_Company_3_Quote_2", outworkCost<3, 1>},
        {"Shipping_Costs_for_Outwork_Company_3_Quote_3", outworkCost<3, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_4", outworkCompany<4>},
        {"Shipping_Costs_for_Outwork_Company_4_Job", outworkCost<4, kJob>},
        {"Shipping_Costs_for_Outwork_Company_4_Quote_1", outworkCost<4, 0>},
        {"Shipping_Costs_for_Outwork_Company_4_Quote_2", outworkCost<4, 1>},
        {"Shipping_Costs_for_Outwork_Company_4_Quote_3", outworkCost<4, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_5", outworkCompany<5>},
        {"Shipping_Costs_for_Outwork_Company_5_Job", outworkCost<5, kJob>},
        {"Shipping_Costs_for_Outwork_Company_5_Quote_1", outworkCost<5, 0>},
        {"Shipping_Costs_for_Outwork_Company_5_Quote_2", outworkCost<5, 1>},
        {"Shipping_Costs_for_Outwork_Company_5_Quote_3", outworkCost<5, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_6", outworkCompany<6>},
        {"Shipping_Costs_for_Outwork_Company_6_Job", outworkCost<6, kJob>},
        {"Shipping_Costs_for_Outwork_Company_6_Quote_1", outworkCost<6, 0>},
        {"Shipping_Costs_for_Outwork_Company_6_Quote_2", outworkCost<6, 1>},
        {"Shipping_Costs_for_Outwork_Company_6_Quote_3", outworkCost<6, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_7", outworkCompany<7>},
        {"Shipping_Costs_for_Outwork_Company_7_Job", outworkCost<7, kJob>},
        {"Shipping_Costs_for_Outwork_Company_7_Quote_1", outworkCost<7, 0>},
        {"Shipping_Costs_for_Outwork_Company_7_Quote_2", outworkCost<7, 1>},
        {"Shipping_Costs_for_Outwork_Company_7_Quote_3", outworkCost<7, 2>},
        {"Outwork_Company_Name_for_Shipping_Costs_8", outworkCompany<8>},
        {"Shipping_Costs_for_Outwork_Company_8_Job", outworkCost<8, kJob>},
        {"Shipping_Costs_for_Outwork_Company_8_Quote_1", outworkCost<8, 0>},
        {"Shipping_Costs_for_Outwork_Company_8_Quote_2", outworkCost<8, 1>},
        {"Shipping_Costs_for_Outwork_Company_8_Quote_3", outworkCost<8, 2>},
    };
    // This call builds the totals table if nothing has asked for it yet. It runs while the static
    // of jobMergeVariables is still being initialised, so buildTotals must not call back into
    // jobMergeVariables: re-entering that initialisation is undefined.
    const std::vector<JobMergeVariable>& totals = totalsMergeVariables();
    // The totals go at the end, so they are substituted after the job's own names, and a job name
    // that raises an error leaves them as tokens.
    v.insert(v.end(), totals.begin(), totals.end());
    return v;
}

// --- Run level: the slot's fields, the job's tax rate and country, the settings' lists ---

// A slot field's name as a template argument.
template <std::size_t N>
struct Field {
    // A type used as a template argument must have public members only, so this array cannot be
    // made private. Two uses of the same name give equal arrays and thus the same function.
    char chars[N];
    // Left without explicit so that a bare literal, as in field<"Edit1">, converts by itself. The
    // copy takes in the closing zero: "Edit1" makes N equal to 6.
    constexpr Field(const char (&name)[N]) { std::copy_n(name, N, chars); }
    // The closing zero is left off, so "Edit1" gives a view of 5 characters that compares equal to
    // the plain name.
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// The name is looked up in the slot when the value is asked for. The compiler checks only that it
// is a literal, so a misspelt field name in the table still compiles.
template <Field F>
Value field(const RunMergeInput& in) {
    return in.slot.text(F.view());
}

// For the slot's toggles, which are kept as flags and not as texts.
template <Field F>
Value flag(const RunMergeInput& in) {
    return yesNo(in.slot.flag(F.view()));
}

// The breaks are restored in the returned copy; the slot's own text is not touched.
template <Field F>
Value note(const RunMergeInput& in) {
    return restoreLineBreaks(in.slot.text(F.view()));
}

// The quantity is put in as stored and not parsed: "500" gives "(500 Copies)", and an empty
// quantity still gives the brackets and the word.
template <Field F>
Value copies(const RunMergeInput& in) {
    return "(" + in.slot.text(F.view()) + " Copies)";
}

// The stored price of a run, in the fixed form or as one of its tax variants.
template <Field Price>
Value storedPrice(const RunMergeInput& in) {
    // Gives the bare amount, whereas the prices from money carry the currency prefix.
    return fixedText(in.slot.text(Price.view()));
}

template <Field Price, TaxPart Part>
Value priceWithTax(const RunMergeInput& in) {
    // Three sources meet here: the price comes from the slot, the rate from the job window and the
    // meaning of the price from the settings. One rate thus applies to each item of the job. A
    // setting other than Including is taken to mean that prices exclude tax.
    return taxVariant(in.slot.text(Price.view()), SheetView::taxRate().Text(),
                      startup::settings().taxSetting() == startup::TaxSetting::Including, Part);
}

// Taken from a label of the job window, hence Caption and not Text.
std::string countryCode() { return SheetView::countryCode().Caption(); }

SideInks inks(const jobs::ItemSlot& slot, bool side2) {
    // These names repeat the fields of the twelve Ink rows in buildRunVariables. If an ink moves
    // to another field, both places must change, or the printed inks and the colour counts no
    // longer agree.
    static constexpr std::array<std::string_view, 6> kSide1 = {"Combobox4",  "Combobox16", "Combobox17",
                                                               "Combobox18", "Edit76",     "Edit77"};
    static constexpr std::array<std::string_view, 6> kSide2 = {"Combobox36", "Combobox37", "Combobox38",
                                                               "Combobox39", "Edit78",     "Edit79"};
    SideInks texts;
    for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = slot.text(side2 ? kSide2[k] : kSide1[k]);
    return texts;
}

// The option alone, whatever the kind of press; coloursOrColourOption is the one that looks at the
// press.
Value digitalColourOption(const RunMergeInput& in) { return colourOption(in.slot.text("ComboBox56"), countryCode()); }

Value coloursOrColourOption(const RunMergeInput& in) {
    // Both sides are read before the kind of press is known, and coloursOrOption then chooses.
    // Four inks on side 1 and one on side 2 give "5" for a mechanical press; for another press the
    // option is given and the inks do not matter.
    return coloursOrOption(in.slot.text("ComboBox41"), inks(in.slot, false), inks(in.slot, true),
                           in.slot.text("ComboBox56"), countryCode());
}

Value coloursCounted(const RunMergeInput& in) {
    // Here the printing method in ComboBox29 decides whether side 2 counts, not the press. For the
    // same four and one inks this gives "4" unless the method is "Sheetwork", while
    // coloursOrColourOption still gives "5" on a mechanical press.
    return colourCount(inks(in.slot, false), inks(in.slot, true), in.slot.text("ComboBox29"));
}

// The stock and book rows, and the press factor through pressRun, depend on this field, so a
// changed description alters values well beyond its own row.
std::string description(const RunMergeInput& in) { return in.slot.text("ComboBox1"); }

// Stock by kind of item: envelopes have their own stock and no docket parts; the parts of docket
// books stand empty for other items.
enum class StockKind { Envelope, Docket, Other };
// Worked out from the slot again for each name, so nothing is remembered from one copy to the
// next. The envelope and docket lists share no description, so the order of the two tests does not
// affect the result.
StockKind stockKind(const RunMergeInput& in) {
    const std::string d = description(in);
    return isEnvelopeDescription(d) ? StockKind::Envelope
           : isDocketDescription(d) ? StockKind::Docket
                                    : StockKind::Other;
}

Value stockOrEnvelope(const RunMergeInput& in) {
    // Docket books take ComboBox2 as other items do, so for them this value is the same as the CB
    // stock.
    return in.slot.text(stockKind(in) == StockKind::Envelope ? "ComboBox28" : "ComboBox2");
}

Value docketCbStock(const RunMergeInput& in) {
    // No value is not the same as an empty text: the result is optional, and for an envelope this
    // name has none. Items that are neither envelopes nor docket books still give ComboBox2, which
    // is why this does not go through docketPart, where they would give an empty text.
    if (stockKind(in) == StockKind::Envelope) return std::nullopt;
    return in.slot.text("ComboBox2");
}

// A docket part's field; the middle part (CBF) stands empty for duplicate books.
template <Field F, bool MiddlePart>
Value docketPart(const RunMergeInput& in) {
    // The three kinds have three results: no value for an envelope, an empty text for another
    // item, and the field itself for a docket book, which leaves the switch and goes on below.
    switch (stockKind(in)) {
        case StockKind::Envelope:
            return std::nullopt;
        case StockKind::Other:
            return std::string();
        case StockKind::Docket:
            break;
    }
    // Only the exact duplicate paper drops the middle part. With "Triplicate CB, CBF and CF", or
    // with a paper docketParts does not know, the CBF field is given as stored.
    if (MiddlePart && in.slot.text("ComboBox7") == "Duplicate CB and CF") return std::string();
    return in.slot.text(F.view());
}

Value stockNoSize(const RunMergeInput& in) {
    // An envelope's stock is given as stored, without a look in the stock list. For other items
    // the stock must be in the list by its exact name, or the row has no value, although
    // stockOrEnvelope still gives one.
    if (stockKind(in) == StockKind::Envelope) return in.slot.text("ComboBox28");
    return stockWithoutSize(in.slot.text("ComboBox2"), startup::settings().stock());
}

template <Field Quantity>
PressRunTexts pressRun(const RunMergeInput& in) {
    const jobs::ItemSlot& s = in.slot;
    // The texts fill PressRunTexts by position, and as all are strings, two in the wrong order
    // would still compile. The order is quantity, wastage, originals, sheets out, items out,
    // leaves, binding, description, pages, paper type. Only the quantity differs between runs;
    // Edit26, the wastage of run 1, goes into each, while Edit26b, Edit26c and Edit26d appear only
    // in rows of their own.
    return {s.text(Quantity.view()), s.text("Edit26"),     s.text("ComboBox64"), s.text("ComboBox20"),
            s.text("ComboBox49"),    s.text("ComboBox25"), s.text("ComboBox58"), s.text("ComboBox1"),
            s.text("Edit28"),        s.text("ComboBox7")};
}

template <Field Quantity>
Value stockSheets(const RunMergeInput& in) {
    // The result keeps its fraction, so a row may well give "65.625" stock sheets, whereas the two
    // press counts below are whole numbers.
    return stockSheetsRequired(pressRun<Quantity>(in));
}

template <Field Quantity>
Value pressSheets(const RunMergeInput& in) {
    // Pages and docket parts play no role here. For 500 copies of a 28-page book bound "N.A.",
    // with wastage 5 and 8 items out, this gives 525 / 8 = 65.625, so 66.
    return throughPress(pressRun<Quantity>(in));
}

template <Field Quantity>
Value pressSheetsTotal(const RunMergeInput& in) {
    // The same 28-page book is multiplied by 28 / 4 = 7 here: 500 x 7.35 / 8 = 459.375, so 460.
    // For an item that is neither a book nor a bound docket book of known paper, the result equals
    // that of pressSheets.
    return throughPressTotal(pressRun<Quantity>(in));
}

// A field of books, booklets and magazines; "N.A." for any other item.
template <Field F>
Value bookField(const RunMergeInput& in) {
    // The field is passed over for other items, so a page count left in the slot from an earlier
    // description is not printed.
    return isBookDescription(description(in)) ? in.slot.text(F.view()) : std::string("N.A.");
}

// A field that means nothing when another holds `when`: it then reads `instead`.
template <Field F, Field Other, Field When, Field Instead>
Value unless(const RunMergeInput& in) {
    // With "No" in ComboBox26 the drill bit size reads "N.A." whatever ComboBox27 still holds. The
    // comparison is exact, so an empty ComboBox26 lets the stored size through. Perforate_Position
    // uses the same rule with an empty text in place of "N.A.".
    if (in.slot.text(Other.view()) == When.view()) return std::string(Instead.view());
    return in.slot.text(F.view());
}

// Packaging chosen from the list, or the packaging typed for "Other".
Value packaging(const RunMergeInput& in) {
    // Text typed in Edit19 has no effect while the list holds a choice other than "Other".
    const std::string& chosen = in.slot.text("ComboBox9");
    return chosen == "Other" ? in.slot.text("Edit19") : chosen;
}

// Row order counts, because an error ends the pass and leaves the later names as tokens. The first
// row that parses numbers is Total_Prepress_Time, so the notes, markups and plain fields before it
// do not depend on one. A new row that can raise is best placed with its consequences for the rows
// below in mind. Several names are synonyms: QTY reads the same field as Run, and the press rows
// ending in _Each give the same count as those without it.
std::vector<RunMergeVariable> buildRunVariables() {
    return {
        {"(Run_2_Copies)", copies<"ComboBox42">},

        {"Prepress_Notes", note<"memo1">},
        {"Finish_Notes", note<"memo2">},
        {"Packaging_Notes", note<"memo3">},
        {"Run_Notes", note<"memo4">},
        {"Stock_Notes", note<"memo5">},
        {"Ink_Notes", note<"memo6">},
        {"General_Detail_Notes", note<"memo7">},

        {"No._of_Numbering_Machines", field<"ComboBox59">},
        {"Embossing", field<"ComboBox55">},
        {"Wide_Format_Printing_Mode", field<"ComboBox71">},
        {"Wide_Format_Printing_Media", field<"ComboBox70">},
        {"Embossing_Position", field<"Edit27">},

        {"Markup_%_Quote_1", field<"Edit_e14m">},
        {"Markup_%_Quote_2", field<"Edit_f14m">},
        {"Markup_%_Quote_3", field<"Edit_g14m">},
        {"Markup_%", field<"Edit_c14m">},
        {"Individual_Sub_Job_No.", [](const RunMergeInput& in) -> Value { return in.section; }},

        {"Computer_Time", field<"Edit15">},
        {"Proof_Reading", field<"Edit16">},
        {"Imposition", field<"Edit17">},
        {"Miscellaneous", field<"Edit18">},
        {"Total_Prepress_Time",
         [](const RunMergeInput& in) -> Value {
             // The four rows above give these fields as stored, but the sum must parse them: with
             // 1.5, 0.25, 0 and 2 it is 3.75, and one empty field raises an error for the total
             // although its own row is accepted.
             const jobs::ItemSlot& s = in.slot;
             return prepressTime({s.text("Edit15"), s.text("Edit16"), s.text("Edit17"), s.text("Edit18")});
         }},

        {"Press/Digital_Printer", field<"ComboBox41">},
        {"Digital_Printer", field<"ComboBox41">},
        {"Digital_Printer_Color_Option", digitalColourOption},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option", coloursOrColourOption},
        {"Digital_Printer_Average_Coverage",
         [](const RunMergeInput& in) -> Value { return std::to_string(in.slot.SpinEdit1); }},
        {"Wide_Format_Media", field<"ComboBox70">},
        {"Description", field<"ComboBox1">},
        {"Plate", field<"ComboBox31">},
        {"No._of_New_Plates", field<"ComboBox35">},
        {"No._of_Existing_Plates", field<"ComboBox47">},
        {"Standing_Plate_Date", field<"Edit3">},
        {"No._of_Sides", field<"ComboBox5">},
        {"Split_Run", field<"ComboBox23">},
        {"Details", field<"Edit1">},
        {"Film_Details", field<"ComboBox3">},
        {"Plate_Size", field<"ComboBox52">},
        {"Printing_Method", field<"ComboBox29">},

        {"Run", field<"ComboBox21">},
        {"Run_1", field<"ComboBox40">},
        {"Run_2", field<"ComboBox42">},
        {"Run_3", field<"ComboBox43">},
        {"QTY", field<"ComboBox21">},
        {"QTY_1", field<"ComboBox40">},
        {"QTY_2", field<"ComboBox42">},
        {"QTY_3", field<"ComboBox43">},
        {"(Run_Copies)", copies<"ComboBox21">},
        {"(Run_1_Copies)", copies<"ComboBox40">},
        {"(Run_3_Copies)", copies<"ComboBox43">},
        {"(QTY_Copies)", copies<"ComboBox21">},
        {"(QTY_1_Copies)", copies<"ComboBox40">},
        {"(QTY_2_Copies)", copies<"ComboBox42">},
        {"(QTY_3_Copies)", copies<"ComboBox43">},

        {"Individual_Quote_1_Price", storedPrice<"Edit9">},
        {"Individual_Quote_2_Price", storedPrice<"Edit10">},
        {"Individual_Quote_3_Price", storedPrice<"Edit11">},
        {"Individual_Job_Price", storedPrice<"Edit8">},
        {"Individual_Quote_1_Price_including_tax", priceWithTax<"Edit9", TaxPart::Including>},
        {"Individual_Quote_1_Price_excluding_tax", priceWithTax<"Edit9", TaxPart::Excluding>},
        {"Individual_Quote_1_Price_tax_component", priceWithTax<"Edit9", TaxPart::Component>},
        {"Individual_Quote_2_Price_including_tax", priceWithTax<"Edit10", TaxPart::Including>},
        {"Individual_Quote_2_Price_excluding_tax", priceWithTax<"Edit10", TaxPart::Excluding>},
        {"Individual_Quote_2_Price_tax_component", priceWithTax<"Edit10", TaxPart::Component>},
        {"Individual_Quote_3_Price_including_tax", priceWithTax<"Edit11", TaxPart::Including>},
        {"Individual_Quote_3_Price_excluding_tax", priceWithTax<"Edit11", TaxPart::Excluding>},
        {"Individual_Quote_3_Price_tax_component", priceWithTax<"Edit11", TaxPart::Component>},
        {"Individual_Job_Price_including_tax", priceWithTax<"Edit8", TaxPart::Including>},
        {"Individual_Job_Price_excluding_tax", priceWithTax<"Edit8", TaxPart::Excluding>},
        {"Individual_Job_Price_tax_component", priceWithTax<"Edit8", TaxPart::Component>},

        {"Stock/Envelope_Stock", stockOrEnvelope},
        {"Docket_Book_CB_Stock", docketCbStock},
        {"Docket_Book_CBF_Stock", docketPart<"ComboBox60", true>},
        {"Docket_Book_CF_Stock", docketPart<"ComboBox62", false>},
        {"CB_Color_(Docket_Books)", docketPart<"ComboBox32", false>},
        {"CBF_Color_(Docket_Books)", docketPart<"ComboBox33", true>},
        {"CF_Color_(Docket_Books)", docketPart<"ComboBox34", false>},
        {"Stock/Envelope_Stock_(No_Size*)", stockNoSize},

        {"Size_of_Sheet_Through_Press/Digital_Printer", field<"ComboBox22">},
        {"Size_of_Sheet_Through_Press/Printer", field<"ComboBox22">},
        {"Size_of_Sheet_Through_Digital_Printer", field<"ComboBox22">},
        {"No._of_Printed_Sheets_out_of_Stock_Sheet", field<"ComboBox20">},
        {"No._of_Stock_Sheets_Required_Quote_1", stockSheets<"ComboBox40">},
        {"No._of_Stock_Sheets_Required_Quote_2", stockSheets<"ComboBox42">},
        {"No._of_Stock_Sheets_Required_Quote_3", stockSheets<"ComboBox43">},
        {"No._of_Stock_Sheets_Required", stockSheets<"ComboBox21">},
        {"Run_1_Through_Press/Printer", pressSheets<"ComboBox40">},
        {"Run_2_Through_Press/Printer", pressSheets<"ComboBox42">},
        {"Run_3_Through_Press/Printer", pressSheets<"ComboBox43">},
        {"Run_Through_Press/Printer", pressSheets<"ComboBox21">},
        {"Run_1_Through_Press/Printer_Each", pressSheets<"ComboBox40">},
        {"Run_2_Through_Press/Printer_Each", pressSheets<"ComboBox42">},
        {"Run_3_Through_Press/Printer_Each", pressSheets<"ComboBox43">},
        {"Run_Through_Press/Printer_Each", pressSheets<"ComboBox21">},
        {"Run_1_Through_Press/Printer_Total", pressSheetsTotal<"ComboBox40">},
        {"Run_2_Through_Press/Printer_Total", pressSheetsTotal<"ComboBox42">},
        {"Run_3_Through_Press/Printer_Total", pressSheetsTotal<"ComboBox43">},
        {"Run_Through_Press/Printer_Total", pressSheetsTotal<"ComboBox21">},
        {"Left_Bleed", field<"Edit171">},
        {"Right_Bleed", field<"Edit172">},
        {"Top_Bleed", field<"Edit173">},
        {"Bottom_Bleed", field<"Edit174">},
        {"Final_Product_Sheet_Size", field<"ComboBox48">},
        {"No._out_of_Printed_Sheet", field<"ComboBox49">},
        {"Internal_Guillotining_Cuts", field<"ComboBox50">},

        {"Wastage_Percent_(Run_1)", field<"Edit26">},
        {"Wastage_Percent_(Run_2)", field<"Edit26b">},
        {"Wastage_Percent_(Run_3)", field<"Edit26c">},
        {"Wastage_Percent_(For_Job)", field<"Edit26d">},
        {"Wastage_Percent", field<"Edit26d">},
        {"Numbered", field<"ComboBox8">},
        {"Numbered_From", field<"Edit4">},
        {"Position_of_Number", field<"Edit7">},
        {"Type_of_Paper_(Docket_Books)", field<"ComboBox7">},
        {"No._of_Pages_(Books,_Booklets_and_Magazines)", bookField<"Edit28">},
        {"Printing_Imposition_Size_(Books,_Booklets_and_Magazines)", bookField<"ComboBox57">},

        {"Ink_1_-_Side_1", field<"Combobox4">},
        {"Ink_2_-_Side_1", field<"Combobox16">},
        {"Ink_3_-_Side_1", field<"Combobox17">},
        {"Ink_4_-_Side_1", field<"Combobox18">},
        {"Ink_5_-_Side_1", field<"Edit76">},
        {"Ink_6_-_Side_1", field<"Edit77">},
        {"Ink_1_-_Side_2", field<"Combobox36">},
        {"Ink_2_-_Side_2", field<"Combobox37">},
        {"Ink_3_-_Side_2", field<"Combobox38">},
        {"Ink_4_-_Side_2", field<"Combobox39">},
        {"Ink_5_-_Side_2", field<"Edit78">},
        {"Ink_6_-_Side_2", field<"Edit79">},
        {"No._of_Colors", coloursCounted},
        {"No._of_Dark_Color_Washups", field<"ComboBox45">},
        {"No._of_Light_Color_Washups", field<"ComboBox44">},

        {"Drill", field<"ComboBox26">},
        {"Drill_Bit_Size", unless<"ComboBox27", "ComboBox26", "No", "N.A.">},
        {"Drill_Position", unless<"Edit6", "ComboBox26", "No", "N.A.">},
        {"Lamination", field<"ComboBox61">},
        {"Lamination_Gloss/Matt", field<"ComboBox19">},
        {"Crease", field<"ComboBox11">},
        {"Crease_Position", field<"Edit5">},
        {"Binding", field<"ComboBox58">},
        {"Leaves_Per_Pad", unless<"ComboBox25", "ComboBox58", "N.A.", "N.A.">},
        {"Folds", field<"ComboBox12">},
        {"Perforate", field<"ComboBox14">},
        {"Perforate_Position", unless<"Edit12", "ComboBox14", "No", "">},
        {"Die_Cut", field<"ComboBox13">},
        {"Round_Corner", field<"ComboBox15">},
        {"Guillotining_Setoff", flag<"Toggle1">},
        {"Guillotining_Cut_outside_Trim_Area", flag<"Toggle2">},
        {"Outwork_Company_1", field<"ComboBox10">},
        {"Outwork_Company_1_Operation", field<"Edit23">},
        {"Outwork_Company_1_Cost", field<"Edit20">},
        {"Outwork_Company_2", field<"ComboBox53">},
        {"Outwork_Company_2_Operation", field<"Edit24">},
        {"Outwork_Company_2_Cost", field<"Edit21">},
        {"Outwork_Company_3", field<"ComboBox54">},
        {"Outwork_Company_3_Operation", field<"Edit25">},
        {"Outwork_Company_3_Cost", field<"Edit22">},
        {"Collating", field<"ComboBox30">},
        {"Color_Critical", flag<"Toggle3">},
        {"Screens", flag<"Toggle5">},
        {"Set_Off", flag<"Toggle7">},
        {"Tight_Registration", flag<"Toggle9">},
        {"Check_Job_with_Proof", flag<"Toggle4">},
        {"Press_Pass", flag<"Toggle6">},
        {"Fussy_Client", flag<"Toggle8">},
        {"Packaging", packaging},
    };
}

}  // namespace

// Built at the first call and then shared; the language makes that first construction happen once
// even if threads meet here. The reference stays good until the program ends.
const std::vector<JobMergeVariable>& jobMergeVariables() {
    static const std::vector<JobMergeVariable> variables = buildJobVariables();
    return variables;
}

// Kept as a table of its own because replace222 runs over these names alone, while
// jobMergeVariables holds copies of the same rows.
const std::vector<JobMergeVariable>& totalsMergeVariables() {
    static const std::vector<JobMergeVariable> variables = buildTotals();
    return variables;
}

// One table serves every Individual Jobs copy, since the section and slot come in with
// RunMergeInput at each call and are not stored in the rows.
const std::vector<RunMergeVariable>& runMergeVariables() {
    static const std::vector<RunMergeVariable> variables = buildRunVariables();
    return variables;
}

}  // namespace paperwork
