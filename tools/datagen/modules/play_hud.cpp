// The play scene's screen pictures (rows 105 to 113 of its sprite table): the heads-up display
// along the bottom, its digits, the screen flashes, the pickup items, the mission, survival and
// boss-warning banners and the loading screen.
//
// The heads-up display is drawn from the origin o = (0, 440), every action at its place: the
// gauge's back (action 1) at o + (15, 14); the hit-point bar (2 green, 3 amber, 4 red, 87 x 10)
// at o + (x, 14), x = 15 - lost fraction x 87, sliding left under the frame; the frame (0) at o,
// solid over the bar's overflow left of x 15 with a window over the gauge; the sonar (7) at
// o + (202, 9); the boss mark at the end of the mission track (5) at o + (290, 18) and the
// submarine's marker on it (6) at o + (209 + 81 x progress, 18); the digits (row 106, 7 pixels
// apart) of the bombs at o + (146, 15), the mission at o + (377, 10), the score and money at
// o + (494, 2) and o + (494, 18), in fields the frame keeps for them.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Lettering.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using datagen::play::DeclareRow;
using datagen::play::RowName;
using datagen::play::RowSheet;

constexpr int kW = 640, kH = 480;

FontFace Bold() {
    return FontFace(FindFontFile("DejaVuSans-Bold.ttf"));
}

// A recessed dark field in the panel, shaded above and lit below.
void Field(Canvas& c, double x, double y, double w, double h) {
    c.NewPath();
    c.RoundedRect(x, y, w, h, 2);
    c.Fill(Paint::Linear(0, y, 0, y + h,
                         {{0.0, palette::Outline},
                          {0.4, palette::PanelDark},
                          {1.0, Mix(palette::PanelDark, palette::Panel, 0.4f)}}),
           true);
    c.Stroke(Paint::Solid(palette::BrassDark), 1.0);
    c.NewPath();
    c.Rect(x + 1, y + h - 1, w - 2, 1);
    c.Fill(Paint::Solid(palette::PanelLight, 0.6));
}

// A small brass label whose letters' tops are at y.
void Label(Canvas& c, FontFace& face, double x, double y, std::string_view text, double size = 9) {
    c.Text(face, size, x + 1, y + 8, text, Paint::Solid(palette::Outline));
    c.Text(face, size, x, y + 7, text, Paint::Solid(palette::BrassLight));
}

// Action 0: the panel along the bottom of the screen.
void HudFrame(Canvas& c) {
    FontFace face = Bold();
    c.NewPath();
    c.Rect(0, 0, kW, 40);
    c.Fill(Paint::Linear(0, 0, 0, 40,
                         {{0.0, Mix(palette::PanelLight, palette::SurfaceLight, 0.2f)},
                          {0.15, palette::Panel},
                          {0.85, palette::PanelDark},
                          {1.0, palette::Outline}}));
    c.NewPath(); // the brass rim along the top
    c.Rect(0, 0, kW, 3);
    c.Fill(Paint::Linear(0, 0, 0, 3, {{0.0, palette::BrassLight}, {1.0, palette::BrassDark}}));
    for (double x : {108.0, 192.0, 306.0, 404.0}) { // dividers between the sections
        c.NewPath();
        c.Rect(x, 6, 2, 30);
        c.Fill(Paint::Linear(x, 0, x + 2, 0, {{0.0, palette::BrassDark}, {1.0, palette::Brass}}));
    }
    // The gauge: a brass-rimmed well, its window cut out below.
    Field(c, 12, 11, 94, 16);
    Field(c, 142, 12, 28, 16);          // bombs, clear of their label
    Label(c, face, 111, 16, "BOMB", 8); // a little smaller: the count's place is fixed
    Field(c, 196, 7, 106, 22);          // the mission's chart
    Field(c, 372, 7, 28, 17);           // mission number
    Label(c, face, 322, 11, "MISSION");
    Field(c, 489, 1, 110, 14);       // score
    Field(c, 489, 17, 110, 14);      // money
    Label(c, face, 446, 5, "SCORE"); // clear of the rim above, centred on its field
    Label(c, face, 446, 21, "MONEY");
    // A little submarine badge on the left cap, over the bar's hidden end.
    c.NewPath();
    c.Ellipse(7, 19, 5, 3.2);
    c.FillLit(palette::Hull, 2, 16, 10, 7, 0.8);
    // The window over the gauge's back and bar.
    c.Save();
    c.SetAntialias(false);
    c.NewPath();
    c.Rect(15, 14, 87, 10);
    c.Clip();
    c.Clear();
    c.Restore();
}

// Action 1: the gauge's empty back: a dark trough with tick marks.
void GaugeBack(Canvas& c) {
    c.NewPath();
    c.Rect(0, 0, 87, 10);
    c.Fill(Paint::Linear(0, 0, 0, 10, {{0.0, palette::Outline}, {1.0, palette::PanelDark}}));
    for (int i = 1; i < 4; ++i) {
        c.NewPath();
        c.Rect(i * 87.0 / 4, 1, 1, 8);
        c.Fill(Paint::Solid(palette::Panel));
    }
}

// Actions 2 to 4: the bar, glossy, its right end rounded.
void Bar(Canvas& c, Rgb colour) {
    c.NewPath();
    c.RoundedRect(0, 0, 87, 10, 2);
    c.Fill(Paint::Linear(0, 0, 0, 10,
                         {{0.0, Light(colour, 0.5f)}, {0.35, colour}, {1.0, Shade(colour, 0.4f)}}));
    c.NewPath();
    c.Rect(1, 1.5, 85, 2);
    c.Fill(Paint::Solid(palette::Foam, 0.35));
}

writers::SprAction Placed(const std::string& name, const writers::SprPicture& picture, float x,
                          float y) {
    return writers::SingleLayerAction(name, PlacedLayer(picture, x, y));
}

void Gage(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_GAGE));
    const auto frame = sheet.Add(kW, 40, &HudFrame);
    const auto back = sheet.Add(87, 10, &GaugeBack);
    const auto green = sheet.Add(87, 10, [](Canvas& c) { Bar(c, palette::KelpLight); });
    const auto amber = sheet.Add(87, 10, [](Canvas& c) { Bar(c, palette::FireOrange); });
    const auto red = sheet.Add(87, 10, [](Canvas& c) { Bar(c, palette::Enemy); });
    // 5: the mission's track, 81 pixels ending at the boss's mark (the action's origin).
    const auto track = sheet.Add(96, 16, [](Canvas& c) {
        for (int x = 2; x < 82; x += 5) {
            c.NewPath();
            c.Rect(x, 7, 3, 2);
            c.Fill(Paint::Solid(palette::SurfaceLight, 0.7));
        }
        c.NewPath();
        c.Ellipse(88, 8, 6, 6);
        c.FillLit(palette::Enemy, 82, 2, 12, 12, 1.0);
        c.NewPath();
        c.Polygon({{85, 6}, {88, 10}, {91, 6}});
        c.Fill(Paint::Solid(palette::FireYellow));
    });
    // 6: the submarine's marker on the track, blinking.
    const Animation blink{.frames = 2, .w = 14, .h = 10, .frameSeconds = 0.4f, .loop = true};
    auto marker = AnimatedAction(sheet, "6", blink, [](Canvas& c, int k) {
        c.NewPath();
        c.Ellipse(7, 5, 6, 3.5);
        c.FillLit(k ? palette::HullLight : palette::Hull, 1, 1.5, 12, 7, 1.0);
    });
    // 7: the sonar, a ring of light pinging outward (play shows it at half the play time).
    const Animation ping{
        .frames = 8, .w = 18, .h = 18, .frameSeconds = 0.125f, .loop = true, .bCentred = false};
    auto sonar = AnimatedAction(sheet, "7", ping, [](Canvas& c, int k) {
        c.NewPath();
        c.Ellipse(9, 9, 8, 8);
        c.Fill(Paint::Solid(palette::Outline), true);
        c.Stroke(Paint::Solid(palette::BrassDark), 1.0);
        const double r = 1.5 + k * 0.85;
        c.NewPath();
        c.Ellipse(9, 9, r, r);
        c.Stroke(Paint::Solid(palette::Accent, 1.0 - k / 8.0), 1.2);
        c.Glow(9, 9, 2, palette::ShotCyan, 0.9);
    });
    std::vector<writers::SprAction> actions{Placed("0", frame, 0, 0),
                                            Placed("1", back, 0, 0),
                                            Placed("2", green, 0, 0),
                                            Placed("3", amber, 0, 0),
                                            Placed("4", red, 0, 0),
                                            Placed("5", track, -88, -8),
                                            marker,
                                            sonar};
    DeclareRow(m, SPR_GAGE, sheet, std::move(actions));
}

// Rows 106 and 107: the digits 0 to 9, foam white in an ink outline, 7 x 11 each, drawn from
// their top-left.
void Digits(datagen::Manifest& m) {
    for (int row : {SPR_GAGENUM, SPR_SCORENUM}) {
        FrameSheet sheet(RowSheet(row), 256, 1);
        std::vector<writers::SprAction> actions;
        for (int d = 0; d < 10; ++d) {
            const auto glyph = sheet.Add(7, 11, [d](Canvas& c) {
                FontFace face = Bold();
                const std::string text(1, static_cast<char>('0' + d));
                const double w = Canvas::TextAdvance(face, 10, text);
                c.NewPath();
                c.TextPath(face, 10, (7 - w) / 2, 9.5, text);
                c.Stroke(Paint::Solid(palette::Outline), 2.2, true);
                c.Fill(
                    Paint::Linear(0, 1, 0, 10, {{0.0, palette::Foam}, {1.0, palette::ShotCyan}}));
            });
            actions.push_back(Placed(std::to_string(d), glyph, 0, 0));
        }
        DeclareRow(m, row, sheet, std::move(actions));
    }
}

// A full-screen picture of one colour (flash colours), JPEG.
void Solid(datagen::Manifest& m, const std::string& path, Rgb colour) {
    m.AddFile(path, FileKind::Picture, [colour] {
        return writers::WriteJpeg(writers::RgbaImage(kW, kH, {colour.r, colour.g, colour.b, 255}),
                                  {95, false});
    });
}

// Row 108: the screen flashes, their strength the time. 0 (mode 0, 0 .. 1): a glow of surface
// light rising into the mission's summary and ebbing behind its dialog; 1: a fade to the deep
// (not shown); 2 (mode 1, 0 .. 0.4): the white-hot pulses of the bomb, the submarine's end and
// the boss's warning.
void Flash(datagen::Manifest& m) {
    const std::string glow = "Data\\Play\\FlashGlow.jpg", deep = "Data\\Play\\FlashDeep.jpg",
                      hot = "Data\\Play\\FlashHot.jpg";
    Solid(m, glow, Mix(palette::Foam, palette::SurfaceLight, 0.3f));
    Solid(m, deep, palette::Abyss);
    Solid(m, hot, Mix(palette::Energy, palette::FireYellow, 0.35f));
    auto action = [](const std::string& name, const std::string& file, float peak, float at) {
        writers::SprLayer layer = writers::StillLayer(WholePicture(file, kW, kH, false));
        writers::SetAlphas(layer, {0.0f, peak}, {0.0f, at}, false, true);
        return writers::SingleLayerAction(name, layer);
    };
    const writers::SprSprite sprite{RowName(SPR_FLASH),
                                    {action("0", glow, 0.85f, 1.0f), action("1", deep, 1.0f, 1.0f),
                                     action("2", hot, 0.5f, 0.4f)}};
    m.AddFile(kPlaySpriteFiles[SPR_FLASH], FileKind::Sprite,
              [sprite] { return writers::WriteSpr(sprite); });
}

enum class Kind { Life, Bomb, Weapon, Ability };

// The icon inside an item's capsule, about 20 pixels across, centred.
void ItemIcon(Canvas& c, int type, FontFace& face) {
    auto cross = [&](double s, Rgb colour) {
        c.NewPath();
        c.Rect(-s / 3.2, -s, s / 1.6, 2 * s);
        c.Rect(-s, -s / 3.2, 2 * s, s / 1.6);
        c.FillLit(colour, -s, -s, 2 * s, 2 * s, 1.0);
    };
    auto letter = [&](const char* text, Rgb colour) {
        const double w = Canvas::TextAdvance(face, 15, text);
        c.NewPath();
        c.TextPath(face, 15, -w / 2, 5.5, text);
        c.Stroke(Paint::Solid(palette::Outline), 2.5, true);
        c.Fill(Paint::Solid(colour));
    };
    switch (type) {
    case 1:
        cross(6, palette::KelpLight);
        break;
    case 2:
        cross(8.5, palette::KelpLight);
        c.NewPath();
        c.Ellipse(0, 0, 2.2, 2.2);
        c.Fill(Paint::Solid(palette::Foam));
        break;
    case 3: // a bomb with a lit fuse
        c.NewPath();
        c.Ellipse(-1, 2, 7, 7);
        c.FillLit(palette::SteelDark, -8, -5, 14, 14, 1.0);
        c.NewPath();
        c.MoveTo(3, -3);
        c.CurveTo(5, -7, 7, -7, 8, -9);
        c.Stroke(Paint::Solid(palette::Brass), 1.5);
        c.Glow(8, -9, 4, palette::FireYellow, 1.0);
        break;
    case 4: // homing missile
        c.Rotate(M_PI / 4);
        c.NewPath();
        c.RoundedRect(-2.5, -8, 5, 16, 2);
        c.FillLit(palette::Hull, -2.5, -8, 5, 16, 1.0);
        c.Rotate(-M_PI / 4);
        c.NewPath();
        c.Arc(0, 0, 9, M_PI * 0.9, M_PI * 1.6);
        c.Stroke(Paint::Solid(palette::ShotCyan), 1.5);
        break;
    case 5: // torpedo
        c.NewPath();
        c.RoundedRect(-9, -3, 18, 6, 3);
        c.FillLit(palette::Steel, -9, -3, 18, 6, 1.0);
        c.NewPath();
        c.Rect(8, -5, 2, 10);
        c.Fill(Paint::Solid(palette::Brass));
        break;
    case 6: // laser
        c.NewPath();
        c.Rect(-9, -1.5, 18, 3);
        c.Fill(Paint::Solid(palette::ShotCyan));
        c.Glow(-7, 0, 5, palette::Energy, 1.0);
        c.Glow(7, 0, 4, palette::ShotCyan, 0.9);
        break;
    case 7: // needle fortress
        for (int i = 0; i < 8; ++i) {
            c.Save();
            c.Rotate(i * M_PI / 4);
            c.NewPath();
            c.Polygon({{-1.5, -4}, {0, -9}, {1.5, -4}});
            c.Fill(Paint::Solid(palette::SteelLight));
            c.Restore();
        }
        c.NewPath();
        c.Ellipse(0, 0, 5, 5);
        c.FillLit(palette::Hull, -5, -5, 10, 10, 1.0);
        break;
    case 8: // marine sphere
        c.Glow(0, 0, 9, palette::Accent, 1.0);
        c.Glow(0, 0, 5, palette::Energy, 1.0);
        break;
    case 9: // lightning
        c.NewPath();
        c.Polygon({{2, -9}, {-5, 1}, {0, 1}, {-2, 9}, {5, -2}, {0, -2}});
        c.Fill(Paint::Solid(palette::FireYellow), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
        break;
    case 10: // landing fish
        c.NewPath();
        c.Ellipse(1, 0, 7, 4);
        c.FillLit(palette::Hull, -6, -4, 14, 8, 1.0);
        c.NewPath();
        c.Polygon({{-5, 0}, {-9, -4}, {-9, 4}});
        c.FillLit(palette::HullShade, -9, -4, 4, 8, 0.8);
        break;
    case 11:
        letter("P", palette::FireYellow);
        break;
    case 12: // rapid fire: chevrons
        for (int i = 0; i < 3; ++i) {
            c.NewPath();
            c.MoveTo(-7 + i * 5, -5);
            c.LineTo(-3 + i * 5, 0);
            c.LineTo(-7 + i * 5, 5);
            c.Stroke(Paint::Solid(palette::Outline), 3.5, true);
            c.Stroke(Paint::Solid(palette::FireYellow), 1.8);
        }
        break;
    case 13: // splash shot: darts fanning out
        for (int i = -1; i <= 1; ++i) {
            c.Save();
            c.Rotate(i * 0.5);
            c.NewPath();
            c.Ellipse(0, -3, 1.8, 5);
            c.Fill(Paint::Solid(palette::ShotCyan));
            c.Restore();
        }
        break;
    case 14: // shield
        c.NewPath();
        c.MoveTo(0, -9);
        c.LineTo(7, -6);
        c.CurveTo(7, 2, 4, 6, 0, 9);
        c.CurveTo(-4, 6, -7, 2, -7, -6);
        c.ClosePath();
        c.FillLit(palette::Accent, -7, -9, 14, 18, 1.0);
        break;
    default:
        letter("S", palette::FireYellow);
        break; // speed
    }
}

Kind KindOf(int type) {
    if (type <= 2) return Kind::Life;
    if (type == 3) return Kind::Bomb;
    if (type >= 11 && type != 13) return Kind::Ability;
    return Kind::Weapon;
}

// Row 109: the fifteen pickups, each a glass capsule of its colour with its icon, bobbing a
// little, a glint running round its rim.
void Items(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_ITEM));
    std::vector<writers::SprAction> actions;
    for (int type = 1; type <= 15; ++type) {
        const Animation a{.frames = 8, .w = 40, .h = 40, .frameSeconds = 0.1f, .loop = true};
        actions.push_back(
            AnimatedAction(sheet, std::to_string(type - 1), a, [type](Canvas& c, int k) {
                FontFace face = Bold();
                const Kind kind = KindOf(type);
                const Rgb rim = kind == Kind::Life     ? palette::KelpLight
                                : kind == Kind::Bomb   ? palette::FireOrange
                                : kind == Kind::Weapon ? palette::ShotCyan
                                                       : palette::Brass;
                const double bob = std::sin(k * 2 * M_PI / 8);
                c.Translate(20, 20 + bob);
                c.Glow(0, 0, 19, rim, 0.35 + 0.1 * bob);
                c.NewPath();
                c.Ellipse(0, 0, 15, 15);
                c.Fill(Paint::Radial(-4, -5, 1, 16,
                                     {{0.0, Mix(palette::Panel, palette::Foam, 0.3f)},
                                      {0.7, palette::PanelDark},
                                      {1.0, Shade(rim, 0.3f)}}),
                       true);
                c.Stroke(Paint::Solid(palette::Outline), 3.0, true);
                c.Stroke(Paint::Solid(rim), 1.6);
                ItemIcon(c, type, face);
                const double a8 = k * 2 * M_PI / 8;
                c.Glow(std::cos(a8) * 12, std::sin(a8) * 12, 3, palette::Foam, 0.9);
                c.NewPath();
                c.Ellipse(-6, -8, 4, 2);
                c.Fill(Paint::Solid(palette::Foam, 0.5));
            }));
    }
    DeclareRow(m, SPR_ITEM, sheet, std::move(actions));
}

// A banner across the screen: navy glass between brass rules, fading in from the sides.
void Banner(Canvas& c, double h, Rgb glass, Rgb rule) {
    c.NewPath();
    c.Rect(0, 6, kW, h - 12);
    c.Fill(Paint::Linear(
        0, 0, kW, 0,
        {{0.0, glass, 0.0}, {0.2, glass, 0.85}, {0.8, glass, 0.85}, {1.0, glass, 0.0}}));
    for (double y : {3.0, h - 6}) {
        c.NewPath();
        c.Rect(0, y, kW, 3);
        c.Fill(Paint::Linear(
            0, 0, kW, 0,
            {{0.0, rule, 0.0}, {0.25, rule, 1.0}, {0.75, rule, 1.0}, {1.0, rule, 0.0}}));
    }
}

struct BannerText {
    std::string title, subtitle;
    LetteringLook look;
    Rgb glass, rule;
};

// Rows 110 to 112: the banner (layer 1) and its text (layer 0), sliding in and fading over
// `length` seconds (play runs the time from 0 to 2.5 over the 4 s mission intro, 0 to 3 over
// the 5 s boss warning). A warning also blinks and has hazard stripes running along it.
void StartBanner(datagen::Manifest& m, int row, const BannerText& text, float length,
                 bool bWarning) {
    FrameSheet sheet(RowSheet(row), 1024, 2);
    constexpr int kBannerH = 110;
    const auto glass =
        sheet.Add(kW, kBannerH, [text](Canvas& c) { Banner(c, kBannerH, text.glass, text.rule); });
    const auto words = sheet.Add(kW, kBannerH, [text](Canvas& c) {
        FontFace face = Bold();
        Lettering(c, face, 52, kW / 2.0, text.subtitle.empty() ? 74 : 64, text.title, text.look);
        if (!text.subtitle.empty()) {
            const double w = Canvas::TextAdvance(face, 14, text.subtitle, 1.5);
            c.NewPath();
            c.TextPath(face, 14, (kW - w) / 2, 92, text.subtitle, 1.5);
            c.Stroke(Paint::Solid(palette::Outline), 3.0, true);
            c.Fill(Paint::Solid(palette::Foam));
        }
    });
    const float top = 185;
    writers::SprLayer back = PlacedLayer(glass, 0, top);
    writers::SprLayer front = writers::StillLayer(words);
    writers::SetOffsets(front, {{70, top}, {0, top}}, {0.0f, 0.35f}, false, true);
    const float out = length - 0.4f;
    writers::SetAlphas(back, {0.0f, 1.0f, 1.0f, 0.0f}, {0.0f, 0.25f, out, length}, false, true);
    if (bWarning) {
        std::vector<float> keys{0.0f}, times{0.0f};
        for (float t = 0.3f; t < out; t += 0.3f) {
            keys.push_back(keys.size() % 2 ? 1.0f : 0.35f);
            times.push_back(t);
        }
        keys.push_back(1.0f), times.push_back(out);
        keys.push_back(0.0f), times.push_back(length);
        writers::SetAlphas(front, keys, times, false, true);
    } else {
        writers::SetAlphas(front, {0.0f, 1.0f, 1.0f, 0.0f}, {0.0f, 0.35f, out, length}, false,
                           true);
    }
    std::vector<writers::SprLayer> layers{front, back};
    if (bWarning) { // hazard stripes running along both rules
        const auto stripes = sheet.Add(kW + 40, 8, [](Canvas& c) {
            for (int x = -8; x < kW + 48; x += 20) {
                c.NewPath();
                c.Polygon({{x, 8.0}, {x + 8.0, 0}, {x + 18.0, 0}, {x + 10.0, 8}});
                c.Fill(Paint::Solid(palette::FireYellow));
            }
        });
        for (float y : {top - 6, top + kBannerH - 2}) {
            writers::SprLayer band = writers::StillLayer(stripes);
            writers::SetOffsets(band, {{0, y}, {-20, y}}, {0.0f, 0.4f}, true, true);
            writers::SetAlphas(band, {0.0f, 0.9f, 0.9f, 0.0f}, {0.0f, 0.25f, out, length}, false,
                               true);
            layers.push_back(band);
        }
    }
    DeclareRow(m, row, sheet, {LayeredAction("0", layers)});
}

void Banners(datagen::Manifest& m) {
    const LetteringLook gold{};
    StartBanner(m, SPR_MISSIONSTART,
                {"MISSION START", "", gold, palette::PanelDark, palette::Brass}, 2.5f, false);
    StartBanner(
        m, SPR_SURVIVALSTART,
        {"SURVIVAL", "HOLD OUT AS LONG AS YOU CAN", gold, palette::PanelDark, palette::Brass}, 2.5f,
        false);
    const LetteringLook red{.light = palette::CoralLight,
                            .base = palette::EnemyLight,
                            .deep = palette::Enemy,
                            .halo = palette::EnemyLight,
                            .haloAlpha = 0.15};
    StartBanner(
        m, SPR_WARNING,
        {"WARNING", "A HUGE ENEMY IS CLOSING IN", red, palette::EnemyDark, palette::FireYellow},
        3.0f, true);
}

// Row 113: the loading screen (action 0, a picture of the deep with the submarine and a bar's
// frame at (166, 422)), and the bar (action 1, at (166, 422)) filling over 20 frames in 1 s:
// play shows it at the progress, 0 .. 0.99.
constexpr int kBarW = 308, kBarH = 16;

Image LoadingScreen() {
    Image img(kW, kH);
    Canvas c(img);
    WaterGradient(c, kW, kH);
    Rng rng(SeedOf("loading"));
    LightShafts(c, Shafts{}, rng);
    c.NewPath();
    c.Band(0, kW, 10, kH, [](double x) { return 392 - 14 * std::sin(x * 0.012 + 1.3); });
    c.Fill(Paint::Solid(ThroughWater(palette::Rock, 0.8f)));
    Motes(c, 70, 0, 20, kW, 380, rng);
    c.Save();
    c.Translate(170, 150);
    c.Scale(2.2, 2.2);
    Submarine(c, 0, 0);
    c.Restore();
    FontFace face = Bold();
    Lettering(c, face, 34, kW / 2.0, 392, "LOADING");
    // The bar's frame, its inside left for the bar.
    c.NewPath();
    c.RoundedRect(166 - 4, 422 - 4, kBarW + 8, kBarH + 8, 3);
    c.Fill(Paint::Solid(palette::Outline), true);
    c.Stroke(Paint::Solid(palette::Brass), 2.0);
    c.NewPath();
    c.Rect(166, 422, kBarW, kBarH);
    c.Fill(Paint::Solid(palette::PanelDark));
    return img;
}

void Loading(datagen::Manifest& m) {
    const std::string screen = "Data\\Play\\Loading.jpg";
    m.AddFile(
        screen, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(LoadingScreen()), {92, false});
        },
        3);
    FrameSheet sheet(RowSheet(SPR_LOAD), 1024, 1);
    const auto fills = sheet.AddFrames(20, kBarW, kBarH, [](Canvas& c, int k) {
        const double w = kBarW * (k + 1) / 20.0;
        c.NewPath();
        c.Rect(0, 0, w, kBarH);
        c.Fill(Paint::Linear(
            0, 0, 0, kBarH,
            {{0.0, palette::HullLight}, {0.5, palette::Hull}, {1.0, palette::HullShade}}));
        c.Glow(w, kBarH / 2.0, 6, palette::Foam, 0.8);
    });
    writers::SprLayer bar = writers::AnimatedLayer(fills, 0.05f, false);
    sheet.Declare(m);
    const writers::SprSprite sprite{
        RowName(SPR_LOAD),
        {writers::SingleLayerAction("0", writers::StillLayer(WholePicture(screen, kW, kH, false))),
         writers::SingleLayerAction("1", bar)}};
    m.AddFile(kPlaySpriteFiles[SPR_LOAD], FileKind::Sprite,
              [sprite] { return writers::WriteSpr(sprite); });
}

} // namespace

DATAGEN_MODULE(play_hud) {
    Gage(manifest);
    Digits(manifest);
    Flash(manifest);
    Items(manifest);
    Banners(manifest);
    Loading(manifest);
}
