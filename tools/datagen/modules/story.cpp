// "data\Story.gan", the pictures of the story's five chapters: each the place of the chapter's
// next mission as play shows it, with the enemy's machines of that part of the campaign, framed
// in brass above a slate of pale sea glass on which the scene writes the chapter's lines.
//
// How the scene uses it. The chapter's sprite ("BG_STORY1" .. "BG_STORY5", mission 5, 9, 13,
// 17, 21) is the frame of a dialog placed by layer 0 of "BACKGROUND_POS" of "DIALOGSTD_POS" (the
// whole screen) and drawn on the dialog's clock; its action "BG" (action 0) lasts as long as the
// chapter is shown (long enough to read its lines), which the still picture's offset track
// gives. The lines are drawn in red at (40, 380) and at x 30 on y 400 .. 460, each as tall as
// the font's 12 rows, so the slate's glass runs from y 372 to 475 (its rim reaching just past
// the screen's bottom edge). "FADE_IN" ("IN") brings the picture up from black and "FADE_OUT"
// ("OUT") takes it down again. What moves: the little submarine cruising, the listening
// shells' pings, and glows of forges, lamps and reactors breathing.
#include "frontend/SceneStory.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/datagen/modules/PlayPlaces.h"
#include "tools/datagen/modules/StoryArt.h"
#include "tools/writers/JpegWriter.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using namespace datagen::draw;
using namespace datagen::menu;
using namespace datagen::story;

constexpr const char* kShade = "data\\Story\\Shade.bmp";
constexpr const char* kSheet = "data\\Story\\Pieces.tga";
constexpr const char* kLayout = "data\\Story\\Layout.bmp";

constexpr float kFade = 0.8f;
// Seconds a chapter stays: time to read four or five lines after they have faded in.
constexpr float kShowFour = 11.0f, kShowFive = 13.0f;

// The picture's window onto the place: the place is drawn scaled, its rows from kSceneTop on.
constexpr double kWinX = 24, kWinY = 18, kWinW = 592, kWinH = 336;
constexpr double kScale = kWinW / 640.0;
constexpr double kSceneTop = 88;
// The glass is 7 rows in from the slate's top and 12 above its bottom (PaintSlate).
constexpr int kSlateX = 16, kSlateY = 365, kSlateW = 608, kSlateH = 122;

// A point of the place on the screen.
double ScreenX(double x) {
    return kWinX + x * kScale;
}
double ScreenY(double y) {
    return kWinY + (y - kSceneTop) * kScale;
}

// What each chapter adds to its place, drawn in the place's coordinates.
void SetPiece(Canvas& c, int chapter) {
    switch (chapter) {
    case 0: // the listening shells hunt for the yellow boat's sound
        ListeningShell(c, 430, 250, 1.3);
        ListeningShell(c, 556, 318, 0.8);
        ListeningShell(c, 330, 170, 0.6);
        break;
    case 1: // the crawlers guard the ledges of the vents
        Crawler(c, 250, 426, 0.7);
        Crawler(c, 392, 424, 1.15);
        Crawler(c, 532, 428, 0.9);
        break;
    case 2: // one shell lies in wait under the ice
        ListeningShell(c, 508, 170, 1.0);
        break;
    case 3: // the citadel beyond the battlefield, drawn far off with the place
        break;
    default: // the leviathan in the ruins, waking
        Leviathan(c, 40, 620, 420, false);
        break;
    }
}

// The chapter's still picture: the framed place over the night of the deep, and the slate.
Image Picture(const Seascape& place, int chapter) {
    Image img(kScreenW, kScreenH);
    Canvas c(img);
    c.NewPath();
    c.Rect(0, 0, kScreenW, kScreenH);
    c.Fill(Paint::Linear(0, 0, 0, kScreenH, {{0.0, palette::Abyss}, {1.0, palette::Outline}}));
    c.Save();
    c.NewPath();
    c.RoundedRect(kWinX, kWinY, kWinW, kWinH, 8);
    c.Clip();
    c.Translate(kWinX, kWinY);
    c.Scale(kScale, kScale);
    c.Translate(0, -kSceneTop);
    PaintPlace(c, place, [chapter](Canvas& far) {
        if (chapter == 3) Citadel(far, 190, 630, 372);
    });
    SetPiece(c, chapter);
    c.Restore();
    // The brass frame: ink, brass lit from the upper left, ink.
    c.NewPath();
    c.RoundedRect(kWinX - 3, kWinY - 3, kWinW + 6, kWinH + 6, 10);
    c.Stroke(Paint::Solid(palette::Outline), 7, true);
    c.Stroke(Paint::Linear(
                 kWinX, kWinY, kWinX + kWinW * 0.4, kWinY + kWinH,
                 {{0.0, palette::BrassLight}, {0.5, palette::Brass}, {1.0, palette::BrassDark}}),
             4);
    c.NewPath();
    c.RoundedRect(kWinX - 0.5, kWinY - 0.5, kWinW + 1, kWinH + 1, 8);
    c.Stroke(Paint::Solid(palette::Outline), 1.2);
    c.Save();
    c.Translate(kSlateX, kSlateY);
    PaintSlate(c, kSlateW, kSlateH);
    c.Restore();
    return img;
}

// --- The moving pieces ------------------------------------------------------------------------

struct Pieces {
    writers::SprPicture sub, ping, glowRed, glowFire, glowIce;
};

Pieces DeclarePieces(datagen::Manifest& manifest) {
    FrameSheet sheet(kSheet);
    Pieces p;
    p.sub = sheet.Add(kSmallSubW, kSmallSubH, [](Canvas& c) { PaintSmallSubmarine(c, true); });
    p.ping = sheet.Add(112, 112, [](Canvas& c) {
        for (const auto& [r, a] : {std::pair{52.0, 0.7}, {38.0, 0.45}, {24.0, 0.25}}) {
            c.NewPath();
            c.Ellipse(56, 56, r, r);
            c.Stroke(Paint::Solid(palette::EnemyLight, a), 2.0);
        }
    });
    const auto glow = [&](Rgb colour) {
        return sheet.Add(64, 64, [colour](Canvas& c) { c.Glow(32, 32, 31, colour, 0.9); });
    };
    p.glowRed = glow(palette::EnemyLight);
    p.glowFire = glow(palette::FireOrange);
    p.glowIce = glow(palette::ShotCyan);
    sheet.Declare(manifest);
    return p;
}

// A piece at a point of the place (its middle there), breathing between two opacities.
writers::SprLayer Breathing(const writers::SprPicture& picture, double x, double y, float lo,
                            float hi, float period) {
    const float w = static_cast<float>(PictureWidth(picture));
    const float h = static_cast<float>(PictureHeight(picture));
    writers::SprLayer l = PlacedLayer(picture, static_cast<float>(ScreenX(x)) - w / 2,
                                      static_cast<float>(ScreenY(y)) - h / 2);
    writers::SetAlphas(l, {lo, hi, lo}, {0.0f, period / 2, period}, true, true);
    return l;
}

// The submarine cruising from one point of the place to another over the chapter.
writers::SprLayer Cruise(const writers::SprPicture& sub, double x0, double y0, double x1, double y1,
                         float seconds) {
    writers::SprLayer l =
        PlacedLayer(sub, static_cast<float>(ScreenX(x0)), static_cast<float>(ScreenY(y0)));
    writers::SetOffsets(l,
                        {{static_cast<float>(ScreenX(x0)), static_cast<float>(ScreenY(y0))},
                         {static_cast<float>(ScreenX(x1)), static_cast<float>(ScreenY(y1))}},
                        {0.0f, seconds}, false, true);
    return l;
}

std::vector<writers::SprLayer> Moving(const Pieces& p, int chapter, float seconds) {
    switch (chapter) {
    case 0:
        return {Cruise(p.sub, 40, 196, 190, 188, seconds),
                Breathing(p.ping, 430, 250, 0.0f, 0.9f, 2.0f),
                Breathing(p.glowRed, 404, 247, 0.2f, 0.7f, 1.0f)};
    case 1:
        return {Breathing(p.glowFire, 392, 396, 0.2f, 0.8f, 1.6f),
                Breathing(p.glowFire, 532, 406, 0.1f, 0.6f, 1.2f),
                Breathing(p.glowFire, 250, 412, 0.1f, 0.5f, 2.0f)};
    case 2:
        return {Cruise(p.sub, 70, 262, 300, 252, seconds),
                Breathing(p.glowIce, 488, 168, 0.1f, 0.6f, 2.4f)};
    case 3:
        return {Breathing(p.glowRed, 419, 362, 0.2f, 0.8f, 1.4f),
                Breathing(p.glowRed, 564, 276, 0.0f, 0.6f, 1.0f)};
    default: {
        std::vector<writers::SprLayer> ports;
        for (int i = 0; i < 7; ++i)
            ports.push_back(Breathing(p.glowRed, 40 + 580 * (0.2 + 0.1 * i), 370, 0.2f, 0.9f,
                                      1.0f + 0.2f * static_cast<float>(i % 3)));
        return ports;
    }
    }
}

std::string PictureFile(int chapter) {
    char name[48];
    std::snprintf(name, sizeof name, "data\\Story\\Chapter%d.jpg", chapter + 1);
    return name;
}

} // namespace

DATAGEN_MODULE(story) {
    const std::vector<Seascape> places = datagen::play::CampaignPlaces();
    const Pieces pieces = DeclarePieces(manifest);
    const LayoutPicture layout(kLayout, kScreenW, kScreenH);
    layout.Declare(manifest);
    DeclareShade(manifest, kShade);
    for (int k = 0; k < kStoryChapterCount; ++k) {
        const Seascape place = places[static_cast<size_t>(kStoryChapters[k].mission - 1)];
        manifest.AddFile(
            PictureFile(k), FileKind::Picture,
            [place, k] {
                return writers::WriteJpeg(Opaque(Picture(place, k)), {92, false});
            },
            4);
    }
    manifest.AddFile(SceneStory::kCollectionFile, FileKind::Collection, [=] {
        writers::GanCollection gan;
        gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, kFade, "IN"));
        gan.sprites.push_back(ScreenFade("FADE_OUT", kShade, 0.0f, 1.0f, kFade, "OUT"));
        for (int k = 0; k < kStoryChapterCount; ++k) {
            const StoryChapter& chapter = kStoryChapters[k];
            const float seconds = chapter.lineCount > 4 ? kShowFive : kShowFour;
            writers::SprAction bg{"BG", {}};
            for (const writers::SprLayer& l : Moving(pieces, k, seconds)) bg.layers.push_back(l);
            // The still picture's second key gives the chapter its length.
            writers::SprLayer still =
                writers::StillLayer(WholePicture(PictureFile(k), kScreenW, kScreenH, false));
            writers::SetOffsets(still, {{0, 0}, {0, 0}}, {0.0f, seconds}, false, false);
            bg.layers.push_back(still);
            gan.sprites.push_back(writers::SprSprite{chapter.sprite, {bg}});
        }
        gan.sprites.push_back(writers::SprSprite{
            "DIALOGSTD_POS",
            {LayeredAction("BACKGROUND_POS", {layout.Layer(0, 0, kScreenW, kScreenH)})}});
        return writers::WriteGan(gan);
    });
}
