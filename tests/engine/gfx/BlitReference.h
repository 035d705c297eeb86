// A plain reference of the blitters, written straight from their rules: the alpha scale table,
// per-pixel branches, and a mirrored blit that makes a mirrored copy of the source and reads the
// shared plane through the mirrored index. The fast blitters must match it bit for bit.
#pragma once

#include <cstdint>
#include <vector>

namespace ref {

struct Surface {
    int w = 0;
    int h = 0;
    std::vector<uint16_t> px;
    std::vector<uint8_t> plane; // empty: no plane
    // A temporary mirrored copy: its plane is the original's, read mirrored.
    const Surface* planeOwner = nullptr;
    int ox = 0, oy = 0, rowWidth = 0;
    // Set on a destination around a tinted mirrored draw.
    bool mirrorTint = false;
    uint32_t mirrorTintColor = 0;

    bool HasPlane() const { return planeOwner ? !planeOwner->plane.empty() : !plane.empty(); }
};

int Blit(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int key,
         uint32_t keyColor, int alphaFlag, float alpha);
int BlitAdditive(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
                 int key, uint32_t keyColor, int alphaFlag, float alpha);
int BlitTinted(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
               int key, uint32_t keyColor, uint32_t tint, float alpha);
int BlitMirror(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
               int key, uint32_t keyColor, int alphaFlag, float alpha, int additive);

} // namespace ref
