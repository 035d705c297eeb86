/*
 * Composes the interface's frame styles from the shared palette, each built afresh and returned by
 * value, so no state is kept between calls. In a ring's colour pair the first is the upper-left
 * side and the second the lower-right: light before dark makes a frame stand out, dark before
 * light makes it look sunk. ButtonStyle and CaptionColour must change together, because a
 * caption's colour has to read against the face of the same look.
 */
#include "tools/datagen/draw/SkinStyles.h"

namespace datagen::draw {

FrameStyle DialogStyle() {
    FrameStyle s;
    s.corner = 8;
    s.radius = 3.5;
    // The brass is split over two rings that share its middle tone, so the frame rounds off from
    // light to dark instead of showing one flat bevel.
    s.rings = {{palette::Outline, palette::Outline},
               {palette::BrassLight, palette::Brass},
               {palette::Brass, palette::BrassDark},
               {palette::PanelDark, palette::Outline}};
    s.face = palette::Panel;
    s.faceTop = Mix(palette::PanelLight, palette::SurfaceLight, 0.25f);
    s.faceBottom = Mix(palette::Panel, palette::PanelDark, 0.6f);
    return s;
}

FrameStyle ButtonStyle(ButtonLook look) {
    FrameStyle s;
    // Corner, radius and the number of rings are the same in all three looks, so a button keeps
    // its shape as its state changes and only the colours move.
    s.corner = 4;
    s.radius = 2.5;
    if (look == ButtonLook::Normal) { // a brass plate
        s.rings = {{palette::Outline, palette::Outline}, {palette::BrassLight, palette::BrassDark}};
        s.face = palette::Brass;
        s.faceTop = Mix(palette::Brass, palette::BrassLight, 0.6f);
        s.faceBottom = Mix(palette::Brass, palette::BrassDark, 0.5f);
    } else if (look == ButtonLook::Hovered) { // lit navy glass in a bright rim
        s.rings = {{palette::Outline, palette::Outline}, {palette::BrassLight, palette::Brass}};
        s.face = palette::Panel;
        s.faceTop = Mix(palette::PanelLight, palette::SurfaceLight, 0.35f);
        s.faceBottom = Mix(palette::Panel, palette::Accent, 0.3f);
    } else { // sunk, the rim lit from below
        s.rings = {{palette::Outline, palette::Outline}, {palette::BrassDark, palette::Brass}};
        s.face = palette::PanelDark;
        s.faceTop = Mix(palette::PanelDark, palette::Outline, 0.6f);
        s.faceBottom = Mix(palette::PanelDark, palette::Panel, 0.5f);
    }
    return s;
}

FrameStyle FieldStyle() {
    FrameStyle s;
    s.corner = 3;
    s.radius = 1.5;
    // The base tone is mixed once and reused below. The inner ring's lower-right side equals the
    // face, so that edge melts away and only the upper-left shading shows depth.
    const Rgb field = Mix(palette::Foam, palette::SurfaceLight, 0.2f);
    s.rings = {{palette::BrassDark, palette::BrassLight},
               {Mix(field, palette::Steel, 0.55f), field}};
    s.face = field;
    s.faceTop = Mix(field, palette::Steel, 0.25f);
    s.faceBottom = field;
    return s;
}

FrameStyle DarkFieldStyle() {
    FrameStyle s;
    s.corner = 3;
    s.radius = 1.5;
    const Rgb field = Mix(palette::PanelDark, palette::Abyss, 0.35f);
    s.rings = {{palette::BrassDark, palette::BrassLight}, {palette::Outline, palette::PanelDark}};
    s.face = field;
    s.faceTop = Mix(field, palette::Outline, 0.5f);
    s.faceBottom = Mix(field, palette::Panel, 0.25f);
    return s;
}

FrameStyle GrooveStyle() {
    FrameStyle s;
    s.corner = 3;
    s.radius = 1.5;
    s.rings = {{palette::BrassDark, palette::BrassLight}, {palette::Outline, palette::Panel}};
    s.face = palette::PanelDark;
    s.faceTop = Mix(palette::PanelDark, palette::Outline, 0.5f);
    s.faceBottom = palette::PanelDark;
    return s;
}

Rgb CaptionColour(ButtonLook look) {
    // Hovered and pressed share one colour because both have navy faces; only the normal look is
    // brass.
    return look == ButtonLook::Normal ? palette::Outline : palette::GlyphSky;
}

Paint GoldLettering(double top, double bottom) {
    // The stops at 0.45 and 0.55 squeeze the change from Hull to HullShade into the middle tenth,
    // which gives a metallic edge. For top 10 and bottom 50 it falls between y 28 and 32. Pass the
    // extent of the letters, or the edge leaves their middle.
    return Paint::Linear(0, top, 0, bottom,
                         {{0.0, palette::HullLight},
                          {0.45, palette::Hull},
                          {0.55, palette::HullShade},
                          {1.0, Mix(palette::HullShade, palette::Hull, 0.5f)}});
}

void BrassRule(Canvas& c, double x, double y, double w, double inset) {
    c.NewPath();
    c.Rect(x + inset, y, w - 2 * inset, 2);
    // The fade is measured over the whole title width, not the inset bar, so the bar's ends are
    // already partly visible. With w = 200 and inset = 20 it starts at a tenth of the span, at
    // alpha 0.45, and reaches 0.9 at x + 40. Keep inset below w / 2, or no width is left.
    c.Fill(Paint::Linear(x, 0, x + w, 0,
                         {{0.0, palette::Brass, 0.0},
                          {0.2, palette::BrassLight, 0.9},
                          {0.8, palette::BrassLight, 0.9},
                          {1.0, palette::Brass, 0.0}}));
}

} // namespace datagen::draw
