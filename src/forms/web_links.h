#pragma once

#include <string>

// The Help menu's help file, the web pages of the Help menu, the About windows, the welcome window
// and the feedback form, and the e-mail messages of the job window and the welcome window, opened
// with the desktop's handler. What cannot be opened is told in an error box that names it, so a
// click never ends in silence.
namespace weblinks {

// False when no browser could be started for the page.
bool openWebPage(const std::string& url);
// False when the file does not exist or nothing could be started to show it.
bool openHelpFile(const std::string& path);
// Opens the "mailto:" link; the box names the address. False when no e-mail program could be started.
bool openMailMessage(const std::string& mailtoLink, const std::string& address);
// Opens the feedback page with the form's values in its query; the box names the page without
// them. False when no browser could be started.
bool openFeedbackPage(const std::string& url, const std::string& page);

}  // namespace weblinks
