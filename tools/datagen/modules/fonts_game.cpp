// The game's own fonts. "Font2.qvf" (the game font the shop writes with) and "Data\Font2.qvf"
// (the credits, which recolour it) carry their glyphs inside the file, in the file's two colours:
// black background, pure white glyphs. "Data\Font\FontCombo.qvf" is the play scene's: money
// texts and dialog figures in gold ("FontCombo.gif"), the survival time in white
// ("FontCombo_W.gif").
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

void MakeComboFont(datagen::JobOutput& out) {
    const writers::QvfFont font =
        datagen::draw::RenderPackedFont("FontCombo", {"DejaVuSans-Bold.ttf", 13, 15});
    out.Write("Data\\Font\\FontCombo.qvf",
              writers::WriteQvf(font, writers::QvfForm::SeparatePicture));
    const auto gold = palette::FireYellow;
    out.Write("Data\\Font\\FontCombo.gif",
              writers::WriteFontGif(font, {gold.r, gold.g, gold.b, 255}));
    out.Write("Data\\Font\\FontCombo_W.gif", writers::WriteFontGif(font, {255, 255, 255, 255}));
}

} // namespace

DATAGEN_MODULE(fonts_game) {
    manifest.AddFile("Font2.qvf", FileKind::Font, &GameFont);
    manifest.AddFile("Data\\Font2.qvf", FileKind::Font, &GameFont);
    manifest.AddJob({{"Data\\Font\\FontCombo.qvf", FileKind::Font},
                     {"Data\\Font\\FontCombo.gif", FileKind::Picture},
                     {"Data\\Font\\FontCombo_W.gif", FileKind::Picture}},
                    &MakeComboFont);
}
