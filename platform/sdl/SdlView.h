// Where the frame goes in the window, and what a video driver can show: pure functions of plain
// numbers, so the SDL back end's presentation and mouse mapping are tested without SDL.
#pragma once

namespace plat::sdl {

// The frame's rectangle in the window's drawable, in drawable pixels.
struct FrameView {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest rectangle of the frame's shape (640 x 480) that fits a drawable of this size,
// centred, the rest black bars. An empty drawable gives an empty view.
FrameView FitFrame(int drawableWidth, int drawableHeight);

// A mouse point in window coordinates as a point in frame units. The window may have fewer
// coordinates than its drawable has pixels (high-density displays); the point may fall on a bar
// and so outside the frame (the game clamps it). An empty view or window maps to (0, 0).
void WindowToFrame(const FrameView& view, int windowWidth, int windowHeight, int drawableWidth,
                   int drawableHeight, int x, int y, int& frameX, int& frameY);

// True for the video drivers that show nothing ("dummy", "offscreen"): presenting through them
// skips the scaling and drawing no one sees.
bool ShowsNothing(const char* driver);

// True when the running driver shows nothing although no driver was asked for (requested null
// or empty): SDL fell back to it because no display was found.
bool NoDisplayFound(const char* driver, const char* requested);

} // namespace plat::sdl
