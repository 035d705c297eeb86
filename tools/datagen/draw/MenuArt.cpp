/*
 * Paints menu controls onto a canvas and wires buttons into sheets and sprites. The painters lay a
 * frame or plate first and put text or marks over it, sharing the text helpers and the fonts that
 * MenuFace opens. AddButton reserves three looks whose painting waits for the sheet, and
 * AddButtonSprites turns the returned records into named sprites. LayoutPicture stands apart: it
 * supplies layers of a given size and place cut from one black picture.
 */
#include "tools/datagen/draw/MenuArt.h"

#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"

#include <cmath>
#include <stdexcept>

namespace datagen::draw {
std::unique_ptr<FontFace> MenuFace(bool bBold) {
    const char* name = bBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string file = FindFontFile(name);
    // Callers that open a face inside a sheet's painter meet this exception when the sheet is
    // painted, not when it is declared.
    if (file.empty()) throw std::runtime_error(std::string(name) + " not found");
    return std::make_unique<FontFace>(file);
}

void OutlinedText(Canvas& c, FontFace& face, double size, double x, double y,
                  const std::string& text, Rgb colour, double outline) {
    c.NewPath();
    c.TextPath(face, size, x, y, text);
    // The outline goes under the fill, so only its outer half shows; an outline of 0 skips it.
    if (outline > 0) c.Stroke(Paint::Solid(palette::Outline), outline, true);
    c.Fill(Paint::Solid(colour));
}

void CentredText(Canvas& c, FontFace& face, double size, double cx, double y,
                 const std::string& text, Rgb colour, double outline) {
    const double w = Canvas::TextAdvance(face, size, text);
    // The start is rounded to a whole pixel, so the text can sit up to half a pixel off centre: cx
    // 50 with width 33 starts at 34.
    OutlinedText(c, face, size, std::round(cx - w / 2), y, text, colour, outline);
}

void PaintButton(Canvas& c, int w, int h, ButtonLook look, const ButtonArt& art) {
    const int s = art.shadow;
    // The plate gives up s pixels each way to leave room for the shadow at the lower left. A 100 x
    // 30 button with s = 3 has a 97 x 27 plate at (3, 0). Both w and h must exceed s.
    const int pw = w - s, ph = h - s;
    if (look != ButtonLook::Pressed && s > 0) { // the plate's shadow in the water
        c.NewPath();
        c.RoundedRect(0.5, s + 0.5, pw - 1.0, ph - 1.0, 3);
        c.Fill(Paint::Solid(palette::Outline, 0.45));
    }
    // The plate stays in the same place in all looks; a pressed one only loses its shadow.
    c.Draw(Drawable(PaintFrame(ButtonStyle(look), pw, ph)), s, 0);
    if (art.caption.empty()) return;
    std::unique_ptr<FontFace> face = MenuFace(true);
    // The baseline lies 0.36 of the text size below the plate's middle, which roughly centres
    // capitals: size 12 on a 27-high plate puts it at 17.82.
    CentredText(c, *face, art.textSize, s + pw / 2.0, ph / 2.0 + art.textSize * 0.36, art.caption,
                CaptionColour(look), look == ButtonLook::Normal ? 0 : 2.0);
}

ButtonLooks AddButton(FrameSheet& sheet, int w, int h, const ButtonArt& art) {
    ButtonLooks looks;
    // The closures copy the size and art, since they run after this call has returned.
    looks.normal =
        sheet.Add(w, h, [=](Canvas& c) { PaintButton(c, w, h, ButtonLook::Normal, art); });
    looks.highlight =
        sheet.Add(w, h, [=](Canvas& c) { PaintButton(c, w, h, ButtonLook::Hovered, art); });
    looks.pressed =
        sheet.Add(w, h, [=](Canvas& c) { PaintButton(c, w, h, ButtonLook::Pressed, art); });
    return looks;
}

void AddButtonSprites(writers::GanCollection& gan, const ButtonLooks& looks,
                      const std::string& normal, const std::string& highlight,
                      const std::string& pressed) {
    const std::pair<const std::string*, const writers::SprPicture*> sprites[] = {
        {&normal, &looks.normal}, {&highlight, &looks.highlight}, {&pressed, &looks.pressed}};
    // All three sprites are placed at (0, 0), so changing from one look to another does not move
    // the button.
    for (const auto& [name, picture] : sprites)
        gan.sprites.push_back(writers::SprSprite{
            *name, {writers::SingleLayerAction("0", PlacedLayer(*picture, 0, 0))}});
}

void PaintPanel(Canvas& c, int w, int h, const std::string& title,
                const std::vector<PanelText>& texts) {
    c.Draw(Drawable(PaintFrame(DialogStyle(), w, h)), 0, 0);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    std::unique_ptr<FontFace> plain = MenuFace(false);
    if (!title.empty()) {
        CentredText(c, *bold, 16, w / 2.0, 32, title, palette::BrassLight, 3.0);
        BrassRule(c, w * 0.15, 41, w * 0.7, 0);
    }
    for (const PanelText& t : texts) {
        FontFace& face = t.bBold ? *bold : *plain;
        // For centred text t.x is the middle of the line, otherwise its left end; t.y is the
        // baseline in both cases.
        if (t.bCentred) {
            CentredText(c, face, t.size, t.x, t.y, t.text, t.colour, 2.0);
            continue;
        }
        c.NewPath();
        c.TextPath(face, t.size, t.x, t.y, t.text);
        c.Stroke(Paint::Solid(palette::Outline), 2.0, true);
        c.Fill(Paint::Solid(t.colour));
    }
}

void PaintSlate(Canvas& c, int w, int h) {
    c.NewPath();
    // The shadow has the plate's size moved by (4, 6), and the plate is 5 smaller than the picture
    // to make room for it.
    c.RoundedRect(4.5, 6.5, w - 5, h - 5, 10);
    c.Fill(Paint::Solid(palette::Outline, 0.35)); // its shadow, down and right
    c.NewPath();
    c.RoundedRect(0.5, 0.5, w - 5, h - 5, 10);
    c.Fill(Paint::Linear(
               0, 0, w * 0.4, h,
               {{0.0, palette::BrassLight}, {0.5, palette::Brass}, {1.0, palette::BrassDark}}),
           true);
    c.Stroke(Paint::Solid(palette::Outline), 1.5);
    const Rgb glass = Mix(palette::Foam, palette::SurfaceLight, 0.15f);
    c.NewPath();
    // The glass spans 7 to w - 12 and leaves a brass rim about 7 pixels wide; the gradient below
    // ends at h - 12 to match its lower edge.
    c.RoundedRect(7, 7, w - 19, h - 19, 6);
    c.Fill(Paint::Linear(0, 7, 0, h - 12,
                         {{0.0, Mix(glass, palette::Steel, 0.3f)},
                          {0.06, glass},
                          {0.9, glass},
                          {1.0, Mix(glass, palette::SurfaceLight, 0.4f)}}),
           true);
    c.Stroke(Paint::Solid(palette::BrassDark), 1.0);
}

void PaintBalloon(Canvas& c, int w, int h, const std::vector<std::string>& lines) {
    constexpr double kTail = 14;
    // Height left for the body above the tail: h = 80 gives 65, so the body ends at y = 66 and the
    // tail's tip is at 78.5.
    const double bh = h - kTail - 1;
    c.NewPath();
    c.RoundedRect(1, 1, w - 2.0, bh, 9);
    // The tail starts 2 pixels inside the body, so no gap opens between the two shapes.
    c.Polygon({{w - 34.0, bh - 1}, {w - 14.0, bh - 1}, {w - 1.5, h - 1.5}});
    const Rgb glass = Mix(palette::Foam, palette::SurfaceLight, 0.25f);
    c.Fill(Paint::Linear(0, 0, 0, h, {{0.0, palette::Foam, 0.97}, {1.0, glass, 0.95}}), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.5);
    std::unique_ptr<FontFace> plain = MenuFace(false);
    // Baselines fall at 19, 35, 51 and so on. Lines are drawn as given, so the caller must break
    // them and choose w and h to hold them.
    double y = 19;
    for (const std::string& line : lines) {
        c.Text(*plain, 12, 11, y, line, Paint::Solid(palette::Outline));
        y += 16;
    }
}

void PaintCheckBox(Canvas& c, int s, bool bTicked, bool bPressed) {
    c.Draw(Drawable(PaintFrame(FieldStyle(), s, s)), 0, 0);
    // Drawn before the tick, so that the glow lies beneath it.
    if (bPressed) c.Glow(s / 2.0, s / 2.0, s * 0.55, palette::Accent, 0.55);
    if (!bTicked) return;
    // The mark is in fractions of s and scales with the box; at s = 20 its outline is 4 wide and
    // its colour 2.
    const std::vector<std::pair<double, double>> mark = {
        {s * 0.24, s * 0.52}, {s * 0.43, s * 0.72}, {s * 0.78, s * 0.27}};
    c.SetRoundCaps(true);
    c.NewPath();
    c.Polyline(mark);
    c.Stroke(Paint::Solid(palette::Outline), s * 0.2, true);
    c.Stroke(Paint::Solid(palette::Accent), s * 0.1);
    c.NewPath();
    // Only the long rising stroke gets the thin highlight.
    c.Polyline({mark[1], mark[2]});
    c.Stroke(Paint::Solid(palette::ShotCyan, 0.7), s * 0.04);
    // The caps are canvas state and would otherwise carry over into the caller's later strokes.
    c.SetRoundCaps(false);
}

LayoutPicture::LayoutPicture(std::string file, int width, int height)
    : m_File(std::move(file)), m_Width(width), m_Height(height) {}

writers::SprLayer LayoutPicture::Layer(float x, float y, int w, int h) const {
    // A layer is a source rectangle of the picture, so it cannot be larger than the picture or
    // empty.
    if (w < 1 || h < 1 || w > m_Width || h > m_Height)
        throw std::invalid_argument("a layout layer larger than its picture: " + m_File);
    // Every layer can use the same top-left corner because the picture is one flat colour; only
    // size and position differ.
    return PlacedLayer(PartPicture(m_File, 0, 0, w, h, true), x, y);
}

void LayoutPicture::Declare(Manifest& manifest) const {
    // Copied out so that the callback does not depend on this object still existing.
    const int w = m_Width, h = m_Height;
    manifest.AddFile(m_File, FileKind::Picture, [w, h] {
        return writers::PackBmp(writers::WriteBmp24(writers::RgbaImage(w, h, {0, 0, 0, 255})));
    });
}

} // namespace datagen::draw
