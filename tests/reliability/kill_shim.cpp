// Kill points for the crash tests, preloaded (LD_PRELOAD) into a writer process. Once the process
// arms it, every call that changes a file counts as one point: opening a file for writing, each
// write (twice: after half of its bytes, so that a torn write is one of the points, and after all
// of them), ftruncate, fsync, fdatasync and close of a file opened for writing, rename, link,
// unlink, mkdir, chmod and utimensat. With PRESSVANE_KILL_AT=N in the environment the process
// raises SIGKILL at point N; pressvane_kill_disarm() gives the number of points passed. The
// library is built without sanitizers and only passes the calls on.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>

namespace {

constexpr int kMaxFd = 4096;
std::atomic<bool> writableFd[kMaxFd];
std::atomic<long> passed{0};
std::atomic<bool> armed{false};
long killAt = 0;

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The call just made was point n; the chosen point ends the process before it can go on.
void point() {
    if (!armed.load()) return;
    if (++passed == killAt) ::raise(SIGKILL);
}

bool isWritable(int fd) { return fd >= 0 && fd < kMaxFd && writableFd[fd].load(); }

void opened(int fd, int flags) {
    if (fd < 0 || fd >= kMaxFd) return;
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    writableFd[fd] = writes;
    if (writes) point();
}

mode_t modeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(args, int)) : 0;
}

// A write that is the chosen point writes only its first half before the process dies.
template <class Write>
ssize_t countedWrite(int fd, std::size_t size, Write write) {
    if (!isWritable(fd) || !armed.load()) return write(size);
    if (size > 1 && passed + 1 == killAt) {
        write(size / 2);
        ::raise(SIGKILL);
    }
    ++passed;
    const ssize_t done = write(size);
    point();
    return done;
}

}  // namespace

extern "C" {

void pressvane_kill_arm() {
    const char* at = std::getenv("PRESSVANE_KILL_AT");
    killAt = at ? std::atol(at) : 0;
    passed = 0;
    armed = true;
}

long pressvane_kill_disarm() {
    armed = false;
    return passed.load();
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    const int fd = real(path, flags, mode);
    opened(fd, flags);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    const int fd = real(path, flags, mode);
    opened(fd, flags);
    return fd;
}

int openat(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    const int fd = real(dir, path, flags, mode);
    opened(fd, flags);
    return fd;
}

int creat(const char* path, mode_t mode) {
    static const auto real = next<int (*)(const char*, mode_t)>("creat");
    const int fd = real(path, mode);
    opened(fd, O_CREAT | O_WRONLY | O_TRUNC);
    return fd;
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return countedWrite(fd, size, [&](std::size_t n) { return real(fd, buffer, n); });
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return countedWrite(fd, size, [&](std::size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return countedWrite(fd, size, [&](std::size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    const ssize_t done = real(fd, parts, count);
    if (isWritable(fd)) point();
    return done;
}

int ftruncate(int fd, off_t length) {
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    const int result = real(fd, length);
    if (isWritable(fd)) point();
    return result;
}

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    const int result = real(fd);
    if (isWritable(fd)) point();
    return result;
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    const int result = real(fd);
    if (isWritable(fd)) point();
    return result;
}

int close(int fd) {
    static const auto real = next<int (*)(int)>("close");
    const bool writable = isWritable(fd);
    if (writable) writableFd[fd] = false;
    const int result = real(fd);
    if (writable) point();
    return result;
}

int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int result = real(from, to);
    point();
    return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = real(fromDir, from, toDir, to);
    point();
    return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    const int result = real(fromDir, from, toDir, to, flags);
    point();
    return result;
}

int link(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("link");
    const int result = real(from, to);
    point();
    return result;
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    const int result = real(fromDir, from, toDir, to, flags);
    point();
    return result;
}

int unlink(const char* path) {
    static const auto real = next<int (*)(const char*)>("unlink");
    const int result = real(path);
    point();
    return result;
}

int unlinkat(int dir, const char* path, int flags) {
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    const int result = real(dir, path, flags);
    point();
    return result;
}

int mkdir(const char* path, mode_t mode) {
    static const auto real = next<int (*)(const char*, mode_t)>("mkdir");
    const int result = real(path, mode);
    point();
    return result;
}

int chmod(const char* path, mode_t mode) {
    static const auto real = next<int (*)(const char*, mode_t)>("chmod");
    const int result = real(path, mode);
    point();
    return result;
}

int utimensat(int dir, const char* path, const struct timespec times[2], int flags) {
    static const auto real = next<int (*)(int, const char*, const struct timespec*, int)>("utimensat");
    const int result = real(dir, path, times, flags);
    point();
    return result;
}

}  // extern "C"
