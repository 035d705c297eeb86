// The upgrade shop and the mission map over the generated data set: a purchase by clicks on the
// buttons where the generated layouts put them, the hover description, the way on to the map,
// and the map's click into play, with the texts on the chart's cartouche.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames passed through are written there as
// BMP files, for a person to look at.
#include "engine/app/GuiHooks.h"
#include "frontend/SceneSelectedState.h"
#include "frontend/SceneUpgrade.h"
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteDialog.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    void Shot(const std::string& name) {
        const char* out = std::getenv("MAROVANE_SCREENSHOT_DIR");
        if (!out || !*out || run->Frames().empty()) return;
        test::DumpBmp((fs::path(out) / (name + ".bmp")).string(), run->Frames().back().data(), 640,
                      480, 640);
    }
    Point Middle(const Window& w) {
        const Vector2 p = w.LocalToGlobal(w.GetSize() * 0.5f);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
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
    MoveTo(Middle(*torpedo));
    Frames(2);
    EXPECT_EQ(shop->GetHoveredItem(), UPG_TORPEDO);
    Shot("shop-hover");
    Click(Middle(*torpedo));
    ASSERT_TRUE(shop->GetAskDialog()->IsVisible());
    Frames(2);
    Shot("shop-ask");
    Click(Middle(*shop->GetAskDialog()->GetChild(0))); // buy
    EXPECT_EQ(game.m_PlayerData.m_nMoney, 1800);
    EXPECT_EQ(game.m_PlayerData.m_UpgradeLevel[UPG_TORPEDO - 1], 1);

    // The laser (3200) is more than is left.
    Click(Middle(*page->GetChild(2 + 2 * (UPG_LASER - 1))));
    ASSERT_TRUE(shop->GetNoMoneyDialog()->IsVisible());
    Frames(2);
    Shot("shop-no-money");
    Click(Middle(*shop->GetNoMoneyDialog()->GetChild(0)));
    EXPECT_FALSE(shop->GetNoMoneyDialog()->IsVisible());
    EXPECT_EQ(game.m_PlayerData.m_nMoney, 1800);

    // MISSION fades out to the map.
    Click(Middle(*page->GetChild(0)));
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

} // namespace
