// The pictures of the menu scenes in the GUI's look (the frame styles of SkinStyles.h), shared by
// every front-end module: buttons with their captions in the three looks a sprite button shows,
// dialog panels with a title and texts, speech balloons, check boxes, and the invisible layout
// layers by which the scenes place their controls.
//
//     FrameSheet sheet("data\\Menu\\Buttons.tga");
//     const ButtonLooks play = AddButton(sheet, 214, 53, {"PLAY", 20, 3});
//     ... writers::SingleLayerAction("0", PlacedLayer(play.normal, 0, 0)) ...
//     LayoutPicture layout("data\\Menu\\Layout.bmp");      // one black picture, drawn as nothing
//     ... layout.Layer(172, 118, 214, 53) ...              // a layout layer at a place and size
//     layout.Declare(manifest);
#pragma once

#include "tools/datagen/core/Manifest.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/writers/SpriteWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace datagen::draw {

// The menus' faces: DejaVu Sans Bold for captions and titles, DejaVu Sans for text. Each call
// opens a face of its own (painters run on worker threads). Throws when the font is missing.
std::unique_ptr<FontFace> MenuFace(bool bBold = true);

// A line starting at x, its baseline at y, in an ink outline of the width (0: none) so that it
// reads on glass.
void OutlinedText(Canvas& c, FontFace& face, double size, double x, double y,
                  const std::string& text, Rgb colour, double outline = 2.5);
// The same line centred on cx (its start on a whole pixel).
void CentredText(Canvas& c, FontFace& face, double size, double cx, double y,
                 const std::string& text, Rgb colour, double outline = 2.5);

struct ButtonArt {
    std::string caption;
    double textSize = 14;
    // Pixels of the drop shadow below and left of the plate: the press shift of the main page's
    // buttons (-3, 3) moves the pressed plate onto it. 0 for buttons that shift by (1, 1).
    int shadow = 0;
};

// A button picture w x h (shadow included): the skin's button frame of the look with its caption
// (dark on the brass plate, sky with an ink outline on lit or sunk glass). Soft edges through the
// alpha plane (a ".tga" sheet).
void PaintButton(Canvas& c, int w, int h, ButtonLook look, const ButtonArt& art);

struct ButtonLooks {
    writers::SprPicture normal, highlight, pressed;
};
// The three looks of one button reserved in a sheet.
ButtonLooks AddButton(FrameSheet& sheet, int w, int h, const ButtonArt& art);
// Its three sprites, named name + the suffixes ("_NORMAL", "_OVER", "_CLICK", or the scene's
// own), each action "0" with the picture at (0, 0).
void AddButtonSprites(writers::GanCollection& gan, const ButtonLooks& looks,
                      const std::string& normal, const std::string& highlight,
                      const std::string& pressed);

// A line of text drawn on a panel: its baseline at (x, y), or centred on x when bCentred.
struct PanelText {
    std::string text;
    double x = 0, y = 0;
    double size = 13;
    bool bCentred = false;
    bool bBold = false;
    Rgb colour = palette::Foam;
};

// A dialog panel w x h: the skin's dialog frame, the title centred over a brass rule near the top,
// and the texts.
void PaintPanel(Canvas& c, int w, int h, const std::string& title,
                const std::vector<PanelText>& texts = {});

// A slate w x h of pale sea glass in a brass frame, shaded along its top as if set into the
// water, with its shadow down and right: the title's and the story's text panels.
void PaintSlate(Canvas& c, int w, int h);

// A speech balloon w x h of pale sea glass with an ink outline, its tail in the bottom-right
// corner (where the scene hangs it from the pointer), and the lines of text in it.
void PaintBalloon(Canvas& c, int w, int h, const std::vector<std::string>& lines);

// A check box s x s: the skin's pale field; ticked, the ink and teal check mark; pressed, lit by
// a teal glow.
void PaintCheckBox(Canvas& c, int s, bool bTicked, bool bPressed);

// One black picture (a packed 24-bit BMP, drawn keyed on black: nothing shows) whose parts are
// the invisible layout layers of a collection: each layer's bounds are a place and a size.
class LayoutPicture {
public:
    explicit LayoutPicture(std::string file, int width = 640, int height = 480);
    // A layer whose bounds at time 0 are (x, y, w, h); w and h at most the picture's size.
    writers::SprLayer Layer(float x, float y, int w, int h) const;
    void Declare(Manifest& manifest) const;

private:
    std::string m_File;
    int m_Width, m_Height;
};

} // namespace datagen::draw
