/*
 * Collects pointers to drawable objects by layer and draws one layer at a time. Create must run
 * before Add, since an object whose layer does not exist is dropped. Clear empties the lists but
 * keeps the layers, while Destroy removes the layers too, so Create is needed again. The pointers
 * are not owned: an object must outlive its stay in the lists.
 */
#include "engine/object/RenderLayers.h"

#include "engine/core/Log.h"
#include "engine/gfx/Gf2D.h"
#include "engine/object/IRender.h"

RenderLayers::RenderLayers() = default;

RenderLayers::~RenderLayers() {
    Destroy();
}

int RenderLayers::Create(int n) {
    for (int i = 0; i < n; ++i) m_Layers.emplace_back();
    return 1;
}

int RenderLayers::Add(IRender* object) {
    if (!object) return 1;
    const int layer = object->m_nLayer;
    if (layer < 0 || layer >= GetLayerCount()) {
        if (!m_bBadLayerLogged)
            WriteLog("Error : object on render layer " + String(layer, 10) +
                     " left out in RenderLayers::Add");
        // Clear does not reset this, so a bad layer met every frame logs one line, not one per
        // frame.
        m_bBadLayerLogged = true;
        return 1;
    }
    m_Layers[static_cast<size_t>(layer)].push_back(object);
    return 1;
}

int RenderLayers::Clear() {
    for (auto& layer : m_Layers) layer.clear();
    return 1;
}

int RenderLayers::Render(Gf2D& gf, int layer) {
    if (layer < 0 || layer >= GetLayerCount()) return 1;
    for (IRender* object : m_Layers[static_cast<size_t>(layer)]) {
        gf.SetBlendMode(object->m_nBlendMode);
        object->Render(gf);
    }
    gf.SetBlendMode(GC_BLEND_NORMAL);
    return 1;
}

void RenderLayers::Destroy() {
    m_Layers.clear();
}

int RenderLayers::GetObjectCount(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0;
    return static_cast<int>(m_Layers[static_cast<size_t>(layer)].size());
}
