// Columns of bubbles rising through a still scene: one strip of bubbles per column in one alpha
// picture, each strip's pattern repeating every `rise` rows, so that a layer moving the strip up
// by that much per period loops without a jump. Bubbles fade toward the surface.
#pragma once

#include "tools/datagen/draw/Image.h"
#include "tools/writers/SpriteWriter.h"

#include <string>
#include <vector>

namespace datagen::draw {

struct BubbleColumn {
    float x;    // left edge of the strip on the screen
    float sway; // pixels of side-to-side drift over a period
};

struct BubbleColumns {
    std::string seed; // names the bubbles' random draws
    std::vector<BubbleColumn> columns;
    float period = 1.25f; // seconds of one rise
    int rise = 80;        // rows a bubble rises in a period: the pattern's repeat
    int height = 480;     // rows of water the strips cover
    int stripWidth = 16;
};

// The strips side by side: stripWidth x columns wide, height + rise tall.
Image PaintBubbleStrips(const BubbleColumns& b);
// One looping layer per column from the strips' picture file (32-bit, with its alpha plane).
std::vector<writers::SprLayer> BubbleLayers(const BubbleColumns& b, const std::string& file);

} // namespace datagen::draw
