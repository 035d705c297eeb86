// GUI frames drawn pixel by pixel, for nine-slice skins: a rounded box of rings (the outline, a
// bevelled rim, inner lines) around a face, each ring lit on its upper-left side and shaded on
// its lower-right side, as the art direction's light falls. Pixels outside the rounded shape are
// left as holes (alpha 0) for the black key. Everything is uniform along the straight sides, so
// the box cuts into corner, edge and centre pieces that tile exactly.
#pragma once

#include "tools/datagen/draw/Palette.h"
#include "tools/writers/Picture.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace datagen::draw {

struct Ring {
    Rgb lit;    // on the upper and left sides
    Rgb shaded; // on the lower and right sides
};

struct FrameStyle {
    int corner = 4;          // size of the corner pieces, and the depth of the top and bottom bands
    double radius = 2.0;     // corner rounding
    std::vector<Ring> rings; // outermost first
    Rgb face;
    // The face blends from faceTop (the first face row) to face over the rest of the top band,
    // and from face to faceBottom (the last row) over the bottom band: a glassy sheen that the
    // edges and corners carry while the centre stays flat.
    Rgb faceTop, faceBottom;
};

// The frame as a w x h picture; pixels outside the rounded shape are (0, 0, 0, 0).
writers::RgbaImage PaintFrame(const FrameStyle& style, int w, int h);

// The nine pieces of a frame painted (2c + t) square: 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right corner (c x c), 4 left (c x t), 5 top (t x c), 6 right (c x t), 7 bottom (t x c)
// edge, 8 centre (t x t).
std::array<writers::RgbaImage, 9> CutNinePieces(const writers::RgbaImage& whole, int c, int t);

// The same style with every colour greyed toward steel: the disabled look.
FrameStyle Greyed(const FrameStyle& style);
Rgb Greyed(Rgb c);

// Small pixel art from rows of characters, each mapped to a colour; characters not in the map are
// holes (0, 0, 0, 0).
writers::RgbaImage PixelArt(const std::vector<std::string>& rows, const std::map<char, Rgb>& ink);

// A copy of part of a picture.
writers::RgbaImage CropPicture(const writers::RgbaImage& image, int x, int y, int w, int h);

} // namespace datagen::draw
