// Glyphs from an outline font through FreeType: grey coverage for drawing text into pictures,
// and two-colour bitmaps for the game's bitmap fonts, which store every pixel as glyph or
// background. Text is single-byte as in the game: codes map to Unicode through Windows-1252.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace datagen::draw {

// A glyph's pixels placed against the pen: the bitmap's top-left is at (pen x + left,
// baseline - top); the pen then moves by advance.
struct Glyph {
    int width = 0, height = 0;
    int left = 0, top = 0;
    int advance = 0;
    std::vector<std::uint8_t> pixels; // width x height, row by row: coverage 0 .. 255, or 0/1

    std::uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : pixels[static_cast<std::size_t>(y) * width + x];
    }
};

struct FontMetrics {
    int ascent = 0;     // pixels above the baseline
    int descent = 0;    // pixels below it (positive)
    int lineHeight = 0; // baseline to baseline
};

enum class Raster {
    Threshold, // anti-aliased coverage, then each pixel set where it reaches the threshold
    Mono,      // FreeType's own two-colour rendering with its hinting for it
};

struct GlyphOptions {
    Raster raster = Raster::Threshold;
    float threshold = 0.5f; // 0 .. 1 of full coverage, for Raster::Threshold
    float embolden = 0.0f;  // pixels added to the strokes (small sizes read better a bit bold)
};

// The code's Unicode character: Windows-1252 for 0x80 .. 0x9F, Latin-1 elsewhere; 0 for codes
// with no character (controls and the five holes of 0x80 .. 0x9F).
std::uint32_t CharOfCode(std::uint8_t code);

// The path of a font file of a Debian font package, such as "DejaVuSans.ttf" from
// fonts-dejavu-core; empty when no standard font folder holds it.
std::string FindFontFile(std::string_view fileName);

class FontFace {
public:
    // Opens a font file; throws std::runtime_error naming the file when it cannot.
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    void SetPixelSize(int pixels);
    FontMetrics Metrics() const;

    // Coverage 0 .. 255 of a character (Unicode).
    Glyph Grey(std::uint32_t character) const;
    // Two-colour pixels (0 or 1) of a character.
    Glyph TwoColour(std::uint32_t character, const GlyphOptions& options = {}) const;

    FT_Face Raw() const { return m_Face; }

private:
    Glyph Load(std::uint32_t character, bool bMono, float embolden) const;

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

// The glyph in the cell a bitmap font stores for it: `height` rows with the baseline at row
// `ascent`, as wide as the pen advance (and the ink, when it overhangs); ink left of the pen
// is shifted into the cell. Pixels keep their values.
Glyph Cell(const Glyph& glyph, int ascent, int height);

} // namespace datagen::draw
