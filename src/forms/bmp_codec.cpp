/*
 * Converts between the bytes of a bitmap file and the pixels of a TBitmap. Reading has two stages:
 * readLayout checks the headers, masks, palette and extent of the pixel data and gathers them in a
 * Layout, then decodeRow turns one stored row at a time into colours, relying on those checks and
 * making none itself. Writing goes straight from the pixels to a single 24-bit form. Both
 * directions pass the size through checkPictureSize before they allocate anything for the picture.
 */
#include "forms/bmp_codec.h"

#include "forms/canvas.h"
#include "forms/picture_codec.h"
#include "forms/types.h"
#include "rtl/file_bytes.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace forms {

namespace {

constexpr std::int64_t kFileHeaderBytes = 14;
constexpr std::int64_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

[[noreturn]] void refuse(const std::string& reason) { throw EInvalidGraphic("Bitmap image is not valid: " + reason); }

// Little-endian fields; the caller has checked that they lie inside the bytes.
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Bytes are stored one by one, lowest first, so the result does not depend on the machine's byte
// order or on alignment. Through put32, 3780 (0x0EC4) becomes C4 0E 00 00.
void put16(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(char* p, std::uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

// One colour channel of a 16- or 32-bit pixel, given by its mask: the masked bits shifted down
// and scaled to 0..255, rounded. An empty mask gives 0.
class Channel {
public:
    // A zero mask needs its own case because countr_zero would give 32, and shifting a 32-bit
    // value by 32 is undefined. max_ is computed from shift_, so the members must stay declared in
    // this order.
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
    int of(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        // Mask 0x7C00 gives shift 10 and max 31, so a channel value of 16 becomes (16 * 255 + 15)
        // / 31 = 132. The 64-bit type keeps v * 255 from overflowing under a wide mask.
        const std::uint64_t v = (pixel & mask_) >> shift_;
        return static_cast<int>((v * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

// What decodeRow needs to know of a file. Sizes and offsets are 64-bit so that sums and products
// of 32-bit header fields can be compared with the file size without wrapping. The height is held
// positive, with its sign moved to topDown.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    std::int64_t pixelOffset = 0;
    std::int64_t stride = 0;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue
    std::vector<TColor> palette;           // 256 entries, black past the file's
};

bool knownBitCount(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

std::array<std::uint32_t, 3> readMasks(const unsigned char* b, std::int64_t size, std::uint32_t compression, int bits) {
    if (compression != kBitFields) {
        // Without masks in the file, 16-bit pixels have five bits a channel and the top bit is
        // ignored; 32-bit pixels likewise ignore their top byte.
        if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
        return {0xFF0000, 0x00FF00, 0x0000FF};
    }
    // A 40-byte header is followed by the three masks; longer headers hold them at the same place.
    const std::int64_t at = kFileHeaderBytes + kInfoHeaderBytes;
    if (at + 12 > size) refuse("bit-field masks past the end of the file");
    return {u32(b + at), u32(b + at + 4), u32(b + at + 8)};
}

std::vector<TColor> readPalette(const unsigned char* b, std::int64_t size, std::int64_t infoBytes,
                                std::uint32_t coloursUsed, int bits) {
    // With all 256 entries present, an index of up to 8 bits is in range whatever the file holds,
    // so decodeRow can look it up unchecked.
    std::vector<TColor> palette(256, clBlack);
    if (bits > 8) return palette;
    const std::int64_t most = std::int64_t{1} << bits;
    // A count of 0 stands for the full palette, for example 16 colours at 4 bits. The limit on the
    // next line also keeps the loop below within the 256 entries.
    const std::int64_t colours = coloursUsed == 0 ? most : std::int64_t{coloursUsed};
    if (colours > most) refuse("palette of more than 2^bits colours");
    const std::int64_t at = kFileHeaderBytes + infoBytes;
    if (at + colours * 4 > size) refuse("palette past the end of the file");
    for (std::int64_t i = 0; i < colours; ++i) {
        const unsigned char* e = b + at + i * 4;
        // Palette entries are stored blue, green, red and one unused byte.
        palette[static_cast<std::size_t>(i)] = RGB(e[2], e[1], e[0]);
    }
    return palette;
}

Layout readLayout(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<std::int64_t>(bytes.size());
    // The extra 4 bytes cover the info header's length field, read next. The two checks after that
    // guarantee at least 54 bytes, which covers the fixed fields read below.
    if (size < kFileHeaderBytes + 4 || b[0] != 'B' || b[1] != 'M') refuse("no bitmap file header");
    const std::int64_t infoBytes = u32(b + 14);
    if (infoBytes < kInfoHeaderBytes) refuse("info header shorter than 40 bytes");
    if (kFileHeaderBytes + infoBytes > size) refuse("info header past the end of the file");

    Layout l;
    l.width = static_cast<std::int32_t>(u32(b + 18));
    // Widened to 64 bits before it is negated, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = static_cast<std::int32_t>(u32(b + 22));
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    checkPictureSize("Bitmap", l.width, l.height);

    l.bits = u16(b + 28);
    if (!knownBitCount(l.bits)) refuse("unknown bit count " + std::to_string(l.bits));
    const std::uint32_t compression = u32(b + 30);
    const bool masked = compression == kBitFields && (l.bits == 16 || l.bits == 32);
    if (compression != kUncompressed && !masked) refuse("compressed bitmaps are not read");
    l.masks = readMasks(b, size, compression, l.bits);
    l.palette = readPalette(b, size, infoBytes, u32(b + 46), l.bits);

    l.pixelOffset = u32(b + 10);
    // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
    // 4 units, so 16 bytes.
    l.stride = (l.width * l.bits + 31) / 32 * 4;
    if (l.pixelOffset + l.stride * l.height > size) refuse("pixel data past the end of the file");
    return l;
}

void decodeRow(const Layout& l, const unsigned char* src, TColor* dst) {
    const auto width = static_cast<int>(l.width);
    switch (l.bits) {
        case 1:
        case 4:
        case 8: {
            const int perByte = 8 / l.bits;
            const int indexMask = (1 << l.bits) - 1;
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0; at 1 bit, x = 0 shifts by 7.
                const int shift = 8 - l.bits * (x % perByte + 1);
                dst[x] = l.palette[static_cast<std::size_t>((src[x / perByte] >> shift) & indexMask)];
            }
            break;
        }
        case 24:
            for (int x = 0; x < width; ++x, src += 3) dst[x] = RGB(src[2], src[1], src[0]);
            break;
        // Only 16 and 32 bits get here, because readLayout refuses bit counts that knownBitCount
        // does not list.
        default: {
            const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
            const int step = l.bits / 8;
            for (int x = 0; x < width; ++x, src += step) {
                const std::uint32_t p = step == 2 ? u16(src) : u32(src);
                dst[x] = RGB(red.of(p), green.of(p), blue.of(p));
            }
            break;
        }
    }
}

}  // namespace

// The pixels are decoded into a separate vector and handed over last, so a refused file leaves the
// target bitmap as it was.
void decodeBmp(std::string_view bytes, TBitmap& into) {
    const Layout l = readLayout(bytes);
    std::vector<TColor> pixels = newPixels(static_cast<std::size_t>(l.width * l.height));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + l.pixelOffset;
    for (std::int64_t row = 0; row < l.height; ++row) {
        // A bottom-up file of height 3 has its first stored row at y = 2. The bitmap itself keeps
        // its rows from the top.
        const std::int64_t y = l.topDown ? row : l.height - 1 - row;
        decodeRow(l, data + row * l.stride, pixels.data() + y * l.width);
    }
    into.setPixels(static_cast<int>(l.width), static_cast<int>(l.height), std::move(pixels));
}

std::string encodeBmp(const TBitmap& picture) {
    const std::int64_t width = picture.Width(), height = picture.Height();
    checkPictureSize("Bitmap", width, height);
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    const std::int64_t headers = kFileHeaderBytes + kInfoHeaderBytes;
    const auto bytes = static_cast<std::size_t>(headers + stride * height);
    std::string out;
    // The order matters: reserve fixes the buffer, the page hint is given for it, and only then
    // does resize write to it. That resize fills with zeros, which supplies the row padding and
    // the header fields not set below, including the compression field.
    out.reserve(bytes);
    rtl::preferHugePages(out.data(), bytes);
    out.resize(bytes);
    char* h = out.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, static_cast<std::uint32_t>(out.size()));
    put32(h + 10, static_cast<std::uint32_t>(headers));
    put32(h + 14, static_cast<std::uint32_t>(kInfoHeaderBytes));
    put32(h + 18, static_cast<std::uint32_t>(width));
    put32(h + 22, static_cast<std::uint32_t>(height));
    put16(h + 26, 1);
    put16(h + 28, 24);
    put32(h + 34, static_cast<std::uint32_t>(stride * height));
    put32(h + 38, 3780);  // 96 pixels an inch, as the screen shows it
    put32(h + 42, 3780);

    const std::vector<TColor>& pixels = picture.pixels();
    for (std::int64_t row = 0; row < height; ++row) {
        const std::int64_t y = height - 1 - row;
        auto* dst = reinterpret_cast<unsigned char*>(out.data() + headers + row * stride);
        for (std::int64_t x = 0; x < width; ++x, dst += 3) {
            TColor c = pixels.empty() ? clWhite : pixels[static_cast<std::size_t>(y * width + x)];
            // A negative value is a symbolic colour, not red, green and blue parts, so it is
            // resolved before it is split into bytes.
            if (c < 0) c = ColorToRGB(c);
            dst[0] = static_cast<unsigned char>(GetBValue(c));
            dst[1] = static_cast<unsigned char>(GetGValue(c));
            dst[2] = static_cast<unsigned char>(GetRValue(c));
        }
    }
    return out;
}

}  // namespace forms
