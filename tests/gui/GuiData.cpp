/*
 * Builds the fonts, frame sprites and skin the GUI needs as files in a scratch folder, then lets
 * the engine load them as it would its own. The colour tables feed both the picture writers and
 * the functions that give expected pixels, so a test compares the screen with the colour that was
 * written. Files are read back by relative path, so the scratch folder has to be the working
 * folder first; GuiDataScope enters it before it writes or loads anything.
 */
#include "tests/gui/GuiData.h"

#include "engine/core/Color.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "tests/support/MemoryStream.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/writers/TgaWriter.h"

#include <filesystem>

namespace guitest {

const writers::Rgba kFontColours[4] = {
    {8, 4, 8, 255},       // black: the key is exact black, so the glyphs are one step above it
    {255, 255, 255, 255}, // white
    {248, 0, 0, 255},     // red
    {96, 200, 248, 255},  // sky
};

// The index is not checked and must be 0 to 3. Going through Color gives a test the same kind of
// 16-bit value it reads from the back buffer.
uint16_t FontPixel(int font) {
    const writers::Rgba c = kFontColours[font];
    return Color(c.r, c.g, c.b).ToRGB565();
}

writers::FontSpec ReadableFont(int pixels) {
    namespace draw = datagen::draw;
    const std::string file = draw::FindFontFile("DejaVuSans.ttf");
    if (file.empty()) return test::BlockFont();
    draw::FontFace face(file);
    face.SetPixelSize(pixels);
    const draw::FontMetrics m = face.Metrics();
    writers::FontSpec spec;
    spec.name = "Readable";
    // The line height comes from the font's metrics, not from the pixel size asked for: an ascent
    // of 12 and a descent of 3 give 15.
    spec.lineHeight = m.ascent + m.descent;
    // Covers the 95 printable ASCII codes, 0x20 to 0x7E; the remaining glyphs keep the defaults of
    // FontSpec.
    for (int c = 0x20; c < 0x7F; ++c) {
        const draw::Glyph cell = draw::Cell(
            face.TwoColour(draw::CharOfCode(static_cast<uint8_t>(c))), m.ascent, spec.lineHeight);
        writers::FontGlyph& g = spec.glyphs[static_cast<size_t>(c)];
        g.width = cell.width;
        g.height = cell.height;
        g.pixels = cell.pixels;
    }
    return spec;
}

void WriteGuiFonts(const test::ScratchDir& dir, const writers::FontSpec& spec) {
    // The order must follow kFontColours, because one index picks both the file name and the
    // colour.
    static const char* const kPictures[4] = {"NewFont_Black.gif", "NewFont_White.gif",
                                             "NewFont_Red.gif", "NewFont_Sky.gif"};
    // The font is packed once, so the single metrics file fits all four pictures, which differ
    // only in colour.
    const writers::QvfFont font = writers::PackFont(spec);
    const writers::Bytes qvf = writers::WriteQvf(font, writers::QvfForm::SeparatePicture);
    dir.Write("GXT/Data/NewFont.qvf", std::string(qvf.begin(), qvf.end()));
    for (int i = 0; i < 4; ++i) {
        const writers::Bytes gif = writers::WriteFontGif(font, kFontColours[i]);
        dir.Write(std::string("GXT/Data/") + kPictures[i], std::string(gif.begin(), gif.end()));
    }
}

// Red and blue are multiples of 8 and green of 4, so the reduction to 5, 6 and 5 bits loses
// nothing and the nine colours stay distinct.
const writers::Rgba kPieceColours[9] = {
    {248, 0, 0, 255},   {0, 252, 0, 255},   {0, 0, 248, 255},
    {248, 252, 0, 255}, {248, 0, 248, 255}, {0, 252, 248, 255},
    {128, 64, 0, 255},  {0, 128, 64, 255},  {64, 64, 128, 255},
};

uint16_t PiecePixel(int piece) {
    const writers::Rgba c = kPieceColours[piece];
    return Color(c.r, c.g, c.b).ToRGB565();
}

void WritePicture(const test::ScratchDir& dir, const std::string& gamePath,
                  const writers::RgbaImage& image, int bpp) {
    std::string path = gamePath;
    // Only the path used for writing gets forward slashes, "GXT\Data\X.tga" becoming
    // "GXT/Data/X.tga"; sprite records keep the backslashes.
    for (char& c : path)
        if (c == '\\') c = '/';
    writers::TgaOptions options;
    options.bpp = bpp;
    const writers::Bytes bytes = writers::WriteTga(image, options);
    dir.Write(path, std::string(bytes.begin(), bytes.end()));
}

writers::RgbaImage Solid(int w, int h, writers::Rgba colour) {
    return writers::RgbaImage(w, h, colour);
}

writers::SprPicture WholePicture(const std::string& gamePath, int w, int h) {
    writers::SprPicture p;
    p.file = gamePath;
    p.keyColor = 0;
    p.keyFlag = 1;
    // The right and bottom edges are inclusive, so a picture 8 wide has a rectangle from 0 to 7.
    p.rect = writers::SprRect{0, 0, w - 1, h - 1};
    return p;
}

writers::SprSprite WriteFrameSprite(const test::ScratchDir& dir, const std::string& name,
                                    const std::string& folder, const FrameShape& shape) {
    const int c = shape.corner;
    struct Piece {
        const char* file;
        int w, h;
        float ox, oy;
    };
    // The order fixes each piece's action number and its colour in kPieceColours. With the default
    // shape, TL is 8 x 8 at (-8, -8), L is 8 x 4 at (-8, 0) and T is 4 x 8 at (0, -8).
    const Piece pieces[9] = {
        {"TL", c, c, float(-c), float(-c)},
        {"TR", c, c, 0, float(-c)},
        {"BL", c, c, float(-c), 0},
        {"BR", c, c, 0, 0},
        {"L", c, shape.edge, float(-c), 0},
        {"T", shape.edge, c, 0, float(-c)},
        {"R", c, shape.edge, 0, 0},
        {"B", shape.edge, c, 0, 0},
        {"C", shape.centre, shape.centre, 0, 0},
    };
    writers::SprSprite sprite;
    sprite.name = name;
    for (int i = 0; i < 9; ++i) {
        const Piece& p = pieces[i];
        // The same path goes to the picture writer and into the sprite record, which is how the
        // loaded sprite finds its picture.
        const std::string file = folder + "\\" + name + "_" + p.file + ".tga";
        WritePicture(dir, file, Solid(p.w, p.h, kPieceColours[i]));
        writers::SprLayer layer = writers::StillLayer(WholePicture(file, p.w, p.h));
        writers::SetOffsets(layer, {{p.ox, p.oy}}, {0.0f}, false, false);
        // Each piece becomes an action of its own, named "0" to "8", with one still layer.
        sprite.actions.push_back(writers::SingleLayerAction(std::to_string(i), layer));
    }
    return sprite;
}

// The file is written under dir but loaded by a relative path, so dir must already be the working
// folder. Pictures named in the sprite have to be written beforehand, and the cache is set before
// the load that needs it.
std::unique_ptr<Sprite> LoadSprite(const test::ScratchDir& dir, const writers::SprSprite& sprite,
                                   ImageCache& cache) {
    const writers::Bytes spr = writers::WriteSpr(sprite);
    const std::string file = "sprites/" + sprite.name + ".spr";
    dir.Write(file, std::string(spr.begin(), spr.end()));
    auto loaded = std::make_unique<Sprite>();
    loaded->SetImageCache(&cache);
    loaded->LoadFromFile(String(file.c_str()));
    return loaded;
}

void WriteGuiSkin(const test::ScratchDir& dir, const writers::GanCollection& skin) {
    const writers::Bytes gan = writers::WriteGan(skin);
    dir.Write("GXT/Data/GXT.gan", std::string(gan.begin(), gan.end()));
}

// Writes the pictures at once, nine for each of the 12 names, 108 in all, but only returns the
// collection; WriteGuiSkin has to store it before InitGui can find it.
writers::GanCollection DefaultSkin(const test::ScratchDir& dir, const FrameShape& shape) {
    static const char* const kFrames[] = {
        "DIALOG_001",     "BUTTON_001_N",   "BUTTON_001_H",   "BUTTON_001_P",
        "CHECKBOX_001_N", "CHECKBOX_001_D", "EDIT_001_N",     "EDIT_001_D",
        "LIST_001_N",     "LIST_001_D",     "SLIDEBAR_001_N", "SLIDEBAR_001_D",
    };
    writers::GanCollection skin;
    for (const char* name : kFrames)
        skin.sprites.push_back(WriteFrameSprite(dir, name, "GXT\\Data\\Skin", shape));
    return skin;
}

GuiDataScope::GuiDataScope(const writers::FontSpec& font, const std::string& name) : m_Dir(name) {
    m_Dir.Enter();
    WriteGuiFonts(m_Dir, font);
    WriteGuiSkin(m_Dir, DefaultSkin(m_Dir));
    InitGui();
}

// Overwrites the skin file and runs InitGui again; the font files written by the constructor are
// still in the folder.
void GuiDataScope::LoadSkin(const writers::GanCollection& skin) {
    WriteGuiSkin(m_Dir, skin);
    InitGui();
}

GuiDataScope::~GuiDataScope() {
    ShutdownGui();
    for (int i = 0; i < kGuiFontCount; ++i) {
        // The braces matter: with parentheses this line would declare a function. Each font gets a
        // fresh empty stream.
        test::MemoryIn empty{std::string()};
        GetGuiFont(i)->LoadFromStream(empty); // releases the picture: the font draws nothing
    }
}

} // namespace guitest
