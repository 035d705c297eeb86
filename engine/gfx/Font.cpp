/*
 * Loads a bitmap font and draws text by copying glyph rectangles out of one picture. The tables
 * are read first, then the picture's runs; for drawing, ForEachGlyph lays the text out and hands
 * each glyph to DrawGlyph or DrawGlyphToSurface. The text colour lives in the picture's pixels, so
 * SetColor has to come before the draw it is meant for. The keyed copies rely on m_GlyphColor and
 * m_KeyColor agreeing with those pixels.
 */
#include "engine/gfx/Font.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Log.h"
#include "engine/core/StreamRead.h"
#include "engine/gfx/FontLayout.h"
#include "engine/gfx/FontRuns.h"
#include "engine/gfx/GC.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageLimits.h"
#include "engine/io/FileReader.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kPreload = 1 << 20;
constexpr Color kGreyKey(128, 128, 128);

// One table of 256 i32; the entries the stream delivers whole are set, the rest keep their value.
void ReadTable(InStream& in, int* table) {
    unsigned char bytes[Font::kCodes * 4];
    // The division drops an entry cut in half: 10 bytes delivered set entries 0 and 1 and leave
    // the others alone.
    const unsigned got = ReadFully(in, bytes, sizeof bytes) / 4;
    for (unsigned i = 0; i < got; ++i) table[i] = static_cast<int>(GetLE32(bytes + 4 * i));
}

const unsigned char* BytesOf(const String& s) {
    return reinterpret_cast<const unsigned char*>(s.GetBuffer());
}

} // namespace

Font::Font() = default;

Font::~Font() = default;

int Font::DrawGlyph(Gf2D& gf, int code, int x, int y, Color, int alphaFlag, float alpha) {
    // Keeps the index inside the 256 entries; a code of -1, as from a signed char, becomes 255.
    const int c = code & 0xFF;
    return gf.DrawSurfaceRect(m_Image, m_X[c], m_Y[c], m_W[c], m_H[c], x, y, 1, m_KeyColor,
                              alphaFlag, alpha);
}

int Font::DrawGlyphToSurface(GC& gc, int code, int x, int y, Color, int alphaFlag, float alpha) {
    const int c = code & 0xFF;
    return gc.DrawSurface(m_Image, m_X[c], m_Y[c], m_W[c], m_H[c], x, y, 1, m_KeyColor, alphaFlag,
                          alpha);
}

int Font::LoadFromFile(const String& path) {
    FileReader reader(path, kPreload);
    if (!reader.IsOpen()) {
        WriteLog("Can't open file in Font::LoadFromFile:" + path);
        return 0;
    }
    LoadFromStream(reader);
    return 1;
}

int Font::LoadFromStream(InStream& in) {
    ReadString(in, m_Name);
    int unused = 0;
    for (int i = 0; i < 3; ++i) ReadI32(in, unused);
    ReadI32(in, m_nTallShift);
    ReadI32(in, m_nRaiseShift);
    for (int* table : {m_X, m_Y, m_W, m_H}) ReadTable(in, table);
    uint32_t width = 0;
    uint32_t height = 0;
    ReadU32(in, width);
    ReadU32(in, height);

    // The old picture goes even when the stream holds none. The colours return to white on black,
    // which is what the runs paint, so a later SetColor looks for the right glyph colour.
    m_Image.Release();
    m_GlyphColor = COLOR_WHITE;
    m_KeyColor = COLOR_BLACK;
    if (width != 0 && height != 0) ReadPicture(in, width, height);
    return 1;
}

void Font::ReadPicture(InStream& in, uint32_t width, uint32_t height) {
    // The size comes from the file: checked in 64 bits before anything is made. Nothing follows
    // the runs, so a picture that cannot be made need not be read past.
    if (!gfx::ImageSizeOk(width, height) ||
        !m_Image.Create(static_cast<int>(width), static_cast<int>(height)) || !m_Image.CreateGC()) {
        m_Image.Release();
        WriteLog("Error : Invalid glyph picture size in Font::LoadFromStream:" +
                 String(static_cast<unsigned>(width), 10) + "x" +
                 String(static_cast<unsigned>(height), 10));
        return;
    }
    const int64_t count = int64_t{width} * height;
    // The runs paint white only and count on the new picture being black. A short stream is
    // logged, but the part already painted is kept.
    if (font::ReadGlyphRuns(in, m_Image.GetPixels(), count) < count)
        WriteLog("Error : Glyph picture cut short in Font::LoadFromStream");
}

int Font::LoadImage(const String& path) {
    m_GlyphColor = COLOR_WHITE;
    m_KeyColor = COLOR_BLACK;
    m_Image.LoadFromFile(path);
    return 1;
}

template <class Draw>
void Font::ForEachGlyph(int x, int y, const String& text, Draw&& draw) const {
    const font::Metrics m{m_W, m_H, m_nTallShift, m_nRaiseShift};
    font::LayOutText(m, BytesOf(text), text.GetLength(), x, y, draw);
}

int Font::DrawText(Gf2D& gf, int x, int y, const String& text, Color colour, int alphaFlag,
                   float alpha) {
    // DrawGlyph is virtual, so a derived font can change how a glyph is drawn and still use this
    // layout.
    ForEachGlyph(x, y, text, [&](int code, int gx, int gy) {
        DrawGlyph(gf, code, gx, gy, colour, alphaFlag, alpha);
    });
    return 1;
}

int Font::DrawTextToSurface(GC& gc, int x, int y, const String& text, Color colour, int alphaFlag,
                            float alpha) {
    ForEachGlyph(x, y, text, [&](int code, int gx, int gy) {
        DrawGlyphToSurface(gc, code, gx, gy, colour, alphaFlag, alpha);
    });
    return 1;
}

int Font::GetTextWidth(const String& text) const {
    const unsigned char* s = BytesOf(text);
    // Starts at the lowest value, not 0, because widths come from the file and may be negative: a
    // single line that sums to -3 measures -3. An empty text still gives 0, from the last line.
    int64_t widest = std::numeric_limits<int64_t>::min();
    int64_t line = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (s[i] == font::kLineFeed) {
            widest = std::max(widest, line);
            line = 0;
        } else {
            line += font::PenMove(m_W, s[i]);
        }
    }
    // The last line has no line feed to close it, so it is compared here. With widths 5 for A and
    // 6 for B, and 0 for none of them, "AB", a line feed and "A" give lines of 11 and 5, so 11.
    return font::ClampToInt(std::max(widest, line));
}

int Font::GetTextHeight(const String& text) const {
    const char* s = text.GetBuffer();
    // An empty text is one line high, and a trailing line feed adds a line: "a", feed, "b", feed
    // with H[0] = 12 gives 3 * 12 = 36.
    const int64_t lines =
        1 + std::count(s, s + text.GetLength(), static_cast<char>(font::kLineFeed));
    return font::ClampToInt(lines * m_H[0]);
}

int Font::SetColor(Color c) {
    const Color oldGlyph = m_GlyphColor;
    m_KeyColor = c == COLOR_BLACK ? kGreyKey : COLOR_BLACK;
    const int w = m_Image.GetWidth();
    const int h = m_Image.GetHeight();
    // A second picture is needed because the blitters have no recolouring step. Going from white
    // to red, paint starts all red, takes the black background from the font picture, and then
    // gives back only its red pixels.
    Surface paint;
    if (m_Image.HasSurface() && paint.Create(w, h) && paint.CreateGC() &&
        (m_Image.GetGC() || m_Image.CreateGC())) {
        // The glyph pixels are left out of the first copy, so they keep c; the background comes
        // through. The second copy brings back everything but the key.
        paint.Clear(c);
        paint.GetGC()->DrawSurface(m_Image, 0, 0, w, h, 0, 0, 1, oldGlyph, 0, 1.0f);
        m_Image.GetGC()->DrawSurface(paint, 0, 0, w, h, 0, 0, 1, m_KeyColor, 0, 1.0f);
    }
    m_GlyphColor = c;
    return 1;
}
