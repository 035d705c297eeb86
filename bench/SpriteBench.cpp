// Sprites as play draws them, and a collection as a scene loads it.
//
// BM_AnimatedSprites: 300 sprites in one 640 x 480 frame, each two layers: a looping four-frame
// 64 x 64 picture with an alpha plane (a soft disc) under a fading, moving 32 x 32 glow with its
// own plane; every sprite at its own time, a third of them mirrored. Reported: frames, picture
// draws and the pixels of the drawn pictures, per second. BM_AnimatedSpritesOpaque: the same
// without the alpha tracks (planes only).
//
// BM_LoadCollection: a 100-sprite ".gan" (3 actions of 2 layers each, 24 pictures shared by
// name) loaded from a warm file cache into an empty image cache, pictures decoded;
// BM_LoadCollectionCachedImages: the same while another collection holds the pictures, so only
// the file is read. Reported in milliseconds per load.
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace writers;

constexpr int kSprites = 300;

// A soft disc of the given size and colour: opaque in the middle, its plane falling off over
// the outer 40 %.
RgbaImage Disc(int size, Rgba colour) {
    RgbaImage img(size, size, Rgba{0, 0, 0, 0});
    const float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            if (d >= 1.0f) continue;
            Rgba p = colour;
            p.a = static_cast<uint8_t>(d < 0.6f ? 255 : 255 * (1.0f - d) / 0.4f);
            img.At(x, y) = p;
        }
    return img;
}

void Save(const std::string& path, const Bytes& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TgaOptions Tga32() {
    TgaOptions o;
    o.bpp = 32;
    return o;
}

SprPicture Pic(const std::string& file) {
    SprPicture p;
    p.file = file;
    return p;
}

// The ship: four frames of 0.1 s, looping, under a glow that drifts and fades in and out.
SprSprite Ship(bool alphaTracks) {
    SprLayer body = AnimatedLayer({Pic("Data\\Img\\SHIP0.TGA"), Pic("Data\\Img\\SHIP1.TGA"),
                                   Pic("Data\\Img\\SHIP2.TGA"), Pic("Data\\Img\\SHIP3.TGA")},
                                  0.1f, true, "body");
    SprLayer glow = StillLayer(Pic("Data\\Img\\GLOW.TGA"), "glow");
    SetOffsets(glow, {{16, 16}, {24, 12}, {16, 16}}, {0.0f, 0.5f, 1.0f}, true, true);
    if (alphaTracks) {
        SetAlphas(glow, {1.0f, 0.2f, 1.0f}, {0.0f, 0.5f, 1.0f}, true, true);
        SetAlphas(body, {0.9f}, {0.0f}, false, false);
    }
    SprSprite s;
    s.name = "SHIP";
    SprAction a;
    a.name = "IDLE";
    a.layers = {glow, body};
    s.actions.push_back(a);
    return s;
}

// The game folder of the benchmarks, the working folder for the rest of the run.
struct Stage {
    plat::HeadlessBackend* backend = nullptr;
    Gf2D gf;
    ImageCache cache;
    Sprite ships[2]; // opaque, with alpha tracks
    fs::path folder = fs::temp_directory_path() / "marovane-sprite-bench";
    fs::path previous;

    Stage() {
        auto b = std::make_unique<plat::HeadlessBackend>();
        backend = b.get();
        plat::Install(std::move(b));
        plat::WindowSpec spec;
        backend->OpenWindow(spec);
        gf.Create(0);

        previous = fs::current_path();
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
        const Rgba colours[] = {{200, 120, 40}, {40, 200, 120}, {120, 40, 200}, {200, 200, 40}};
        for (int i = 0; i < 4; ++i)
            Save("Data/Img/SHIP" + std::to_string(i) + ".TGA",
                 WriteTga(Disc(64, colours[i]), Tga32()));
        Save("Data/Img/GLOW.TGA", WriteTga(Disc(32, {255, 255, 200}), Tga32()));
        for (int i = 0; i < 24; ++i)
            Save("Data/Img/P" + std::to_string(i) + ".TGA",
                 WriteTga(Disc(48, colours[i % 4]), Tga32()));
        Save("Data/Many.gan", WriteGan(Collection()));

        for (int k = 0; k < 2; ++k) {
            Save("Data/Ship" + std::to_string(k) + ".spr", WriteSpr(Ship(k == 1)));
            ships[k].SetImageCache(&cache);
            ships[k].LoadFromFile(String(("Data\\Ship" + std::to_string(k) + ".spr").c_str()));
        }
    }

    ~Stage() {
        std::error_code ec;
        fs::current_path(previous, ec);
        fs::remove_all(folder, ec);
    }

    static GanCollection Collection() {
        GanCollection g;
        for (int i = 0; i < 100; ++i) {
            SprSprite s;
            s.name = "SPRITE_" + std::to_string(i);
            for (int a = 0; a < 3; ++a) {
                SprAction act;
                act.name = "ACTION_" + std::to_string(a);
                for (int l = 0; l < 2; ++l) {
                    std::vector<SprPicture> frames;
                    for (int f = 0; f < 2; ++f)
                        frames.push_back(
                            Pic("Data\\Img\\P" + std::to_string((i + a + l + f) % 24) + ".TGA"));
                    SprLayer layer = AnimatedLayer(frames, 0.1f, true);
                    SetAlphas(layer, {1.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, true, true);
                    act.layers.emplace_back(layer);
                }
                s.actions.push_back(act);
            }
            g.sprites.emplace_back(s);
        }
        return g;
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void DrawFrames(benchmark::State& state, int kind) {
    Stage& st = TheStage();
    const Sprite& ship = st.ships[kind];
    GC& gc = *st.gf.GetGC();
    float clock = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            const Vector2 pos(static_cast<float>((i * 97) % 600),
                              static_cast<float>((i * 61) % 440));
            gc.m_bMirror = i % 3 == 0;
            ship.Render(st.gf, 0, pos, clock + 0.037f * static_cast<float>(i));
        }
        gc.m_bMirror = 0;
        clock += 1.0f / 60.0f;
        benchmark::DoNotOptimize(st.gf.GetPixels());
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draws/s"] =
        benchmark::Counter(frames * kSprites * 2, benchmark::Counter::kIsRate);
    state.counters["pixels/s"] =
        benchmark::Counter(frames * kSprites * (64 * 64 + 32 * 32), benchmark::Counter::kIsRate);
}

void BM_AnimatedSprites(benchmark::State& state) {
    DrawFrames(state, 1);
}
void BM_AnimatedSpritesOpaque(benchmark::State& state) {
    DrawFrames(state, 0);
}

void Load(benchmark::State& state, bool holdImages) {
    Stage& st = TheStage();
    ImageCache cache;
    SpriteCollection holder; // keeps the pictures in the cache between loads
    holder.SetImageCache(&cache);
    if (holdImages) holder.LoadFromFile("Data\\Many.gan");
    {
        SpriteCollection warm; // the file and its pictures in the system's file cache
        warm.SetImageCache(&cache);
        warm.LoadFromFile("Data\\Many.gan");
    }
    for (auto _ : state) {
        SpriteCollection c;
        c.SetImageCache(&cache);
        c.LoadFromFile("Data\\Many.gan");
        benchmark::DoNotOptimize(c.GetSprite(99));
    }
    (void)st;
}

void BM_LoadCollection(benchmark::State& state) {
    Load(state, false);
}
void BM_LoadCollectionCachedImages(benchmark::State& state) {
    Load(state, true);
}

BENCHMARK(BM_AnimatedSprites);
BENCHMARK(BM_AnimatedSpritesOpaque);
BENCHMARK(BM_LoadCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCollectionCachedImages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
