// The size the window really has on the display server. SDL keeps its own idea of it, which a
// full-screen request can leave wrong: without a window manager the X server keeps the window at
// the size it was created with while SDL believes it covers the screen.
#pragma once

struct SDL_Window;

namespace plat::sdl {

// The window's size as the X server has it; false on other video drivers or when it cannot be
// asked (SDL's own size then holds).
bool RealWindowSize(SDL_Window* window, int& width, int& height);

} // namespace plat::sdl
