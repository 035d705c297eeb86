// The sheet's picture: a graphics device whose back buffer has the sheet's size, so sprites and
// fonts draw into it exactly as into a frame of the game, plus the few things the sheet itself
// draws (fills, checker backgrounds, shrunk copies) and saving as PNG or BMP.
#pragma once

#include "engine/core/Color.h"
#include "engine/gfx/Gf2D.h"

#include <filesystem>
#include <string>

class Font;

namespace datagen::sheet {

class SheetCanvas {
public:
    SheetCanvas(int width, int height);

    Gf2D& Device() { return m_Device; }
    int Width() const { return m_Device.GetWidth(); }
    int Height() const { return m_Device.GetHeight(); }

    void Fill(int x, int y, int w, int h, Color c);
    // Two-tone squares, so that holes in keyed pictures show.
    void Checker(int x, int y, int w, int h, Color a, Color b, int square = 8);
    // Text with a font of the game at (x, y), the line's top.
    void Text(Font* font, int x, int y, const std::string& text);
    // Another device's back buffer, each factor x factor block averaged into one pixel.
    void PutShrunk(Gf2D& from, int factor, int x, int y);

    // PNG for a ".png" name, else a 24-bit BMP. False when it cannot be written.
    bool Save(const std::filesystem::path& file);

private:
    Gf2D m_Device;
};

// Two-tone squares on any device.
void DrawChecker(Gf2D& device, int x, int y, int w, int h, Color a, Color b, int square);

// A device of its own size with a cleared back buffer, for drawing something to shrink.
bool MakeDevice(Gf2D& device, int width, int height);

} // namespace datagen::sheet
