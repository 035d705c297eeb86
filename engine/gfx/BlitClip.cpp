#include "engine/gfx/BlitClip.h"

namespace gfx {
namespace {

// One axis of the normal clip: s and len along the source, d along the destination of size D, the
// source of size S.
void ClipAxis(int64_t& s, int64_t& len, int64_t& d, int D, int S) {
    if (d < 0) {
        s -= d;
        len += d;
        d = 0;
    }
    if (d + len > D) len = D - d;
    if (s < 0) {
        d -= s;
        len += s;
        s = 0;
    }
    if (s + len > S) len = S - s;
}

} // namespace

bool BlitRejected(const BlitRect& r, int W, int H) {
    return r.dx > W || r.dy > H || r.dx + r.w < 0 || r.dy + r.h < 0;
}

bool ClipBlit(BlitRect& r, int W, int H, int SW, int SH) {
    ClipAxis(r.sx, r.w, r.dx, W, SW);
    ClipAxis(r.sy, r.h, r.dy, H, SH);
    return r.w > 0 && r.h > 0;
}

bool ClipBlitMirrored(BlitRect& r, int W, int H, int SW, int SH) {
    if (r.dx < 0) { // the cut columns are the source's right side
        r.w += r.dx;
        r.dx = 0;
    }
    if (r.dx + r.w > W) { // the cut columns are the source's left side
        const int64_t c = r.dx + r.w - W;
        r.sx += c;
        r.w -= c;
    }
    if (r.sx < 0) { // source columns left of the picture sit at the destination's right end
        r.w += r.sx;
        r.sx = 0;
    }
    if (r.sx + r.w > SW) { // those right of it sit at the destination's left end
        const int64_t c = r.sx + r.w - SW;
        r.w -= c;
        r.dx += c;
    }
    ClipAxis(r.sy, r.h, r.dy, H, SH);
    return r.w > 0 && r.h > 0;
}

} // namespace gfx
