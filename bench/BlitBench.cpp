// Pixels per second of the game's blitters, side by side with the nearest SDL2 software blit
// for the same work and with memcpy of the same bytes, for a 64x64 sprite and a full 640x480
// layer; and the composed frame of the frame test with its presentation.
#include "engine/gfx/Gf2D.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/ReferenceBlit.h"
#include "tests/support/ComposedFrame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const Color kKey(0, 0, 0);

// The pictures the benchmarks draw: the frame test's sprite (a soft disc with a plane) and
// layer (half key colour), in a keyed form without plane and a planed form.
struct Pictures {
    test::ComposedFrame frame;
    Surface keyedSprite; // the sprite's pixels, key colour where its plane is 0
    Surface planedLayer; // the layer with a plane: 0 on the key, 63 elsewhere
    Surface backBuffer;

    Pictures() {
        const Surface& s = frame.Sprite(0);
        keyedSprite.Create(s.GetWidth(), s.GetHeight());
        uint16_t* px = keyedSprite.GetPixels();
        for (int i = 0; i < s.GetWidth() * s.GetHeight(); ++i)
            px[i] = s.GetAlphaPlane()[i] ? (s.GetPixels()[i] ? s.GetPixels()[i] : 1) : 0;
        const Surface& l = frame.Layer(1);
        planedLayer.Create(640, 480);
        std::memcpy(planedLayer.GetPixels(), l.GetPixels(), 640 * 480 * 2);
        std::vector<uint8_t> plane(640 * 480);
        for (size_t i = 0; i < plane.size(); ++i) plane[i] = l.GetPixels()[i] ? 63 : 0;
        planedLayer.SetAlphaPlane(std::move(plane));
        backBuffer.Create(640, 480);
        backBuffer.Clear(Color(0, 40, 80));
    }
};

Pictures& Pics() {
    static Pictures p;
    return p;
}

enum class Size { Sprite, Layer };

const Surface& Keyed(Size s) {
    return s == Size::Sprite ? Pics().keyedSprite : Pics().frame.Layer(1);
}
const Surface& Planed(Size s) {
    return s == Size::Sprite ? Pics().frame.Sprite(0) : Pics().planedLayer;
}

// The position of each draw: sprites move over the buffer, layers cover it.
void Where(Size s, int64_t i, int& x, int& y) {
    if (s == Size::Layer) {
        x = y = 0;
        return;
    }
    x = static_cast<int>((i * 37) % (640 - 64));
    y = static_cast<int>((i * 23) % (480 - 64));
}

enum class Mode { Keyed, Plane, ConstAlpha, Additive, Tinted };

void Ours(benchmark::State& state, Mode mode, Size size, bool mirror) {
    DDSurface& dst = Pics().backBuffer;
    const Surface& src =
        mode == Mode::Keyed || mode == Mode::ConstAlpha ? Keyed(size) : Planed(size);
    const int w = src.GetWidth(), h = src.GetHeight();
    int64_t i = 0;
    for (auto _ : state) {
        int x, y;
        Where(size, i++, x, y);
        switch (mode) {
        case Mode::Keyed:
            if (mirror)
                dst.BlitMirror(src, 0, 0, w, h, x, y, 1, kKey, 0, 1.0f, 0);
            else
                dst.Blit(src, 0, 0, w, h, x, y, 1, kKey, 0, 1.0f);
            break;
        case Mode::Plane:
            if (mirror)
                dst.BlitMirror(src, 0, 0, w, h, x, y, 0, kKey, 0, 1.0f, 0);
            else
                dst.Blit(src, 0, 0, w, h, x, y, 0, kKey, 0, 1.0f);
            break;
        case Mode::ConstAlpha:
            if (mirror)
                dst.BlitMirror(src, 0, 0, w, h, x, y, 1, kKey, 1, 0.5f, 0);
            else
                dst.Blit(src, 0, 0, w, h, x, y, 1, kKey, 1, 0.5f);
            break;
        case Mode::Additive:
            if (mirror)
                dst.BlitMirror(src, 0, 0, w, h, x, y, 0, kKey, 1, 0.75f, 1);
            else
                dst.BlitAdditive(src, 0, 0, w, h, x, y, 0, kKey, 1, 0.75f);
            break;
        case Mode::Tinted:
            if (mirror) {
                dst.m_bMirrorTint = 1;
                dst.m_MirrorTintColor = Color(255, 0, 0);
                dst.BlitMirror(src, 0, 0, w, h, x, y, 0, kKey, 0, 1.0f, 0);
                dst.m_bMirrorTint = 0;
            } else {
                dst.BlitTinted(src, 0, 0, w, h, x, y, 0, kKey, Color(255, 0, 0), 1.0f);
            }
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void Sdl(benchmark::State& state, plat::ReferenceBlit::Mode mode, Size size) {
    const bool perPixel = mode == plat::ReferenceBlit::Mode::PerPixelAlpha ||
                          mode == plat::ReferenceBlit::Mode::Additive;
    const Surface& src = perPixel ? Planed(size) : Keyed(size);
    const int w = src.GetWidth(), h = src.GetHeight();
    plat::ReferenceBlit ref(mode, src.GetPixels(), src.GetAlphaPlane(), w, h, kKey.ToRGB565(), 128,
                            640, 480);
    if (!ref.IsReady()) {
        state.SkipWithError("SDL could not make the surfaces");
        return;
    }
    int64_t i = 0;
    for (auto _ : state) {
        int x, y;
        Where(size, i++, x, y);
        ref.Blit(x, y);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void Memcpy(benchmark::State& state, Size size) {
    const Surface& src = Keyed(size);
    const int w = src.GetWidth(), h = src.GetHeight();
    uint16_t* dst = Pics().backBuffer.GetPixels();
    for (auto _ : state) {
        for (int y = 0; y < h; ++y) std::memcpy(dst + y * 640, src.GetPixels() + y * w, w * 2u);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void ComposedFrame(benchmark::State& state, bool present) {
    static plat::HeadlessBackend* sys = [] {
        auto b = std::make_unique<plat::HeadlessBackend>();
        auto* p = b.get();
        plat::Install(std::move(b));
        p->OpenWindow(plat::WindowSpec{});
        return p;
    }();
    (void)sys;
    Gf2D gf;
    gf.Create(0);
    for (auto _ : state) {
        Pics().frame.Draw(gf);
        if (present) gf.Present();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}

using R = plat::ReferenceBlit::Mode;

void Register() {
    struct OurCase {
        const char* name;
        Mode mode;
    };
    const OurCase ours[] = {{"Keyed", Mode::Keyed},
                            {"AlphaPlane", Mode::Plane},
                            {"ConstAlphaKeyed", Mode::ConstAlpha},
                            {"AdditivePlane", Mode::Additive},
                            {"Tinted", Mode::Tinted}};
    struct SdlCase {
        const char* name;
        R mode;
    };
    const SdlCase sdl[] = {{"ColorKey", R::ColorKey},
                           {"ColorKeyRle", R::ColorKeyRle},
                           {"ConstAlphaColorKey", R::ConstAlphaKey},
                           {"Argb8888AlphaInto565", R::PerPixelAlpha},
                           {"Argb8888AddInto565", R::Additive},
                           {"ColorModColorKey", R::ColorMod}};
    for (Size size : {Size::Sprite, Size::Layer}) {
        const std::string tag = size == Size::Sprite ? "/Sprite64" : "/Layer640x480";
        for (const OurCase& c : ours)
            for (bool mirror : {false, true})
                benchmark::RegisterBenchmark(
                    ("Ours/" + std::string(c.name) + (mirror ? "Mirrored" : "") + tag).c_str(),
                    [c, size, mirror](benchmark::State& s) { Ours(s, c.mode, size, mirror); });
        for (const SdlCase& c : sdl)
            benchmark::RegisterBenchmark(("Sdl/" + std::string(c.name) + tag).c_str(),
                                         [c, size](benchmark::State& s) { Sdl(s, c.mode, size); });
        benchmark::RegisterBenchmark(("Memcpy" + tag).c_str(),
                                     [size](benchmark::State& s) { Memcpy(s, size); });
    }
    benchmark::RegisterBenchmark("ComposedFrame/Draw", [](benchmark::State& s) {
        ComposedFrame(s, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ComposedFrame/DrawAndPresent", [](benchmark::State& s) {
        ComposedFrame(s, true);
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
