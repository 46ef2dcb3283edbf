#pragma once

#include <cstdint>
#include <string>

// The small helpers every data-file operation leans on.
namespace startup {

// The existence test before nearly every open or delete of a data, job, lock or marker file: true
// when the file can be opened for reading and its first line read. An empty file passes; a
// folder, a missing file or one that cannot be read does not. Never throws.
bool fileexists2(const std::string& path);

// The size in bytes of the file, 0 for a folder, -1 when nothing is there.
std::int64_t FileSize2(const std::string& path);

// Line-end repair: when the file's first line (by the line rule) holds an LF, the whole file is
// rewritten with every CR LF, bare LF and bare CR as CR LF, and nothing else changed; otherwise
// the file is not touched. Silent. The rewrite is atomic. The file must exist and be readable
// (callers test it with fileexists2 first); otherwise EInOutError.
void fixfile(const std::string& path);

// The text with every CR LF, bare LF and bare CR turned into CR LF.
std::string withCrLfLineEnds(const std::string& bytes);

// Records the screen's horizontal pixels per inch as ScreenDpi.
void dpiget();

}  // namespace startup
