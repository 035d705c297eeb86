/*
 * Packs separate glyph pictures into one font picture, with tables of place and size by character
 * code, and writes such a font as a QVF file or a GIF. The font picture is a mask, row by row, in
 * which any non-zero value is glyph. The QVF form can store it as alternating runs of background
 * and glyph; the GIF form colours it in first.
 */
#include "tools/writers/FontWriter.h"

#include "tools/writers/ByteOut.h"
#include "tools/writers/GifWriter.h"

#include <algorithm>
#include <stdexcept>

namespace writers {
namespace {

constexpr int kLineFeed = 0x0A;
constexpr int kCarriageReturn = 0x0D;
constexpr int kSpace = 0x20;

// A length from 1 to 255 takes one byte. Any other is a zero byte followed by the length in 32
// bits, so 300 becomes 0, 44, 1, 0, 0, and a length of 0 becomes five zero bytes.
void PutRun(Bytes& b, uint32_t n) {
    if (n >= 1 && n <= 255) {
        Put8(b, static_cast<int>(n));
    } else {
        Put8(b, 0);
        Put32(b, n);
    }
}

void PutTable(Bytes& b, const std::array<int32_t, kFontCodes>& table) {
    for (int32_t v : table) Put32(b, static_cast<uint32_t>(v));
}

void CheckPicture(int width, int height, size_t values) {
    // Negative sizes are ruled out before the casts, which would turn them into huge unsigned
    // numbers.
    if (width < 0 || height < 0 || values != size_t(width) * size_t(height))
        throw std::invalid_argument("a picture holds width x height values");
}

} // namespace

// Runs carry no colour of their own: the first is background and the colour flips after each. A
// picture that starts with glyph therefore opens with a run of length 0: 1, 1, 0 gives the runs 0,
// 2, 1. An empty picture gives a single run of 0.
Bytes EncodeGlyphRuns(const std::vector<uint8_t>& picture) {
    Bytes b;
    bool white = false;
    uint32_t run = 0;
    for (uint8_t p : picture) {
        if ((p != 0) != white) {
            PutRun(b, run);
            white = !white;
            run = 0;
        }
        ++run;
    }
    PutRun(b, run);
    return b;
}

Bytes WriteQvf(const QvfFont& font, QvfForm form) {
    CheckPicture(font.pictureWidth, font.pictureHeight, font.picture.size());
    Bytes b;
    Put32(b, static_cast<uint32_t>(font.name.size()));
    PutText(b, font.name.c_str());
    for (int i = 0; i < 3; ++i) Put32(b, 0); // three fields the game skips
    Put32(b, static_cast<uint32_t>(font.tallShift));
    Put32(b, static_cast<uint32_t>(font.raiseShift));
    PutTable(b, font.x);
    PutTable(b, font.y);
    PutTable(b, font.w);
    PutTable(b, font.h);
    // In the other form, or without a picture, the size is written as 0 by 0 and no runs follow,
    // while the tables are still written in full.
    const bool runs = form == QvfForm::RunsInFile && !font.picture.empty();
    Put32(b, runs ? static_cast<uint32_t>(font.pictureWidth) : 0);
    Put32(b, runs ? static_cast<uint32_t>(font.pictureHeight) : 0);
    if (runs) {
        const Bytes r = EncodeGlyphRuns(font.picture);
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

RgbaImage FontPicture(const QvfFont& font, Rgba glyph) {
    CheckPicture(font.pictureWidth, font.pictureHeight, font.picture.size());
    // A colour this dark would become 0 in RGB565 and be lost in the black background. The
    // replacement 8, 4, 8 is the darkest that keeps 1 in each channel.
    if (glyph.r < 8 && glyph.g < 4 && glyph.b < 8) glyph = {8, 4, 8, 255};
    glyph.a = 255;
    RgbaImage img(font.pictureWidth, font.pictureHeight, Rgba{0, 0, 0, 255});
    for (size_t i = 0; i < font.picture.size(); ++i)
        if (font.picture[i]) img.pixels[i] = glyph;
    return img;
}

Bytes WriteFontGif(const QvfFont& font, Rgba glyph) {
    if (font.picture.empty()) throw std::invalid_argument("the font has no picture");
    return WriteGif(ToIndexed(FontPicture(font, glyph)));
}

QvfFont PackFont(const FontSpec& spec, int pictureWidth) {
    QvfFont font;
    font.name = spec.name;
    font.tallShift = spec.tallShift;
    font.raiseShift = spec.raiseShift;

    // Shelves in code order: a cell goes right of the last one, or starts a new row when the
    // row is full.
    struct Place {
        int code, x, y;
    };
    std::vector<Place> places;
    // The row limit grows to the widest glyph, so that any glyph fits at the start of a row.
    int width = pictureWidth;
    for (const FontGlyph& g : spec.glyphs) {
        CheckPicture(g.width, g.height, g.pixels.size());
        width = std::max(width, g.width);
    }
    int penX = 0, rowY = 0, rowHeight = 0;
    for (int c = 0; c < kFontCodes; ++c) {
        const FontGlyph& g = spec.glyphs[c];
        // These three codes get no cell. The height entry of code 0 is used for the line height
        // instead, set after the loop.
        if (c == 0 || c == kLineFeed || c == kCarriageReturn) continue;
        font.w[c] = g.width;
        font.h[c] = g.height;
        // The size is recorded before this test, so a space keeps its width although it takes no
        // room in the picture.
        if (c == kSpace || g.width == 0 || g.height == 0) continue;
        // With a limit of 10, three glyphs 4 wide go to x 0, x 4 and then x 0 of a new row, since
        // 8 + 4 exceeds 10. The new row starts below the tallest glyph of the last one.
        if (penX + g.width > width) {
            rowY += rowHeight;
            penX = 0;
            rowHeight = 0;
        }
        places.push_back({c, penX, rowY});
        font.x[c] = penX;
        font.y[c] = rowY;
        penX += g.width;
        rowHeight = std::max(rowHeight, g.height);
    }
    font.h[0] = spec.lineHeight;
    if (places.empty()) return font;

    // The picture is trimmed to the rightmost edge in use, 8 in the example above. Pixels are
    // copied only afterwards, because their index depends on the final width.
    for (const Place& p : places)
        font.pictureWidth = std::max(font.pictureWidth, p.x + spec.glyphs[p.code].width);
    font.pictureHeight = rowY + rowHeight;
    font.picture.assign(size_t(font.pictureWidth) * font.pictureHeight, 0);
    for (const Place& p : places) {
        const FontGlyph& g = spec.glyphs[p.code];
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                font.picture[size_t(p.y + row) * font.pictureWidth + p.x + col] =
                    g.pixels[size_t(row) * g.width + col] ? 1 : 0;
    }
    return font;
}

} // namespace writers
