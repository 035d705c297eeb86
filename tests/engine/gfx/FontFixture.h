// Fonts for tests, written by the font writer and read back through the game's reader.
#pragma once

#include "engine/gfx/Font.h"
#include "tests/support/MemoryStream.h"
#include "tools/writers/FontWriter.h"

#include <string>

namespace fonttest {

inline std::string Bytes(const writers::QvfFont& f, writers::QvfForm form) {
    const writers::Bytes b = writers::WriteQvf(f, form);
    return std::string(b.begin(), b.end());
}

inline void Load(Font& font, const writers::QvfFont& f,
                 writers::QvfForm form = writers::QvfForm::RunsInFile) {
    test::MemoryIn in(Bytes(f, form));
    font.LoadFromStream(in);
}

// A cell of width x height, every pixel a glyph pixel.
inline writers::FontGlyph Solid(int width, int height) {
    return {width, height, std::vector<uint8_t>(size_t(width) * height, 1)};
}

} // namespace fonttest
