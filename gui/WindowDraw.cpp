/*
 * Brackets a window's drawing between a saved and a restored device state.
 */
#include "gui/Window.h"

#include "engine/gfx/Gf2D.h"

int Window::BeginRender(Gf2D& gc) {
    gc.PushState();
    // The move comes first, so the clip limits below are in the window's own coordinates.
    gc.Translate(GetPos(), 1);
    gc.ClipLeft(0);
    gc.ClipRight(m_nWidth);
    gc.ClipTop(0);
    gc.ClipBottom(m_nHeight);
    return 1;
}

int Window::EndRender(Gf2D& gc) {
    gc.PopState();
    return 1;
}

int Window::Render(Gf2D&) {
    return 1;
}

int Window::Draw(Gf2D& gc) {
    if (!BeginRender(gc)) return 0;
    if (!Render(gc)) return 0;
    return EndRender(gc) ? 1 : 0;
}
