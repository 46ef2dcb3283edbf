#pragma once

// JPEG files that the picture tests write themselves with libjpeg's compressor; a target that
// includes this links JPEG::JPEG.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <jpeglib.h>

namespace testing_support {

// An amount of each ink, C, M, Y, K, from 0 (none) to 255 (full).
using Ink = std::array<int, 4>;

// What a JPEG is written from: `rows(y)` gives row y of width x components samples in `input`.
struct JpegSource {
    int width = 0, height = 0, components = 3;
    J_COLOR_SPACE input = JCS_RGB;
    // The colour space stored in the file; JCS_UNKNOWN stores the library's default for `input`.
    J_COLOR_SPACE stored = JCS_UNKNOWN;
    int quality = 90;
    bool adobeMarker = false;
    // Every channel at full resolution, so that flat blocks keep sharp edges.
    bool fullResolution = false;
    std::function<const JSAMPLE*(int y)> rows;
};

inline std::string encodeJpeg(const JpegSource& source) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(source.width);
    cinfo.image_height = static_cast<JDIMENSION>(source.height);
    cinfo.input_components = source.components;
    cinfo.in_color_space = source.input;
    jpeg_set_defaults(&cinfo);
    if (source.stored != JCS_UNKNOWN) {
        jpeg_set_colorspace(&cinfo, source.stored);
        cinfo.write_Adobe_marker = source.adobeMarker ? TRUE : FALSE;
    }
    if (source.fullResolution)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_set_quality(&cinfo, source.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(source.rows(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

// A 32 x 16 four-channel JPEG of four flat 16 x 8 blocks of ink, left to right and top to bottom,
// written at full quality and resolution. `space` is JCS_CMYK or JCS_YCCK; with the Adobe marker
// the channels are stored inverted, as files with that marker hold them.
inline std::string fourChannelJpeg(const Ink (&blocks)[4], J_COLOR_SPACE space, bool adobeMarker) {
    std::array<JSAMPLE, 32 * 4> row{};
    const auto rowAt = [&](int y) {
        for (int x = 0; x < 32; ++x)
            for (std::size_t c = 0; c < 4; ++c) {
                const int ink = blocks[(y / 8) * 2 + x / 16][c];
                row[static_cast<std::size_t>(x) * 4 + c] = static_cast<JSAMPLE>(adobeMarker ? 255 - ink : ink);
            }
        return row.data();
    };
    return encodeJpeg({.width = 32,
                       .height = 16,
                       .components = 4,
                       .input = JCS_CMYK,
                       .stored = space,
                       .quality = 100,
                       .adobeMarker = adobeMarker,
                       .fullResolution = true,
                       .rows = rowAt});
}

// Inks for the four blocks, and the colours they print: red, green, half grey and a violet.
inline constexpr Ink kLogoInks[4] = {{0, 255, 255, 0}, {255, 0, 255, 0}, {0, 0, 0, 128}, {64, 128, 0, 64}};
inline constexpr std::array<std::array<int, 3>, 4> kLogoColours = {
    {{255, 0, 0}, {0, 255, 0}, {127, 127, 127}, {143, 95, 191}}};

}  // namespace testing_support
