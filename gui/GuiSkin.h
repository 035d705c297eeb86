// The GUI's own look, kept in program-wide objects that exist for the whole run: four bitmap
// fonts sharing one glyph description ("GXT\Data\NewFont.qvf" with a picture each: 0 black, used
// for shadows; 1 white; 2 red, for disabled text; 3 sky, the scenes' normal text), the skin
// collection "GXT\Data\GXT.gan" with the default frames of the controls, and an image cache of
// the GUI's own for the skin's pictures (the scenes share the framework's cache instead).
//
// They are empty until InitGui and after ShutdownGui; a control drawn outside that span finds no
// skin sprite and draws no frame. The program registers InitGui and ShutdownGui with the engine
// (engine/app/GuiHooks.h), which runs them at start-up and when the framework ends.
#pragma once

class Font;
class ImageCache;
class SpriteCollection;

constexpr int kGuiFontCount = 4;
constexpr int GUIFONT_BLACK = 0;
constexpr int GUIFONT_WHITE = 1;
constexpr int GUIFONT_RED = 2;
constexpr int GUIFONT_SKY = 3;

// The files InitGui loads: the glyph description, each font's picture and the skin.
extern const char* const kGuiFontFile;
extern const char* const kGuiFontPictures[kGuiFontCount];
extern const char* const kGuiSkinFile;

// Loads the four fonts (the glyph description, then each font's picture), then the skin through
// the GUI image cache. Files that do not load leave their object empty (the loaders log it). 1.
int InitGui();
// Empties the skin, then the GUI image cache. The fonts stay: their pictures are plain memory
// that outlives nothing it depends on. 1.
int ShutdownGui();

// Fonts 0 to 3; null for any other index.
Font* GetGuiFont(int index);
SpriteCollection* GetGuiSkin();
ImageCache* GetGuiImageCache();
