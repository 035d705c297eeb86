// What the pages of the front end outside the main menu share (the help, the high scores, the
// story, the ending and the credits): an underwater backdrop seeded by name, a gold page title,
// the fades' dark picture, the little submarine, text files and the seconds a page takes to rise.
#pragma once

#include "tools/datagen/core/Manifest.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/writers/SpriteWriter.h"

#include <string>

namespace datagen::menu {

inline constexpr int kScreenW = 640, kScreenH = 480;

// The open sea over a sandy floor: the water and its surface, light shafts, a far ridge with
// weed, rocks, kelp and coral along the floor, and motes. Everything scattered comes from the
// seed, so each page has its own floor.
struct Backdrop {
    std::string seed;
    double ridge = 360; // mean height of the far ridge's crest
    double floor = 436; // mean line of the sand
    bool bSubmarine = false;
    double subX = 0, subY = 0; // the little submarine's place, when shown
};
void PaintBackdrop(draw::Canvas& c, const Backdrop& b);

// A page's title in gold lettering with an ink outline, centred on cx, its baseline at `base`.
void PageTitle(draw::Canvas& c, const std::string& text, double size, double cx, double base);

// The dark full-screen picture of the fades (draw/ScreenFade.h).
void DeclareShade(Manifest& manifest, const std::string& file);

// The little submarine, 0.62 of its size, in a frame of kSmallSubW x kSmallSubH: the one that
// cruises over the title, the story and the credits.
inline constexpr int kSmallSubW = 72, kSmallSubH = 40;
void PaintSmallSubmarine(draw::Canvas& c, bool bLamp);

// Seconds of a scene's scroll clock until a page of the text has risen out of its window: the
// scrolling page starts 50 + height + top rows below the window's bottom and rises `speed` rows
// a second; the page is (lines + 1) line heights tall.
float PageRiseSeconds(const char* text, int lineHeight, int windowTop, int windowHeight,
                      float speed);
// A text file of the set, its bytes as written.
void DeclareText(Manifest& manifest, const std::string& file, const char* text);

// The 32-bit picture of the bubble columns' strips.
void DeclareBubbles(Manifest& manifest, const std::string& file, const draw::BubbleColumns& b);

} // namespace datagen::menu
