#pragma once

#include "rtl/errors.h"

#include "forms/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

class TBitmap;

// Every refusal of a picture file: damaged, hostile, too large, or of a kind the codecs do not
// read. The message says what was wrong; callers show their own warning.
class EInvalidGraphic : public rtl::Exception {
public:
    using Exception::Exception;
};

// Limits every decoder checks before it allocates pixels: each side 1 to 16384 pixels, at most
// 64 million pixels in all, and no file larger than a picture at those limits can need.
constexpr int kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = 64'000'000;
constexpr std::int64_t kMaxPictureFileBytes = 512LL * 1024 * 1024;

// Throws EInvalidGraphic, naming the format and the reason, unless width x height is within the
// limits above.
void checkPictureSize(const char* format, std::int64_t width, std::int64_t height);

// count pixels set to 0 (black), for a decoder to write: the memory is asked for in huge pages
// before it is first touched (rtl::preferHugePages), which on this kind of load is most of the cost
// of a large picture.
std::vector<TColor> newPixels(std::size_t count);

// The loader that TPicture::setLoader takes: ".bmp" files through the bitmap codec, ".jpg" and
// ".jpeg" through the JPEG decoder; the other picture extensions are left undecoded (only the
// path is kept). A file that cannot be read raises rtl::EInOutError, a refused one
// EInvalidGraphic; `into` is only changed when the picture decoded.
void loadPictureFile(const std::string& path, TBitmap& into);

}  // namespace forms
