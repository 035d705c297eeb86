/*
 * Stores premultiplied pixels and converts them to and from straight colour at the edges of the
 * class. Set multiplies by alpha and At divides it out again, while ToRgb composites straight from
 * the stored form. Crop and the alpha readers copy stored values without that round trip.
 */
#include "tools/datagen/draw/Image.h"

#include <algorithm>

namespace datagen::draw {

Image::Image(int width, int height)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height, 0u) {}

Rgba Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {};
    const std::uint32_t p = m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
    const auto a = static_cast<std::uint8_t>(p >> 24);
    // A clear pixel has no colour to recover, and the division below would be by zero.
    if (a == 0) return {};
    auto un = [a](std::uint32_t v) {
        // Rounds to nearest: a stored 64 at alpha 128 reads back as 128. The cap covers pixels
        // written through Data() whose channel exceeds their alpha.
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), a};
}

// Replaces the pixel without blending; positions outside are ignored. Low alpha loses colour: 200
// at alpha 1 is stored as 1 and reads back as 255.
void Image::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    auto pre = [&c](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
    m_Pixels[static_cast<std::size_t>(y) * m_Width + x] =
        (static_cast<std::uint32_t>(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
}

Image Image::Crop(int x, int y, int width, int height) const {
    const int x0 = std::clamp(x, 0, m_Width), y0 = std::clamp(y, 0, m_Height);
    // The far edges never fall below the near ones, so a part wholly outside gives an empty
    // picture. On a 100-wide picture, x = -5 with width 20 keeps columns 0 to 14.
    const int x1 = std::clamp(x + width, x0, m_Width), y1 = std::clamp(y + height, y0, m_Height);
    Image out(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row)
        std::copy_n(&m_Pixels[static_cast<std::size_t>(row) * m_Width + x0], x1 - x0,
                    &out.m_Pixels[static_cast<std::size_t>(row - y0) * out.m_Width]);
    return out;
}

std::vector<std::uint8_t> Image::ToRgb(Rgb background, bool bKeySafe) const {
    std::vector<std::uint8_t> out;
    out.reserve(m_Pixels.size() * 3);
    for (std::uint32_t p : m_Pixels) {
        const std::uint32_t a = p >> 24;
        Rgb c = background;
        if (a != 0) {
            // Premultiplied: colour + background x (1 - alpha).
            auto over = [&](std::uint32_t v, std::uint8_t bg) {
                // A stored 64 at alpha 128 over a background of 255 gives 64 + 127 = 191.
                return static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, v + (bg * (255 - a) + 127) / 255));
            };
            c = {over((p >> 16) & 0xFF, background.r), over((p >> 8) & 0xFF, background.g),
                 over(p & 0xFF, background.b)};
            // Only pixels with some alpha are adjusted; clear ones keep the exact background and
            // can still be the key.
            if (bKeySafe) c = KeySafe(c);
        }
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    return out;
}

std::vector<std::uint8_t> Image::ToRgba() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_Pixels.size() * 4);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const Rgba c = At(x, y);
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
        }
    return out;
}

std::vector<std::uint8_t> Image::Alpha() const {
    std::vector<std::uint8_t> out(m_Pixels.size());
    for (std::size_t i = 0; i < m_Pixels.size(); ++i)
        out[i] = static_cast<std::uint8_t>(m_Pixels[i] >> 24);
    return out;
}

std::vector<std::uint8_t> Image::Alpha64() const {
    std::vector<std::uint8_t> out = Alpha();
    // Rounds to nearest, so 255 becomes 63 and 128 becomes 32, while alphas 1 and 2 vanish to 0.
    for (std::uint8_t& a : out) a = static_cast<std::uint8_t>((a * 63 + 127) / 255);
    return out;
}

} // namespace datagen::draw
