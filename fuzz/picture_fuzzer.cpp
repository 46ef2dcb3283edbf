#include "forms/canvas.h"
#include "forms/picture_codec.h"
#include "rtl/text_file.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Any bytes as a picture file the user picks, once as a bitmap and once as a JPEG, through
// TPicture::LoadFromFile with the program's loader. A file is decoded or refused with
// EInvalidGraphic, nothing else; a decoded picture holds width x height pixels within the limits;
// a decoded bitmap, written and read again, gives the same pixels.
namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

struct Scratch {
    Scratch() { forms::TPicture::setLoader(forms::loadPictureFile); }
    testing_support::TempFolder folder;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void load(const std::string& bytes, const std::string& name, bool rewrite) {
    const std::string path = scratch().folder.write(name, bytes);
    forms::TPicture picture;
    try {
        picture.LoadFromFile(path);
    } catch (const forms::EInvalidGraphic&) {
        return;
    }
    const forms::TBitmap& b = picture.Bitmap();
    if (b.Width() < 1 || b.Height() < 1 || b.Width() > forms::kMaxPictureSide || b.Height() > forms::kMaxPictureSide)
        fail("a decoded picture outside the size limits");
    if (b.pixels().size() != static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()))
        fail("a decoded picture without width x height pixels");
    if (!rewrite) return;
    const std::string again = scratch().folder / "again.bmp";
    picture.SaveToFile(again);
    forms::TPicture back;
    back.LoadFromFile(again);
    if (back.Width() != b.Width() || back.Height() != b.Height() || back.Bitmap().pixels() != b.pixels())
        fail("a bitmap written and read again gives other pixels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    load(bytes, "picture.bmp", true);
    load(bytes, "picture.jpg", false);
    return 0;
}
