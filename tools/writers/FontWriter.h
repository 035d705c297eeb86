// Bitmap fonts (".qvf") as the game reads them, in both forms: the glyph picture stored in the
// file as run lengths of a two-colour picture, or kept in a separate picture (a GIF) that the
// game loads beside the file.
//
// Two levels:
//  - QvfFont is the file's content as it stands: the four tables and the two-colour picture.
//    WriteQvf writes it; FontPicture and WriteFontGif give the separate picture.
//  - FontSpec is what a rasteriser hands over: one cell bitmap per byte code plus the line
//    height and the two mark shifts. PackFont places the cells in one picture and fills the
//    tables, following the rules the game's text layout imposes (below).
//
// How the game draws a cell: the cell's top-left goes at the pen, the pen is on the text's top
// line (not a baseline), and the pen then moves right by the cell's width. So a rasteriser puts
// each glyph into a cell of its advance's width and the font's line height, at its bearing below
// the line's top, and cuts what overhangs.
//
// Codes of TIS-620 (Thai) that combine: the marks 0xD1, 0xD3 to 0xDA and 0xE7 to 0xEE do not
// move the pen and are drawn W[0xA1] to the left of it (back over the consonant just drawn).
// Their cells therefore start W[0xA1] left of the pen that follows the consonant. Over a tall
// consonant (0xBB, 0xBD, 0xBF, 0xCC) upper vowels and tone marks move `tallShift` further left;
// a tone mark over an upper vowel (or before 0xD3) moves `raiseShift` up. 0xD3 draws its own cell
// and then 0xD2's at the pen, and moves the pen by W[0xD2].
//
// Rules PackFont applies whatever cells it is given:
//  - H[0] is the line height (`lineHeight`), with X, Y and W of code 0 zero;
//  - line feed (0x0A) and carriage return (0x0D) are (0, 0, 0, 0): drawn as nothing, no advance;
//  - the space (0x20) keeps its width as the advance but takes no room in the picture (it is
//    never drawn);
//  - a code without a cell (width or height 0) stays (0, 0, width, height).
#pragma once

#include "tools/writers/Picture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

constexpr int kFontCodes = 256;

struct QvfFont {
    std::string name;
    int32_t tallShift = 0;  // px marks move left over a tall consonant
    int32_t raiseShift = 0; // px a tone mark moves up over an upper vowel
    std::array<int32_t, kFontCodes> x{}, y{}, w{}, h{};
    // The glyph picture, row-major: nonzero is a glyph pixel, 0 the (black) background. Empty
    // (0 x 0) when the font has no picture yet.
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<uint8_t> picture;
};

enum class QvfForm {
    RunsInFile,      // the picture's runs follow the tables (read with the file alone)
    SeparatePicture, // a picture size of 0 x 0 and no runs; the game loads the picture itself
};

// The file's bytes. Throws std::invalid_argument when the picture is not pictureWidth x
// pictureHeight values or a side is negative.
Bytes WriteQvf(const QvfFont& font, QvfForm form);
// The runs of a two-colour picture, first run black: a byte 1..255, or a byte 0 and a u32 for 0
// or 256 and more. A picture starting with a glyph pixel starts with the empty black run.
Bytes EncodeGlyphRuns(const std::vector<uint8_t>& picture);

// The separate picture: background exact black, glyph pixels in `glyph`. A glyph colour that
// would be black in the game's 16-bit pixels (R < 8, G < 4, B < 8) becomes (8, 4, 8), since
// black is the key and never drawn.
RgbaImage FontPicture(const QvfFont& font, Rgba glyph);
// FontPicture written as a two-colour GIF; throws std::invalid_argument without a picture.
Bytes WriteFontGif(const QvfFont& font, Rgba glyph);

// One byte code's cell: width is the rectangle's width and the pen advance, height its height.
struct FontGlyph {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width x height, row-major, nonzero = glyph pixel
};

struct FontSpec {
    std::string name;
    int lineHeight = 0;
    int tallShift = 0;
    int raiseShift = 0;
    std::array<FontGlyph, kFontCodes> glyphs;
};

// Lays the cells out in code order, row after row, in a picture `pictureWidth` wide (wider when
// one cell is wider), and fills the tables by the rules above. Throws std::invalid_argument for
// a cell whose pixels are not width x height values, or a negative size.
QvfFont PackFont(const FontSpec& spec, int pictureWidth = 512);

} // namespace writers
