/*
 * Places the frame in the drawable and maps mouse points back through the same rectangle. The view
 * passed to WindowToFrame must come from FitFrame for the same drawable size, or the points miss
 * the picture.
 */
#include "platform/sdl/SdlView.h"

#include "platform/Platform.h"

#include <cstdint>
#include <cstring>

namespace plat::sdl {

// A 1920 x 1080 drawable is wider than the frame: the height stays 1080, the width becomes 1440
// and x is 240.
FrameView FitFrame(int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) return {};
    FrameView v;
    // Compare w / 640 with h / 480 in integers: the narrower side sets the scale.
    if (static_cast<int64_t>(drawableWidth) * kFrameHeight <=
        static_cast<int64_t>(drawableHeight) * kFrameWidth) {
        v.width = drawableWidth;
        v.height =
            static_cast<int>(static_cast<int64_t>(drawableWidth) * kFrameHeight / kFrameWidth);
    } else {
        v.height = drawableHeight;
        v.width =
            static_cast<int>(static_cast<int64_t>(drawableHeight) * kFrameWidth / kFrameHeight);
    }
    v.x = (drawableWidth - v.width) / 2;
    v.y = (drawableHeight - v.height) / 2;
    return v;
}

namespace {

// Floor division, so points left of or above the frame stay negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division rounds towards zero, so -1 / 2 would be 0, a point inside the frame; this gives
    // -1.
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// With a 960-wide window on that 1920-wide drawable, coordinate 480 is pixel 960 and (960 - 240) *
// 640 / 1440 = 320. Coordinate 0 gives -107, on the left bar.
int ToFrame(int coordinate, int windowExtent, int drawableExtent, int viewStart, int viewExtent,
            int frameExtent) {
    // window -> drawable pixels -> frame units, in one rational step.
    const int64_t pixel = FloorDiv(static_cast<int64_t>(coordinate) * drawableExtent, windowExtent);
    return static_cast<int>(FloorDiv((pixel - viewStart) * frameExtent, viewExtent));
}

} // namespace

void WindowToFrame(const FrameView& view, int windowWidth, int windowHeight, int drawableWidth,
                   int drawableHeight, int x, int y, int& frameX, int& frameY) {
    // These four sizes are divisors in ToFrame, so none may be zero.
    if (view.width <= 0 || view.height <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        frameX = 0;
        frameY = 0;
        return;
    }
    frameX = ToFrame(x, windowWidth, drawableWidth, view.x, view.width, kFrameWidth);
    frameY = ToFrame(y, windowHeight, drawableHeight, view.y, view.height, kFrameHeight);
}

bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool NoDisplayFound(const char* driver, const char* requested) {
    return ShowsNothing(driver) && (!requested || !*requested);
}

} // namespace plat::sdl
