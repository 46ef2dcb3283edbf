/*
 * Computes new list bytes for folder renames, moves, status changes and removals, without touching
 * a file. The functions that take a JobListFile each pass a decision to rewriteRecords, which
 * walks the list once and keeps, drops or rewrites each record. removeWipRecords has its own loop,
 * because it starts from raw bytes and its records have eight lines. Both paths join their pieces
 * through appendAfterGap, so that removing a record cannot alter the line after it.
 */
#include "jobs/job_list_rewrite.h"

#include "jobs/job_list_index.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <array>
#include <cstddef>
#include <optional>

namespace jobs {
namespace {

constexpr std::size_t kLines = JobListFile::kRecordLines;
constexpr std::size_t kWipLines = 8;

enum class Action { Keep, Drop, Rewrite };

// Appends bytes that follow a left-out or rewritten record. A line that begins with LF can follow
// only a CR LF; after a lone CR that LF would join the line end and leave the value, so the CR
// gets its LF first (the same line end by the line rule).
void appendAfterGap(std::string& out, std::string_view bytes) {
    // With out ending in "A\r" and bytes "\nB", plain joining would read as the lines A and B; the
    // added LF keeps the second value as "\nB".
    if (!out.empty() && out.back() == '\r' && !bytes.empty() && bytes.front() == '\n') out += '\n';
    out.append(bytes);
}

// The lines a Rewrite replaces; the others are written with their own values.
using Lines = std::array<std::optional<std::string>, kLines>;

// One pass over the records. decide sees each complete record and, for Rewrite, sets the lines
// that change. Kept records are copied as they stand, in runs.
template <class Decide>
std::string rewriteRecords(const JobListFile& list, Decide&& decide) {
    const std::string_view bytes = list.bytes();
    std::string out;
    out.reserve(bytes.size() + 64);
    std::size_t runBegin = 0, runEnd = 0;
    Lines lines;
    list.forEachRecord([&](const JobListFile::Record& r) {
        const Action action = r.complete() ? decide(r, lines) : Action::Keep;
        if (action == Action::Keep) {
            // Keeping a record only extends the pending run; its bytes are copied at the next
            // change or after the walk.
            runEnd = r.end;
            return true;
        }
        // With records of 100 bytes and the third one changed, bytes 0 to 199 are copied in one
        // piece and the next run starts at 300.
        appendAfterGap(out, bytes.substr(runBegin, runEnd - runBegin));
        runBegin = runEnd = r.end;
        for (std::size_t i = 0; i < kLines; ++i) {
            if (action == Action::Rewrite) {
                // An unset entry keeps the old value, while a set but empty string writes an empty
                // line.
                appendAfterGap(out, lines[i] ? std::string_view(*lines[i]) : r.lines[i]);
                out.append("\r\n");
            }
            // lines is shared by all records, so it is cleared here or a replacement would leak
            // into the next rewritten record.
            lines[i].reset();
        }
        return true;
    });
    appendAfterGap(out, bytes.substr(runBegin, runEnd - runBegin));
    return out;
}

// The cast keeps bytes from 0x80 up from turning negative where char is signed and so counting as
// blank.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string_view storedFileName(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// The parts are views into line10 and must not outlive it. "p||A||B" gives folder "A||B"; "p||"
// and "p" both give an empty folder, told apart by separated.
RecordFolder recordFolderOf(std::string_view line10) {
    const std::size_t bars = line10.find("||");
    if (bars == std::string_view::npos) return {line10, {}, false};
    return {line10.substr(0, bars), line10.substr(bars + 2), true};
}

bool recordInFolder(std::string_view line10, std::string_view folder) {
    const std::string_view own = recordFolderOf(line10).folder;
    return own == folder || (own.empty() && folder == kCurrentFolder);
}

std::string renameFolderRecords(const JobListFile& list, std::string_view oldName, std::string_view newName) {
    return rewriteRecords(list, [&](const JobListFile::Record& r, Lines& lines) {
        const RecordFolder f = recordFolderOf(r.lines[kLines - 1]);
        // An empty oldName matches only lines that hold "||", so a line without a folder part is
        // left alone.
        if (f.folder != oldName || (oldName.empty() && !f.separated)) return Action::Keep;
        lines[kLines - 1] = std::string(f.path) + "||" + std::string(newName);
        return Action::Rewrite;
    });
}

std::string moveRecords(const JobListFile& list, std::string_view source, const FileNames& files,
                        std::string_view target, std::size_t* moved) {
    std::size_t count = 0;
    std::string out = rewriteRecords(list, [&](const JobListFile::Record& r, Lines& lines) {
        const std::string_view line10 = r.lines[kLines - 1];
        // Through recordInFolder, a record that names no folder can be moved out of
        // kCurrentFolder: its line "p" becomes "p||" plus the target.
        if (!recordInFolder(line10, source)) return Action::Keep;
        const RecordFolder f = recordFolderOf(line10);
        if (!files.contains(storedFileName(f.path))) return Action::Keep;
        lines[kLines - 1] = std::string(f.path) + "||" + std::string(target);
        ++count;
        return Action::Rewrite;
    });
    if (moved) *moved = count;
    return out;
}

std::string setRecordStatus(const JobListFile& list, std::string_view fileName, std::string_view statusLine) {
    return rewriteRecords(list, [&](const JobListFile::Record& r, Lines& lines) {
        const std::string_view line10 = r.lines[kLines - 1];
        // Looking at the two end characters is enough to tell whether trimming would change the
        // line.
        const bool untrimmed = !line10.empty() && (isBlank(line10.front()) || isBlank(line10.back()));
        const std::string_view trimmed = untrimmed ? rtl::TrimView(line10) : line10;
        const RecordFolder f = recordFolderOf(trimmed);
        // An empty fileName matches nothing; otherwise it would match a path that ends in a
        // separator.
        const bool ours = f.separated && !fileName.empty() && storedFileName(f.path) == fileName;
        if (!ours && !untrimmed) return Action::Keep;
        lines[kLines - 1] = std::string(trimmed);
        if (ours) lines[kLines - 2] = std::string(statusLine);
        return Action::Rewrite;
    });
}

std::string removeRecordsOfFiles(const JobListFile& list, const FileNames& files, std::size_t* removed) {
    std::size_t count = 0;
    std::string out = rewriteRecords(list, [&](const JobListFile::Record& r, Lines&) {
        const RecordFolder f = recordFolderOf(r.lines[kLines - 1]);
        if (!files.contains(storedFileName(f.path))) return Action::Keep;
        ++count;
        return Action::Drop;
    });
    if (removed) *removed = count;
    return out;
}

std::string removeFolderRecords(const JobListFile& list, std::string_view folder,
                                std::vector<std::string>* removedPaths) {
    return rewriteRecords(list, [&](const JobListFile::Record& r, Lines&) {
        const RecordFolder f = recordFolderOf(r.lines[kLines - 1]);
        if (!f.separated || f.folder != folder) return Action::Keep;
        // The paths are copied into strings and appended; entries already in the vector stay.
        if (removedPaths) removedPaths->emplace_back(f.path);
        return Action::Drop;
    });
}

std::string removeWipRecords(std::string_view bytes, const FileNames& files, std::size_t* removed) {
    std::string text(bytes);
    rtl::cutAtEndOfFile(text);
    const std::string_view all(text);
    std::string out;
    out.reserve(all.size());
    std::size_t pos = 0, count = 0;
    while (pos < all.size()) {
        const std::size_t begin = pos;
        std::size_t lines = 0;
        std::string_view first;
        while (lines < kWipLines && pos < all.size()) {
            const std::string_view line = rtl::nextDataLine(all, pos);
            if (lines++ == 0) first = line;
        }
        // A short last group is kept whatever its first line names: 20 lines make groups of 8, 8
        // and 4, and the last 4 are copied.
        if (lines == kWipLines && files.contains(storedFileName(first))) {
            ++count;
            continue;
        }
        appendAfterGap(out, all.substr(begin, pos - begin));
    }
    if (removed) *removed = count;
    // With nothing removed the caller gets the input back whole, including what cutAtEndOfFile
    // took off the working copy.
    return count == 0 ? std::string(bytes) : out;
}

}  // namespace jobs
