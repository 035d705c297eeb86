// A proportional bitmap font: one glyph picture and four tables of 256 entries that give each
// byte code's rectangle in it (left, top, width, height). Text is single-byte; the layout places
// the combining marks of the Thai code page TIS-620 over or under the consonant before them (see
// FontLayout.h).
//
// A font comes from a ".qvf" file (no magic, no version, little-endian):
//   name (u32 length, bytes), three unused i32, i32 tall shift, i32 raise shift,
//   i32 X[256], Y[256], W[256], H[256], u32 picture width, u32 picture height,
//   runs of the two-colour picture, only when both sides are nonzero (FontRuns.h).
// When the file holds no picture, the caller loads one from an image file with LoadImage.
//
// The picture's glyph pixels have the glyph colour (white after loading) on the key colour
// (black), which is never drawn. H[0] is the line height.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/String.h"
#include "engine/gfx/Surface.h"

#include <cstdint>

class GC;
class Gf2D;
class InStream;

class Font {
public:
    static constexpr int kCodes = 256;

    Font();
    virtual ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // One glyph with its rectangle of the picture, keyed on the key colour. The colour argument
    // is not used: the colour is in the picture. DrawGlyph goes through the graphics device
    // (clipped and moved by its offset); DrawGlyphToSurface straight into a context.
    virtual int DrawGlyph(Gf2D& gf, int code, int x, int y, Color colour, int alphaFlag,
                          float alpha);
    virtual int DrawGlyphToSurface(GC& gc, int code, int x, int y, Color colour, int alphaFlag,
                                   float alpha);

    // Opens the file with a 1 MiB preload; 0 (logged) when it does not open, else
    // LoadFromStream and 1.
    int LoadFromFile(const String& path);
    // Reads the layout above. A short stream leaves the fields as far as they were read; the
    // glyph picture is always released, then made again when the stream has one. Always 1.
    int LoadFromStream(InStream& in);
    // Glyph colour white, key black, and the glyph picture from an image file (an empty picture
    // when nothing loads it). Always 1.
    int LoadImage(const String& path);

    // Draws the text with its top-left at (x, y).
    int DrawText(Gf2D& gf, int x, int y, const String& text, Color colour = COLOR_WHITE,
                 int alphaFlag = 0, float alpha = 1.0f);
    int DrawTextToSurface(GC& gc, int x, int y, const String& text, Color colour = COLOR_WHITE,
                          int alphaFlag = 0, float alpha = 1.0f);
    // The widest line's sum of pen moves, and (line feeds + 1) x H[0].
    int GetTextWidth(const String& text) const;
    int GetTextHeight(const String& text) const;

    // Repaints every pixel of the glyph colour in c, keeping the background. Always 1.
    int SetColor(Color c);

    // --- Read-only access (tools and tests) ----------------------------------------------------
    const Surface& GetImage() const { return m_Image; }
    const String& GetName() const { return m_Name; }
    int GetTallShift() const { return m_nTallShift; }
    int GetRaiseShift() const { return m_nRaiseShift; }
    int GetX(int code) const { return m_X[code & 0xFF]; }
    int GetY(int code) const { return m_Y[code & 0xFF]; }
    int GetW(int code) const { return m_W[code & 0xFF]; }
    int GetH(int code) const { return m_H[code & 0xFF]; }
    Color GetGlyphColor() const { return m_GlyphColor; }
    Color GetKeyColor() const { return m_KeyColor; }

private:
    // Paints the picture's runs from the stream into a new picture of width x height; nothing
    // (logged) when that size cannot be made.
    void ReadPicture(InStream& in, uint32_t width, uint32_t height);
    // Calls draw(code, x, y) for each glyph of the text laid out from (x, y).
    template <class Draw>
    void ForEachGlyph(int x, int y, const String& text, Draw&& draw) const;

    Surface m_Image;
    int m_nTallShift = 0;
    int m_nRaiseShift = 0;
    String m_Name;
    int m_X[kCodes] = {};
    int m_Y[kCodes] = {};
    int m_W[kCodes] = {};
    int m_H[kCodes] = {};
    Color m_GlyphColor = COLOR_WHITE;
    Color m_KeyColor = COLOR_BLACK;
};
