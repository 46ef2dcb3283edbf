/*
 * Compares the aspect ratios by 64-bit cross products, so large sides cannot overflow; a 290 x 100
 * picture gives 145 x 50.
 */
#include "forms/picture_fit.h"

#include <cstdint>

namespace forms {

ThumbnailSize fitThumbnail(int width, int height) {
    if (width < 1 || height < 1) return {};
    const std::int64_t w = width, h = height;
    if (w * kThumbnailHeight >= h * kThumbnailWidth)
        return {kThumbnailWidth, static_cast<int>(h * kThumbnailWidth / w)};
    return {static_cast<int>(w * kThumbnailHeight / h), kThumbnailHeight};
}

}  // namespace forms
