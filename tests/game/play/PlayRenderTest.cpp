// Drawing play: the mission's load behind the progress bar, the heads-up display's health bar
// and smoothing, the screen flash, the summary's figures, and what lies over what.
#include "engine/gfx/PixelOps.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "platform/VirtualKeys.h"
#include "tests/game/support/PlayRunner.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::PlayRunner;
using namespace writers;
using gfx::Pack565;
using gfx::TintPixel;

// Frames are stored row by row, 640 pixels to a row, so (5, 445) is element 445 x 640 + 5 =
// 284805. The coordinates are not checked.
uint16_t Pixel(const std::vector<uint16_t>& frame, int x, int y) {
    return frame[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
}

SprSprite Sprite1(const std::string& name, std::vector<SprAction> actions) {
    SprSprite s;
    s.name = name;
    s.actions = std::move(actions);
    return s;
}

// Records three things from each frame shown during the load: where the bar's picture begins,
// whether the loading background is there, and whether the heads-up display is. The list of
// expected progress values then fixes both the number of frames and their order.
TEST(PlayRender, TheFirstDrawingLoadsTheMissionBehindTheBarThenDrawsItsFirstFrame) {
    // The bar's picture moves 100 pixels right over the progress 0 to 1.
    SprLayer bar = StillLayer(test::PlaceholderPicture(SPR_LOAD, 1));
    SetOffsets(bar, {{0, 0}, {100, 0}}, {0, 1}, false, true);
    test::PlayDataSpec spec;
    spec.sprites[SPR_LOAD] = Sprite1(
        "LOAD", {SingleLayerAction("BACK", StillLayer(test::PlaceholderPicture(SPR_LOAD, 0))),
                 SingleLayerAction("BAR", bar)});
    PlayRunner play(spec);
    std::vector<int> barAt;
    std::vector<bool> white;
    std::vector<uint16_t> display;
    plat::HeadlessBackend& sys = play.Runner().System();
    // The hook must be in place before the mission starts, because the loading frames are shown
    // within that call.
    sys.SetFrameHook([&](const uint16_t*, int) {
        const std::vector<uint16_t>& f = sys.LastFrame();
        // Scans row 425 for the leftmost pixel in the bar's colour and stays at -1 where there is
        // none.
        int x = -1;
        for (int i = 0; i < 640 && x < 0; ++i)
            if (Pixel(f, i, 425) == test::PlaceholderColour(SPR_LOAD, 1)) x = i;
        barAt.push_back(x);
        white.push_back(Pixel(f, 600, 300) == 0xFFFF);
        display.push_back(Pixel(f, 5, 445));
    });
    play.StartMission(4);

    // 0.2 and 0.4, each of the 113 sprite rows (boss rows too), each of the 21 sounds; then
    // the mission's first frame in the same call.
    std::vector<float> progress = {0.2f, 0.4f};
    // The sprites take the bar from 0.4 to about 0.796 and the sounds from 0.8 to about 0.991, so
    // it never quite reaches 1.
    for (int i = 1; i <= 113; ++i) progress.push_back(0.4f + static_cast<float>(i) * 0.003508772f);
    for (int j = 1; j <= 21; ++j) progress.push_back(0.8f + static_cast<float>(j) * 0.009090909f);
    // 2 + 113 + 21 = 136 loading frames and the mission's first frame make 137. Fatal, as the loop
    // indexes by this count.
    ASSERT_EQ(barAt.size(), progress.size() + 1);
    for (size_t i = 0; i < progress.size(); ++i) {
        // The bar starts at x 166: progress 0.2 puts it at 186, the last sound at about 265. One
        // pixel is allowed for rounding.
        EXPECT_NEAR(barAt[i], 166.0f + 100.0f * progress[i], 1.0f) << i;
        EXPECT_TRUE(white[i]) << i;
    }
    EXPECT_EQ(display.back(), test::PlaceholderColour(SPR_GAGE, 0));
    // The last loading frame still lacks the display, so loading and play do not mix in one
    // picture.
    EXPECT_NE(display[progress.size() - 1], test::PlaceholderColour(SPR_GAGE, 0));
    // The loading picture is released once the load is done.
    EXPECT_EQ(play.Scene().m_pSprites[SPR_LOAD], nullptr);
    EXPECT_EQ(play.Scene().m_bLoaded, 1);
    // Later drawings load nothing more.
    play.Frame();
    EXPECT_EQ(barAt.size(), progress.size() + 2);
}

// The health bar's three pictures, 64 pixels wide, in colours of their own; every other action
// of the gauge is a single pixel out of the way.
struct HpBarTest : testing::Test {
    // The added blue bits keep this colour apart from the pure green 0x07E0 used as a tint; the
    // red below differs from 0xF800 in the same way.
    static constexpr uint16_t kGreen = 0x07E0 | 0x0010; // action 2
    static constexpr uint16_t kYellow = 0xFFE0;         // action 3
    static constexpr uint16_t kRed = 0xF800 | 0x0008;   // action 4
    static constexpr uint16_t kBack = 0x001F;           // action 1, the gauge's back

    void SetUp() override {
        // One picture holds four strips of 24 rows, in the order of the colours below: green,
        // yellow, red, back.
        RgbaImage bars(64, 24 * 4);
        const uint16_t colours[4] = {kGreen, kYellow, kRed, kBack};
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 64; ++x) {
                    const uint16_t c = colours[s];
                    // Widens 5-6-5 bits to 8 per channel with the low bits zero, so packing them
                    // again loses nothing: 0x07F0 becomes (0, 252, 128), and 252 >> 2 = 63 with
                    // 128 >> 3 = 16 gives 0x07F0 back.
                    bars.At(x, s * 24 + y) = Rgba{static_cast<uint8_t>((c >> 8) & 0xF8),
                                                  static_cast<uint8_t>((c >> 3) & 0xFC),
                                                  static_cast<uint8_t>((c << 3) & 0xF8), 255};
                }
        const auto strip = [](int s) {
            SprPicture p;
            p.file = "Data\\Fixture\\Bars.tga";
            // The rectangle's right and bottom are inclusive: strip 2 covers rows 48 to 71.
            p.rect = SprRect{0, s * 24, 63, s * 24 + 23};
            return StillLayer(p);
        };
        std::vector<SprAction> actions;
        for (int a = 0; a < 8; ++a) {
            // Actions 2 to 4 take strips 0 to 2 and action 1 takes strip 3; the others get a
            // single pixel, shifted away below.
            SprLayer layer = a >= 2 && a <= 4 ? strip(a - 2)
                             : a == 1         ? strip(3)
                                              : StillLayer(test::PlaceholderPixel(SPR_GAGE, a));
            if (a != 1 && (a < 2 || a > 4)) SetOffsets(layer, {{-50, -50}}, {0}, false, false);
            actions.push_back(SingleLayerAction("A" + std::to_string(a), layer));
        }
        test::PlayDataSpec spec;
        spec.sprites[SPR_GAGE] = Sprite1("GAGE", actions);
        play = std::make_unique<PlayRunner>(spec);
        // The picture goes into the folder the runner has made, and must be there before the
        // mission starts and loads its sprites.
        SaveFile((play->Folder() / "Data/Fixture/Bars.tga").string(), WriteTga(bars));
        play->StartMission(1);
        hero = play->Scene().GetHeroShip();
        hero->SetMaxHP(400);
        play->Scene().m_fPlayTime = 0.125f; // the pulse at its height: |sin(90 degrees)|
    }

    // Draws the display alone on black and gives the pixel in the bar's rows.
    uint16_t At(int x) {
        // Draws only the display, without running a frame, so the play time set above and the
        // shown health stay as the test put them. Clearing first removes what earlier drawing
        // left.
        Gf2D& gf = play->Runner().Graphics();
        gf.Clear(Color(0, 0, 0));
        play->Scene().RenderHud(gf);
        return gf.GetPixels()[465 * gf.GetWidth() + x];
    }
    // Sets the real and the shown health separately; the gap between them is what makes the bar
    // pulse.
    void Set(int hp, float shown) {
        hero->m_nHP = hp;
        play->Scene().m_fShownHP = shown;
    }

    std::unique_ptr<PlayRunner> play;
    HeroShip* hero = nullptr;
};

TEST_F(HpBarTest, DamageJustTakenPulsesRedBeforeTheBarAtTheRealValue) {
    // x = 15 - lost x 87: 15 at full health, -6.75 at 300 of 400.
    Set(300, 400.0f);
    // The shown 400 puts the pulse at 15 to 78, while the real 300 puts the bar at -7 to 56. So 70
    // and 57 see only the pulse, and 10 only the bar.
    EXPECT_EQ(At(70), TintPixel(kRed, 0xF800)); // action 4 from 15, tinted full red
    EXPECT_EQ(At(10), kGreen);                  // the bar from -7 to 56, drawn after it
    EXPECT_EQ(At(57), TintPixel(kRed, 0xF800));
    // The tint is off again for what follows.
    EXPECT_EQ(play->Runner().Graphics().GetGC()->m_bTint, 0);
}

TEST_F(HpBarTest, HealingPulsesGreenAndDrawsNoPlainBar) {
    Set(400, 300.0f);
    // Here the pulse lies at the shown 300, from -7 to 56. A bar for the real 400 would cover 15
    // to 78, so the gauge's back at 70 shows that none was drawn.
    EXPECT_EQ(At(10), TintPixel(kGreen, 0x07E0));
    EXPECT_EQ(At(70), kBack); // no bar at the real value's place
}

TEST_F(HpBarTest, TheBarsPictureFollowsTheShareOfHealthLeft) {
    struct Case {
        int hp;
        uint16_t colour;
    };
    // The limits are inclusive: 280 of 400 is 70 % and still green, 120 is 30 % and still yellow.
    const Case cases[] = {
        {400, kGreen}, {280, kGreen}, {279, kYellow}, {120, kYellow}, {119, kRed}};
    for (const Case& c : cases) {
        // Shown and real health are equal, so there is no pulse to hide the bar's colour.
        Set(c.hp, static_cast<float>(c.hp));
        // The bar's right end at 15 - lost x 87 + 63, rounded as pictures are placed.
        const int right = static_cast<int>(std::lround(15.0f - (400.0f - static_cast<float>(c.hp)) /
                                                                   400.0f * 87.0f)) +
                          63;
        // 280 and 279 both end at x 52, and 120 and 119 both at 17, so within each pair the colour
        // alone tells the pictures apart.
        EXPECT_EQ(At(right), c.colour) << c.hp;
        EXPECT_NE(At(right + 1), c.colour) << c.hp;
    }
}

TEST(PlayHud, ShownValuesCloseAGapOfFourAtOnceAndLargerOnesGradually) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    HeroShip& hero = *scene.GetHeroShip();
    hero.SetMaxHP(400);
    hero.m_nHP = 300;
    scene.m_fShownHP = 304.0f;
    scene.UpdateHud(0.1f);
    EXPECT_EQ(scene.m_fShownHP, 300.0f);
    scene.m_fShownHP = 305.0f;
    scene.UpdateHud(0.1f);
    // A gap of 5 closes by 5 x 0.1 x 0.7 = 0.35, to 304.65. Score and money below move at a rate
    // of 2 instead of 0.7.
    EXPECT_FLOAT_EQ(scene.m_fShownHP, 305.0f - 5.0f * 0.1f * 0.7f);

    play.Run().m_PlayerData.m_nScore = 1000;
    scene.GetMission()->m_nScore = 500;
    scene.m_fShownScore = 1000.0f;
    scene.UpdateHud(0.1f);
    // The target is the profile's score plus the mission's, 1500, so the first step goes from 1000
    // to 1100.
    EXPECT_FLOAT_EQ(scene.m_fShownScore, 1000.0f + 500.0f * 0.1f * 2.0f);
    scene.m_fShownScore = 1496.0f;
    scene.UpdateHud(0.1f);
    EXPECT_EQ(scene.m_fShownScore, 1500.0f);
    play.Run().m_PlayerData.m_nMoney = 0;
    scene.m_fShownMoney = 10.0f;
    scene.UpdateHud(0.5f);
    // With 0.5 s at a rate of 2 the step equals the whole gap, and the figure lands on 0 without
    // overshooting.
    EXPECT_FLOAT_EQ(scene.m_fShownMoney, 10.0f - 10.0f * 0.5f * 2.0f);
}

TEST(PlayHud, TheFlashEndsWhenItsTimeReachesItsDuration) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    scene.SetScreenFlash(0, 0.5f, 2.0f);
    // 0.03125 is 1/32 and adds up exactly in binary: 15 frames give 0.46875, and the 16th gives
    // 0.5, equal to the duration, which already ends the flash.
    play.Frames(15, 0.03125f);
    EXPECT_EQ(scene.m_Flash.m_bActive, 1);
    EXPECT_FLOAT_EQ(scene.m_Flash.m_fTime, 0.46875f);
    play.Frame(0.03125f);
    EXPECT_EQ(scene.m_Flash.m_bActive, 0);
    EXPECT_EQ(scene.m_Flash.m_nMode, 0);
    EXPECT_EQ(scene.m_Flash.m_fTime, 0.0f);
    EXPECT_EQ(scene.m_Flash.m_fDuration, 0.0f);
    EXPECT_EQ(scene.m_Flash.m_fFrequency, 0.0f);
}

TEST(PlayHud, SummaryFiguresTruncateCountsAndRoundPercentages) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    PlayerData& profile = play.Run().m_PlayerData;
    profile.m_nScore = 999;
    profile.m_nKills = 16;
    profile.m_nEnemiesSpawned = 16;
    profile.m_nMoney = 50;
    MissionInfo& m = *scene.GetMission();
    m.m_nScore = 1001;
    m.m_nKills = 3;
    m.m_nEnemiesSpawned = 8;
    m.m_nMoney = 301;
    // The argument is the share counted up so far. Totals add the profile to the mission before
    // scaling, as in (999 + 1001) x 0.5 = 1000.
    const SummaryFigures half = scene.GetSummaryFigures(0.5f);
    EXPECT_EQ(half.m_nMissionScore, 500);      // 500.5
    EXPECT_EQ(half.m_nMissionKills, 1);        // 1.5
    // The percentage comes from the full counts, 3 of 8, and is then scaled; the already truncated
    // count of 1 is not used.
    EXPECT_EQ(half.m_nMissionKillPercent, 19); // 37.5 % x 0.5 = 18.75
    EXPECT_EQ(half.m_nMissionMoney, 150);      // 150.5
    EXPECT_EQ(half.m_nTotalScore, 1000);       // 2000 x 0.5
    EXPECT_EQ(half.m_nTotalKills, 9);          // 19 x 0.5
    EXPECT_EQ(half.m_nTotalKillPercent, 40);   // 19 of 24 = 79.2 % x 0.5 = 39.6
    EXPECT_EQ(half.m_nTotalMoney, 175);        // 175.5
    const SummaryFigures none = scene.GetSummaryFigures(0.0f);
    EXPECT_EQ(none.m_nTotalScore, 0);
    EXPECT_EQ(none.m_nTotalKillPercent, 0);
    // With nothing spawned there is no divisor, and the percentage is 0 even though 3 kills are
    // still set.
    m.m_nEnemiesSpawned = 0;
    EXPECT_EQ(scene.GetSummaryFigures(1.0f).m_nMissionKillPercent, 0); // nothing spawned
}

TEST(PlayRender, TheDisplayDrawsPlainOverTheSeaAndTheAimingMarkOverTheDialogs) {
    PlayRunner play;
    play.Runner().KeepFrames(false);
    play.StartMission(1);
    play.Frames(5);
    play.Runner().KeyDown(plat::VK_ESCAPE);
    play.Frame();
    play.Runner().KeyUp(plat::VK_ESCAPE);
    // The pointer moves after the pause has begun, and the aiming mark is still expected at its
    // new place.
    play.Runner().Move(100, 100);
    play.Frame();
    const std::vector<uint16_t>& f = play.Runner().Frames().back();
    // The pause dialog covers 240 x 160 pixels from the origin, so this point lies inside it and
    // the mark's colour here proves the drawing order.
    EXPECT_EQ(Pixel(f, 100, 100), test::PlaceholderColour(SPR_TARGET, 0));
    EXPECT_EQ(Pixel(f, 150, 150), Pack565(40 >> 3, 80 >> 2, 120 >> 3)); // the pause dialog
    EXPECT_EQ(Pixel(f, 5, 445), test::PlaceholderColour(SPR_GAGE, 0));  // the display's frame
}

} // namespace
