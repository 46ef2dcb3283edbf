#pragma once

#include <string>

namespace forms {
class TPicture;
}

namespace paperwork {

// The warning for a picture file that exists but cannot be read: the file and what was wrong
// with it, so that a shop can tell which of its logos to save again.
std::string pictureProblemMessage(const std::string& path, const std::string& reason);

// Loads a report's picture file into `picture`. When the file cannot be read, the warning above
// is shown (OK button), `picture` stays as it was, and the answer is false; the caller goes on.
bool loadReportPicture(forms::TPicture& picture, const std::string& path);

}  // namespace paperwork
