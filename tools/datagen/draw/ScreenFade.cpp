/*
 * Builds an opaque one-colour bitmap and a one-layer sprite that lays it at the origin; both use
 * kW and kH, so picture and layer sizes stay equal.
 */
#include "tools/datagen/draw/ScreenFade.h"

#include "tools/datagen/draw/Palette.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"

namespace datagen::draw {

namespace {
constexpr int kW = 640, kH = 480;
}

Bytes ShadePicture() {
    const Rgb c = palette::NearBlack;
    return writers::PackBmp(writers::WriteBmp24(writers::RgbaImage(kW, kH, {c.r, c.g, c.b, 255})));
}

writers::SprSprite ScreenFade(const std::string& name, const std::string& shadeFile, float from,
                              float to, float seconds, const std::string& action) {
    writers::SprLayer shade = PlacedLayer(WholePicture(shadeFile, kW, kH, false), 0, 0);
    // The second key sits at `seconds`, so that must be above zero.
    writers::SetAlphas(shade, {from, to}, {0.0f, seconds}, false, true);
    return {name, {writers::SingleLayerAction(action, shade)}};
}

} // namespace datagen::draw
