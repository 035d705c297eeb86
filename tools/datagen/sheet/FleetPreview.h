// The fleet section of the contact sheet: every ship of play put together as play draws it, on
// the sea of a mission: the body, the propeller or fin play draws over it at its offset, the
// floor kinds' shadows, and each boss with its parts at their mounts (guns aimed at the
// submarine, wheels and fins at a moment of their loops), facing left as stored and mirrored.
#pragma once

class Gf2D;

namespace datagen::sheet {

class PlayArt;

// Screen 0: the submarine and the mid-water kinds facing left; 1: the same facing right
// (mirrored); 2 and 3: the floor kinds facing left and mirrored, in other actions.
void DrawEnemies(Gf2D& gf, const PlayArt& art, int screen);
constexpr int kEnemyScreens = 4;

// Boss `index` (0 .. 10) at its place on its own mission's sea, facing left at rest or, when
// bAttack, mirrored in one of its attacks.
void DrawBoss(Gf2D& gf, const PlayArt& art, int index, bool bAttack);

} // namespace datagen::sheet
