// The GUI's data written by the tests themselves into the working folder, as the game folder
// holds it: the four GUI fonts ("GXT\Data\NewFont.qvf" with a picture per colour) and the skin
// "GXT\Data\GXT.gan" with its pictures. GuiDataScope loads them with InitGui for one test and
// empties them again afterwards.
#pragma once

#include "tests/support/BlockFont.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/SpriteWriter.h"

#include <cstdint>
#include <memory>
#include <string>

class ImageCache;
class Sprite;

namespace guitest {

// The glyph colours of the four GUI font pictures, as the game sees them after the 16-bit
// conversion. Font 0's "black" is the darkest colour that is not the key.
extern const writers::Rgba kFontColours[4];
// The back-buffer pixel of a glyph of the font.
uint16_t FontPixel(int font);

// A font of solid cells (tests/support/BlockFont.h).
using test::BlockFont;
// A readable font rasterised from a Debian outline font, for pictures a person looks at; the
// block font when the outline font is not installed.
writers::FontSpec ReadableFont(int pixels = 12);

// Writes "GXT/Data/NewFont.qvf" (picture kept apart) and the four pictures.
void WriteGuiFonts(const test::ScratchDir& dir, const writers::FontSpec& spec);

// --- Sprites -------------------------------------------------------------------------------
// Writes a picture (a 32-bit TGA keeps its alpha as the picture's plane; 24 bits gives none)
// under the scratch folder at a game path ("GXT\Data\X.tga").
void WritePicture(const test::ScratchDir& dir, const std::string& gamePath,
                  const writers::RgbaImage& image, int bpp = 24);
// A solid w x h picture.
writers::RgbaImage Solid(int w, int h, writers::Rgba colour);
// A picture record of a whole image with a source rectangle covering it, keyed black.
writers::SprPicture WholePicture(const std::string& gamePath, int w, int h);

// The nine pieces of the test frames: 0 to 3 the corners, 4 to 7 the left, top, right and bottom
// edges, 8 the centre, each one solid colour.
extern const writers::Rgba kPieceColours[9];
uint16_t PiecePixel(int piece);

// The shape of a test frame: corners c x c hanging outward from their anchors (the top-left one
// at offset (-c, -c), the bottom-right one at (0, 0)), edges c thick and `edge` long along
// their side (so they tile every edge - 1 pixels), and a centre tile of `centre` x `centre`.
struct FrameShape {
    int corner = 8;
    int edge = 4;
    int centre = 5;
};
// Writes the nine pictures under the folder (a game path) and returns the frame sprite.
writers::SprSprite WriteFrameSprite(const test::ScratchDir& dir, const std::string& name,
                                    const std::string& folder, const FrameShape& shape = {});

// Writes the sprite as a ".spr" file under the folder and loads it through the cache.
std::unique_ptr<Sprite> LoadSprite(const test::ScratchDir& dir, const writers::SprSprite& sprite,
                                   ImageCache& cache);

// The skin: "GXT/Data/GXT.gan" with the given sprites. DefaultSkin holds a test frame under
// every frame name the controls look up ("DIALOG_001", "BUTTON_001_N", ...).
void WriteGuiSkin(const test::ScratchDir& dir, const writers::GanCollection& skin);
writers::GanCollection DefaultSkin(const test::ScratchDir& dir, const FrameShape& shape = {});

// Enters a scratch folder, writes the fonts and DefaultSkin there and runs InitGui; at the end
// ShutdownGui, and the fonts are emptied so that no other test draws with them.
class GuiDataScope {
public:
    explicit GuiDataScope(const writers::FontSpec& font = BlockFont(),
                          const std::string& name = "guidata");
    ~GuiDataScope();
    GuiDataScope(const GuiDataScope&) = delete;
    GuiDataScope& operator=(const GuiDataScope&) = delete;

    // Writes another skin (its pictures written into Dir() by the caller) and loads it.
    void LoadSkin(const writers::GanCollection& skin);
    const test::ScratchDir& Dir() const { return m_Dir; }

private:
    test::ScratchDir m_Dir;
};

} // namespace guitest
