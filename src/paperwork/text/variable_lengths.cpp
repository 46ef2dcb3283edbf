/*
 * Answers how many characters a merge name's value is padded to and on which side the blanks go.
 * masterRows lists each name with the source of its length, variantRows and leftAlignedRows derive
 * the tables for the two padded token kinds, and Lookup indexes each result by name. The three
 * tables are built together on the first question and stay unchanged afterwards. They hold the
 * numbers of settings fields, not the lengths in them, so variableLength reads the settings anew
 * on each call and can fail on a field that is no whole number.
 */
#include "paperwork/text/variable_lengths.h"

#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace paperwork {

namespace {

using Kind = LengthSource::Kind;

// Names built from parts live as long as the program, so the rows can hold views of them.
std::string_view keep(std::string name) {
    static std::unordered_set<std::string> names;
    // Growing the set moves none of its elements, so views handed out earlier stay valid. A name
    // already stored comes back as the stored copy, so building the master rows once for each of
    // the three tables keeps one copy of each name.
    return *names.insert(std::move(name)).first;
}

// Collects rows in the order they are added; the calls return the builder so that they can be
// chained. Rows hold views, so a name must be a literal or come from keep, because a view of a
// temporary string would dangle.
class Rows {
public:
    // Here n is the number of a settings field whose content is the length; in fixed the number is
    // the length itself and no setting is read.
    Rows& field(int n, std::initializer_list<std::string_view> names) { return add(names, {Kind::Field, n}); }
    Rows& fixed(int length, std::initializer_list<std::string_view> names) { return add(names, {Kind::Fixed, length}); }
    Rows& add(std::initializer_list<std::string_view> names, LengthSource source) {
        for (std::string_view name : names) add(name, source);
        return *this;
    }
    Rows& add(std::string_view name, LengthSource source) {
        rows_.push_back({name, source});
        return *this;
    }
    // Moves the rows out, so it has to be the last call on the builder.
    std::vector<VariableLengthRow> take() { return std::move(rows_); }

private:
    std::vector<VariableLengthRow> rows_;
};

// The money names that the "All Costs" field measures.
void addCosts(Rows& rows) {
    const LengthSource costs{Kind::Field, 36};
    // Builds 32 names, from "Shipping_Costs_for_Outwork_Company_1_Job" to
    // "Shipping_Costs_for_Outwork_Company_8_Quote_3".
    for (int n = 1; n <= 8; ++n)
        for (const char* of : {"_Job", "_Quote_1", "_Quote_2", "_Quote_3"})
            rows.add(keep("Shipping_Costs_for_Outwork_Company_" + std::to_string(n) + of), costs);
    // Another 32 names, such as "Total_Job_Price_including_tax". The discount amount belongs here,
    // while the discount percent has a fixed length of 5 in masterRows.
    for (const char* total : {"Total_Quote_1", "Total_Quote_2", "Total_Quote_3", "Total_Job"})
        for (const char* amount :
             {"_Printing_Price", "_Adjustment_Price", "_Discount_Percent_Actual_Amount", "_Shipping_Price", "_Price",
              "_Price_including_tax", "_Price_excluding_tax", "_Price_tax_component"})
            rows.add(keep(std::string(total) + amount), costs);
    // The empty part keeps the bare price name, so each of the four prices gives four rows.
    for (const char* price :
         {"Individual_Job_Price", "Individual_Quote_1_Price", "Individual_Quote_2_Price", "Individual_Quote_3_Price"})
        for (const char* part : {"", "_including_tax", "_excluding_tax", "_tax_component"})
            rows.add(keep(std::string(price) + part), costs);
    rows.field(36, {"Outwork_Company_1_Cost", "Outwork_Company_2_Cost", "Outwork_Company_3_Cost"});
}

void addRuns(Rows& rows) {
    rows.field(16, {"Run", "QTY", "Run_1", "Run_2", "Run_3", "QTY_1", "QTY_2", "QTY_3"});
    // The empty part gives "Run_1_Through_Press/Printer" itself, next to its "_Each" and "_Total"
    // forms. All of them share field 16 with the plain run names, so one setting changes the width
    // of the whole group.
    for (const char* run : {"Run", "Run_1", "Run_2", "Run_3"})
        for (const char* part : {"", "_Each", "_Total"})
            rows.add(keep(std::string(run) + "_Through_Press/Printer" + part), {Kind::Field, 16});
    // These take the run length plus 7: with "8" in field 16, "Run_1" is padded to 8 characters
    // and "(Run_1_Copies)" to 15.
    rows.add({"(Run_Copies)", "(QTY_Copies)", "(Run_1_Copies)", "(Run_2_Copies)", "(Run_3_Copies)", "(QTY_1_Copies)",
              "(QTY_2_Copies)", "(QTY_3_Copies)"},
             {Kind::FieldPlus7, 16});
}

// Gives the rows of the master table, from which the variants are derived too, so a change here
// reaches all three tables unless variantRows overrides it. The names must match the token names
// exactly. A name without a row has no length, and the padded routines then print its value
// without padding.
std::vector<VariableLengthRow> masterRows() {
    Rows rows;
    // Names listed together share one setting: the eight address names all follow field 149. The
    // full name has no field of its own but takes the sum of 151 and 152, so surname 15 and first
    // name 12 give 27.
    rows.field(156, {"Job"})
        .field(155, {"Job_No."})
        .field(154, {"Invoice_No."})
        .field(153, {"Job_Status"})
        .field(152, {"First_Name"})
        .field(151, {"Surname"})
        .add("First_Name_&_Surname", {Kind::FieldSum, 151, 152})
        .field(150, {"Company_Name"})
        .field(149, {"Address_Line_1", "Address_Line_2", "Address_Line_3", "Address_Line_4", "Address1", "Address2",
                     "Address3", "Address4"})
        .field(148, {"Phone"})
        .field(147, {"Fax"})
        .field(146, {"Email"})
        .field(157, {"Customer_VAT_No."})
        .field(31, {"Payment"})
        .field(32, {"Initiated_By"})
        .field(145, {"Time_To_Print"})
        .field(142, {"Delivery", "Finish"})
        .field(143, {"Notes"});
    // These eight names use the same field as the three outwork companies below, so company names
    // line up wherever they are printed.
    for (int n = 1; n <= 8; ++n)
        rows.add(keep("Outwork_Company_Name_for_Shipping_Costs_" + std::to_string(n)), {Kind::Field, 144});
    rows.field(144, {"Outwork_Company_1", "Outwork_Company_2", "Outwork_Company_3"})
        .field(21, {"Outwork_Company_1_Operation", "Outwork_Company_2_Operation", "Outwork_Company_3_Operation"});
    addCosts(rows);
    rows.field(13, {"Press/Digital_Printer", "Digital_Printer"})
        .field(33, {"Description"})
        .field(14, {"Plate"})
        .field(15, {"No._of_New_Plates", "No._of_Existing_Plates", "No._of_Quote_New_Plates"})
        .field(20, {"Standing_Plate_Date"})
        .field(34, {"Details"})
        .field(35, {"Film", "Film_Details"})
        .field(25, {"Embossing", "Binding"})
        .field(39, {"Embossing_Position", "Position_of_Number"})
        .field(19, {"Printing_Method"})
        .field(17, {"Plate_Size"});
    addRuns(rows);
    // The bleeds and the fixed length 37 of the colours name, in the last row, hold for the master
    // table only: variantRows drops the former and sets the latter to 6. Fixed rows read no
    // setting, so they cannot raise a conversion error.
    rows.field(22, {"Docket_Book_CB_Stock", "Docket_Book_CBF_Stock", "Docket_Book_CF_Stock", "Stock/Envelope_Stock",
                    "Stock/Envelope_Stock_(No_Size*)"})
        .field(24, {"Size_of_Sheet_Through_Press/Digital_Printer", "Size_of_Sheet_Through_Press/Printer",
                    "Size_of_Sheet_Through_Digital_Printer", "Left_Bleed", "Right_Bleed", "Top_Bleed", "Bottom_Bleed",
                    "Final_Product_Sheet_Size"})
        .field(38, {"Numbered_From"})
        .field(40, {"Type_of_Paper_(Docket_Books)"})
        .field(23, {"CB_Color_(Docket_Books)", "CBF_Color_(Docket_Books)", "CF_Color_(Docket_Books)"})
        .field(27, {"Ink_1_-_Side_1", "Ink_2_-_Side_1", "Ink_3_-_Side_1", "Ink_4_-_Side_1", "Ink_5_-_Side_1",
                    "Ink_6_-_Side_1", "Ink_1_-_Side_2", "Ink_2_-_Side_2", "Ink_3_-_Side_2", "Ink_4_-_Side_2",
                    "Ink_5_-_Side_2", "Ink_6_-_Side_2"})
        .field(28, {"Drill_Bit_Size"})
        .field(41, {"Drill_Position"})
        .field(42, {"Lamination"})
        .field(29, {"Lamination_Gloss/Matt"})
        .field(43, {"Crease_Position"})
        .field(30, {"Leaves_Per_Pad"})
        .field(26, {"Perforate_Position"})
        .field(10, {"Packaging"})
        .fixed(1, {"Individual_Sub_Job_No.", "No._of_Numbering_Machines", "No._of_Colors"})
        .fixed(2, {"Total_No._of_Quote_New_Plates", "No._of_Dark_Color_Washups", "No._of_Light_Color_Washups"})
        .fixed(3, {"Title",
                   "Total_No._of_Job_New_Plates",
                   "Keep_Samples",
                   "Digital_Printer_Average_Coverage",
                   "Split_Run",
                   "No._of_Printed_Sheets_out_of_Stock_Sheet",
                   "No._out_of_Printed_Sheet",
                   "Numbered",
                   "Drill",
                   "Crease",
                   "Folds",
                   "Perforate",
                   "Die_Cut",
                   "Round_Corner",
                   "Guillotining_Setoff",
                   "Guillotining_Cut_outside_Trim_Area",
                   "Collating",
                   "Color_Critical",
                   "Screens",
                   "Set_Off",
                   "Tight_Registration",
                   "Check_Job_with_Proof",
                   "Press_Pass",
                   "Fussy_Client"})
        .fixed(4, {"Markup_%", "Markup_%_Quote_1", "Markup_%_Quote_2", "Markup_%_Quote_3", "Wastage_Percent",
                   "Wastage_Percent_(Run_1)", "Wastage_Percent_(Run_2)", "Wastage_Percent_(Run_3)",
                   "Wastage_Percent_(For_Job)", "No._of_Pages_(Books,_Booklets_and_Magazines)"})
        .fixed(5, {"Tax_Rate_For_Job", "Delivery_Cost", "Total_Quote_1_Discount_Percent",
                   "Total_Quote_2_Discount_Percent", "Total_Quote_3_Discount_Percent", "Total_Job_Discount_Percent"})
        .fixed(6, {"Computer_Time", "Proof_Reading", "Imposition", "Miscellaneous", "Total_Prepress_Time",
                   "Digital_Printer_Color_Option", "Internal_Guillotining_Cuts"})
        .fixed(7, {"New_Job/Reprint", "No._of_Stock_Sheets_Required", "No._of_Stock_Sheets_Required_Quote_1",
                   "No._of_Stock_Sheets_Required_Quote_2", "No._of_Stock_Sheets_Required_Quote_3"})
        .fixed(8, {"Printing_Imposition_Size_(Books,_Booklets_and_Magazines)"})
        .fixed(12, {"No._of_Sides"})
        .fixed(17, {"Date"})
        .fixed(37, {"Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option"});
    return rows.take();
}

// Names whose values get their blanks after them; a name not listed, such as "Run" or
// "Total_Job_Price", gets them in front, which lines numbers up on the right. A new text variable
// therefore needs an entry here as well as a row in masterRows. The list is filled during program
// start-up and copied by the first lookup, so static initialisers of other files must not ask for
// the tables.
const std::vector<std::string_view> kMasterLeftAligned = {
    "Job",
    "Job_No.",
    "Invoice_No.",
    "New_Job/Reprint",
    "Job_Status",
    "Date",
    "Payment",
    "Initiated_By",
    "Title",
    "First_Name_&_Surname",
    "First_Name",
    "Surname",
    "Company_Name",
    "Address_Line_1",
    "Address_Line_2",
    "Address_Line_3",
    "Address_Line_4",
    "Address1",
    "Address2",
    "Address3",
    "Address4",
    "Phone",
    "Fax",
    "Email",
    "Customer_VAT_No.",
    "Tax_Rate_For_Job",
    "Outwork_Company_Name_for_Shipping_Costs_1",
    "Outwork_Company_Name_for_Shipping_Costs_2",
    "Outwork_Company_Name_for_Shipping_Costs_3",
    "Outwork_Company_Name_for_Shipping_Costs_4",
    "Outwork_Company_Name_for_Shipping_Costs_5",
    "Outwork_Company_Name_for_Shipping_Costs_6",
    "Outwork_Company_Name_for_Shipping_Costs_7",
    "Outwork_Company_Name_for_Shipping_Costs_8",
    "Total_Quote_1_Discount_Percent",
    "Total_Quote_2_Discount_Percent",
    "Total_Quote_3_Discount_Percent",
    "Total_Job_Discount_Percent",
    "Total_No._of_Job_New_Plates",
    "Total_No._of_Quote_New_Plates",
    "Keep_Samples",
    "Time_To_Print",
    "Delivery",
    "Finish",
    "Notes",
    "Individual_Sub_Job_No.",
    "Computer_Time",
    "Proof_Reading",
    "Imposition",
    "Miscellaneous",
    "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option",
    "Digital_Printer",
    "Press/Digital_Printer",
    "Digital_Printer_Color_Option",
    "Digital_Printer_Average_Coverage",
    "Description",
    "Plate",
    "Embossing_Position",
    "Embossing",
    "No._of_New_Plates",
    "No._of_Existing_Plates",
    "Markup_%",
    "Markup_%_Quote_1",
    "Markup_%_Quote_2",
    "Markup_%_Quote_3",
    "Standing_Plate_Date",
    "No._of_Sides",
    "Split_Run",
    "Details",
    "Film",
    "Film_Details",
    "Printing_Method",
    "Plate_Size",
    "No._of_Quote_New_Plates",
    "Docket_Book_CB_Stock",
    "Docket_Book_CBF_Stock",
    "Docket_Book_CF_Stock",
    "Stock/Envelope_Stock_(No_Size*)",
    "Stock/Envelope_Stock",
    "Size_of_Sheet_Through_Digital_Printer",
    "Size_of_Sheet_Through_Press/Digital_Printer",
    "Size_of_Sheet_Through_Press/Printer",
    "Left_Bleed",
    "Right_Bleed",
    "Top_Bleed",
    "Bottom_Bleed",
    "No._of_Printed_Sheets_out_of_Stock_Sheet",
    "Final_Product_Sheet_Size",
    "No._of_Stock_Sheets_Required",
    "No._of_Stock_Sheets_Required_Quote_1",
    "No._of_Stock_Sheets_Required_Quote_2",
    "No._of_Stock_Sheets_Required_Quote_3",
    "No._out_of_Printed_Sheet",
    "Internal_Guillotining_Cuts",
    "Printing_Imposition_Size_(Books,_Booklets_and_Magazines)",
    "No._of_Pages_(Books,_Booklets_and_Magazines)",
    "Wastage_Percent",
    "Wastage_Percent_(Run_1)",
    "Wastage_Percent_(Run_2)",
    "Wastage_Percent_(Run_3)",
    "Wastage_Percent_(For_Job)",
    "Numbered",
    "Numbered_From",
    "Position_of_Number",
    "Type_of_Paper_(Docket_Books)",
    "CB_Color_(Docket_Books)",
    "CBF_Color_(Docket_Books)",
    "CF_Color_(Docket_Books)",
    "Ink_1_-_Side_1",
    "Ink_2_-_Side_1",
    "Ink_3_-_Side_1",
    "Ink_4_-_Side_1",
    "Ink_5_-_Side_1",
    "Ink_6_-_Side_1",
    "Ink_1_-_Side_2",
    "Ink_2_-_Side_2",
    "Ink_3_-_Side_2",
    "Ink_4_-_Side_2",
    "Ink_5_-_Side_2",
    "Ink_6_-_Side_2",
    "No._of_Colors",
    "No._of_Dark_Color_Washups",
    "No._of_Light_Color_Washups",
    "Drill",
    "Drill_Bit_Size",
    "Drill_Position",
    "Lamination",
    "Lamination_Gloss/Matt",
    "Crease",
    "Crease_Position",
    "Binding",
    "Leaves_Per_Pad",
    "Folds",
    "Perforate",
    "Perforate_Position",
    "Packaging",
    "Outwork_Company_1",
    "Outwork_Company_1_Operation",
    "Outwork_Company_2",
    "Outwork_Company_2_Operation",
    "Outwork_Company_3",
    "Outwork_Company_3_Operation",
    "Die_Cut",
    "Round_Corner",
    "Guillotining_Setoff",
    "Guillotining_Cut_outside_Trim_Area",
    "Collating",
    "Color_Critical",
    "Screens",
    "Set_Off",
    "Tight_Registration",
    "Check_Job_with_Proof",
    "Press_Pass",
    "Fussy_Client",
};

constexpr std::string_view kColours = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";
// Used both to drop the rows and to drop the left-aligned names, which keeps the two in step for
// the variants.
constexpr std::string_view kBleeds[] = {"Left_Bleed", "Right_Bleed", "Top_Bleed", "Bottom_Bleed"};

// A variant is the master with some rows given another source (or a new one) and some dropped.
std::vector<VariableLengthRow> variantRows(LengthTable table) {
    // A source replaces the master's row or, where the master has no such name, adds one; nullopt
    // drops the row. "Total_Quote_Price_1" is an addition, since the master spells its name
    // "Total_Quote_1_Price".
    std::unordered_map<std::string_view, std::optional<LengthSource>> changes = {
        {kColours, LengthSource{Kind::Fixed, 6}},
        {"Total_Quote_Price_1", LengthSource{Kind::Field, 36}},
    };
    // Without a row the bleeds have no length, so the padded tokens print them as they are.
    for (std::string_view bleed : kBleeds) changes[bleed] = std::nullopt;
    if (table == LengthTable::PaddedOptionToken) {
        // The master gives this name 3 characters; only the padded option tokens use 7.
        changes["No._of_Printed_Sheets_out_of_Stock_Sheet"] = LengthSource{Kind::Fixed, 7};
        // The first quantity keeps its row; just the second and third are dropped, together with
        // their copies forms.
        for (std::string_view name : {"Markup_%", "Markup_%_Quote_1", "Markup_%_Quote_2", "Markup_%_Quote_3", "QTY_2",
                                      "QTY_3", "(QTY_2_Copies)", "(QTY_3_Copies)"})
            changes[name] = std::nullopt;
        // Both names are missing from the master and so become new rows, measured by the same
        // field as the stock names. They are not in the left-aligned list, so their blanks go in
        // front.
        changes["Wide_Format_Media"] = LengthSource{Kind::Field, 22};
        changes["Wide_Format_Printing_Mode"] = LengthSource{Kind::Field, 22};
        changes["No._of_Numbering_Machines"] = LengthSource{Kind::Fixed, 1};
    }
    std::vector<VariableLengthRow> rows;
    // A changed row keeps the place it has in the master. Its entry is erased once used, so after
    // the loop the map holds just the names that the master lacks.
    for (const VariableLengthRow& row : masterRows()) {
        const auto change = changes.find(row.name);
        if (change == changes.end()) {
            rows.push_back(row);
            continue;
        }
        if (change->second) rows.push_back({row.name, *change->second});
        changes.erase(change);
    }
    // The additions follow the master's rows in the map's own order, which is unspecified, so
    // nothing may rely on how the end of the table is sorted.
    for (const auto& [name, source] : changes)
        if (source) rows.push_back({name, *source});
    return rows;
}

std::vector<std::string_view> leftAlignedRows(LengthTable table) {
    if (table == LengthTable::Master) return kMasterLeftAligned;
    std::vector<std::string_view> names;
    for (std::string_view name : kMasterLeftAligned)
        if (std::find(std::begin(kBleeds), std::end(kBleeds), name) == std::end(kBleeds)) names.push_back(name);
    // In the other two tables this name is not left-aligned.
    if (table == LengthTable::PaddedOptionToken) names.push_back("No._of_Numbering_Machines");
    return names;
}

std::size_t indexOf(LengthTable table) { return static_cast<std::size_t>(table); }

// Holds one table in two forms: the vectors keep the listed order for callers that want the whole
// table, and the map and the set answer questions about a single name. Both forms view the same
// literals and kept names.
struct Lookup {
    std::vector<VariableLengthRow> rows;
    std::vector<std::string_view> leftAligned;
    std::unordered_map<std::string_view, LengthSource> byName;
    std::unordered_set<std::string_view> leftSet;

    explicit Lookup(LengthTable table)
        : rows(table == LengthTable::Master ? masterRows() : variantRows(table)), leftAligned(leftAlignedRows(table)) {
        // emplace keeps the first entry, so if a name ever stood in two rows, the earlier one
        // would count.
        for (const VariableLengthRow& row : rows) byName.emplace(row.name, row.source);
        leftSet.insert(leftAligned.begin(), leftAligned.end());
    }
};

const Lookup& lookup(LengthTable table) {
    // The order here must follow the values of LengthTable, because indexOf uses the enumerator's
    // value as the position. The first call builds all three, whichever is asked for, and the
    // language makes that initialisation happen once even with several threads. The tables then
    // last until the program ends, so references to them can be handed out.
    static const Lookup tables[] = {Lookup(LengthTable::Master), Lookup(LengthTable::PaddedToken),
                                    Lookup(LengthTable::PaddedOptionToken)};
    return tables[indexOf(table)];
}

int fieldLength(int n, std::string_view name) {
    const std::string& field = startup::settings().variableLengthField(n);
    try {
        return rtl::StrToInt(field);
    } catch (const rtl::EConvertError&) {
        // Keeps the exception type but replaces its text, so the user reads which variable and
        // which content stopped the merge instead of a bare conversion message.
        throw rtl::EConvertError(damagedLengthText(name, field));
    }
}

int lengthOf(const LengthSource& source, std::string_view name) {
    switch (source.kind) {
        case Kind::Field:
            return fieldLength(source.a, name);
        case Kind::FieldSum:
            // Both fields are read under the name that was asked for, so damage in either is
            // reported as "First Name & Surname", and the text quotes the content of the field
            // that failed.
            return fieldLength(source.a, name) + fieldLength(source.b, name);
        case Kind::FieldPlus7:
            return fieldLength(source.a, name) + 7;
        case Kind::Fixed:
            return source.a;
    }
    // The four kinds above all return; a kind added to the enum without a case would end here and
    // give length 0, which pads nothing.
    return 0;
}

std::string_view tokenName(const std::string& token) {
    // A token of four characters or fewer gives an empty name. No row has that name, so getspaceno
    // answers 0 and testtyp true.
    if (token.size() < 4) return {};
    return std::string_view(token).substr(2, token.size() - 4);
}

}  // namespace

const std::vector<VariableLengthRow>& variableLengthTable(LengthTable table) { return lookup(table).rows; }

const std::vector<std::string_view>& LeftAlignedVariables(LengthTable table) { return lookup(table).leftAligned; }

// nullopt means that the table has no such name, in which case no setting is read; that differs
// from a length of 0 found in a field. Raises EConvertError when a field that the row needs is
// damaged.
std::optional<int> variableLength(LengthTable table, std::string_view name) {
    const Lookup& tables = lookup(table);
    const auto row = tables.byName.find(name);
    if (row == tables.byName.end()) return std::nullopt;
    return lengthOf(row->second, name);
}

// The name is shown with blanks, as in "Job No." for "Job_No.", and the content stands in quotes,
// so even an empty field is visible in the message.
std::string damagedLengthText(std::string_view name, const std::string& field) {
    std::string shown(name);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return "The Variable Length for " + shown + " is \"" + field +
           "\", which is not a whole number, so a report that uses it cannot be merged. Please enter a whole "
           "number for it on the \"Variable Lengths\" page of the Settings.";
}

// Does not depend on the name having a length: an unknown name simply counts as not left-aligned.
bool isLeftAligned(LengthTable table, std::string_view name) { return lookup(table).leftSet.contains(name); }

// Takes the token with its delimiters and asks the master table, whatever the token's kind:
// "||No._of_Sides||" gives 12, and so does "%%No._of_Sides%%". An unknown name gives 0, but a
// damaged field still raises the error.
int getspaceno(const std::string& token) { return variableLength(LengthTable::Master, tokenName(token)).value_or(0); }

// True means that the blanks go in front, the opposite sense of isLeftAligned: "||Run||" gives
// true and "||Job||" false.
bool testtyp(const std::string& token) { return !isLeftAligned(LengthTable::Master, tokenName(token)); }

}  // namespace paperwork
