/*
 * Reads a stack of layers from a record and answers for the whole stack by asking each present
 * layer. The cache must be set before reading: each layer receives it ahead of its own record, and
 * the pictures below load their images while they are read. Drawing walks the stack backwards; the
 * hit test walks it forwards and stops at the first hit.
 */
#include "engine/sprite/SpriteAction.h"

#include "engine/sprite/SpriteLists.h"

#include <algorithm>

SpriteAction::SpriteAction() = default;
SpriteAction::~SpriteAction() = default;

void SpriteAction::Clear() {
    m_Layers.clear();
}

int SpriteAction::SetImageCache(ImageCache* cache) {
    return sprite::SetCacheOnce(m_pImageCache, cache, m_Layers);
}

int SpriteAction::ReadFromStream(InStream& in) {
    RecordReader r(in);
    return ReadFromStream(r);
}

int SpriteAction::ReadFromStream(RecordReader& in) {
    Clear(); // the cache stays
    return ReadSpriteObjArray(in);
}

int SpriteAction::ReadSpriteObjArray(RecordReader& in) {
    // Appends without clearing, so a direct call adds layers behind those already held;
    // ReadFromStream empties the list first.
    sprite::ReadObjectList(in, m_pImageCache, m_Layers);
    return 1;
}

SpriteObj* SpriteAction::GetLayer(int index) const {
    if (index < 0 || index >= GetLayerCount()) return nullptr;
    return m_Layers[static_cast<size_t>(index)].get();
}

int SpriteAction::Render(Gf2D& gf, const Vector2& position, float t) const {
    for (auto it = m_Layers.rbegin(); it != m_Layers.rend(); ++it)
        if (*it) (*it)->Render(gf, position, t);
    return 1;
}

int SpriteAction::GetBounds(Rect& r, float t) const {
    // Keeps the default rectangle out of the union: a single layer at (10, 10, 19, 19) would
    // otherwise be stretched to left 0 and top 0.
    bool any = false;
    Rect u;
    for (const auto& layer : m_Layers) {
        Rect b;
        if (!layer || !layer->GetBounds(b, t)) continue;
        if (!any) {
            u = b;
            any = true;
            continue;
        }
        u.left = std::min(u.left, b.left);
        u.top = std::min(u.top, b.top);
        u.right = std::max(u.right, b.right);
        u.bottom = std::max(u.bottom, b.bottom);
    }
    r = any ? u : Rect();
    return any ? 1 : 0;
}

int SpriteAction::HitTest(const Vector2& point, const Vector2& position, float t, int mode) const {
    // The order is the reverse of drawing, so where layers overlap the one drawn last takes the
    // hit.
    for (int i = 0; i < GetLayerCount(); ++i) {
        const SpriteObj* layer = m_Layers[static_cast<size_t>(i)].get();
        if (layer && layer->HitTest(point, position, t, mode)) return i;
    }
    return -1;
}

float SpriteAction::GetDuration() const {
    float d = 0.0f;
    for (const auto& layer : m_Layers)
        if (layer) d = std::max(d, layer->GetDuration());
    return d;
}
