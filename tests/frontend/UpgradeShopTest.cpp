// The upgrade shop: the prices and the purchase rule, and the scene run frame by frame over a
// small data set of its three collections and the submarine's parts: buying with the ask and
// no-money dialogs, the refusal at the top level, the hover description and its linger, the
// submarine's parts, the fades and the scene it leaves for.
#include "engine/audio/SoundDevice.h"
#include "frontend/SceneUpgrade.h"
#include "gui/Dialog.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using fetest::LayoutAction;

using U = SceneUpgrade;
constexpr float kStep = 1.0f / 32;
constexpr float kFade = 0.25f; // both fades: 8 frames

const writers::Rgba kGrey{90, 90, 110, 255};

TEST(UpgradePrice, EachItemCostsItsBaseThenTwoAndAHalfThenEightAndThreeQuartersTimes) {
    const int expected[kUpgradeItemCount][3] = {
        {2500, 6250, 21875}, {2200, 5500, 19250}, {3200, 8000, 28000}, {2000, 5000, 17500},
        {2650, 6625, 23187}, {2700, 6750, 23625}, {1600, 4000, 14000}, {1200, 3000, 10500},
        {1800, 4500, 15750}, {1000, 2500, 8750},  {900, 2250, 7875},   {700, 1750, 6125},
    };
    for (int i = 0; i < kUpgradeItemCount; ++i) {
        PlayerData d;
        for (int level = 0; level < 3; ++level) {
            d.m_UpgradeLevel[i] = level;
            EXPECT_EQ(UpgradePrice(d, i), expected[i][level]) << "item " << i + 1 << " " << level;
        }
    }
    // A damaged record's negative level costs the base price, not the dearest one.
    EXPECT_EQ(UpgradePrice(2650, -4), 2650);
    EXPECT_EQ(UpgradePrice(2650, 3), 23187);
    EXPECT_EQ(UpgradePrice(PlayerData{}, 12), 0);
    EXPECT_EQ(UpgradePrice(PlayerData{}, -1), 0);
}

TEST(BuyUpgrade, PaysOnlyWhatTheMoneyCoversAndStopsAtTheTopLevel) {
    const struct {
        int money, level;
        bool bought;
        int moneyAfter, levelAfter;
    } rows[] = {
        {2500, 0, true, 0, 1},         // exactly the price: bought, nothing left
        {2499, 0, false, 2499, 0},     // one short
        {0, 0, false, 0, 0},           // no money
        {6250, 1, true, 0, 2},         // the second level
        {30000, 2, true, 8125, 3},     // the third
        {100000, 3, false, 100000, 3}, // the top level: never past it
        {100000, -2, true, 97500, 1},  // a damaged level counts as 0
    };
    for (const auto& r : rows) {
        PlayerData d;
        d.m_nMoney = r.money;
        d.m_UpgradeLevel[0] = r.level;
        EXPECT_EQ(BuyUpgrade(d, 0), r.bought) << r.money << " " << r.level;
        EXPECT_EQ(d.m_nMoney, r.moneyAfter) << r.money << " " << r.level;
        EXPECT_EQ(d.m_UpgradeLevel[0], r.levelAfter) << r.money << " " << r.level;
    }
    PlayerData d;
    EXPECT_FALSE(BuyUpgrade(d, 12));
    EXPECT_FALSE(BuyUpgrade(d, -1));
    EXPECT_EQ(d.m_nMoney, kNewPlayerMoney);
}

// Item buttons 60 x 40 in a grid of 3 columns and 4 rows from (300, 40), touching; MISSION and
// EXIT 60 x 30 at (520, 400) and (520, 440).
constexpr int kItemW = 60, kItemH = 40, kGridX = 300, kGridY = 40;
Point ItemCentre(int index) {
    return {kGridX + (index % 3) * kItemW + kItemW / 2, kGridY + (index / 3) * kItemH + kItemH / 2};
}
constexpr Point kMission{550, 415}, kExit{550, 455};
// The ask and no-money dialogs at (220, 190), 200 x 100; yes (20, 60), no (120, 60), OK (70, 60).
constexpr Point kYes{250, 265}, kNo{350, 265}, kOk{300, 265};
// The pop-up, 50 x 20.
constexpr int kPopUpW = 50, kPopUpH = 20;

writers::SprSprite Timed(const test::ScratchDir& dir, const std::string& name, float seconds) {
    return fetest::TimedSprite(dir, name, "0", 640, 480, kGrey, seconds);
}

void AddLooks(const test::ScratchDir& dir, writers::GanCollection& gan, const std::string& base,
              const std::vector<std::string>& suffixes, int w, int h) {
    for (const std::string& s : suffixes)
        gan.sprites.push_back(fetest::SolidSprite(dir, base + s, w, h, kGrey));
}

// The colour of each submarine part (8 x 8), by the scene's part order.
writers::Rgba PartColour(int part) {
    return {static_cast<uint8_t>(40 + 24 * part), 200, static_cast<uint8_t>(240 - 16 * part), 255};
}

uint16_t To565(writers::Rgba c) {
    return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

void WriteShopData(const test::ScratchDir& dir) {
    writers::GanCollection shop;
    shop.sprites.push_back(fetest::SolidSprite(dir, "BG", 640, 480, {10, 30, 60, 255}));
    shop.sprites.push_back(Timed(dir, "FADE_IN", kFade));
    shop.sprites.push_back(Timed(dir, "FADE_OUT", kFade));
    shop.sprites.push_back(
        fetest::SolidSprite(dir, "POP_UP", kPopUpW, kPopUpH, {250, 250, 0, 255}));
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < kUpgradeItemCount; ++i)
        places.push_back({kGridX + (i % 3) * kItemW, kGridY + (i / 3) * kItemH});
    writers::SprAction pos = LayoutAction(dir, "POS", places, kItemW, kItemH);
    for (const writers::SprAction& more :
         {LayoutAction(dir, "POS", {{520, 400}, {520, 440}}, 60, 30)})
        for (const auto& l : more.layers) pos.layers.push_back(l);
    shop.sprites.push_back(writers::SprSprite{"BG_POS", {pos}});
    for (int i = 1; i <= kUpgradeItemCount; ++i) {
        const std::string base =
            std::string("BUTTON_WEAPON") + (i < 10 ? "0" : "") + std::to_string(i);
        AddLooks(dir, shop, base, {"_NORMAL", "_ON", "_PRESS"}, kItemW, kItemH);
    }
    AddLooks(dir, shop, "BUTTON_MISSION", {"_NORMAL", "_ON", "_PRESS"}, 60, 30);
    AddLooks(dir, shop, "BUTTON_EXIT", {"_NORMAL", "_ON", "_PRESS"}, 60, 30);
    fetest::WriteGan(dir, "data/UpGrade.gan", shop);

    writers::GanCollection ask;
    writers::SprSprite empty{"DIALOG_EMPTY", {}};
    for (int i = 0; i < 9; ++i) empty.actions.push_back({std::to_string(i), {}});
    ask.sprites.push_back(empty);
    ask.sprites.push_back(fetest::SolidSprite(dir, "BAKGROUD", 200, 100, kGrey));
    ask.sprites.push_back(writers::SprSprite{
        "BG", {LayoutAction(dir, "0", {{20, 60}, {120, 60}, {220, 190}}, 60, 30)}});
    AddLooks(dir, ask, "YES", {"_NORMAL", "_ON", "_PRESS"}, 60, 30);
    AddLooks(dir, ask, "NO", {"_NORMAL", "_ON", "_PRESS"}, 60, 30);
    fetest::WriteGan(dir, "data/AskUpgrade.gan", ask);

    writers::GanCollection message;
    message.sprites.push_back(fetest::SolidSprite(dir, "NOMONEY", 200, 100, kGrey));
    message.sprites.push_back(writers::SprSprite{
        "MONEY_POS", {LayoutAction(dir, "POS", {{70, 60}, {0, 0}, {220, 190}}, 60, 30)}});
    AddLooks(dir, message, "OK_MONEY", {"_NORMAL", "_ON", "_PRESS"}, 60, 30);
    fetest::WriteGan(dir, "data/Confirm.gan", message);

    for (int part = 0; part < U::kPartCount; ++part) {
        std::string file = U::kPartFiles[part];
        for (char& c : file)
            if (c == '\\') c = '/';
        fetest::WriteSpr(
            dir, file,
            fetest::SolidSprite(dir, "PART" + std::to_string(part), 8, 8, PartColour(part)));
    }
    fetest::WriteBlockFont(dir, 6, 12, {"GXT/Data/NewFont_Sky.gif"});
    dir.Write("Data/Sound/Other/Mouse Click.wav", test::MakeWav(40));
    dir.Write("Data/Sound/Other/Mouse Over.wav", test::MakeWav(30));
    dir.Write("Data/Sound/Other/Mouse Unexcept.wav", test::MakeWav(50));
}

class UpgradeShop : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        WriteShopData(dir);
    }
    void TearDown() override {
        run.reset();
        ShutdownSoundDevice();
    }
    // Loads the shop for a player with the money and waits for the shop state.
    void Open(int money, int mission = 4) {
        run = std::make_unique<test::SceneRunner>();
        ASSERT_EQ(InitSoundDevice(), 1);
        GameRun& g = Game();
        g.m_bSoundOn = 1;
        g.m_UISound[UISOUND_CLICK].Load("Data\\Sound\\Other\\Mouse Click.wav");
        g.m_UISound[UISOUND_MOUSE_OVER].Load("Data\\Sound\\Other\\Mouse Over.wav");
        g.m_UISound[UISOUND_REFUSED].Load("Data\\Sound\\Other\\Mouse Unexcept.wav");
        g.m_PlayerData.m_nMoney = money;
        g.m_PlayerData.m_nMission = mission;
        shop = run->Add(std::make_unique<SceneUpgrade>(), "SCENE_UPGRADE");
        run->Start("SCENE_UPGRADE");
        for (int i = 0; i < 20 && shop->GetState() != U::STATE_SHOP; ++i) run->Frame(kStep);
        ASSERT_EQ(shop->GetState(), U::STATE_SHOP);
    }
    void Click(Point p) {
        run->Move(p.x, p.y);
        run->Press(p.x, p.y);
        run->Release(p.x, p.y);
        run->Frame(kStep);
    }
    void MoveTo(Point p) {
        run->Move(p.x, p.y);
        run->Frame(kStep);
    }
    int PlaysOf(int sound) {
        const Sound& s = Game().m_UISound[sound];
        int n = 0;
        for (const auto& play : run->System().Audio().Plays())
            n += s.m_pClip && play.clip == s.m_pClip.get() ? 1 : 0;
        return n;
    }
    uint16_t Pixel(int x, int y) { return run->Frames().back()[static_cast<size_t>(y * 640 + x)]; }
    GameRun& Game() { return run->GetGameRun(); }
    PlayerData& Player() { return Game().m_PlayerData; }

    test::ScratchDir dir{"upgradeshop"};
    std::unique_ptr<test::SceneRunner> run;
    SceneUpgrade* shop = nullptr;
};

TEST_F(UpgradeShop, BuildsItsPageAndDialogsFromTheLayouts) {
    Open(1234, 7);
    ASSERT_EQ(shop->GetChildCount(), 3);
    EXPECT_EQ(shop->GetChild(0)->GetID(), U::ID_MAIN_PAGE);
    EXPECT_EQ(shop->GetChild(1)->GetID(), U::ID_ASK_DIALOG);
    EXPECT_EQ(shop->GetChild(2)->GetID(), U::ID_NO_MONEY_DIALOG);
    Dialog* page = shop->GetMainPage();
    EXPECT_EQ(page->GetSize(), Vector2(640, 480));
    // MISSION, EXIT, then each item followed by its level label, then the five labels.
    ASSERT_EQ(page->GetChildCount(), 2 + 2 * kUpgradeItemCount + 5);
    EXPECT_EQ(page->GetChild(0)->GetPos(), Vector2(520, 400));
    EXPECT_EQ(page->GetChild(1)->GetPos(), Vector2(520, 440));
    for (int i = 0; i < kUpgradeItemCount; ++i) {
        const Window* item = page->GetChild(2 + 2 * i);
        EXPECT_EQ(item->GetID(), U::ID_FIRST_ITEM + i);
        EXPECT_EQ(item->GetSize(), Vector2(kItemW, kItemH));
        const Window* level = page->GetChild(3 + 2 * i);
        EXPECT_EQ(level->GetID(), U::ID_FIRST_LEVEL + i);
        EXPECT_EQ(level->GetPos(), kUpgradeItems[i].levelLabel);
        EXPECT_EQ(level->GetSize(), Vector2(20, 20));
    }
    EXPECT_EQ(shop->GetMoneyLabel()->GetPos(), Vector2(410, 442));
    EXPECT_STREQ(shop->GetMoneyLabel()->GetText().GetBuffer(), "1234");
    EXPECT_STREQ(shop->GetMissionLabel()->GetText().GetBuffer(), "7");
    EXPECT_EQ(shop->GetAskDialog()->GetPos(), Vector2(220, 190));
    EXPECT_FALSE(shop->GetAskDialog()->IsVisible());
    EXPECT_EQ(shop->GetNoMoneyDialog()->GetPos(), Vector2(220, 190));
    EXPECT_FALSE(shop->GetNoMoneyDialog()->IsVisible());
}

TEST_F(UpgradeShop, BuysThroughTheAskDialogAndRefusesWhatTheMoneyOrTheLevelDoesNot) {
    Open(2500 + 5500);
    // Item 1 at level 0 costs 2500: asked, bought, money left.
    Click(ItemCentre(0));
    EXPECT_TRUE(shop->GetAskDialog()->IsVisible());
    EXPECT_FALSE(shop->GetMainPage()->IsEnabled());
    EXPECT_EQ(shop->GetChosenItem(), 0);
    Click(ItemCentre(4)); // the page is disabled: nothing happens
    EXPECT_EQ(shop->GetChosenItem(), 0);
    Click(kYes);
    EXPECT_FALSE(shop->GetAskDialog()->IsVisible());
    EXPECT_TRUE(shop->GetMainPage()->IsEnabled());
    EXPECT_EQ(Player().m_nMoney, 5500);
    EXPECT_EQ(Player().m_UpgradeLevel[0], 1);
    run->Frame(kStep);
    EXPECT_STREQ(shop->GetMoneyLabel()->GetText().GetBuffer(), "5500");
    EXPECT_STREQ(shop->GetLevelLabel(0)->GetText().GetBuffer(), "1");

    // NO buys nothing.
    Click(ItemCentre(1));
    Click(kNo);
    EXPECT_EQ(Player().m_nMoney, 5500);
    EXPECT_EQ(Player().m_UpgradeLevel[1], 0);

    // Item 2 costs 2200, then 5500: the money exactly covers level 2 and leaves 0.
    Click(ItemCentre(1));
    Click(kYes);
    EXPECT_EQ(Player().m_nMoney, 3300);
    Player().m_nMoney = 5500;
    Click(ItemCentre(1));
    Click(kYes);
    EXPECT_EQ(Player().m_nMoney, 0);
    EXPECT_EQ(Player().m_UpgradeLevel[1], 2);

    // Short of money: the no-money dialog, and nothing changes.
    Click(ItemCentre(2));
    EXPECT_FALSE(shop->GetAskDialog()->IsVisible());
    EXPECT_TRUE(shop->GetNoMoneyDialog()->IsVisible());
    EXPECT_FALSE(shop->GetMainPage()->IsEnabled());
    Click(kOk);
    EXPECT_FALSE(shop->GetNoMoneyDialog()->IsVisible());
    EXPECT_TRUE(shop->GetMainPage()->IsEnabled());
    EXPECT_EQ(Player().m_UpgradeLevel[2], 0);
    EXPECT_EQ(Player().m_nMoney, 0);

    // At the top level a click plays only the refusal.
    Player().m_UpgradeLevel[5] = 3;
    Player().m_nMoney = 100000;
    const int clicks = PlaysOf(UISOUND_CLICK);
    Click(ItemCentre(5));
    EXPECT_EQ(PlaysOf(UISOUND_REFUSED), 1);
    EXPECT_EQ(PlaysOf(UISOUND_CLICK), clicks);
    EXPECT_FALSE(shop->GetAskDialog()->IsVisible());
    EXPECT_TRUE(shop->GetMainPage()->IsEnabled());
    EXPECT_EQ(Player().m_UpgradeLevel[5], 3);
    EXPECT_EQ(Player().m_nMoney, 100000);
    // Nothing the shop did was written: the record is saved when a mission is won.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path()))
        EXPECT_NE(e.path().filename(), "save.dat") << e.path();
}

TEST_F(UpgradeShop, TheDescriptionFollowsTheItemUnderThePointerAndLingersASecond) {
    Open(10000);
    Player().m_UpgradeLevel[4] = 3;
    MoveTo(ItemCentre(3));
    EXPECT_TRUE(shop->IsHovering());
    EXPECT_EQ(shop->GetHoveredItem(), 4);
    run->Frame(kStep); // the labels set while drawing show from the next frame
    EXPECT_STREQ(shop->GetDescriptionLabel()->GetText().GetBuffer(), kUpgradeItems[3].description);
    EXPECT_STREQ(shop->GetPriceLabel()->GetText().GetBuffer(), "2000");
    EXPECT_STREQ(shop->GetNextLevelLabel()->GetText().GetBuffer(), "Next Level:");
    // The pop-up hangs above and left of the pointer.
    const Point at = ItemCentre(3);
    EXPECT_EQ(Pixel(at.x - 1, at.y - 1), To565({250, 250, 0, 255}));
    EXPECT_EQ(Pixel(at.x - kPopUpW, at.y - kPopUpH), To565({250, 250, 0, 255}));

    // Onto the neighbour in one move, both ways: the neighbour's ENTER and this LEAVE come in
    // either order, and the hover stays with the item under the pointer.
    for (int to : {4, 3, 4}) {
        MoveTo(ItemCentre(to));
        EXPECT_TRUE(shop->IsHovering()) << to;
        EXPECT_EQ(shop->GetHoveredItem(), to + 1);
    }
    run->Frame(kStep);
    EXPECT_STREQ(shop->GetPriceLabel()->GetText().GetBuffer(), "MAXED");

    // Off the items: the pop-up goes at once, the description stays one second.
    MoveTo({100, 100});
    EXPECT_FALSE(shop->IsHovering());
    EXPECT_TRUE(shop->IsLingering());
    EXPECT_NE(Pixel(99, 99), To565({250, 250, 0, 255}));
    for (int i = 0; i < 30; ++i) run->Frame(kStep);
    EXPECT_TRUE(shop->IsLingering());
    EXPECT_STREQ(shop->GetDescriptionLabel()->GetText().GetBuffer(), kUpgradeItems[4].description);
    run->Frame(kStep);
    run->Frame(kStep);
    EXPECT_FALSE(shop->IsLingering());
    run->Frame(kStep);
    EXPECT_STREQ(shop->GetDescriptionLabel()->GetText().GetBuffer(), "");
    EXPECT_STREQ(shop->GetPriceLabel()->GetText().GetBuffer(), "");
    EXPECT_STREQ(shop->GetNextLevelLabel()->GetText().GetBuffer(), "");
    // The prompt is written in the text font instead.
    EXPECT_EQ(Pixel(48, 326), To565({255, 255, 255, 255}));
}

TEST_F(UpgradeShop, TheSubmarineShowsThePartsOfTheWeaponsBought) {
    Open(0);
    // Each part's sample point, relative to the base point (inside its 8 x 8 picture whatever the
    // 3-pixel bob).
    const struct {
        int part, dx, dy, item; // item 0: always shown
    } parts[] = {
        {U::PART_BODY, 4, 3, 0},
        {U::PART_EYE, 28, 3, 0},
        {U::PART_SPIN, -19, 6, 0},
        {U::PART_TORPEDO, 4, 19, UPG_TORPEDO},
        {U::PART_MISSILE, 4, -12, UPG_HOMINGMISSILE},
        {U::PART_GUN, 4, 11, 0},
    };
    auto sample = [&](int dx, int dy) {
        return Pixel(static_cast<int>(U::kSubmarineX) + dx, static_cast<int>(U::kSubmarineY) + dy);
    };
    run->Frame(kStep);
    for (const auto& p : parts) {
        if (p.item)
            EXPECT_NE(sample(p.dx, p.dy), To565(PartColour(p.part))) << p.part;
        else
            EXPECT_EQ(sample(p.dx, p.dy), To565(PartColour(p.part))) << p.part;
    }
    // The weapons on the gun, each over the one before; the other items show nothing.
    const struct {
        int item, part;
    } weapons[] = {{UPG_LASER, U::PART_LASER},
                   {UPG_LIGHTINGLASER, U::PART_THUNDER},
                   {UPG_MARINESPHERE, U::PART_MARINESPHERE}};
    for (int item : {UPG_NEEDLEFORTRESS, UPG_POWERUP, UPG_SPEED})
        Player().m_UpgradeLevel[item - 1] = 3;
    run->Frame(kStep);
    EXPECT_EQ(sample(4, 11), To565(PartColour(U::PART_GUN)));
    for (const auto& w : weapons) {
        Player().m_UpgradeLevel[w.item - 1] = 1;
        run->Frame(kStep);
        EXPECT_EQ(sample(4, 11), To565(PartColour(w.part))) << w.item;
    }
    Player().m_UpgradeLevel[UPG_TORPEDO - 1] = 1;
    Player().m_UpgradeLevel[UPG_HOMINGMISSILE - 1] = 1;
    run->Frame(kStep);
    EXPECT_EQ(sample(4, 19), To565(PartColour(U::PART_TORPEDO)));
    EXPECT_EQ(sample(4, -12), To565(PartColour(U::PART_MISSILE)));
}

TEST_F(UpgradeShop, MissionAndExitFadeOutToTheirScenesEvenDuringTheFadeIn) {
    run = std::make_unique<test::SceneRunner>();
    shop = run->Add(std::make_unique<SceneUpgrade>(), "SCENE_UPGRADE");
    run->Start("SCENE_UPGRADE");
    run->Frame(kStep);
    run->Frame(kStep);
    ASSERT_EQ(shop->GetState(), U::STATE_FADE_IN);
    Click(kMission);
    EXPECT_EQ(shop->GetState(), U::STATE_FADE_OUT);
    EXPECT_STREQ(shop->GetPendingScene().GetBuffer(), "SCENE_SELECTEDSTATE");
    // EXIT during the fade-out changes where it leads and starts the fade again.
    Click(kExit);
    EXPECT_STREQ(shop->GetPendingScene().GetBuffer(), "SCENE_MAIN_MENU");
    int frames = 0;
    while (shop->GetNextScene().IsEmpty() && frames < 20) {
        run->Frame(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_STREQ(shop->GetNextScene().GetBuffer(), "SCENE_MAIN_MENU");
}

} // namespace
