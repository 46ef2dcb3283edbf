#pragma once

#include <string_view>

namespace forms {

class TBitmap;

// JPEG files, read through libjpeg into RGB pixels: grey pictures come out grey in RGB, and CMYK
// and YCCK pictures are turned into RGB, their channels read as inverted where the file carries
// the Adobe marker (APP14). The picture's size is checked against the picture limits once the
// header is read, before anything is decompressed. Every error the library reports, every warning it would otherwise
// pass over (corrupt data, a file that ends early) and a file of more than a few hundred progressive scans raise
// EInvalidGraphic; `into` is only changed when the whole picture decoded.
void decodeJpeg(std::string_view bytes, TBitmap& into);

}  // namespace forms
