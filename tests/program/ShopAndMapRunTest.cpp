// The upgrade shop and the mission map over the generated data set: a purchase by clicks on the
// buttons where the generated layouts put them, the hover description, the way on to the map,
// and the map's click into play, with the texts on the chart's cartouche; and where the pages
// put things: no button over another or over a text, every figure on its own item, every
// mission's title and place clear of the chart's buoys.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames passed through are written there as
// BMP files, for a person to look at.
#include "engine/app/GuiHooks.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"
#include "frontend/SceneSelectedState.h"
#include "frontend/SceneUpgrade.h"
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"
#include "tests/program/GameWalk.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr float kStep = 1.0f / 60;

class ShopAndMap : public testing::Test {
protected:
    void SetUp() override {
        const fs::path data = test::GeneratedSet();
        if (data.empty()) GTEST_SKIP() << "no generated data set";
        test::Mirror(data, dir.Path());
        dir.Enter();
        // As the program does: the GUI's skin and fonts write the shop's labels.
        SetGuiHooks({InitGui, ShutdownGui});
        run = std::make_unique<test::SceneRunner>();
        RunGuiInit();
        shop = run->Add(std::make_unique<SceneUpgrade>(), "SCENE_UPGRADE");
        map = run->Add(std::make_unique<SceneSelectedState>(), "SCENE_SELECTEDSTATE");
        for (const char* key : {"STD_GAMEPLAY", "SCENE_HELP", "SCENE_MAIN_MENU"})
            run->Add(std::make_unique<test::RecordingScene>(key, log), key);
    }
    void TearDown() override {
        run.reset();
        SetGuiHooks({});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) run->Frame(kStep);
    }
    void Shot(const std::string& name) { run->Shot(name); }
    void MoveTo(Point p) {
        run->Move(p.x, p.y);
        run->Frame(kStep);
    }
    void Click(Point p) {
        run->Move(p.x, p.y);
        run->Press(p.x, p.y);
        run->Frame(kStep);
        run->Release(p.x, p.y);
        run->Frame(kStep);
    }
    std::string Current() { return run->GetGameRun().GetCurrent()->GetName().GetBuffer(); }

    test::ScratchDir dir{"shopmap"};
    test::EventLog log;
    std::unique_ptr<test::SceneRunner> run;
    SceneUpgrade* shop = nullptr;
    SceneSelectedState* map = nullptr;
};

TEST_F(ShopAndMap, ABuyInTheShopThenTheMapLeadsIntoPlay) {
    GameRun& game = run->GetGameRun();
    game.m_PlayerData.m_nMission = 5;
    game.m_PlayerData.m_nMoney = 4000;
    game.m_PlayerData.m_UpgradeLevel[UPG_SPEED - 1] = 3;
    run->Start("SCENE_UPGRADE");
    Frames(90);
    ASSERT_EQ(shop->GetState(), SceneUpgrade::STATE_SHOP);
    Shot("shop");

    // The torpedo (item 2, 2200): the pointer over it shows its description and the pop-up.
    Dialog* page = shop->GetMainPage();
    ASSERT_NE(page, nullptr);
    const Window* torpedo = page->GetChild(2 + 2 * (UPG_TORPEDO - 1));
    ASSERT_EQ(torpedo->GetID(), static_cast<int>(SceneUpgrade::ID_FIRST_ITEM) + UPG_TORPEDO - 1);
    MoveTo(walk::MiddleOf(*torpedo));
    Frames(2);
    EXPECT_EQ(shop->GetHoveredItem(), UPG_TORPEDO);
    Shot("shop-hover");
    Click(walk::MiddleOf(*torpedo));
    ASSERT_TRUE(shop->GetAskDialog()->IsVisible());
    Frames(2);
    Shot("shop-ask");
    Click(walk::MiddleOf(*shop->GetAskDialog()->GetChild(0))); // buy
    EXPECT_EQ(game.m_PlayerData.m_nMoney, 1800);
    EXPECT_EQ(game.m_PlayerData.m_UpgradeLevel[UPG_TORPEDO - 1], 1);

    // The laser (3200) is more than is left.
    Click(walk::MiddleOf(*page->GetChild(2 + 2 * (UPG_LASER - 1))));
    ASSERT_TRUE(shop->GetNoMoneyDialog()->IsVisible());
    Frames(2);
    Shot("shop-no-money");
    Click(walk::MiddleOf(*shop->GetNoMoneyDialog()->GetChild(0)));
    EXPECT_FALSE(shop->GetNoMoneyDialog()->IsVisible());
    EXPECT_EQ(game.m_PlayerData.m_nMoney, 1800);

    // MISSION fades out to the map.
    Click(walk::MiddleOf(*page->GetChild(0)));
    EXPECT_EQ(shop->GetState(), SceneUpgrade::STATE_FADE_OUT);
    for (int i = 0; i < 120 && Current() != "SCENE_SELECTEDSTATE"; ++i) run->Frame(kStep);
    ASSERT_EQ(Current(), "SCENE_SELECTEDSTATE");
    for (int i = 0; i < 300 && map->GetSceneTime() < 2.5f; ++i) run->Frame(kStep);
    EXPECT_EQ(map->GetState(), SceneSelectedState::STATE_CLICK);
    EXPECT_TRUE(map->GetMap().points[4].current);
    Shot("map");
    Click({320, 240});
    EXPECT_EQ(map->GetState(), SceneSelectedState::STATE_FADE_OUT);
    for (int i = 0; i < 120 && Current() == "SCENE_SELECTEDSTATE"; ++i) run->Frame(kStep);
    EXPECT_EQ(Current(), "STD_GAMEPLAY");
}

TEST_F(ShopAndMap, TheFirstAndTheFinalMissionsOnTheChart) {
    for (int mission : {1, 21}) {
        run->GetGameRun().m_PlayerData.m_nMission = mission;
        run->Start("SCENE_SELECTEDSTATE");
        run->Frame(kStep);
        ASSERT_EQ(Current(), "SCENE_SELECTEDSTATE");
        ASSERT_LT(map->GetSceneTime(), 0.1f) << mission; // a fresh visit
        for (int i = 0; i < 300 && map->GetSceneTime() < 2.5f; ++i) run->Frame(kStep);
        EXPECT_EQ(map->GetState(), SceneSelectedState::STATE_CLICK) << mission;
        EXPECT_TRUE(map->GetMap().points[static_cast<size_t>(mission - 1)].current) << mission;
        Shot("map-" + std::to_string(mission));
        map->m_NextScene = "SCENE_MAIN_MENU"; // left as the game leaves it: unloaded first
        run->Frame(kStep);
        ASSERT_EQ(Current(), "SCENE_MAIN_MENU");
    }
}

// A window's rectangle on the screen, right and bottom exclusive.
struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Within(const Box& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
};
Box OnScreen(const Window& w) {
    const Vector2 a = w.LocalToGlobal(Vector2(0, 0));
    return {a.x, a.y, a.x + w.GetSize().x, a.y + w.GetSize().y};
}
constexpr Box kScreen{0, 0, 640, 480};

TEST_F(ShopAndMap, TheShopsButtonsAndFiguresKeepToTheirPlaces) {
    run->Start("SCENE_UPGRADE");
    Frames(2);
    Dialog* page = shop->GetMainPage();
    ASSERT_NE(page, nullptr);
    std::vector<const Window*> buttons, labels;
    for (int i = 0; i < page->GetChildCount(); ++i) {
        const Window* w = page->GetChild(i);
        if (dynamic_cast<const SpriteButton*>(w)) buttons.push_back(w);
        if (dynamic_cast<const StaticText*>(w)) labels.push_back(w);
    }
    ASSERT_EQ(buttons.size(), 14u); // twelve items, MISSION and EXIT
    ASSERT_EQ(labels.size(), 17u);  // twelve figures, money, description, price, mission, next
    for (size_t a = 0; a < buttons.size(); ++a) {
        const Box box = OnScreen(*buttons[a]);
        EXPECT_GT(box.right - box.left, 20) << buttons[a]->GetID(); // sized by its picture
        EXPECT_TRUE(box.Within(kScreen)) << buttons[a]->GetID();
        for (size_t b = a + 1; b < buttons.size(); ++b)
            EXPECT_FALSE(box.Overlaps(OnScreen(*buttons[b])))
                << buttons[a]->GetID() << " " << buttons[b]->GetID();
    }
    // An item's figure lies on its own button; every other text on none.
    for (const Window* label : labels) {
        const Box box = OnScreen(*label);
        EXPECT_TRUE(box.Within(kScreen)) << label->GetID();
        const int item = label->GetID() - SceneUpgrade::ID_FIRST_LEVEL;
        for (const Window* button : buttons) {
            const bool own = item >= 0 && item < kUpgradeItemCount &&
                             button->GetID() == SceneUpgrade::ID_FIRST_ITEM + item;
            if (own)
                EXPECT_TRUE(box.Within(OnScreen(*button))) << label->GetID();
            else
                EXPECT_FALSE(box.Overlaps(OnScreen(*button)))
                    << label->GetID() << " under " << button->GetID();
        }
    }
    // The two questions on the screen, their buttons on them.
    for (const SpriteDialog* dialog : {shop->GetAskDialog(), shop->GetNoMoneyDialog()}) {
        ASSERT_NE(dialog, nullptr);
        const Box box = OnScreen(*dialog);
        EXPECT_TRUE(box.Within(kScreen)) << dialog->GetID();
        ASSERT_GT(dialog->GetChildCount(), 0) << dialog->GetID();
        for (int i = 0; i < dialog->GetChildCount(); ++i)
            EXPECT_TRUE(OnScreen(*dialog->GetChild(i)).Within(box)) << dialog->GetID();
    }
}

TEST_F(ShopAndMap, EveryMissionsTitleAndPlaceStandClearOfTheBuoysOnTheChart) {
    run->GetGameRun().m_PlayerData.m_nMission = 1;
    run->Start("SCENE_SELECTEDSTATE");
    Frames(2);
    // The fonts the map writes with, and its buoys where the layout puts them (each as large as
    // the largest of the point's looks).
    Font title, place;
    ASSERT_EQ(title.LoadFromFile(SceneSelectedState::kTitleFont), 1);
    ASSERT_EQ(place.LoadFromFile(SceneSelectedState::kPlaceFont), 1);
    ImageCache cache;
    SpriteCollection chartData;
    chartData.SetImageCache(&cache);
    ASSERT_EQ(chartData.LoadFromFile(SceneSelectedState::kMapFile), 1);
    Rect look;
    float w = 0, h = 0;
    const Sprite* point = chartData.FindSprite("POINT");
    for (const char* action : {"SMALL_RED", "SMALL_GRAY", "BIG_RED", "BIG_GRAY", "MISSION"}) {
        ASSERT_TRUE(ActionBounds(ActionOf(point, action), look, 0)) << action;
        w = std::max(w, static_cast<float>(look.GetWidth()));
        h = std::max(h, static_cast<float>(look.GetHeight()));
    }
    std::vector<Box> buoys;
    for (const MapPoint& p : map->GetMap().points)
        buoys.push_back({p.pos.x, p.pos.y, p.pos.x + w, p.pos.y + h});
    ASSERT_EQ(map->GetChildCount(), 2); // the backdrop, then the chart
    const Box chart = OnScreen(*map->GetChild(1));
    for (const Box& b : buoys) EXPECT_TRUE(b.Within(chart));
    for (int m = 1; m <= kMapMissionCount; ++m) {
        const MissionTitle* t = MissionTitleOf(m);
        ASSERT_NE(t, nullptr);
        // Each text with its rim one pixel round it.
        const auto text = [](const Font& f, int x, int y, const char* s) {
            return Box{static_cast<float>(x - 1), static_cast<float>(y - 1),
                       static_cast<float>(x + 1 + f.GetTextWidth(s)),
                       static_cast<float>(y + 1 + f.GetH(0))};
        };
        for (const Box& b : {text(title, t->titleX, SceneSelectedState::kTitleY, t->title),
                             text(place, t->placeX, SceneSelectedState::kPlaceY, t->place)}) {
            EXPECT_TRUE(b.Within(chart)) << m;
            for (size_t i = 0; i < buoys.size(); ++i)
                EXPECT_FALSE(b.Overlaps(buoys[i])) << "mission " << m << ", buoy " << i + 1;
        }
        EXPECT_FALSE(text(title, t->titleX, SceneSelectedState::kTitleY, t->title)
                         .Overlaps(text(place, t->placeX, SceneSelectedState::kPlaceY, t->place)))
            << m;
    }
}

} // namespace
