// The draw interface of play objects: the render layer they are collected on each frame and the
// blend mode they are drawn with.
#pragma once

#include "engine/gfx/GC.h"

class Gf2D;

class IRender {
public:
    virtual ~IRender() = default;
    virtual int Render(Gf2D& gf) = 0;

    int m_nLayer = 0;
    int m_nBlendMode = GC_BLEND_NORMAL;
};
