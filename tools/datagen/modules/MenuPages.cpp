/*
 * Paints the menu pages' shared backdrop, titles and small submarine, and registers generated
 * pictures and texts with the manifest. The backdrop is layered from back to front, and its
 * scattering comes from one generator seeded by the page, so a page looks the same on each run.
 * The Declare functions hand the manifest callbacks that produce the file's content, so whatever a
 * callback captures must still be valid when it runs.
 */
#include "tools/datagen/modules/MenuPages.h"

#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/Lettering.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/writers/TgaWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace datagen::menu {

using namespace draw;
using synth::Rng;
using synth::SeedOf;

void PaintBackdrop(Canvas& c, const Backdrop& b) {
    WaterGradient(c, kScreenW, kScreenH);
    SurfaceRipples(c, kScreenW);
    // Later positions depend on how many numbers were drawn before them. Adding, removing or
    // reordering a draw moves the scenery that follows it.
    Rng rng(SeedOf(b.seed));
    Shafts s;
    s.start = rng.Range(-80, 40);
    s.count = 7;
    LightShafts(c, s, rng);
    const double phase = rng.Range(0, 6.28f);
    const double ridge = b.ridge;
    FarRidge(
        c, kScreenW, kScreenH,
        [=](double x) {
            return ridge - 26 * std::sin(x * 0.009 + phase) - 10 * std::sin(x * 0.034 + 2 * phase);
        },
        {12, b.floor - 4, ridge - 110, ridge - 30}, rng);
    const double line = b.floor;
    // The two waves add up to at most 8 pixels either way, so line - 8 is the highest the sand can
    // reach. Change it along with the amplitudes.
    Sand(c, 0, kScreenW, line - 8, kScreenH, [=](double x) {
        return line + 5 * std::sin(x * 0.022 + phase) + 3 * std::sin(x * 0.07 + 1);
    });
    // The floor's furniture, placed from the seed in a fixed order.
    const double rockX = rng.Range(-20, 60);
    const double rock2X = rng.Range(500, 580);
    Rock(c, rockX, line - 30, 110, 40);
    Rock(c, rock2X, line - 46, 100, 52);
    Rock(c, rng.Range(240, 360), line - 14, 60, 22, palette::RockLight);
    // Takes nothing from the generator, so switching the submarine on or off leaves the rest of
    // the scenery in place.
    if (b.bSubmarine) Submarine(c, b.subX, b.subY);
    // Position and height are drawn in separate statements because C++ leaves the evaluation order
    // of call arguments open; drawn inside the call, they could swap between compilers.
    const double kelpX = rng.Range(20, 80);
    const double kelpH = rng.Range(110, 160);
    Kelp(c, kelpX, line + 14, kelpH, 14, rng);
    const double kelp2X = rng.Range(570, 630);
    const double kelp2H = rng.Range(120, 170);
    Kelp(c, kelp2X, line + 14, kelp2H, -16, rng);
    Coral(c, rng.Range(110, 180), line + 14, 30, SeedOf(b.seed, 1));
    Coral(c, rng.Range(440, 520), line + 16, 34, SeedOf(b.seed, 2), palette::CoralLight,
          palette::CoralViolet);
    Motes(c, 70, 0, 30, kScreenW, line - 10, rng);
}

void PageTitle(Canvas& c, const std::string& text, double size, double cx, double base) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    LetteringLook look;
    look.outline = size / 9;
    look.tracking = size / 20;
    Lettering(c, *face, size, cx, base, text, look);
}

void DeclareShade(Manifest& manifest, const std::string& file) {
    manifest.AddFile(file, FileKind::Picture, &ShadePicture);
}

void PaintSmallSubmarine(Canvas& c, bool bLamp) {
    // Moving before scaling keeps the 4 and 14 in full pixels. Both changes remain on the canvas
    // afterwards.
    c.Translate(4, 14);
    c.Scale(0.62, 0.62);
    Submarine(c, 6, 12, bLamp);
}

float PageRiseSeconds(const char* text, int lineHeight, int windowTop, int windowHeight,
                      float speed) {
    const int lines =
        static_cast<int>(std::count(text, text + std::char_traits<char>::length(text), '\n'));
    // The count of newlines plus one covers a last line without a break. With 9 newlines, line
    // height 16, window top 60 and height 300, that is 160 + 50 + 300 + 60 = 570 rows, or 19 s at
    // speed 30. Speed must not be zero.
    const int rows = (lines + 1) * lineHeight + 50 + windowHeight + windowTop;
    return static_cast<float>(rows) / speed;
}

void DeclareText(Manifest& manifest, const std::string& file, const char* text) {
    manifest.AddFile(file, FileKind::Text,
                     [text] { return Bytes(text, text + std::char_traits<char>::length(text)); });
}

void DeclareBubbles(Manifest& manifest, const std::string& file, const BubbleColumns& b) {
    manifest.AddFile(file, FileKind::Picture, [b] {
        writers::TgaOptions tga;
        // 32 bits leave room for the alpha that WithAlpha adds.
        tga.bpp = 32;
        tga.rle = true;
        return writers::WriteTga(WithAlpha(PaintBubbleStrips(b)), tga);
    });
}

} // namespace datagen::menu
