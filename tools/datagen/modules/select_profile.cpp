// The profile selection's two collections, in the look of the GUI skin.
//
// "data\SelectProfile.gan": the background "BG1" (the open water over the sea floor, the little
// submarine resting on the sand), "FADE_IN" (black fading away; its length also restarts the
// scene's clock, so the background is still), the small dialog "DIALOG_SMALL" that asks for the
// name, its buttons, the name field, the message pictures (each as large as the dialog, which
// the scene does not resize), and "EDIT_POS", whose action "POS" places the dialogs and their
// controls.
//
// "data\SelectProfileList.gan": sprites 0 to 12 by index are the list box's skin (0 the list's
// layout, its frame drawn by layer 4; 1 the track; 2 to 4 the thumb; 5 to 10 the arrows; 11 not
// used; 12 the disabled frame), then the main page "DLG", "POSITION" (action "POS" places the
// page and its controls) and the five buttons.
//
// The list's layout layers are keyed pictures without an alpha plane, so they never take the
// mouse and the list answers over its rectangle; dialogs and buttons carry an alpha plane, so
// they take the clicks on their own area. Layout-only layers show part of an all-black keyed
// picture: they draw nothing and have the size of their rectangle.
#include "frontend/SceneSelectProfile.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using Scene_ = SceneSelectProfile;

constexpr const char* kBack = "data\\SelectProfile\\Back.jpg";
constexpr const char* kBlack = "data\\SelectProfile\\Black.bmp";
constexpr const char* kLayout = "data\\SelectProfile\\Layout.bmp";
constexpr const char* kPanels = "data\\SelectProfile\\Panels.tga";
constexpr const char* kListParts = "data\\SelectProfile\\ListParts.bmp";

constexpr int kW = 640, kH = 480;
constexpr int kLayoutSize = 512; // the all-black picture the layout rectangles lie on
constexpr float kFade = 1.0f;

struct Box {
    int x, y, w, h;
};

// The small dialogs (screen) and their controls (relative to the dialog).
constexpr Box kSmallDialog{160, 165, 320, 150};
constexpr Box kYes{40, 106, 96, 28};
constexpr Box kNo{184, 106, 96, 28};
constexpr Box kOk{112, 106, 96, 28};
constexpr Box kEditFrame{30, 56, 260, 28};
constexpr Box kEditText{36, 60, 248, 20};

// The main page (screen), the list box and the buttons (relative to the page).
constexpr Box kPage{110, 72, 420, 336};
constexpr Box kListBox{24, 64, 252, 240};
constexpr int kButtonX = 296, kButtonW = 104, kButtonH = 30;
constexpr int kButtonY[5] = {64, 110, 156, 228, 274}; // New, Rename, Delete | Accept, Cancel

// The list box's parts, relative to the list.
constexpr Box kUp{230, 6, 16, 16};
constexpr Box kDown{230, 218, 16, 16};
constexpr Box kTrack{230, 22, 16, 196};
constexpr Box kRows{10, 10, 214, 220}; // 14 rows of 15 pixels and a little air
constexpr Box kThumb{0, 0, 16, 24};

FontFace Face(const char* file) {
    const std::string path = FindFontFile(file);
    if (path.empty()) throw std::runtime_error(std::string(file) + " not found");
    return FontFace(path);
}

// --- Text ------------------------------------------------------------------------------------

// A line centred on x, its baseline at y, in an ink outline so it reads on glass.
void CentredText(Canvas& c, FontFace& face, double size, double x, double y, const char* text,
                 Rgb colour, double outline = 2.5) {
    const double w = Canvas::TextAdvance(face, size, text);
    c.NewPath();
    c.TextPath(face, size, std::round(x - w / 2), y, text);
    if (outline > 0) c.Stroke(Paint::Solid(palette::Outline), outline, true);
    c.Fill(Paint::Solid(colour));
}

// A page title in the logo's gold: light above, deep gold below, an ink outline and a brass rule.
void GoldTitle(Canvas& c, double cx, double base, const char* text, double size) {
    FontFace face = Face("DejaVuSans-Bold.ttf");
    const double tracking = 1.5;
    const double w = Canvas::TextAdvance(face, size, text, tracking);
    const double x = std::round(cx - w / 2);
    c.NewPath();
    c.TextPath(face, size, x, base, text, tracking);
    c.Stroke(Paint::Solid(palette::Outline), 4.0, true);
    c.Fill(GoldLettering(base - size * 0.8, base));
    BrassRule(c, x, base + 9, w, 6);
}

// --- Panels, buttons and fields ------------------------------------------------------------

void FramePicture(Canvas& c, const FrameStyle& style, int w, int h) {
    c.Draw(Drawable(PaintFrame(style, w, h)), 0, 0);
}

// The name dialog: the question over the field's place.
void NameDialog(Canvas& c) {
    FramePicture(c, DialogStyle(), kSmallDialog.w, kSmallDialog.h);
    FontFace face = Face("DejaVuSans-Bold.ttf");
    CentredText(c, face, 15, kSmallDialog.w / 2.0, 38, "Your name, captain?", palette::Foam);
}

struct Message {
    const char* sprite;
    const char* line;
    const char* detail; // smaller, below; may be empty
};

const Message kMessages[] = {
    {Scene_::kAskDelete, "Delete this profile?", "Its progress will be lost for good."},
    {Scene_::kPleaseSelect, "Please choose a profile first.", "Click a name in the list."},
    {Scene_::kEnterName, "Please enter a usable name.",
     "Up to 64 letters; none of  \\ / : * ? \" < > |"},
    {Scene_::kDuplicate, "That name is already taken.", "Please choose another one."},
    {Scene_::kNotDeleted, "This profile could not be deleted.",
     "Some of its files stayed; see the log."},
};

void MessagePicture(Canvas& c, const Message& m) {
    FramePicture(c, DialogStyle(), kSmallDialog.w, kSmallDialog.h);
    FontFace bold = Face("DejaVuSans-Bold.ttf");
    FontFace plain = Face("DejaVuSans.ttf");
    const double cx = kSmallDialog.w / 2.0;
    CentredText(c, bold, 15, cx, 50, m.line, palette::Foam);
    if (*m.detail) CentredText(c, plain, 12, cx, 78, m.detail, palette::SurfaceLight, 2.0);
}

// The main page: its title over the list and the buttons.
void MainPage(Canvas& c) {
    FramePicture(c, DialogStyle(), kPage.w, kPage.h);
    GoldTitle(c, kPage.w / 2.0, 38, "PLAYER PROFILES", 22);
    // A faint rule between the two groups of buttons.
    c.NewPath();
    c.Rect(kButtonX + 8, kButtonY[2] + kButtonH + 20, kButtonW - 16, 1);
    c.Fill(Paint::Solid(palette::BrassDark, 0.8));
}

void Button(Canvas& c, ButtonLook look, int w, int h, const char* caption) {
    FramePicture(c, ButtonStyle(look), w, h);
    FontFace face = Face("DejaVuSans-Bold.ttf");
    const double shift = look == ButtonLook::Pressed ? 1 : 0; // pressed in
    CentredText(c, face, 13, w / 2.0 + shift, h / 2.0 + 5 + shift, caption, CaptionColour(look),
                look == ButtonLook::Normal ? 0 : 2.0);
}

// An arrow of the scroll bar: a small button with an ink triangle pointing up or down.
void ArrowButton(Canvas& c, ButtonLook look, bool up) {
    FramePicture(c, ButtonStyle(look), kUp.w, kUp.h);
    const double s = look == ButtonLook::Pressed ? 1 : 0;
    const double tip = up ? 4.5 : 11.5, base = up ? 10.5 : 5.5;
    c.NewPath();
    c.Polygon({{8 + s, tip + s}, {12.5 + s, base + s}, {3.5 + s, base + s}});
    c.Fill(Paint::Solid(CaptionColour(look)));
}

// --- The background --------------------------------------------------------------------------

// Open water over the floor, quieter than the logo so the panels read: the far ridge and weed,
// rocks, kelp and coral at the sides, the submarine resting on the sand at the left.
Image Background() {
    Image img(kW, kH);
    Canvas c(img);
    WaterGradient(c, kW, kH);
    SurfaceRipples(c, kW);
    Rng shafts(SeedOf("select profile shafts"));
    LightShafts(c, Shafts{}, shafts);
    Rng weed(SeedOf("select profile weed"));
    FarRidge(
        c, kW, kH,
        [](double x) {
            return 380 - 18 * std::sin(x * 0.013 + 2.1) - 8 * std::sin(x * 0.041 + 0.3);
        },
        {12, 424, 270, 340}, weed);
    Sand(c, 0, kW, 428, kH,
         [](double x) { return 434 + 5 * std::sin(x * 0.018 + 0.5) + 3 * std::sin(x * 0.06); });
    Rng floor(SeedOf("select profile floor"));
    Rock(c, 470, 404, 130, 50);
    Rock(c, -20, 414, 70, 40);
    Rock(c, 280, 430, 50, 18);
    Kelp(c, 40, 446, 170, 12, floor);
    Kelp(c, 604, 446, 190, -16, floor);
    Kelp(c, 560, 448, 90, 6, floor);
    Coral(c, 600, 450, 36, SeedOf("select profile coral", 1));
    Coral(c, 230, 452, 26, SeedOf("select profile coral", 2));
    Coral(c, 420, 448, 30, SeedOf("select profile coral", 3));
    Submarine(c, 70, 412, false);
    for (const auto& [x, y, r] : {std::tuple{126.0, 396.0, 2.6},
                                  {131.0, 372.0, 2.0},
                                  {124.0, 349.0, 1.6},
                                  {129.0, 330.0, 1.3}})
        Bubble(c, x, y, r, 0.8);
    Motes(c, 70, 0, 30, kW, 420, floor);
    return img;
}

// --- Sprites ---------------------------------------------------------------------------------

writers::SprLayer At(const writers::SprPicture& picture, const Box& b) {
    return PlacedLayer(picture, static_cast<float>(b.x), static_cast<float>(b.y));
}

// A layout-only layer: the box of the all-black keyed picture, drawing nothing.
writers::SprLayer LayoutLayer(const Box& b) {
    return At(PartPicture(kLayout, 0, 0, b.w, b.h, true), b);
}

writers::SprSprite LayoutSprite(const std::string& name, const std::string& action,
                                const std::vector<writers::SprLayer>& layers) {
    writers::SprAction a{action, {}};
    for (const writers::SprLayer& l : layers) a.layers.emplace_back(l);
    return {name, {a}};
}

const ButtonLook kLooks[3] = {ButtonLook::Normal, ButtonLook::Hovered, ButtonLook::Pressed};

// The three looks of a button, painted into the sheet.
std::vector<writers::SprPicture> ButtonLooks(FrameSheet& sheet, int w, int h, const char* caption) {
    return sheet.AddFrames(3, w, h, [=](Canvas& c, int k) { Button(c, kLooks[k], w, h, caption); });
}

struct NamedButton {
    const char* prefix;
    const char* suffixes[3];
    const char* caption;
};

} // namespace

DATAGEN_MODULE(select_profile) {
    FrameSheet panels(kPanels);
    FrameSheet parts(kListParts, 512);

    // The layout collection.
    const writers::SprPicture nameDialog =
        panels.Add(kSmallDialog.w, kSmallDialog.h, [](Canvas& c) { NameDialog(c); });
    std::vector<std::pair<std::string, writers::SprPicture>> messages;
    for (const Message& m : kMessages)
        messages.emplace_back(m.sprite, panels.Add(kSmallDialog.w, kSmallDialog.h,
                                                   [m](Canvas& c) { MessagePicture(c, m); }));
    const NamedButton small[] = {
        {"BUTTON_YES_", {"NORMAL", "OVER", "CLICK"}, "Yes"},
        {"BUTTON_NO_", {"NORMAL", "OVER", "CLICK"}, "No"},
        {"BUTTON_OK_", {"NORMAL", "OVER", "CLICK"}, "OK"},
    };
    std::vector<writers::SprSprite> smallButtons;
    for (const NamedButton& b : small) {
        const auto looks = ButtonLooks(panels, kYes.w, kYes.h, b.caption);
        for (int k = 0; k < 3; ++k)
            smallButtons.push_back(StillSprite(std::string(b.prefix) + b.suffixes[k], looks[k]));
    }
    const writers::SprPicture edit = panels.Add(kEditFrame.w, kEditFrame.h, [](Canvas& c) {
        FramePicture(c, DarkFieldStyle(), kEditFrame.w, kEditFrame.h);
    });
    const writers::SprPicture editOff = panels.Add(kEditFrame.w, kEditFrame.h, [](Canvas& c) {
        FramePicture(c, Greyed(DarkFieldStyle()), kEditFrame.w, kEditFrame.h);
    });

    // The list collection.
    const writers::SprPicture page = panels.Add(kPage.w, kPage.h, [](Canvas& c) { MainPage(c); });
    const NamedButton main[] = {
        {"BTN_ADD_", {"N", "H", "P"}, "New"},       {"BTN_EDIT_", {"N", "H", "P"}, "Rename"},
        {"BTN_DELETE_", {"N", "H", "P"}, "Delete"}, {"BTN_ACCEPT_", {"N", "H", "P"}, "Accept"},
        {"BTN_CANCEL_", {"N", "H", "P"}, "Cancel"},
    };
    std::vector<writers::SprSprite> mainButtons;
    for (const NamedButton& b : main) {
        const auto looks = ButtonLooks(panels, kButtonW, kButtonH, b.caption);
        for (int k = 0; k < 3; ++k)
            mainButtons.push_back(StillSprite(std::string(b.prefix) + b.suffixes[k], looks[k]));
    }
    const writers::SprPicture listFrame = parts.Add(kListBox.w, kListBox.h, [](Canvas& c) {
        FramePicture(c, DarkFieldStyle(), kListBox.w, kListBox.h);
    });
    const writers::SprPicture listOff = parts.Add(kListBox.w, kListBox.h, [](Canvas& c) {
        FramePicture(c, Greyed(DarkFieldStyle()), kListBox.w, kListBox.h);
    });
    const writers::SprPicture track = parts.Add(
        kTrack.w, kTrack.h, [](Canvas& c) { FramePicture(c, GrooveStyle(), kTrack.w, kTrack.h); });
    const auto thumb = parts.AddFrames(3, kThumb.w, kThumb.h, [](Canvas& c, int k) {
        FramePicture(c, ButtonStyle(kLooks[k]), kThumb.w, kThumb.h);
    });
    const auto up =
        parts.AddFrames(3, kUp.w, kUp.h, [](Canvas& c, int k) { ArrowButton(c, kLooks[k], true); });
    const auto down = parts.AddFrames(3, kDown.w, kDown.h,
                                      [](Canvas& c, int k) { ArrowButton(c, kLooks[k], false); });

    panels.Declare(manifest, 3);
    parts.Declare(manifest);

    manifest.AddFile(Scene_::kLayoutFile, FileKind::Collection, [=] {
        writers::GanCollection gan;
        gan.sprites.push_back(StillSprite("BG1", WholePicture(kBack, kW, kH, false)));
        writers::SprLayer black = writers::StillLayer(WholePicture(kBlack, kW, kH, false));
        writers::SetAlphas(black, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
        gan.sprites.push_back(
            writers::SprSprite{"FADE_IN", {writers::SingleLayerAction("IN", black)}});
        gan.sprites.push_back(StillSprite("DIALOG_SMALL", nameDialog));
        gan.sprites.push_back(LayoutSprite(
            "EDIT_POS", "POS",
            {LayoutLayer(kYes), LayoutLayer(kNo), LayoutLayer(kEditText), LayoutLayer(kEditFrame),
             LayoutLayer({0, 0, 4, 4}), LayoutLayer(kSmallDialog), LayoutLayer(kOk)}));
        for (const writers::SprSprite& b : smallButtons) gan.sprites.push_back(b);
        gan.sprites.push_back(StillSprite("EDIT", edit));
        gan.sprites.push_back(StillSprite("EDIT_DIS", editOff));
        for (const auto& [name, picture] : messages)
            gan.sprites.push_back(StillSprite(name, picture));
        return writers::WriteGan(gan);
    });

    manifest.AddFile(Scene_::kListFile, FileKind::Collection, [=] {
        writers::GanCollection gan;
        // 0 to 12 by index: the list box's skin.
        gan.sprites.push_back(
            LayoutSprite("LIST", "0",
                         {LayoutLayer(kUp), LayoutLayer(kDown), LayoutLayer(kTrack),
                          LayoutLayer(kRows), PlacedLayer(listFrame, 0, 0)}));
        gan.sprites.push_back(StillSprite("LIST_TRACK", track));
        const char* looks[3] = {"N", "H", "P"};
        for (int k = 0; k < 3; ++k)
            gan.sprites.push_back(StillSprite(std::string("LIST_THUMB_") + looks[k], thumb[k]));
        for (int k = 0; k < 3; ++k)
            gan.sprites.push_back(StillSprite(std::string("LIST_UP_") + looks[k], up[k]));
        for (int k = 0; k < 3; ++k)
            gan.sprites.push_back(StillSprite(std::string("LIST_DOWN_") + looks[k], down[k]));
        gan.sprites.push_back(LayoutSprite("LIST_UNUSED", "0", {LayoutLayer({0, 0, 4, 4})}));
        gan.sprites.push_back(StillSprite("LIST_DISABLED", listOff));
        // The page and its controls by name.
        gan.sprites.push_back(StillSprite("DLG", page));
        std::vector<writers::SprLayer> layout = {LayoutLayer(kListBox)};
        for (int y : kButtonY) layout.push_back(LayoutLayer({kButtonX, y, kButtonW, kButtonH}));
        layout.push_back(LayoutLayer({0, 0, 4, 4}));
        layout.push_back(LayoutLayer(kPage));
        gan.sprites.push_back(LayoutSprite("POSITION", "POS", layout));
        for (const writers::SprSprite& b : mainButtons) gan.sprites.push_back(b);
        return writers::WriteGan(gan);
    });

    manifest.AddFile(
        kBack, FileKind::Picture, [] { return writers::WriteJpeg(Opaque(Background()), {92}); }, 3);
    manifest.AddFile(kBlack, FileKind::Picture, [] {
        return writers::PackBmp(writers::WriteBmp24(writers::RgbaImage(kW, kH, {0, 0, 0, 255})));
    });
    manifest.AddFile(kLayout, FileKind::Picture, [] {
        return writers::PackBmp(
            writers::WriteBmp24(writers::RgbaImage(kLayoutSize, kLayoutSize, {0, 0, 0, 255})));
    });
}
