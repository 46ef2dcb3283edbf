/*
 * Works in two passes: the first prepares a synced scratch file for each target, the second
 * renames them into place and syncs the target's folder after each rename. The scratch list runs
 * parallel to the input, so scratches[i] belongs to files[i] in the renames and in the cleanup.
 * Folders and unwritable targets are refused in the first pass, while backing out still leaves all
 * targets untouched.
 */
#include "rtl/file_group.h"

#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/folder_sync.h"
#include "rtl/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rtl {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& reason) {
    throw EInOutError(what + " \"" + path + "\": " + reason);
}

// The system's reason at the end of a file error, said of the target rather than of its scratch
// file.
std::string reasonOf(const std::string& message) {
    // The last quote, colon and space end the quoted path, so a message like: Cannot write "a.~1":
    // No space left, yields "No space left".
    const std::size_t cut = message.rfind("\": ");
    return cut == std::string::npos ? message : message.substr(cut + 3);
}

void keepPermissions(const std::string& original, const std::string& replacement) {
    struct stat st {};
    if (::stat(original.c_str(), &st) == 0) ::chmod(replacement.c_str(), st.st_mode & 07777);
}

}  // namespace

void atomicRewriteGroup(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> scratches;
    const auto removeScratches = [&scratches](std::size_t from) {
        for (std::size_t i = from; i < scratches.size(); ++i) ::unlink(scratches[i].c_str());
    };
    for (const auto& [path, bytes] : files) {
        try {
            if (DirectoryExists(path)) fail("Cannot write file", path, std::strerror(EISDIR));
            // A rename needs write access to the folder only and would replace a read-only file; a
            // missing target passes, as it is created.
            if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT)
                fail("Cannot write file", path, std::strerror(errno));
            scratches.push_back(uniqueScratchFile(ExtractFilePath(path), ExtractFileName(path) + ".~", ""));
            TextFileWriter writer(scratches.back());
            writer.write(bytes);
            writer.sync();
            writer.close();
            keepPermissions(path, scratches.back());
        } catch (const EInOutError& e) {
            removeScratches(0);
            const std::string message = e.what();
            // A message that already names the target goes on unchanged; one about the scratch
            // file is reworded.
            if (message.find("\"" + path + "\"") != std::string::npos) throw;
            fail("Cannot write file", path, reasonOf(message));
        } catch (...) {
            removeScratches(0);
            throw;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(scratches[i].c_str(), files[i].first.c_str()) != 0) {
            const int error = errno;
            // Scratches before i already carry their targets' names, so only those from i on are
            // left to remove.
            removeScratches(i);
            fail("Cannot replace file", files[i].first, std::strerror(error));
        }
        syncFolder(ExtractFilePath(files[i].first));
    }
}

}  // namespace rtl
