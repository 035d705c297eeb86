/*
 * Builds small solid-colour sprites for the control tests and finds them again in a drawn frame. A
 * picture is written to the scratch folder, wrapped in a layer, gathered into a sprite's actions
 * and loaded through the image cache. The fixture's probes then turn a colour or font into its
 * back-buffer pixel and return the box it covers.
 */
#include "tests/gui/ControlData.h"

#include "engine/core/Color.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"

namespace guitest {

// Alpha is dropped, and colours that differ just in their lowest bits can give the same 16-bit
// pixel.
uint16_t PixelOf(writers::Rgba colour) {
    return Color(colour.r, colour.g, colour.b).ToRGB565();
}

writers::SprLayer SolidLayer(const test::ScratchDir& dir, const std::string& file, int w, int h,
                             writers::Rgba colour, float x, float y) {
    const std::string path = "Data\\" + file + ".tga";
    WritePicture(dir, path, Solid(w, h, colour));
    writers::SprPicture picture = WholePicture(path, w, h);
    picture.keyFlag = 0;
    writers::SprLayer layer = writers::StillLayer(picture);
    writers::SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

writers::SprSprite LayerSprite(const std::string& name,
                               const std::vector<writers::SprLayer>& action0,
                               const std::vector<writers::SprLayer>& moreActions) {
    writers::SprSprite sprite;
    sprite.name = name;
    writers::SprAction first;
    first.name = "0";
    for (const writers::SprLayer& layer : action0) first.layers.push_back(layer);
    sprite.actions.push_back(first);
    // Action 0 is already in place, so moreActions[0] gets the name "1".
    for (size_t i = 0; i < moreActions.size(); ++i)
        sprite.actions.push_back(writers::SingleLayerAction(std::to_string(i + 1), moreActions[i]));
    return sprite;
}

std::unique_ptr<Sprite> SolidSprite(const test::ScratchDir& dir, ImageCache& cache,
                                    const std::string& name, int w, int h, writers::Rgba colour,
                                    float x, float y) {
    // The name also serves as the picture's file name, so sprites sharing a folder need different
    // names.
    return LoadSprite(dir, LayerSprite(name, {SolidLayer(dir, name, w, h, colour, x, y)}), cache);
}

std::unique_ptr<Sprite> SpriteControlTest::Solid(const std::string& name, writers::Rgba colour,
                                                 int w, int h, float x) {
    return SolidSprite(data.Dir(), cache, name, w, h, colour, x);
}

Box SpriteControlTest::Of(writers::Rgba colour) {
    return BoxOf(gui.Graphics(), PixelOf(colour));
}

Box SpriteControlTest::Text(int font) {
    return BoxOf(gui.Graphics(), FontPixel(font));
}

} // namespace guitest
