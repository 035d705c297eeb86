/*
 * Merges one frame's mouse records into flags and a single screen point.
 */
#include "gui/MouseFrame.h"

#include "engine/input/Input.h"

MouseFrame ReadMouseFrame(const Input& input, const Vector2& vOrigin) {
    MouseFrame m;
    Point p;
    // The two arrays are paired by index, so reorder them only together.
    const MouseEvent* records[] = {&input.m_LButtonDown, &input.m_MouseMove, &input.m_LButtonUp};
    int* flags[] = {&m.press, &m.move, &m.release};
    for (int i = 0; i < 3; ++i) {
        if (!records[i]->flag) continue;
        *flags[i] = 1;
        p = records[i]->pos;
    }
    m.point = Vector2(static_cast<float>(p.x) + vOrigin.x, static_cast<float>(p.y) + vOrigin.y);
    return m;
}
