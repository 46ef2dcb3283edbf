/*
 * Runs the picture decoders on stored and generated files and compares the results pixel by pixel.
 * The fixture installs loadPictureFile as the TPicture loader, so LoadFromFile reaches the real
 * codec, and removes it afterwards because the hook is static. Bitmaps must match their listed
 * pixels exactly, while JPEGs may differ a little because the format loses detail. A load that
 * fails must leave the picture as it was. The thumbnail sizes at the end are plain arithmetic and
 * need no files.
 */
#include "forms/picture_codec.h"

#include "forms/canvas.h"
#include "forms/picture_fit.h"
#include "forms/types.h"
#include "rtl/text_file.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace forms;

std::string fixture(const std::string& name) { return std::string(PRESSVANE_FIXTURES) + "/pictures/" + name; }

// The pixels a fixture must decode to, from its "<name>.txt": "W H", then rows of RRGGBB.
TBitmap expectedPixels(const std::string& name) {
    std::istringstream in(rtl::readWholeFile(fixture(name + ".txt")));
    int width = 0, height = 0;
    in >> width >> height;
    std::vector<TColor> pixels;
    std::string hex;
    // A value such as C81E28 is split into red C8, green 1E and blue 28 and handed over channel by
    // channel, so the text does not depend on the byte order inside a TColor.
    while (in >> hex) {
        const long v = std::strtol(hex.c_str(), nullptr, 16);
        pixels.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    }
    TBitmap b;
    // setPixels refuses a list that does not match the size, so a text file with a missing pixel
    // fails here and not as a wrong colour later.
    b.setPixels(width, height, pixels);
    return b;
}

class PictureCodecTest : public ::testing::Test {
protected:
    PictureCodecTest() { TPicture::setLoader(loadPictureFile); }
    ~PictureCodecTest() override { TPicture::setLoader(nullptr); }

    static void expectSamePixels(const TBitmap& got, const TBitmap& want) {
        // A failed ASSERT leaves just this helper, not the test that called it. The sizes come
        // first because the loops below follow the wanted size, and a point outside the other
        // bitmap would read as -1.
        ASSERT_EQ(got.Width(), want.Width());
        ASSERT_EQ(got.Height(), want.Height());
        ASSERT_TRUE(got.hasPixels());
        for (int y = 0; y < want.Height(); ++y)
            for (int x = 0; x < want.Width(); ++x)
                EXPECT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << "at " << x << ", " << y;
    }

    testing_support::TempFolder folder;
};

TEST_F(PictureCodecTest, BitmapsOfEveryBitCountDecodeToTheirPixels) {
    // The list covers palettes, 16-bit pixels in two layouts, rows stored top down and a later
    // header version, all of which must give plain pixels.
    for (const char* name :
         {"bits1", "bits4", "bits8", "bits16", "bits16-565", "bits24", "bits24-topdown", "bits32", "bits32-v5"}) {
        SCOPED_TRACE(name);
        TPicture picture;
        picture.LoadFromFile(fixture(std::string(name) + ".bmp"));
        expectSamePixels(picture.Bitmap(), expectedPixels(name));
        EXPECT_EQ(picture.SourceFile(), fixture(std::string(name) + ".bmp"));
    }
}

TEST_F(PictureCodecTest, APictureWrittenReadsBackWithPaddedRows) {
    TBitmap three(3, 2);
    const TColor colours[] = {clRed, RGB(1, 2, 3), clBlue, RGB(250, 128, 7), clWhite, clBlack};
    // Fills row by row: i = 3 goes to x = 0, y = 1, which makes RGB(250, 128, 7) the first pixel
    // of the bottom row.
    for (int i = 0; i < 6; ++i) three.setPixel(i % 3, i / 3, colours[i]);
    TPicture picture;
    picture.Assign(three);
    const std::string path = folder / "three.bmp";
    picture.SaveToFile(path);

    const std::string bytes = rtl::readWholeFile(path);
    // 54 is the file header of 14 bytes plus the info header of 40. Three pixels of 3 bytes make
    // 9, and bitmap rows must end on a multiple of 4.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);  // two rows of 9 bytes, each padded to 12
    // The padding follows the 9 bytes of the first row. The second row starts 12 further on, so
    // its own padding is at 12 + 9 = 21.
    EXPECT_EQ(bytes.substr(54 + 9, 3), std::string(3, '\0'));
    EXPECT_EQ(bytes.substr(54 + 21, 3), std::string(3, '\0'));
    // Bottom-up, blue green red: the first row in the file is the picture's last.
    EXPECT_EQ(bytes.substr(54, 3), std::string("\x07\x80\xFA", 3));

    TPicture back;
    back.LoadFromFile(path);
    expectSamePixels(back.Bitmap(), three);
}

TEST_F(PictureCodecTest, AnEmptyPictureIsNotSavedAndTheOldFileStays) {
    const std::string path = folder.write("logo.bmp", "old");
    TPicture empty;
    // The check has to come before the file is opened for writing, or the old contents would
    // already be gone when the exception is thrown.
    EXPECT_THROW(empty.SaveToFile(path), EInvalidGraphic);
    EXPECT_EQ(rtl::readWholeFile(path), "old");
}

TEST_F(PictureCodecTest, JpegsDecodeToTheirSizeCloseToTheirBlocks) {
    struct Case {
        const char* file;
        int width, height;
        std::function<TColor(int x, int y)> block;
    };
    const TColor blocks[] = {RGB(200, 30, 40), RGB(20, 160, 60), RGB(40, 50, 210), RGB(128, 128, 128)};
    // The photo has four blocks, each 16 wide and 8 high. The pixel at (20, 9) gives (9 / 8) * 2 +
    // 20 / 16 = 3, the grey block. A file with grey alone must come out with three equal channels.
    const Case cases[] = {
        {"photo.jpg", 32, 16, [&](int x, int y) { return blocks[(y / 8) * 2 + x / 16]; }},
        {"grey.jpg", 16, 8, [](int x, int) { return x < 8 ? RGB(0x40, 0x40, 0x40) : RGB(0xC0, 0xC0, 0xC0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TPicture picture;
        picture.LoadFromFile(fixture(c.file));
        ASSERT_EQ(picture.Width(), c.width);
        ASSERT_EQ(picture.Height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const TColor got = picture.Bitmap().Pixel(x, y), want = c.block(x, y);
                // JPEG compression moves colours slightly, so a channel may be off by up to 8
                // steps.
                EXPECT_NEAR(GetRValue(got), GetRValue(want), 8) << x << ", " << y;
                EXPECT_NEAR(GetGValue(got), GetGValue(want), 8) << x << ", " << y;
                EXPECT_NEAR(GetBValue(got), GetBValue(want), 8) << x << ", " << y;
            }
    }
}

// Shop logos come as CMYK, plain or with the Adobe marker's inverted channels, and as YCCK; all
// read as the colours their inks print.
TEST_F(PictureCodecTest, CmykJpegsDecodeToTheColoursOfTheirInks) {
    using testing_support::kLogoColours;
    struct Case {
        const char* file;
        J_COLOR_SPACE space;
        bool adobeMarker;
    };
    // The same inks are written three ways. The marker tells the decoder that the channels are
    // inverted, so ignoring it would turn the second and third files into the opposite colours.
    const Case cases[] = {
        {"cmyk.jpg", JCS_CMYK, false},
        {"inverted-cmyk.jpg", JCS_CMYK, true},
        {"ycck.jpg", JCS_YCCK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = testing_support::fourChannelJpeg(testing_support::kLogoInks, c.space, c.adobeMarker);
        // Makes sure the writer did or did not add the marker as the case says. Otherwise two
        // cases could quietly test the same kind of file.
        ASSERT_EQ(bytes.find("Adobe") != std::string::npos, c.adobeMarker);
        TPicture picture;
        picture.LoadFromFile(folder.write(c.file, bytes));
        ASSERT_EQ(picture.Width(), 32);
        ASSERT_EQ(picture.Height(), 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                const TColor got = picture.Bitmap().Pixel(x, y);
                // One colour covers 16 x 8 pixels, with two across and two down, so x = 31, y = 15
                // gives index 3.
                const auto& want = kLogoColours[static_cast<std::size_t>((y / 8) * 2 + x / 16)];
                EXPECT_NEAR(GetRValue(got), want[0], 4) << x << ", " << y;
                EXPECT_NEAR(GetGValue(got), want[1], 4) << x << ", " << y;
                EXPECT_NEAR(GetBValue(got), want[2], 4) << x << ", " << y;
            }
        // Kept as every picture is: a 24-bit bitmap that reads back to the same pixels.
        const std::string saved = folder / "saved.bmp";
        picture.SaveToFile(saved);
        TPicture again;
        again.LoadFromFile(saved);
        // Saving as a bitmap loses nothing, so the comparison is exact here, against the decoded
        // picture and not the ideal colours.
        expectSamePixels(again.Bitmap(), picture.Bitmap());
    }
}

void put32(std::string& b, std::size_t at, std::uint32_t v) {
    // Writes the low byte first, as bitmap headers store numbers: 70000 is 0x00011170 and becomes
    // 70 11 01 00. The string must already reach at + 3, since nothing is added to it.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A JPEG whose frame header claims another size.
std::string jpegClaiming(std::string b, int width, int height) {
    // FF C0 starts the frame header of a baseline JPEG. Two bytes of length and one of precision
    // follow the marker, so the height is at 5 and the width at 7, high byte first. 60000 is
    // written as EA 60.
    const std::size_t sof = b.find("\xFF\xC0");
    b[sof + 5] = static_cast<char>(height >> 8);
    b[sof + 6] = static_cast<char>(height & 0xFF);
    b[sof + 7] = static_cast<char>(width >> 8);
    b[sof + 8] = static_cast<char>(width & 0xFF);
    return b;
}

TEST_F(PictureCodecTest, DamagedAndHostileFilesAreRefusedAndThePictureStays) {
    const std::string bmp24 = rtl::readWholeFile(fixture("bits24.bmp"));
    const std::string bmp8 = rtl::readWholeFile(fixture("bits8.bmp"));
    const std::string jpeg = rtl::readWholeFile(fixture("photo.jpg"));
    // Takes the file by value, so each case damages its own copy, and calls can be nested to
    // change two fields.
    auto patched = [](std::string b, std::size_t at, std::uint32_t v) {
        put32(b, at, v);
        return b;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // In a bitmap, byte 10 holds the start of the pixels, 14 the info header's size, 18 the width,
    // 22 the height, 30 the compression and 46 the palette count. A height of 0x80000000 is the
    // lowest signed value, whose size without the sign does not fit in 32 bits. 10000 x 10000
    // passes the limit for each side but makes 100 million pixels, so the product needs a limit of
    // its own.
    const Case cases[] = {
        {"offset.bmp", patched(bmp24, 10, 0x7FFFFFF0), "pixel data past the end"},
        {"tall.bmp", patched(bmp24, 22, 0x80000000), "outside 1 to 16384"},
        {"wide.bmp", patched(bmp24, 18, 70000), "outside 1 to 16384"},
        {"zero.bmp", patched(bmp24, 18, 0), "outside 1 to 16384"},
        {"huge.bmp", patched(patched(bmp24, 18, 10000), 22, 10000), "more pixels than"},
        {"palette.bmp", patched(bmp8, 46, 1u << 20), "palette of more than"},
        {"rle.bmp", patched(bmp8, 30, 1), "compressed"},
        {"header.bmp", patched(bmp24, 14, 0xFFFFFFFF), "info header past the end"},
        {"short-header.bmp", patched(bmp24, 14, 12), "shorter than 40"},
        {"stub.bmp", bmp24.substr(0, 20), "info header past the end"},
        {"cut.bmp", rtl::readWholeFile(fixture("bits24-cut.bmp")), "pixel data past the end"},
        {"not.bmp", "not really a bitmap", "no bitmap file header"},
        {"half.jpg", jpeg.substr(0, jpeg.size() / 2), "JPEG image is not valid"},
        {"giant.jpg", jpegClaiming(jpeg, 60000, 60000), "outside 1 to 16384"},
        {"empty.jpg", "", "JPEG image is not valid"},
        {"not.jpg", "not really a jpeg", "JPEG image is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        // A good picture is loaded first, so there is something for the failed load to spoil.
        picture.LoadFromFile(fixture("bits24.bmp"));
        try {
            picture.LoadFromFile(folder.write(c.name, c.bytes));
            // Unlike FAIL, this does not leave the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            // Checking the reason as well shows that the intended test refused the file, and not
            // an earlier one by chance.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Both the pixels and the source path must still be those of the good file, so a decoder
        // may not write into the picture before it has succeeded.
        expectSamePixels(picture.Bitmap(), expectedPixels("bits24"));
        EXPECT_EQ(picture.SourceFile(), fixture("bits24.bmp"));
    }
}

TEST(PictureFitTest, ThumbnailsFitTheFrameKeepingTheirShape) {
    struct Case {
        int width, height;
        ThumbnailSize fitted;
    };
    // The frame is 145 x 105, and the side that reaches it first sets the scale. 290 x 105 is
    // halved to 145 x 52, with 52.5 rounded down. 100 x 210 is held by its height and becomes 50 x
    // 105. Small pictures are enlarged: 100 x 50 grows to 145 x 72. A width of 0 gives 0 x 0,
    // which avoids dividing by it.
    const Case cases[] = {
        {290, 105, {145, 52}}, {100, 210, {50, 105}}, {300, 100, {145, 48}},  {100, 300, {35, 105}},
        {100, 50, {145, 72}},  {140, 20, {145, 20}},  {145, 105, {145, 105}}, {0, 50, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitThumbnail(c.width, c.height), c.fitted) << c.width << " x " << c.height;
}

}  // namespace
