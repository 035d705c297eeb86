// The pictures the writers take: plain top-down RGBA, or indexed with a palette, as a tool or a
// test builds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

using Bytes = std::vector<uint8_t>;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Rows top-down, pixel (x, y) at y * width + x.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgba& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Palette indices, rows top-down; the palette holds up to 256 colours (alpha unused).
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
    std::vector<Rgba> palette;
};

// Writes the bytes to a file (its folder must exist); false on any failure.
bool SaveFile(const std::string& path, const Bytes& bytes);

} // namespace writers
