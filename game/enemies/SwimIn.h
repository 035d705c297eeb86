// How the mid-water swimmers that come in slowly start: the same first step for the darting fish
// and the missile submarine.
#pragma once

class En;

// A random depth, y = RandomRange(20, 350); a slow speed RandomFloat(20, 40), relative to the
// floor while facing left (facing 1); no acceleration. The answer is the age at which the swim
// in ends: RandomRange(1, 2) seconds facing left, 4 facing right (drawn in that order).
float SwimIn(En& en);
