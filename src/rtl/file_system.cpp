/*
 * Answers questions about paths, changes files and folders, and takes path strings apart, mostly
 * through POSIX calls. The predicates, sizes and times share statOf, which follows links, while
 * DeleteFile and the checks for an existing target use lstat, so there a link counts as itself. A
 * copy runs from CopyFile through copyThroughScratch to a rename, and renameNoReplace serves both
 * RenameFile and copies that must not overwrite. Both listings go through listEntries, which
 * filters with MatchesMask. The only state kept between calls is the home folder override.
 */
#include "rtl/file_system.h"

#include "rtl/errors.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

namespace {

std::string& homeOverride()
{
    // Empty means that no override is set, which homeFolder relies on.
    static std::string folder;
    return folder;
}

bool statOf(const std::string& path, struct stat& st)
{
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isRegular(const std::string& path)
{
    struct stat st {};
    return statOf(path, st) && S_ISREG(st.st_mode);
}

bool renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean that the file system or the kernel does not know the flag; any other,
    // such as EEXIST for a taken name, is the final answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st {};
    // lstat also sees a link whose target is missing, so such a link still counts as a taken name.
    return ::lstat(to.c_str(), &st) != 0 && ::rename(from.c_str(), to.c_str()) == 0;
}

// Writes the copy under a scratch name beside its target and gives it the source's mode and
// last-write time before it takes the target's name.
bool copyThroughScratch(const std::string& from, const std::string& to, bool failIfExists)
{
    struct stat source {};
    if (!statOf(from, source) || !S_ISREG(source.st_mode))
        return false;
    // Stays empty until the scratch file exists, which tells the handler below whether there is
    // one to remove.
    std::string scratch;
    try {
        const std::string bytes = readWholeFile(from);
        scratch = uniqueScratchFile(ExtractFilePath(to), ExtractFileName(to) + ".~", "");
        TextFileWriter writer(scratch);
        writer.write(bytes);
        writer.sync();
        writer.close();
    } catch (const EInOutError&) {
        if (!scratch.empty())
            ::unlink(scratch.c_str());
        return false;
    }
    // The times come from the stat made before the source was read, so the access time is the one
    // from before this copy. They are set after the writer is closed, since writing would move the
    // last-write time again.
    const timespec times[2] = {source.st_atim, source.st_mtim};
    ::chmod(scratch.c_str(), source.st_mode & 07777);
    ::utimensat(AT_FDCWD, scratch.c_str(), times, 0);
    const bool placed = failIfExists ? renameNoReplace(scratch, to)
                                     : ::rename(scratch.c_str(), to.c_str()) == 0;
    if (!placed)
        ::unlink(scratch.c_str());
    return placed;
}

std::vector<std::string> listEntries(const std::string& folder, const std::string& mask,
                                     bool folders)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    // An empty folder keeps an empty prefix, because adding the delimiter to it would give "/" and
    // look the names up in the root.
    const std::string prefix = folder.empty() ? folder : IncludeTrailingPathDelimiter(folder);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesMask(name, mask))
            continue;
        const std::string path = prefix + name;
        // Both tests follow links, so a link is listed by what it points to, and dangling links,
        // sockets and devices are in neither list.
        if (folders ? DirectoryExists(path) : FileExists(path))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names that differ only in case, such as "A.txt" and "a.txt", compare equal here; the
        // exact comparison keeps their order independent of the order readdir gives.
        const int folded = AnsiCompareText(a, b);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

}  // namespace

bool FileCanReadFirstLine(const std::string& path)
{
    // Tested before the open, because opening a named pipe for reading would wait for a writer.
    if (!isRegular(path))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char probe[256];
    const ssize_t got = ::read(fd, probe, sizeof probe);
    ::close(fd);
    // Zero bytes is an empty file and passes; only a failed read answers false.
    return got >= 0;
}

bool FileExists(const std::string& path)
{
    return isRegular(path);
}

bool FileIsExecutable(const std::string& path)
{
    struct stat st {};
    return statOf(path, st) && S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

bool DirectoryExists(const std::string& path)
{
    struct stat st {};
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

std::int64_t FileSize(const std::string& path)
{
    struct stat st {};
    return statOf(path, st) && S_ISREG(st.st_mode) ? std::int64_t(st.st_size) : -1;
}

FileStamp fileStamp(const std::string& path)
{
    struct stat st {};
    if (!statOf(path, st) || !S_ISREG(st.st_mode))
        return {};
    // Seconds and nanoseconds become one count: 1 s and 5 ns give 1000000005.
    return {std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, std::int64_t(st.st_size)};
}

std::int64_t FileAgeMs(const std::string& path)
{
    struct stat st {};
    if (!statOf(path, st) || !S_ISREG(st.st_mode))
        return -1;
    tm local{};
    localtime_r(&st.st_mtim.tv_sec, &local);
    // The offset is the one in force at the file's own time, so a summer file read in winter keeps
    // its summer clock time.
    const std::int64_t seconds = std::int64_t(st.st_mtim.tv_sec) + local.tm_gmtoff;
    // Rounds down to even for times before 1970 too, where % gives a negative remainder: for -3 it
    // is -1, which becomes 1, and the result is -4.
    const std::int64_t even = seconds - ((seconds % 2) + 2) % 2;
    return even * 1000;
}

bool CreateDir(const std::string& path)
{
    return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool ForceDirectories(const std::string& path)
{
    const std::string folder = ExcludeTrailingPathDelimiter(path);
    if (folder.empty())
        return false;
    if (DirectoryExists(folder))
        return true;
    // Recursion climbs to the nearest existing folder and creates downwards from there. For "a/b"
    // the parent is "a", whose own parent is empty, which ends the climb.
    const std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(folder));
    if (!parent.empty() && !ForceDirectories(parent))
        return false;
    // The second test accepts a folder that someone else created between the check above and this
    // call.
    return CreateDir(folder) || DirectoryExists(folder);
}

bool RemoveDir(const std::string& path)
{
    return !path.empty() && ::rmdir(path.c_str()) == 0;
}

bool DeleteFile(const std::string& path)
{
    struct stat st {};
    // lstat looks at the link itself, so a link to a folder may be deleted and the folder stays.
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)
           && ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    return !from.empty() && !to.empty() && renameNoReplace(from, to);
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists)
{
    struct stat target {};
    // Refuses a taken name before the source is read; the final rename checks again, since the
    // name may be taken meanwhile.
    if (from.empty() || to.empty() || (failIfExists && ::lstat(to.c_str(), &target) == 0))
        return false;
    return copyThroughScratch(from, to, failIfExists);
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    if (mask == "*.*")
        return true;
    std::size_t n = 0, m = 0;
    // The last "*" seen in the mask and the place in the name where its run currently ends; a
    // mismatch later returns to these.
    std::size_t starMask = std::string::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size()
                   && (mask[m] == '?' || AnsiUpperChar(mask[m]) == AnsiUpperChar(name[n]))) {
            ++m, ++n;
        } else if (starMask != std::string::npos) {
            // Lets the last "*" take one more character and tries again behind it. With "abcbd"
            // and "a*bd", the "*" first takes nothing, fails at "c", then grows to "bc", after
            // which "bd" fits. Going back to the last "*" is enough, as an earlier one could gain
            // nothing by growing.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the mask may only be "*", each matching nothing.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask)
{
    return listEntries(folder, mask, false);
}

std::vector<std::string> ListFolders(const std::string& folder, const std::string& mask)
{
    return listEntries(folder, mask, true);
}

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    // An empty path becomes "/".
    return !path.empty() && path.back() == '/' ? path : path + "/";
}

std::string ExcludeTrailingPathDelimiter(const std::string& path)
{
    // The length test keeps the root "/" whole; only one delimiter is removed, so "a//" gives
    // "a/".
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

std::string ExtractFileName(const std::string& path)
{
    // Without a "/" rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last "/" belongs to a folder: "a.b/c" has no extension. A leading dot does
    // count, so ".profile" is all extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension)
{
    const std::string ext = ExtractFileExt(path);
    return path.substr(0, path.size() - ext.size()) + extension;
}

std::string homeFolder()
{
    if (!homeOverride().empty())
        return homeOverride();
    // HOME first, as desktop programs take it, so that a user, a sandbox or a test that sets HOME
    // gets that folder and the configuration in it; the user database only when HOME is unset or empty.
    if (const char* env = std::getenv("HOME"); env && *env)
        return ExcludeTrailingPathDelimiter(env);
    std::string home;
    // pw_dir points into this buffer, so it must live until the folder has been copied into home.
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_dir && *found->pw_dir)
        home = found->pw_dir;
    return ExcludeTrailingPathDelimiter(home);
}

void setHomeFolderForTests(const std::string& folder)
{
    homeOverride() = ExcludeTrailingPathDelimiter(folder);
}

}  // namespace rtl

