// Dialogs: the mouse they take, dragging, their frames, and sprite dialogs that take the mouse
// only where their pictures do.
#include "gui/Dialog.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteFrame.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"
#include "tests/gui/Probe.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

// Feeds scripted pointer messages to dialogs through a GUI harness, then checks the events they
// report, where a drag leaves them and which pixels they paint. Windows are handed over to the
// harness scene, and the tests keep plain pointers to them, valid until the scene deletes its
// children. Plain dialogs are tested with a child that takes the mouse, sprite dialogs over a
// window that takes whatever their picture lets through. Sprites for both are written to a data
// directory, loaded back through an image cache and lent to the dialog, so the test must keep them
// alive while the dialog uses them.
constexpr int kDialog = 0x10000;
constexpr int kButton = 0x10001;
constexpr int kBehind = 0x20000;
constexpr int kSpriteDialog = 0x30000;

std::unique_ptr<Dialog> MakeDialog(int x, int y, int w, int h) {
    auto d = std::make_unique<Dialog>();
    d->m_nID = kDialog;
    d->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    d->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    return d;
}

// A 200 x 150 dialog at (100, 100) with a button-like child at (10, 10), 40 x 20.
class DialogDrag : public testing::Test {
protected:
    void SetUp() override {
        dialog = gui.Add(MakeDialog(100, 100, 200, 150));
        auto b = std::make_unique<ProbeWindow>(kButton, 10, 10, 40, 20);
        b->accepting = 1;
        // The pointer is taken before the move, because b is empty once AddChild has it.
        button = b.get();
        dialog->AddChild(std::move(b));
    }
    GuiHarness gui;
    Dialog* dialog = nullptr;
    ProbeWindow* button = nullptr;
};

TEST_F(DialogDrag, APressOnAChildGoesToTheChildAndStartsNoDrag) {
    // The child's position is relative to the dialog, so it starts at (110, 110) on the screen and
    // (115, 115) falls on it. Events reach the dialog first and the child second, and no
    // DIALOG_PRESS follows, since the child took the press. The move to (160, 170) leaves the
    // child but is still inside the dialog.
    gui.RunScript({{{Press(115, 115)},
                    {{kDialog, GUIEVENT_ENTER, 115, 115},
                     {kDialog, GUIEVENT_PRESS, 115, 115},
                     {kButton, GUIEVENT_ENTER, 115, 115},
                     {kButton, GUIEVENT_PRESS, 115, 115}}},
                   {{Move(160, 170)},
                    {{kDialog, GUIEVENT_MOVE, 160, 170}, {kButton, GUIEVENT_LEAVE, 160, 170}}}},
                  1.0f / 60, true);
    EXPECT_FALSE(dialog->IsDragging());
    // A drag would have carried the dialog along by the pointer's (45, 55), to (145, 155).
    EXPECT_EQ(dialog->GetPos(), Vector2(100, 100));
}

TEST_F(DialogDrag, APressOnTheEmptyAreaDragsUntilAReleaseInside) {
    // (200, 200) is inside the dialog but clear of the child. DIALOG_PRESS, coming after the
    // ordinary press, is what reports that the dialog itself was grabbed.
    gui.RunScript({{{Press(200, 200)},
                    {{kDialog, GUIEVENT_ENTER, 200, 200},
                     {kDialog, GUIEVENT_PRESS, 200, 200},
                     {kDialog, GUIEVENT_DIALOG_PRESS, 200, 200}}}},
                  1.0f / 60, true);
    EXPECT_TRUE(dialog->IsDragging());
    const float age = dialog->GetAge();
    // While dragging, the dialog follows the pointer and takes every event; neither it nor its
    // children are processed.
    gui.RunScript({{{Move(210, 205)}, {}}, {{Move(250, 260)}, {}}, {{}, {}}}, 1.0f / 60, true);
    // The press was 100 pixels right of and below the dialog's corner, and the drag keeps that
    // distance: pointer (250, 260) gives (150, 160).
    EXPECT_EQ(dialog->GetPos(), Vector2(150, 160));
    EXPECT_EQ(gui.Scene().lastAccept, 1);
    EXPECT_FLOAT_EQ(dialog->GetAge(), age);
    // One sample serves both windows, as the child was added along with the dialog and has been
    // processed in the same frames.
    EXPECT_FLOAT_EQ(button->GetAge(), age);
    // A release moves the dialog once more, then ends the drag.
    gui.RunScript(
        {{{Release(251, 262)}, {}}, {{Move(252, 263)}, {{kDialog, GUIEVENT_MOVE, 252, 263}}}},
        1.0f / 60, true);
    EXPECT_FALSE(dialog->IsDragging());
    // With the grab distance of 100, the release at (251, 262) gives (151, 162). The later move to
    // (252, 263) is reported as an ordinary MOVE and no longer shifts the dialog.
    EXPECT_EQ(dialog->GetPos(), Vector2(151, 162));
}

TEST_F(DialogDrag, PressAndReleaseInOneFrameStartAndEndADrag) {
    // DIALOG_PRESS is expected even though the button is already up again, and it comes after the
    // RELEASE. What must not happen is a drag left running with no release to end it.
    gui.RunScript({{{Press(200, 200), Release(200, 200)},
                    {{kDialog, GUIEVENT_ENTER, 200, 200},
                     {kDialog, GUIEVENT_PRESS, 200, 200},
                     {kDialog, GUIEVENT_RELEASE, 200, 200},
                     {kDialog, GUIEVENT_DIALOG_PRESS, 200, 200}}},
                   {{Move(230, 230)}, {{kDialog, GUIEVENT_MOVE, 230, 230}}}},
                  1.0f / 60, true);
    EXPECT_FALSE(dialog->IsDragging());
    // A drag left over from the first frame would have put the dialog at (130, 130).
    EXPECT_EQ(dialog->GetPos(), Vector2(100, 100));
}

TEST_F(DialogDrag, HidingOrDisablingEndsADrag) {
    for (int hide = 0; hide < 2; ++hide) {
        gui.RunFrame({Press(200, 200)});
        ASSERT_TRUE(dialog->IsDragging());
        // The first pass disables the dialog, the second hides it. The frame after it has no
        // input, so the drag must end without any mouse message.
        hide ? dialog->SetVisible(0) : dialog->SetEnabled(0);
        gui.RunFrame();
        EXPECT_FALSE(dialog->IsDragging());
        dialog->SetVisible(1);
        dialog->SetEnabled(1);
        // A surviving drag would move the dialog to (160, 160). The release also lifts the button,
        // and the unchanged position lets the next pass press at (200, 200) again.
        gui.RunFrame({Move(260, 260), Release(260, 260)});
        EXPECT_EQ(dialog->GetPos(), Vector2(100, 100));
    }
}

TEST_F(DialogDrag, ADialogTakesEveryEventInsideButNoneOutside) {
    // A running drag takes every event, even outside the dialog, which would spoil the last case,
    // so dragging is switched off before the press.
    dialog->SetDraggable(0);
    struct Case {
        Msg input;
        int taken;
    };
    // The far edges count as inside: 100 + 200 = 300 and 100 + 150 = 250 are still taken, while x
    // = 301 is not. The cases run in order on the same dialog.
    for (const Case c : {Case{Move(50, 50), 0}, Case{Move(150, 150), 1}, Case{Press(150, 150), 1},
                         Case{Release(300, 250), 1}, Case{Release(301, 250), 0}}) {
        const Events got = ControlEvents(gui.RunFrame({c.input}));
        EXPECT_EQ(gui.Scene().lastAccept, c.taken) << test::Describe(c.input);
        for (const Event& e : got) EXPECT_NE(e.kind, GUIEVENT_DIALOG_PRESS);
    }
    EXPECT_FALSE(dialog->IsDragging());
}

// --- Sprite dialogs --------------------------------------------------------------------------

class SpriteDialogs : public testing::Test {
protected:
    // A 60 x 40 frame picture whose left half is opaque and right half transparent. bpp 32
    // gives it an alpha plane; 24 bits none. keyFlag 0 has no colour key.
    std::unique_ptr<Sprite> HalfFrame(const std::string& name, int bpp, uint32_t keyFlag = 1) {
        writers::RgbaImage image(60, 40, {200, 100, 50, 255});
        for (int y = 0; y < 40; ++y)
            for (int x = 30; x < 60; ++x) image.At(x, y) = {0, 0, 0, 0};
        const std::string file = "Data\\" + name + ".tga";
        WritePicture(data.Dir(), file, image, bpp);
        writers::SprPicture picture = WholePicture(file, 60, 40);
        // The flag has to be set before the picture goes into the layer, because the layer is what
        // gets written to the sprite.
        picture.keyFlag = keyFlag;
        writers::SprSprite s;
        s.name = name;
        s.actions.push_back(writers::SingleLayerAction("0", writers::StillLayer(picture)));
        return LoadSprite(data.Dir(), s, cache);
    }
    // The sprite dialog at (200, 200) over a window that takes the mouse behind it.
    SpriteDialog* Build(Sprite* frame) {
        // This window covers 150 to 400 both ways, so it surrounds the sprite dialog and receives
        // presses that miss the picture. It is added first, so the dialog added after it gets the
        // first chance at the mouse.
        auto b = std::make_unique<ProbeWindow>(kBehind, 150, 150, 250, 250);
        b->accepting = 1;
        gui.Add(std::move(b));
        auto d = std::make_unique<SpriteDialog>();
        d->m_nID = kSpriteDialog;
        d->SetFrameSprite(frame);
        d->SetPos(Vector2(200, 200));
        // The size comes from the frame sprite, so this call must follow SetFrameSprite.
        d->SizeToSprite();
        return gui.Add(std::move(d));
    }
    // Who got the press at (x, y): the dialog (it starts a drag), the window behind, or nobody.
    int PressedBy(int x, int y) {
        int who = 0;
        // Press and release share a frame so that no drag is left to move the dialog before the
        // next probe. For the dialog only DIALOG_PRESS counts; for the window behind, an ordinary
        // PRESS. The result stays 0 if neither is seen.
        for (const Event& e : gui.RunFrame({Press(x, y), Release(x, y)}))
            if (e.kind == GUIEVENT_DIALOG_PRESS || (e.kind == GUIEVENT_PRESS && e.id == kBehind))
                who = e.id;
        return who;
    }

    // Members are destroyed in reverse order, so the harness and its windows go before the image
    // cache, and the cache before the data.
    GuiDataScope data;
    ImageCache cache;
    GuiHarness gui;
};

TEST_F(SpriteDialogs, TakeTheMouseOnlyWherePicturesHit) {
    struct Case {
        const char* name;
        int bpp;
        uint32_t keyFlag;
        int opaque;      // who gets a press on the opaque half
        int transparent; // and on the transparent half
    };
    for (const Case c : {Case{"Plane", 32, 1, kSpriteDialog, kBehind},
                         // A keyed picture without a plane never hits in the automatic mode.
                         Case{"KeyedNoPlane", 24, 1, kBehind, kBehind},
                         // Without key and plane the whole picture counts.
                         Case{"NoKeyNoPlane", 24, 0, kSpriteDialog, kSpriteDialog}}) {
        SCOPED_TRACE(c.name);
        gui.Scene().DeleteAllChildren();
        const auto frame = HalfFrame(c.name, c.bpp, c.keyFlag);
        SpriteDialog* d = Build(frame.get());
        EXPECT_EQ(d->GetSize(), Vector2(60, 40));
        // With the dialog at x = 200, the opaque half covers x 200 to 229 and the transparent half
        // 230 to 259. So 210 and 250 probe the halves, and 265 lies past the picture.
        EXPECT_EQ(PressedBy(210, 210), c.opaque);
        EXPECT_EQ(PressedBy(250, 210), c.transparent);
        EXPECT_EQ(PressedBy(265, 210), kBehind); // beyond the picture
        // The dialog only borrows the sprite, which dies with frame at the end of this round, so
        // the dialog is removed first.
        gui.Scene().DeleteAllChildren();
    }
}

TEST_F(SpriteDialogs, AReleaseWhereThePictureDoesNotHitLeavesTheDragRunning) {
    // The pointer keeps its place on a dragged dialog, so a release can only miss it when the
    // picture changes under it: here a frame that hits nowhere (keyed, without a plane).
    const auto frame = HalfFrame("Drag", 32);
    const auto keyed = HalfFrame("Keyed", 24);
    SpriteDialog* d = Build(frame.get());
    gui.RunFrame({Press(210, 210)});
    ASSERT_TRUE(d->IsDragging());
    d->SetFrameSprite(keyed.get());
    gui.RunFrame({Release(220, 215)});
    EXPECT_TRUE(d->IsDragging());
    // The press was (10, 10) into the dialog, so the release at (220, 215) still moves it to (210,
    // 205). It fails only to end the drag, and the next move is followed as well.
    EXPECT_EQ(d->GetPos(), Vector2(210, 205));
    gui.RunFrame({Move(230, 215)});
    EXPECT_EQ(d->GetPos(), Vector2(220, 205));
    // With the first picture back, the pointer is again over its opaque half, 10 pixels in, so
    // this release hits and ends the drag.
    d->SetFrameSprite(frame.get());
    gui.RunFrame({Release(230, 215)});
    EXPECT_FALSE(d->IsDragging());
}

TEST_F(SpriteDialogs, TakePositionAndSizeFromSprites) {
    // Two layers: the bounds of action 0 are their union.
    WritePicture(data.Dir(), "Data\\A.tga", Solid(60, 40, {9, 9, 9, 255}));
    WritePicture(data.Dir(), "Data\\B.tga", Solid(10, 10, {9, 9, 9, 255}));
    writers::SprLayer a = writers::StillLayer(WholePicture("Data\\A.tga", 60, 40));
    writers::SprLayer b = writers::StillLayer(WholePicture("Data\\B.tga", 10, 10));
    writers::SetOffsets(b, {{-5, 50}}, {0.0f}, false, false);
    writers::SprSprite s;
    s.name = "TWO";
    writers::SprAction action;
    action.name = "0";
    action.layers = {a, b};
    s.actions.push_back(action);
    const auto two = LoadSprite(data.Dir(), s, cache);

    writers::SprLayer where = writers::StillLayer(WholePicture("Data\\B.tga", 10, 10));
    writers::SetOffsets(where, {{123, 45}}, {0.0f}, false, false);
    const auto layout =
        LoadSprite(data.Dir(), {"LAYOUT", {writers::SingleLayerAction("0", where)}}, cache);

    SpriteDialog d;
    d.SetFrameSprite(two.get());
    EXPECT_EQ(d.SizeToSprite(), 1);
    // The first layer covers 0 to 60 by 0 to 40, the second, offset by (-5, 50), covers -5 to 5 by
    // 50 to 60. The union runs from -5 to 60 and from 0 to 60, hence 65 x 60.
    EXPECT_EQ(d.GetSize(), Vector2(65, 60));
    EXPECT_EQ(d.SetPosFromLayout(layout->GetAction(0)->GetLayer(0)), 1);
    EXPECT_EQ(d.GetPos(), Vector2(123, 45));
    // Without a layer the call returns 0 and keeps the position set before.
    EXPECT_EQ(d.SetPosFromLayout(nullptr), 0);
    EXPECT_EQ(d.GetPos(), Vector2(123, 45));

    // A frame whose layer 0 lacks its picture gives no size.
    s.actions[0].layers[0]->pictures = {std::nullopt};
    s.name = "HOLLOW";
    const auto hollow = LoadSprite(data.Dir(), s, cache);
    SpriteDialog e;
    e.SetFrameSprite(hollow.get());
    e.SizeToSprite();
    // The second layer still has its picture, yet no size is taken from it. 1000 x 1000 is not set
    // anywhere here: it is what a sprite dialog has when its sprite gives no size, and the same
    // holds below with no sprite at all.
    EXPECT_EQ(e.GetSize(), Vector2(1000, 1000));
    e.SetFrameSprite(nullptr);
    e.SizeToSprite();
    EXPECT_EQ(e.GetSize(), Vector2(1000, 1000));
}

// --- Drawing ---------------------------------------------------------------------------------

class DialogDrawing : public testing::Test {
protected:
    GuiDataScope data;
    GuiHarness gui;
};

TEST_F(DialogDrawing, ADialogDrawsItsSkinFrameOverItsAreaAndItsChildrenUnclipped) {
    Dialog* d = gui.Add(MakeDialog(100, 80, 64, 48));
    d->AddChild(std::make_unique<FillWindow>(-30, 10, 20, 10, Color(248, 248, 248)));
    gui.RunFrame();
    Gf2D& gf = gui.Graphics();
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool left = x < 8, right = x >= 56, top = y < 8, bottom = y >= 40;
            // Pieces 0 to 3 are the corners (top left, top right, bottom left, bottom right), 4 to
            // 7 the left, top, right and bottom edges, and 8 the centre. The border is 8 pixels,
            // so in a 64 x 48 dialog the right edge starts at 56 and the bottom at 40.
            const int piece = top      ? (left    ? 0
                                          : right ? 1
                                                  : 5)
                              : bottom ? (left    ? 2
                                          : right ? 3
                                                  : 7)
                                       : (left    ? 4
                                          : right ? 6
                                                  : 8);
            wrong += PixelAt(gf, 100 + x, 80 + y) != PiecePixel(piece);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(PixelAt(gf, 99, 80), 0);
    EXPECT_EQ(PixelAt(gf, 164, 127), 0);
    // The child lies outside the dialog and is drawn all the same.
    EXPECT_EQ(BoxOf(gf, Color(248, 248, 248).ToRGB565()), (Box{70, 90, 89, 99}));
    EXPECT_TRUE(gf.IsStackEmpty());

    d->SetVisible(0);
    gui.RunFrame();
    // Hiding the dialog hides its child too, so the whole screen is back to 0.
    EXPECT_EQ(CountOf(gf, 0), 640 * 480);
}

TEST_F(DialogDrawing, AFrameOfItsOwnReplacesTheSkin) {
    ImageCache cache;
    const auto own = LoadSprite(
        data.Dir(), WriteFrameSprite(data.Dir(), "OWN", "Data\\Own", FrameShape{4, 3, 2}), cache);
    Dialog* d = gui.Add(MakeDialog(100, 80, 64, 48));
    d->SetFrameSprite(own.get());
    EXPECT_EQ(d->GetFrameSprite(), own.get());
    gui.RunFrame();
    // This frame's corner is 4 pixels: (3, 3) into the dialog is still corner, (4, 3) is the top
    // edge and (4, 4) already the centre. With the skin all three would show the corner.
    EXPECT_EQ(PixelAt(gui.Graphics(), 103, 83), PiecePixel(0));
    EXPECT_EQ(PixelAt(gui.Graphics(), 104, 83), PiecePixel(5)); // the skin's corner is 8 wide
    EXPECT_EQ(PixelAt(gui.Graphics(), 104, 84), PiecePixel(8));
}

TEST_F(DialogDrawing, ADialogWithoutAnySpriteDrawsOnlyItsChildren) {
    ShutdownGui(); // no skin
    Dialog* d = gui.Add(MakeDialog(100, 80, 64, 48));
    d->AddChild(std::make_unique<FillWindow>(0, 0, 5, 5, Color(248, 248, 248)));
    gui.RunFrame();
    // Only the child's 5 x 5 = 25 pixels differ from the background.
    EXPECT_EQ(CountOf(gui.Graphics(), 0), 640 * 480 - 25);
}

TEST_F(DialogDrawing, SpriteDialogsDrawAction0AndKeepTheInheritedClip) {
    ImageCache cache;
    WritePicture(data.Dir(), "Data\\Pic.tga", Solid(60, 40, {200, 100, 48, 255}));
    writers::SprPicture picture = WholePicture("Data\\Pic.tga", 60, 40);
    picture.keyFlag = 0;
    const auto frame =
        LoadSprite(data.Dir(),
                   {"PIC", {writers::SingleLayerAction("0", writers::StillLayer(picture))}}, cache);
    SpriteDialog d;
    d.SetFrameSprite(frame.get());
    d.SetPos(Vector2(300, 200));
    d.SizeToSprite();
    Gf2D& gf = gui.Graphics();
    const uint16_t colour = Color(200, 100, 48).ToRGB565();
    gf.Clear(COLOR_BLACK);
    d.Draw(gf);
    EXPECT_EQ(BoxOf(gf, colour), (Box{300, 200, 359, 239}));
    gf.Clear(COLOR_BLACK);
    // The clip's right and bottom are exclusive, so the 60 x 40 picture at (300, 200) is cut to
    // end at 319 and 219. The dialog must narrow drawing within this clip, not replace it with its
    // own area.
    gf.SetClip(0, 0, 320, 220);
    d.Draw(gf);
    gf.ResetClip();
    EXPECT_EQ(BoxOf(gf, colour), (Box{300, 200, 319, 219}));
    EXPECT_TRUE(gf.IsStackEmpty());
}

TEST_F(DialogDrawing, ASpriteDialogWithoutAFrameDrawsTheSkinCornerAndHitsEverywhere) {
    auto d = std::make_unique<SpriteDialog>();
    d->m_nID = kSpriteDialog;
    d->SetPos(Vector2(100, 100));
    gui.Add(std::move(d));
    gui.RunFrame();
    // Action 0 of "DIALOG_001" is its top-left corner, which hangs up-left of its anchor.
    EXPECT_EQ(BoxOf(gui.Graphics(), PiecePixel(0)), (Box{92, 92, 99, 99}));
    // The point is far from the 8 x 8 corner that is drawn but within the dialog's default 1000 x
    // 1000 area, so the hit does not depend on the picture.
    const Events got = gui.RunFrame({Press(600, 450)});
    EXPECT_EQ(got.back(), (Event{kSpriteDialog, GUIEVENT_DIALOG_PRESS, 600, 450}));
}

} // namespace
