// Building blocks of the sprites the modules write: picture records for whole images and layers
// placed at an offset, well-formed as the engine needs them (a picture and an offset key at
// time 0, source rectangles inside their images, keys exact in 16 bits and never magenta).
#pragma once

#include "tools/writers/SpriteWriter.h"

#include <string>
#include <vector>

namespace datagen::draw {

// The whole of a w x h image. Keyed pictures leave their black pixels undrawn; unkeyed ones
// (key flag 0) draw every pixel, or blend through their alpha plane.
writers::SprPicture WholePicture(const std::string& file, int w, int h, bool bKeyed);
// Part of an image: the rectangle (x, y, w, h).
writers::SprPicture PartPicture(const std::string& file, int x, int y, int w, int h, bool bKeyed);
// One picture shown for good, its top-left at (x, y) from the sprite's position.
writers::SprLayer PlacedLayer(const writers::SprPicture& picture, float x, float y);

// A sprite whose action "0" shows the picture for good, its top-left at (x, y).
writers::SprSprite StillSprite(const std::string& name, const writers::SprPicture& picture,
                               float x = 0, float y = 0);

// The size of a picture record's source rectangle (0 without one).
int PictureWidth(const writers::SprPicture& picture);
int PictureHeight(const writers::SprPicture& picture);

// Frames of frameSeconds each, centred on the sprite's position (offset minus half the first
// frame's size). Looping, the last key repeats the first frame; otherwise the last frame holds.
writers::SprLayer CentredFrames(const std::vector<writers::SprPicture>& frames, float frameSeconds,
                                bool loop);
// Frames drawn by heading: turn[k] shows the heading k x 360 / n (or k x 180 / n for a half
// turn) of its n pictures. The game maps a heading to a time over the action's duration, so the
// layer has n + 1 keys over `duration` seconds, the last repeating the first (360 degrees is 0).
writers::SprLayer HeadingFrames(const std::vector<writers::SprPicture>& turn, float duration,
                                bool bCentred = true);
// An action of several layers; the first is drawn on top.
writers::SprAction LayeredAction(const std::string& name, std::vector<writers::SprLayer> layers);

} // namespace datagen::draw
