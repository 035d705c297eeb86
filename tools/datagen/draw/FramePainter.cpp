/*
 * Makes small pictures pixel by pixel: bevelled frames, pieces cut from them, greyed styles and
 * drawings spelled out in characters. PaintFrame asks DepthAt how deep each pixel lies and which
 * way its side faces, then picks a ring or face colour. PaintFrame and PixelArt both write through
 * Opaque, and pixels they skip keep alpha 0. A greyed FrameStyle is an ordinary style that goes
 * through PaintFrame in the same way.
 */
#include "tools/datagen/draw/FramePainter.h"

#include <algorithm>
#include <cmath>

namespace datagen::draw {

namespace {

writers::Rgba Opaque(Rgb c) {
    const Rgb safe = KeySafe(c);
    return {safe.r, safe.g, safe.b, 255};
}

// How far the pixel centre (px, py) lies inside the rounded box, and the outward normal of the
// nearest side (the direction the light test uses).
struct Depth {
    double inside;
    double nx, ny;
};

Depth DepthAt(double px, double py, int w, int h, double radius) {
    // The limit of half the shorter side keeps the corner zones from overlapping.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    // Corner zones: the distance to the corner circle.
    const double cx = px < r ? r : (px > w - r ? w - r : px);
    const double cy = py < r ? r : (py > h - r ? h - r : py);
    // Both offsets are nonzero here, so len cannot be 0. With r = 4 the pixel centre (0.5, 0.5) is
    // 4.95 from (4, 4), which gives a depth of -0.95: outside.
    if (cx != px && cy != py) {
        const double dx = px - cx, dy = py - cy;
        const double len = std::sqrt(dx * dx + dy * dy);
        return {r - len, dx / len, dy / len};
    }
    const double left = px, right = w - px, top = py, bottom = h - py;
    const double m = std::min({left, right, top, bottom});
    // The order settles ties on the diagonals of square corners: top wins over right and left over
    // bottom, so both of those corners take the lit side.
    if (m == top) return {top, 0, -1};
    if (m == left) return {left, -1, 0};
    if (m == bottom) return {bottom, 0, 1};
    return {right, 1, 0};
}

} // namespace

writers::RgbaImage PaintFrame(const FrameStyle& style, int w, int h) {
    writers::RgbaImage out(w, h, {0, 0, 0, 0});
    const int rings = static_cast<int>(style.rings.size());
    // Face rows in each band, and the blend step across them.
    const float step = 1.0f / static_cast<float>(std::max(style.corner - rings - 1, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Depth d = DepthAt(x + 0.5, y + 0.5, w, h, style.radius);
            // The outermost pixels of a straight side have depth 0.5, so this test drops pixels
            // only at rounded corners.
            if (d.inside < 0.3) continue; // the rounded-off corner: a hole
            const int ring = static_cast<int>(std::floor(d.inside));
            Rgb c;
            if (ring < rings) {
                // Lit where the side faces up or left, shaded where it faces down or right; on
                // the diagonal of the other two corners, half way.
                const double facing = -(d.nx + d.ny);
                const Ring& rg = style.rings[static_cast<std::size_t>(ring)];
                c = facing > 0.05    ? rg.lit
                    : facing < -0.05 ? rg.shaded
                                     : Mix(rg.lit, rg.shaded, 0.5f);
            } else if (y < style.corner) {
                // With corner 8 and 2 rings the step is 1/5, so rows 2 to 7 blend from 0 to 1 and
                // meet the plain face without a jump.
                c = Mix(style.faceTop, style.face, static_cast<float>(y - rings) * step);
            } else if (y >= h - style.corner) {
                c = Mix(style.face, style.faceBottom,
                        static_cast<float>(y - (h - style.corner)) * step);
            } else {
                c = style.face;
            }
            out.At(x, y) = Opaque(c);
        }
    return out;
}

writers::RgbaImage CropPicture(const writers::RgbaImage& image, int x, int y, int w, int h) {
    writers::RgbaImage out(w, h, {0, 0, 0, 0});
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int sx = x + col, sy = y + row;
            // Whatever falls outside the source stays transparent, so x and y may be negative.
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height)
                out.At(col, row) = image.At(sx, sy);
        }
    return out;
}

std::array<writers::RgbaImage, 9> CutNinePieces(const writers::RgbaImage& whole, int c, int t) {
    // The whole is taken as c + t + c on each side: c 8 and t 16 put the far corners at 24 in a
    // picture of 32. The order is four corners, then left, top, right and bottom edges, then the
    // centre.
    const int far = c + t;
    return {CropPicture(whole, 0, 0, c, c),   CropPicture(whole, far, 0, c, c),
            CropPicture(whole, 0, far, c, c), CropPicture(whole, far, far, c, c),
            CropPicture(whole, 0, c, c, t),   CropPicture(whole, c, 0, t, c),
            CropPicture(whole, far, c, c, t), CropPicture(whole, c, far, t, c),
            CropPicture(whole, c, c, t, t)};
}

Rgb Greyed(Rgb c) {
    // The weights add up to 1, so the sum stays within a byte.
    const auto grey = static_cast<std::uint8_t>(std::lround(0.3 * c.r + 0.55 * c.g + 0.15 * c.b));
    return Mix(Mix(Rgb{grey, grey, grey}, palette::Steel, 0.35f), c, 0.15f);
}

FrameStyle Greyed(const FrameStyle& style) {
    FrameStyle g = style;
    for (Ring& r : g.rings) {
        // Rings that are pure outline keep their ink, so a greyed frame has the same edge.
        if (r.lit == palette::Outline && r.shaded == palette::Outline) continue;
        r = {Greyed(r.lit), Greyed(r.shaded)};
    }
    g.face = Greyed(style.face);
    g.faceTop = Greyed(style.faceTop);
    g.faceBottom = Greyed(style.faceBottom);
    return g;
}

writers::RgbaImage PixelArt(const std::vector<std::string>& rows, const std::map<char, Rgb>& ink) {
    const int h = static_cast<int>(rows.size());
    int w = 0;
    // The longest row sets the width. Shorter rows, and characters with no entry in `ink`, leave
    // transparent pixels.
    for (const std::string& r : rows) w = std::max(w, static_cast<int>(r.size()));
    writers::RgbaImage out(w, h, {0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const auto it = ink.find(rows[y][x]);
            if (it != ink.end()) out.At(x, y) = Opaque(it->second);
        }
    return out;
}

} // namespace datagen::draw
