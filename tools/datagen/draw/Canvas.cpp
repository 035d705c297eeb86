/*
 * Draws shapes, pictures and text straight into an Image's pixels through Cairo. Shape calls add
 * to one current path held by the Cairo context, and Fill, Stroke or Clip then uses it up unless
 * told to keep it. Text takes two routes: Text paints rendered glyph coverage at whole pixels,
 * while TextPath turns FreeType outlines into path pieces that can be filled or stroked like other
 * shapes. Transformation, clip and operator persist in the context until changed or restored.
 */
#include "tools/datagen/draw/Canvas.h"

#include "tools/datagen/draw/Glyphs.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace datagen::draw {

namespace {

double Unit(std::uint8_t v) {
    return v / 255.0;
}

// Makes the paint the context's source. The paint's own alpha counts for solid colour alone;
// gradients take theirs from the stops. Gradient coordinates are read under the transformation in
// force at this call.
void Apply(cairo_t* cr, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        cairo_set_source_rgba(cr, Unit(paint.colour.r), Unit(paint.colour.g), Unit(paint.colour.b),
                              paint.alpha);
        return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
            : cairo_pattern_create_radial(paint.x0, paint.y0, paint.r0, paint.x1, paint.y1,
                                          paint.r1);
    for (const Stop& s : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.at, Unit(s.colour.r), Unit(s.colour.g),
                                          Unit(s.colour.b), s.alpha);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so ours is dropped here to avoid a leak.
    cairo_pattern_destroy(pattern);
}

} // namespace

Paint Paint::Solid(Rgb c, double alpha) {
    Paint p;
    p.colour = c;
    p.alpha = alpha;
    return p;
}

Paint Paint::Linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(double cx, double cy, double r0, double r1, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    // Both circles share one centre, so the colour changes evenly outward from r0 to r1.
    p.x0 = p.x1 = cx, p.y0 = p.y1 = cy, p.r0 = r0, p.r1 = r1;
    p.stops = std::move(stops);
    return p;
}

Canvas::Canvas(Image& image) : m_Image(image) {
    // The surface works on the image's own memory, so no copying back is needed, but the image
    // must keep its buffer while the canvas lives.
    m_Surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Data()),
                                                    CAIRO_FORMAT_ARGB32, image.Width(),
                                                    image.Height(), image.Stride());
    m_Cr = cairo_create(m_Surface);
    // Cairo reports failure through a status rather than a null pointer, and a context made on a
    // failed surface carries that error, so one test covers both. The destructor does not run when
    // a constructor throws, hence the cleanup here.
    if (cairo_status(m_Cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(m_Cr);
        cairo_surface_destroy(m_Surface);
        throw std::runtime_error("cannot draw into a picture of this size");
    }
}

Canvas::~Canvas() {
    cairo_destroy(m_Cr);
    cairo_surface_flush(m_Surface);
    cairo_surface_destroy(m_Surface);
}

void Canvas::SetAntialias(bool bOn) {
    cairo_set_antialias(m_Cr, bOn ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void Canvas::Clear() {
    // The saved state brings the former operator back afterwards. The paint still obeys the
    // current clip, so under one only that region is cleared.
    cairo_save(m_Cr);
    cairo_set_operator(m_Cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(m_Cr);
    cairo_restore(m_Cr);
}

void Canvas::Rect(double x, double y, double w, double h) {
    cairo_rectangle(m_Cr, x, y, w, h);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 20 by 10 box asked for radius 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new piece, Cairo would draw a line from the previous current point to the first
    // arc. The straight sides come from that same joining between the four arcs.
    cairo_new_sub_path(m_Cr);
    cairo_arc(m_Cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_Cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_Cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_Cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_Cr);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale would put the Cairo context into a lasting error state, and later drawing would
    // do nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(m_Cr);
    cairo_translate(m_Cr, cx, cy);
    cairo_scale(m_Cr, rx, ry);
    cairo_new_sub_path(m_Cr);
    cairo_arc(m_Cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(m_Cr);
    // The path is not part of the saved state, so the ellipse survives while the scaling goes. A
    // later stroke therefore has the same width all round.
    cairo_restore(m_Cr);
}

void Canvas::Polygon(const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    Polyline(points);
    cairo_close_path(m_Cr);
}

void Canvas::NewPath() {
    cairo_new_path(m_Cr);
}

void Canvas::MoveTo(double x, double y) {
    cairo_move_to(m_Cr, x, y);
}

void Canvas::LineTo(double x, double y) {
    cairo_line_to(m_Cr, x, y);
}

void Canvas::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(m_Cr, x1, y1, x2, y2, x3, y3);
}

void Canvas::Arc(double cx, double cy, double radius, double fromAngle, double toAngle) {
    // Joins the arc to the current point with a straight line if there is one; call NewPath or
    // MoveTo first to avoid that.
    cairo_arc(m_Cr, cx, cy, radius, fromAngle, toAngle);
}

void Canvas::ClosePath() {
    cairo_close_path(m_Cr);
}

void Canvas::Polyline(const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    cairo_move_to(m_Cr, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(m_Cr, points[i].first, points[i].second);
}

void Canvas::Fill(const Paint& paint, bool bKeep) {
    Apply(m_Cr, paint);
    bKeep ? cairo_fill_preserve(m_Cr) : cairo_fill(m_Cr);
}

void Canvas::Stroke(const Paint& paint, double width, bool bKeep) {
    Apply(m_Cr, paint);
    // The width is measured under the transformation in force now, so an active Scale thickens or
    // thins the line.
    cairo_set_line_width(m_Cr, width);
    cairo_set_line_join(m_Cr, CAIRO_LINE_JOIN_ROUND);
    bKeep ? cairo_stroke_preserve(m_Cr) : cairo_stroke(m_Cr);
}

void Canvas::SetRoundCaps(bool bRound) {
    cairo_set_line_cap(m_Cr, bRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void Canvas::Clip() {
    // Cairo intersects the new clip with the old one, so repeated calls can only narrow the
    // region.
    cairo_clip(m_Cr);
}

void Canvas::SetAdditive(bool bAdd) {
    cairo_set_operator(m_Cr, bAdd ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
}

void Canvas::Draw(const Image& image, double x, double y, double alpha) {
    // Cairo only reads the pixels; the surface is made over a copy-free view of them.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.Data())),
        CAIRO_FORMAT_ARGB32, image.Width(), image.Height(), image.Stride());
    // Outside the picture this source is transparent, so painting the whole clip region changes
    // nothing there while the operator is over or add.
    cairo_set_source_surface(m_Cr, surface, x, y);
    cairo_paint_with_alpha(m_Cr, alpha);
    cairo_surface_destroy(surface);
}

void Canvas::FillLit(Rgb base, double x, double y, double w, double h, double outlineWidth) {
    // The first fill keeps the path so that the outline can follow the same shape. With no outline
    // NewPath drops it, or it would become part of the next shape.
    Fill(Paint::Linear(x, y, x + w * 0.5, y + h,
                       {{0.0, Light(base, 0.45f)}, {0.45, base}, {1.0, Shade(base, 0.45f)}}),
         true);
    if (outlineWidth > 0)
        Stroke(Paint::Solid(palette::Outline), outlineWidth);
    else
        NewPath();
}

void Canvas::Glow(double cx, double cy, double radius, Rgb colour, double alpha) {
    // Discards any unfinished path, which would otherwise be filled with the glow too.
    NewPath();
    Ellipse(cx, cy, radius, radius);
    // Alpha falls faster near the centre: 0.8 there becomes 0.36 at 40% of the radius, then runs
    // down to 0 at the edge.
    Fill(Paint::Radial(cx, cy, 0, radius,
                       {{0.0, colour, alpha}, {0.4, colour, alpha * 0.45}, {1.0, colour, 0.0}}));
}

void Canvas::Text(FontFace& face, double pixelSize, double x, double y, std::string_view text,
                  const Paint& paint) {
    // Each glyph's grey coverage becomes a mask through which the paint is applied, so text
    // takes gradients like any shape.
    face.SetPixelSize(static_cast<int>(std::lround(pixelSize)));
    double pen = x;
    for (unsigned char code : text) {
        const Glyph g = face.Grey(CharOfCode(code));
        if (g.width > 0 && g.height > 0) {
            // Cairo asks for padded rows, so a glyph 5 wide takes 8 bytes a row and the coverage
            // must be copied row by row.
            const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, g.width);
            std::vector<unsigned char> mask(static_cast<std::size_t>(stride) * g.height, 0);
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col)
                    mask[static_cast<std::size_t>(row) * stride + col] = g.At(col, row);
            cairo_surface_t* surface = cairo_image_surface_create_for_data(
                mask.data(), CAIRO_FORMAT_A8, g.width, g.height, stride);
            Apply(m_Cr, paint);
            // Whole-pixel positions keep the coverage from being resampled and blurred when no
            // transformation is set. The pen itself stays unrounded.
            cairo_mask_surface(m_Cr, surface, std::round(pen) + g.left, std::round(y) - g.top);
            cairo_surface_destroy(surface);
        }
        // Advances for glyphs without ink too, which is how spaces take up room.
        pen += g.advance;
    }
}

namespace {

// FreeType outline points (26.6 fixed point, y up) into Cairo path calls at a pen position.
struct OutlineSink {
    cairo_t* cr;
    double x, y;
    // The last point reached: FreeType's curve callbacks omit the start point, which the conic
    // conversion needs.
    double lastX = 0, lastY = 0;
    double X(const FT_Vector* v) const { return x + static_cast<double>(v->x) / 64.0; }
    double Y(const FT_Vector* v) const { return y - static_cast<double>(v->y) / 64.0; }
};

int OutlineMoveTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    // FreeType contours are closed by implication, so the previous one is closed before the next
    // begins; otherwise a stroke would leave a gap.
    cairo_close_path(s->cr);
    cairo_move_to(s->cr, s->X(to), s->Y(to));
    s->lastX = s->X(to), s->lastY = s->Y(to);
    // Zero tells FreeType to go on; another value would stop the decomposition.
    return 0;
}
int OutlineLineTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    cairo_line_to(s->cr, s->X(to), s->Y(to));
    s->lastX = s->X(to), s->lastY = s->Y(to);
    return 0;
}
int OutlineConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    // The quadratic curve as a cubic: control points two thirds of the way to the control.
    const double cx = s->X(control), cy = s->Y(control), tx = s->X(to), ty = s->Y(to);
    // On one axis, start 0, control 3 and end 6 give cubic controls at 2 and 4.
    cairo_curve_to(s->cr, s->lastX + 2.0 / 3.0 * (cx - s->lastX),
                   s->lastY + 2.0 / 3.0 * (cy - s->lastY), tx + 2.0 / 3.0 * (cx - tx),
                   ty + 2.0 / 3.0 * (cy - ty), tx, ty);
    s->lastX = tx, s->lastY = ty;
    return 0;
}
int OutlineCubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    cairo_curve_to(s->cr, s->X(c1), s->Y(c1), s->X(c2), s->Y(c2), s->X(to), s->Y(to));
    s->lastX = s->X(to), s->lastY = s->Y(to);
    return 0;
}

// Walks the text's glyph outlines at the size; `add` receives each outline and its pen.
template <typename Add>
double WalkOutlines(FontFace& face, double pixelSize, std::string_view text, double tracking,
                    Add&& add) {
    FT_Face ft = face.Raw();
    // The size is in 1/64 points, and at 72 dpi a point is a pixel, so 12.5 becomes 800. It stays
    // set on the face after the call.
    FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
    double pen = 0.0;
    for (unsigned char code : text) {
        // Without hinting, outlines and advances scale smoothly with the size. A glyph that fails
        // to load adds neither advance nor tracking.
        if (FT_Load_Char(ft, CharOfCode(code), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
            continue;
        if (ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) add(ft->glyph->outline, pen);
        pen += static_cast<double>(ft->glyph->advance.x) / 64.0 + tracking;
    }
    // Tracking belongs between glyphs, so the last one is taken off: three advances of 10 with
    // tracking 2 give 34.
    return text.empty() ? 0.0 : pen - tracking;
}

} // namespace

double Canvas::TextPath(FontFace& face, double pixelSize, double x, double y, std::string_view text,
                        double tracking) {
    static const FT_Outline_Funcs kFuncs = {
        &OutlineMoveTo, &OutlineLineTo, &OutlineConicTo, &OutlineCubicTo, 0, 0};
    // The outline lives in the face's single glyph slot, which the next load overwrites, so it is
    // turned into path calls within the callback.
    return WalkOutlines(face, pixelSize, text, tracking, [&](FT_Outline& outline, double pen) {
        OutlineSink sink{m_Cr, x + pen, y};
        FT_Outline_Decompose(&outline, &kFuncs, &sink);
        // Closes the glyph's last contour, which no further move-to would do.
        cairo_close_path(m_Cr);
    });
}

double Canvas::TextAdvance(FontFace& face, double pixelSize, std::string_view text,
                           double tracking) {
    // Uses the same walk as TextPath, so text centred by this measure fits exactly. It also
    // changes the face's size.
    return WalkOutlines(face, pixelSize, text, tracking, [](FT_Outline&, double) {});
}

void Canvas::Save() {
    // Each Save needs its Restore. Operator, antialiasing and line caps are saved along with
    // transformation and clip, but the path is not.
    cairo_save(m_Cr);
}
void Canvas::Restore() {
    cairo_restore(m_Cr);
}
void Canvas::Translate(double x, double y) {
    // Points already in the path stay where they are; transformations affect points added later.
    // Each one applies inside those before it, so Translate then Rotate turns about the new
    // origin.
    cairo_translate(m_Cr, x, y);
}
void Canvas::Rotate(double radians) {
    cairo_rotate(m_Cr, radians);
}
void Canvas::Scale(double sx, double sy) {
    // Neither factor may be 0, which Cairo treats as an error that sticks to the context.
    cairo_scale(m_Cr, sx, sy);
}

} // namespace datagen::draw
