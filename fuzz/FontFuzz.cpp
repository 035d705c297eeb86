// The font loader on arbitrary file content, then everything a scene does with a font: measure,
// draw (onto a small page, so that glyph rectangles from the file reach every clip), recolour
// and draw again. The text is every byte code, the Thai mark sequences and the font's own name.
#include "engine/gfx/Font.h"
#include "engine/gfx/ImageLimits.h"
#include "fuzz/MemoryFile.h"

#include <cstdint>
#include <string>

namespace {

void Check(bool promise) {
    if (!promise) __builtin_trap();
}

std::string Text(const Font& font) {
    std::string s;
    for (int c = 1; c < Font::kCodes; ++c) s += static_cast<char>(c);
    s += "\xBB\xD4\xE8\xA1\xE8\xD3\xBD\xD8\xEB\n\r \xD3\xD3";
    return s + font.GetName().GetBuffer();
}

bool OnlyTwoColours(const Surface& s) {
    const uint16_t* p = s.GetPixels();
    for (int64_t i = 0; i < int64_t{s.GetWidth()} * s.GetHeight(); ++i)
        if (p[i] != 0 && p[i] != 0xFFFF) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryFile file;
    file.Set(data, size);
    Font font;
    Check(font.LoadFromFile(String(file.Path().c_str())) == 1);

    const Surface& image = font.GetImage();
    Check(!image.HasSurface() || gfx::ImageSizeOk(image.GetWidth(), image.GetHeight()));
    // Pictures of every size are loaded; the pixel-by-pixel checks and the recolouring, which
    // walk the whole picture in instrumented code, only for the smaller ones, to keep runs fast.
    const bool small = int64_t{image.GetWidth()} * image.GetHeight() <= (1 << 18);
    if (small) Check(OnlyTwoColours(image));

    const String text(Text(font).c_str());
    font.GetTextWidth(text);
    font.GetTextHeight(text);

    Surface page;
    page.Create(64, 32);
    page.CreateGC();
    font.DrawTextToSurface(*page.GetGC(), 3, 5, text);
    if (!small) return 0;
    font.SetColor(Color(0, 240, 240));
    font.DrawTextToSurface(*page.GetGC(), -40, -3, text, COLOR_WHITE, 1, 0.5f);
    font.SetColor(COLOR_BLACK);
    font.DrawTextToSurface(*page.GetGC(), 60, 30, text);
    return 0;
}
