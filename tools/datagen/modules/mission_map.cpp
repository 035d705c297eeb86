// The mission map, "data\SelectedMission.gan": a sea chart of the campaign's world with its 21
// mission places, the legs of the way between them, the marks of the points and the fades.
//
// The world, from the Federation's base in the north-west along the northern coasts (Green Hill,
// the Thick Wood, Junkle Island), across the Aqualica ocean to the magma coast in the east, south
// to the volcano islands, west along the ice of Arctica to the Chaos Empire in the south-west,
// whose secret base is the final mission's big point.
//
// How the scene uses it. "BACKGROUND" is the chart, a full-screen dialog placed by layer 1 of
// "POS" of "BG_POS"; a pale cartouche across its middle leaves the band of the mission's title
// (y 200) and place name (y 245) clear of points and legs. Layer i of "MISSION" of "MISSION_POS"
// is point i's place (the top-left of a 14 x 14 box round its centre); "POINT" draws its
// actions' layer 0 there: the small buoys, the big final one (offset to the same centre), and
// the marker of the current mission, a pulsing ring. Layer j of "WAYPOINT_BLACK" and
// "WAYPOINT_RED" of "WAY_POS" is leg j from point j to j + 1 with its own screen offset: dark
// dashes for legs travelled, red ones for the leg ahead; the chart shows the whole route faintly.
// "FADE_IN" and "FADE_OUT" (action "0") darken from and to black over the chart.
#include "frontend/SceneSelectedState.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using Map = SceneSelectedState;

constexpr const char* kChart = "data\\Map\\Chart.jpg";
constexpr const char* kSheet = "data\\Map\\Marks.tga";
constexpr const char* kShade = "data\\Map\\Shade.bmp";
constexpr const char* kLayout = "data\\Map\\Layout.bmp";

constexpr int kW = 640, kH = 480;
constexpr float kFadeIn = 0.8f, kFadeOut = 0.6f;
constexpr double kPi = 3.14159265358979;
constexpr int kPoint = 14, kBig = 22, kMarker = 36;
constexpr int kMarkerFrames = 8;
constexpr float kMarkerSeconds = 0.12f;

struct Place {
    double x, y; // the point's centre
};
// Missions 1 to 21: the north coast west to east above the text band, down the east side past
// it, and back west along the south.
constexpr Place kPlaces[kMapMissionCount] = {
    {62, 74},   {122, 118}, {178, 72},  {238, 124}, {298, 78},  {358, 134}, {424, 88},
    {492, 146}, {556, 86},  {598, 172}, {594, 292}, {528, 350}, {458, 306}, {396, 372},
    {330, 312}, {266, 376}, {204, 318}, {140, 382}, {76, 326},  {80, 428},  {176, 440},
};
// The band the scene writes the texts in.
constexpr double kBandTop = 190, kBandBottom = 280, kBandLeft = 100, kBandRight = 540;

// A point on leg j (from point j to j + 1) at t in 0..1: a gentle bow to the left of the way.
std::pair<double, double> LegPoint(int j, double t) {
    const Place& a = kPlaces[j];
    const Place& b = kPlaces[j + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double bow = 0.12 * len * 4 * t * (1 - t);
    return {a.x + dx * t + dy / len * bow, a.y + dy * t - dx / len * bow};
}

// Where a leg's dashes lie: from the edge of one buoy to the edge of the next.
constexpr double kLegFrom = 0.16, kLegTo = 0.84;

struct Box {
    int x, y, w, h;
};
Box LegBox(int j) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int k = 0; k <= 20; ++k) {
        const auto [x, y] = LegPoint(j, k / 20.0);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    const int pad = 8;
    const int left = static_cast<int>(std::floor(x0)) - pad,
              top = static_cast<int>(std::floor(y0)) - pad;
    return {left, top, static_cast<int>(std::ceil(x1)) + pad - left,
            static_cast<int>(std::ceil(y1)) + pad - top};
}

// The dashes of leg j in the frame of its box: ink dashes, and for the leg ahead red ones in a
// glow with an arrowhead at the end.
void PaintLeg(Canvas& c, int j, bool ahead) {
    const Box b = LegBox(j);
    c.Translate(-b.x, -b.y);
    const int dashes = 7;
    for (int k = 0; k < dashes; ++k) {
        const double t0 = kLegFrom + (kLegTo - kLegFrom) * k / dashes;
        const double t1 = t0 + (kLegTo - kLegFrom) / dashes * 0.55;
        std::vector<std::pair<double, double>> line;
        for (int s = 0; s <= 4; ++s) line.push_back(LegPoint(j, t0 + (t1 - t0) * s / 4));
        c.SetRoundCaps(true);
        if (ahead) {
            const auto mid = LegPoint(j, (t0 + t1) / 2);
            c.Glow(mid.first, mid.second, 7, palette::EnemyLight, 0.35);
        }
        c.NewPath();
        c.Polyline(line);
        c.Stroke(Paint::Solid(palette::Outline), ahead ? 5.0 : 4.5, true);
        c.Stroke(Paint::Solid(ahead ? palette::Enemy : palette::SteelDark), ahead ? 3.0 : 2.5);
    }
    if (!ahead) return;
    const auto tip = LegPoint(j, kLegTo + 0.02);
    const auto back = LegPoint(j, kLegTo - 0.08);
    const double a = std::atan2(tip.second - back.second, tip.first - back.first);
    auto at = [&](double u, double v) {
        return std::pair{tip.first + u * std::cos(a) - v * std::sin(a),
                         tip.second + u * std::sin(a) + v * std::cos(a)};
    };
    c.NewPath();
    c.Polygon({at(0, 0), at(-9, -5), at(-9, 5)});
    c.Fill(Paint::Solid(palette::EnemyLight), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.2);
}

// A buoy: a disc in its colour, lit from the upper left, ringed in ink.
void Buoy(Canvas& c, double size, Rgb colour, bool bFinal, bool bDone) {
    const double r = size / 2 - 1.5, cx = size / 2, cy = size / 2;
    c.NewPath();
    c.Ellipse(cx, cy, r, r);
    c.FillLit(colour, cx - r, cy - r, 2 * r, 2 * r, 1.5);
    if (bFinal) {
        // The Chaos Empire's mark: a dark star.
        std::vector<std::pair<double, double>> star;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.32 : r * 0.72;
            star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        c.NewPath();
        c.Polygon(star);
        c.Fill(Paint::Solid(palette::Outline, 0.9));
    } else if (bDone) {
        c.SetRoundCaps(true);
        c.NewPath();
        c.Polyline(
            {{cx - r * 0.45, cy}, {cx - r * 0.1, cy + r * 0.4}, {cx + r * 0.5, cy - r * 0.4}});
        c.Stroke(Paint::Solid(palette::Foam), 1.8);
    }
    c.NewPath();
    c.Ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.2);
    c.Fill(Paint::Solid(palette::Foam, 0.8));
}

// The marker of the current mission, frame k of its pulse: a ring of foam light swelling out
// and fading round the buoy, and a steady brass ring.
void Marker(Canvas& c, int k) {
    const double cx = kMarker / 2.0, cy = kMarker / 2.0;
    const double t = static_cast<double>(k) / kMarkerFrames;
    const double r = 9 + 8 * t;
    c.NewPath();
    c.Ellipse(cx, cy, r, r);
    c.Stroke(Paint::Solid(palette::Foam, 0.9 * (1 - t)), 2.5);
    c.NewPath();
    c.Ellipse(cx, cy, 10, 10);
    c.Stroke(Paint::Solid(palette::Outline), 3.5, true);
    c.Stroke(Paint::Solid(palette::HullLight), 2.0);
}

// --- The chart ----------------------------------------------------------------------------------

// A blob of land round a centre: a wobbly closed outline.
std::vector<std::pair<double, double>> Blob(double cx, double cy, double rx, double ry,
                                            std::uint64_t seed) {
    Rng rng(seed);
    std::vector<double> wobble(5);
    for (double& w : wobble) w = rng.Uniform() * 2 * kPi;
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < 64; ++k) {
        const double a = k * 2 * kPi / 64;
        const double f = 1 + 0.12 * std::sin(3 * a + wobble[0]) +
                         0.08 * std::sin(5 * a + wobble[1]) + 0.05 * std::sin(9 * a + wobble[2]);
        pts.push_back({cx + std::cos(a) * rx * f, cy + std::sin(a) * ry * f});
    }
    return pts;
}

void Land(Canvas& c, double cx, double cy, double rx, double ry, const char* seed, Rgb ground) {
    // Shallows first: the paler water round the coast.
    c.NewPath();
    c.Polygon(Blob(cx, cy, rx + 10, ry + 9, SeedOf(seed, 1)));
    c.Fill(Paint::Solid(palette::Shallow, 0.55));
    c.NewPath();
    c.Polygon(Blob(cx, cy, rx + 4, ry + 4, SeedOf(seed, 1)));
    c.Fill(Paint::Solid(palette::SurfaceLight, 0.35));
    c.NewPath();
    c.Polygon(Blob(cx, cy, rx, ry, SeedOf(seed, 1)));
    c.FillLit(ground, cx - rx, cy - ry, 2 * rx, 2 * ry, 1.5);
}

void Dots(Canvas& c, double cx, double cy, double rx, double ry, int n, Rgb colour, double r,
          const char* seed) {
    Rng rng(SeedOf(seed, 2));
    for (int k = 0; k < n; ++k) {
        const double a = rng.Uniform() * 2 * kPi, d = std::sqrt(rng.Uniform()) * 0.75;
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        c.NewPath();
        c.Ellipse(x, y, r, r);
        c.Fill(Paint::Solid(colour), true);
        c.Stroke(Paint::Solid(palette::Outline, 0.6), 0.8);
    }
}

void Regions(Canvas& c) {
    // The Federation's base: a shelf with its domes.
    Land(c, 52, 64, 34, 24, "map federation", palette::SandLight);
    for (double dx : {-14.0, 0.0, 14.0}) {
        c.NewPath();
        c.Arc(48 + dx, 60, 6, kPi, 2 * kPi);
        c.ClosePath();
        c.FillLit(palette::Accent, 42 + dx, 54, 12, 6);
    }
    // Green Hill: the bay, the peninsula and the hills over the cave.
    Land(c, 180, 92, 66, 38, "map green hill", palette::KelpLight);
    Dots(c, 180, 92, 60, 32, 14, palette::Kelp, 4, "map green hill");
    // The Thick Wood.
    Land(c, 330, 104, 46, 34, "map thick wood", palette::Kelp);
    Dots(c, 330, 104, 40, 28, 26, palette::KelpDark, 3.5, "map thick wood");
    // Junkle Island and its coral.
    Land(c, 428, 70, 28, 20, "map junkle", palette::Sand);
    Dots(c, 428, 70, 24, 16, 9, palette::Coral, 2.5, "map junkle");
    // The magma coast.
    Land(c, 590, 118, 46, 74, "map magma", palette::EnemyDark);
    c.SetRoundCaps(true);
    for (int k = 0; k < 4; ++k) {
        c.NewPath();
        c.Polyline({{570.0 + 8 * k, 70.0 + 22 * k},
                    {582.0 + 6 * k, 84.0 + 22 * k},
                    {576.0 + 9 * k, 98.0 + 22 * k}});
        c.Stroke(Paint::Solid(palette::FireOrange, 0.9), 2.0);
    }
    // The volcano islands.
    Land(c, 566, 322, 50, 38, "map volcano", palette::RockDark);
    c.NewPath();
    c.Polygon({{548, 330}, {566, 300}, {584, 330}});
    c.FillLit(palette::Rock, 548, 300, 36, 30);
    c.Glow(566, 302, 10, palette::FireOrange, 0.8);
    // Arctica's ice.
    Land(c, 362, 342, 104, 34, "map arctica", palette::Foam);
    Dots(c, 362, 342, 96, 28, 12, palette::SurfaceLight, 3, "map arctica");
    // The Chaos Empire, darkest of all, its lamps red.
    Land(c, 120, 392, 98, 62, "map chaos", Mix(palette::SteelDark, palette::CoralViolet, 0.25f));
    Rng rng(SeedOf("map chaos lamps"));
    for (int k = 0; k < 10; ++k) {
        const double x = 60 + rng.Uniform() * 130, y = 350 + rng.Uniform() * 90;
        c.Glow(x, y, 6, palette::Enemy, 0.8);
    }
}

// The faint route the campaign follows, every leg.
void Route(Canvas& c) {
    for (int j = 0; j < kMapWaypointCount; ++j)
        for (int k = 0; k < 12; ++k) {
            const auto [x, y] = LegPoint(j, kLegFrom + (kLegTo - kLegFrom) * k / 11.0);
            c.NewPath();
            c.Ellipse(x, y, 1.2, 1.2);
            c.Fill(Paint::Solid(palette::Foam, 0.45));
        }
}

void Compass(Canvas& c, double cx, double cy, double r) {
    c.NewPath();
    c.Ellipse(cx, cy, r, r);
    c.Stroke(Paint::Solid(palette::Brass, 0.8), 1.5);
    for (int k = 0; k < 8; ++k) {
        const double a = -kPi / 2 + k * kPi / 4, len = k % 2 ? r * 0.55 : r * 0.95;
        c.NewPath();
        c.Polygon({{cx + std::cos(a) * len, cy + std::sin(a) * len},
                   {cx + std::cos(a + 0.5) * r * 0.18, cy + std::sin(a + 0.5) * r * 0.18},
                   {cx, cy},
                   {cx + std::cos(a - 0.5) * r * 0.18, cy + std::sin(a - 0.5) * r * 0.18}});
        c.Fill(Paint::Solid(k == 0 ? palette::EnemyLight : palette::BrassLight, 0.9), true);
        c.Stroke(Paint::Solid(palette::Outline, 0.8), 0.8);
    }
    std::unique_ptr<FontFace> bold = MenuFace(true);
    CentredText(c, *bold, 10, cx, cy - r - 4, "N", palette::BrassLight, 2.0);
}

writers::RgbaImage Chart() {
    Image img(kW, kH);
    Canvas c(img);
    // The brass frame, the deep water inside it with paler open sea toward the middle.
    c.Draw(Drawable(PaintFrame(DialogStyle(), kW, kH)), 0, 0);
    c.Save();
    c.NewPath();
    c.RoundedRect(8, 8, kW - 16, kH - 16, 3);
    c.Clip();
    c.NewPath();
    c.Rect(0, 0, kW, kH);
    c.Fill(
        Paint::Radial(kW / 2.0, kH / 2.0, 40, 420,
                      {{0.0, palette::Shallow}, {0.6, palette::MidWater}, {1.0, palette::Deep}}));
    // The chart's grid and the depths of the Aqualica ocean.
    for (int x = 40; x < kW; x += 80) {
        c.NewPath();
        c.Rect(x, 0, 1, kH);
        c.Fill(Paint::Solid(palette::SurfaceLight, 0.12));
    }
    for (int y = 40; y < kH; y += 80) {
        c.NewPath();
        c.Rect(0, y, kW, 1);
        c.Fill(Paint::Solid(palette::SurfaceLight, 0.12));
    }
    c.NewPath();
    c.Polygon(Blob(490, 170, 60, 30, SeedOf("map aqualica")));
    c.Fill(Paint::Solid(palette::Abyss, 0.45));
    Regions(c);
    Route(c);
    Compass(c, 594, 424, 26);
    // The cartouche the scene writes the mission's texts on.
    c.NewPath();
    c.RoundedRect(kBandLeft, kBandTop, kBandRight - kBandLeft, kBandBottom - kBandTop, 10);
    c.Fill(Paint::Linear(0, kBandTop, 0, kBandBottom,
                         {{0.0, palette::Foam, 0.42}, {1.0, palette::SurfaceLight, 0.32}}),
           true);
    c.Stroke(Paint::Solid(palette::BrassLight, 0.9), 1.5);
    c.NewPath();
    c.RoundedRect(kBandLeft + 4, kBandTop + 4, kBandRight - kBandLeft - 8,
                  kBandBottom - kBandTop - 8, 8);
    c.Stroke(Paint::Solid(palette::BrassDark, 0.7), 1.0);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    CentredText(c, *bold, 11, kW / 2.0, 26, "CHART OF THE SOUTHERN DEEP", palette::BrassLight, 2.5);
    c.Restore();
    return Opaque(img);
}

// --- Sprites ------------------------------------------------------------------------------------

struct Marks {
    writers::SprPicture smallRed, smallGray, bigRed, bigGray;
    std::vector<writers::SprPicture> marker, red, black;
};

Marks DeclareSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kSheet);
    Marks m;
    m.smallRed =
        sheet.Add(kPoint, kPoint, [](Canvas& c) { Buoy(c, kPoint, palette::Enemy, false, false); });
    m.smallGray =
        sheet.Add(kPoint, kPoint, [](Canvas& c) { Buoy(c, kPoint, palette::Steel, false, true); });
    m.bigRed = sheet.Add(kBig, kBig, [](Canvas& c) { Buoy(c, kBig, palette::Enemy, true, false); });
    m.bigGray = sheet.Add(kBig, kBig, [](Canvas& c) { Buoy(c, kBig, palette::Steel, true, true); });
    m.marker = sheet.AddFrames(kMarkerFrames, kMarker, kMarker, Marker);
    for (int j = 0; j < kMapWaypointCount; ++j) {
        const Box b = LegBox(j);
        m.red.push_back(sheet.Add(b.w, b.h, [j](Canvas& c) { PaintLeg(c, j, true); }));
        m.black.push_back(sheet.Add(b.w, b.h, [j](Canvas& c) { PaintLeg(c, j, false); }));
    }
    sheet.Declare(manifest);
    return m;
}

datagen::Bytes MapCollection(const Marks& m, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(writers::SprSprite{"DIALOG_EMPTY", {{"0", {}}}});
    gan.sprites.push_back(writers::SprSprite{
        "BACKGROUND",
        {writers::SingleLayerAction("0", PlacedLayer(WholePicture(kChart, kW, kH, false), 0, 0))}});
    gan.sprites.push_back(writers::SprSprite{
        "BG_POS", {LayeredAction("POS", {layout.Layer(0, 0, 1, 1), layout.Layer(0, 0, kW, kH)})}});
    std::vector<writers::SprLayer> points;
    for (const Place& p : kPlaces)
        points.push_back(layout.Layer(static_cast<float>(p.x - kPoint / 2.0),
                                      static_cast<float>(p.y - kPoint / 2.0), kPoint, kPoint));
    gan.sprites.push_back(writers::SprSprite{"MISSION_POS", {LayeredAction("MISSION", points)}});
    std::vector<writers::SprLayer> red, black;
    for (int j = 0; j < kMapWaypointCount; ++j) {
        const Box b = LegBox(j);
        red.push_back(PlacedLayer(m.red[static_cast<size_t>(j)], static_cast<float>(b.x),
                                  static_cast<float>(b.y)));
        black.push_back(PlacedLayer(m.black[static_cast<size_t>(j)], static_cast<float>(b.x),
                                    static_cast<float>(b.y)));
    }
    gan.sprites.push_back(writers::SprSprite{
        "WAY_POS", {LayeredAction("WAYPOINT_RED", red), LayeredAction("WAYPOINT_BLACK", black)}});
    const float big = -(kBig - kPoint) / 2.0f;
    writers::SprLayer marker = writers::AnimatedLayer(m.marker, kMarkerSeconds, true);
    const float off = -(kMarker - kPoint) / 2.0f;
    writers::SetOffsets(marker, {{off, off}}, {0.0f}, false, false);
    gan.sprites.push_back(writers::SprSprite{
        "POINT",
        {writers::SingleLayerAction("SMALL_RED", PlacedLayer(m.smallRed, 0, 0)),
         writers::SingleLayerAction("SMALL_GRAY", PlacedLayer(m.smallGray, 0, 0)),
         writers::SingleLayerAction("BIG_RED", PlacedLayer(m.bigRed, big, big)),
         writers::SingleLayerAction("BIG_GRAY", PlacedLayer(m.bigGray, big, big)),
         writers::SingleLayerAction("MISSION", marker)}});
    gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, kFadeIn));
    gan.sprites.push_back(ScreenFade("FADE_OUT", kShade, 0.0f, 1.0f, kFadeOut));
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(mission_map) {
    const LayoutPicture layout(kLayout);
    layout.Declare(manifest);
    const Marks marks = DeclareSheet(manifest);
    manifest.AddFile(Map::kMapFile, FileKind::Collection,
                     [=] { return MapCollection(marks, layout); });
    manifest.AddFile(
        kChart, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Chart(), {92, false});
        },
        3);
    manifest.AddFile(kShade, FileKind::Picture, [] { return ShadePicture(); });
}
