/*
 * Paints the bubble strips and builds the layers that scroll them. Both functions take the same
 * BubbleColumns, and column i of the picture is the part that layer i shows, so the picture and
 * the layers must come from the same values.
 */
#include "tools/datagen/draw/BubbleColumns.h"

#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/synth/Rng.h"

#include <algorithm>

namespace datagen::draw {

Image PaintBubbleStrips(const BubbleColumns& b) {
    const int count = static_cast<int>(b.columns.size());
    const int tall = b.height + b.rise;
    Image img(b.stripWidth * count, tall);
    Canvas c(img);
    for (int col = 0; col < count; ++col) {
        // Each column has its own seed, so adding one at the end leaves the earlier columns'
        // bubbles unchanged.
        synth::Rng rng(synth::SeedOf(b.seed, static_cast<std::uint64_t>(col)));
        const int bubbles = 3 + static_cast<int>(rng.Uniform() * 2);
        for (int k = 0; k < bubbles; ++k) {
            // At the default width of 16, centre plus radius reaches at most 8 + 3.5 + 3.6 = 15.1,
            // short of the next strip.
            const double bx = col * b.stripWidth + b.stripWidth / 2.0 + rng.Range(-3.5, 3.5);
            const double r = rng.Range(1.4f, 3.6f);
            const double phase = rng.Range(0.0f, static_cast<float>(b.rise));
            for (double by = phase; by < tall + r; by += b.rise) {
                // Fades by row: nothing down to row 40, half at row 170, full from row 300.
                const double fade = std::clamp((by - 40.0) / 260.0, 0.0, 1.0);
                if (fade <= 0) continue;
                Bubble(c, bx, by, r, fade);
            }
        }
    }
    return img;
}

std::vector<writers::SprLayer> BubbleLayers(const BubbleColumns& b, const std::string& file) {
    std::vector<writers::SprLayer> layers;
    const int tall = b.height + b.rise;
    for (size_t col = 0; col < b.columns.size(); ++col) {
        const BubbleColumn& k = b.columns[col];
        writers::SprLayer layer = writers::StillLayer(
            PartPicture(file, static_cast<int>(col) * b.stripWidth, 0, b.stripWidth, tall, false));
        const float p = b.period;
        const float rise = static_cast<float>(b.rise);
        // With a rise of 80 the strip stands at 0, -20, -40, -60 and -80 at the quarters of the
        // period, swaying right, back, left and back. It ends at its starting x, one pattern
        // repeat higher.
        writers::SetOffsets(layer,
                            {{k.x, 0},
                             {k.x + k.sway, -rise * 0.25f},
                             {k.x, -rise * 0.5f},
                             {k.x - k.sway, -rise * 0.75f},
                             {k.x, -rise}},
                            {0, p * 0.25f, p * 0.5f, p * 0.75f, p}, true, true);
        layers.push_back(layer);
    }
    return layers;
}

} // namespace datagen::draw
