/*
 * Chooses a frame by pointer first, asking the skin by name only for null.
 */
#include "gui/SkinFrame.h"

#include "engine/sprite/SpriteCollection.h"
#include "gui/GuiSkin.h"

Sprite* OwnOrSkin(Sprite* own, const char* skinName) {
    return own ? own : GetGuiSkin()->FindSprite(skinName);
}

Sprite* EnabledOrDisabledFrame(int enabled, Sprite* normal, const char* normalName,
                               Sprite* disabled, const char* disabledName) {
    // A null result falls through to the normal pair instead of being returned.
    if (!enabled)
        if (Sprite* frame = OwnOrSkin(disabled, disabledName)) return frame;
    return OwnOrSkin(normal, normalName);
}
