/*
 * Converts between the drawing type Image and the writers' RgbaImage. WithAlpha settles the
 * colours of drawn and clear pixels, and Bled starts from its result, spreading drawn colours
 * first along rows and then between rows before it discards the alpha.
 */
#include "tools/datagen/draw/Pictures.h"

namespace datagen::draw {

writers::RgbaImage Opaque(const Image& image, Rgb background) {
    const std::vector<std::uint8_t> rgb = image.ToRgb(background, true);
    writers::RgbaImage out(image.Width(), image.Height());
    // Relies on three bytes per pixel in the same row order as out.pixels, with no padding between
    // rows.
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255};
    return out;
}

writers::RgbaImage WithAlpha(const Image& image) {
    writers::RgbaImage out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba c = image.At(x, y);
            // Any alpha above 0 counts as drawn: (3, 2, 5, 40) becomes (8, 4, 8, 40), while (200,
            // 10, 10, 0) becomes all zeros.
            const Rgb safe = c.a ? KeySafe({c.r, c.g, c.b}) : palette::Key;
            out.At(x, y) = {safe.r, safe.g, safe.b, c.a};
        }
    return out;
}

// Copies the channels as they are, without KeySafe, so black pixels stay black.
Image Drawable(const writers::RgbaImage& picture) {
    Image out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const writers::Rgba& c = picture.At(x, y);
            out.Set(x, y, {c.r, c.g, c.b, c.a});
        }
    return out;
}

writers::RgbaImage Bled(const Image& image) {
    const int w = image.Width(), h = image.Height();
    writers::RgbaImage out = WithAlpha(image);
    std::vector<int> rowFilled(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        // Distance to the last drawn pixel on the left, then the right: the nearer one wins.
        std::vector<int> from(static_cast<std::size_t>(w), -1);
        int last = -1;
        for (int x = 0; x < w; ++x) {
            if (out.At(x, y).a) last = x;
            from[static_cast<std::size_t>(x)] = last;
        }
        if (last < 0) continue;
        rowFilled[static_cast<std::size_t>(y)] = 1;
        int next = -1;
        for (int x = w - 1; x >= 0; --x) {
            if (out.At(x, y).a) {
                next = x;
                continue;
            }
            const int left = from[static_cast<std::size_t>(x)];
            // With pixels drawn at 2 and 6, x = 4 is a tie and takes the left one, x = 5 takes 6
            // and x = 0 takes 2. One side is always found, because rows with nothing drawn were
            // skipped above.
            const int src = left < 0   ? next
                            : next < 0 ? left
                                       : (x - left <= next - x ? left : next);
            const writers::Rgba c = out.At(src, y);
            out.At(x, y) = {c.r, c.g, c.b, 0};
        }
    }
    // Must follow the row pass, since it copies whole rows that have no gaps left. Rows filled
    // here are not marked in rowFilled, so each source is a row that had drawn pixels; at equal
    // distance the upper one wins.
    for (int y = 0; y < h; ++y) {
        if (rowFilled[static_cast<std::size_t>(y)]) continue;
        int src = -1;
        for (int d = 1; d < h && src < 0; ++d) {
            if (y - d >= 0 && rowFilled[static_cast<std::size_t>(y - d)])
                src = y - d;
            else if (y + d < h && rowFilled[static_cast<std::size_t>(y + d)])
                src = y + d;
        }
        // One failed search means that no row has a source, so the picture stays black and is only
        // made opaque below.
        if (src < 0) break; // nothing drawn at all
        for (int x = 0; x < w; ++x) {
            const writers::Rgba c = out.At(x, src);
            out.At(x, y) = {c.r, c.g, c.b, 0};
        }
    }
    for (writers::Rgba& p : out.pixels) p.a = 255;
    return out;
}

} // namespace datagen::draw
