// "_A" alpha companions of JPEG and GIF pictures: grey pictures whose blue byte is the alpha
// (white opaque, black transparent), and their file names.
#pragma once

#include "tools/writers/Picture.h"

#include <string>

namespace writers {

// A GIF mask: a 256-entry grey palette at minimum code size 8, no transparent index. alpha holds
// width x height values, rows top-down.
Bytes WriteGifMask(int width, int height, const std::vector<uint8_t>& alpha);
// The same as a grey JPEG (lossy: edges soften).
Bytes WriteJpegMask(int width, int height, const std::vector<uint8_t>& alpha, int quality = 95);
// The mask file name of a picture as the game looks for it: the extension's dot and what follows
// it replaced by "_A" and the given extension (".GIF" or ".JPG"); "SHIP.JPG" -> "SHIP_A.GIF".
std::string MaskFileName(const std::string& picture, const std::string& extension);
// The alpha of an RGBA picture, for its mask.
std::vector<uint8_t> AlphaOf(const RgbaImage& image);

} // namespace writers
