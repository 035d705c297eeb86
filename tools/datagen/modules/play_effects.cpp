// The play scene's effect sprites (rows 1 to 13 of its sprite table): the aiming mark,
// explosions, smoke, flames and trails, debris, dust, bubbles, the muzzle flash, the floor
// ships' shadow, casings and thrown stones.
//
// How play uses them: particles are centred on their position and live as long as their
// spawner says, their animation time being age x speed, so each one-shot action here is as long
// as the longest time play shows it and ends faded out (explosions 0 .. 2 s, smoke 1.25 and
// 1.5 s, dust 2 s, trails 1.5 s, debris 1.2 s, sparks of the casing and muzzle flash a fraction
// of a second). Additive effects (explosions, trails, debris, bubbles, the muzzle flash) carry an
// alpha plane that holds their light; smoke, dust and shadows are drawn normally through theirs.
// The missile flame is the trail's first frame: play draws it at time 0 behind every missile.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/synth/Rng.h"

#include <cmath>
#include <tuple>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using datagen::play::DeclareRow;
using datagen::play::RowSheet;

double Ease(double p) {
    return 1.0 - (1.0 - p) * (1.0 - p);
}

// Row 1: the aiming mark, a teal ring with four ticks that turn a quarter in each loop.
void Target(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_TARGET));
    const Animation a{.frames = 8, .w = 40, .h = 40, .frameSeconds = 0.1f, .loop = true};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
        const double pulse = 0.5 + 0.5 * std::cos(k * 2 * M_PI / 8);
        c.Translate(20, 20);
        c.NewPath();
        c.Ellipse(0, 0, 11 + pulse, 11 + pulse);
        c.Stroke(Paint::Solid(palette::Outline, 0.7), 4.0, true);
        c.Stroke(Paint::Solid(palette::ShotCyan, 0.95), 1.8);
        c.Rotate(k * (M_PI / 2) / 8);
        for (int i = 0; i < 4; ++i) {
            c.Rotate(M_PI / 2);
            c.NewPath();
            c.MoveTo(0, -17);
            c.LineTo(0, -8);
            c.Stroke(Paint::Solid(palette::Outline, 0.7), 4.0, true);
            c.Stroke(Paint::Solid(palette::Foam), 1.8);
        }
        c.NewPath();
        c.Ellipse(0, 0, 1.8, 1.8);
        c.Fill(Paint::Solid(palette::Foam));
    });
    DeclareRow(m, SPR_TARGET, sheet, {action});
}

// An underwater blast at phase p (0 .. 1): a white-hot core swelling into orange fire that
// dies away inside a ring of pale shock bubbles, with a few hot flecks thrown out.
void Blast(Canvas& c, double size, double p, std::uint64_t seed) {
    const double fade = std::pow(1.0 - p, 1.6);
    const double r = size * (0.18 + 0.32 * Ease(std::min(1.0, p * 1.6)));
    if (p < 0.75) {
        c.Glow(0, 0, r * 1.5, palette::FireOrange, 0.9 * fade);
        c.Glow(0, 0, r, Mix(palette::FireYellow, palette::FireOrange, static_cast<float>(p)), fade);
        c.Glow(0, 0, r * 0.5 * (1 - p), palette::Energy, fade);
    }
    const double ring = size * (0.2 + 0.28 * Ease(p));
    c.NewPath();
    c.Ellipse(0, 0, ring, ring);
    c.Stroke(Paint::Solid(palette::Foam, 0.45 * (1 - p)), 1.5 + 2.5 * (1 - p));
    Rng rng(seed);
    for (int i = 0; i < 10; ++i) {
        const double angle = rng.Range(0, 6.2832f);
        const double reach = rng.Range(0.5f, 1.0f);
        const double d = ring * reach * (0.6 + 0.6 * p);
        c.Glow(std::sin(angle) * d, -std::cos(angle) * d, 2.5 + 2 * (1 - p),
               i % 2 ? palette::FireYellow : palette::Foam, 0.8 * fade);
    }
}

void Explosions(datagen::Manifest& m) {
    for (const auto& [row, size] : {std::pair{SPR_EXPLO01, 72}, {SPR_EXPLO02, 112}}) {
        FrameSheet sheet(RowSheet(row));
        const Animation a{
            .frames = 16, .w = size, .h = size, .frameSeconds = 0.125f, .loop = false};
        auto action = AnimatedAction(sheet, "0", a, [size, row](Canvas& c, int k) {
            c.Translate(size / 2.0, size / 2.0);
            const double p = k / 15.0;
            Blast(c, size * 0.9, p, SeedOf("blast", static_cast<std::uint64_t>(row)));
            if (row == SPR_EXPLO02) // the big one bursts twice more beside its heart
                for (int i = 0; i < 2; ++i) {
                    const double q = std::clamp(p * 1.3 - 0.15 - 0.1 * i, 0.0, 1.0);
                    c.Save();
                    c.Translate(i ? 18 : -16, i ? 10 : -12);
                    if (q > 0) Blast(c, size * 0.5, q, SeedOf("blast twin", i));
                    c.Restore();
                }
        });
        DeclareRow(m, row, sheet, {action});
    }
}

// A soft cloud of a few round lobes, growing and thinning out with p.
void Cloud(Canvas& c, double radius, double p, Rgb light, Rgb dark, double alpha,
           std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        const double angle = rng.Range(0, 6.2832f);
        const double off = rng.Range(0.2f, 0.55f) * radius;
        const double r = radius * rng.Range(0.45f, 0.7f);
        const double x = std::sin(angle) * off, y = -std::cos(angle) * off - p * radius * 0.3;
        c.NewPath();
        c.Ellipse(x, y, r, r);
        c.Fill(Paint::Radial(x - r * 0.3, y - r * 0.3, 0, r * 1.2,
                             {{0.0, light, alpha}, {0.6, dark, alpha * 0.8}, {1.0, dark, 0.0}}));
    }
}

void Smoke(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SMOKE01));
    // 0: the damaged submarine's smoke, thin and grey-blue, 1.5 s.
    const Animation small{.frames = 12, .w = 40, .h = 40, .frameSeconds = 0.125f, .loop = false};
    auto trail = AnimatedAction(sheet, "0", small, [](Canvas& c, int k) {
        const double p = k / 11.0;
        c.Translate(20, 20);
        Cloud(c, 6 + 11 * Ease(p), p, palette::Smoke, ThroughWater(palette::Smoke, 0.4f),
              0.8 * (1 - p), SeedOf("smoke trail"));
    });
    // 1: explosion smoke, darker and rounder, 1.25 s.
    const Animation big{.frames = 10, .w = 56, .h = 56, .frameSeconds = 0.125f, .loop = false};
    auto puff = AnimatedAction(sheet, "1", big, [](Canvas& c, int k) {
        const double p = k / 9.0;
        c.Translate(28, 28);
        Cloud(c, 10 + 15 * Ease(p), p, Mix(palette::Smoke, palette::RockLight, 0.3f),
              Shade(palette::Smoke, 0.4f), 0.85 * std::pow(1 - p, 1.2), SeedOf("smoke puff"));
    });
    DeclareRow(m, SPR_SMOKE01, sheet, {trail, puff});
}

// Row 5: frame 0 is the missile's flame, the rest the trail it leaves: the glow cools into a
// rising bubble.
void Spark(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SPARK01));
    const Animation a{.frames = 12, .w = 24, .h = 24, .frameSeconds = 0.125f, .loop = false};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
        const double p = k / 11.0;
        c.Translate(12, 12);
        if (k == 0) {
            c.Glow(0, 0, 10, palette::FireOrange, 0.8);
            c.Glow(0, 0, 6, palette::FireYellow, 1.0);
            c.Glow(0, 0, 2.5, palette::Energy, 1.0);
            return;
        }
        const double heat = std::max(0.0, 1.0 - p * 2.2);
        if (heat > 0) c.Glow(0, 0, 5 + 3 * heat, palette::FireOrange, 0.7 * heat);
        const double r = 1.5 + 2.5 * p;
        Bubble(c, 0, -p * 3, r, 0.9 * (1 - p * 0.8));
    });
    DeclareRow(m, SPR_SPARK01, sheet, {action});
}

// Row 6: a hot shard of hull, spinning as it cools from yellow through orange to a dull red.
void Debris(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_DAMAGE));
    const Animation a{.frames = 10, .w = 16, .h = 16, .frameSeconds = 0.12f, .loop = false};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
        const double p = k / 9.0;
        const Rgb hot = p < 0.5 ? Mix(palette::FireYellow, palette::FireOrange, float(p * 2))
                                : Mix(palette::FireOrange, palette::Enemy, float(p * 2 - 1));
        c.Translate(8, 8);
        c.Glow(0, 0, 7, hot, 0.6 * (1 - p));
        c.Rotate(k * 0.9);
        c.NewPath();
        c.Polygon({{-3.5, -1.5}, {1, -3}, {3.5, 1}, {-1, 2.5}});
        c.Fill(Paint::Solid(hot, 1 - p * 0.85));
    });
    DeclareRow(m, SPR_DAMAGE, sheet, {action});
}

// Row 7: never drawn by play; a scorch mark.
void Decal(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_DECAL01));
    const Animation a{.frames = 1, .w = 32, .h = 16, .frameSeconds = 0.1f, .loop = false};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int) {
        c.NewPath();
        c.Ellipse(16, 8, 14, 6);
        c.Fill(Paint::Radial(16, 8, 0, 14,
                             {{0.0, palette::Outline, 0.7}, {1.0, palette::RockDark, 0.0}}));
    });
    DeclareRow(m, SPR_DECAL01, sheet, {action});
}

// Row 8: three clouds of silt thrown up from the floor, each billowing out over 2 s.
void Dust(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_DUST01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 3; ++v) {
        const Animation a{.frames = 10, .w = 48, .h = 48, .frameSeconds = 0.2f, .loop = false};
        actions.push_back(AnimatedAction(sheet, std::to_string(v), a, [v](Canvas& c, int k) {
            const double p = k / 9.0;
            c.Translate(24, 26);
            Cloud(c, 7 + 3 * v + 12 * Ease(p), p, palette::SandLight, palette::Sand,
                  0.55 * std::pow(1 - p, 1.3), SeedOf("dust", static_cast<std::uint64_t>(v)));
        }));
    }
    DeclareRow(m, SPR_DUST01, sheet, std::move(actions));
}

// Row 9: bubbles of three sizes, wobbling as they rise.
void Bubbles(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_BUBBLE01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 3; ++v) {
        const int size = 8 + 4 * (v + 1);
        const double r = 2.5 + 1.75 * v;
        const Animation a{.frames = 8, .w = size, .h = size, .frameSeconds = 0.1f, .loop = true};
        actions.push_back(AnimatedAction(sheet, std::to_string(v), a, [size, r](Canvas& c, int k) {
            const double squash = 0.12 * std::sin(k * 2 * M_PI / 8);
            c.Translate(size / 2.0, size / 2.0);
            c.Scale(1 + squash, 1 - squash);
            Bubble(c, 0, 0, r, 1.0);
        }));
    }
    DeclareRow(m, SPR_BUBBLE01, sheet, std::move(actions));
}

// Row 10: the muzzle flash, a four-pointed star of light gone in a tenth of a second.
void Gunfire(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_GUNFIRE));
    const Animation a{.frames = 4, .w = 32, .h = 32, .frameSeconds = 0.035f, .loop = false};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
        const double p = k / 3.0, fade = 1 - p * 0.9;
        c.Translate(16, 16);
        c.Glow(0, 0, 11 - 3 * p, palette::FireYellow, 0.8 * fade);
        c.Rotate(k * 0.4);
        for (int i = 0; i < 4; ++i) {
            c.Rotate(M_PI / 2);
            c.NewPath();
            c.Polygon({{-2, 0}, {0, -14 + 5 * p}, {2, 0}});
            c.Fill(Paint::Solid(palette::Energy, 0.9 * fade));
        }
        c.Glow(0, 0, 4, palette::Energy, fade);
    });
    DeclareRow(m, SPR_GUNFIRE, sheet, {action});
}

// Row 11: the soft shadow a floor ship casts on the sand (action 1; action 0 the same).
void Shadow(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SHADOW01));
    const Animation a{.frames = 1, .w = 72, .h = 14, .frameSeconds = 0.1f, .loop = false};
    auto paint = [](Canvas& c, int) {
        c.NewPath();
        c.Ellipse(36, 7, 34, 6);
        c.Fill(Paint::Radial(36, 7, 0, 34,
                             {{0.0, palette::Outline, 0.45},
                              {0.7, palette::Outline, 0.3},
                              {1.0, palette::Outline, 0.0}}));
    };
    auto unused = AnimatedAction(sheet, "0", a, paint);
    auto shadow = AnimatedAction(sheet, "1", a, paint);
    DeclareRow(m, SPR_SHADOW01, sheet, {unused, shadow});
}

// Row 12: a brass casing tumbling as it falls.
void Casing(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_CASING01));
    const Animation a{.frames = 4, .w = 12, .h = 12, .frameSeconds = 0.05f, .loop = true};
    auto action = AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
        c.Translate(6, 6);
        c.Rotate(k * M_PI / 4);
        c.NewPath();
        c.RoundedRect(-1.8, -4, 3.6, 8, 1);
        c.FillLit(palette::Brass, -1.8, -4, 3.6, 8, 0.8);
    });
    DeclareRow(m, SPR_CASING01, sheet, {action});
}

// Row 13: thrown stones of three sizes, tumbling.
void Stones(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_STONE01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 3; ++v) {
        const int size = 16 + 6 * v;
        const Animation a{.frames = 8, .w = size, .h = size, .frameSeconds = 0.08f, .loop = true};
        actions.push_back(AnimatedAction(sheet, std::to_string(v), a, [v, size](Canvas& c, int k) {
            const double r = size * 0.36;
            Rng rng(SeedOf("stone", static_cast<std::uint64_t>(v)));
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 7; ++i) {
                const double reach = r * rng.Range(0.75f, 1.0f);
                const double a7 = i * 2 * M_PI / 7;
                points.push_back({std::sin(a7) * reach, -std::cos(a7) * reach});
            }
            // The outline turns with the tumble; the light stays above.
            const double turn = k * M_PI / 4;
            for (auto& [x, y] : points)
                std::tie(x, y) = std::pair{x * std::cos(turn) - y * std::sin(turn),
                                           x * std::sin(turn) + y * std::cos(turn)};
            c.Translate(size / 2.0, size / 2.0);
            c.NewPath();
            c.Polygon(points);
            c.FillLit(palette::Rock, -r, -r, 2 * r, 2 * r, 1.0);
        }));
    }
    DeclareRow(m, SPR_STONE01, sheet, std::move(actions));
}

} // namespace

DATAGEN_MODULE(play_effects) {
    Target(manifest);
    Explosions(manifest);
    Smoke(manifest);
    Spark(manifest);
    Debris(manifest);
    Decal(manifest);
    Dust(manifest);
    Bubbles(manifest);
    Gunfire(manifest);
    Shadow(manifest);
    Casing(manifest);
    Stones(manifest);
}
