/*
 * Builds the tables that say what each line of a job file holds, and answers line numbers from
 * them. The header has one table and the item slots have two, one for quote blocks and one for job
 * blocks, each built from the name lists below on first use and then kept for the rest of the run.
 * Position is the whole meaning: an entry's place in a list is its line, so inserting, removing or
 * swapping a name changes how existing files are read. Lookups answer 0 for a name that is not
 * stored, while a table of the wrong length throws.
 */
#include "jobs/job_file_layout.h"

#include "jobs/item_slot.h"
#include "rtl/text.h"

#include <stdexcept>

namespace jobs {

namespace {

// Lines 1 to 28.
const char* const kHeaderTexts[] = {"Edit11", "Edit14",     "Edit12",     "Edit13", "ComboBox9", "ComboBox5",
                                    "Edit16", "ComboBox4",  "ComboBox7",  "Edit1",  "Edit2",     "Edit3",
                                    "Edit15", "Edit20",     "Edit21",     "Edit4",  "Edit5",     "Edit6",
                                    "Edit23", "ComboBox10", "ComboBox2",  "Edit8",  "ComboBox3", "Edit9",
                                    "Edit10", "Edit50",     "ComboBox11", "Edit60"};

// Lines 29 to 56: the job run, then quote runs 1 to 3, each as printing total, adjustments,
// discount, total shipping, total excluding tax, tax and total.
const char* const kHeaderTotals[] = {"Edit42", "Edit44", "Edit45", "Edit43", "Edit48", "Edit46", "Edit47",  //
                                     "Edit24", "Edit30", "Edit33", "Edit27", "Edit49", "Edit36", "Edit39",  //
                                     "Edit25", "Edit31", "Edit34", "Edit28", "Edit51", "Edit37", "Edit40",  //
                                     "Edit26", "Edit32", "Edit35", "Edit29", "Edit52", "Edit38", "Edit41"};

// Lines 58 to 97: the eight outwork shipping lines, each its company and its costs of the job
// run and of quote runs 1 to 3.
const char* const kShippingLines[8][5] = {
    {"ComboBox1", "Edit7", "Edit61", "Edit65", "Edit69"},   {"ComboBox53", "Edit53", "Edit62", "Edit66", "Edit70"},
    {"ComboBox54", "Edit54", "Edit63", "Edit67", "Edit71"}, {"ComboBox12", "Edit55", "Edit64", "Edit68", "Edit72"},
    {"ComboBox16", "Edit56", "Edit73", "Edit77", "Edit81"}, {"ComboBox15", "Edit57", "Edit74", "Edit78", "Edit82"},
    {"ComboBox14", "Edit58", "Edit75", "Edit79", "Edit83"}, {"ComboBox13", "Edit59", "Edit76", "Edit80", "Edit84"}};

// Lines 98 to 101.
const char* const kHeaderTail[] = {"ComboBox6", "Edit22", "Edit85", "ComboBox18"};

std::vector<HeaderLine> buildHeaderLayout() {
    std::vector<HeaderLine> h;
    for (const char* c : kHeaderTexts) h.push_back({HeaderLineKind::Text, c});
    for (const char* c : kHeaderTotals) h.push_back({HeaderLineKind::Money, c});
    h.push_back({HeaderLineKind::Hash, ""});
    for (const auto& line : kShippingLines) {
        // The first name of a shipping row is its company, stored as plain text; the four after it
        // are costs.
        h.push_back({HeaderLineKind::Text, line[0]});
        for (int k = 1; k < 5; ++k) h.push_back({HeaderLineKind::Money, line[k]});
    }
    for (const char* c : kHeaderTail) h.push_back({HeaderLineKind::Text, c});
    for (int i = 0; i < kReservedHeaderLineCount; ++i) h.push_back({HeaderLineKind::Reserved, ""});
    for (int i = 1; i <= kNotesLineCount; ++i) h.push_back({HeaderLineKind::Notes, "", i});
    h.push_back({HeaderLineKind::MemoEnd, ""});
    for (int s = 1; s <= kSlotCount; ++s) h.push_back({HeaderLineKind::Presence, "", s});
    // This proves the number of lines, not their order: two swapped names would pass.
    if (h.size() != kHeaderLineCount) throw std::logic_error("job file header layout has the wrong length");
    return h;
}

// The block's texts before the cost cells: lines 1 to 221.
std::vector<std::string> leadingFields() {
    // The first eight names stand out of numeric order because the file does. Edit26 is already
    // among them, which is why the later runs go from 20 to 25 and then from 27.
    std::vector<std::string> f = {"Edit3", "Edit1", "Edit26", "Edit4", "Edit7", "Edit6", "Edit5", "Edit2"};
    for (int n = 8; n <= 19; ++n) f.push_back("Edit" + std::to_string(n));
    for (int n = 76; n <= 79; ++n) f.push_back("Edit" + std::to_string(n));
    for (int n = 20; n <= 25; ++n) f.push_back("Edit" + std::to_string(n));
    for (int n = 27; n <= 37; ++n) f.push_back("Edit" + std::to_string(n));
    for (int r = 1; r <= 12; ++r) f.push_back("Ink" + std::to_string(r) + "_15");
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 14; ++c) f.push_back("Ink" + std::to_string(r) + "_" + std::to_string(c));
    return f;
}

// The 23 cost rows stored per column, in file order.
const char* const kStoredCostRows[] = {"1",  "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11", "12",
                                       "13", "13a", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "14"};

// The 59 choices after the cost cells; ComboBox10 stands twice.
const char* const kChoiceFields[] = {
    "ComboBox41", "ComboBox1",  "ComboBox31", "ComboBox35", "ComboBox5",  "ComboBox23", "ComboBox3",  "ComboBox29",
    "ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43", "ComboBox2",  "ComboBox28", "ComboBox20", "ComboBox22",
    "ComboBox8",  "ComboBox9",  "ComboBox10", "ComboBox7",  "ComboBox32", "ComboBox33", "ComboBox34", "Combobox4",
    "Combobox16", "Combobox17", "Combobox18", "Combobox36", "Combobox37", "Combobox38", "Combobox39", "ComboBox44",
    "ComboBox45", "ComboBox26", "ComboBox27", "ComboBox6",  "ComboBox19", "ComboBox11", "ComboBox24", "ComboBox25",
    "ComboBox12", "ComboBox14", "ComboBox13", "ComboBox15", "ComboBox30", "ComboBox47", "ComboBox46", "ComboBox49",
    "ComboBox48", "ComboBox50", "ComboBox51", "ComboBox52", "ComboBox10", "ComboBox53", "ComboBox54", "ComboBox55",
    "ComboBox56", "ComboBox57", "ComboBox58"};

// The 41 texts after the slot flags.
const char* const kTrailingFields[] = {
    "Edit158",    "ComboBox61", "Edit_e15",   "Edit_f15",   "Edit_g15",   "Edit_c15",   "ComboBox59",
    "ComboBox60", "ComboBox62", "memo1",      "memo2",      "memo3",      "memo4",      "memo5",
    "memo6",      "memo7",      "ComboBox64", "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68",
    "ComboBox69", "Label184",   "Label185",   "Label186",   "Label187",   "Label188",   "ComboBox71",
    "ComboBox70", "Edit38",     "Edit_e14m",  "Edit_f14m",  "Edit_g14m",  "Edit_c14m",  "Edit26b",
    "Edit26c",    "Edit26d",    "Edit171",    "Edit172",    "Edit173",    "Edit174"};

// Turns a name into the index that readers and writers use, so that a misspelt name stops the
// build of the table instead of giving a line that points nowhere.
BlockLine textLine(const std::string& field) {
    const int i = ItemSlot::fieldIndex(field);
    if (i < 0) throw std::logic_error("job file block names an unknown slot field " + field);
    return {BlockLineKind::Text, i};
}

std::vector<BlockLine> buildBlockLayout(bool quote) {
    std::vector<BlockLine> b;
    for (const std::string& f : leadingFields()) b.push_back(textLine(f));
    for (char column : std::string(quote ? "efg" : "c"))
        for (const char* row : kStoredCostRows) b.push_back(textLine(std::string("Edit_") + column + row));
    for (const char* f : kChoiceFields) b.push_back(textLine(f));
    b.push_back({BlockLineKind::Coverage, -1});
    for (int k = 0; k < kSlotFlagCount; ++k) b.push_back({BlockLineKind::Flag, k});
    for (const char* f : kTrailingFields) b.push_back(textLine(f));
    for (int k = 0; k < kSlotReservedLineCount; ++k) b.push_back({BlockLineKind::Reserved, -1});
    const std::size_t expected = quote ? kQuoteBlockLineCount : kJobBlockLineCount;
    // The length also depends on kSlotFlagCount: the other parts of a quote block add up to 400
    // lines, so the check holds for 17 flags and no other number.
    if (b.size() != expected) throw std::logic_error("job file block layout has the wrong length");
    return b;
}

}  // namespace

const std::vector<HeaderLine>& headerLayout() {
    static const std::vector<HeaderLine> layout = buildHeaderLayout();
    return layout;
}

int headerLineOf(std::string_view control) {
    const std::string wanted = rtl::UpperCase(std::string(control));
    const std::vector<HeaderLine>& h = headerLayout();
    for (std::size_t i = 0; i < h.size(); ++i)
        if (!h[i].control.empty() && rtl::UpperCase(h[i].control) == wanted) return static_cast<int>(i) + 1;
    return 0;
}

int presenceLine(int slotNumber) {
    // A wrong slot number throws here, because the sum below would otherwise point into the notes
    // or the item blocks.
    if (slotNumber < 1 || slotNumber > kSlotCount) throw std::out_of_range("slot number outside 1 to 12");
    return kFirstPresenceLine + slotNumber - 1;
}

// Blocks of one kind stand back to back, so the item number within the kind sets the offset: the
// second quote item starts at 241 + 417 = 658, the second job item at 2743 + 371 = 3114.
int blockStartLine(int slotNumber) {
    const int item = itemNumber(slotNumber);
    return isQuoteSlot(slotNumber) ? kFirstQuoteBlockLine + kQuoteBlockLineCount * (item - 1)
                                   : kFirstJobBlockLine + kJobBlockLineCount * (item - 1);
}

int blockLineCount(int slotNumber) { return isQuoteSlot(slotNumber) ? kQuoteBlockLineCount : kJobBlockLineCount; }

const std::vector<BlockLine>& blockLayout(bool quote) {
    // Both tables are built at the first call, whichever kind is asked for. The references handed
    // out stay valid while the program runs.
    static const std::vector<BlockLine> quoteLayout = buildBlockLayout(true);
    static const std::vector<BlockLine> jobLayout = buildBlockLayout(false);
    return quote ? quoteLayout : jobLayout;
}

int blockLineOf(bool quote, std::string_view field) {
    const int index = ItemSlot::fieldIndex(field);
    if (index < 0) return 0;
    const std::vector<BlockLine>& b = blockLayout(quote);
    for (std::size_t i = b.size(); i-- > 0;)
        if (b[i].kind == BlockLineKind::Text && b[i].index == index) return static_cast<int>(i) + 1;
    return 0;
}

int fileLineOf(int slotNumber, std::string_view field) {
    const int line = blockLineOf(isQuoteSlot(slotNumber), field);
    return line == 0 ? 0 : blockStartLine(slotNumber) + line - 1;
}

}  // namespace jobs
