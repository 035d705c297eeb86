// The rules the play scene places on its data, checked over the sprite rows, backgrounds,
// sounds and music a game folder holds (what is missing is for the data set's own tests): the
// rows drawn by heading have a duration, the last picture repeating the first, and the rows that
// draw several actions by heading give them one duration; bullets, items and particles are
// centred on their position; the weapons fitted to the submarine's gun turn with the gun's
// duration; the hit-tested rows can be hit (keyed pictures carry a plane); every background has
// 12 layers with an offset key at 0 and a floor that scrolls left at a speed floor enemies can
// ride; the flash, banner and loading actions last as long as play shows them; the fleet's rows
// keep the rules of ShipChecks.h; every sound and piece of music loads.
#pragma once

namespace datalint {

class Lint;
struct Options;

// The play rows hit-tested as collision shapes, added to the options' collision sprites.
void AddPlayCollisionSprites(Options& options);
// Checks the working folder's play data (the folder entered by CheckFolder).
void CheckPlayData(Lint& lint);

} // namespace datalint
