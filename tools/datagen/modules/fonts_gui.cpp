// The GUI's fonts: one glyph description, "GXT\Data\NewFont.qvf", and a glyph picture per colour.
// The framework loads the black (shadows), white (hovered and selected text), red (disabled
// text) and sky (normal labels and lists) pictures as its fonts 0 to 3; the title and the ending
// draw with "NewFont_Red_2.gif", which they recolour, so its glyphs are pure white (recolouring
// finds only the glyph colour a font holds after loading). Every picture shares one layout.
#include "gui/GuiSkin.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BitmapFont.h"
#include "tools/datagen/draw/Palette.h"

namespace {

using datagen::FileKind;
using datagen::draw::Rgb;
namespace palette = datagen::draw::palette;

struct Picture {
    const char* path;
    Rgb glyph;
};

// The framework's four fonts, then the sheet the title and the ending recolour.
const Picture kPictures[] = {
    {kGuiFontPictures[GUIFONT_BLACK], palette::GlyphDark},
    {kGuiFontPictures[GUIFONT_WHITE], palette::GlyphWhite},
    {kGuiFontPictures[GUIFONT_RED], palette::GlyphRed},
    {kGuiFontPictures[GUIFONT_SKY], palette::GlyphSky},
    {"GXT\\Data\\NewFont_Red_2.gif", palette::GlyphWhite},
};

writers::QvfFont RenderGuiFont() {
    // FreeType's own two-colour rendering: at this size its hinting keeps every stroke whole.
    // Thai too, for the names players type.
    datagen::draw::BitmapFontStyle style{"DejaVuSans.ttf", 11, 12, datagen::draw::Raster::Mono};
    style.thai = datagen::draw::ThaiStyle{};
    return datagen::draw::RenderPackedFont("NewFont", style);
}

} // namespace

DATAGEN_MODULE(fonts_gui) {
    using writers::QvfFont;
    std::vector<datagen::MadeFile<QvfFont>> files{
        {kGuiFontFile, FileKind::Font, [](const QvfFont& font) {
             return writers::WriteQvf(font, writers::QvfForm::SeparatePicture);
         }}};
    for (const Picture& p : kPictures)
        files.push_back({p.path, FileKind::Picture, [glyph = p.glyph](const QvfFont& font) {
                             return writers::WriteFontGif(font, {glyph.r, glyph.g, glyph.b, 255});
                         }});
    manifest.AddTogether<QvfFont>(&RenderGuiFont, std::move(files));
}
