// BMP files as the game's BMP loader reads them: 24-bit B, G, R rows, or 16-bit RGB565 rows with
// the bit-field masks, bottom-up and padded to 4 bytes; and packed BMP files ("QK" header and a
// zlib stream of the whole BMP file).
#pragma once

#include "tools/writers/Picture.h"

namespace writers {

Bytes WriteBmp24(const RgbaImage& image);
// The pixels are converted to RGB565: (R >> 3) << 11 | (G >> 2) << 5 | B >> 3.
Bytes WriteBmp16(const RgbaImage& image);
// RGB565 pixels as they are, rows top-down with a pitch of width pixels.
Bytes WriteBmp16Raw(int width, int height, const uint16_t* pixels);
// "QK", "VERSION1.0", the unpacked and packed sizes, then compress2 at best compression.
Bytes PackBmp(const Bytes& bmp);

} // namespace writers
