// The drawable objects of one frame, collected by render layer so that the play scene can draw
// them back to front between its background layers. Each layer keeps its objects in the order
// they were added; the lists keep their memory from frame to frame.
#pragma once

#include <vector>

class Gf2D;
class IRender;

class RenderLayers {
public:
    RenderLayers();
    virtual ~RenderLayers();
    RenderLayers(const RenderLayers&) = delete;
    RenderLayers& operator=(const RenderLayers&) = delete;

    // Appends n empty layers. 1.
    virtual int Create(int n);
    // Appends the object (not owned) to the layer its m_nLayer names. An object whose layer does
    // not exist is left out (logged once per collection). 1.
    int Add(IRender* object);
    // Empties every layer; the objects are not touched. 1.
    int Clear();
    // Each object of the layer in the order added, with its blend mode set first; blend mode 0
    // after the last. A layer that does not exist draws nothing. 1.
    int Render(Gf2D& gf, int layer);
    // Frees every layer.
    void Destroy();

    int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
    int GetObjectCount(int layer) const;

private:
    std::vector<std::vector<IRender*>> m_Layers;
    bool m_bBadLayerLogged = false;
};
