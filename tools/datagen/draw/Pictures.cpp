#include "tools/datagen/draw/Pictures.h"

namespace datagen::draw {

writers::RgbaImage Opaque(const Image& image, Rgb background) {
    const std::vector<std::uint8_t> rgb = image.ToRgb(background, true);
    writers::RgbaImage out(image.Width(), image.Height());
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255};
    return out;
}

writers::RgbaImage WithAlpha(const Image& image) {
    writers::RgbaImage out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba c = image.At(x, y);
            const Rgb safe = c.a ? KeySafe({c.r, c.g, c.b}) : palette::Key;
            out.At(x, y) = {safe.r, safe.g, safe.b, c.a};
        }
    return out;
}

Image Drawable(const writers::RgbaImage& picture) {
    Image out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const writers::Rgba& c = picture.At(x, y);
            out.Set(x, y, {c.r, c.g, c.b, c.a});
        }
    return out;
}

} // namespace datagen::draw
