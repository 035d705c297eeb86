// The profile selection over the generated data set, with the GUI's own skin and fonts: the list
// takes a click on a row, the main page's buttons open their dialogs, and the frames are kept
// beside the test data set for a person to look at.
#include "engine/app/GameRun.h"
#include "frontend/SceneSelectProfile.h"
#include "gui/GuiSkin.h"
#include "gui/ListBox.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"
#include "platform/VirtualKeys.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Scene_ = SceneSelectProfile;

constexpr float kStep = 1.0f / 32;

// The GUI's skin and fonts from the working folder, for one test.
class GuiScope {
public:
    GuiScope() { InitGui(); }
    ~GuiScope() { ShutdownGui(); }
    GuiScope(const GuiScope&) = delete;
    GuiScope& operator=(const GuiScope&) = delete;
};

// The screen point in the middle of a window.
struct Point {
    int x, y;
};
Point Centre(const Window& w) {
    const Vector2 p = w.LocalToGlobal(Vector2(0, 0));
    return {static_cast<int>(p.x) + w.GetWidth() / 2, static_cast<int>(p.y) + w.GetHeight() / 2};
}

// Pixels of one colour inside a box of the frame.
int CountColour(const std::vector<uint16_t>& frame, const Rect& box, uint16_t colour) {
    int n = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) n += frame[y * 640 + x] == colour;
    return n;
}

TEST(SelectProfileRun, TheGeneratedPagesTakeClicksWhereTheyAreDrawn) {
    const fs::path data = test::GeneratedSet();
    if (data.empty()) GTEST_SKIP() << "no generated data set";
    test::ScratchDir dir("profilerun");
    test::Mirror(data, dir.Path());
    for (const char* name : {"Ace", "Bob", "Captain Nemo", "\xCA\xC1\xAA\xD2\xC2"})
        fs::create_directories(dir.Path() / "profile" / name);
    dir.Write("profile/nplay.dat", std::string("\3\0\0\0Bob", 7));
    dir.Enter();
    GuiScope gui;
    test::EventLog log;
    test::SceneRunner runner;
    Scene_* scene = runner.Add(std::make_unique<Scene_>(), "SCENE_SELECT_PROFILE");
    runner.Add(std::make_unique<test::RecordingScene>("SCENE_MAIN_MENU", log), "SCENE_MAIN_MENU");
    runner.Start("SCENE_SELECT_PROFILE");
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) runner.Frame(kStep);
    };
    const auto click = [&](Point p) {
        runner.Move(p.x, p.y);
        frames(1);
        runner.Press(p.x, p.y);
        frames(1);
        runner.Release(p.x, p.y);
        frames(2);
    };
    const auto keep = [&](const char* name) {
        const std::vector<uint16_t>& f = runner.Frames().back();
        test::DumpBmp((data.parent_path() / name).string(), f.data(), 640, 480, 640);
    };
    frames(40); // past the fade-in
    ASSERT_TRUE(scene->IsFadeInDone());
    ASSERT_EQ(scene->GetMode(), Scene_::MODE_MAIN);
    ListBox* list = scene->GetListBox();
    ASSERT_NE(list, nullptr);

    // The rows are written in the sky font inside the list.
    const Vector2 corner = list->LocalToGlobal(Vector2(0, 0));
    Rect listBox;
    listBox.SetXYWH(static_cast<int>(corner.x), static_cast<int>(corner.y), list->GetWidth(),
                    list->GetHeight());
    EXPECT_GT(CountColour(runner.Frames().back(), listBox, Color(120, 200, 248).ToRGB565()), 100);

    // A press on the third row selects it.
    click({Centre(*list).x, listBox.top + 10 + 2 * 15 + 7});
    EXPECT_EQ(scene->GetSelected(), 2);
    EXPECT_EQ(std::string(scene->GetSelectedName().GetBuffer()), "Captain Nemo");
    keep("select-profile-main.bmp");

    // Rename opens the name dialog with the row's name; No closes it.
    click(Centre(*scene->GetMainButton(1)));
    ASSERT_EQ(scene->GetMode(), Scene_::MODE_RENAME);
    EXPECT_TRUE(scene->GetNameDialog()->IsVisible());
    keep("select-profile-name.bmp");
    // A separator typed into the name is refused before the disk is asked.
    click(Centre(*scene->GetEditBox()));
    runner.KeyDown(plat::VK_END);
    runner.KeyUp(plat::VK_END);
    runner.Type("/x");
    frames(1);
    EXPECT_EQ(std::string(scene->GetEditBox()->GetText().GetBuffer()), "Captain Nemo/x");
    click(Centre(*scene->GetNameButton(0)));
    ASSERT_TRUE(scene->GetMessageDialog()->IsVisible());
    keep("select-profile-refused.bmp");
    click(Centre(*scene->GetMessageButton(2)));
    EXPECT_TRUE(scene->GetNameDialog()->IsEnabled());
    click(Centre(*scene->GetNameButton(1)));
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_NONE);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "profile" / "Captain Nemo"));

    // Delete asks first; No keeps the profile.
    click(Centre(*scene->GetMainButton(2)));
    ASSERT_TRUE(scene->GetMessageDialog()->IsVisible());
    keep("select-profile-delete.bmp");
    click(Centre(*scene->GetMessageButton(1)));
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());
    EXPECT_TRUE(fs::is_directory(dir.Path() / "profile" / "Captain Nemo"));

    // Accept makes the row the player.
    click(Centre(*scene->GetMainButton(3)));
    frames(1);
    EXPECT_EQ(runner.GetGameRun().GetCurrent()->GetName(), "SCENE_MAIN_MENU");
    EXPECT_EQ(std::string(runner.GetGameRun().m_PlayerName.GetBuffer()), "Captain Nemo");
}

TEST(SelectProfileRun, AFreshStartNamesTheFirstPlayerOverTheGeneratedSet) {
    const fs::path data = test::GeneratedSet();
    if (data.empty()) GTEST_SKIP() << "no generated data set";
    test::ScratchDir dir("profilefirst");
    test::Mirror(data, dir.Path());
    fs::remove_all(dir.Path() / "profile"); // not even the folder
    dir.Enter();
    GuiScope gui;
    test::EventLog log;
    test::SceneRunner runner;
    Scene_* scene = runner.Add(std::make_unique<Scene_>(), "SCENE_SELECT_PROFILE");
    runner.Add(std::make_unique<test::RecordingScene>("SCENE_MAIN_MENU", log), "SCENE_MAIN_MENU");
    runner.Start("SCENE_SELECT_PROFILE");
    for (int i = 0; i < 40; ++i) runner.Frame(kStep);
    ASSERT_EQ(scene->GetMode(), Scene_::MODE_FIRST_PLAYER);
    const auto click = [&](Point p) {
        runner.Move(p.x, p.y);
        runner.Frame(kStep);
        runner.Press(p.x, p.y);
        runner.Frame(kStep);
        runner.Release(p.x, p.y);
        runner.Frame(kStep);
    };
    click(Centre(*scene->GetEditBox()));
    runner.Type("Ace");
    runner.Frame(kStep);
    const std::vector<uint16_t>& shown = runner.Frames().back();
    test::DumpBmp((data.parent_path() / "select-profile-first.bmp").string(), shown.data(), 640,
                  480, 640);
    click(Centre(*scene->GetNameButton(0)));
    runner.Frame(kStep);
    EXPECT_EQ(runner.GetGameRun().GetCurrent()->GetName(), "SCENE_MAIN_MENU");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "profile" / "Ace"));
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\3\0\0\0Ace", 7));
}

} // namespace
