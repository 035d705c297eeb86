// How SDL's pads become the game's controller state. The functions take SDL's plain numbers, so
// the tables can be tested without SDL itself.
#pragma once

namespace plat::sdl {

// Raw stick travel at which an axis reads as fully pushed: 95% of SDL's full scale. Worn or
// uncalibrated sticks seldom report the last few percent, and the game counts a direction only
// at the very end of the range.
constexpr int kAxisSaturation = 31129;

// SDL's axis value (-32768..32767) scaled to -1000..1000, reaching the ends at kAxisSaturation.
int AxisFromSdl(int raw);
// Directions held on a d-pad as a hat value (hundredths of a degree clockwise from up, or
// kPovCentred). Up with down, or left with right, cancel each other.
int PovFromDirections(bool up, bool down, bool left, bool right);
// SDL hat bits (up 1, right 2, down 4, left 8) as a hat value.
int PovFromHat(int hatBits);
// The SDL game-controller button (SDL_GameControllerButton) standing for the game's button
// 0..11, in the order a modern pad presents its buttons to a plain joystick interface:
// A, B, X, Y, left and right shoulder, Back, Start, left and right stick, Guide, Misc.
int ControllerButtonFor(int button);

// The device index under which SDL now lists the joystick with this instance id, or -1.
int DeviceIndexOfInstance(int instance);

} // namespace plat::sdl
