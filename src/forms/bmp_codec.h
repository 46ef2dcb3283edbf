#pragma once

#include <string>
#include <string_view>

namespace forms {

class TBitmap;

// Device-independent bitmap files.
//
// Read: a 14-byte file header ("BM", size, reserved, offset of the pixels) and an info header of
// 40 bytes or longer; 1, 4 and 8 bits through a palette (at most 2^bits entries, 4 bytes each),
// 16 and 32 bits uncompressed or with bit-field masks (after a 40-byte header, inside a longer
// one), 24 bits; rows bottom-up, or top-down when the height is negative, each padded to 4 bytes.
// Compressed files are refused. Every size and offset is checked against the bytes there are,
// in 64-bit arithmetic, before any pixel is allocated; a refusal raises EInvalidGraphic. A
// palette index past the palette reads as black.
//
// Write: 24 bits, a 40-byte info header, rows bottom-up padded to 4 bytes with zeros. A bitmap
// without pixel data is written white.
void decodeBmp(std::string_view bytes, TBitmap& into);
std::string encodeBmp(const TBitmap& picture);

}  // namespace forms
