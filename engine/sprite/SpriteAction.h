// One action of a sprite (an explosion, a ship's idle loop, a button state): a stack of layers
// drawn together, layer 0 on top. Absent layers are kept as empty slots.
#pragma once

#include "engine/sprite/SpriteObj.h"

#include <memory>
#include <vector>

class SpriteAction {
public:
    SpriteAction();
    ~SpriteAction();
    SpriteAction(const SpriteAction&) = delete;
    SpriteAction& operator=(const SpriteAction&) = delete;

    // Reads an action record: the layer count and the layers. 1.
    int ReadFromStream(InStream& in);
    int ReadFromStream(RecordReader& in);
    // The layer list: a count, then a present flag and a layer record for each.
    int ReadSpriteObjArray(RecordReader& in);
    int SetImageCache(ImageCache* cache);
    ImageCache* GetImageCache() const { return m_pImageCache; }
    void Clear();

    // The layers from the last to the first, so that layer 0 ends on top. 1.
    int Render(Gf2D& gf, const Vector2& position, float t) const;
    // The union of the layers' bounds; (0, 0, 0, 0) and 0 when no layer gives any.
    int GetBounds(Rect& r, float t) const;
    // The index of the first layer, from layer 0 up, whose test hits; -1 when none does.
    int HitTest(const Vector2& point, const Vector2& position, float t, int mode) const;
    // The longest layer; 0 without layers.
    float GetDuration() const;

    // Null outside the list and for an absent layer.
    SpriteObj* GetLayer(int index) const;
    int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }

private:
    std::vector<std::unique_ptr<SpriteObj>> m_Layers;
    ImageCache* m_pImageCache = nullptr; // not owned
};
