/*
 * Draws one pixel at a time into plain vectors, giving the result that the blitters are compared
 * with. A draw first refuses a magenta key with 0, then clips its rectangle, then copies or blends
 * each pixel; a draw that is clipped away still returns 1. The mirrored draw clips by its own
 * rules, builds a reversed copy and hands it to one of the other draws, while the plane stays with
 * the original surface.
 */
#include "tests/engine/gfx/BlitReference.h"

#include "engine/gfx/AlphaScaleTable.h"

#include <cstddef>

namespace ref {
namespace {

// Ignores bits above the low 24 and drops the low 3, 2 and 3 bits of the channels, so different
// 24-bit keys can match the same pixel: 0xFF0000 and 0xF80000 both give 0xF800.
uint16_t To565(uint32_t c) {
    const uint32_t r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}

// Scales channel value v by level k of 64. The index is not checked, so callers must keep k within
// 0 to 64.
int T(int k, int v) {
    return gfx::AlphaScaleTable[static_cast<size_t>(k)][static_cast<size_t>(v)];
}

// Common steps: magenta (-1 returned as 0 by callers), rejection and clipping; false: nothing.
bool Start(const Surface& dst, const Surface& src, int& sx, int& sy, int& w, int& h, int& dx,
           int& dy, bool mirror) {
    const int W = dst.w, H = dst.h, SW = src.w, SH = src.h;
    // The tests are strict, so dx == W passes here; the width then becomes W - dx = 0 and the last
    // line rejects it.
    if (dx > W || dy > H || dx + w < 0 || dy + h < 0) return false;
    if (!mirror) {
        // Columns cut on the left are the first source columns: dx = -3 with w = 10 gives sx + 3,
        // w = 7.
        if (dx < 0) {
            sx -= dx;
            w += dx;
            dx = 0;
        }
        if (dx + w > W) w = W - dx;
    } else {
        // Mirrored, the left columns show the end of the source rectangle, so only the width
        // shrinks and sx stays.
        if (dx < 0) {
            w += dx;
            dx = 0;
        }
        // The right columns show the start of the source rectangle, so sx moves: dx = 2, w = 4, W
        // = 4 cuts c = 2 and reads from sx + 2.
        if (dx + w > W) {
            const int c = dx + w - W;
            sx += c;
            w -= c;
        }
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    if (dy + h > H) h = H - dy;
    if (!mirror) {
        // Source cuts move dx and w by opposite amounts or only shrink w, so the right end never
        // grows and the destination clip above still holds.
        if (sx < 0) {
            dx -= sx;
            w += sx;
            sx = 0;
        }
        if (sx + w > SW) w = SW - sx;
    } else {
        if (sx < 0) {
            w += sx;
            sx = 0;
        }
        // Missing source columns would be drawn first, so dx skips them: sx = 1, w = 5, SW = 2
        // gives c = 4, leaving one column at dx + 4.
        if (sx + w > SW) {
            const int c = sx + w - SW;
            w -= c;
            dx += c;
        }
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    if (sy + h > SH) h = SH - sy;
    // Cuts can take the sizes below zero, not just to zero.
    return w > 0 && h > 0;
}

// The plane value of drawn pixel (i, j) of a w-wide rectangle at (sx, sy) of src.
int PlaneValue(const Surface& src, int sx, int sy, int w, int i, int j) {
    // A mirrored copy ignores sx and sy and counts back from the right end of the original
    // rectangle. This needs w to be the full width of the copy: with ox = 2 and w = 2, i = 0 reads
    // column 3.
    if (src.planeOwner)
        return src.planeOwner
            ->plane[static_cast<size_t>((src.oy + j) * src.rowWidth + src.ox + (w - 1 - i))];
    return src.plane[static_cast<size_t>((sy + j) * src.w + sx + i)];
}

int Software(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
             int key, uint16_t key565, int alphaFlag, float alpha, bool additive) {
    const bool plane = src.HasPlane();
    const float factor = alphaFlag ? alpha : 1.0f;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const uint16_t s = src.px[static_cast<size_t>((sy + j) * src.w + sx + i)];
            uint16_t& d = dst.px[static_cast<size_t>((dy + j) * dst.w + dx + i)];
            if (key && s == key565) continue;
            // Without a plane the level is alpha in 64ths, 0.5 giving 32. With one, the plane
            // value is scaled in 256ths: 63 at 0.5 gives 63 * 128 >> 8 = 31.
            int a;
            if (!plane)
                a = static_cast<int>(alpha * 64.0f);
            else if (factor == 1.0f)
                a = PlaneValue(src, sx, sy, w, i, j);
            else
                a = (PlaneValue(src, sx, sy, w, i, j) * static_cast<int>(factor * 256.0f)) >> 8;
            // Level 64 and above draws nothing, just like 0 and below: alpha 1.5 gives 96 and is
            // skipped. This also keeps the table index in range.
            if (a <= 0 || a >= 64) continue;
            const int sr = s >> 11, sg = s >> 5 & 63, sb = s & 31;
            const int dr = d >> 11, dg = d >> 5 & 63, db = d & 31;
            int r, g, b;
            if (additive) {
                // Only the source is scaled; the destination counts in full, and the sum is
                // limited below.
                r = dr + T(a, sr);
                g = dg + T(a, sg);
                b = db + T(a, sb);
            } else {
                // Level 63 counts as opaque here but not in the additive branch, which still
                // scales by 63/64.
                if (a == 63) {
                    d = s;
                    continue;
                }
                r = T(a, sr) + T(64 - a, dr);
                g = T(a, sg) + T(64 - a, dg);
                b = T(a, sb) + T(64 - a, db);
            }
            // The two halves are rounded apart and can pass the maximum: 31 over 31 at level 32
            // gives 16 + 16 = 32.
            if (r > 31) r = 31;
            if (g > 63) g = 63;
            if (b > 31) b = 31;
            d = static_cast<uint16_t>(r << 11 | g << 5 | b);
        }
    return 1;
}

int Copy(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int key,
         uint16_t key565) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const uint16_t s = src.px[static_cast<size_t>((sy + j) * src.w + sx + i)];
            if (key && s == key565) continue;
            dst.px[static_cast<size_t>((dy + j) * dst.w + dx + i)] = s;
        }
    return 1;
}

int AlphaBlit(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
              int key, uint32_t keyColor, int alphaFlag, float alpha, bool additive) {
    if ((keyColor & 0xFFFFFF) == 0xFF00FF) return 0;
    if (!Start(dst, src, sx, sy, w, h, dx, dy, false)) return 1;
    const uint16_t key565 = To565(keyColor);
    if (src.HasPlane())
        return Software(dst, src, sx, sy, w, h, dx, dy, key, key565, alphaFlag, alpha, additive);
    // Full alpha must leave here, since 1.0 would become level 64 and be skipped by Software. An
    // additive draw then replaces the destination instead of adding to it.
    if (!alphaFlag || alpha == 1.0f) return Copy(dst, src, sx, sy, w, h, dx, dy, key, key565);
    return Software(dst, src, sx, sy, w, h, dx, dy, key, key565, alphaFlag, alpha, additive);
}

} // namespace

int Blit(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int key,
         uint32_t keyColor, int alphaFlag, float alpha) {
    return AlphaBlit(dst, src, sx, sy, w, h, dx, dy, key, keyColor, alphaFlag, alpha, false);
}

int BlitAdditive(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
                 int key, uint32_t keyColor, int alphaFlag, float alpha) {
    return AlphaBlit(dst, src, sx, sy, w, h, dx, dy, key, keyColor, alphaFlag, alpha, true);
}

// The key flag and alpha are unnamed because neither affects a tinted draw.
int BlitTinted(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int,
               uint32_t keyColor, uint32_t tint, float) {
    if ((keyColor & 0xFFFFFF) == 0xFF00FF) return 0;
    if (!Start(dst, src, sx, sy, w, h, dx, dy, false)) return 1;
    const uint16_t key565 = To565(keyColor), t = To565(tint);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const uint16_t s = src.px[static_cast<size_t>((sy + j) * src.w + sx + i)];
            // With a plane only its value decides, and the key is not tested; without one the key
            // is skipped whatever the flag says.
            const bool draw = src.HasPlane() ? PlaneValue(src, sx, sy, w, i, j) > 20 : s != key565;
            if (!draw) continue;
            // Averages each channel in place; the masks drop the half bit that would fall into the
            // next channel. White with a red tint gives 31, 31, 15.
            dst.px[static_cast<size_t>((dy + j) * dst.w + dx + i)] =
                static_cast<uint16_t>(((((s & 0xF800) + (t & 0xF800)) >> 1) & 0xF800) |
                                      ((((s & 0x07E0) + (t & 0x07E0)) >> 1) & 0x07E0) |
                                      (((s & 0x001F) + (t & 0x001F)) >> 1));
        }
    return 1;
}

int BlitMirror(Surface& dst, const Surface& src, int sx, int sy, int w, int h, int dx, int dy,
               int key, uint32_t keyColor, int alphaFlag, float alpha, int additive) {
    if ((keyColor & 0xFFFFFF) == 0xFF00FF) return 0;
    if (!Start(dst, src, sx, sy, w, h, dx, dy, true)) return 1;
    const uint16_t key565 = To565(keyColor);
    // The plain mirrored copy skips the key even when the key flag is 0, and ignores additive.
    if (!alphaFlag && src.plane.empty() && !dst.mirrorTint) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint16_t s = src.px[static_cast<size_t>((sy + j) * src.w + sx + w - 1 - i)];
                if (s != key565) dst.px[static_cast<size_t>((dy + j) * dst.w + dx + i)] = s;
            }
        return 1;
    }
    // The copy has the size of the clipped rectangle, so the second clipping in the draws below
    // changes nothing.
    Surface temp;
    temp.w = w;
    temp.h = h;
    temp.px.resize(static_cast<size_t>(w * h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            temp.px[static_cast<size_t>(j * w + i)] =
                src.px[static_cast<size_t>((sy + j) * src.w + sx + w - 1 - i)];
    // The copy's own plane stays empty; it points at src, which outlives it, and records where the
    // clipped rectangle starts.
    if (!src.plane.empty()) {
        temp.planeOwner = &src;
        temp.ox = sx;
        temp.oy = sy;
        temp.rowWidth = src.w;
    }
    // Additive is tested first, so it wins over a mirror tint.
    if (additive)
        return BlitAdditive(dst, temp, 0, 0, w, h, dx, dy, key, keyColor, alphaFlag, alpha);
    if (dst.mirrorTint)
        return BlitTinted(dst, temp, 0, 0, w, h, dx, dy, key, keyColor, dst.mirrorTintColor, alpha);
    return Blit(dst, temp, 0, 0, w, h, dx, dy, key, keyColor, alphaFlag, alpha);
}

} // namespace ref
