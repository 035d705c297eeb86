// Vector drawing into an Image with Cairo, in the art direction's terms: shapes filled with flat
// colour or gradients, lit from the upper left (light, base, shade), with ink-blue outlines and
// soft glows. Paths are built with the shape calls and used by the next Fill or Stroke.
#pragma once

#include "tools/datagen/draw/Image.h"
#include "tools/datagen/draw/Palette.h"

#include <memory>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace datagen::draw {

class FontFace;

struct Stop {
    double at; // 0 .. 1 along the gradient
    Rgb colour;
    double alpha = 1.0;
};

// What a fill or stroke paints with.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Rgb colour;
    double alpha = 1.0;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    std::vector<Stop> stops;

    static Paint Solid(Rgb c, double alpha = 1.0);
    static Paint Linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops);
    static Paint Radial(double cx, double cy, double r0, double r1, std::vector<Stop> stops);
};

class Canvas {
public:
    explicit Canvas(Image& image); // draws into the image, which must outlive the canvas
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Anti-aliased edges (the default) or hard pixel edges (GUI frames, pixel-exact pieces).
    void SetAntialias(bool bOn);
    void Clear(); // everything transparent

    // Paths (each call adds to the current path).
    void Rect(double x, double y, double w, double h);
    void RoundedRect(double x, double y, double w, double h, double radius);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Polygon(const std::vector<std::pair<double, double>>& points);
    void NewPath();
    // Path verbs for free shapes: a new open piece at (x, y), straight and cubic segments from
    // the current point, a circular arc (angles in radians, clockwise on the screen from +x),
    // and the closing segment back to the piece's start.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void Arc(double cx, double cy, double radius, double fromAngle, double toAngle);
    void ClosePath();
    // An open line through the points (strokes, wavy edges).
    void Polyline(const std::vector<std::pair<double, double>>& points);
    // The edge y = f(x) sampled every `step` pixels from x0 to x1 as an open line.
    template <typename F>
    void Graph(double x0, double x1, double step, F&& f) {
        MoveTo(x0, f(x0));
        for (double x = x0 + step; x < x1; x += step) LineTo(x, f(x));
        LineTo(x1, f(x1));
    }
    // The region from the baseline y = `bottom` up (or down) to the graph y = f(x), closed: hills,
    // sand dunes, the rippled surface.
    template <typename F>
    void Band(double x0, double x1, double step, double bottom, F&& f) {
        MoveTo(x0, bottom);
        for (double x = x0; x < x1; x += step) LineTo(x, f(x));
        LineTo(x1, f(x1));
        LineTo(x1, bottom);
        ClosePath();
    }

    // Fill or stroke the current path; bKeep leaves it for another fill or stroke. Strokes join
    // round; their ends are butt unless SetRoundCaps is on.
    void Fill(const Paint& paint, bool bKeep = false);
    void Stroke(const Paint& paint, double width, bool bKeep = false);
    void SetRoundCaps(bool bRound);
    // Limits later drawing to the current path (which it consumes) until the Restore matching
    // an earlier Save.
    void Clip();
    // How later fills and strokes combine with what is there: over (the default) or added
    // (light on light, for glows drawn onto one picture).
    void SetAdditive(bool bAdd);
    // Draws another picture with its top-left at (x, y) under the current transformation.
    void Draw(const Image& image, double x, double y, double alpha = 1.0);

    // The art direction's lighting: fills the current path with a gradient from `base` lit
    // (upper left) to `base` shaded (lower right) across the box, then outlines it.
    void FillLit(Rgb base, double x, double y, double w, double h, double outlineWidth = 1.0);
    // A soft round glow: colour at the centre fading to nothing at the radius.
    void Glow(double cx, double cy, double radius, Rgb colour, double alpha = 1.0);

    // Single-byte text in a face at a pixel size (which it sets on the face), the baseline
    // starting at (x, y).
    void Text(FontFace& face, double pixelSize, double x, double y, std::string_view text,
              const Paint& paint);

    // The outlines of single-byte text added to the current path, for filling and stroking like
    // any shape (titles with outlines and gradients); the baseline starts at (x, y) and every
    // advance grows by `tracking`. Returns the text's advance.
    double TextPath(FontFace& face, double pixelSize, double x, double y, std::string_view text,
                    double tracking = 0.0);
    // The advance TextPath would give, without drawing.
    static double TextAdvance(FontFace& face, double pixelSize, std::string_view text,
                              double tracking = 0.0);

    // Transformations for the next drawing; Save/Restore bracket them.
    void Save();
    void Restore();
    void Translate(double x, double y);
    void Rotate(double radians);
    void Scale(double sx, double sy);

    // The Cairo context, for the rare drawing the calls above do not cover; modules should not
    // need it.
    cairo_t* Raw() { return m_Cr; }

private:
    Image& m_Image;
    cairo_surface_t* m_Surface;
    cairo_t* m_Cr;
};

} // namespace datagen::draw
