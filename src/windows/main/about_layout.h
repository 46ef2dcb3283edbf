#pragma once

#include <string>

namespace forms {
class TButton;
class TForm;
class TImage;
class TLabel;
}  // namespace forms

// The one layout of the two About windows: a picture, the product's name, the version line, the
// web link and "OK".
namespace about {

enum class Picture {
    Square,  // the product's mark beside the texts
    Strip,   // the reseller firm's strip across the top
};

struct Controls {
    forms::TImage* picture;
    forms::TLabel* link;     // Label4
    forms::TLabel* name;     // Label5
    forms::TLabel* version;  // Label6
    forms::TButton* ok;      // Button1
};

// Draws the product's mark over the whole picture: its name on a strip, its initial on a square.
void drawMark(forms::TImage& image, const std::string& product);

// Builds the controls on the window with their names and draws the picture.
Controls build(forms::TForm& window, const std::string& product, const std::string& page, Picture picture);

}  // namespace about
