// Our own line routine on RGB565 memory: the pixels from (x1, y1) towards (x2, y2), the end
// point left out, each one cut to the w x h picture. Widths above 1 stamp a filled disc of that
// diameter at every step, which gives round ends.
#pragma once

#include <cstdint>

namespace gfx {

void DrawLine565(uint16_t* pixels, int w, int h, int x1, int y1, int x2, int y2, uint16_t color,
                 int width);

} // namespace gfx
