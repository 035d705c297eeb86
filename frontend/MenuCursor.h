// The mouse cursor the menu scenes draw themselves: the sprite "data\MV_CURSOR.spr" (action 0 the
// plain arrow, action 1 over one of the scene's controls) at the mouse position, drawn last.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/sprite/Sprite.h"

#include <memory>

class Gf2D;
class ImageCache;
class Input;

class MenuCursor {
public:
    static constexpr const char* kSpriteFile = "data\\MV_CURSOR.spr";
    static constexpr int kArrow = 0;
    static constexpr int kOverControl = 1;

    MenuCursor();
    ~MenuCursor();
    MenuCursor(const MenuCursor&) = delete;
    MenuCursor& operator=(const MenuCursor&) = delete;

    // Creates the sprite and loads it with the scene's image cache; a file that does not load
    // leaves a sprite without actions, which draws nothing. 1.
    int Load(ImageCache& cache);
    // Frees the sprite (its pictures release their images).
    void Unload();

    // Which of the records ReadMouse found flagged.
    enum Records : unsigned { kMoved = 1, kLeftPressed = 2, kLeftReleased = 4 };
    // Read after the controls processed the frame: the move, left-press and left-release
    // records in this order; each flagged one gives the position and is cleared, so the last
    // one wins. The records that were flagged (Records bits).
    unsigned ReadMouse(Input& input);
    // The cursor action for an event reaching the scene: kOverControl for one of its own
    // controls, kArrow for the scene's own container (id 0), other ids leave it.
    void OnEvent(int id, bool ownControl);
    // The cursor action's picture at the mouse position, at the scene's time.
    void Draw(Gf2D& gc, float time) const;

    const Sprite* GetSprite() const { return m_pSprite.get(); }

    int m_nAction = kArrow;
    Vector2 m_vMousePos;

private:
    std::unique_ptr<Sprite> m_pSprite;
};
