// Building blocks of the sprites the modules write: picture records for whole images and layers
// placed at an offset, well-formed as the engine needs them (a picture and an offset key at
// time 0, source rectangles inside their images, keys exact in 16 bits and never magenta).
#pragma once

#include "tools/writers/SpriteWriter.h"

#include <string>

namespace datagen::draw {

// The whole of a w x h image. Keyed pictures leave their black pixels undrawn; unkeyed ones
// (key flag 0) draw every pixel, or blend through their alpha plane.
writers::SprPicture WholePicture(const std::string& file, int w, int h, bool bKeyed);
// Part of an image: the rectangle (x, y, w, h).
writers::SprPicture PartPicture(const std::string& file, int x, int y, int w, int h, bool bKeyed);
// One picture shown for good, its top-left at (x, y) from the sprite's position.
writers::SprLayer PlacedLayer(const writers::SprPicture& picture, float x, float y);

} // namespace datagen::draw
