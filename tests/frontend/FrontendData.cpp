/*
 * Turns small in-memory descriptions of pictures, sprites and fonts into asset files in a test's
 * scratch directory. Building a layer already writes its TGA, while the sprite or action that
 * refers to it stays in memory until WriteSpr or WriteGan stores it. The sprite helpers all go
 * through SolidLayer, so the name passed in decides the picture's file, and a repeated name writes
 * that file again.
 */
#include "tests/frontend/FrontendData.h"

#include "engine/core/Color.h"
#include "tests/support/BlockFont.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/TgaWriter.h"

namespace fetest {

writers::SprLayer SolidLayer(const test::ScratchDir& dir, const std::string& name, int w, int h,
                             writers::Rgba colour, float x, float y) {
    writers::TgaOptions options;
    // 24 bits leave no room for alpha, so colour.a does not reach the file.
    options.bpp = 24;
    const writers::Bytes tga = writers::WriteTga(writers::RgbaImage(w, h, colour), options);
    dir.Write("pics/" + name + ".tga", std::string(tga.begin(), tga.end()));
    writers::SprPicture p;
    p.file = "pics\\" + name + ".tga";
    p.keyFlag = 0;
    writers::SprLayer layer = writers::StillLayer(p);
    writers::SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

writers::SprSprite SolidSprite(const test::ScratchDir& dir, const std::string& name, int w, int h,
                               writers::Rgba colour) {
    return {name, {writers::SingleLayerAction("0", SolidLayer(dir, name, w, h, colour))}};
}

writers::SprSprite TimedSprite(const test::ScratchDir& dir, const std::string& name,
                               const std::string& action, int w, int h, writers::Rgba colour,
                               float seconds) {
    writers::SprLayer layer = SolidLayer(dir, name, w, h, colour);
    // Two keys at the same point replace the single key at 0: with seconds = 0.25 they stand at 0
    // and 0.25, which gives the action its length without moving the picture.
    writers::SetOffsets(layer, {{0, 0}, {0, 0}}, {0.0f, seconds}, false, false);
    return {name, {writers::SingleLayerAction(action, layer)}};
}

writers::SprAction LayoutAction(const test::ScratchDir& dir, const std::string& name,
                                const std::vector<std::pair<int, int>>& at, int w, int h) {
    writers::SprAction action{name, {}};
    for (const auto& [x, y] : at)
        action.layers.push_back(SolidLayer(dir, "layout", w, h, {90, 90, 110, 255},
                                           static_cast<float>(x), static_cast<float>(y)));
    return action;
}

uint16_t Pixel(writers::Rgba colour) {
    // Uses the engine's own conversion, so expected values are reduced to 16 bits the way Color
    // does it; alpha plays no part.
    return Color(colour.r, colour.g, colour.b).ToRGB565();
}

void WriteSpr(const test::ScratchDir& dir, const std::string& path, const writers::SprSprite& s) {
    const writers::Bytes bytes = writers::WriteSpr(s);
    // Built from the iterator range, the string keeps zero bytes that a C string would end at.
    dir.Write(path, std::string(bytes.begin(), bytes.end()));
}

void WriteGan(const test::ScratchDir& dir, const std::string& path,
              const writers::GanCollection& gan) {
    const writers::Bytes bytes = writers::WriteGan(gan);
    dir.Write(path, std::string(bytes.begin(), bytes.end()));
}

void WriteBlockFont(const test::ScratchDir& dir, int cellWidth, int lineHeight,
                    const std::vector<std::string>& pictures) {
    std::vector<FontPicture> white;
    for (const std::string& p : pictures) white.push_back({p, writers::Rgba{255, 255, 255, 255}});
    WriteBlockFont(dir, "GXT/Data/NewFont.qvf", cellWidth, lineHeight, white);
}

void WriteBlockFont(const test::ScratchDir& dir, const std::string& qvfPath, int cellWidth,
                    int lineHeight, const std::vector<FontPicture>& pictures) {
    writers::FontSpec spec = test::BlockFont(cellWidth, lineHeight);
    // The description and every picture come from this one packed font, so the glyph cells in the
    // QVF match the GIFs.
    const writers::QvfFont font = writers::PackFont(spec);
    const writers::Bytes qvf = writers::WriteQvf(font, writers::QvfForm::SeparatePicture);
    dir.Write(qvfPath, std::string(qvf.begin(), qvf.end()));
    for (const FontPicture& p : pictures) {
        // Only the colour differs between pictures; with an empty list just the QVF is written.
        const writers::Bytes gif = writers::WriteFontGif(font, p.colour);
        dir.Write(p.path, std::string(gif.begin(), gif.end()));
    }
}

} // namespace fetest
