#include "tools/datagen/draw/ThaiGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace datagen::draw {

namespace {

constexpr int kFirst = 0xA1, kLast = 0xFB;
constexpr int kSaraAm = 0xD3;
constexpr std::uint32_t kNikhahit = 0x0E4D;

std::uint32_t CharOf(int code) {
    return 0x0E01u + static_cast<std::uint32_t>(code - kFirst);
}

bool IsHole(int code) {
    return code >= 0xDB && code <= 0xDE; // TIS-620 leaves them undefined
}

bool HasChar(const FontFace& face, std::uint32_t c) {
    return FT_Get_Char_Index(face.Raw(), c) != 0;
}

// The face's low form of a tone mark (0xE8 .. 0xEC), in the private-use block where Thai fonts
// keep it, or the mark itself.
std::uint32_t LowForm(const FontFace& face, int code) {
    if (code < 0xE8 || code > 0xEC) return CharOf(code);
    const std::uint32_t low = 0xF70Au + static_cast<std::uint32_t>(code - 0xE8);
    return HasChar(face, low) ? low : CharOf(code);
}

// A mark's cell: `consonant` columns, from W[0xA1] left of the pen, and wider when the ink
// reaches past it; the ink placed as it falls against that pen.
writers::FontGlyph MarkCell(const Glyph& g, int consonant, int baseline, int height) {
    writers::FontGlyph cell;
    const int x0 = std::max(0, consonant + g.left);
    cell.width = std::max(consonant, x0 + g.width);
    cell.height = height;
    cell.pixels.assign(static_cast<std::size_t>(cell.width) * height, 0);
    const int y0 = baseline - g.top;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int cx = x0 + x, cy = y0 + y;
            if (cy >= 0 && cy < height && g.At(x, y))
                cell.pixels[static_cast<std::size_t>(cy) * cell.width + cx] = 1;
        }
    return cell;
}

} // namespace

bool IsThaiMark(int code) {
    return code == 0xD1 || (code >= 0xD4 && code <= 0xDA) || (code >= 0xE7 && code <= 0xEE) ||
           code == kSaraAm;
}

void AddThaiCells(writers::FontSpec& spec, const ThaiStyle& style, int baseline) {
    const std::string path = FindFontFile(style.faceFile);
    if (path.empty()) throw std::runtime_error("font file \"" + style.faceFile + "\" not found");
    FontFace face(path);
    face.SetPixelSize(style.pixelSize);

    const Glyph ko = face.TwoColour(CharOf(kFirst), style.glyph);
    const int consonant = ko.advance;
    for (int code = kFirst; code <= kLast; ++code) {
        if (IsHole(code)) continue;
        writers::FontGlyph& out = spec.glyphs[static_cast<std::size_t>(code)];
        if (IsThaiMark(code)) {
            const std::uint32_t c = code == kSaraAm ? kNikhahit : LowForm(face, code);
            out = MarkCell(face.TwoColour(c, style.glyph), consonant, baseline, spec.lineHeight);
        } else {
            const Glyph cell =
                Cell(face.TwoColour(CharOf(code), style.glyph), baseline, spec.lineHeight);
            out.width = cell.width;
            out.height = cell.height;
            out.pixels = cell.pixels;
        }
    }

    // The shifts, from the face's own alternative forms of mai ek: high against low, and low
    // against low moved left (over a tall consonant).
    const Glyph high = face.TwoColour(0x0E48, style.glyph);
    if (HasChar(face, 0xF70A)) {
        const Glyph low = face.TwoColour(0xF70A, style.glyph);
        spec.raiseShift = std::max(0, high.top - low.top);
        if (HasChar(face, 0xF705))
            spec.tallShift = std::max(0, low.left - face.TwoColour(0xF705, style.glyph).left);
    }
}

} // namespace datagen::draw
