// The data checker's font rules: every font the game loads is loaded the game's way (the ".qvf"
// with Font::LoadFromFile, then its separate picture with Font::LoadImage) and checked against
// what the text layout and the recolouring need of it.
//
// Paths are the game's own (backslashes, any case), relative to the working folder, which must
// be the game folder being checked.
#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace datalint {

struct FontUse {
    std::string file;    // the ".qvf"
    std::string picture; // its separate glyph picture; empty when the file holds the picture
    // The colours a scene sets first with Font::SetColor. Recolouring repaints only the pixels
    // of the glyph colour (white after loading), so every glyph pixel must be white or one of
    // these. Empty for a font that is never recoloured.
    std::vector<Color> recolourFirst;
};

// Every font the game loads, once per file and picture.
const std::vector<FontUse>& GameFonts();

// Receives each breach: the font file's game path and what is wrong.
using FontReport = std::function<void(const std::string& file, const std::string& text)>;

// Loads the font as the game does and reports each breach (for a font with a separate picture
// the text starts "with <picture>: "):
//  - the file or its picture does not resolve or does not load, or the picture has a mask;
//  - the stored picture is missing or its runs end before the picture is full;
//  - the line height H[0] is 0;
//  - line feed or carriage return not (0, 0, 0, 0), or a negative width or height;
//  - glyph rectangles outside the picture (the tables and the picture do not match);
//  - no visible pixel in any glyph, or glyph pixels that are black in the game's 16-bit pixels
//    (the key, never drawn) while the picture's own colour is not black;
//  - for a recoloured font, glyph pixels in a colour the recolouring cannot find.
void CheckFont(const FontUse& use, const FontReport& report);
// One ".qvf" of a game folder: CheckFont for every way the game loads it (the file named in
// any spelling), or, for a file the game does not load, its tables and any stored picture.
void CheckFontFile(const std::string& file, const FontReport& report);
// CheckFont on every font of GameFonts(); the number of breaches reported.
int CheckGameFonts(const FontReport& report);

} // namespace datalint
