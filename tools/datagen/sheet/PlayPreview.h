// The play section of the contact sheet: the play scene's sprite rows and backgrounds loaded
// through the game's readers, each background composed band over band as play draws it, and
// moments of play put together from the rows (quiet water, a field of shots, a bomb going off)
// with the heads-up display, to judge whether shots read against the water and the two sides'
// fire against each other.
#pragma once

#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"

#include <memory>

class Gf2D;

namespace datagen::sheet {

class PlayArt {
public:
    // Loads every row of the sprite table and every background that the folder holds (the
    // working folder); what does not load stays empty and is left out of the pictures.
    PlayArt();
    ~PlayArt();
    PlayArt(const PlayArt&) = delete;
    PlayArt& operator=(const PlayArt&) = delete;

    bool HasBackground(int mission) const;
    // Background of a campaign mission (1 .. 21) at a background time, 640 x 480, as play
    // draws it with nothing between its bands.
    void DrawBackground(Gf2D& gf, int mission, float t) const;
    // Moment 0: quiet water; 1: a field of shots of both sides; 2: a bomb going off.
    void DrawMoment(Gf2D& gf, int mission, int moment) const;
    // The submarine put together as play draws it, its gun at the heading, fitted with every
    // weapon, at the time t.
    void DrawSubmarine(Gf2D& gf, float x, float y, float gunHeading, float t) const;
    // The heads-up display along the bottom, as play draws it.
    void DrawHud(Gf2D& gf, float playTime) const;

    // A row's action at (x, y), mirrored about x as play mirrors a ship, or added.
    void Draw(Gf2D& gf, int row, int action, float x, float y, float t, bool bAdd = false,
              bool bMirror = false) const;
    const Sprite* Row(int row) const;

private:
    ImageCache m_Cache;
    std::unique_ptr<Sprite> m_Rows[114];
    std::unique_ptr<Sprite> m_Backgrounds[22];
};

} // namespace datagen::sheet
