#pragma once

#include <array>

namespace forms {
class TImage;
}

// The six report-type tiles of the wizard's first page: their panels, pictures and captions.
namespace wizard {

struct Tile {
    const char* panel;
    const char* image;
    const char* caption1;
    const char* caption2;
};

inline constexpr std::array<Tile, 6> kTiles{{
    {"Panel2", "Image1", "Quote Letter", "3 Runs"},
    {"Panel3", "Image2", "Quote Letter", "2 Runs"},
    {"Panel4", "Image3", "Quote Letter", "1 Run"},
    {"Panel5", "Image4", "Tax Invoice", ""},
    {"Panel6", "Image5", "Job Sheet", ""},
    {"Panel7", "Image6", "Other", ""},
}};

// Draws the small picture of report type 1 to 6 on the image: a sheet of paper with the lines
// of a letter, the columns of a quote, an invoice's totals, a job sheet's boxes or a blank page.
void drawTilePicture(forms::TImage& image, int type);

}  // namespace wizard
