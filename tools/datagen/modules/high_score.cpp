// The high-score page, "data\high.gan": a still backdrop with bubbles under the gold title, the
// page with its two tabs (campaign, survival), the ten rows of the table shown, and back and
// reset below.
//
// How the scene uses it. "BACKGROUND" ("BG") is drawn at (0, 0) on a clock that restarts each
// time it reaches the length of "FADE_IN" ("IN", black fading away over everything), so its
// bubbles loop with that length. The page is a sprite dialog placed by layer 5 of "POS" of
// "BUTTON_POS" (screen coordinates); its frame is "BG1" for the campaign tab and "BG2" for
// survival ("BG_MISSION" gives its first size: all three are one size). Layers 0, 2, 3 and 4 of
// that action place back, the two tabs and reset in the page's coordinates. Back and reset move
// by (-3, 3) while pressed: their pictures carry a 3-pixel shadow below and left. The tabs are
// check boxes: "_NORMAL" a tab in the water, "_OVER" (drawn while pressed) lit, "_CLICK" (the
// ticked tab) the tab raised in brass. The cells are texts placed by the layers of "HIGH_SCORE":
// "SCORE_POS_MODE1" layers 0-9 names (150 x 20), 10-19 scores (80 x 20, right-aligned), 20-29
// missions (20 x 15, centred); "SCORE_POS_MODE2" layers 0-9 names, 10-19 times (50 x 15,
// right-aligned). The rows' fields, ranks and column headings are painted into the page.
#include "frontend/SceneHighScore.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using namespace datagen::draw;
using namespace datagen::menu;

constexpr const char* kBackground = "data\\High\\Background.jpg";
constexpr const char* kBubbles = "data\\High\\Bubbles.tga";
constexpr const char* kShade = "data\\High\\Shade.bmp";
constexpr const char* kLayout = "data\\High\\Layout.bmp";
constexpr const char* kSheet = "data\\High\\Page.tga";

constexpr float kFadeIn = 1.0f; // also the period of the scene's clock

// The page, in screen coordinates, and what is on it in its own.
constexpr int kPageX = 70, kPageY = 72, kPageW = 500, kPageH = 396;
constexpr int kTabY = 18, kTabW = 200, kTabH = 34;
constexpr int kCampaignTabX = 40, kSurvivalTabX = 260;
constexpr int kHeadY = 80;               // baseline of the column headings
constexpr int kRowY = 92, kRowStep = 25; // top of row 0's field, and the rows' pitch
constexpr int kFieldX = 18, kFieldW = 464, kFieldH = 22;
constexpr int kShadow = 3; // the press shift of back and reset
constexpr int kButtonW = 140, kButtonH = 34, kButtonY = 350;
constexpr int kBackX = 40, kResetX = 320;

// The cells of each table: x of each column's cell, its size and the row offset of its top.
struct Column {
    int x, w, h, dy;
};
constexpr Column kName{72, 150, 20, 1};
constexpr Column kScore{262, 80, 20, 1};
constexpr Column kMission{396, 20, 15, 4};
constexpr Column kSurvivalName{110, 150, 20, 1};
constexpr Column kTime{318, 50, 15, 4};

BubbleColumns Columns() {
    return {"high score bubbles", {{24, 2}, {586, -2}, {612, 1.5f}}, kFadeIn, 80, kScreenH, 16};
}

Image Background() {
    Image img(kScreenW, kScreenH);
    Canvas c(img);
    PaintBackdrop(c, {"high score floor", 380, 440});
    PageTitle(c, "HIGH SCORES", 40, kScreenW / 2.0, 56);
    return img;
}

// A rank's badge: gold, silver and bronze medals for the first three, brass numbers after.
void Rank(Canvas& c, FontFace& bold, int rank, double cy) {
    const std::string text = std::to_string(rank);
    static const Rgb kMedals[3][2] = {{palette::HullLight, palette::HullShade},
                                      {palette::SteelLight, palette::Steel},
                                      {palette::CoralLight, palette::BrassDark}};
    const double cx = 44;
    if (rank <= 3) {
        const Rgb* m = kMedals[rank - 1];
        c.NewPath();
        c.Ellipse(cx, cy, 9, 9);
        c.Fill(Paint::Radial(cx - 3, cy - 3, 1, 11, {{0.0, m[0]}, {1.0, m[1]}}), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.5);
        CentredText(c, bold, 11, cx, cy + 4, text, palette::Outline, 0);
        return;
    }
    CentredText(c, bold, 12, cx, cy + 4, text, palette::BrassLight, 2.0);
}

// The page of one table: the panel, the headings and the ten rows' fields.
void Page(Canvas& c, bool bSurvival) {
    PaintPanel(c, kPageW, kPageH, "");
    std::unique_ptr<FontFace> bold = MenuFace(true);
    const Image field = Drawable(PaintFrame(DarkFieldStyle(), kFieldW, kFieldH));
    for (int r = 0; r < kHighScoreRows; ++r) {
        const double y = kRowY + kRowStep * r;
        c.Draw(field, kFieldX, y);
        Rank(c, *bold, r + 1, y + kFieldH / 2.0);
    }
    // A heading starting at x (align 0), centred on it (1) or ending at it (2).
    const auto heading = [&](const std::string& text, double x, int align) {
        const double w = Canvas::TextAdvance(*bold, 11, text);
        OutlinedText(c, *bold, 11, std::round(x - w * align / 2), kHeadY, text,
                     palette::BrassLight);
    };
    heading("RANK", 44, 1);
    if (bSurvival) {
        heading("PILOT", kSurvivalName.x, 0);
        heading("TIME SURVIVED", kTime.x + kTime.w, 2);
    } else {
        heading("PILOT", kName.x, 0);
        heading("SCORE", kScore.x + kScore.w, 2);
        heading("MISSION", kMission.x + kMission.w / 2.0, 1);
    }
    BrassRule(c, kFieldX, kHeadY + 5, kFieldW, 0);
}

// A tab: sunk into the page while another table is shown (look 0), sinking lit while pressed
// (1), raised in brass when its table is the one shown (2).
void Tab(Canvas& c, const char* caption, int look) {
    const FrameStyle styles[] = {DarkFieldStyle(), ButtonStyle(ButtonLook::Pressed),
                                 ButtonStyle(ButtonLook::Normal)};
    c.Draw(Drawable(PaintFrame(styles[look], kTabW, kTabH)), 0, 0);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    const Rgb colours[] = {Mix(palette::SurfaceLight, palette::Steel, 0.4f),
                           CaptionColour(ButtonLook::Pressed), CaptionColour(ButtonLook::Normal)};
    CentredText(c, *bold, 14, kTabW / 2.0, kTabH / 2.0 + 5, caption, colours[look],
                look == 2 ? 0 : 2.0);
}

struct Pictures {
    writers::SprPicture campaign, survival;
    writers::SprPicture tabs[2][3]; // campaign, survival x normal, pressed, ticked
    ButtonLooks back, reset;
};

Pictures DeclareSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kSheet);
    Pictures p;
    p.campaign = sheet.Add(kPageW, kPageH, [](Canvas& c) { Page(c, false); });
    p.survival = sheet.Add(kPageW, kPageH, [](Canvas& c) { Page(c, true); });
    const char* captions[2] = {"CAMPAIGN", "SURVIVAL"};
    for (int t = 0; t < 2; ++t)
        for (int look = 0; look < 3; ++look)
            p.tabs[t][look] = sheet.Add(
                kTabW, kTabH, [caption = captions[t], look](Canvas& c) { Tab(c, caption, look); });
    p.back = AddButton(sheet, kButtonW + kShadow, kButtonH + kShadow, {"BACK", 14, kShadow});
    p.reset =
        AddButton(sheet, kButtonW + kShadow, kButtonH + kShadow, {"RESET TABLE", 14, kShadow});
    sheet.Declare(manifest, 2);
    return p;
}

std::vector<writers::SprLayer> CellLayers(const LayoutPicture& layout,
                                          const std::vector<Column>& columns) {
    std::vector<writers::SprLayer> layers;
    for (const Column& col : columns)
        for (int r = 0; r < kHighScoreRows; ++r)
            layers.push_back(layout.Layer(static_cast<float>(col.x),
                                          static_cast<float>(kRowY + kRowStep * r + col.dy), col.w,
                                          col.h));
    return layers;
}

datagen::Bytes HighCollection(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, kFadeIn, "IN"));

    writers::SprAction bg{"BG", {}};
    for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles)) bg.layers.push_back(l);
    bg.layers.push_back(PlacedLayer(WholePicture(kBackground, kScreenW, kScreenH, false), 0, 0));
    gan.sprites.push_back(writers::SprSprite{"BACKGROUND", {bg}});

    gan.sprites.push_back(StillSprite("BG_MISSION", p.campaign));
    gan.sprites.push_back(StillSprite("BG1", p.campaign));
    gan.sprites.push_back(StillSprite("BG2", p.survival));

    const float buttonY = kButtonY;
    gan.sprites.push_back(writers::SprSprite{
        "BUTTON_POS",
        {LayeredAction(
            "POS",
            {layout.Layer(kBackX - kShadow, buttonY, kButtonW + kShadow, kButtonH + kShadow),
             layout.Layer(0, 0, 1, 1), // not used
             layout.Layer(kCampaignTabX, kTabY, kTabW, kTabH),
             layout.Layer(kSurvivalTabX, kTabY, kTabW, kTabH),
             layout.Layer(kResetX - kShadow, buttonY, kButtonW + kShadow, kButtonH + kShadow),
             layout.Layer(kPageX, kPageY, kPageW, kPageH)})}});
    AddButtonSprites(gan, p.back, "BUTTON_BACK_NORMAL", "BUTTON_BACK_OVER", "BUTTON_BACK_CLICK");
    AddButtonSprites(gan, p.reset, "BUTTON_RESET_NORMAL", "BUTTON_RESET_OVER",
                     "BUTTON_RESET_CLICK");
    const char* tabs[2] = {"BUTTON_MODE1_", "BUTTON_MODE2_"};
    const char* looks[3] = {"NORMAL", "OVER", "CLICK"};
    for (int t = 0; t < 2; ++t)
        for (int look = 0; look < 3; ++look)
            gan.sprites.push_back(StillSprite(std::string(tabs[t]) + looks[look], p.tabs[t][look]));

    gan.sprites.push_back(writers::SprSprite{
        "HIGH_SCORE",
        {LayeredAction("SCORE_POS_MODE1", CellLayers(layout, {kName, kScore, kMission})),
         LayeredAction("SCORE_POS_MODE2", CellLayers(layout, {kSurvivalName, kTime}))}});
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(high_score) {
    const LayoutPicture layout(kLayout, kPageW, kPageH);
    layout.Declare(manifest);
    const Pictures pictures = DeclareSheet(manifest);
    manifest.AddFile(SceneHighScore::kCollectionFile, FileKind::Collection,
                     [=] { return HighCollection(pictures, layout); });
    manifest.AddFile(
        kBackground, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(Background()), {92, false});
        },
        3);
    DeclareBubbles(manifest, kBubbles, Columns());
    DeclareShade(manifest, kShade);
}
