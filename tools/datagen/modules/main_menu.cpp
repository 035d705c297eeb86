// The main menu's four collections, in the look of the GUI skin: "data\mainmenu.gan" (the page,
// its fades, the exit question), "data\Option.gan" (the sound switch), "data\PlayMode.gan" (the
// play modes, with balloons that explain them) and "data\Continue.gan" (continue the campaign or
// start it anew).
//
// How the scene uses them. The page is a plain Dialog with the nine empty actions of
// "DIALOG_EMPTY"; the buttons are placed by the layers of action "POS" of "MENU" (0 high scores,
// 1 options, 2 change player, 3 exit, 4 credits, 5 play) and shift by (-3, 3) while pressed, so
// their pictures carry a 3-pixel shadow below and left, onto which the pressed plate moves. The
// player's name is written at (227, 408), 100 x 15, on the dark field of the name plate painted
// into the background. The states: "FADE_IN" drawn alone brings the background in over whatever
// was on the screen; "FADE_DOWN" over the background brings the buttons in; "FADE_OUT" drawn
// alone darkens the last picture down to black. "BG1" is drawn at twice the state time: its
// bubbles loop with a period (2 s of its time) that its fade-down (1 s) reaches exactly, and the
// fade-in's own bubbles loop at half that period over the fade-in's 1 s, so nothing jumps at a
// change of state. The dialogs are placed in screen coordinates by a layout layer (or an
// action's bounds), and their buttons by layers relative to them. Layout layers are parts of one
// black picture drawn keyed: nothing shows.
#include "frontend/SceneMainMenu.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/TgaWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;

constexpr const char* kBackground = "data\\Menu\\Background.jpg";
constexpr const char* kBubbles = "data\\Menu\\Bubbles.tga";
constexpr const char* kShade = "data\\Menu\\Shade.bmp";
constexpr const char* kLayout = "data\\Menu\\Layout.bmp";
constexpr const char* kMenuSheet = "data\\Menu\\MainMenu.tga";
constexpr const char* kOptionSheet = "data\\Menu\\Option.tga";
constexpr const char* kPlayModeSheet = "data\\Menu\\PlayMode.tga";
constexpr const char* kContinueSheet = "data\\Menu\\Continue.tga";

constexpr int kW = 640, kH = 480;
constexpr float kFadeIn = 1.0f;
constexpr float kFadeDown = 1.0f;
constexpr float kFadeOut = 0.6f;
constexpr float kBubblePeriod = 2.0f; // of the background's doubled clock

// The page: its glass panel, the plates of its buttons (left edge, width) and the name plate.
constexpr int kPanelX = 148, kPanelY = 100, kPanelW = 258, kPanelH = 342;
constexpr int kPlateX = 172, kPlateW = 210;
constexpr int kShadow = 3; // the press shift of the page's buttons
constexpr int kNameX = 227, kNameY = 408;

struct PageButton {
    int layer;          // of "POS" of "MENU"
    const char* sprite; // "BUTTON_<sprite>_NORMAL" and so on
    const char* caption;
    int y, h;
    double textSize;
};
constexpr PageButton kPageButtons[] = {
    {5, "PLAY_MODE1", "PLAY", 116, 50, 20},     {0, "HIGH_SCORE", "HIGH SCORES", 184, 34, 14},
    {1, "OPTION", "OPTIONS", 226, 34, 14},      {4, "CREDIT", "CREDITS", 268, 34, 14},
    {2, "CHANGE", "CHANGE PILOT", 310, 34, 14}, {3, "EXIT", "EXIT", 352, 34, 14},
};

// Dialogs, in screen coordinates, with their buttons relative to them (all buttons 34 high).
constexpr int kExitX = 170, kExitY = 165, kExitW = 300, kExitH = 150;
constexpr int kOptionX = 170, kOptionY = 135, kOptionW = 300, kOptionH = 210;
constexpr int kModeX = 160, kModeY = 122, kModeW = 320, kModeH = 236;
constexpr int kContinueX = 170, kContinueY = 133, kContinueW = 300, kContinueH = 214;
constexpr int kBox = 26; // the check boxes
constexpr int kButtonH = 34;

// --- The background ---------------------------------------------------------------------------

BubbleColumns Columns(float period) {
    return {"main menu bubbles", {{438, 2}, {470, -1.5f}, {586, 2}, {612, -2}}, period, 80, kH, 16};
}

void Scenery(Canvas& c) {
    WaterGradient(c, kW, kH);
    SurfaceRipples(c, kW);
    Rng rng(SeedOf("main menu shafts"));
    Shafts s;
    s.start = 120;
    s.count = 6;
    LightShafts(c, s, rng);
    FarRidge(
        c, kW, kH,
        [](double x) {
            return 360 - 30 * std::sin(x * 0.008 + 1.3) - 10 * std::sin(x * 0.033 + 2.0);
        },
        {12, 432, 250, 330}, rng);
    // The floor, and the little submarine resting by a rock on the right, its lamp lit.
    Sand(c, 0, kW, 430, kH,
         [](double x) { return 438 + 6 * std::sin(x * 0.021 + 1.0) + 3 * std::sin(x * 0.07); });
    Rock(c, 560, 380, 90, 70);
    Submarine(c, 452, 372);
    Kelp(c, 430, 456, 120, 10, rng);
    Kelp(c, 624, 456, 150, -16, rng);
    Kelp(c, 40, 456, 130, 14, rng);
    Rock(c, -10, 420, 120, 40);
    Coral(c, 118, 458, 30, SeedOf("main menu coral", 1));
    Coral(c, 520, 458, 26, SeedOf("main menu coral", 2), palette::CoralLight, palette::CoralViolet);
    Motes(c, 60, 0, 30, kW, 420, rng);
}

// The name above the panel, gold in an ink outline.
void Name(Canvas& c) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    const char* text = "MAROVANE";
    const double size = 44, tracking = 2;
    const double width = Canvas::TextAdvance(*face, size, text, tracking);
    const double x = kPanelX + (kPanelW - width) / 2, base = 78;
    c.NewPath();
    c.TextPath(*face, size, x, base, text, tracking);
    c.Stroke(Paint::Solid(palette::SurfaceLight, 0.08), 12, true);
    c.Stroke(Paint::Solid(palette::Outline), 5.0, true);
    c.Fill(GoldLettering(base - 36, base + 2));
}

// The page's panel with the name plate at its foot: a label and a dark field for the name.
void Panel(Canvas& c) {
    c.Save();
    c.Translate(kPanelX, kPanelY);
    PaintPanel(c, kPanelW, kPanelH, "");
    c.Restore();
    std::unique_ptr<FontFace> bold = MenuFace(true);
    c.Text(*bold, 12, kPlateX + 1, kNameY + 13, "PILOT", Paint::Solid(palette::Outline, 0.9));
    c.Text(*bold, 12, kPlateX, kNameY + 12, "PILOT", Paint::Solid(palette::BrassLight));
    c.Draw(Drawable(PaintFrame(DarkFieldStyle(), kPlateX + kPlateW - kNameX + 6, 24)), kNameX - 6,
           kNameY - 5);
}

Image Background() {
    Image img(kW, kH);
    Canvas c(img);
    Scenery(c);
    Name(c);
    Panel(c);
    return img;
}

// --- Sprites ----------------------------------------------------------------------------------

writers::SprSprite EmptyFrame(const std::string& name) {
    writers::SprSprite s{name, {}};
    for (int i = 0; i < 9; ++i) s.actions.push_back({std::to_string(i), {}});
    return s;
}

// A dialog button 200 or 100 wide, with no shadow (it shifts by one pixel while pressed).
ButtonLooks DialogButton(FrameSheet& sheet, int w, const char* caption) {
    return AddButton(sheet, w, kButtonH, {caption, 14, 0});
}

void Fades(writers::GanCollection& gan, const std::vector<writers::SprLayer>& buttons) {
    const writers::SprPicture scene = WholePicture(kBackground, kW, kH, false);
    writers::SprAction in{"0", {}};
    for (writers::SprLayer l : BubbleLayers(Columns(kBubblePeriod / 2), kBubbles)) {
        writers::SetAlphas(l, {0.0f, 1.0f}, {0.0f, kFadeIn}, false, true);
        in.layers.push_back(l);
    }
    writers::SprLayer picture = PlacedLayer(scene, 0, 0);
    writers::SetAlphas(picture, {0.0f, 1.0f}, {0.0f, kFadeIn}, false, true);
    in.layers.push_back(picture);
    gan.sprites.push_back(writers::SprSprite{"FADE_IN", {in}});

    writers::SprAction down{"0", {}};
    for (writers::SprLayer l : buttons) {
        writers::SetAlphas(l, {0.0f, 1.0f}, {0.0f, kFadeDown}, false, true);
        down.layers.push_back(l);
    }
    gan.sprites.push_back(writers::SprSprite{"FADE_DOWN", {down}});

    writers::SprLayer shade = PlacedLayer(WholePicture(kShade, kW, kH, false), 0, 0);
    writers::SetAlphas(shade, {0.06f, 0.12f, 0.2f, 1.0f}, {0.0f, 0.1f, kFadeOut - 0.05f, kFadeOut},
                       false, true);
    gan.sprites.push_back(writers::SprSprite{"FADE_OUT", {writers::SingleLayerAction("0", shade)}});

    writers::SprAction still{"0", {}};
    for (const writers::SprLayer& l : BubbleLayers(Columns(kBubblePeriod), kBubbles))
        still.layers.push_back(l);
    still.layers.push_back(PlacedLayer(scene, 0, 0));
    gan.sprites.push_back(writers::SprSprite{"BG1", {still}});
}

struct MenuPictures {
    std::vector<ButtonLooks> page; // in the order of kPageButtons
    ButtonLooks yes, no;
    writers::SprPicture exitFrame;
};

MenuPictures DeclareMenuSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kMenuSheet);
    MenuPictures p;
    for (const PageButton& b : kPageButtons)
        p.page.push_back(
            AddButton(sheet, kPlateW + kShadow, b.h + kShadow, {b.caption, b.textSize, kShadow}));
    p.yes = DialogButton(sheet, 100, "YES");
    p.no = DialogButton(sheet, 100, "NO");
    p.exitFrame = sheet.Add(kExitW, kExitH, [](Canvas& c) {
        PaintPanel(c, kExitW, kExitH, "LEAVE THE GAME?",
                   {{"Your pilot and progress are kept", kExitW / 2.0, 72, 12, true},
                    {"for your next dive.", kExitW / 2.0, 88, 12, true}});
    });
    sheet.Declare(manifest, 2);
    return p;
}

datagen::Bytes MenuCollection(const MenuPictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    std::vector<writers::SprLayer> placed; // the buttons where the page shows them
    writers::SprAction pos{"POS", std::vector<std::optional<writers::SprLayer>>(6)};
    for (size_t i = 0; i < std::size(kPageButtons); ++i) {
        const PageButton& b = kPageButtons[i];
        const float x = kPlateX - kShadow, y = static_cast<float>(b.y);
        pos.layers[static_cast<size_t>(b.layer)] =
            layout.Layer(x, y, kPlateW + kShadow, b.h + kShadow);
        placed.push_back(PlacedLayer(p.page[i].normal, x, y));
    }
    Fades(gan, placed);
    gan.sprites.push_back(EmptyFrame("DIALOG_EMPTY"));
    gan.sprites.push_back(writers::SprSprite{"MENU", {pos}});
    for (size_t i = 0; i < std::size(kPageButtons); ++i) {
        const std::string base = std::string("BUTTON_") + kPageButtons[i].sprite;
        AddButtonSprites(gan, p.page[i], base + "_NORMAL", base + "_OVER", base + "_CLICK");
    }
    gan.sprites.push_back(StillSprite("DIALOG_SMALL", p.exitFrame));
    gan.sprites.push_back(writers::SprSprite{
        "DIALOG_SMALL_POS",
        {LayeredAction("DLG_POS", {layout.Layer(kExitX, kExitY, kExitW, kExitH)}),
         LayeredAction(
             "POS", {layout.Layer(36, 98, 100, kButtonH), layout.Layer(164, 98, 100, kButtonH)})}});
    AddButtonSprites(gan, p.yes, "BUTTON_YES_NORMAL", "BUTTON_YES_OVER", "BUTTON_YES_CLICK");
    AddButtonSprites(gan, p.no, "BUTTON_NO_NORMAL", "BUTTON_NO_OVER", "BUTTON_NO_CLICK");
    return writers::WriteGan(gan);
}

// --- The option dialog ------------------------------------------------------------------------

struct OptionPictures {
    writers::SprPicture frame;
    writers::SprPicture box[3]; // normal, pressed, ticked
    ButtonLooks back;
};

OptionPictures DeclareOptionSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kOptionSheet);
    OptionPictures p;
    p.frame = sheet.Add(kOptionW, kOptionH, [](Canvas& c) {
        PaintPanel(c, kOptionW, kOptionH, "OPTIONS",
                   {{"Sound on", 110, 80, 13, false, true, palette::Foam},
                    {"Sound off", 110, 120, 13, false, true, palette::Foam}});
    });
    p.box[0] = sheet.Add(kBox, kBox, [](Canvas& c) { PaintCheckBox(c, kBox, false, false); });
    p.box[1] = sheet.Add(kBox, kBox, [](Canvas& c) { PaintCheckBox(c, kBox, false, true); });
    p.box[2] = sheet.Add(kBox, kBox, [](Canvas& c) { PaintCheckBox(c, kBox, true, false); });
    p.back = DialogButton(sheet, 100, "BACK");
    sheet.Declare(manifest);
    return p;
}

datagen::Bytes OptionCollection(const OptionPictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    // Sprites 0 to 12 are not used; the frame is found as sprite 13.
    for (int i = 0; i < SceneMainMenu::kOptionFrameSprite; ++i) {
        std::string name = "UNUSED_" + std::to_string(i);
        gan.sprites.push_back(
            writers::SprSprite{name, {writers::SingleLayerAction("0", layout.Layer(0, 0, 1, 1))}});
    }
    writers::SprSprite frame = StillSprite("OPTION_DIALOG", p.frame);
    frame.actions.push_back(
        LayeredAction("1", {layout.Layer(kOptionX, kOptionY, kOptionW, kOptionH)}));
    gan.sprites.push_back(frame);
    gan.sprites.push_back(writers::SprSprite{
        "POSITION",
        {LayeredAction("POS", {layout.Layer(70, 62, kBox, kBox), layout.Layer(70, 102, kBox, kBox),
                               layout.Layer(100, 152, 100, kButtonH)})}});
    for (const char* which : {"ON", "OFF"}) {
        gan.sprites.push_back(StillSprite(std::string("NORMAL_") + which, p.box[0]));
        gan.sprites.push_back(StillSprite(std::string("HILIGHT_") + which, p.box[1]));
        gan.sprites.push_back(StillSprite(std::string("PRESS_") + which, p.box[2]));
    }
    AddButtonSprites(gan, p.back, "NORMAL_BACK", "HILIGHT_BACK", "PRESS_BACK");
    return writers::WriteGan(gan);
}

// --- The play-mode dialog ---------------------------------------------------------------------

struct ModeButton {
    const char* sprite;
    const char* caption;
    int y;
};
constexpr ModeButton kModeButtons[] = {
    {"NEWGAME", "CAMPAIGN", 56}, // layer 0
    {"SURVIVAL", "SURVIVAL", 96},
    {"CANCEL", "CANCEL", 184},
    {"HELP", "HOW TO PLAY", 136},
};

struct PlayModePictures {
    writers::SprPicture frame, campaign, survival;
    std::vector<ButtonLooks> buttons;
};
constexpr int kBalloonW = 236, kBalloonH = 58;

PlayModePictures DeclarePlayModeSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kPlayModeSheet);
    PlayModePictures p;
    p.frame = sheet.Add(kModeW, kModeH,
                        [](Canvas& c) { PaintPanel(c, kModeW, kModeH, "CHOOSE YOUR DIVE"); });
    for (const ModeButton& b : kModeButtons)
        p.buttons.push_back(DialogButton(sheet, 200, b.caption));
    p.campaign = sheet.Add(kBalloonW, kBalloonH, [](Canvas& c) {
        PaintBalloon(c, kBalloonW, kBalloonH,
                     {"Twenty-one missions, reef to trench,", "saved after every one you win."});
    });
    p.survival = sheet.Add(kBalloonW, kBalloonH, [](Canvas& c) {
        PaintBalloon(c, kBalloonW, kBalloonH,
                     {"Wave after wave without an end:", "how long can you hold the sea?"});
    });
    sheet.Declare(manifest);
    return p;
}

datagen::Bytes PlayModeCollection(const PlayModePictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(StillSprite("BACKGROUND", p.frame));
    std::vector<writers::SprLayer> pos;
    for (const ModeButton& b : kModeButtons)
        pos.push_back(layout.Layer(60, static_cast<float>(b.y), 200, kButtonH));
    pos.push_back(layout.Layer(0, 0, 1, 1)); // layer 4 is not used
    pos.push_back(layout.Layer(kModeX, kModeY, kModeW, kModeH));
    gan.sprites.push_back(writers::SprSprite{"BG_POS", {LayeredAction("POS", pos)}});
    for (size_t i = 0; i < std::size(kModeButtons); ++i) {
        const std::string name = kModeButtons[i].sprite;
        AddButtonSprites(gan, p.buttons[i], name + "_NORMAL", name + "_ON", name + "_PRESS");
    }
    gan.sprites.push_back(writers::SprSprite{
        "CLASSIC", {writers::SingleLayerAction("BALLON_CLASSIC", PlacedLayer(p.campaign, 0, 0))}});
    gan.sprites.push_back(writers::SprSprite{
        "SURVIVAL",
        {writers::SingleLayerAction("BALLON_SURVIVAL", PlacedLayer(p.survival, 0, 0))}});
    return writers::WriteGan(gan);
}

// --- The continue dialog ----------------------------------------------------------------------

struct ContinuePictures {
    writers::SprPicture frame;
    ButtonLooks resume, anew, back;
};

ContinuePictures DeclareContinueSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kContinueSheet);
    ContinuePictures p;
    p.frame = sheet.Add(kContinueW, kContinueH,
                        [](Canvas& c) { PaintPanel(c, kContinueW, kContinueH, "CAMPAIGN"); });
    p.resume = DialogButton(sheet, 200, "CONTINUE");
    p.anew = DialogButton(sheet, 200, "NEW CAMPAIGN");
    p.back = DialogButton(sheet, 200, "BACK");
    sheet.Declare(manifest);
    return p;
}

datagen::Bytes ContinueCollection(const ContinuePictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    writers::SprSprite dialog = StillSprite("DIALOG", p.frame);
    dialog.actions.push_back(
        LayeredAction("1", {layout.Layer(kContinueX, kContinueY, kContinueW, kContinueH)}));
    gan.sprites.push_back(dialog);
    gan.sprites.push_back(
        writers::SprSprite{"POSITION",
                           {LayeredAction("0", {layout.Layer(50, 58, 200, kButtonH)}),
                            LayeredAction("1", {layout.Layer(50, 98, 200, kButtonH)}),
                            LayeredAction("2", {layout.Layer(50, 150, 200, kButtonH)})}});
    AddButtonSprites(gan, p.resume, "NORMAL_CONTINUE", "HILIGHT_CONTINUE", "PRESS_CONTINUE");
    AddButtonSprites(gan, p.anew, "NORMAL_NEWGAME", "HILIGHT_NEWGAME", "PRESS_NEWGAME");
    AddButtonSprites(gan, p.back, "NORMAL_EXIT", "HILIGHT_EXIT", "PRESS_EXIT");
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(main_menu) {
    const LayoutPicture layout(kLayout);
    layout.Declare(manifest);
    const MenuPictures menu = DeclareMenuSheet(manifest);
    manifest.AddFile(SceneMainMenu::kMenuFile, FileKind::Collection,
                     [=] { return MenuCollection(menu, layout); });
    const OptionPictures option = DeclareOptionSheet(manifest);
    manifest.AddFile(SceneMainMenu::kOptionFile, FileKind::Collection,
                     [=] { return OptionCollection(option, layout); });
    const PlayModePictures mode = DeclarePlayModeSheet(manifest);
    manifest.AddFile(SceneMainMenu::kPlayModeFile, FileKind::Collection,
                     [=] { return PlayModeCollection(mode, layout); });
    const ContinuePictures resume = DeclareContinueSheet(manifest);
    manifest.AddFile(SceneMainMenu::kContinueFile, FileKind::Collection,
                     [=] { return ContinueCollection(resume, layout); });

    manifest.AddFile(
        kBackground, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(Background()), {92, false});
        },
        3);
    manifest.AddFile(kBubbles, FileKind::Picture, [] {
        writers::TgaOptions tga;
        tga.bpp = 32;
        tga.rle = true;
        return writers::WriteTga(WithAlpha(PaintBubbleStrips(Columns(kBubblePeriod))), tga);
    });
    manifest.AddFile(kShade, FileKind::Picture, [] {
        const Rgb c = palette::NearBlack;
        return writers::PackBmp(
            writers::WriteBmp24(writers::RgbaImage(kW, kH, {c.r, c.g, c.b, 255})));
    });
}
