// The inner loops of the blitters: one row segment of n pixels at a time, and the walks over a
// source's run list that copy and blend run after run with no dispatch between them.
//
// A mirrored segment reads its source backwards: s (and p) point at the source pixel shown at
// d[0], and d[i] shows s[-i]. Every loop gives exactly the values of the per-pixel rules in
// PixelOps.h; where the machine has SSE2 they work on eight pixels per step (BlitSteps.h).
#pragma once

#include "engine/gfx/SpanList.h"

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

// A clipped rectangle over a source's run list, for the loops that walk the runs themselves.
struct RunWalk {
    const uint32_t* rowStarts; // the list's row starts from the rectangle's first row on
    const Span* runs;
    const uint16_t* packed; // mirrored walks: the list's PackedMirrored()
    const uint16_t* src;    // column 0 of the rectangle's first source row
    const uint8_t* plane;   // the same in the plane; null without one
    int srcPitch;
    uint16_t* dst; // the rectangle's first destination pixel
    int pitch;     // of the destination
    int sx, end;   // the source columns [sx, end)
    int h;         // rows
    bool whole;    // sx == 0 and end is the source's width: no run needs cutting
    // For an additive draw by the plane alone, the list's AddTerms laid out as src, or null:
    // the steps then add them to the destination, and read neither the pixels nor the plane.
    const uint16_t* terms = nullptr;
};

// The alpha and additive loops and the run walks take sixteen pixels per step where the machine
// has AVX2 (the default when it does). Tests switch it off to check the eight-pixel steps too.
// Returns whether the wide steps are now in use.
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
// A keyed copy over the runs of a Key list: every run copied from its packed pixels.
void CopyRuns(const RunWalk& walk, bool mirror);
// A blend or an add over the runs: each stretch of adjacent runs in the vector steps, except that
// with copyOpaque (a blend by the plane alone) the opaque runs are copied. False, with nothing
// drawn, when the rectangle is narrower than one vector step or the factor is beyond the steps'
// range: the caller then hands the runs to the row loops one by one.
bool AlphaRuns(const RunWalk& walk, const AlphaSource& a, bool keyed, uint16_t key, bool mirror,
               bool additive, bool copyOpaque);
// Tint: with a plane a pixel is drawn when its value is above 20, else when it differs from key.
void TintRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint,
             bool mirror);

} // namespace gfx
