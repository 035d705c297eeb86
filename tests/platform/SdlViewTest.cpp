// Where the SDL back end puts the frame in its window, how it maps the mouse back, and what it
// does without a display.
#include "platform/sdl/SdlView.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using plat::sdl::FitFrame;
using plat::sdl::FrameView;

std::string Text(const FrameView& v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + " " + std::to_string(v.width) + "x" +
           std::to_string(v.height);
}

TEST(SdlView, TheFrameFillsTheDrawableAsFarAsItsShapeAllows) {
    struct Case {
        int w, h;
        const char* view;
    } cases[] = {
        {640, 480, "0,0 640x480"},
        {1280, 960, "0,0 1280x960"},
        {1920, 1080, "240,0 1440x1080"}, // bars left and right
        {800, 800, "0,100 800x600"},     // bars above and below
        {1366, 768, "171,0 1024x768"},
        {641, 480, "0,0 640x480"}, // an odd column stays black
        {0, 0, "0,0 0x0"},
        {-5, 100, "0,0 0x0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(FitFrame(c.w, c.h)), c.view) << c.w << " x " << c.h;
}

TEST(SdlView, WindowPointsBecomeFrameUnits) {
    struct Case {
        const char* what;
        int windowW, windowH, drawableW, drawableH, x, y, fx, fy;
    } cases[] = {
        {"same size", 640, 480, 640, 480, 639, 479, 639, 479},
        {"double size", 1280, 960, 1280, 960, 639, 479, 319, 239},
        {"bars: the frame's corner", 1920, 1080, 1920, 1080, 240, 0, 0, 0},
        {"bars: the last pixel", 1920, 1080, 1920, 1080, 1679, 1079, 639, 479},
        {"bars: on the left bar", 1920, 1080, 1920, 1080, 10, 540, -103, 240},
        {"bars: on the right bar", 1920, 1080, 1920, 1080, 1900, 10, 737, 4},
        {"dense display", 960, 540, 1920, 1080, 120, 0, 0, 0},
        {"dense display, far corner", 960, 540, 1920, 1080, 839, 539, 639, 479},
        {"no window", 0, 0, 640, 480, 5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        int fx = -1;
        int fy = -1;
        plat::sdl::WindowToFrame(FitFrame(c.drawableW, c.drawableH), c.windowW, c.windowH,
                                 c.drawableW, c.drawableH, c.x, c.y, fx, fy);
        EXPECT_EQ(fx, c.fx) << c.what;
        EXPECT_EQ(fy, c.fy) << c.what;
    }
}

TEST(SdlView, AFallbackToADriverThatShowsNothingMeansNoDisplay) {
    using plat::sdl::NoDisplayFound;
    using plat::sdl::ShowsNothing;
    EXPECT_TRUE(ShowsNothing("dummy"));
    EXPECT_TRUE(ShowsNothing("offscreen"));
    EXPECT_FALSE(ShowsNothing("x11"));
    EXPECT_FALSE(ShowsNothing(nullptr));
    EXPECT_TRUE(NoDisplayFound("offscreen", nullptr));
    EXPECT_TRUE(NoDisplayFound("dummy", ""));
    EXPECT_FALSE(NoDisplayFound("dummy", "dummy")) << "asked for: tests and CI";
    EXPECT_FALSE(NoDisplayFound("x11", nullptr));
    EXPECT_FALSE(NoDisplayFound("wayland", ""));
}

// The real back end, in a child process so that SDL's state stays the test program's own: with
// no display and no driver asked for, the window is refused (the game then ends with an error).
TEST(SdlBackend, WithoutADisplayTheWindowIsRefused) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "a graphics device exists: SDL may show the game on it";
    const test::ChildResult run = test::RunInChild([] {
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
        plat::SdlBackend sdl;
        if (sdl.OpenWindow(plat::WindowSpec{})) throw std::runtime_error("a window opened");
    });
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << "a window opened without a display";
}

// Under the dummy driver (asked for) a full-screen window opens and frames are presented without
// being drawn; the pace still holds.
TEST(SdlBackend, TheDummyDriverPresentsWithoutDrawing) {
    plat::SdlBackend sdl;
    ASSERT_TRUE(sdl.OpenWindow(plat::WindowSpec{}));
    std::vector<uint16_t> frame(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight,
                                0xF800);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sdl.Present(frame.data(), plat::kFrameWidth));
}

} // namespace
