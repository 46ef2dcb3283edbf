// Kill points for the crash tests, preloaded (LD_PRELOAD) into a writer process. Once the process
// arms it, every call that changes a file counts as one point: opening a file for writing, each
// write (twice: after half of its bytes, so that a torn write is one of the points, and after all
// of them), ftruncate, fsync, fdatasync and close of a file opened for writing, rename, link,
// unlink, mkdir, chmod and utimensat. With PRESSVANE_KILL_AT=N in the environment the process
// raises SIGKILL at point N; pressvane_kill_disarm() gives the number of points passed. With
// PRESSVANE_SNAPSHOT_OF=<folder> and PRESSVANE_SNAPSHOT_TO=<folder> it kills nothing and instead
// copies the first folder's tree, as it stands at each point, to <second folder>/<N>/: what a kill
// at point N would leave behind (a torn write's snapshot is taken after its first half). The
// library is built without sanitizers and only passes the calls on.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxFd = 4096;
std::atomic<bool> writableFd[kMaxFd];
std::atomic<long> passed{0};
std::atomic<bool> armed{false};
long killAt = 0;
const char* snapshotOf = nullptr;
const char* snapshotTo = nullptr;

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The snapshot copies through the real calls, so that they count as no point.
void copyFile(const std::string& from, const std::string& to) {
    static const auto realOpen = next<int (*)(const char*, int, ...)>("open");
    static const auto realWrite = next<ssize_t (*)(int, const void*, size_t)>("write");
    static const auto realClose = next<int (*)(int)>("close");
    const int in = realOpen(from.c_str(), O_RDONLY);
    if (in < 0) return;
    const int out = realOpen(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char buffer[65536];
    for (ssize_t n; out >= 0 && (n = ::read(in, buffer, sizeof buffer)) > 0;) realWrite(out, buffer, std::size_t(n));
    if (out >= 0) realClose(out);
    realClose(in);
}

void copyTree(const std::string& from, const std::string& to) {
    static const auto realMkdir = next<int (*)(const char*, mode_t)>("mkdir");
    realMkdir(to.c_str(), 0755);
    DIR* dir = ::opendir(from.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The writer's own scratch folders under "tmp" are no part of what it leaves behind.
        if (name == "." || name == ".." || name == "tmp") continue;
        struct stat info {};
        if (::lstat((from + "/" + name).c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode))
            copyTree(from + "/" + name, to + "/" + name);
        else if (S_ISREG(info.st_mode))
            copyFile(from + "/" + name, to + "/" + name);
    }
    ::closedir(dir);
}

void snapshot(long n) { copyTree(snapshotOf, std::string(snapshotTo) + "/" + std::to_string(n)); }

// The call just made was point n; the chosen point ends the process before it can go on.
void point() {
    if (!armed.load()) return;
    if (++passed == killAt) ::raise(SIGKILL);
    if (snapshotTo) snapshot(passed);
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

// A write that is the chosen point writes only its first half before the process dies. write(at,
// n) writes n bytes from byte at of the caller's buffer.
template <class Write>
ssize_t countedWrite(int fd, std::size_t size, Write write) {
    if (!isWritable(fd) || !armed.load()) return write(0, size);
    if (size > 1 && passed + 1 == killAt) {
        write(0, size / 2);
        ::raise(SIGKILL);
    }
    if (snapshotTo && size > 1) {
        const ssize_t half = write(0, size / 2);
        snapshot(++passed);
        const ssize_t rest = half < 0 ? half : write(std::size_t(half), size - std::size_t(half));
        point();
        return half < 0 || rest < 0 ? -1 : half + rest;
    }
    ++passed;
    const ssize_t done = write(0, size);
    point();
    return done;
}

}  // namespace

extern "C" {

void pressvane_kill_arm() {
    const char* at = std::getenv("PRESSVANE_KILL_AT");
    killAt = at ? std::atol(at) : 0;
    snapshotOf = std::getenv("PRESSVANE_SNAPSHOT_OF");
    snapshotTo = snapshotOf ? std::getenv("PRESSVANE_SNAPSHOT_TO") : nullptr;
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
    return countedWrite(
        fd, size, [&](std::size_t at, std::size_t n) { return real(fd, static_cast<const char*>(buffer) + at, n); });
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return countedWrite(fd, size, [&](std::size_t at, std::size_t n) {
        return real(fd, static_cast<const char*>(buffer) + at, n, offset + off_t(at));
    });
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return countedWrite(fd, size, [&](std::size_t at, std::size_t n) {
        return real(fd, static_cast<const char*>(buffer) + at, n, offset + off_t(at));
    });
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
