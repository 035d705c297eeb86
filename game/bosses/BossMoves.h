// Moves and aims that several bosses share.
#pragma once

class En;

// The heading from the boss's position to its target, the hero (0 up, clockwise).
float HeadingToHero(const En& boss);

// Turns a roaming boss back toward the inside of a box: above its top to a heading drawn from
// 150..210 (down), or else below its bottom to -30..30 (up); then left of its left edge to
// 60..120, or else right of its right edge to 240..300. One draw for each turn made, in that
// order.
void TurnIntoBox(En& boss, float left, float top, float right, float bottom);
