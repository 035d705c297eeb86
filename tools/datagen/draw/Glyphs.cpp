/*
 * Turns single-byte codes into Unicode, finds and opens a font, and rasterises its characters into
 * glyphs placed against the pen. Load does the FreeType work for both Grey and TwoColour, and Cell
 * then fits a glyph into a fixed-height box. The face holds the current pixel size as state, so
 * SetPixelSize must come before metrics or glyphs are asked for.
 */
#include "tools/datagen/draw/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace datagen::draw {

std::uint32_t CharOfCode(std::uint8_t code) {
    // Windows-1252's characters at 0x80 .. 0x9F; 0 marks the codes it leaves undefined.
    static constexpr std::array<std::uint16_t, 32> k1252{
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 0x20 || code == 0x7F) return 0;
    // For example 0x80 gives 0x20AC and 0x81 gives 0, while 0xE9 falls through and stays 0xE9.
    if (code >= 0x80 && code < 0xA0) return k1252[code - 0x80];
    return code;
}

std::string FindFontFile(std::string_view fileName) {
    namespace fs = std::filesystem;
    static const char* const kFolders[] = {"/usr/share/fonts/truetype/dejavu",
                                           "/usr/share/fonts/truetype/tlwg",
                                           "/usr/share/fonts/truetype",
                                           "/usr/share/fonts/dejavu",
                                           "/usr/share/fonts",
                                           "/usr/local/share/fonts"};
    for (const char* folder : kFolders) {
        // The error_code overload keeps an absent or unreadable folder from throwing; the search
        // just moves on. The first folder holding the file wins, and subfolders are not searched.
        std::error_code ec;
        const fs::path p = fs::path(folder) / fileName;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

FontFace::FontFace(const std::string& path) {
    if (FT_Init_FreeType(&m_Library) != 0) throw std::runtime_error("FreeType does not start");
    if (path.empty() || FT_New_Face(m_Library, path.c_str(), 0, &m_Face) != 0) {
        // A constructor that throws never gets its destructor run, so the library has to be
        // released here.
        FT_Done_FreeType(m_Library);
        throw std::runtime_error("cannot open the font file \"" + path + "\"");
    }
}

FontFace::~FontFace() {
    // The face belongs to the library and must go first, as closing the library would destroy it
    // too.
    FT_Done_Face(m_Face);
    FT_Done_FreeType(m_Library);
}

void FontFace::SetPixelSize(int pixels) {
    FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(std::max(1, pixels)));
}

FontMetrics FontFace::Metrics() const {
    const FT_Size_Metrics& m = m_Face->size->metrics;
    FontMetrics out;
    // FreeType measures in 1/64 pixel; adding 63 before the shift rounds up so that no ink row is
    // lost. An ascender of 787 (about 12.3 pixels) gives 13. The descender is negative below the
    // baseline, hence the sign change.
    out.ascent = static_cast<int>((m.ascender + 63) >> 6);
    out.descent = static_cast<int>((-m.descender + 63) >> 6);
    out.lineHeight = static_cast<int>((m.height + 63) >> 6);
    return out;
}

Glyph FontFace::Load(std::uint32_t character, bool bMono, float embolden) const {
    Glyph g;
    const FT_Int32 target = bMono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    // On failure here or in rendering the caller gets an empty glyph with no advance, not an
    // exception.
    if (FT_Load_Char(m_Face, character, FT_LOAD_DEFAULT | target) != 0) return g;
    FT_GlyphSlot slot = m_Face->glyph;
    // Thickening works on the outline, so it must precede rendering; bitmap glyphs are left as
    // they are. 0.5 pixel becomes 32 units.
    if (embolden > 0.0f && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(std::lround(embolden * 64)));
    if (FT_Render_Glyph(slot, bMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.pixels.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch, which may exceed the width in bytes. Mono rows pack eight
        // pixels to a byte, leftmost in the high bit: x = 10 is bit 5 of byte 1.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            g.pixels[static_cast<std::size_t>(y) * g.width + x] =
                bMono ? static_cast<unsigned char>((row[x >> 3] >> (7 - (x & 7))) & 1) : row[x];
        }
    }
    return g;
}

Glyph FontFace::Grey(std::uint32_t character) const {
    return Load(character, false, 0.0f);
}

Glyph FontFace::TwoColour(std::uint32_t character, const GlyphOptions& options) const {
    if (options.raster == Raster::Mono) return Load(character, true, options.embolden);
    Glyph g = Load(character, false, options.embolden);
    // The default 0.5 gives a cut of 128. The lower limit of 1 keeps pixels without coverage as
    // background even at threshold 0.
    const int cut = std::clamp(static_cast<int>(std::lround(options.threshold * 255)), 1, 255);
    for (std::uint8_t& p : g.pixels) p = p >= cut ? 1 : 0;
    return g;
}

Glyph Cell(const Glyph& glyph, int ascent, int height) {
    Glyph cell;
    // With left -1, width 6 and advance 5, the shift is 1, the ink starts at column 0 and the cell
    // is 6 wide.
    const int shift = std::max(0, -glyph.left);
    const int x0 = glyph.left + shift;
    cell.width = std::max(glyph.advance + shift, x0 + glyph.width);
    cell.height = std::max(0, height);
    cell.advance = cell.width;
    cell.top = ascent;
    cell.pixels.assign(static_cast<std::size_t>(cell.width) * cell.height, 0);
    const int y0 = ascent - glyph.top;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const int cx = x0 + x, cy = y0 + y;
            // The width was chosen to hold all the ink, but the height is fixed, so rows above or
            // below the cell are dropped here.
            if (cy >= 0 && cy < cell.height && cx >= 0 && cx < cell.width)
                cell.pixels[static_cast<std::size_t>(cy) * cell.width + cx] = glyph.At(x, y);
        }
    return cell;
}

} // namespace datagen::draw
