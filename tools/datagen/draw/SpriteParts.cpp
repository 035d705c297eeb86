#include "tools/datagen/draw/SpriteParts.h"

namespace datagen::draw {

writers::SprPicture PartPicture(const std::string& file, int x, int y, int w, int h, bool bKeyed) {
    writers::SprPicture p;
    p.file = file;
    p.keyColor = 0; // black, the key of every keyed picture
    p.keyFlag = bKeyed ? 1 : 0;
    p.rect = writers::SprRect{x, y, x + w - 1, y + h - 1};
    return p;
}

writers::SprPicture WholePicture(const std::string& file, int w, int h, bool bKeyed) {
    return PartPicture(file, 0, 0, w, h, bKeyed);
}

writers::SprLayer PlacedLayer(const writers::SprPicture& picture, float x, float y) {
    writers::SprLayer layer = writers::StillLayer(picture);
    writers::SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

} // namespace datagen::draw
