/*
 * Loads a picture file by its extension and holds the size check and pixel buffer meant for
 * decoders. loadPictureFile checks the file's size, reads it whole and hands the bytes to one
 * decoder.
 */
#include "forms/picture_codec.h"

#include "forms/bmp_codec.h"
#include "forms/canvas.h"
#include "forms/jpeg_codec.h"
#include "rtl/file_bytes.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

namespace forms {

void checkPictureSize(const char* format, std::int64_t width, std::int64_t height) {
    const std::string name(format);
    // Checking the sides first keeps the product below small: at most 16384 * 16384 = 268435456. A
    // picture of 8000 x 8000 is exactly at the pixel limit and passes.
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
        throw EInvalidGraphic(name + " image is not valid: size " + std::to_string(width) + " x " +
                              std::to_string(height) + " outside 1 to " + std::to_string(kMaxPictureSide));
    if (width * height > kMaxPicturePixels)
        throw EInvalidGraphic(name + " image is not valid: " + std::to_string(width) + " x " + std::to_string(height) +
                              " is more pixels than a picture may have");
}

std::vector<TColor> newPixels(std::size_t count) {
    std::vector<TColor> pixels;
    // reserve allocates without writing, so the huge page request comes before resize first
    // touches the memory; resize then stays within that capacity.
    pixels.reserve(count);
    rtl::preferHugePages(pixels.data(), count * sizeof(TColor));
    pixels.resize(count);
    return pixels;
}

void loadPictureFile(const std::string& path, TBitmap& into) {
    const std::string ext = rtl::LowerCase(rtl::ExtractFileExt(path));
    const bool bitmap = ext == ".bmp";
    // Other extensions return before the file is touched.
    if (!bitmap && ext != ".jpg" && ext != ".jpeg") return;
    // A file larger than any picture within the limits is refused before it is read.
    if (rtl::FileSize(path) > kMaxPictureFileBytes)
        throw EInvalidGraphic(std::string(bitmap ? "Bitmap" : "JPEG") + " image is not valid: the file is too large");
    const rtl::FileBytes bytes(path);
    if (bitmap)
        decodeBmp(bytes.view(), into);
    else
        decodeJpeg(bytes.view(), into);
}

}  // namespace forms
