// A typical busy frame of the game, built from generated pictures: six full-screen background
// layers (keyed, the first one additive) and 300 64x64 sprites with alpha planes, some of them
// mirrored, tinted, additive or faded, drawn through Gf2D with an offset and a clip. The frame
// test checks its checksum and the benchmarks time it, with more or fewer sprites too (the first
// 300 placements are the same whatever the count). Everything is deterministic.
#pragma once

#include "engine/gfx/Gf2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace test {

class ComposedFrame {
public:
    static constexpr int kLayers = 6;
    static constexpr int kSprites = 300;
    static constexpr int kSpriteSide = 64;

    explicit ComposedFrame(int sprites = kSprites);
    // Draws the whole frame on gf's back buffer (which must exist); the stacks end balanced.
    void Draw(Gf2D& gf) const;
    // The background layers only / the sprites only (for the benchmarks).
    void DrawLayers(Gf2D& gf) const;
    void DrawSprites(Gf2D& gf) const;

    const Surface& Layer(int i) const { return *m_Layers[static_cast<size_t>(i)]; }
    const Surface& Sprite(int i) const { return *m_Sprites[static_cast<size_t>(i)]; }

private:
    struct Placement {
        int x, y, picture, mode;
    };
    std::array<std::unique_ptr<Surface>, kLayers> m_Layers;
    std::array<std::unique_ptr<Surface>, 4> m_Sprites;
    std::vector<Placement> m_Placements;
};

// FNV-1a over the pixels, row by row.
uint64_t FrameChecksum(const uint16_t* pixels, int width, int height, int pitch);

} // namespace test
