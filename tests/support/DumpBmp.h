// Writes a picture as a 16-bit BMP file, so that a person can look at a frame a test made.
#pragma once

#include "engine/gfx/DDSurface.h"

#include <cstdint>
#include <string>

namespace test {

// pitch in pixels. False when the file cannot be written.
bool DumpBmp(const std::string& path, const uint16_t* pixels, int width, int height, int pitch);
bool DumpBmp(const std::string& path, const DDSurface& surface);

} // namespace test
