// The GUI's fonts: one glyph description, "GXT\Data\NewFont.qvf", and a glyph picture per colour.
// The framework loads the black (shadows), white (hovered and selected text), red (disabled
// text) and sky (normal labels and lists) pictures as its fonts 0 to 3; the title and the ending
// draw with "NewFont_Red_2.gif", which they recolour, so its glyphs are pure white (recolouring
// finds only the glyph colour a font holds after loading). Every picture shares one layout.
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BitmapFont.h"
#include "tools/datagen/draw/Palette.h"

namespace {

using datagen::DeclaredFile;
using datagen::FileKind;
using datagen::draw::Rgb;
namespace palette = datagen::draw::palette;

struct Picture {
    const char* path;
    Rgb glyph;
};

constexpr Picture kPictures[] = {
    {"GXT\\Data\\NewFont_Black.gif", palette::GlyphDark},
    {"GXT\\Data\\NewFont_White.gif", palette::GlyphWhite},
    {"GXT\\Data\\NewFont_Red.gif", palette::GlyphRed},
    {"GXT\\Data\\NewFont_Sky.gif", palette::GlyphSky},
    {"GXT\\Data\\NewFont_Red_2.gif", palette::GlyphWhite},
};

constexpr const char* kDescription = "GXT\\Data\\NewFont.qvf";

void MakeGuiFonts(datagen::JobOutput& out) {
    // FreeType's own two-colour rendering: at this size its hinting keeps every stroke whole.
    // Thai too, for the names players type.
    datagen::draw::BitmapFontStyle style{"DejaVuSans.ttf", 11, 12, datagen::draw::Raster::Mono};
    style.thai = datagen::draw::ThaiStyle{};
    const writers::QvfFont font = datagen::draw::RenderPackedFont("NewFont", style);
    out.Write(kDescription, writers::WriteQvf(font, writers::QvfForm::SeparatePicture));
    for (const Picture& p : kPictures)
        out.Write(p.path, writers::WriteFontGif(font, {p.glyph.r, p.glyph.g, p.glyph.b, 255}));
}

} // namespace

DATAGEN_MODULE(fonts_gui) {
    std::vector<DeclaredFile> files{{kDescription, FileKind::Font}};
    for (const Picture& p : kPictures) files.push_back({p.path, FileKind::Picture});
    manifest.AddJob(std::move(files), &MakeGuiFonts);
}
