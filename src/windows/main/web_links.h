#pragma once

#include <string>

// The Help menu's help file and the web pages of the Help menu, the About windows and the welcome
// window, opened with the desktop's handler. What cannot be opened is told in an error box that
// names it, so a click never ends in silence.
namespace weblinks {

// False when no browser could be started for the page.
bool openWebPage(const std::string& url);
// False when the file does not exist or nothing could be started to show it.
bool openHelpFile(const std::string& path);

}  // namespace weblinks
