// A picture being drawn: 32-bit pixels in Cairo's layout (premultiplied ARGB in native byte
// order), with the conversions the picture writers take: 24-bit RGB over a background, straight
// RGBA, the alpha alone, and the 64-level alpha of the game's planes.
#pragma once

#include "tools/datagen/draw/Palette.h"

#include <cstdint>
#include <vector>

namespace datagen::draw {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image(int width, int height); // transparent
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Stride() const { return m_Width * 4; }
    std::uint32_t* Data() { return m_Pixels.data(); }
    const std::uint32_t* Data() const { return m_Pixels.data(); }

    // Straight (not premultiplied) colour of a pixel; outside the picture: transparent.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);

    // A part of the picture (clipped to it).
    Image Crop(int x, int y, int width, int height) const;

    // Rows top to bottom, R G B per pixel, composited over `background`. With bKeySafe, pixels
    // that would read back as the black key become the darkest safe colour; the background
    // itself stays as given, so a black background remains the key.
    std::vector<std::uint8_t> ToRgb(Rgb background, bool bKeySafe = true) const;
    // Rows top to bottom, R G B A, straight alpha.
    std::vector<std::uint8_t> ToRgba() const;
    // The alpha of every pixel, 0 .. 255.
    std::vector<std::uint8_t> Alpha() const;
    // The alpha scaled to the game's planes, 0 .. 63.
    std::vector<std::uint8_t> Alpha64() const;

private:
    int m_Width, m_Height;
    std::vector<std::uint32_t> m_Pixels;
};

} // namespace datagen::draw
