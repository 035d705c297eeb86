// The glyph picture stored in a font file: run lengths of a two-colour picture, scanned row by
// row from the top-left. Runs alternate black, white, black, ..., the first black. A run is one
// byte c (c pixels), or a byte 0 and a u32 count (which may be 0: a run that only switches the
// colour, and the only way to store 256 or more).
#pragma once

#include "engine/core/Stream.h"

#include <cstdint>

namespace font {

constexpr uint16_t kRunBlack = 0x0000;
constexpr uint16_t kRunWhite = 0xFFFF;

// Paints the runs read from the stream into the first `count` pixels; a run that would pass the
// last pixel stops there. Painting ends at the end of the stream too, whatever is left black
// (the pixels must start black). Returns the pixels the runs reached.
int64_t ReadGlyphRuns(InStream& in, uint16_t* pixels, int64_t count);

} // namespace font
