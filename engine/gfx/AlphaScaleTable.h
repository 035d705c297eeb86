// The constant alpha scale table: T[k][v] = (v * k + 32) / 64 for k = 0..64 and v = 0..255, that
// is v * k / 64 rounded half up. The blitters compute the same value with AlphaScale (PixelOps.h);
// the table stays as the reference that arithmetic is checked against.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

constexpr int kAlphaLevels = 65;
using AlphaScaleRows = std::array<std::array<uint8_t, 256>, kAlphaLevels>;
extern const AlphaScaleRows AlphaScaleTable;

} // namespace gfx
