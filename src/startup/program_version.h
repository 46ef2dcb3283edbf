#pragma once

#include <string>

// The program's version. The build records it as four numbers ("0.1.0.0"), taken from the project
// version with missing parts as 0; Linux programs carry no version resource to read it from.
namespace startup {

// The version the build recorded.
std::string buildVersion();

// The running program's file, as the system names it; "" when that cannot be found.
std::string programFile();

// The version of the file: the build's version for the running program's own file, "" for any
// other file (none carries a version the program can read).
std::string GetFileVersion(const std::string& file);

}  // namespace startup
