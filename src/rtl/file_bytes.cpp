#include "rtl/file_bytes.h"

#include "rtl/text_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rtl {

namespace {

// False on any error, which readWholeFile then meets and reports in its own words.
bool readAll(int fd, std::unique_ptr<char[]>& data, std::size_t& size) {
    struct stat info {};
    // The size is only a hint: the file may change while it is read.
    std::size_t room = ::fstat(fd, &info) == 0 && info.st_size > 0 ? std::size_t(info.st_size) : 0;
    data.reset(new char[room + 1]);
    preferHugePages(data.get(), room + 1);
    size = 0;
    for (;;) {
        if (size == room + 1) {
            room = 2 * room + 4096;
            std::unique_ptr<char[]> larger(new char[room + 1]);
            std::memcpy(larger.get(), data.get(), size);
            data = std::move(larger);
        }
        // One byte of room past the size read whole, so the end of the file shows in this call.
        const ssize_t got = ::read(fd, data.get() + size, room + 1 - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        size += std::size_t(got);
    }
}

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void preferHugePages(void* data, std::size_t bytes) {
    if (bytes < kHugePage) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    // Only a hint: where it is refused the pages come one by one, as without it.
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

FileBytes::FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && readAll(fd, data_, size_);
    if (fd >= 0) ::close(fd);
    if (read) return;
    const std::string bytes = readWholeFile(path);
    data_.reset(new char[bytes.size() + 1]);
    std::memcpy(data_.get(), bytes.data(), bytes.size());
    size_ = bytes.size();
}

}  // namespace rtl
