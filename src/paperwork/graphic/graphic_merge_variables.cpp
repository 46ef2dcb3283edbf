/*
 * Builds the tables of names and value functions that the graphic merge offers, at job level, for
 * the totals and for one item. Most rows carry only a name and borrow the function the text merge
 * uses for it; the others have a function of their own, where a graphic report takes its value
 * from elsewhere. Row order matters, because the merge offers rows from first to last and a name
 * may stand in the table twice. Each table is built once, on first use, and holds functions rather
 * than values, so it stays valid when the job changes.
 */
#include "paperwork/graphic/graphic_merge_variables.h"

#include "costing/press_type.h"
#include "forms/component.h"
#include "forms/strings.h"
#include "paperwork/text/merge_values.h"
#include "rtl/numbers.h"
#include "startup/settings_file_singles.h"
#include "startup/settings_view.h"

#include <stdexcept>

namespace paperwork {

namespace {

using Value = std::optional<std::string>;
using JobValue = Value (*)();
using RunValue = Value (*)(const RunMergeInput&);

// Stands for true in the tables' decimal column. The merge writes such a row's value with the
// user's decimal separator; a row without it keeps its text as it is.
constexpr bool D = true;

// --- Values that text paperwork gives for the same name ---

JobValue textJobValue(std::string_view name) {
    for (const JobMergeVariable& v : jobMergeVariables())
        if (v.name == name) return v.value;
    // Borrowed names are looked up while a table is being built, so a name the text merge does not
    // know fails at the first use of the table, whether or not a report holds its token.
    throw std::logic_error("the text merge has no job-level name " + std::string(name));
}

RunValue textRunValue(std::string_view name) {
    // The first row of the name wins if the text merge lists it more than once.
    for (const RunMergeVariable& v : runMergeVariables())
        if (v.name == name) return v.value;
    throw std::logic_error("the text merge has no run-level name " + std::string(name));
}

// --- The graphic merge's own values ---

// Position in the company details as the Settings Details window shows them: name, company,
// phone, fax, email, website, address lines 1 to 4, VAT number.
template <int Detail>
Value companyDetail() {
    return startup::companyControls().at(Detail)->Text();
}

Value shortTaxName() { return startup::settings().taxShortName(); }
Value longTaxName() { return startup::settings().taxLongName(); }

const std::string& description(const RunMergeInput& in) { return in.slot.text("ComboBox1"); }

// The stock of a wide-format item is its media; envelopes and docket books name theirs below.
Value stockOrMedia(const RunMergeInput& in) {
    // The press is asked before the description, so an item on a wide-format press gives its media
    // even when its description is that of a docket book.
    if (isWideFormatItem(in.slot)) return in.slot.text("ComboBox70");
    // Giving no value leaves the token in the text for the docketStock row further down the table,
    // after the docket book's parts.
    if (isDocketDescription(description(in))) return std::nullopt;
    return textRunValue("Stock/Envelope_Stock")(in);
}

// A docket book names its parts first and its stock after them.
Value docketStock(const RunMergeInput& in) {
    // This answers only in the case that stockOrMedia declines, so the two rows of the same name
    // never both supply a value.
    if (isWideFormatItem(in.slot) || !isDocketDescription(description(in))) return std::nullopt;
    return in.slot.text("ComboBox2");
}

// The parts of a docket book are not offered for wide-format media.
Value docketPart(std::string_view name, const RunMergeInput& in) {
    // No value means the token is left as it stands, which differs from an empty value, which
    // would remove it.
    if (isWideFormatItem(in.slot)) return std::nullopt;
    return textRunValue(name)(in);
}

template <int Part>
Value docketPartValue(const RunMergeInput& in) {
    // The template argument indexes this list, so its order must match the numbers used in the run
    // table: docketPartValue<4> is "Docket_Book_CB_Stock". A name moved here without its row would
    // put one part's value under another part's name.
    static constexpr std::string_view kParts[] = {"Docket_Book_CBF_Stock",   "CBF_Color_(Docket_Books)",
                                                  "CB_Color_(Docket_Books)", "CF_Color_(Docket_Books)",
                                                  "Docket_Book_CB_Stock",    "Docket_Book_CF_Stock"};
    return docketPart(kParts[Part], in);
}

// The media's type, a blank, its density and "gsm"; not offered for media missing from the list.
Value stockWithoutSizeOrMedia(const RunMergeInput& in) {
    if (!isWideFormatItem(in.slot)) return textRunValue("Stock/Envelope_Stock_(No_Size*)")(in);
    const startup::MediaList media = startup::settings().media();
    // The media lists run in parallel, so the position found among the names also selects the type
    // and the density. A type "Vinyl" with a density of "440" gives "Vinyl 440gsm".
    const int i = media.names.IndexOfExact(in.slot.text("ComboBox70"));
    if (i < 0) return std::nullopt;
    return media.type[i] + " " + media.gsm[i] + "gsm";
}

// The second offer of the runs through the press: the quantity over the items out, rounded up.
template <int Run>
Value runOverItemsOut(const RunMergeInput& in) {
    // Entries 0 to 2 are the quantities of quote runs 1 to 3 and entry 3 is the job's own
    // quantity, in the order of the four rows that use this function.
    static constexpr std::string_view kQuantity[] = {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"};
    // A quantity or items-out text that is no number raises rtl's error here, which ends the pass
    // at this name. With numbers, 1000 over 3 items out is 333.33 and gives "334".
    const long double quantity = rtl::StrToFloat(in.slot.text(kQuantity[Run]));
    return std::to_string(roundedUp(dividedBy(quantity, rtl::StrToFloat(in.slot.text("ComboBox49")))));
}

// --- The tables: a row without a value of its own takes the text merge's ---

std::vector<GraphicJobVariable> jobHeaderRows() {
    // The rows with a function read the company details or the tax names from the settings. The
    // rows with only a name have no function yet and get the text merge's below. "Your_VAT_Number"
    // and "Your_Tax_No." are two names for the same detail, position 10.
    std::vector<GraphicJobVariable> rows = {
        {"Your_Name", false, companyDetail<0>},
        {"Your_Company", false, companyDetail<1>},
        {"Your_Phone_No.", false, companyDetail<2>},
        {"Your_Fax_No.", false, companyDetail<3>},
        {"Your_Email_Address", false, companyDetail<4>},
        {"Your_Website_Address", false, companyDetail<5>},
        {"Your_Address_Line_1", false, companyDetail<6>},
        {"Your_Address_Line_2", false, companyDetail<7>},
        {"Your_Address_Line_3", false, companyDetail<8>},
        {"Your_Address_Line_4", false, companyDetail<9>},
        {"Your_VAT_Number", false, companyDetail<10>},
        {"Short_Tax_Name", false, shortTaxName},
        {"Long_Tax_Name", false, longTaxName},

        {"Job"},
        {"Job_No."},
        {"Invoice_No."},
        {"New_Job/Reprint"},
        {"Job_Status"},
        {"Date"},
        {"Payment"},
        {"No._of_New_Plates"},
        {"Initiated_By"},
        {"Price", D},
        {"Title"},
        {"First_Name"},
        {"First_Name_&_Surname"},
        {"Surname"},
        {"Company_Name"},
        {"Address1"},
        {"Address2"},
        {"Address3"},
        {"Address4"},
        {"Phone"},
        {"Fax"},
        {"Email"},
        {"Customer_VAT_No."},
        {"Tax_Rate_For_Job", D},
        {"Your_Tax_No.", false, companyDetail<10>},
        {"No._of_Total_Quote_New_Plates"},
        {"Delivery"},
        {"Delivery_Cost", D},
        {"Keep_Samples"},
        {"Time_To_Print"},
        {"Finish_Time"},
        {"Finish_Date"},
        {"Finish"},
        {"Notes"},
        {"Extra_Instructions"},
        {"Total_No._of_Quote_New_Plates"},
    };
    // The merge calls the function of any row whose token it finds, so no row may leave here
    // without one. Rows that brought their own keep it.
    for (GraphicJobVariable& row : rows)
        if (!row.value) row.value = textJobValue(row.name);
    return rows;
}

// The outwork shipping lines, line by line as the text merge offers them: the company, then its
// costs of the job run and quote runs 1 to 3, written with the decimal separator.
std::vector<GraphicJobVariable> outworkRows() {
    std::vector<GraphicJobVariable> rows;
    for (const JobMergeVariable& v : jobMergeVariables()) {
        // The same test that recognises a cost row also sets its decimal flag. A company name row
        // gets false, so a point within the name is not turned into the decimal separator.
        const bool cost = v.name.starts_with("Shipping_Costs_for_Outwork_Company_");
        if (cost || v.name.starts_with("Outwork_Company_Name_for_Shipping_Costs_"))
            rows.push_back({v.name, cost, v.value});
    }
    return rows;
}

std::vector<GraphicJobVariable> buildTotals() {
    std::vector<GraphicJobVariable> rows;
    // Every total is marked as decimal except the plate count, which is written as the text merge
    // gives it.
    for (const JobMergeVariable& v : totalsMergeVariables())
        rows.push_back({v.name, v.name != "Total_No._of_Job_New_Plates", v.value});
    return rows;
}

std::vector<GraphicJobVariable> buildJobVariables() {
    std::vector<GraphicJobVariable> rows = jobHeaderRows();
    // The totals come last, so a totals token brought in by an earlier row's value is still
    // replaced in the same pass. Their table is fetched while the job table is itself being built,
    // so building the totals must never ask for the job table: re-entering the initialisation of a
    // static is undefined behaviour.
    for (const auto& group : {outworkRows(), graphicTotalsVariables()})
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

std::vector<GraphicRunVariable> buildRunVariables() {
    // Where a name stands twice, the later row fills only tokens still in the text when its turn
    // comes. The second "No._of_Numbering_Machines" row therefore writes its "1" only where the
    // first left the token, and the second set of through-press rows works the same way after the
    // text merge's values. Moving or sorting rows changes what a report shows.
    std::vector<GraphicRunVariable> rows = {
        {"Prepress_Notes"},
        {"Finish_Notes"},
        {"Packaging_Notes"},
        {"Run_Notes"},
        {"Stock_Notes"},
        {"Ink_Notes"},
        {"General_Detail_Notes"},

        {"No._of_Numbering_Machines"},
        {"Embossing"},
        {"Embossing_Position"},
        {"Markup_%_Quote_1"},
        {"Markup_%_Quote_2"},
        {"Markup_%_Quote_3"},
        {"Markup_%"},
        {"Individual_Sub_Job_No."},
        {"Computer_Time", D},
        {"Proof_Reading", D},
        {"Imposition", D},
        {"Miscellaneous", D},
        {"Total_Prepress_Time", D},

        {"Press/Digital_Printer"},
        {"Digital_Printer"},
        {"Digital_Printer_Color_Option"},
        {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option"},
        {"Digital_Printer_Average_Coverage", D},
        {"Wide_Format_Printing_Mode"},
        {"Wide_Format_Media"},

        {"Description"},
        {"Plate"},
        {"No._of_New_Plates"},
        {"No._of_Existing_Plates"},
        {"Standing_Plate_Date"},
        {"No._of_Sides"},
        {"Split_Run"},
        {"Details"},
        {"Film_Details"},
        {"Plate_Size", D},
        {"Printing_Method"},
        {"Run"},
        {"Run_1"},
        {"Run_2"},
        {"Run_3"},
        {"QTY"},
        {"QTY_1"},
        {"QTY_2"},
        {"QTY_3"},
        {"(Run_Copies)"},
        {"(Run_1_Copies)"},
        {"(Run_2_Copies)"},
        {"(Run_3_Copies)"},
        {"(QTY_Copies)"},
        {"(QTY_1_Copies)"},
        {"(QTY_2_Copies)"},
        {"(QTY_3_Copies)"},

        {"Individual_Quote_1_Price", D},
        {"Individual_Quote_2_Price", D},
        {"Individual_Quote_3_Price", D},
        {"Individual_Job_Price", D},
        {"Individual_Quote_1_Price_tax_component", D},
        {"Individual_Quote_1_Price_excluding_tax", D},
        {"Individual_Quote_1_Price_including_tax", D},
        {"Individual_Quote_2_Price_tax_component", D},
        {"Individual_Quote_2_Price_excluding_tax", D},
        {"Individual_Quote_2_Price_including_tax", D},
        {"Individual_Quote_3_Price_tax_component", D},
        {"Individual_Quote_3_Price_excluding_tax", D},
        {"Individual_Quote_3_Price_including_tax", D},
        {"Individual_Job_Price_tax_component", D},
        {"Individual_Job_Price_excluding_tax", D},
        {"Individual_Job_Price_including_tax", D},

        // Wide-format media, envelopes and other items name their stock first; a docket book
        // names its parts first and its stock after them.
        {"Stock/Envelope_Stock", D, stockOrMedia},
        {"Docket_Book_CBF_Stock", D, docketPartValue<0>},
        {"CBF_Color_(Docket_Books)", D, docketPartValue<1>},
        {"CB_Color_(Docket_Books)", D, docketPartValue<2>},
        {"CF_Color_(Docket_Books)", D, docketPartValue<3>},
        {"Docket_Book_CB_Stock", D, docketPartValue<4>},
        {"Docket_Book_CF_Stock", D, docketPartValue<5>},
        {"Stock/Envelope_Stock", D, docketStock},
        {"Stock/Envelope_Stock_(No_Size*)", D, stockWithoutSizeOrMedia},

        {"Size_of_Sheet_Through_Press/Digital_Printer", D},
        {"Size_of_Sheet_Through_Press/Printer", D},
        {"Size_of_Sheet_Through_Digital_Printer", D},
        {"No._of_Printed_Sheets_out_of_Stock_Sheet", D},
        {"No._of_Stock_Sheets_Required_Quote_1", D},
        {"No._of_Stock_Sheets_Required_Quote_2", D},
        {"No._of_Stock_Sheets_Required_Quote_3", D},
        {"No._of_Stock_Sheets_Required", D},
        {"Run_1_Through_Press/Printer", D},
        {"Run_2_Through_Press/Printer", D},
        {"Run_3_Through_Press/Printer", D},
        {"Run_Through_Press/Printer", D},
        {"Run_1_Through_Press/Printer_Each", D},
        {"Run_2_Through_Press/Printer_Each", D},
        {"Run_3_Through_Press/Printer_Each", D},
        {"Run_Through_Press/Printer_Each", D},
        {"Run_1_Through_Press/Printer_Total", D},
        {"Run_2_Through_Press/Printer_Total", D},
        {"Run_3_Through_Press/Printer_Total", D},
        {"Run_Through_Press/Printer_Total", D},
        {"Run_1_Through_Press/Printer", D, runOverItemsOut<0>},
        {"Run_2_Through_Press/Printer", D, runOverItemsOut<1>},
        {"Run_3_Through_Press/Printer", D, runOverItemsOut<2>},
        {"Run_Through_Press/Printer", D, runOverItemsOut<3>},

        {"Left_Bleed", D},
        {"Right_Bleed", D},
        {"Top_Bleed", D},
        {"Bottom_Bleed", D},
        {"Final_Product_Sheet_Size", D},
        {"No._out_of_Printed_Sheet"},
        {"Internal_Guillotining_Cuts"},
        {"Wastage_Percent_(Run_1)", D},
        {"Wastage_Percent_(Run_2)", D},
        {"Wastage_Percent_(Run_3)", D},
        {"Wastage_Percent_(For_Job)", D},
        {"Wastage_Percent", D},
        {"Numbered", D},
        {"Numbered_From"},
        {"Position_of_Number"},
        {"No._of_Numbering_Machines", false, [](const RunMergeInput&) -> Value { return "1"; }},
        {"Type_of_Paper_(Docket_Books)"},
        {"No._of_Pages_(Books,_Booklets_and_Magazines)"},
        {"Printing_Imposition_Size_(Books,_Booklets_and_Magazines)", D},
        {"Ink_1_-_Side_1"},
        {"Ink_2_-_Side_1"},
        {"Ink_3_-_Side_1"},
        {"Ink_4_-_Side_1"},
        {"Ink_5_-_Side_1"},
        {"Ink_6_-_Side_1"},
        {"Ink_1_-_Side_2"},
        {"Ink_2_-_Side_2"},
        {"Ink_3_-_Side_2"},
        {"Ink_4_-_Side_2"},
        {"Ink_5_-_Side_2"},
        {"Ink_6_-_Side_2"},
        {"No._of_Colors"},
        {"No._of_Dark_Color_Washups"},
        {"No._of_Light_Color_Washups"},
        {"Drill"},
        {"Drill_Bit_Size"},
        {"Drill_Position"},
        {"Lamination"},
        {"Lamination_Gloss/Matt"},
        {"Crease"},
        {"Crease_Position"},
        {"Binding"},
        {"Leaves_Per_Pad"},
        {"Folds"},
        {"Perforate"},
        {"Perforate_Position"},
        {"Die_Cut"},
        {"Round_Corner"},
        {"Guillotining_Setoff"},
        {"Guillotining_Cut_outside_Trim_Area"},

        {"Outwork_Company_1"},
        {"Outwork_Company_1_Operation"},
        {"Outwork_Company_1_Cost", D},
        {"Outwork_Company_2"},
        {"Outwork_Company_2_Operation"},
        {"Outwork_Company_2_Cost", D},
        {"Outwork_Company_3"},
        {"Outwork_Company_3_Operation"},
        {"Outwork_Company_3_Cost", D},
        {"Collating"},
        {"Color_Critical"},
        {"Screens"},
        {"Set_Off"},
        {"Tight_Registration"},
        {"Check_Job_with_Proof"},
        {"Press_Pass"},
        {"Fussy_Client"},
        {"Packaging"},
    };
    // Testing for an own function first matters for names that the text merge also knows, such as
    // "Stock/Envelope_Stock": filling in every row would discard the functions written for the
    // graphic merge.
    for (GraphicRunVariable& row : rows)
        if (!row.value) row.value = textRunValue(row.name);
    return rows;
}

}  // namespace

const std::vector<GraphicJobVariable>& graphicJobVariables() {
    // If building the table throws, the static stays uninitialised and the next call tries again.
    static const std::vector<GraphicJobVariable> variables = buildJobVariables();
    return variables;
}

const std::vector<GraphicJobVariable>& graphicTotalsVariables() {
    // Shared by the job table, which copies these rows in at its end, and by replace222, which
    // offers them alone after an item's names.
    static const std::vector<GraphicJobVariable> variables = buildTotals();
    return variables;
}

const std::vector<GraphicRunVariable>& graphicRunVariables() {
    // The rows take the item as an argument when they are called, so this one table serves every
    // item and every copy.
    static const std::vector<GraphicRunVariable> variables = buildRunVariables();
    return variables;
}

bool isWideFormatItem(const jobs::ItemSlot& item) {
    // The answer is worked out from the item's press text on each call and not remembered, so it
    // follows a change of press. The stock rows here and replaceall's media token all rest on this
    // one test and so agree with each other.
    const int press = costing::findPress(item.text("ComboBox41"), costing::NoPressEqual::FirstPress);
    return costing::isWideFormat(costing::PressType(press));
}

}  // namespace paperwork
