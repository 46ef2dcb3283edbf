#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Where everything stands in a job file ("*.pjf"). The file has no signature, version or end
// marker: the number of a line alone says what it holds, so every reader and writer of job files,
// and every scan that reads single lines of them, takes its line numbers from here. Line numbers
// are 1-based, as the shop's documentation counts them.
namespace jobs {

constexpr int kJobFileLineCount = 4968;
constexpr int kHeaderLineCount = 240;
constexpr int kQuoteBlockLineCount = 417;
constexpr int kJobBlockLineCount = 371;
constexpr int kFirstQuoteBlockLine = 241;
constexpr int kFirstJobBlockLine = 2743;

constexpr int kHashLine = 57;
constexpr int kFirstReservedHeaderLine = 102;
constexpr int kReservedHeaderLineCount = 96;
constexpr int kFirstNotesLine = 198;
constexpr int kNotesLineCount = 30;
constexpr int kMemoEndLine = 228;
constexpr int kFirstPresenceLine = 229;
constexpr int kSlotReservedLineCount = 9;

// The header: lines 1 to 240.
enum class HeaderLineKind {
    Text,      // a control's text, unchanged
    Money,     // a control's text written as money text
    Hash,      // "#"
    Reserved,  // empty
    Notes,     // one line of the "Extra Instructions:" box
    MemoEnd,   // "memoend"
    Presence,  // "TRUE" or "FALSE": the slot's include box
};

struct HeaderLine {
    HeaderLineKind kind;
    // The job window's control for Text and Money lines, else "".
    std::string control;
    // The notes line (1 to 30) or the slot number (1 to 12), else 0.
    int index = 0;
};

// Element i describes file line i + 1.
const std::vector<HeaderLine>& headerLayout();
// The header line of a job window control (letter case ignored); 0 when the header has none.
int headerLineOf(std::string_view control);
// The presence line of a slot.
int presenceLine(int slotNumber);

// The item-slot blocks: quote block s at 241 + 417(s-1), job block s at 2743 + 371(s-1).
enum class BlockLineKind {
    Text,      // an item slot text field
    Coverage,  // the average coverage (SpinEdit1), a whole number
    Flag,      // a slot flag, "TRUE" or "FALSE"
    Reserved,  // "FALSE"
};

struct BlockLine {
    BlockLineKind kind;
    // ItemSlot field index for Text, flag index for Flag, else -1.
    int index = -1;
};

int blockStartLine(int slotNumber);
int blockLineCount(int slotNumber);
// Element i describes block line i + 1 of a quote or a job block.
const std::vector<BlockLine>& blockLayout(bool quote);
// The block line of a slot field (letter case ignored) in a quote or a job block; ComboBox10,
// stored twice, answers its second place, the one readers keep. 0 when the kind does not store
// the field.
int blockLineOf(bool quote, std::string_view field);
// The file line of a slot field of that slot; 0 when its kind does not store the field.
int fileLineOf(int slotNumber, std::string_view field);

}  // namespace jobs
