// The layout of a line of single-byte text in a bitmap font: where each glyph is drawn and how
// the pen moves. The combining marks of TIS-620 (vowels above and below the line, tone marks)
// take no advance of their own: they are drawn back over the glyph before them, moved further
// left over a tall consonant and raised over an upper vowel.
//
// The pen is kept in 64 bits: tables and shifts come from font files, and no text over any
// table can overflow it. Positions handed to the drawer are clamped to int.
#pragma once

#include <cstdint>
#include <limits>

// The code classes of TIS-620 the layout knows.
constexpr bool IsThaiTallConsonant(int c) {
    return c == 0xBB || c == 0xBD || c == 0xBF || c == 0xCC;
}
constexpr bool IsThaiUpperVowel(int c) {
    return c == 0xD1 || (c >= 0xD3 && c <= 0xD7);
}
constexpr bool IsThaiToneMark(int c) {
    return c >= 0xE7 && c <= 0xEC;
}
constexpr bool IsThaiLowerVowel(int c) {
    return c == 0xD8 || c == 0xD9;
}

namespace font {

constexpr int kLineFeed = 0x0A;
constexpr int kSpace = 0x20;
constexpr int kBaseConsonant = 0xA1; // its width is how far marks are drawn back
constexpr int kSaraAa = 0xD2;        // drawn and advanced for by 0xD3 as well
constexpr int kSaraAm = 0xD3;

// Marks drawn back over the glyph before them by W[0xA1].
constexpr bool IsDrawnBack(int c) {
    return c == 0xD1 || (c >= 0xD3 && c <= 0xDA) || (c >= 0xE7 && c <= 0xEE);
}
// Marks that leave the pen where it is (0xD3 is drawn back but advances by W[0xD2]).
constexpr bool KeepsPen(int c) {
    return c == 0xD1 || (c >= 0xD4 && c <= 0xDA) || (c >= 0xE7 && c <= 0xEE);
}

// How far the pen moves along the line for c (not for a line feed, which starts a new line).
inline int64_t PenMove(const int* W, int c) {
    if (KeepsPen(c)) return 0;
    return W[c == kSaraAm ? kSaraAa : c];
}

inline int ClampToInt(int64_t v) {
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

struct Metrics {
    const int* W;
    const int* H;
    int tallShift;
    int raiseShift;
};

// Walks the text from the pen at (x0, y0), calling draw(code, x, y) for each glyph in drawing
// order. Line feeds are drawn with their own table entry before they move the pen; a space is
// never drawn.
template <class Draw>
void LayOutText(const Metrics& m, const unsigned char* text, int length, int x0, int y0,
                Draw&& draw) {
    const int64_t tall = m.tallShift;
    const int64_t raise = m.raiseShift;
    int64_t penX = x0;
    int64_t penY = y0;
    int prev = 'a';
    int prev2 = 'a';
    for (int i = 0; i < length; ++i) {
        const int c = text[i];
        const int next = i + 1 < length ? text[i + 1] : 0;
        const bool tone = IsThaiToneMark(c);
        int64_t dx = IsThaiTallConsonant(prev) && (IsThaiUpperVowel(c) || tone) ? -tall : 0;
        int64_t dy = IsThaiUpperVowel(prev) && tone ? -raise : 0;
        if (next == kSaraAm && tone) dy -= raise;
        if (IsThaiTallConsonant(prev2) && (IsThaiUpperVowel(prev) || IsThaiLowerVowel(prev)) &&
            tone)
            dx -= tall;
        if (IsDrawnBack(c)) dx -= m.W[kBaseConsonant];
        if (c != kSpace) draw(c, ClampToInt(penX + dx), ClampToInt(penY + dy));
        if (c == kLineFeed) {
            penY += m.H[0];
            penX = x0;
        } else {
            if (c == kSaraAm) draw(kSaraAa, ClampToInt(penX), ClampToInt(penY));
            penX += PenMove(m.W, c);
        }
        prev2 = prev;
        prev = c;
    }
}

} // namespace font
