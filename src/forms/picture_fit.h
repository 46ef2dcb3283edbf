#pragma once

namespace forms {

// The frame a picture's thumbnail is shown in, in pixels.
constexpr int kThumbnailWidth = 145;
constexpr int kThumbnailHeight = 105;

struct ThumbnailSize {
    int width = 0;
    int height = 0;
    bool operator==(const ThumbnailSize&) const = default;
};

// The size of a width x height picture fitted into the thumbnail frame, keeping its aspect ratio
// in whole pixels: when width x 105 >= height x 145 the thumbnail is 145 wide and
// height x 145 div width high, else 105 high and width x 105 div height wide. Small pictures are
// enlarged to the frame as large ones are reduced. A side below 1 (a picture that did not load)
// gives 0 x 0.
ThumbnailSize fitThumbnail(int width, int height);

}  // namespace forms
