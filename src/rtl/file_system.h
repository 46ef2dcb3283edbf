#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Files and folders by path. Paths use "/" and names are compared exactly, as the file system does;
// only masks match letters regardless of case. Predicates and actions answer false (sizes and ages
// -1) instead of throwing.
namespace rtl {

// True for a regular file that can be opened and read from its start; an empty file passes.
bool FileCanReadFirstLine(const std::string& path);
// Regular files only (a link counts as what it points to).
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// A regular file (a link counts as what it points to) that anyone may execute.
bool FileIsExecutable(const std::string& path);
std::int64_t FileSize(const std::string& path);
// Last-write time as local wall-clock milliseconds since the Unix epoch, cut to the even second
// as a file date holds it; -1 when there is no such file.
std::int64_t FileAgeMs(const std::string& path);
// What tells one version of a file from the next: its modification time to the nanosecond and its
// size; size -1 when the path is no regular file.
struct FileStamp {
    std::int64_t modifiedNs = 0;
    std::int64_t size = -1;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::string& path);

// Creates one folder; its parent must exist.
bool CreateDir(const std::string& path);
// Creates the folder and any missing parents; true when the folder exists afterwards.
bool ForceDirectories(const std::string& path);
bool RemoveDir(const std::string& path);
// Deletes a file (never a folder).
bool DeleteFile(const std::string& path);
// Renames a file or folder. Like the system's platform, it never replaces an existing target.
bool RenameFile(const std::string& from, const std::string& to);
// Copies a file byte for byte, with its permissions and last-write time. The copy appears in one
// step under its name (written beside it and renamed), so a failed copy leaves any old target
// whole. With failIfExists an existing target makes it fail; otherwise the target is replaced.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);

// Wildcard match of a file name: "*" any run of characters, "?" exactly one, letters compared
// regardless of case; "*.*" matches every name, with or without an extension.
bool MatchesMask(const std::string& name, const std::string& mask);
// Names (not paths) of the regular files, or of the subfolders, in folder that match the mask,
// sorted regardless of case with exact order breaking ties. A missing folder gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);
std::vector<std::string> ListFolders(const std::string& folder, const std::string& mask = "*");

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);
// The part after the last "/".
std::string ExtractFileName(const std::string& path);
// The part up to and including the last "/" ("" when there is none).
std::string ExtractFilePath(const std::string& path);
// The extension with its "." ("" when the name has none).
std::string ExtractFileExt(const std::string& path);
// Replaces the extension, or appends one when the name has none; extension includes its ".".
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// The user's home folder: $HOME when set and not empty, else the system's user database; without a trailing "/".
// Tests redirect it with setHomeFolderForTests; an empty folder restores the real one.
std::string homeFolder();
void setHomeFolderForTests(const std::string& folder);

}  // namespace rtl
