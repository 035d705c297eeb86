// Edit boxes: editing keys and the clipboard, the mouse (focus, caret, selection), the change
// events and their rewriting, and what they draw.
#include "gui/EditBox.h"
#include "engine/core/Color.h"
#include "engine/gfx/Font.h"
#include "gui/ClipboardText.h"
#include "gui/GuiSkin.h"
#include "platform/VirtualKeys.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"
#include "tests/support/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace guitest;
using plat::VK_BACK;
using plat::VK_CONTROL;
using plat::VK_DELETE;
using plat::VK_DOWN;
using plat::VK_END;
using plat::VK_HOME;
using plat::VK_LEFT;
using plat::VK_RIGHT;
using plat::VK_SHIFT;
using plat::VK_UP;

constexpr int kBox = 0x10001;

// The GUI data with a block font 8 pixels wide, and an edit box at (100, 100), 96 x 24, framed
// by the skin: its text rectangle is (8, 8)-(88, 16) (the skin's 8-pixel corners), 81 wide, so
// ten characters fit and eleven do not.
class EditScene {
public:
    EditScene() {
        auto b = std::make_unique<EditBox>();
        b->m_nID = kBox;
        b->SetPos(Vector2(100, 100));
        b->SetSize(Vector2(96, 24));
        box = gui.Add(std::move(b));
        gui.Scene().onEvent = [this](const Event& e) {
            if (e.kind != GUIEVENT_EDIT_CHANGE) return;
            String* text = reinterpret_cast<String*>(e.a);
            changes.push_back(text->GetBuffer());
            if (rewrite) *text = rewrite;
        };
    }
    void Clipboard(const char* utf8) { gui.System().ClipboardText().SetSystemText(utf8); }
    std::string ClipboardNow() { return gui.System().ClipboardText().SystemText(); }
    std::string Text() const { return box->GetText().GetBuffer(); }

    GuiDataScope data{BlockFont(8, 8), "editbox"};
    GuiHarness gui;
    EditBox* box = nullptr;
    std::vector<std::string> changes; // the text of every EDIT_CHANGE, as the handler saw it
    const char* rewrite = nullptr;    // when set, the handler assigns it through the pointer
};

using Keys = std::vector<Msg>;

Keys Key(uint32_t vk) {
    return {KeyDown(vk), KeyUp(vk)};
}
// Ctrl held through the frame, with the control code its letter types.
Keys Ctrl(int code) {
    return {KeyDown(VK_CONTROL), Char(code)};
}
Keys Shifted(uint32_t vk) {
    return {KeyDown(VK_SHIFT), KeyDown(vk)};
}

struct EditCase {
    const char* name;
    const char* text;
    int anchor, caret;
    std::vector<Keys> frames; // keys pressed in a frame stay held through it
    const char* clipboard;
    const char* textAfter;
    int anchorAfter, caretAfter;
    std::vector<std::string> changes;
    const char* clipboardAfter;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditKeys : public testing::TestWithParam<EditCase> {};

TEST_P(EditKeys, EditTheTextAndReportEachChange) {
    const EditCase& c = GetParam();
    EditScene scene;
    scene.box->SetText(c.text);
    scene.box->SetSelection(c.anchor, c.caret);
    scene.box->SetFocus(1);
    scene.Clipboard(c.clipboard);
    for (const Keys& keys : c.frames) scene.gui.RunFrame(keys);
    EXPECT_EQ(scene.Text(), c.textAfter);
    EXPECT_EQ(scene.box->GetAnchor(), c.anchorAfter);
    EXPECT_EQ(scene.box->GetCaret(), c.caretAfter);
    EXPECT_EQ(scene.changes, c.changes);
    EXPECT_EQ(scene.ClipboardNow(), c.clipboardAfter);
}

const std::vector<Keys> Typed(std::initializer_list<int> chars) {
    Keys keys;
    for (int ch : chars) keys.push_back(Char(ch));
    return {keys};
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditKeys,
    testing::Values(
        EditCase{"TypingInsertsAtTheCaret", "ac", 1, 1, Typed({'b'}), "", "abc", 2, 2, {"abc"}, ""},
        EditCase{"TypingIntoAFullBoxChangesNothing",
                 "aaaaaaaaaa",
                 10,
                 10,
                 Typed({'b'}),
                 "",
                 "aaaaaaaaaa",
                 10,
                 10,
                 {},
                 ""},
        EditCase{"ATypedCharacterReplacesTheSelection",
                 "abcdef",
                 1,
                 4,
                 Typed({'x'}),
                 "",
                 "axef",
                 2,
                 2,
                 {"axef"},
                 ""},
        EditCase{"PasteInsertsAtTheSelection",
                 "ad",
                 1,
                 1,
                 {Ctrl(22)},
                 "bc",
                 "abcd",
                 3,
                 3,
                 {"abcd"},
                 "bc"},
        EditCase{"PasteThatWouldNotFitPastesNothing",
                 "aaaaaaaa",
                 8,
                 8,
                 {Ctrl(22)},
                 "bbb",
                 "aaaaaaaa",
                 8,
                 8,
                 {},
                 "bbb"},
        EditCase{"PasteTakesTheFirstLineOnly",
                 "",
                 0,
                 0,
                 {Ctrl(22)},
                 "xy\r\nz",
                 "xy",
                 2,
                 2,
                 {"xy"},
                 "xy\r\nz"},
        EditCase{"PasteOfAnEmptyClipboardKeepsTheSelection",
                 "ab",
                 0,
                 2,
                 {Ctrl(22)},
                 "",
                 "ab",
                 0,
                 2,
                 {},
                 ""},
        EditCase{"BackspaceAtTheStartChangesNothing",
                 "abc",
                 0,
                 0,
                 {Key(VK_BACK)},
                 "",
                 "abc",
                 0,
                 0,
                 {},
                 ""},
        EditCase{
            "DeleteAtTheEndChangesNothing", "abc", 3, 3, {Key(VK_DELETE)}, "", "abc", 3, 3, {}, ""},
        EditCase{"BackspaceRemovesTheCharacterBefore",
                 "abc",
                 2,
                 2,
                 {Key(VK_BACK)},
                 "",
                 "ac",
                 1,
                 1,
                 {"ac"},
                 ""},
        EditCase{"DeleteRemovesTheCharacterAfter",
                 "abc",
                 1,
                 1,
                 {Key(VK_DELETE)},
                 "",
                 "ac",
                 1,
                 1,
                 {"ac"},
                 ""},
        EditCase{"BackspaceRemovesTheSelection",
                 "abcd",
                 3,
                 1,
                 {Key(VK_BACK)},
                 "",
                 "ad",
                 1,
                 1,
                 {"ad"},
                 ""},
        EditCase{"ShiftHomeThenCtrlXCutsEverythingBeforeTheCaret",
                 "abcdef",
                 4,
                 4,
                 {Shifted(VK_HOME), {KeyUp(VK_SHIFT), KeyDown(VK_CONTROL), Char(24)}},
                 "",
                 "ef",
                 0,
                 0,
                 {"ef"},
                 "abcd"},
        EditCase{"CtrlAThenTypingReplacesEverything",
                 "abc",
                 1,
                 1,
                 {Ctrl(1), {KeyUp(VK_CONTROL), Char('z')}},
                 "",
                 "z",
                 1,
                 1,
                 {"z"},
                 ""},
        EditCase{
            "CtrlCCopiesTheSelectionOnly", "abcd", 1, 3, {Ctrl(3)}, "old", "abcd", 1, 3, {}, "bc"},
        EditCase{"CtrlWithAPrintableCharacterDoesNothing",
                 "ab",
                 1,
                 1,
                 {Ctrl('x')},
                 "",
                 "ab",
                 1,
                 1,
                 {},
                 ""},
        EditCase{"ShiftDeleteWithoutASelectionDoesNothing",
                 "abc",
                 1,
                 1,
                 {Shifted(VK_DELETE)},
                 "keep",
                 "abc",
                 1,
                 1,
                 {},
                 "keep"},
        EditCase{"ShiftDeleteCutsTheSelection",
                 "abcd",
                 1,
                 3,
                 {Shifted(VK_DELETE)},
                 "",
                 "ad",
                 1,
                 1,
                 {"ad"},
                 "bc"},
        EditCase{
            "LeftWithoutShiftMovesBothEnds", "abc", 2, 2, {Key(VK_LEFT)}, "", "abc", 1, 1, {}, ""},
        EditCase{"RightWithoutShiftMovesBothEnds",
                 "abc",
                 1,
                 1,
                 {Key(VK_RIGHT)},
                 "",
                 "abc",
                 2,
                 2,
                 {},
                 ""},
        EditCase{"LeftAtTheStartStays", "abc", 0, 0, {Key(VK_LEFT)}, "", "abc", 0, 0, {}, ""},
        EditCase{"LeftCollapsesASelectionToItsStart",
                 "abcd",
                 3,
                 1,
                 {Key(VK_LEFT)},
                 "",
                 "abcd",
                 1,
                 1,
                 {},
                 ""},
        EditCase{"RightCollapsesASelectionToItsEnd",
                 "abcd",
                 1,
                 3,
                 {Key(VK_RIGHT)},
                 "",
                 "abcd",
                 3,
                 3,
                 {},
                 ""},
        EditCase{"ShiftLeftExtendsFromTheAnchor",
                 "abc",
                 2,
                 2,
                 {Shifted(VK_LEFT)},
                 "",
                 "abc",
                 2,
                 1,
                 {},
                 ""},
        EditCase{
            "ShiftRightStopsAtTheEnd", "abc", 1, 3, {Shifted(VK_RIGHT)}, "", "abc", 1, 3, {}, ""},
        EditCase{"EndMovesBothEnds", "abc", 1, 1, {Key(VK_END)}, "", "abc", 3, 3, {}, ""},
        EditCase{
            "ShiftHomeSelectsToTheStart", "abc", 2, 2, {Shifted(VK_HOME)}, "", "abc", 2, 0, {}, ""},
        EditCase{
            "UpAndDownDoNothing", "abc", 1, 1, {Key(VK_UP), Key(VK_DOWN)}, "", "abc", 1, 1, {}, ""},
        // Ctrl let go before the frame that reads its character: the command still acts.
        EditCase{"ACtrlCodeActsAfterCtrlWasLetGo",
                 "ad",
                 1,
                 1,
                 {{KeyDown(VK_CONTROL), Char(22), KeyUp(VK_CONTROL)}},
                 "bc",
                 "abcd",
                 3,
                 3,
                 {"abcd"},
                 "bc"},
        EditCase{"ControlBytesAreNeverText",
                 "ab",
                 1,
                 1,
                 Typed({9, 27, 0x7F, 0}),
                 "",
                 "ab",
                 1,
                 1,
                 {},
                 ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EditBox, AHandlerMayRewriteTheTextAndTheCaretIsClampedToIt) {
    EditScene scene;
    scene.box->SetText("abcdef");
    scene.box->SetSelection(6, 6);
    scene.box->SetFocus(1);
    scene.rewrite = "xy";
    scene.gui.RunFrame({Char('g')});
    EXPECT_EQ(scene.changes, std::vector<std::string>{"abcdefg"});
    EXPECT_EQ(scene.Text(), "xy");
    EXPECT_EQ(scene.box->GetCaret(), 2);
    EXPECT_EQ(scene.box->GetAnchor(), 2);
}

TEST(EditBox, OnlyAFocusedEnabledBoxTakesTheKeys) {
    EditScene scene;
    scene.box->SetText("ab");
    scene.gui.RunFrame({Char('c')});
    EXPECT_EQ(scene.Text(), "ab");
    scene.box->SetFocus(1);
    scene.box->SetEnabled(0);
    scene.gui.RunFrame({Char('c')});
    EXPECT_EQ(scene.Text(), "ab");
    scene.box->SetEnabled(1);
    scene.gui.RunFrame({Char('c')});
    EXPECT_EQ(scene.Text(), "cab"); // the caret was still at 0
}

TEST(EditBox, TheEnterCodeReportsTheText) {
    EditScene scene;
    scene.box->SetText("name");
    scene.box->SetFocus(1);
    std::string entered;
    scene.gui.Scene().onEvent = [&](const Event& e) {
        if (e.kind == GUIEVENT_EDIT_ENTER) entered = reinterpret_cast<String*>(e.a)->GetBuffer();
    };
    scene.gui.GetInput().PushChar(10013); // Return never queues it; only a program could
    scene.gui.RunFrame();
    EXPECT_EQ(entered, "name");
}

// "abcd" is centred in the text rectangle: its characters start at x = 132, 140, 148 and 156 on
// the screen and end at 163. The caret goes to the nearest boundary.
TEST(EditBox, APressPlacesTheCaretAtTheNearestBoundaryAndDraggingSelects) {
    EditScene scene;
    scene.box->SetText("abcd");
    struct Case {
        int x;
        int caret;
    };
    for (const Case c : {Case{100, 0}, Case{135, 0}, Case{136, 1}, Case{140, 1}, Case{151, 2},
                         Case{152, 3}, Case{167, 4}, Case{196, 4}}) {
        scene.gui.RunFrame({Press(c.x, 110), Release(c.x, 110)});
        EXPECT_EQ(scene.box->GetCaret(), c.caret) << c.x;
        EXPECT_EQ(scene.box->GetAnchor(), c.caret) << c.x;
        EXPECT_TRUE(scene.box->IsFocused());
    }
    // Press, drag, release: the anchor stays where the press was.
    scene.gui.RunFrame({Press(140, 110)});
    EXPECT_TRUE(scene.box->IsSelecting());
    EXPECT_EQ(scene.gui.Scene().lastAccept, 1);
    scene.gui.RunFrame({Move(157, 110)});
    EXPECT_EQ(scene.box->GetCaret(), 3);
    scene.gui.RunFrame({Move(190, 300)}); // outside the box: still dragging
    EXPECT_EQ(scene.box->GetCaret(), 4);
    scene.gui.RunFrame({Release(190, 300)});
    EXPECT_FALSE(scene.box->IsSelecting());
    EXPECT_EQ(scene.box->GetAnchor(), 1);
    EXPECT_EQ(scene.box->GetCaret(), 4);
    // A plain move after the release moves nothing, and a press outside takes the focus away.
    scene.gui.RunFrame({Move(140, 110)});
    EXPECT_EQ(scene.box->GetCaret(), 4);
    EXPECT_EQ(scene.gui.Scene().lastAccept, 0);
    scene.gui.RunFrame({Press(20, 20)});
    EXPECT_FALSE(scene.box->IsFocused());
    EXPECT_EQ(scene.box->GetCaret(), 4);
}

TEST(EditBox, AQuickClickLeavesTheBoxNotSelecting) {
    EditScene scene;
    scene.box->SetText("abcd");
    scene.gui.RunFrame({Press(140, 110), Release(140, 110)});
    EXPECT_FALSE(scene.box->IsSelecting());
    EXPECT_EQ(scene.box->GetCaret(), 1);
    // With the button up, moving the mouse selects nothing.
    scene.gui.RunFrame({Move(160, 110)});
    EXPECT_EQ(scene.box->GetAnchor(), 1);
    EXPECT_EQ(scene.box->GetCaret(), 1);
}

TEST(EditBox, TheLeftAlignedTextStartsAtTheTextRectangle) {
    EditScene scene;
    scene.box->SetText("abcd");
    scene.box->SetAlign(GUIALIGN_LEFT | GUIALIGN_TOP | GUIALIGN_BOTTOM);
    EXPECT_EQ(scene.box->GetTextOffset(), Vector2(-24, 0));
    scene.gui.RunFrame({Press(117, 110), Release(117, 110)});
    EXPECT_EQ(scene.box->GetCaret(), 1);
    scene.gui.RunFrame();
    // The glyphs (font 0) start at the rectangle's left, 108 on the screen.
    EXPECT_EQ(BoxOf(scene.gui.Graphics(), FontPixel(0)), (Box{108, 108, 139, 115}));
}

// "abcd" with "bc" selected and the caret after it: the unselected characters in font 0, the
// selection in font 1 over a black fill one pixel wider on the left, the caret "|" (a block in
// this font) in font 1 centred on its boundary.
TEST(EditBox, DrawsTextSelectionAndCaretWhereTheMouseFindsThem) {
    EditScene scene;
    scene.gui.Scene().background = Color(40, 80, 120);
    scene.box->SetText("abcd");
    scene.box->SetSelection(1, 3);
    scene.box->SetFocus(1);
    scene.gui.RunFrame();
    Gf2D& gf = scene.gui.Graphics();
    EXPECT_EQ(PixelAt(gf, 132, 110), FontPixel(0));
    EXPECT_EQ(PixelAt(gf, 138, 110), FontPixel(0));
    EXPECT_EQ(PixelAt(gf, 139, 110), COLOR_BLACK.ToRGB565()); // the fill's extra column
    EXPECT_EQ(BoxOf(gf, FontPixel(1)), (Box{140, 108, 159, 115}));
    EXPECT_EQ(PixelAt(gf, 160, 110), FontPixel(0));
    EXPECT_EQ(PixelAt(gf, 163, 110), FontPixel(0));
    EXPECT_EQ(PixelAt(gf, 164, 110), PiecePixel(8)); // the frame's centre behind the text

    // The caret shows for half a second and hides for the next half.
    scene.box->SetSelection(4, 4);
    for (int i = 0; i < 30; ++i) scene.gui.RunFrame();
    EXPECT_EQ(BoxOf(gf, FontPixel(0)), (Box{132, 108, 163, 115})); // the text alone
    for (int i = 0; i < 30; ++i) scene.gui.RunFrame();
    EXPECT_EQ(BoxOf(gf, FontPixel(0)), (Box{132, 108, 167, 115})); // text and caret
}

TEST(EditBox, DisabledTextIsRedAndTheSelectionFillGrey) {
    EditScene scene;
    scene.box->SetText("abcd");
    scene.box->SetSelection(1, 3);
    scene.box->SetEnabled(0);
    scene.gui.RunFrame();
    Gf2D& gf = scene.gui.Graphics();
    for (const int x : {132, 138, 140, 155, 156, 163}) EXPECT_EQ(PixelAt(gf, x, 110), FontPixel(2));
    EXPECT_EQ(PixelAt(gf, 139, 110), Color(64, 64, 64).ToRGB565());
    EXPECT_EQ(PixelAt(gf, 164, 110), PiecePixel(8));
}

TEST(EditBox, WithoutAFrameNothingIsDrawnNotEvenTheText) {
    EditScene scene;
    scene.data.LoadSkin(writers::GanCollection{});
    scene.gui.Scene().background = Color(40, 80, 120);
    scene.box->SetText("abcd");
    scene.box->SetFocus(1);
    scene.gui.RunFrame();
    EXPECT_EQ(CountOf(scene.gui.Graphics(), Color(40, 80, 120).ToRGB565()), 640 * 480);
    // Without the skin the text rectangle is the whole box.
    const Rect r = scene.box->GetTextRect();
    EXPECT_EQ((Box{r.left, r.top, r.right, r.bottom}), (Box{0, 0, 96, 24}));
}

// Without the GUI fonts' widths the fit test bounds nothing: a long paste goes in, and the box
// must still place the caret without measuring every prefix anew. The fonts are loaded from a
// file of zeros (no name, every glyph 0 x 0, no picture), whatever an earlier test of the same
// process loaded into them: an empty stream would leave their tables as they were.
TEST(EditBox, ALongTextWithoutFontsStaysUsable) {
    ShutdownGui();
    const std::string zeros(4 + 5 * 4 + 4 * Font::kCodes * 4 + 2 * 4, '\0');
    for (int i = 0; i < kGuiFontCount; ++i) {
        test::MemoryIn noWidths{zeros};
        GetGuiFont(i)->LoadFromStream(noWidths);
        ASSERT_EQ(GetGuiFont(i)->GetTextWidth("x"), 0);
    }
    GuiHarness gui;
    auto b = std::make_unique<EditBox>();
    b->SetPos(Vector2(100, 100));
    b->SetSize(Vector2(96, 24));
    b->SetFocus(1);
    EditBox* box = gui.Add(std::move(b));
    gui.System().ClipboardText().SetSystemText(std::string(200000, 'x'));
    gui.RunFrame(Ctrl(22));
    ASSERT_EQ(box->GetText().GetLength(), 200000);
    gui.RunFrame({KeyUp(VK_CONTROL), Press(150, 110), Release(150, 110)});
    EXPECT_EQ(box->GetCaret(), 200000);
}

TEST(ClipboardText, OneLineWithoutControlBytes) {
    EXPECT_EQ(OneLineText("ab\tc\x7f"
                          "d\re"),
              String("abcd"));
    EXPECT_EQ(OneLineText("\nab"), String(""));
    EXPECT_EQ(OneLineText(std::string_view("a\0b", 3)), String("ab"));
    EXPECT_EQ(OneLineText("\xA1\xFB ok"), String("\xA1\xFB ok")); // Thai bytes stay
}

} // namespace
