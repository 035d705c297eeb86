// The mission map's two fonts. The title ("Mission 1") is large and bold in deep navy with a
// white rim ("Mission_Text(70)_White.gif", drawn one pixel up-left and down-right of it); the
// place name below it is smaller, near-black with the same white rim. Sizes are chosen so that the
// map's fixed text positions centre the texts on the screen.
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BitmapFont.h"
#include "tools/datagen/draw/Palette.h"

namespace {

using datagen::DeclaredFile;
using datagen::FileKind;
using datagen::draw::Rgb;
namespace palette = datagen::draw::palette;

struct MapFont {
    const char* description;
    const char* name;
    int pixelSize, lineHeight;
    const char* picture;
    Rgb colour;
    const char* rim;
};

constexpr MapFont kFonts[] = {
    {"GXT\\Data\\Mission_Text.qvf", "Mission_Text", 30, 36, "GXT\\Data\\Mission_Text(70).gif",
     palette::PanelDark, "GXT\\Data\\Mission_Text(70)_White.gif"},
    {"GXT\\Data\\Mission_Text(35)_New.qvf", "Mission_Text(35)_New", 20, 24,
     "GXT\\Data\\Mission_Text(35)_New_Black.gif", palette::GlyphDark,
     "GXT\\Data\\Mission_Text(35)_New_White.gif"},
};

} // namespace

DATAGEN_MODULE(fonts_mission_map) {
    using writers::QvfFont;
    for (const MapFont& f : kFonts)
        manifest.AddTogether<QvfFont>(
            [&f] {
                return datagen::draw::RenderPackedFont(
                    f.name, {"DejaVuSans-Bold.ttf", f.pixelSize, f.lineHeight}, 512);
            },
            {{f.description, FileKind::Font,
              [](const QvfFont& font) {
                  return writers::WriteQvf(font, writers::QvfForm::SeparatePicture);
              }},
             {f.picture, FileKind::Picture,
              [&f](const QvfFont& font) {
                  return writers::WriteFontGif(font, {f.colour.r, f.colour.g, f.colour.b, 255});
              }},
             {f.rim, FileKind::Picture, [](const QvfFont& font) {
                  return writers::WriteFontGif(font, {255, 255, 255, 255});
              }}});
}
