/*
 * Fixed tables of control names for loading, storing and enabling an item's fields, with two tests
 * on item texts beside them. Small helpers build the names in two arrangements: page order for the
 * stored field list and load order for the field groups. loadedFieldIndexes goes through the
 * groups and turns each name into a slot position with ItemSlot::fieldIndex, so a name the slot
 * does not know ends in an exception. The public tables are function-local statics, built on first
 * use and returned by reference; the quote flag only picks between finished ones.
 */
#include "jobs/item_fields.h"

#include "costing/item_cells.h"
#include "jobs/item_slot.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace jobs {

namespace {

// Both ends are included: "memo" with 1 and 7 gives memo1 to memo7. A first number above the last
// gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The 24 stored rows of a cost column: every row but the cost price (20) and the mark-up (14m),
// in the order the loaders write them.
constexpr std::array<std::string_view, 24> kStoredRows = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                                          "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                                          "13d", "13e", "13g", "13h", "13i", "13j", "14",  "15"};

// The mark-up cells follow the row cells of all the columns instead of closing their own column.
// "efg" gives 3 x 24 = 72 row cells and then three "14m" cells, 75 names; "c" gives 24 + 1 = 25.
std::vector<std::string> costCellNames(std::string_view columns) {
    std::vector<std::string> names;
    for (char column : columns)
        for (std::string_view row : kStoredRows) names.push_back(costing::CostCells::cellName(column, row));
    for (char column : columns) names.push_back(costing::CostCells::cellName(column, "14m"));
    return names;
}

std::vector<std::string> notes() { return numbered("memo", 1, 7); }

std::vector<std::string> generalChoices() { return numbered("ComboBox", 64, 69); }

std::vector<std::string> attachedFiles() { return numbered("Label", 184, 188); }

std::vector<std::string> edits() {
    std::vector<std::string> n = {"Edit3", "Edit1", "Edit26", "Edit26b", "Edit26c", "Edit26d",
                                  "Edit4", "Edit7", "Edit6",  "Edit5",   "Edit2",   "Edit158"};
    append(n, numbered("Edit", 8, 19));
    append(n, numbered("Edit", 76, 79));
    // This run and the next leave out 26, because Edit26 and its lettered companions are in the
    // opening list. Closing the gap would put Edit26 in the group twice, and so twice in the load
    // order.
    append(n, numbered("Edit", 20, 25));
    append(n, numbered("Edit", 27, 38));
    append(n, numbered("Edit", 171, 174));
    return n;
}

// The last column is written first for all rows, and the second pass stops at kColumns - 1 so as
// not to name it again. The literal 15 therefore has to stay equal to kColumns.
std::vector<std::string> inkTable() {
    std::vector<std::string> n;
    for (int row = 1; row <= costing::InkCells::kRows; ++row) n.push_back(costing::InkCells::cellName(row, 15));
    for (int row = 1; row <= costing::InkCells::kRows; ++row)
        for (int col = 1; col <= costing::InkCells::kColumns - 1; ++col)
            n.push_back(costing::InkCells::cellName(row, col));
    return n;
}

std::vector<std::string> choices() {
    std::vector<std::string> n = {"ComboBox41", "ComboBox1",  "ComboBox31", "ComboBox35", "ComboBox5",  "ComboBox23",
                                  "ComboBox3",  "ComboBox29", "ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43",
                                  "ComboBox2",  "ComboBox28", "ComboBox20", "ComboBox22", "ComboBox8",  "ComboBox7",
                                  "ComboBox32", "ComboBox33", "ComboBox34", "Combobox4",  "Combobox16", "Combobox17",
                                  "Combobox18", "Combobox36", "Combobox37", "Combobox38", "Combobox39", "ComboBox44",
                                  "ComboBox45", "ComboBox26", "ComboBox27", "ComboBox6",  "ComboBox19", "ComboBox11",
                                  "ComboBox24", "ComboBox25", "ComboBox12", "ComboBox14", "ComboBox13", "ComboBox15",
                                  "ComboBox30", "ComboBox47", "ComboBox46", "ComboBox49", "ComboBox48", "ComboBox50",
                                  "ComboBox51", "ComboBox52", "ComboBox9",  "ComboBox10"};
    // The list above holds the numbers 1 to 52 in its own order, and this run continues to 62.
    // Numbers 64 to 69 are left to generalChoices, so that no choice is loaded by two groups.
    append(n, numbered("ComboBox", 53, 62));
    n.push_back("ComboBox71");
    n.push_back("ComboBox70");
    return n;
}

// The order here is independent of the load order: ink cells run row by row through all their
// columns, and cost cells run across the columns of one row before the next, where costCellNames
// finishes a column first. The cost columns are listed whatever the slot's kind. SpinEdit1 is
// named here but is in no field group, so loadedFieldIndexes holds no position for it.
std::vector<std::string> buildStoredFieldNames() {
    std::vector<std::string> n = {
        // Pre Press.
        "Edit15", "Edit16", "Edit17", "Edit18", "Label184", "Label185", "Label186", "Label187", "Label188", "memo1",
        // Run.
        "ComboBox41", "ComboBox1", "ComboBox5", "Edit1", "ComboBox11", "Edit5", "ComboBox55", "Edit27", "ComboBox8",
        "ComboBox59", "Edit4", "Edit7", "ComboBox64", "ComboBox21", "Edit26d", "Edit8", "ComboBox40", "ComboBox42",
        "ComboBox43", "Edit26", "Edit26b", "Edit26c", "Edit9", "Edit10", "Edit11", "ComboBox56", "SpinEdit1",
        "ComboBox71", "ComboBox31", "ComboBox52", "ComboBox35", "ComboBox47", "ComboBox23", "Edit3", "ComboBox3",
        "ComboBox29", "ComboBox44", "ComboBox45", "Edit158", "memo4",
        // Stock.
        "ComboBox2", "ComboBox60", "ComboBox62", "ComboBox28", "ComboBox70", "Edit38", "ComboBox22", "ComboBox48",
        "ComboBox7", "ComboBox32", "ComboBox33", "ComboBox34", "ComboBox50", "ComboBox20", "ComboBox49", "Edit28",
        "ComboBox57", "Edit171", "Edit172", "Edit173", "Edit174", "ComboBox46", "ComboBox51", "memo5",
        // Ink: the twelve colour names; the ink table follows below.
        "Combobox4", "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77", "Combobox36", "Combobox37",
        "Combobox38", "Combobox39", "Edit78", "Edit79"};
    for (int r = 1; r <= costing::InkCells::kRows; ++r)
        for (int c = 1; c <= costing::InkCells::kColumns; ++c) n.push_back(costing::InkCells::cellName(r, c));
    const std::vector<std::string> rest = {
        "memo6",
        // General Details.
        "Edit2", "memo7", "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69",
        // Finishing.
        "ComboBox26", "ComboBox27", "Edit6", "ComboBox61", "ComboBox58", "ComboBox25", "ComboBox12", "ComboBox30",
        "ComboBox13", "Edit13", "Edit14", "ComboBox14", "Edit12", "ComboBox15", "ComboBox6", "ComboBox19", "ComboBox24",
        "memo2", "ComboBox10", "Edit23", "Edit20", "Edit29", "Edit32", "Edit35", "ComboBox53", "Edit24", "Edit21",
        "Edit30", "Edit31", "Edit33", "ComboBox54", "Edit25", "Edit22", "Edit34", "Edit36", "Edit37",
        // Packaging.
        "ComboBox9", "Edit19", "memo3"};
    n.insert(n.end(), rest.begin(), rest.end());
    // Costing: every cell but the Cost Price row, which is derived.
    for (std::string_view key : costing::CostCells::kRowKeys) {
        if (key == "20") continue;
        for (char col : costing::CostCells::kColumns) n.push_back(costing::CostCells::cellName(col, key));
    }
    return n;
}

// The load order is taken from this array, not from the enum, so a new group is loaded only once
// it is entered here. The size must grow with it: an element without an initialiser has the value
// zero, which is Notes, and would load the notes twice.
constexpr std::array<FieldGroup, 7> kLoadOrder = {FieldGroup::Notes,     FieldGroup::GeneralChoices,
                                                  FieldGroup::AttachedFiles, FieldGroup::Edits,
                                                  FieldGroup::InkTable,  FieldGroup::CostCells,
                                                  FieldGroup::Choices};

std::vector<int> indexesInLoadOrder(bool quote) {
    std::vector<int> indexes;
    for (FieldGroup group : kLoadOrder)
        for (const std::string& name : fieldGroup(group, quote)) {
            const int index = ItemSlot::fieldIndex(name);
            // A misspelt or unknown name stops the building of the whole list, with the name in
            // the message, instead of leaving one field quietly unloaded.
            if (index < 0) throw std::logic_error("no slot field " + name);
            indexes.push_back(index);
        }
    return indexes;
}

}  // namespace

const std::vector<std::string>& storedFieldNames() {
    static const std::vector<std::string> names = buildStoredFieldNames();
    return names;
}

const std::vector<std::string>& slotFlagNames() {
    static const std::vector<std::string> names = {
        "Toggle1",      "Toggle2",      "Toggle3",      "Toggle4",      "Toggle5",      "Toggle6",
        "Toggle7",      "Toggle8",      "Toggle9",      "RadioButton1", "RadioButton2", "RadioButton3",
        "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"};
    return names;
}

// The two tables are filled by position, so a change in the order of SlotKind's members must be
// made in both. The enabled and disabled lists are not mirror images: Edit10 is disabled for both
// kinds, Edit8 for quotes only, Edit9 and Edit11 for jobs only, and no enabled list names any of
// these four.
const SlotKind& slotKind(bool quote) {
    static const SlotKind kQuote{
        true,
        "Quote Costing Details",
        334,
        "efg",
        {"Label52", "ComboBox40", "Label55", "ComboBox42", "Label56", "ComboBox43", "Label58", "Edit26", "Edit26b",
         "Edit26c", "Label59", "Label213", "Label215", "Label57"},
        {"Label3", "ComboBox21", "Edit26d", "Label217", "Label51", "Edit8", "Edit10", "Label216"},
        {"Label52", "Label55", "Label56"},
        {"Label3"},
    };
    static const SlotKind kJob{
        false,
        "Job Costing Details",
        190,
        "c",
        {"Label3", "ComboBox21", "Edit26d", "Label217", "Label51", "Label216"},
        {"Label52", "ComboBox40", "Label55", "ComboBox42", "Label56", "ComboBox43", "Label58", "Edit26", "Edit26b",
         "Edit26c", "Label59", "Label213", "Label215", "Label57", "Edit9", "Edit10", "Edit11"},
        {"Label3"},
        {"Label52", "Label55", "Label56"},
    };
    return quote ? kQuote : kJob;
}

const std::vector<std::string>& fieldGroup(FieldGroup group, bool quote) {
    // The first call builds all eight lists, whichever group it asks for. The cost lists take
    // their letters from slotKind, so a column added to a kind there reaches its group without a
    // change here.
    static const std::vector<std::string> kNotes = notes(), kGeneral = generalChoices(), kFiles = attachedFiles(),
                                          kEdits = edits(), kInks = inkTable(), kChoices = choices(),
                                          kQuoteCells = costCellNames(slotKind(true).costColumns),
                                          kJobCells = costCellNames(slotKind(false).costColumns);
    switch (group) {
        case FieldGroup::Notes: return kNotes;
        case FieldGroup::GeneralChoices: return kGeneral;
        case FieldGroup::AttachedFiles: return kFiles;
        case FieldGroup::Edits: return kEdits;
        case FieldGroup::InkTable: return kInks;
        case FieldGroup::CostCells: return quote ? kQuoteCells : kJobCells;
        case FieldGroup::Choices: return kChoices;
    }
    // Reached only when the argument is a number cast to the enum that matches none of its names.
    throw std::invalid_argument("no such field group");
}

const std::vector<int>& loadedFieldIndexes(bool quote) {
    // Both lists are built on the first call, so an unknown name in either kind fails the call for
    // both. The quote list is 50 positions longer: 75 cost cells against 25.
    static const std::vector<int> kQuote = indexesInLoadOrder(true), kJob = indexesInLoadOrder(false);
    return quote ? kQuote : kJob;
}

// The comparison is exact, including letter case; an empty plate counts as existing work.
bool isNewWork(const std::string& plate) { return plate == "New Plate" || plate == "New Job"; }

bool isBookProduct(const std::string& description) {
    static const std::array<std::string_view, 7> kBooks = {
        "Book (Without Cover)", "Books (Without Cover)", "Magazine", "Magazines", "Booklet", "Booklets",
        "Books, Booklets and Magazines"};
    // Only a whole, exact match counts: "Booklet" is a book product, while "booklet" or "Booklet
    // A5" is not.
    for (std::string_view book : kBooks)
        if (description == book) return true;
    return false;
}

}  // namespace jobs
