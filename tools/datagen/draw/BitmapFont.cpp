/*
 * Turns an outline font into equal-height cells for the font writer. A first pass renders the
 * ASCII glyphs and measures their ink, because the shared baseline depends on all of them; a
 * second pass cuts each glyph to its cell at that baseline.
 */
#include "tools/datagen/draw/BitmapFont.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace datagen::draw {

writers::FontSpec RenderBitmapFont(const std::string& name, const BitmapFontStyle& style) {
    const std::string path = FindFontFile(style.faceFile);
    if (path.empty()) throw std::runtime_error("font file \"" + style.faceFile + "\" not found");
    FontFace face(path);
    face.SetPixelSize(style.pixelSize);
    const FontMetrics metrics = face.Metrics();

    writers::FontSpec spec;
    spec.name = name;
    spec.lineHeight = style.lineHeight > 0 ? style.lineHeight : metrics.lineHeight;

    std::array<Glyph, 0x7F> glyphs;
    int inkTop = 0, inkBottom = 0;
    for (int code = 0x21; code <= 0x7E; ++code) {
        Glyph& g = glyphs[static_cast<std::size_t>(code)];
        g = face.TwoColour(static_cast<std::uint32_t>(code), style.glyph);
        g.advance += style.letterSpacing;
        // A glyph without ink must not affect the baseline, though it still gets a cell below.
        if (g.width * g.height == 0) continue;
        inkTop = std::max(inkTop, g.top);
        inkBottom = std::max(inkBottom, g.height - g.top);
    }
    const int spare = spec.lineHeight - inkTop - inkBottom;
    // With ink 10 above and 3 below, a line of 16 has 3 spare rows and the baseline falls on 11; a
    // line of 12 gives 12 - 3 = 9, cutting one row off the top.
    const int baseline =
        (spare >= 0 ? inkTop + spare / 2 : spec.lineHeight - inkBottom) + style.baselineShift;

    const Glyph space = face.TwoColour(' ', style.glyph);
    // The space has no ink, so its blank cell is built by hand, at least one column wide even
    // under negative letter spacing.
    spec.glyphs[' '].width = std::max(1, space.advance + style.letterSpacing);
    spec.glyphs[' '].height = spec.lineHeight;
    spec.glyphs[' '].pixels.assign(
        static_cast<std::size_t>(spec.glyphs[' '].width) * spec.lineHeight, 0);

    for (int code = 0x21; code <= 0x7E; ++code) {
        const Glyph cell = Cell(glyphs[static_cast<std::size_t>(code)], baseline, spec.lineHeight);
        writers::FontGlyph& out = spec.glyphs[static_cast<std::size_t>(code)];
        out.width = cell.width;
        out.height = cell.height;
        out.pixels = cell.pixels;
    }
    if (style.thai) AddThaiCells(spec, *style.thai, baseline);
    return spec;
}

writers::QvfFont RenderPackedFont(const std::string& name, const BitmapFontStyle& style,
                                  int pictureWidth) {
    return writers::PackFont(RenderBitmapFont(name, style), pictureWidth);
}

} // namespace datagen::draw
