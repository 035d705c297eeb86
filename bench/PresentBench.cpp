// Presentation of one 640 x 480 frame through the SDL back end: the game's own path under the
// dummy video driver (the texture update only: nothing is seen, so nothing is scaled or drawn),
// and, for comparison, what a window with SDL's software renderer costs when the frame is scaled
// into it (what the dummy path did before, and what a machine without a graphics driver does).
#include "platform/Platform.h"
#include "platform/sdl/ReferencePresent.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<uint16_t> Frame() {
    std::vector<uint16_t> frame(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u);
    return frame;
}

void BM_PresentWithTheDummyDriver(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::SdlBackend sdl;
    if (!sdl.OpenWindow(plat::WindowSpec{})) {
        state.SkipWithError("no window");
        return;
    }
    sdl.SetFrameRateHeld(false);
    const std::vector<uint16_t> frame = Frame();
    for (auto _ : state) benchmark::DoNotOptimize(sdl.Present(frame.data(), plat::kFrameWidth));
}
BENCHMARK(BM_PresentWithTheDummyDriver)->Unit(benchmark::kMicrosecond);

// SDL's software renderer scaling the frame into a window of the given size, letterboxed.
void BM_PresentScaledBySoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::ReferencePresent reference;
    if (!reference.Open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::vector<uint16_t> frame = Frame();
    for (auto _ : state) reference.Present(frame.data(), plat::kFrameWidth);
}
BENCHMARK(BM_PresentScaledBySoftware)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
