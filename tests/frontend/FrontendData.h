// Small data of the front-end tests, written with the writers: solid pictures and sprites, still
// layout layers, a block font whose every printable glyph is a full cell, and the back buffer's
// pixel of a colour.
#pragma once

#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fetest {

// A solid w x h TGA at "pics/<name>.tga" shown at (x, y) from time 0 for good.
writers::SprLayer SolidLayer(const test::ScratchDir& dir, const std::string& name, int w, int h,
                             writers::Rgba colour, float x = 0, float y = 0);
// A sprite of one action "0" holding one such layer at (0, 0).
writers::SprSprite SolidSprite(const test::ScratchDir& dir, const std::string& name, int w, int h,
                               writers::Rgba colour);
// A sprite of one action `action` that lasts `seconds`: one such layer at (0, 0), held that long
// (a fade, or a picture that times a state).
writers::SprSprite TimedSprite(const test::ScratchDir& dir, const std::string& name,
                               const std::string& action, int w, int h, writers::Rgba colour,
                               float seconds);

// A layout action: one solid w x h layer ("pics/layout.tga") at each point.
writers::SprAction LayoutAction(const test::ScratchDir& dir, const std::string& name,
                                const std::vector<std::pair<int, int>>& at, int w, int h);

// The colour as the back buffer holds it (RGB565), for reading the frames a scene drew.
uint16_t Pixel(writers::Rgba colour);

void WriteSpr(const test::ScratchDir& dir, const std::string& path, const writers::SprSprite& s);
void WriteGan(const test::ScratchDir& dir, const std::string& path,
              const writers::GanCollection& gan);

// "GXT\Data\NewFont.qvf" (no picture inside) with white glyph pictures at the given paths, cells
// of the block font (tests/support/BlockFont.h), cellWidth x lineHeight.
void WriteBlockFont(const test::ScratchDir& dir, int cellWidth, int lineHeight,
                    const std::vector<std::string>& pictures);

// The same font under another description's path, with a glyph picture of its own colour at
// each path.
struct FontPicture {
    std::string path;
    writers::Rgba colour;
};
void WriteBlockFont(const test::ScratchDir& dir, const std::string& qvfPath, int cellWidth,
                    int lineHeight, const std::vector<FontPicture>& pictures);

} // namespace fetest
