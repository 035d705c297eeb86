// TGA files as the game's TGA reader takes them: true colour (24 or 32 bits) or grey, plain or
// run-length coded, always bottom-up.
#pragma once

#include "tools/writers/Picture.h"

#include <string>

namespace writers {

struct TgaOptions {
    int bpp = 24;         // 8, 16, 24 or 32
    bool rle = false;     // types 10/11 instead of 2/3
    bool grey = false;    // types 3/11 (8 bits: the red byte)
    int alphaBits = -1;   // descriptor low bits; -1: 8 for 32 bits, else 0
    int descriptorOr = 0; // extra descriptor bits (0x20 marks a top-left origin; the reader
                          // ignores it)
    std::string id;       // image id field
};

Bytes WriteTga(const RgbaImage& image, const TgaOptions& options = {});

} // namespace writers
