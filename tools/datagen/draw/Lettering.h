// Big lettering in the art direction's look, for banners and titles drawn into pictures: the
// letters' outlines filled with a lit gradient (light above, deep below), a thick ink outline,
// a glassy sheen over the upper half and a soft halo behind.
#pragma once

#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Glyphs.h"

#include <string_view>

namespace datagen::draw {

struct LetteringLook {
    Rgb light = palette::HullLight, base = palette::Hull, deep = palette::HullShade;
    Rgb halo = palette::SurfaceLight;
    double haloAlpha = 0.1; // 0: none
    double outline = 6.0;   // ink width
    double tracking = 2.0;  // extra pixels between letters
};

// Draws text with its baseline at `base`, centred on x = centreX; returns its width.
double Lettering(Canvas& c, FontFace& face, double size, double centreX, double base,
                 std::string_view text, const LetteringLook& look = {});

} // namespace datagen::draw
