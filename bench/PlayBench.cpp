// Combat as play runs it, through the play scene's own list code, at a fixed step of 1/60 s.
// Each simulated frame is ProcessShip + ProcessMissile + ProcessParticle; sprites are boxes
// made with the writers (bodies 40 x 20, the boss 100 x 60 with three 30 x 30 guns, bullets
// and effects 16 x 16).
//
// BM_Bullets/B: B bullets standing still, half the submarine's on the left, half the enemies'
// on the right (a third of them shots that can be shot down), 13 ships and 3 boss parts, no
// hits; µs per frame. Doubling B should cost at most about 4.5x (the bullet pairs are
// quadratic, nothing worse).
// BM_BombSpike: the frame in which the bomb bursts 200 enemy bullets (DestroyEnemyBullets and
// the frame after it); the particles reached are reported.
// BM_Bolts: six bomb bolts and three of the submarine's over 3 s with 16 ships; per frame, and
// the peak particle count.
// BM_BeamSweep: the submarine's laser sweeping over 200 bullets and 16 ships.
// BM_EnemyLasers: 150 enemy lasers of length 100 that hit nothing, among 100 bullets.
// BM_BusyFrame: one frame of the real play scene over the placeholder data set with a
// background laid out as the generated set's (tests/game/support/BusyPlayFrame: mission 1, the
// heads-up display) with 3000 additive 32 x 32 particles and two lasers: the simulation and the
// scene's own Render with the real blitters. `play_bench --repeat-busy <count>` runs busy
// frames untimed, for an instruction count.
#include "engine/core/Random.h"
#include "game/effects/Particle.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "tests/game/support/BusyPlayFrame.h"
#include "tests/game/support/CombatScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;

test::TestPicture Picture(int w, int h) {
    test::TestPicture p;
    p.m_nWidth = w;
    p.m_nHeight = h;
    p.m_vOffset = Vector2{-0.5f * static_cast<float>(w), -0.5f * static_cast<float>(h)};
    return p;
}

// A sprite of n actions of 1 s, each a w x h box centred on the position.
Sprite* Boxes(test::TestSprites& sprites, int w, int h, int n) {
    test::TestAction a;
    a.m_Layers = {Picture(w, h)};
    return sprites.Make(std::vector<test::TestAction>(static_cast<size_t>(n), a));
}

// The scene of the combat scenes: every row a 16 x 16 box of four actions, the bodies as above,
// the submarine at the bottom left, 12 enemies and a boss with three guns on the right.
struct Arena {
    test::TestSprites sprites;
    test::CombatScene scene{sprites};
    HeroShip* hero = nullptr;

    explicit Arena(bool ships = true) {
        SetRandomCounter(0);
        Sprite* small = Boxes(sprites, 16, 16, 4);
        for (int row = 1; row < kSpriteRowCount; ++row) scene.SetSprite(row, small);
        scene.SetBodySprite(SHIP_HERO, Boxes(sprites, 90, 50, 3));
        scene.SetBodySprite(SHIP_EN03, Boxes(sprites, 40, 20, 1));
        scene.SetBodySprite(SHIP_BOSS05, Boxes(sprites, 100, 60, 1));
        for (int part : {SHIP_BOSS05GUN01, SHIP_BOSS05GUN02, SHIP_BOSS05GUN03})
            scene.SetBodySprite(part, Boxes(sprites, 30, 30, 1));
        scene.MakeMission(GPLAY_MISSION);
        hero = &scene.MakeHero({60, 390});
        if (!ships) return;
        for (int i = 0; i < 12; ++i) {
            const Vector2 at{360.0f + static_cast<float>(i % 4) * 70.0f,
                             60.0f + static_cast<float>(i / 4) * 60.0f};
            scene.List(new test::SimpleEnemy(&scene, SHIP_EN03, at, 1000000));
        }
        scene.List(new test::SimpleBoss(&scene, {500, 330}, 1000000, 1000000));
    }

    Bullet* Shot(int type, const Vector2& p, float heading, float speed, int side) {
        Bullet* b = scene.AddBullet(type, 12, p, heading, speed, 0.0f, 0.0f, 1, 0);
        b->m_nSide = side;
        return b;
    }

    void Frame() {
        scene.ProcessShip(kDt);
        scene.ProcessMissile(kDt);
        scene.ProcessParticle(kDt);
    }
};

// n bullets standing on a grid in a band of the screen, all of one side.
void Field(Arena& a, int n, float left, float right, float top, float bottom, int side,
           const std::vector<int>& types) {
    const int columns = 16;
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const float x =
            left + (right - left) * static_cast<float>(i % columns) / static_cast<float>(columns);
        const float y =
            top + (bottom - top) * static_cast<float>(i / columns) / static_cast<float>(rows);
        a.Shot(types[static_cast<size_t>(i) % types.size()], {x, y}, 0.0f, 0.0f, side);
    }
}

void BM_Bullets(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Arena a;
    // The submarine's shots top left, the enemies' bottom right of the ships' reach: no pair
    // meets, no shot meets a ship.
    Field(a, n / 2, 10, 330, 10, 250, BULLET_SIDE_HERO, {BL_HEROBULLET1, BL_HEROPIN});
    Field(a, n / 2, 340, 630, 380, 415, BULLET_SIDE_ENEMY,
          {BL_ENBULLET1A, BL_STONE1, BL_ENBULLET2B});
    for (auto _ : state) a.Frame();
    state.counters["bullets"] = static_cast<double>(a.scene.m_Bullets.GetCount());
}
BENCHMARK(BM_Bullets)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_BombSpike(benchmark::State& state) {
    int particles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<Arena>();
        Field(*a, 200, 20, 620, 20, 400, BULLET_SIDE_ENEMY, {BL_ENBULLET1A, BL_ENMISSILE1});
        state.ResumeTiming();
        a->scene.DestroyEnemyBullets();
        a->Frame();
        state.PauseTiming();
        particles = a->scene.m_Particles.GetCount();
        a.reset();
        state.ResumeTiming();
    }
    state.counters["particles"] = particles;
}
BENCHMARK(BM_BombSpike)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_Bolts(benchmark::State& state) {
    int peak = 0;
    int frame = 180;
    std::unique_ptr<Arena> a;
    for (auto _ : state) {
        if (frame == 180) {
            // A new bomb every 3 s of play, made outside the timing.
            state.PauseTiming();
            a = std::make_unique<Arena>();
            for (int i = 0; i < 6; ++i) {
                const Vector2 at{100.0f * static_cast<float>(i) + 50.0f, 0.0f};
                auto* bolt = static_cast<Thunder*>(a->Shot(
                    BL_BOMBTHUNDER, at, 135.0f + 18.0f * static_cast<float>(i), 2400.0f, 0));
                bolt->m_nDamage = 100;
                bolt->m_nEnergy = 500;
                bolt->m_fLifetime = 3.0f;
            }
            for (int i = 0; i < 3; ++i) {
                auto* bolt =
                    static_cast<Thunder*>(a->Shot(BL_THUNDER, {120, 380}, 60.0f, 2400.0f, 0));
                bolt->m_nDamage = 25;
                bolt->m_nEnergy = 100;
                bolt->m_fLifetime = 3.0f;
            }
            frame = 0;
            state.ResumeTiming();
        }
        a->Frame();
        ++frame;
        peak = std::max(peak, a->scene.m_Particles.GetCount());
    }
    state.counters["peak particles"] = peak;
}
BENCHMARK(BM_Bolts)->Unit(benchmark::kMicrosecond)->Iterations(900);

void BM_BeamSweep(benchmark::State& state) {
    Arena a;
    a.hero->SetPos({60, 240});
    Field(a, 200, 200, 630, 20, 400, BULLET_SIDE_ENEMY, {BL_ENBULLET1A, BL_ENBULLET2A});
    auto* beam = static_cast<HeroLaser*>(
        a.Shot(BL_HEROLASER1, a.hero->GetMuzzlePos(), 90.0f, 0.0f, BULLET_SIDE_HERO));
    beam->m_pOwnerShip = a.hero;
    beam->m_fBeamDuration = 1e9f;
    beam->m_nDamage = 1;
    int frame = 0;
    for (auto _ : state) {
        a.hero->m_fGunAngle = 45.0f + static_cast<float>(frame++ % 90);
        a.Frame();
    }
}
BENCHMARK(BM_BeamSweep)->Unit(benchmark::kMicrosecond);

void BM_EnemyLasers(benchmark::State& state) {
    Arena a;
    Field(a, 100, 20, 300, 20, 200, BULLET_SIDE_HERO, {BL_HEROBULLET1});
    std::vector<EnemyLaser*> lasers;
    for (int i = 0; i < 150; ++i) {
        const Vector2 at{330.0f + static_cast<float>(i % 15) * 20.0f,
                         20.0f + static_cast<float>(i / 15) * 12.0f};
        auto* l = static_cast<EnemyLaser*>(a.Shot(BL_ENLASER1, at, 90.0f, 0.0f, 1));
        l->m_vStart = at - Vector2{100.0f, 0.0f}; // a full-length beam standing still
        lasers.push_back(l);
    }
    for (auto _ : state) a.Frame();
}
BENCHMARK(BM_EnemyLasers)->Unit(benchmark::kMicrosecond);

void BM_BusyFrame(benchmark::State& state) {
    test::BusyPlayFrame busy;
    double drawSeconds = 0.0;
    for (auto _ : state) {
        busy.Simulate();
        const auto start = std::chrono::steady_clock::now();
        busy.Draw();
        drawSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["particles"] = busy.Scene().m_Particles.GetCount();
    state.counters["draw ms"] =
        1e3 * drawSeconds / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// Frames 3 to count + 2 of the busy frame, alone in a function of their own so that an
// instruction count can take them apart from the set-up and the first frames:
// valgrind --tool=callgrind --toggle-collect='*RepeatBusyFrames*'.
[[gnu::noinline]] void RepeatBusyFrames(test::BusyPlayFrame& busy, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        busy.Simulate();
        busy.Draw();
    }
}

} // namespace

// `--repeat-busy <count>`: two busy frames, then count more with no timing around them.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--repeat-busy") == 0) {
        test::BusyPlayFrame busy;
        for (int i = 0; i < 2; ++i) {
            busy.Simulate();
            busy.Draw();
        }
        RepeatBusyFrames(busy, std::atoll(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
