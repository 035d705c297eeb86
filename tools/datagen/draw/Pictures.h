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

} // namespace datagen::draw
