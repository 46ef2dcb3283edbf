/*
 * Times reading a large picture as JPEG and as BMP, and writing it as BMP, beside the bare cost of
 * filling as many pixels. The source picture is computed, encoded as JPEG, then loaded and saved
 * again as BMP, so both files show the same picture. This happens once, on first use, and the
 * files are removed when the process ends. The read benchmarks share one loop that decodes into a
 * new picture each round.
 */
#include "forms/canvas.h"
#include "forms/picture_codec.h"
#include "forms/types.h"
#include "rtl/text_file.h"
#include "support/jpeg_writer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photograph's worth of detail: smooth gradients under a fine, pseudo-random grain, so that the
// JPEG holds about as many bytes as a camera's picture of this size at quality 90.
std::vector<unsigned char> photoRgb() {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    // A fixed seed gives the same grain, and so the same input picture, in every run.
    std::uint32_t seed = 12345;
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the grain runs from -8 to 7.
            const int grain = static_cast<int>(seed >> 28) - 8;
            // The clamp is needed at the edges: at x = 0 a grain of -8 would wrap to 248 in an
            // unsigned char.
            rgb[i++] = static_cast<unsigned char>(std::clamp(x * 255 / kWidth + grain, 0, 255));
            rgb[i++] = static_cast<unsigned char>(std::clamp(y * 255 / kHeight + grain, 0, 255));
            // A diagonal sawtooth: x + y = 511 gives 255 and 512 starts again at 0.
            rgb[i++] = static_cast<unsigned char>(std::clamp((x + y) % 512 / 2 + grain, 0, 255));
        }
    return rgb;
}

std::string encodeJpeg(const std::vector<unsigned char>& rgb) {
    // The callback hands out pointers into rgb, three bytes a pixel, so row 2 starts at byte
    // 24,000.
    return testing_support::encodeJpeg({.width = kWidth, .height = kHeight, .quality = 90, .rows = [&rgb](int y) {
                                            return rgb.data() + static_cast<std::size_t>(y) * kWidth * 3;
                                        }});
}

// The two files, written once into a folder of the process's own under the temporary folder.
struct Pictures {
    std::string folder;
    std::string jpeg, bmp;
    Pictures() {
        folder =
            (std::filesystem::temp_directory_path() / ("pressvane-pictures-" + std::to_string(::getpid()))).string() +
            "/";
        std::filesystem::create_directories(folder);
        // The loader has to be set before the first LoadFromFile below, which decodes the JPEG.
        forms::TPicture::setLoader(forms::loadPictureFile);
        jpeg = folder + "photo.jpg";
        rtl::writeWholeFile(jpeg, encodeJpeg(photoRgb()));
        forms::TPicture picture;
        picture.LoadFromFile(jpeg);
        bmp = folder + "photo.bmp";
        picture.SaveToFile(bmp);
    }
    ~Pictures() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

void load(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        // Made anew inside the loop, so allocating and releasing the pixels is part of the time,
        // as it is in the floor.
        forms::TPicture picture;
        picture.LoadFromFile(path);
        benchmark::DoNotOptimize(picture.Bitmap().pixels().data());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// The floor of every decoder: a picture's pixels allocated as the decoders allocate them
// (`forms::newPixels`) and each one written once more.
void BM_PictureCodecPixelFloor(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<forms::TColor> pixels = forms::newPixels(static_cast<std::size_t>(kWidth) * kHeight);
        // The 12,000,000 indexes all fit in 24 bits, so each pixel gets a value of its own.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<forms::TColor>(i & 0xFFFFFF);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_PictureCodecPixelFloor)->Name("PictureCodec/PixelFloor4000x3000")->Unit(benchmark::kMillisecond);

void BM_PictureCodecJpegRead(benchmark::State& state) { load(state, pictures().jpeg); }
BENCHMARK(BM_PictureCodecJpegRead)->Name("PictureCodec/JpegRead4000x3000")->Unit(benchmark::kMillisecond);

void BM_PictureCodecBmpRead(benchmark::State& state) { load(state, pictures().bmp); }
BENCHMARK(BM_PictureCodecBmpRead)->Name("PictureCodec/BmpRead4000x3000")->Unit(benchmark::kMillisecond);

void BM_PictureCodecBmpWrite(benchmark::State& state) {
    forms::TPicture picture;
    // Loaded before the loop, which leaves only the writing in the figure; each round overwrites
    // the same file.
    picture.LoadFromFile(pictures().bmp);
    const std::string out = pictures().folder + "written.bmp";
    for (auto _ : state) picture.SaveToFile(out);
}
BENCHMARK(BM_PictureCodecBmpWrite)->Name("PictureCodec/BmpWrite4000x3000")->Unit(benchmark::kMillisecond);

}  // namespace
