#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Data files are read and written byte for byte, with the system's line rule: a line ends at CR,
// an LF right after the CR belongs to the line end, any other LF stays inside the line, and
// Ctrl-Z (byte 26) ends the file. Every error throws EInOutError with a message naming the path.
namespace rtl {

// The line rule over bytes in memory, for every reader of data files: the line that starts at pos,
// without its end; pos moves past the end (the CR and an LF right after it). crLf, when given,
// learns whether the line ended in CR LF. The bytes must already be cut at their Ctrl-Z.
inline std::string_view nextDataLine(std::string_view bytes, std::size_t& pos, bool* crLf = nullptr) {
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    const void* cr = std::memchr(data + pos, '\r', size - pos);
    const std::size_t end = cr ? std::size_t(static_cast<const char*>(cr) - data) : size;
    const std::string_view line(data + pos, end - pos);
    const bool lf = end + 1 < size && data[end + 1] == '\n';
    if (crLf) *crLf = lf;
    pos = end + (end < size) + lf;
    return line;
}

// Cuts bytes at their first Ctrl-Z (byte 26), which ends a data file for every reader.
void cutAtEndOfFile(std::string& bytes);

class TextFileReader {
public:
    // Reads the whole file at once; throws EInOutError when it cannot be opened or read.
    explicit TextFileReader(const std::string& path);
    // A reader over bytes already in memory, for parsers fed from elsewhere.
    static TextFileReader fromContent(std::string bytes);

    // The next line without its end. Past the end of the file every call returns "".
    std::string readLine();
    // Moves past the next line as readLine does, without copying it.
    void skipLine();
    // skipLine count times.
    void skipLines(int count);
    // True once nothing is left to read: after the last line, or at a Ctrl-Z.
    bool eof() const { return pos_ >= data_.size(); }
    const std::string& path() const { return path_; }

private:
    TextFileReader() = default;
    void setContent(std::string bytes);

    std::string path_;
    std::string data_;
    std::size_t pos_ = 0;
};

class TextFileWriter {
public:
    enum class Mode {
        Rewrite,  // creates the file or empties it
        Append,   // creates the file or appends, overwriting a Ctrl-Z in its last 128 bytes
    };

    explicit TextFileWriter(const std::string& path, Mode mode = Mode::Rewrite);
    // Closes the file; an error at that point is lost, so callers that must know call close().
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Large texts go to the system at once, without a copy into the buffer.
    void write(std::string_view text);
    // The text followed by CR LF.
    void writeLine(std::string_view text = {});
    // Hands the buffered bytes to the system.
    void flush();
    // Flushes and waits until the bytes are on the disk.
    void sync();
    void close();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    std::string buffer_;
};

// Replaces the file at path with what fill writes, atomically: the new content goes to a scratch
// file beside it, is synced to disk and renamed over the old file, which keeps its permissions.
// A file this user may not write is refused with EInOutError, as rewriting it in place would be.
// When fill or any step throws, the scratch file is removed, the old file is left as it was and
// the exception goes on to the caller.
void atomicRewrite(const std::string& path, const std::function<void(TextFileWriter&)>& fill);

// Creates path with content in one step, only if nothing exists there: false when it exists.
// Any other failure (no such folder, no permission) throws EInOutError.
bool createExclusive(const std::string& path, const std::string& content);

// Creates an empty file with a name no one else holds, folder/<prefix><unique><extension>, and
// returns its path (an empty folder means the current one). The extension is given with or
// without its ".".
std::string uniqueScratchFile(const std::string& folder, const std::string& prefix, const std::string& extension);

// atomicRewrite and createExclusive write through a scratch file beside the target, named
// <file>.~<process>-<counter>. True for a file name (not a path) that ends in that form.
bool isScratchFileName(std::string_view name);

// Removes from folder (not from its subfolders) every regular file whose name isScratchFileName
// accepts and whose last write lies more than maxAgeMs before the program's clock: what a writer
// killed between creating such a file and renaming it left behind. Names are judged from one
// listing of the folder; only the matching files are looked at. Process ids play no part, since
// other hosts sharing the folder reuse them. Returns how many files were removed; a folder that
// cannot be listed, or a file that cannot be removed, is passed over. Never throws.
int removeStaleScratchFiles(const std::string& folder, std::int64_t maxAgeMs);

std::string readWholeFile(const std::string& path);
// Replaces the file with exactly these bytes, atomically as atomicRewrite does.
void writeWholeFile(const std::string& path, const std::string& bytes);
// Every line of the file by the line rule; a final line end does not add an empty line.
std::vector<std::string> readAllLines(const std::string& path);

}  // namespace rtl
