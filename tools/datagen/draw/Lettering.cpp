/*
 * Measures the text once, then builds it from back to front on that same left edge: halo, outline,
 * gradient, sheen.
 */
#include "tools/datagen/draw/Lettering.h"

namespace datagen::draw {

double Lettering(Canvas& c, FontFace& face, double size, double centreX, double base,
                 std::string_view text, const LetteringLook& look) {
    const double width = Canvas::TextAdvance(face, size, text, look.tracking);
    const double x = centreX - width / 2;
    if (look.haloAlpha > 0)
        for (const auto& [w, a] : {std::pair{size * 0.3, 0.5}, {size * 0.18, 0.8}}) {
            c.NewPath();
            c.TextPath(face, size, x, base, text, look.tracking);
            c.Stroke(Paint::Solid(look.halo, look.haloAlpha * a), w);
        }
    c.NewPath();
    c.TextPath(face, size, x, base, text, look.tracking);
    // Stroked before the fill, which then covers the inner half: an outline of 6 shows about 3
    // pixels outside the letters.
    c.Stroke(Paint::Solid(palette::Outline), look.outline, true);
    const double top = base - size * 0.75;
    c.Fill(Paint::Linear(0, top, 0, base,
                         {{0.0, look.light},
                          {0.45, look.base},
                          {0.55, look.deep},
                          {1.0, Mix(look.deep, look.base, 0.5f)}}),
           true);
    c.Save();
    // The letter path kept by the fill becomes the clip, so the sheen's plain rectangle only
    // touches the letters.
    c.Clip();
    c.NewPath();
    c.Rect(x - 4, top - 4, width + 8, size * 0.36);
    c.Fill(Paint::Solid(palette::Foam, 0.25));
    c.Restore();
    return width;
}

} // namespace datagen::draw
