// The BMP reader of DDSurface::LoadFromBmp, on a file's bytes in memory.
//
// What it takes from the file: the two reserved words (both must be 0), width, height and bits
// per pixel of the 40-byte information header, and the pixel data at the offset the file header
// gives. 16-bit rows are taken as RGB565; every other depth is read as B, G, R triples, never
// past the row size of the file. Bytes the file does not have read as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

struct Bmp565 {
    std::vector<uint16_t> pixels; // top-down rows, pitch width
    int width = 0;
    int height = 0;
};

// False for a short header, a non-zero reserved word, or a size that is not positive or passes
// the picture limits.
bool DecodeBmp(const uint8_t* data, size_t size, Bmp565& out);

} // namespace gfx
