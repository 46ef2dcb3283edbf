#include "forms/jpeg_codec.h"

#include "forms/canvas.h"
#include "forms/picture_codec.h"
#include "forms/types.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace forms {

namespace {

// A progressive file can hold any number of scans, each a pass over the whole picture; real
// encoders write about ten.
constexpr int kMaxScans = 500;

// The library reports errors by calling back and never returning, so the callbacks jump back to
// the stage that was running. The stages (readHeader, decompress) hold nothing that needs a
// destructor between their setjmp and the library's calls; what must be released (the library's
// state, the pixels) lives in decodeJpeg's frame, which no jump passes over.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
};

Decoder& decoderOf(j_common_ptr cinfo) { return *static_cast<Decoder*>(cinfo->client_data); }

[[noreturn]] void failed(j_common_ptr cinfo) {
    Decoder& d = decoderOf(cinfo);
    (*cinfo->err->format_message)(cinfo, d.message);
    std::longjmp(d.jump, 1);
}

// Level -1 is a warning: corrupt data the library would step over, or the end of the data before
// the end of the picture, which the library would fill in grey. Both refuse the file.
void emitted(j_common_ptr cinfo, int level) {
    if (level < 0) failed(cinfo);
}

void progressed(j_common_ptr cinfo) {
    Decoder& d = decoderOf(cinfo);
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
    std::snprintf(d.message, sizeof d.message, "more than %d scans", kMaxScans);
    std::longjmp(d.jump, 1);
}

bool readHeader(Decoder& d, const unsigned char* data, std::size_t size) {
    if (setjmp(d.jump)) return false;
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

bool decompress(Decoder& d, TColor* pixels) {
    if (setjmp(d.jump)) return false;
    d.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.cinfo);
    const JDIMENSION width = d.cinfo.output_width;
    if (width != d.cinfo.image_width || d.cinfo.output_height != d.cinfo.image_height ||
        d.cinfo.output_components != 3) {
        std::snprintf(d.message, sizeof d.message, "unexpected output layout");
        return false;
    }
    JSAMPARRAY row = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE, width * 3, 1);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        TColor* out = pixels + static_cast<std::size_t>(d.cinfo.output_scanline) * width;
        if (jpeg_read_scanlines(&d.cinfo, row, 1) != 1) {
            std::snprintf(d.message, sizeof d.message, "no scanline");
            return false;
        }
        const JSAMPLE* in = row[0];
        for (JDIMENSION x = 0; x < width; ++x, in += 3) out[x] = RGB(in[0], in[1], in[2]);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

// Releases the library's state on every way out of decodeJpeg.
struct Destroy {
    Decoder& d;
    ~Destroy() { jpeg_destroy_decompress(&d.cinfo); }
};

[[noreturn]] void refuse(const std::string& reason) { throw EInvalidGraphic("JPEG image is not valid: " + reason); }

}  // namespace

void decodeJpeg(std::string_view bytes, TBitmap& into) {
    Decoder d;
    d.cinfo.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = failed;
    d.errors.emit_message = emitted;
    d.progress.progress_monitor = progressed;
    d.cinfo.client_data = &d;
    Destroy destroy{d};

    if (!readHeader(d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) refuse(d.message);
    checkPictureSize("JPEG", d.cinfo.image_width, d.cinfo.image_height);
    const int width = static_cast<int>(d.cinfo.image_width), height = static_cast<int>(d.cinfo.image_height);
    std::vector<TColor> pixels = newPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!decompress(d, pixels.data())) refuse(d.message);
    into.setPixels(width, height, std::move(pixels));
}

}  // namespace forms
