// Drawn pictures handed to the picture writers (tools/writers): opaque over a background for
// keyed 24-bit files, or with their alpha for files that carry a plane. Visible pixels never
// read back as the black key.
#pragma once

#include "tools/datagen/draw/Image.h"
#include "tools/writers/Picture.h"

namespace datagen::draw {

// Every pixel opaque: the drawing composited over `background` (the key, black, where the
// picture is to have holes).
writers::RgbaImage Opaque(const Image& image, Rgb background = palette::Key);
// Straight alpha as drawn; fully transparent pixels are black.
writers::RgbaImage WithAlpha(const Image& image);
// The other way: a writer's picture (such as a painted frame) as a picture to draw on or into.
Image Drawable(const writers::RgbaImage& picture);
// The colours alone, opaque, for a picture whose alpha goes into a separate mask: clear pixels
// take the colour of the nearest drawn pixel in their row (or, in an empty row, of the nearest
// row), so that a lossy encoding or a blend at a soft edge never pulls in black.
writers::RgbaImage Bled(const Image& image);

} // namespace datagen::draw
