// The game's own fonts. "Font2.qvf" (the game font the shop writes with) and "Data\Font2.qvf"
// (the credits, which recolour it) carry their glyphs inside the file, in the file's two colours:
// black background, pure white glyphs. "Data\Font\FontCombo.qvf" is the play scene's: money
// texts and dialog figures in gold ("FontCombo.gif"), the survival time in white
// ("FontCombo_W.gif").
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BitmapFont.h"
#include "tools/datagen/draw/Palette.h"

namespace {

using datagen::FileKind;
namespace palette = datagen::draw::palette;

datagen::Bytes GameFont() {
    datagen::draw::BitmapFontStyle style{"DejaVuSans.ttf", 12, 14, datagen::draw::Raster::Mono};
    style.thai = datagen::draw::ThaiStyle{};
    style.thai->pixelSize = 12;
    const writers::QvfFont font = datagen::draw::RenderPackedFont("Font2", style);
    return writers::WriteQvf(font, writers::QvfForm::RunsInFile);
}

} // namespace

DATAGEN_MODULE(fonts_game) {
    using writers::QvfFont;
    manifest.AddFile("Font2.qvf", FileKind::Font, &GameFont);
    manifest.AddFile("Data\\Font2.qvf", FileKind::Font, &GameFont);
    const auto gold = palette::FireYellow;
    manifest.AddTogether<QvfFont>(
        [] {
            return datagen::draw::RenderPackedFont("FontCombo", {"DejaVuSans-Bold.ttf", 13, 15});
        },
        {{kPlayFontFile, FileKind::Font,
          [](const QvfFont& font) {
              return writers::WriteQvf(font, writers::QvfForm::SeparatePicture);
          }},
         {kPlayFontPicture, FileKind::Picture,
          [gold](const QvfFont& font) {
              return writers::WriteFontGif(font, {gold.r, gold.g, gold.b, 255});
          }},
         {kPlayWhiteFontPicture, FileKind::Picture, [](const QvfFont& font) {
              return writers::WriteFontGif(font, {255, 255, 255, 255});
          }}});
}
