// Slide bars and scroll bars: the double press of a bar, stepping while an arrow or the track is
// held and its throttled events, dragging the thumb, the ranges with nothing to slide, and what
// a hidden or disabled bar does with a hold.
#include "gui/ScrollBar.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "gui/SlideBar.h"
#include "gui/SpriteButton.h"
#include "tests/gui/ControlData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

constexpr int kBar = 0x30001;

// --- Slide bars ------------------------------------------------------------------------------

TEST(SlideBars, APressInsideIsReportedTwiceAndTaken) {
    GuiHarness gui;
    auto b = std::make_unique<SlideBar>();
    b->m_nID = kBar;
    b->SetPos(Vector2(100, 100));
    b->SetSize(Vector2(20, 100));
    SlideBar* bar = gui.Add(std::move(b));
    struct Case {
        Msg input;
        Events expected;
        int taken;
    };
    const Case cases[] = {
        {Move(110, 150), {{kBar, GUIEVENT_ENTER, 110, 150}, {kBar, GUIEVENT_MOVE, 110, 150}}, 0},
        {Press(110, 160), {{kBar, GUIEVENT_PRESS, 110, 160}, {kBar, GUIEVENT_PRESS, 110, 160}}, 1},
        {Release(110, 160), {{kBar, GUIEVENT_RELEASE, 110, 160}}, 0},
        {Press(200, 160), {{kBar, GUIEVENT_LEAVE, 200, 160}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlEvents(gui.RunFrame({c.input})), c.expected);
        EXPECT_EQ(gui.Scene().lastAccept, c.taken);
    }
    bar->SetEnabled(0);
    EXPECT_EQ(ControlEvents(gui.RunFrame({Press(110, 160)})), Events{});
    EXPECT_EQ(gui.Scene().lastAccept, 1);
}

// --- Scroll bars -----------------------------------------------------------------------------

// A scroll bar at (300, 100) with its parts where it builds them: up arrow at screen y 100-120,
// track 120-220, thumb 120-130, down arrow 220-240. Without sprites every part is hit over its
// rectangle.
class ScrollBars : public testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<ScrollBar>();
        b->m_nID = kBar;
        b->SetPos(Vector2(300, 100));
        b->SetSize(Vector2(20, 140));
        bar = gui.Add(std::move(b));
        for (int i = 0; i < 10; ++i) gui.RunFrame(); // long idle: the first step reports at once
    }
    // Runs frames, returning the scroll events of the bar in them.
    Events Hold(int frames, std::vector<Msg> first = {}) {
        Events got;
        for (int i = 0; i < frames; ++i)
            for (const Event& e : gui.RunFrame(i == 0 ? first : std::vector<Msg>{}))
                if (e.id == kBar && e.kind >= GUIEVENT_SCROLL_UP) got.push_back(e);
        return got;
    }
    float ThumbY() const { return bar->GetThumb()->GetPos().y; }

    GuiHarness gui;
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollBars, HoldingAnArrowStepsEveryFrameAndReportsEveryTenthOfASecond) {
    bar->SetRange(100);
    std::vector<int> reported; // the frames with a SCROLL_DOWN
    for (int i = 0; i < 30; ++i) {
        const Events got = Hold(1, i == 0 ? std::vector<Msg>{Press(310, 230)} : std::vector<Msg>{});
        for (const Event& e : got) {
            EXPECT_EQ(e.kind, GUIEVENT_SCROLL_DOWN);
            reported.push_back(i);
        }
        EXPECT_EQ(bar->GetPosition(), i + 1);
    }
    // The timer must pass 0.1 s: seven frames of 1/60 s after each report.
    EXPECT_EQ(reported, (std::vector<int>{0, 7, 14, 21, 28}));
    EXPECT_EQ(ThumbY(), 47.0f); // 20 + trunc(30 x 90 / 100)
    Hold(1, {Release(310, 230)});
    const int stopped = bar->GetPosition();
    Hold(5);
    EXPECT_EQ(bar->GetPosition(), stopped);
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(ScrollBars, ArrowsStopAtTheEndsOfTheRange) {
    bar->SetRange(3);
    Hold(10, {Press(310, 230)});
    EXPECT_EQ(bar->GetPosition(), 3);
    EXPECT_EQ(ThumbY(), 110.0f); // the thumb at the bottom of the track
    Hold(1, {Release(310, 230)});
    Hold(10, {Press(310, 110)});
    EXPECT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(ThumbY(), 20.0f);
}

TEST_F(ScrollBars, DraggingTheThumbFollowsThePointerOverTheWholeRange) {
    bar->SetRange(37);
    EXPECT_EQ(Hold(1, {Press(310, 125)}), Events{});
    EXPECT_TRUE(bar->IsDragging());
    struct Case {
        int y;
        int position;
        float thumbY;
    };
    for (const Case c : {Case{400, 37, 110}, // past the bottom: the full range
                         Case{125, 0, 20},   // to the top
                         // Centred on the pointer: thumb y = 75 - 20 + 20 - 5, and the
                         // position (70 - 20) / (90 / 37) truncated.
                         Case{175, 20, 70}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(Hold(1, {Move(310, c.y)}), (Events{{kBar, GUIEVENT_SCROLL_MOVE, 310, c.y}}));
        EXPECT_EQ(bar->GetPosition(), c.position);
        EXPECT_EQ(ThumbY(), c.thumbY);
    }
    EXPECT_EQ(Hold(1, {Move(311, 175)}), Events{}); // no change, no event
    EXPECT_EQ(Hold(1, {Move(310, 50)}), Events{});  // above the track: the last point holds
    EXPECT_EQ(ThumbY(), 70.0f);
    Hold(1, {Release(310, 175)});
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_EQ(Hold(1, {Move(310, 300)}), Events{});
    EXPECT_EQ(bar->GetPosition(), 20);
}

TEST_F(ScrollBars, AHeldTrackStepsTowardsThePointerUntilTheThumbLiesUnderIt) {
    bar->SetRange(90); // one pixel of thumb per step
    Hold(1, {Press(310, 125)});
    Hold(1, {Move(310, 185)});
    Hold(1, {Release(310, 185)});
    ASSERT_EQ(bar->GetPosition(), 60); // the thumb over 80-90 of the bar
    Hold(60, {Press(310, 140)});       // the track above it, at 40
    EXPECT_EQ(bar->GetPosition(), 20); // the thumb over 40-50
    Hold(1, {Release(310, 140)});
    Hold(90, {Press(310, 210)}); // below it, at 110
    EXPECT_EQ(bar->GetPosition(), 80);
    EXPECT_EQ(ThumbY(), 100.0f);
}

TEST_F(ScrollBars, LeavingAnArrowEndsTheHold) {
    bar->SetRange(100);
    Hold(5, {Press(310, 230)});
    EXPECT_EQ(bar->GetPosition(), 5);
    Hold(5, {Move(310, 300)});
    Hold(5, {Move(310, 230)}); // back over the arrow, still held: no new press
    EXPECT_EQ(bar->GetPosition(), 5);
    EXPECT_FALSE(bar->IsActive());
}

// Nothing to slide: a short list's range of 0, or a thumb as tall as the track. The thumb must
// stay where it is and no position may come from dividing by a step of 0.
TEST_F(ScrollBars, RangesWithNothingToSlideLeaveThumbAndPositionAlone) {
    bar->SetRange(0);
    EXPECT_EQ(ThumbY(), 20.0f);
    Hold(5, {Press(310, 230)});
    Hold(1, {Release(310, 230)});
    Hold(5, {Press(310, 110)});
    Hold(1, {Release(310, 110)});
    EXPECT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(ThumbY(), 20.0f);

    // The pointer was over the thumb when it was hidden: the stale hover starts no drag (the
    // press holds the track under it, which steps and reports without moving).
    bar->SetRange(50);
    Hold(1, {Move(310, 125)});
    ASSERT_TRUE(bar->GetThumb()->IsMouseOver());
    bar->SetRange(0);
    bar->GetThumb()->SetVisible(0);
    Events got = Hold(3, {Press(310, 125)});
    EXPECT_FALSE(bar->IsDragging());
    for (const Event& e : Hold(3, {Move(310, 200)})) got.push_back(e);
    Hold(1, {Release(310, 200)});
    for (const Event& e : got) EXPECT_NE(e.kind, GUIEVENT_SCROLL_MOVE);
    EXPECT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(ThumbY(), 20.0f);

    // A thumb as tall as the track.
    bar->GetThumb()->SetVisible(1);
    bar->GetThumb()->SetSize(Vector2(20, 100));
    bar->SetRange(5);
    Hold(1, {Press(310, 150)});
    ASSERT_TRUE(bar->IsDragging());
    EXPECT_EQ(Hold(1, {Move(310, 120)}), Events{});
    EXPECT_EQ(Hold(1, {Move(310, 210)}), Events{});
    Hold(1, {Release(310, 210)});
    EXPECT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(ThumbY(), 20.0f);
    Hold(3, {Press(310, 230)}); // the arrows still step the position
    EXPECT_EQ(bar->GetPosition(), 3);
    EXPECT_EQ(ThumbY(), 20.0f);
}

TEST_F(ScrollBars, AShrunkRangeKeepsThePositionButNotTheThumbOffTheTrack) {
    bar->SetRange(100);
    Hold(1, {Press(310, 125)});
    Hold(1, {Move(310, 400)});
    Hold(1, {Release(310, 400)});
    ASSERT_EQ(bar->GetPosition(), 100);
    bar->SetRange(10);
    EXPECT_EQ(bar->GetPosition(), 100); // the next step clamps it
    EXPECT_EQ(ThumbY(), 110.0f);
    Hold(1, {Press(310, 110)});
    EXPECT_EQ(bar->GetPosition(), 9);
}

TEST_F(ScrollBars, HiddenOrDisabledBarsDropTheirHold) {
    bar->SetRange(100);
    Hold(3, {Press(310, 230)});
    ASSERT_EQ(bar->GetPosition(), 3);
    bar->SetEnabled(0);
    EXPECT_FALSE(bar->GetThumb()->IsVisible());
    Hold(3);
    bar->SetEnabled(1);
    EXPECT_TRUE(bar->GetThumb()->IsVisible());
    Hold(3);
    EXPECT_EQ(bar->GetPosition(), 3);
    Hold(1, {Release(310, 230)});

    Hold(3, {Press(310, 230)});
    bar->SetVisible(0);
    Hold(3);
    bar->SetVisible(1);
    Hold(3);
    EXPECT_EQ(bar->GetPosition(), 6);

    bar->SetEnabled(0); // a disabled bar does not step at all, and reports nothing
    EXPECT_EQ(ControlEvents(gui.RunFrame({Press(310, 230)})), Events{});
    Hold(3);
    EXPECT_EQ(bar->GetPosition(), 6);
}

TEST_F(ScrollBars, OnlyTheTrackIsClippedToTheBar) {
    GuiDataScope data;
    ImageCache cache;
    const writers::Rgba arrow{40, 80, 120, 255}, track{120, 40, 80, 255};
    const auto arrowSprite = SolidSprite(data.Dir(), cache, "ARROW", 20, 20, arrow);
    const auto trackSprite = SolidSprite(data.Dir(), cache, "TRACK", 20, 130, track);
    bar->GetDownArrow()->SetNormalSprite(arrowSprite.get());
    bar->GetTrack()->SetNormalSprite(trackSprite.get());
    bar->SetSize(Vector2(20, 130)); // shorter than the down arrow's bottom
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PixelOf(arrow)), (Box{300, 220, 319, 239}));
    EXPECT_EQ(BoxOf(gui.Graphics(), PixelOf(track)), (Box{300, 120, 319, 219}));
}

} // namespace
