// GIF files that the game's GIF reader reads in full: one image, our own LZW encoder, which
// clears the table before it would need its last code.
#pragma once

#include "tools/writers/Picture.h"

namespace writers {

struct GifOptions {
    bool gif89a = true;
    bool interlaced = false;
    int transparentIndex = -1; // written in a graphic control extension (GIF89a only)
    int minCodeSize = 0;       // 0: the smallest for the palette, at least 2
    bool localTable = false;   // the palette as the image's local table instead of the global one
    std::string comment;       // a comment extension before the image, when not empty
};

Bytes WriteGif(const IndexedImage& image, const GifOptions& options = {});
// An RGBA picture reduced to a palette of its distinct colours (at most 256; more is an error).
IndexedImage ToIndexed(const RgbaImage& image);

} // namespace writers
