// Rows of ship parts that several modules make alike: propellers seen from the side and gun
// parts whose frames follow their aim over a full turn.
#pragma once

#include "tools/datagen/core/Manifest.h"
#include "tools/datagen/draw/Fleet.h"

namespace datagen::play {

// Every gun part holds kGunFrames pictures over a full turn of kGunTurnSeconds (0 up and
// clockwise), the last key repeating the first.
inline constexpr int kGunFrames = 32;
inline constexpr float kGunTurnSeconds = 3.2f;

// A propeller of the radius seen from the side, centred on its offset, looping at the ship's
// age.
void PropellerRow(Manifest& m, int row, double radius, draw::Rgb blade);
// A gun part in a size x size frame centred on its mount; bBackward draws the barrel at the
// aim angle + 180 (guns whose aim points away from their target).
void GunRow(Manifest& m, int row, int size, const draw::TurretLook& look, bool bBackward = false);

} // namespace datagen::play
