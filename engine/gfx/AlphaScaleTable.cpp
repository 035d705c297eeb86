/*
 * Fills the table at compile time, so it is ready before any dynamic initializer runs.
 */
#include "engine/gfx/AlphaScaleTable.h"

namespace gfx {
namespace {

constexpr AlphaScaleRows Build() {
    AlphaScaleRows t{};
    // The largest entry is (255 * 64 + 32) / 64 = 255, which still fits the byte.
    for (int k = 0; k < kAlphaLevels; ++k)
        for (int v = 0; v < 256; ++v) t[k][v] = static_cast<uint8_t>((v * k + 32) / 64);
    return t;
}

} // namespace

constinit const AlphaScaleRows AlphaScaleTable = Build();

} // namespace gfx
