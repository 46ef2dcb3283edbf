#pragma once

#include <string>

namespace rtl {

// The longest file name (in bytes) that atomicRewrite and an exclusive create can use in the
// folder: the file system's limit for a name there (255 where it cannot be asked) less what the
// scratch file beside the target adds to the name.
int longestRewritableName(const std::string& folder);

}  // namespace rtl
