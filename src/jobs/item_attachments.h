#pragma once

#include <string>

// An item's attached files and notes as both item editors handle them.
namespace jobs {

// Opens an attached file with the desktop's handler for its type, as a local file whatever the
// path holds: the paths come from job files in a shared folder, so a path that reads like a web or
// mail address is still only a file name. A file that would run rather than open (one with execute
// permission, or a ".desktop" launcher, by its own name or through a link) is not handed over: a
// warning names it instead. An empty path opens nothing; a missing file is left to the desktop.
void openAttachedFile(const std::string& path);

// The caption of a note's counter: "Characters left: " and 255 minus the note's length, which
// counts a line break as two and goes below zero for a longer note (the store keeps 255).
std::string noteCounterCaption(const std::string& note);

}  // namespace jobs
