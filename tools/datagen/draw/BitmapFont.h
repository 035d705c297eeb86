// The game's bitmap fonts rendered from an outline font: one two-colour cell per byte code, as
// tall as the line, the baseline at a fixed row, each cell as wide as its glyph's advance (the
// spacing column included), ready for the font writer (tools/writers/FontWriter.h).
#pragma once

#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/ThaiGlyphs.h"
#include "tools/writers/FontWriter.h"

#include <optional>
#include <string>
#include <utility>

namespace datagen::draw {

struct BitmapFontStyle {
    BitmapFontStyle(std::string face, int pixels, int line, Raster raster = Raster::Threshold)
        : faceFile(std::move(face)), pixelSize(pixels), lineHeight(line) {
        glyph.raster = raster;
    }

    std::string faceFile;  // a Debian font file, such as "DejaVuSans.ttf"
    int pixelSize = 11;    // the outline font's pixel size
    int lineHeight = 0;    // H[0] and every cell's height; 0: the face's own line height
    int baselineShift = 0; // rows the baseline moves down from where it is centred
    int letterSpacing = 0; // columns added to every advance (after the ink)
    GlyphOptions glyph;
    std::optional<ThaiStyle> thai; // Thai glyphs at the TIS-620 codes (ThaiGlyphs.h)
};

// The cells of the printable ASCII codes 0x21 .. 0x7E and the space's advance, and with a Thai
// style the Thai cells and shifts; every other code stays empty (no cell, no advance), the line
// ends included. The baseline is placed so that the
// ink of all these glyphs, from the tallest to the deepest descender, is centred in the line
// (moved by baselineShift); when the line is shorter than that ink the descenders are kept and
// the tops cut. Throws std::runtime_error when the face file cannot be found or opened.
writers::FontSpec RenderBitmapFont(const std::string& name, const BitmapFontStyle& style);
// The same cells laid out in one glyph picture `pictureWidth` wide, with the font's tables.
writers::QvfFont RenderPackedFont(const std::string& name, const BitmapFontStyle& style,
                                  int pictureWidth = 256);

} // namespace datagen::draw
