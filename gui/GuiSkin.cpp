#include "gui/GuiSkin.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"

const char* const kGuiFontFile = "GXT\\Data\\NewFont.qvf";
const char* const kGuiFontPictures[kGuiFontCount] = {
    "GXT\\Data\\NewFont_Black.gif",
    "GXT\\Data\\NewFont_White.gif",
    "GXT\\Data\\NewFont_Red.gif",
    "GXT\\Data\\NewFont_Sky.gif",
};
const char* const kGuiSkinFile = "GXT\\Data\\GXT.gan";

namespace {

// Built on first use and destroyed at exit. The cache is declared before the skin so that the
// skin, whose pictures hold references into it, goes first.
struct GuiObjects {
    Font fonts[kGuiFontCount];
    ImageCache cache;
    SpriteCollection skin;
};

GuiObjects& Objects() {
    static GuiObjects objects;
    return objects;
}

} // namespace

int InitGui() {
    GuiObjects& g = Objects();
    for (int i = 0; i < kGuiFontCount; ++i) {
        g.fonts[i].LoadFromFile(kGuiFontFile);
        g.fonts[i].LoadImage(kGuiFontPictures[i]);
    }
    g.skin.SetImageCache(&g.cache);
    g.skin.LoadFromFile(kGuiSkinFile);
    return 1;
}

int ShutdownGui() {
    GuiObjects& g = Objects();
    g.skin.Clear();
    g.cache.Clear();
    return 1;
}

Font* GetGuiFont(int index) {
    if (index < 0 || index >= kGuiFontCount) return nullptr;
    return &Objects().fonts[index];
}

SpriteCollection* GetGuiSkin() {
    return &Objects().skin;
}

ImageCache* GetGuiImageCache() {
    return &Objects().cache;
}
