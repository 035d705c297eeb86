// Painters of the craft of the game in the art direction's look.
#pragma once

#include "tools/datagen/draw/Canvas.h"

namespace datagen::draw {

// The little yellow submarine, heading right, about 96 x 34 pixels below its tower from (x, y),
// its lamp cutting a cone of light ahead when bLamp.
void Submarine(Canvas& c, double x, double y, bool bLamp = true);

} // namespace datagen::draw
