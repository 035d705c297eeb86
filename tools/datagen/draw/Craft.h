// Painters of the craft of the game in the art direction's look.
#pragma once

#include "tools/datagen/draw/Canvas.h"

namespace datagen::draw {

// The submarine's gun ("Data\Sub01Gun01.spr", action 0) holds its frames for a full turn, and
// play draws the weapons fitted to it (the marine sphere, laser and thunder parts) at the gun's
// time, computed from the gun's duration: all of them use these frames and this duration. The
// muzzle is kSubMuzzleReach pixels from the gun mount along the gun's heading.
inline constexpr int kSubGunFrames = 32;
inline constexpr float kSubGunTurnSeconds = 3.2f;
inline constexpr double kSubMuzzleReach = 33.0;

// The little yellow submarine, heading right, about 96 x 34 pixels below its tower from (x, y),
// its lamp cutting a cone of light ahead when bLamp.
void Submarine(Canvas& c, double x, double y, bool bLamp = true);

} // namespace datagen::draw
