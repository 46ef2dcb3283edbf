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

// Four-channel pictures (the CMYK and YCCK files of prepress and logo work) come out of the
// library as C, M, Y, K, which are turned into RGB here: an ink of c over black k leaves
// (255 - c) x (255 - k) / 255 of the light. Files with the Adobe marker (APP14) store every
// channel inverted, 255 meaning no ink, so there the product of the stored values is the light.
TColor fromCmyk(const JSAMPLE* in, bool inverted) {
    const auto light = [&](int channel) {
        int c = in[channel], k = in[3];
        if (!inverted) {
            c = 255 - c;
            k = 255 - k;
        }
        return (c * k + 127) / 255;
    };
    return RGB(light(0), light(1), light(2));
}

bool decompress(Decoder& d, TColor* pixels) {
    if (setjmp(d.jump)) return false;
    const bool fourChannels = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = fourChannels ? JCS_CMYK : JCS_RGB;
    const int components = fourChannels ? 4 : 3;
    const bool inverted = fourChannels && d.cinfo.saw_Adobe_marker;
    jpeg_start_decompress(&d.cinfo);
    const JDIMENSION width = d.cinfo.output_width;
    if (width != d.cinfo.image_width || d.cinfo.output_height != d.cinfo.image_height ||
        d.cinfo.output_components != components) {
        std::snprintf(d.message, sizeof d.message, "unexpected output layout");
        return false;
    }
    JSAMPARRAY row = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                                  width * static_cast<JDIMENSION>(components), 1);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        TColor* out = pixels + static_cast<std::size_t>(d.cinfo.output_scanline) * width;
        if (jpeg_read_scanlines(&d.cinfo, row, 1) != 1) {
            std::snprintf(d.message, sizeof d.message, "no scanline");
            return false;
        }
        const JSAMPLE* in = row[0];
        for (JDIMENSION x = 0; x < width; ++x, in += components)
            out[x] = fourChannels ? fromCmyk(in, inverted) : RGB(in[0], in[1], in[2]);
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
