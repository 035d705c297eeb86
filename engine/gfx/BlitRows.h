// The inner loops of the blitters: one row segment of n pixels at a time.
//
// A mirrored segment reads its source backwards: s (and p) point at the source pixel shown at
// d[0], and d[i] shows s[-i]. Every loop gives exactly the values of the per-pixel rules in
// PixelOps.h; where the machine has SSE2 they work on eight pixels per step.
#pragma once

#include <cstdint>

namespace gfx {

// Where a software blit takes its alpha level a from.
struct AlphaSource {
    enum Kind {
        Constant,    // a = level for every pixel
        Plane,       // a = the plane value (factor exactly 1.0)
        PlaneScaled, // a = (plane value * factor) >> 8
    };
    Kind kind = Constant;
    int level = 0;
    int factor = 256;
};

// The alpha and additive loops take sixteen pixels per step where the machine has AVX2 (the
// default when it does). Tests switch it off to check the eight-pixel steps too. Returns whether
// the wide steps are now in use.
bool SetWideVectors(bool allowed);

void CopyRow(uint16_t* d, const uint16_t* s, int n, bool mirror);
// Skips source pixels equal to key.
void KeyedCopyRow(uint16_t* d, const uint16_t* s, int n, uint16_t key, bool mirror);
// Alpha blend; p is the source's plane row (null for a constant level). With keyed set, source
// pixels equal to key are skipped.
void BlendRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
              bool keyed, uint16_t key, bool mirror);
void AddRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
            bool keyed, uint16_t key, bool mirror);
// Tint: with a plane a pixel is drawn when its value is above 20, else when it differs from key.
void TintRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint,
             bool mirror);

} // namespace gfx
