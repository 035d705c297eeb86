// The scene manager every scene reaches through its owner: it also holds the graphics device,
// the input state, the shared sprite collection and image cache, and the sound switch.
#pragma once

#include "engine/app/SceneManager.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCollection.h"

class Framework : public SceneManager {
public:
    Framework();
    ~Framework() override;

    // Draws and presents the current scene; nothing happens while no scene is settled.
    int Render() override;

    SpriteCollection m_SpriteCollection;
    Gf2D m_Gf2D;
    Input m_Input;
    Vector2 m_GuiMousePos; // handed from one GUI scene to the next, exactly as the scene held it
    ImageCache m_ImageCache;
    int m_bSoundOn = 1;
};
