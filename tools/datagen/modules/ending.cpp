// The end of the campaign: "data\Ending.gan" and the epilogue "Data\MV_Ending.txt". The picture
// is home, the undersea base of the first mission with its lamps lit again, the little
// submarine coming back through the water, and a panel of dark glass through which the epilogue
// rises on a slate of pale glass.
//
// How the scene uses it, at half speed throughout. Sprite 0 ("TEXT_POS", found by index) gives
// the text window as layer 1 of its action 0, drawn as nothing. "BACKGROUND" ("BG", action 0) is
// the frame of a dialog placed by layer 0 of "BACKGROUND_POS" of "DIALOGSTD_POS" (the whole
// screen); its length is the picture's state, a little longer than the epilogue takes to rise
// through the window once, so the page has passed when the picture fades. "FADE_IN" ("IN") and
// "FADE_OUT" ("OUT") bring it up from black and take it down. The text has a white outline; a
// line marked with '>' is red and the lines after it blue, so the text starts with a marked line
// (lines before the first mark would be white on the pale glass).
#include "frontend/SceneEnding.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/datagen/modules/PlayPlaces.h"
#include "tools/datagen/modules/StoryArt.h"
#include "tools/writers/JpegWriter.h"

#include <string>

namespace {

using datagen::FileKind;
using namespace datagen::draw;
using namespace datagen::menu;

constexpr const char* kPicture = "data\\Ending\\Home.jpg";
constexpr const char* kShade = "data\\Ending\\Shade.bmp";
constexpr const char* kSheet = "data\\Ending\\Pieces.tga";
constexpr const char* kBubbles = "data\\Ending\\Bubbles.tga";
constexpr const char* kLayout = "data\\Ending\\Layout.bmp";

constexpr float kFade = 1.0f; // of the half-speed clock: two seconds each
// The text window (layer 1 of sprite 0) and the dark glass around it.
constexpr int kWinX = 150, kWinY = 40, kWinW = 340, kWinH = 290;
constexpr int kPanelX = kWinX - 14, kPanelY = kWinY - 14, kPanelW = kWinW + 28,
              kPanelH = kWinH + 28;
constexpr int kLineHeight = 12; // H[0] of "gxt\data\NewFont.qvf" (module fonts_gui)

const char* const kText = R"(>THE LEVIATHAN SLEEPS

The leviathan went down into the trench
it had risen from, and the deep closed
over its fires for good.

Without their great ship the machines
fell silent one by one. The shells
drifted on the currents like empty
husks, and the crawlers stood still
on the ledges of the cooling vents.

Far above, in the reef towns, the old
lamps were lit again. Traders came back
to the warm currents, and divers to
the drowned streets of the old coast.

A small yellow submarine came home
through the kelp, scarred and dented,
her pilot tired, and whole.

The sea is quiet again.



>THE END

Thank you for playing
MAROVANE
)";

// Half-speed seconds until the page has risen out of the window.
float PageSeconds() {
    return PageRiseSeconds(kText, kLineHeight, kWinY, kWinH, SceneEnding::kScrollSpeed);
}

BubbleColumns Columns() {
    return {"ending bubbles", {{30, 2}, {92, -1.5f}, {548, 2}, {602, -2}}, 2.0f, 80, kScreenH, 16};
}

Image Picture() {
    Image img(kScreenW, kScreenH);
    Canvas c(img);
    datagen::story::PaintPlace(c, datagen::play::CampaignPlaces()[0]);
    // The slate of pale glass the epilogue rises through: its white outline melts into the
    // glass, and the red and blue letters read on it.
    c.Translate(kPanelX, kPanelY);
    PaintSlate(c, kPanelW, kPanelH);
    return img;
}

} // namespace

DATAGEN_MODULE(ending) {
    FrameSheet sheet(kSheet);
    const auto sub = sheet.Add(100, 56, [](Canvas& c) {
        c.Translate(2, 12);
        c.Scale(0.9, 0.9);
        Submarine(c, 4, 12, true);
    });
    sheet.Declare(manifest);
    const LayoutPicture layout(kLayout, kScreenW, kScreenH);
    layout.Declare(manifest);
    DeclareShade(manifest, kShade);
    DeclareBubbles(manifest, kBubbles, Columns());
    manifest.AddFile(
        kPicture, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(Picture()), {92, false});
        },
        4);

    manifest.AddFile(SceneEnding::kCollectionFile, FileKind::Collection, [=] {
        const float length = PageSeconds() + 1.0f;
        writers::GanCollection gan;
        gan.sprites.push_back(
            writers::SprSprite{"TEXT_POS",
                               {LayeredAction("0", {layout.Layer(0, 0, 1, 1),
                                                    layout.Layer(kWinX, kWinY, kWinW, kWinH)})}});
        writers::SprAction bg{"BG", {}};
        for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles)) bg.layers.push_back(l);
        // The submarine comes home from the left, below the panel, over the whole picture.
        writers::SprLayer home = PlacedLayer(sub, -110, 372);
        writers::SetOffsets(home, {{-110, 372}, {250, 356}}, {0.0f, length}, false, true);
        bg.layers.push_back(home);
        bg.layers.push_back(PlacedLayer(WholePicture(kPicture, kScreenW, kScreenH, false), 0, 0));
        gan.sprites.push_back(writers::SprSprite{"BACKGROUND", {bg}});
        gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, kFade, "IN"));
        gan.sprites.push_back(ScreenFade("FADE_OUT", kShade, 0.0f, 1.0f, kFade, "OUT"));
        gan.sprites.push_back(writers::SprSprite{
            "DIALOGSTD_POS",
            {LayeredAction("BACKGROUND_POS", {layout.Layer(0, 0, kScreenW, kScreenH)})}});
        return writers::WriteGan(gan);
    });
    DeclareText(manifest, SceneEnding::kTextFile, kText);
}
