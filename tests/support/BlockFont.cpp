/*
 * Builds a font spec whose glyphs for codes 0x20 to 0x7E are solid cells of pixel value 1; the
 * other codes keep their default glyph.
 */
#include "tests/support/BlockFont.h"

namespace test {

writers::FontSpec BlockFont(int cellWidth, int lineHeight) {
    writers::FontSpec spec;
    spec.name = "Block";
    spec.lineHeight = lineHeight;
    for (int c = 0x20; c < 0x7F; ++c) {
        writers::FontGlyph& g = spec.glyphs[static_cast<size_t>(c)];
        g.width = cellWidth;
        g.height = lineHeight;
        g.pixels.assign(static_cast<size_t>(cellWidth) * static_cast<size_t>(lineHeight), 1);
    }
    return spec;
}

} // namespace test
