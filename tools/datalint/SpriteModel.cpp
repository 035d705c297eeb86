/*
 * Copies a loaded sprite or collection, getter by getter, into the writers' plain structs. The
 * work runs from the top down: a collection's sprites, a sprite's actions, an action's layers,
 * then a layer's pictures and keys. An entry that a getter reports as null becomes an empty
 * optional instead of being dropped, so the entries after it keep their indices.
 */
#include "tools/datalint/SpriteModel.h"

namespace datalint {
namespace {

writers::SprPicture ModelOf(const SpritePicture& p) {
    writers::SprPicture m;
    m.file = p.GetFileName().GetBuffer();
    m.keyColor = p.GetKeyColor().GetValue();
    m.keyFlag = static_cast<uint32_t>(p.GetKeyFlag());
    // A picture without a rectangle leaves m.rect at its default, which keeps it apart from one
    // whose rectangle is all zeros.
    if (const Rect* r = p.GetRect())
        m.rect = writers::SprRect{r->left, r->top, r->right, r->bottom};
    return m;
}

writers::SprLayer ModelOf(const SpriteObj& o) {
    writers::SprLayer m;
    m.name = o.GetName().GetBuffer();
    for (int i = 0; i < o.GetPictureCount(); ++i) {
        const SpritePicture* p = o.GetPicture(i);
        m.pictures.push_back(p ? std::optional(ModelOf(*p)) : std::nullopt);
    }
    // The times are taken as one list and not matched with the pictures, so lists of unequal
    // length are not evened out here.
    m.pictureTimes = o.GetPictureTimes();
    for (int i = 0; i < o.GetOffsetCount(); ++i) {
        const Vector2* k = o.GetOffsetKey(i);
        m.offsets.push_back(k ? std::optional(writers::SprOffset{k->x, k->y}) : std::nullopt);
    }
    m.offsetTimes = o.GetOffsetTimes();
    for (int i = 0; i < o.GetAlphaCount(); ++i) {
        const float* k = o.GetAlphaKey(i);
        m.alphas.push_back(k ? std::optional(*k) : std::nullopt);
    }
    m.alphaTimes = o.GetAlphaTimes();
    // The flags are reduced to true or false: a loaded 2 and a loaded 1 both become true.
    m.loopPictures = o.GetLoopPictures() != 0;
    m.loopOffsets = o.GetLoopOffsets() != 0;
    m.interpolateOffsets = o.GetInterpolateOffsets() != 0;
    m.loopAlpha = o.GetLoopAlpha() != 0;
    m.interpolateAlpha = o.GetInterpolateAlpha() != 0;
    return m;
}

} // namespace

writers::SprSprite ModelOf(const Sprite& sprite) {
    writers::SprSprite m;
    m.name = sprite.GetName().GetBuffer();
    for (int a = 0; a < sprite.GetActionCount(); ++a) {
        writers::SprAction action;
        action.name = sprite.GetActionName(a).GetBuffer();
        const SpriteAction* act = sprite.GetAction(a);
        for (int l = 0; l < act->GetLayerCount(); ++l) {
            const SpriteObj* o = act->GetLayer(l);
            action.layers.push_back(o ? std::optional(ModelOf(*o)) : std::nullopt);
        }
        m.actions.push_back(std::move(action));
    }
    return m;
}

writers::GanCollection ModelOf(const SpriteCollection& collection) {
    writers::GanCollection m;
    for (int i = 0; i < collection.GetSpriteCount(); ++i) {
        const Sprite* s = collection.GetSprite(i);
        m.sprites.push_back(s ? std::optional(ModelOf(*s)) : std::nullopt);
    }
    return m;
}

} // namespace datalint
