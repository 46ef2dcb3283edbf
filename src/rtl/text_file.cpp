#include "rtl/text_file.h"
#include "rtl/folder_sync.h"
#include "rtl/scratch_names.h"

#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace rtl {

namespace {

constexpr char kEndOfFile = 26;
constexpr std::size_t kWriteBuffer = 64 * 1024;
constexpr off_t kCtrlZWindow = 128;

[[noreturn]] void throwFileError(const std::string& what, const std::string& path, int error) {
    throw EInOutError(what + " \"" + path + "\": " + std::strerror(error));
}

int openOrThrow(const std::string& path, int flags, const char* what) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throwFileError(what, path, errno);
    return fd;
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) throwFileError("Cannot write file", path, errno);
        data += done;
        size -= std::size_t(done);
    }
}

// An appended line must not land behind a Ctrl-Z, where no reader would see it.
void cutCtrlZTail(int fd, const std::string& path) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return;
    const off_t start = size > kCtrlZWindow ? size - kCtrlZWindow : 0;
    char tail[kCtrlZWindow];
    const ssize_t got = ::pread(fd, tail, std::size_t(size - start), start);
    if (got < 0) throwFileError("Cannot read file", path, errno);
    const void* mark = std::memchr(tail, kEndOfFile, std::size_t(got));
    if (mark && ::ftruncate(fd, start + (static_cast<const char*>(mark) - tail)) != 0)
        throwFileError("Cannot write file", path, errno);
}

// Process id and a counter make names unique within this host; the exclusive create settles any
// clash with another host or with a file left behind by an earlier run. isScratchFileName knows
// this form.
std::string nextUniqueTag() {
    static std::atomic<unsigned> counter{0};
    return std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// What the scratch file of a rewrite or an exclusive create adds to its target's name, before the
// unique tag.
constexpr std::string_view kScratchMark = ".~";

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The offset of local wall time from UTC now, in milliseconds.
std::int64_t localOffsetMs() {
    const time_t now = ::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return std::int64_t(local.tm_gmtoff) * 1000;
}

std::string createUniqueFile(const std::string& stem, const std::string& suffix) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = stem + nextUniqueTag() + suffix;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST && errno != EINTR) throwFileError("Cannot create file", candidate, errno);
    }
    throw EInOutError("Cannot create a scratch file beside \"" + stem + "\"");
}

void keepPermissions(const std::string& original, const std::string& replacement) {
    struct stat st {};
    if (::stat(original.c_str(), &st) == 0) ::chmod(replacement.c_str(), st.st_mode & 07777);
}

thread_local FolderSyncBatch* openBatch = nullptr;

}  // namespace

void syncFolder(const std::string& folder) {
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

TextFileReader::TextFileReader(const std::string& path) : path_(path) { setContent(readWholeFile(path)); }

TextFileReader TextFileReader::fromContent(std::string bytes) {
    cutAtEndOfFile(bytes);
    TextFileReader reader;
    reader.data_ = std::move(bytes);
    return reader;
}

void cutAtEndOfFile(std::string& bytes) {
    const std::size_t end = bytes.find(kEndOfFile);
    if (end != std::string::npos) bytes.resize(end);
}

void TextFileReader::setContent(std::string bytes) {
    cutAtEndOfFile(bytes);
    data_ = std::move(bytes);
    pos_ = 0;
}

std::string TextFileReader::readLine() {
    if (eof()) return {};
    return std::string(nextDataLine(data_, pos_));
}

void TextFileReader::skipLine() {
    if (!eof()) nextDataLine(data_, pos_);
}

#ifdef __SSE2__
namespace {

// The bits set in a 16-bit mask, by table: without the processor's own count the library's is a
// call per block.
unsigned bitsSet(unsigned mask16) {
    static constexpr auto kByte = [] {
        std::array<unsigned char, 256> bits{};
        for (unsigned i = 1; i < 256; ++i) bits[i] = static_cast<unsigned char>(bits[i / 2] + (i & 1));
        return bits;
    }();
    return unsigned{kByte[mask16 & 0xFF]} + kByte[mask16 >> 8];
}

}  // namespace
#endif

// Only the CRs matter (an LF belongs to a line end only right after its CR), so the skip counts
// CRs sixteen bytes at a time up to the block that holds the last one wanted. The scans of job
// files skip thousands of short lines in each file, where a search per line costs most.
void TextFileReader::skipLines(int count) {
    if (count <= 0 || eof()) return;
    const char* data = data_.data();
    const std::size_t size = data_.size();
    std::size_t pos = pos_;
    auto left = static_cast<unsigned>(count);
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    while (left > 0 && pos + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
        const unsigned crs = bitsSet(found);
        if (crs < left) {
            left -= crs;
            pos += 16;
            continue;
        }
        for (unsigned k = 1; k < left; ++k) found &= found - 1;
        pos += static_cast<std::size_t>(std::countr_zero(found)) + 1;
        left = 0;
    }
#endif
    for (; left > 0 && pos < size; --left) {
        const void* end = std::memchr(data + pos, '\r', size - pos);
        pos = end ? std::size_t(static_cast<const char*>(end) - data) + 1 : size;
    }
    if (left == 0 && pos < size && data[pos] == '\n') ++pos;
    pos_ = pos;
}

TextFileWriter::TextFileWriter(const std::string& path, Mode mode) : path_(path) {
    if (mode == Mode::Append) {
        fd_ = openOrThrow(path, O_RDWR | O_CREAT, "Cannot open file");
        try {
            cutCtrlZTail(fd_, path);
        } catch (...) {
            ::close(fd_);
            throw;
        }
        ::lseek(fd_, 0, SEEK_END);
    } else {
        fd_ = openOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC, "Cannot create file");
    }
}

TextFileWriter::~TextFileWriter() {
    try {
        close();
    } catch (const EInOutError&) {}
}

void TextFileWriter::write(std::string_view text) {
    if (fd_ < 0) throw EInOutError("File not open: \"" + path_ + "\"");
    if (text.size() >= kWriteBuffer) {
        flush();
        writeAll(fd_, text, path_);
        return;
    }
    buffer_ += text;
    if (buffer_.size() >= kWriteBuffer) flush();
}

void TextFileWriter::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

void TextFileWriter::flush() {
    if (fd_ < 0 || buffer_.empty()) return;
    std::string pending;
    pending.swap(buffer_);
    writeAll(fd_, pending, path_);
    // The buffer keeps its room for the next bytes.
    pending.clear();
    buffer_.swap(pending);
}

void TextFileWriter::sync() {
    flush();
    if (fd_ >= 0 && ::fsync(fd_) != 0) throwFileError("Cannot write file", path_, errno);
}

void TextFileWriter::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    try {
        flush();
    } catch (...) {
        ::close(fd);
        fd_ = -1;
        throw;
    }
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throwFileError("Cannot write file", path_, errno);
}

void atomicRewrite(const std::string& path, const std::function<void(TextFileWriter&)>& fill) {
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) throwFileError("Cannot write file", path, errno);
    const std::string scratch = createUniqueFile(path + std::string(kScratchMark), "");
    try {
        TextFileWriter writer(scratch);
        fill(writer);
        writer.sync();
        writer.close();
        keepPermissions(path, scratch);
        if (::rename(scratch.c_str(), path.c_str()) != 0) throwFileError("Cannot replace file", path, errno);
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    const std::string folder = ExtractFilePath(path);
    if (FolderSyncBatch* batch = FolderSyncBatch::open())
        batch->note(folder);
    else
        syncFolder(folder);
}

FolderSyncBatch::FolderSyncBatch() : outer_(openBatch) { openBatch = this; }

FolderSyncBatch* FolderSyncBatch::open() { return openBatch; }

FolderSyncBatch::~FolderSyncBatch() {
    openBatch = outer_;
    for (const std::string& folder : folders_) {
        if (outer_)
            outer_->note(folder);
        else
            syncFolder(folder);
    }
}

void FolderSyncBatch::note(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
}

int longestRewritableName(const std::string& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // The mark, a process id of up to 7 digits, "-" and a counter of up to 10.
    constexpr int kScratchTail = static_cast<int>(kScratchMark.size()) + 7 + 1 + 10;
    return static_cast<int>(limit > 0 ? limit : 255) - kScratchTail;
}

namespace {

// The file is created empty and filled afterwards: a writer that dies in between leaves the name
// taken by an empty or half-written file. Used only where the file system cannot link.
bool createExclusiveInPlace(const std::string& path, const std::string& content) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == EEXIST || errno == EISDIR)) return false;
    if (fd < 0) throwFileError("Cannot create file", path, errno);
    try {
        writeAll(fd, content, path);
    } catch (...) {
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    ::close(fd);
    return true;
}

bool cannotLink(int error) { return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV; }

}  // namespace

// The content goes to a scratch file first, which is then linked to path: link fails when path
// exists, so the name is taken in one step and only ever by a file holding all of its content,
// even when the writer dies half-way (a lock file that is empty or cut short would be held by no
// one and could not be broken as a lock).
bool createExclusive(const std::string& path, const std::string& content) {
    const std::string scratch = createUniqueFile(path + std::string(kScratchMark), "");
    int error = 0;
    try {
        const int fd = openOrThrow(scratch, O_WRONLY, "Cannot write file");
        try {
            writeAll(fd, content, scratch);
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
        if (::link(scratch.c_str(), path.c_str()) != 0) error = errno;
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    ::unlink(scratch.c_str());
    if (error == 0) return true;
    if (error == EEXIST) return false;
    if (cannotLink(error)) return createExclusiveInPlace(path, content);
    throwFileError("Cannot create file", path, error);
}

std::string uniqueScratchFile(const std::string& folder, const std::string& prefix, const std::string& extension) {
    const std::string dot = extension.empty() || extension[0] == '.' ? "" : ".";
    const std::string where = folder.empty() ? folder : IncludeTrailingPathDelimiter(folder);
    return createUniqueFile(where + prefix, dot + extension);
}

bool isScratchFileName(std::string_view name) {
    const std::size_t mark = name.rfind(kScratchMark);
    if (mark == std::string_view::npos) return false;
    const std::string_view tag = name.substr(mark + kScratchMark.size());
    const std::size_t dash = tag.find('-');
    return dash != std::string_view::npos && allDigits(tag.substr(0, dash)) && allDigits(tag.substr(dash + 1));
}

// The program's clock answers local time: it is turned to UTC with the offset in force now and
// compared with the file's UTC stamp, so a change to or from summer time since the write cannot
// make a live writer's file look an hour older.
int removeStaleScratchFiles(const std::string& folder, std::int64_t maxAgeMs) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    const int fd = ::dirfd(dir);
    const std::int64_t nowUtcMs = clock().nowMs() - localOffsetMs();
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_DIR || !isScratchFileName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        const std::int64_t writtenUtcMs = std::int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
        if (nowUtcMs - writtenUtcMs > maxAgeMs) stale.emplace_back(entry->d_name);
    }
    int removed = 0;
    for (const std::string& name : stale)
        if (::unlinkat(fd, name.c_str(), 0) == 0) ++removed;
    ::closedir(dir);
    return removed;
}

std::string readWholeFile(const std::string& path) {
    const int fd = openOrThrow(path, O_RDONLY, "Cannot open file");
    std::string bytes;
    // The size is only a hint (the file may change while it is read): it saves the copies of a
    // growing buffer on the large job lists.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(std::size_t(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throwFileError("Cannot read file", path, error);
        }
        if (got == 0) break;
        bytes.append(chunk, std::size_t(got));
    }
    ::close(fd);
    return bytes;
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    atomicRewrite(path, [&](TextFileWriter& writer) { writer.write(bytes); });
}

std::vector<std::string> readAllLines(const std::string& path) {
    std::string bytes = readWholeFile(path);
    std::vector<std::string> lines;
    lines.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\r')) + 1);
    TextFileReader reader = TextFileReader::fromContent(std::move(bytes));
    while (!reader.eof()) lines.push_back(reader.readLine());
    return lines;
}

}  // namespace rtl
