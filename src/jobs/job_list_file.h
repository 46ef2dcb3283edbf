#pragma once

#include "rtl/text_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// joblist3.dat read once into memory and walked in ten-line records by the data-file line rule
// (a line ends at CR, an LF right after it belongs to the line end, a Ctrl-Z ends the file),
// without copying a line. The list grows with every job a shop ever saved, so the save, the number
// checks and the invoice check each walk its bytes instead of splitting it into lines.
namespace jobs {

class JobListFile {
public:
    static constexpr std::size_t kRecordLines = 10;

    // One group of ten lines, or fewer at the end of a list cut off inside its last record.
    struct Record {
        std::array<std::string_view, kRecordLines> lines{};
        std::size_t count = 0;          // lines present, 1 to 10
        std::size_t begin = 0;          // offset of the first line
        std::size_t lastLineBegin = 0;  // offset of line 10 (valid when count == 10)
        std::size_t end = 0;            // offset past the last line's end
        // Every line of the record ends in CR LF: its bytes are exactly what the list's writer makes
        // of its lines, so a rewrite may copy them as they stand.
        bool crLfEnds = true;
        bool complete() const { return count == kRecordLines; }
    };

    // The list of the data folder; a missing file reads as an empty list.
    static JobListFile read();
    // The list of the data folder; a missing file throws EInOutError as any unreadable one does.
    static JobListFile readExisting();
    explicit JobListFile(std::string bytes);

    // Calls visit(const Record&) for each record in file order while it returns true.
    template <class Visit>
    void forEachRecord(Visit&& visit) const {
        Record record;
        std::size_t pos = 0;
        while (pos < bytes_.size()) {
            record = Record{};
            record.begin = pos;
            while (record.count < kRecordLines && pos < bytes_.size()) {
                if (record.count == kRecordLines - 1) record.lastLineBegin = pos;
                bool crLf = false;
                record.lines[record.count++] = rtl::nextDataLine(bytes_, pos, &crLf);
                record.crLfEnds = record.crLfEnds && crLf;
            }
            record.end = pos;
            if (!visit(static_cast<const Record&>(record))) return;
        }
    }

    const std::string& bytes() const { return bytes_; }

    // The complete records whose line 10 names fileName (recordFileNameOf), found by searching the
    // bytes for the name rather than walking every line, and the number of lines in the list. Only
    // for a list whose every line ends in CR LF (as the list's writer leaves it; then every CR ends
    // a line) and a name without '|', CR or LF: otherwise nothing, and the caller walks the records.
    struct FileRecords {
        struct Span {
            std::size_t begin;          // the record's first line
            std::size_t lastLineBegin;  // its line 10
        };
        std::vector<Span> records;
        std::size_t lines = 0;
    };
    std::optional<FileRecords> findFileRecords(std::string_view fileName) const;

private:
    std::string bytes_;
};

// JobListFile::findFileRecords over bytes as they were read, not yet cut at a Ctrl-Z: nothing when
// they hold one.
std::optional<JobListFile::FileRecords> findFileRecordsIn(std::string_view bytes, std::string_view fileName);

// The file-name part of the path in a record's line 10 (the part before its first "||").
std::string_view recordFileNameOf(std::string_view line10);

}  // namespace jobs
