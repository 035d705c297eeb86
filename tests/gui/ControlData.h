// Sprites for the control tests, written with the writers and loaded through an image cache:
// solid pictures without a key (they hit over their whole area in the automatic test), placed
// by their offset.
#pragma once

#include "engine/gfx/ImageCache.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Sprite;

namespace guitest {

// The back-buffer pixel of a solid colour.
uint16_t PixelOf(writers::Rgba colour);

// A layer of one solid w x h picture at (x, y), the picture written as "Data\<file>.tga".
writers::SprLayer SolidLayer(const test::ScratchDir& dir, const std::string& file, int w, int h,
                             writers::Rgba colour, float x = 0, float y = 0);
// A sprite whose action 0 holds the layers, and its further actions each of one layer.
writers::SprSprite LayerSprite(const std::string& name,
                               const std::vector<writers::SprLayer>& action0,
                               const std::vector<writers::SprLayer>& moreActions = {});

// A sprite of one solid picture at (x, y), loaded.
std::unique_ptr<Sprite> SolidSprite(const test::ScratchDir& dir, ImageCache& cache,
                                    const std::string& name, int w, int h, writers::Rgba colour,
                                    float x = 0, float y = 0);

// Three solid colours for the looks of a control, apart from the fonts' and the test frames'.
constexpr writers::Rgba kLookA{40, 80, 120, 255};
constexpr writers::Rgba kLookB{120, 40, 80, 255};
constexpr writers::Rgba kLookC{80, 120, 40, 255};

// The fixture of the tests of sprite-drawn controls: the GUI's data, a cache for the controls'
// own sprites and the harness, with probes of what a frame drew.
class SpriteControlTest : public testing::Test {
protected:
    std::unique_ptr<Sprite> Solid(const std::string& name, writers::Rgba colour, int w = 40,
                                  int h = 20, float x = 0);
    // The box of every pixel of the colour, or of the font's glyphs.
    Box Of(writers::Rgba colour);
    Box Text(int font);

    GuiDataScope data;
    ImageCache cache;
    GuiHarness gui;
};

} // namespace guitest
