// Reads a picture file whole into memory, through the program's file reader (which finds the
// file as the game names it). Files past the size limit are refused.
#pragma once

#include "engine/core/String.h"

#include <cstdint>
#include <vector>

namespace gfx {

constexpr uint64_t kMaxImageFileBytes = uint64_t{256} << 20;

bool ReadImageFile(const String& path, std::vector<uint8_t>& bytes);
// The bytes of a BMP file as the BMP loader reads them: a packed file comes inflated.
bool ReadBmpFile(const String& path, std::vector<uint8_t>& bytes);

} // namespace gfx
