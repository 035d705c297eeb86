// Pixels per second of the game's blitters, side by side in one run with SDL2's software blits
// (its best path for the same work, and its plain one) and with memcpy of the same bytes, for a
// 64x64 sprite and a full 640x480 layer; and the composed frame of the frame test at several
// sprite counts, with its presentation.
//
// Before timing anything the program checks that each of our modes and the SDL path it is held
// against draw the same pixels; `--check` runs the checks alone.
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/PixelOps.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/ReferenceBlit.h"
#include "tests/support/ComposedFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const Color kKey(0, 0, 0);
constexpr float kConstAlpha = 0.5f; // ours: level 32 of 64
constexpr int kSdlConstAlpha = 128; // SDL's alpha of the same weight
constexpr float kAddAlpha = 0.75f;  // ours: the plane scaled by 192 / 256
constexpr int kSdlAddAlpha = 191;   // SDL's nearest alpha modulation
const Color kTint(255, 0, 0);
const uint16_t kBackground = Color(0, 40, 80).ToRGB565();

// The sprite's pixels, the key colour where its plane is at most `transparent`.
void KeyedForm(const Surface& s, Surface& out, int transparent) {
    out.Create(s.GetWidth(), s.GetHeight());
    uint16_t* px = out.GetPixels();
    for (int i = 0; i < s.GetWidth() * s.GetHeight(); ++i)
        px[i] = s.GetAlphaPlane()[i] > transparent ? (s.GetPixels()[i] ? s.GetPixels()[i] : 1)
                                                   : kKey.ToRGB565();
}

// The pictures the benchmarks draw: the frame test's sprite (a soft disc with a plane) and
// layer (half key colour), in a keyed form without plane and a planed form.
struct Pictures {
    test::ComposedFrame frame;
    Surface keyedSprite; // the sprite's pixels, key colour where its plane is 0
    Surface tintSprite;  // key colour where the tint leaves the planed sprite alone
    Surface planedLayer; // the layer with a plane: 0 on the key, 63 elsewhere
    Surface backBuffer;

    Pictures() {
        const Surface& s = frame.Sprite(0);
        KeyedForm(s, keyedSprite, 0);
        KeyedForm(s, tintSprite, gfx::kTintPlaneThreshold);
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

const Surface& SourceOf(Mode mode, Size size) {
    return mode == Mode::Keyed || mode == Mode::ConstAlpha ? Keyed(size) : Planed(size);
}

void DrawOurs(DDSurface& dst, const Surface& src, Mode mode, bool mirror, int x, int y) {
    const int w = src.GetWidth(), h = src.GetHeight();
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
            dst.BlitMirror(src, 0, 0, w, h, x, y, 1, kKey, 1, kConstAlpha, 0);
        else
            dst.Blit(src, 0, 0, w, h, x, y, 1, kKey, 1, kConstAlpha);
        break;
    case Mode::Additive:
        if (mirror)
            dst.BlitMirror(src, 0, 0, w, h, x, y, 0, kKey, 1, kAddAlpha, 1);
        else
            dst.BlitAdditive(src, 0, 0, w, h, x, y, 0, kKey, 1, kAddAlpha);
        break;
    case Mode::Tinted:
        if (mirror) {
            dst.m_bMirrorTint = 1;
            dst.m_MirrorTintColor = kTint;
            dst.BlitMirror(src, 0, 0, w, h, x, y, 0, kKey, 0, 1.0f, 0);
            dst.m_bMirrorTint = 0;
        } else {
            dst.BlitTinted(src, 0, 0, w, h, x, y, 0, kKey, kTint, 1.0f);
        }
        break;
    }
}

using R = plat::ReferenceBlit::Mode;

std::unique_ptr<plat::ReferenceBlit> MakeSdl(R mode, Size size) {
    const Surface& src = plat::ReferenceBlit::ReadsPlane(mode)         ? Planed(size)
                         : mode == R::ColorMod && size == Size::Sprite ? Pics().tintSprite
                                                                       : Keyed(size);
    const int alpha = mode == R::Additive ? kSdlAddAlpha : kSdlConstAlpha;
    return std::make_unique<plat::ReferenceBlit>(mode, src.GetPixels(), src.GetAlphaPlane(),
                                                 src.GetWidth(), src.GetHeight(), kKey.ToRGB565(),
                                                 alpha, 640, 480);
}

// One timed step of a case: the i-th draw.
using Step = std::function<void(int64_t i)>;

Step OursStep(Mode mode, Size size, bool mirror) {
    DDSurface* dst = &Pics().backBuffer;
    const Surface* src = &SourceOf(mode, size);
    return [dst, src, mode, size, mirror](int64_t i) {
        int x, y;
        Where(size, i, x, y);
        DrawOurs(*dst, *src, mode, mirror, x, y);
    };
}

// Null when SDL could not make the surfaces or their runs.
Step SdlStep(R mode, Size size) {
    std::shared_ptr<plat::ReferenceBlit> ref = MakeSdl(mode, size);
    if (!ref->IsReady()) return nullptr;
    return [ref, size](int64_t i) {
        int x, y;
        Where(size, i, x, y);
        ref->Blit(x, y);
    };
}

Step MemcpyStep(Size size) {
    const Surface* src = &Keyed(size);
    uint16_t* dst = Pics().backBuffer.GetPixels();
    return [src, dst](int64_t) {
        const int w = src->GetWidth(), h = src->GetHeight();
        for (int y = 0; y < h; ++y) std::memcpy(dst + y * 640, src->GetPixels() + y * w, w * 2u);
    };
}

void InstallHeadless() {
    static const bool installed = [] {
        auto b = std::make_unique<plat::HeadlessBackend>();
        plat::HeadlessBackend* p = b.get();
        plat::Install(std::move(b));
        return p->OpenWindow(plat::WindowSpec{});
    }();
    (void)installed;
}

Step ComposedFrameStep(int sprites, bool present) {
    InstallHeadless();
    auto frame = std::make_shared<test::ComposedFrame>(sprites);
    auto gf = std::make_shared<Gf2D>();
    gf->Create(0);
    return [frame, gf, present](int64_t) {
        frame->Draw(*gf);
        if (present) gf->Present();
    };
}

// --- Same pixels --------------------------------------------------------------------------------

// How SDL's result may differ from ours in a pairing: exactly the same pixels; the same values
// within a step of each field where SDL truncates and we round, and within two or three where
// it also blends with 5-bit alpha (per-pixel alpha into RGB565) against our 6-bit levels; or only
// the same pixels drawn (tinting and SDL's colour modulation are different arithmetic).
struct Agreement {
    enum Kind { Exact, Within, Coverage } kind;
    int red = 0, green = 0, blue = 0;
};

struct Pairing {
    const char* ours;
    Mode mode;
    const char* sdl;
    R best;
    Agreement agreement;
};

const Pairing kPairings[] = {
    {"Keyed", Mode::Keyed, "ColorKeyRle", R::ColorKeyRle, {Agreement::Exact}},
    {"AlphaPlane",
     Mode::Plane,
     "Argb8888AlphaInto565Rle",
     R::PerPixelAlphaRle,
     {Agreement::Within, 2, 3, 2}},
    {"ConstAlphaKeyed",
     Mode::ConstAlpha,
     "ConstAlphaColorKeyRle",
     R::ConstAlphaKeyRle,
     {Agreement::Within, 1, 1, 1}},
    {"AdditivePlane",
     Mode::Additive,
     "Argb8888AddInto565",
     R::Additive,
     {Agreement::Within, 1, 1, 1}},
    {"Tinted", Mode::Tinted, "ColorModColorKey", R::ColorMod, {Agreement::Coverage}},
};

struct Field {
    int shift, mask;
};
constexpr Field kFields[] = {{11, 31}, {5, 63}, {0, 31}};

// Our draw and SDL's, each on a back buffer of the background (and, for the coverage check, of
// a second background), compared pixel by pixel. Mirrored draws are compared with SDL's result
// turned round within the drawn rectangle. Prints one line; false when they disagree.
bool CheckPairing(const Pairing& p, Size size, bool mirror) {
    const Surface& src = SourceOf(p.mode, size);
    const int w = src.GetWidth(), h = src.GetHeight();
    int x, y;
    Where(size, 5, x, y);
    const uint16_t backgrounds[] = {kBackground, static_cast<uint16_t>(~kBackground)};
    std::vector<uint16_t> ours[2], sdl[2];
    const std::unique_ptr<plat::ReferenceBlit> ref = MakeSdl(p.best, size);
    const std::string name = std::string(p.ours) + (mirror ? "Mirrored" : "") +
                             (size == Size::Sprite ? "/Sprite64" : "/Layer640x480");
    if (!ref->IsReady()) {
        std::printf("check %-36s SDL could not make %s\n", name.c_str(), p.sdl);
        return false;
    }
    for (int b = 0; b < 2; ++b) {
        DDSurface dst;
        dst.Create(640, 480);
        // A first draw elsewhere, so that the checked one takes the path the timed draws take.
        DrawOurs(dst, src, p.mode, mirror, x, y);
        std::fill_n(dst.GetPixels(), 640 * 480, backgrounds[b]);
        DrawOurs(dst, src, p.mode, mirror, x, y);
        ours[b].assign(dst.GetPixels(), dst.GetPixels() + 640 * 480);
        ref->FillDestination(backgrounds[b]);
        ref->Blit(x, y);
        sdl[b].resize(640 * 480);
        ref->ReadDestination(sdl[b].data());
        if (mirror)
            for (int row = y; row < y + h; ++row)
                std::reverse(sdl[b].begin() + row * 640 + x, sdl[b].begin() + row * 640 + x + w);
    }
    int worst[3] = {0, 0, 0};
    long drawn = 0, differing = 0;
    for (size_t i = 0; i < ours[0].size(); ++i) {
        if (p.agreement.kind == Agreement::Coverage) {
            const bool oursDrawn = ours[0][i] == ours[1][i];
            const bool sdlDrawn = sdl[0][i] == sdl[1][i];
            drawn += oursDrawn;
            differing += oursDrawn != sdlDrawn;
            continue;
        }
        drawn += ours[0][i] != backgrounds[0] || sdl[0][i] != backgrounds[0];
        if (ours[0][i] == sdl[0][i]) continue;
        ++differing;
        for (int f = 0; f < 3; ++f) {
            const int a = ours[0][i] >> kFields[f].shift & kFields[f].mask;
            const int b = sdl[0][i] >> kFields[f].shift & kFields[f].mask;
            worst[f] = std::max(worst[f], std::abs(a - b));
        }
    }
    const Agreement& a = p.agreement;
    bool ok = false;
    char how[96];
    switch (a.kind) {
    case Agreement::Exact:
        ok = differing == 0;
        std::snprintf(how, sizeof how, "%ld pixels differ", differing);
        break;
    case Agreement::Within:
        ok = worst[0] <= a.red && worst[1] <= a.green && worst[2] <= a.blue;
        std::snprintf(how, sizeof how, "%ld pixels differ, by at most %d/%d/%d (allowed %d/%d/%d)",
                      differing, worst[0], worst[1], worst[2], a.red, a.green, a.blue);
        break;
    case Agreement::Coverage:
        ok = differing == 0;
        std::snprintf(how, sizeof how, "%ld pixels drawn by one side only", differing);
        break;
    }
    std::printf("check %-36s %s %s: %ld pixels drawn, %s\n", name.c_str(),
                ok ? "agrees with" : "DISAGREES with", p.sdl, drawn, how);
    return ok;
}

bool CheckAll() {
    bool ok = true;
    for (Size size : {Size::Sprite, Size::Layer})
        for (const Pairing& p : kPairings)
            for (bool mirror : {false, true}) ok = CheckPairing(p, size, mirror) && ok;
    std::fflush(stdout);
    return ok;
}

// --- Registration -------------------------------------------------------------------------------

// Every timed case: its name, the pixels one step draws, and how to make its step.
struct Case {
    std::string name;
    int64_t pixels;
    std::function<Step()> make;
    bool milliseconds = false;
};

std::vector<Case> Cases() {
    struct SdlCase {
        const char* name;
        R mode;
    };
    const SdlCase sdl[] = {{"ColorKey", R::ColorKey},
                           {"ColorKeyRle", R::ColorKeyRle},
                           {"ConstAlphaColorKey", R::ConstAlphaKey},
                           {"ConstAlphaColorKeyRle", R::ConstAlphaKeyRle},
                           {"Argb8888AlphaInto565", R::PerPixelAlpha},
                           {"Argb8888AlphaInto565Rle", R::PerPixelAlphaRle},
                           {"Argb8888AddInto565", R::Additive},
                           {"ColorModColorKey", R::ColorMod}};
    std::vector<Case> cases;
    for (Size size : {Size::Sprite, Size::Layer}) {
        const std::string tag = size == Size::Sprite ? "/Sprite64" : "/Layer640x480";
        const int64_t pixels = size == Size::Sprite ? 64 * 64 : 640 * 480;
        for (const Pairing& c : kPairings)
            for (bool mirror : {false, true})
                cases.push_back({"Ours/" + std::string(c.ours) + (mirror ? "Mirrored" : "") + tag,
                                 pixels,
                                 [c, size, mirror] { return OursStep(c.mode, size, mirror); }});
        for (const SdlCase& c : sdl)
            cases.push_back({"Sdl/" + std::string(c.name) + tag, pixels,
                             [c, size] { return SdlStep(c.mode, size); }});
        cases.push_back({"Memcpy" + tag, pixels, [size] { return MemcpyStep(size); }});
    }
    for (int sprites : {150, 300, 600, 1200})
        cases.push_back({"ComposedFrame/Draw/" + std::to_string(sprites), 640 * 480,
                         [sprites] { return ComposedFrameStep(sprites, false); }, true});
    cases.push_back({"ComposedFrame/DrawAndPresent/300", 640 * 480,
                     [] { return ComposedFrameStep(300, true); }, true});
    return cases;
}

void Register() {
    for (const Case& c : Cases()) {
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark(c.name.c_str(), [c](benchmark::State& state) {
                const Step step = c.make();
                if (!step) {
                    state.SkipWithError("SDL could not make the surfaces or their runs");
                    return;
                }
                int64_t i = 0;
                for (auto _ : state) {
                    step(i++);
                    benchmark::ClobberMemory();
                }
                state.SetItemsProcessed(state.iterations() * c.pixels);
            });
        if (c.milliseconds) b->Unit(benchmark::kMillisecond);
    }
}

// Steps 2 to count + 1 of a case, alone in a function of their own so that an instruction count
// can take them apart from the set-up: valgrind --tool=callgrind --toggle-collect='*RepeatSteps*'.
[[gnu::noinline]] void RepeatSteps(const Step& step, int64_t count) {
    for (int64_t i = 2; i < count + 2; ++i) step(i);
}

// `--repeat <case> <count>`: the case's first two steps, then count more with no timing around
// them.
int RepeatCase(const std::string& name, int64_t count) {
    for (const Case& c : Cases()) {
        if (c.name != name) continue;
        const Step step = c.make();
        if (!step) return 1;
        step(0); // the first draws build what later draws reuse
        step(1);
        RepeatSteps(step, count);
        return 0;
    }
    std::fprintf(stderr, "no case named %s\n", name.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--repeat") == 0)
        return RepeatCase(argv[2], std::atoll(argv[3]));
    const bool checkOnly = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    if (!CheckAll()) {
        std::fputs("our blitters and SDL's disagree: nothing timed\n", stderr);
        return 1;
    }
    if (checkOnly) return 0;
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
