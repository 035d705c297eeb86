// Thai glyphs for the game's bitmap fonts. The game's text is single-byte; Thai arrives as
// TIS-620 (bytes 0xA1 to 0xFB for U+0E01 to U+0E5B), and the text layout places the combining
// marks itself: a mark takes no advance and its cell is drawn W[0xA1] (the width of the first
// consonant) left of the pen, moved further left by the tall shift over a tall consonant and up
// by the raise shift when a tone mark sits over an upper vowel or before sara am. So:
//  - consonants, vowels that advance and digits get ordinary cells;
//  - mark cells hold the mark as it sits over a consonant W[0xA1] wide;
//  - tone marks take the face's low forms (its private-use variants, where it has them), which
//    the raise shift lifts over an upper vowel; the raise shift is the distance between the two
//    forms, the tall shift the distance between the face's plain and left-moved forms;
//  - sara am (0xD3) holds only its ring over the consonant: the layout draws sara aa (0xD2) after
//    it and advances by that.
#pragma once

#include "tools/datagen/draw/Glyphs.h"
#include "tools/writers/FontWriter.h"

#include <string>

namespace datagen::draw {

struct ThaiStyle {
    std::string faceFile = "Loma.ttf"; // fonts-tlwg-loma-ttf, drawn to go with DejaVu Sans
    int pixelSize = 11;
    GlyphOptions glyph{Raster::Threshold, 0.45f, 0.3f};
};

// Adds the Thai cells and the two shifts to a font whose cells are spec.lineHeight tall with
// the baseline at row `baseline`. Throws std::runtime_error when the face cannot be opened.
void AddThaiCells(writers::FontSpec& spec, const ThaiStyle& style, int baseline);

// True for the codes the layout draws back over the glyph before them, without an advance.
bool IsThaiMark(int code);

} // namespace datagen::draw
