#include "jobs/item_fields.h"

#include "costing/item_cells.h"
#include "jobs/item_slot.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace jobs {

namespace {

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
    append(n, numbered("Edit", 20, 25));
    append(n, numbered("Edit", 27, 38));
    append(n, numbered("Edit", 171, 174));
    return n;
}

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
    append(n, numbered("ComboBox", 53, 62));
    n.push_back("ComboBox71");
    n.push_back("ComboBox70");
    return n;
}

constexpr std::array<FieldGroup, 7> kLoadOrder = {FieldGroup::Notes,     FieldGroup::GeneralChoices,
                                                  FieldGroup::AttachedFiles, FieldGroup::Edits,
                                                  FieldGroup::InkTable,  FieldGroup::CostCells,
                                                  FieldGroup::Choices};

std::vector<int> indexesInLoadOrder(bool quote) {
    std::vector<int> indexes;
    for (FieldGroup group : kLoadOrder)
        for (const std::string& name : fieldGroup(group, quote)) {
            const int index = ItemSlot::fieldIndex(name);
            if (index < 0) throw std::logic_error("no slot field " + name);
            indexes.push_back(index);
        }
    return indexes;
}

}  // namespace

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
    throw std::invalid_argument("no such field group");
}

const std::vector<int>& loadedFieldIndexes(bool quote) {
    static const std::vector<int> kQuote = indexesInLoadOrder(true), kJob = indexesInLoadOrder(false);
    return quote ? kQuote : kJob;
}

bool isNewWork(const std::string& plate) { return plate == "New Plate" || plate == "New Job"; }

bool isBookProduct(const std::string& description) {
    static const std::array<std::string_view, 7> kBooks = {
        "Book (Without Cover)", "Books (Without Cover)", "Magazine", "Magazines", "Booklet", "Booklets",
        "Books, Booklets and Magazines"};
    for (std::string_view book : kBooks)
        if (description == book) return true;
    return false;
}

}  // namespace jobs
