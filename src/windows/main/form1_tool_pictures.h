#pragma once

#include <string>

namespace forms {
class TImage;
}

namespace main_window {

// Draws the picture of the tool panel with the caption into the panel's image; other captions
// leave the image as it is.
void drawToolPicture(forms::TImage& image, const std::string& caption);

}  // namespace main_window
