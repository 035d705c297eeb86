// The clipping that every blitter does before it touches a pixel: against the destination, then
// against the source, in plain or mirrored form. All arithmetic is done in 64 bits, so that no
// position or size a caller passes can overflow.
#pragma once

#include <cstdint>

namespace gfx {

struct BlitRect {
    int64_t sx, sy, w, h, dx, dy;
};

// Nothing at all is drawn (the blitter returns 1 at once): the rectangle lies wholly beyond the
// destination's W x H. dx = W still passes and is cut to an empty rectangle.
bool BlitRejected(const BlitRect& r, int W, int H);
// Cuts r to the destination and then to the source; false when nothing is left to draw.
bool ClipBlit(BlitRect& r, int W, int H, int SW, int SH);
// The same for a mirrored blit, where destination column dx + i shows source column
// sx + w - 1 - i: a cut at one side of the destination removes columns from the other side of
// the source.
bool ClipBlitMirrored(BlitRect& r, int W, int H, int SW, int SH);

} // namespace gfx
