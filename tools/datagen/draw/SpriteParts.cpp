/*
 * Builds picture records, then wraps them into layers, actions and sprites. Rectangles are stored
 * with inclusive right and bottom edges, and PartPicture and the two size functions must agree on
 * that. The centring and heading layers build on those sizes and on AnimatedLayer's keys.
 */
#include "tools/datagen/draw/SpriteParts.h"

namespace datagen::draw {

writers::SprPicture PartPicture(const std::string& file, int x, int y, int w, int h, bool bKeyed) {
    writers::SprPicture p;
    p.file = file;
    p.keyColor = 0; // black, the key of every keyed picture
    p.keyFlag = bKeyed ? 1 : 0;
    // The last column and row belong to the rectangle: x = 16 and w = 8 give right = 23, which
    // PictureWidth turns back into 8.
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

writers::SprSprite StillSprite(const std::string& name, const writers::SprPicture& picture, float x,
                               float y) {
    return {name, {writers::SingleLayerAction("0", PlacedLayer(picture, x, y))}};
}

int PictureWidth(const writers::SprPicture& picture) {
    return picture.rect ? picture.rect->right - picture.rect->left + 1 : 0;
}

int PictureHeight(const writers::SprPicture& picture) {
    return picture.rect ? picture.rect->bottom - picture.rect->top + 1 : 0;
}

writers::SprLayer CentredFrames(const std::vector<writers::SprPicture>& frames, float frameSeconds,
                                bool loop) {
    writers::SprLayer layer = writers::AnimatedLayer(frames, frameSeconds, loop);
    // Only the first frame is measured, so frames of other sizes share its top-left rather than
    // its centre. Halving in whole numbers keeps the offset on a pixel: width 33 gives -16. An
    // empty list has nothing to measure and gets no offset here.
    if (!frames.empty())
        writers::SetOffsets(layer,
                            {{-static_cast<float>(PictureWidth(frames[0]) / 2),
                              -static_cast<float>(PictureHeight(frames[0]) / 2)}},
                            {0.0f}, false, false);
    return layer;
}

writers::SprLayer HeadingFrames(const std::vector<writers::SprPicture>& turn, float duration,
                                bool bCentred) {
    // Divides by the number of pictures, not keys, because looping adds the closing key: 8
    // pictures over 3 s start 0.375 s apart, the last at 2.625, and the first returns at 3.
    const float step = turn.empty() ? 0.0f : duration / static_cast<float>(turn.size());
    writers::SprLayer layer =
        bCentred ? CentredFrames(turn, step, true) : writers::AnimatedLayer(turn, step, true);
    // The last key at exactly `duration`, whatever the rounding of n steps.
    if (!layer.pictureTimes.empty()) layer.pictureTimes.back() = duration;
    return layer;
}

writers::SprAction LayeredAction(const std::string& name, std::vector<writers::SprLayer> layers) {
    writers::SprAction action{name, {}};
    // The vector is the function's own copy, so its layers can be moved out; their order, and with
    // it what lies on top, is kept.
    for (writers::SprLayer& l : layers) action.layers.emplace_back(std::move(l));
    return action;
}

} // namespace datagen::draw
