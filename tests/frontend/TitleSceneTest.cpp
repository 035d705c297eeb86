// The title scene run frame by frame: what ends it, where it leads, how the page scrolls, and
// what it does without its data.
#include "engine/audio/SoundDevice.h"
#include "frontend/SceneTitle.h"
#include "platform/Files.h"
#include "platform/VirtualKeys.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 32; // exact in float, as are the half-speed sums of it

// "data\TITLE.spr": one action of 13 layers lasting `seconds` (on the title's half-speed clock),
// layer 12 a 40 x 60 window at (100, 200), drawn as nothing (black on the black key).
void WriteTitleSprite(const test::ScratchDir& dir, float seconds) {
    writers::SprAction action{"0", {}};
    writers::SprLayer timed = fetest::SolidLayer(dir, "corner", 8, 8, {240, 140, 20, 255});
    writers::SetOffsets(timed, {{0, 0}, {0, 0}}, {0.0f, seconds}, false, false);
    action.layers.push_back(timed);
    for (int i = 1; i < 12; ++i)
        action.layers.push_back(fetest::SolidLayer(dir, "corner", 8, 8, {240, 140, 20, 255}));
    writers::SprLayer window = fetest::SolidLayer(dir, "window", 40, 60, {0, 0, 0, 255}, 100, 200);
    window.pictures[0]->keyFlag = 1;
    action.layers.push_back(window);
    fetest::WriteSpr(dir, "data/TITLE.spr", {"TITLE", {action}});
}

// Seven full lines of the 4 x 8 block font: a page 64 rows tall, white where there is text.
void WriteTitleText(const test::ScratchDir& dir) {
    std::string text;
    for (int i = 0; i < 7; ++i) text += "aaaaaaaaaa\n";
    dir.Write("Data/MV_Title.txt", text);
}

class TitleRun : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        fetest::WriteBlockFont(dir, 4, 8, {"gxt/data/NewFont_Red_2.gif"});
    }
    void TearDown() override { ShutdownSoundDevice(); }
    // A fresh application (the previous one goes first: only one is current at a time).
    void Restart() {
        run.reset();
        run = std::make_unique<test::SceneRunner>();
    }
    SceneTitle* Start() {
        SceneTitle* title = run->Add(std::make_unique<SceneTitle>(), "SCENE_TITLE");
        run->Start("SCENE_TITLE");
        return title;
    }
    // Frames until the title asks for the next scene (at most `limit`); the number of frames.
    int RunToEnd(SceneTitle& title, int limit, const std::function<void(int)>& input = {}) {
        for (int frame = 1; frame <= limit; ++frame) {
            if (input) input(frame);
            run->Frame(kStep);
            if (!title.GetNextScene().IsEmpty()) return frame;
        }
        return 0;
    }

    test::ScratchDir dir{"title"};
    std::unique_ptr<test::SceneRunner> run = std::make_unique<test::SceneRunner>();
};

TEST_F(TitleRun, EndsAfterItsActionOnReturnReleasedOrALeftPressOrWhenThePageIsOut) {
    WriteTitleText(dir);
    const struct {
        const char* name;
        float seconds; // of the title's action
        std::function<void(test::SceneRunner&, int)> input;
        int frame; // in which it ends
    } cases[] = {
        // The action's 0.5 s are 1 s of real time: over once the time is greater, in frame 33.
        {"action over", 0.5f, {}, 33},
        {"Return held, then released", 100.0f,
         [](test::SceneRunner& r, int f) {
             if (f == 5) r.KeyDown(plat::VK_RETURN);
             if (f == 40) r.KeyUp(plat::VK_RETURN);
         },
         40},
        {"left press", 100.0f,
         [](test::SceneRunner& r, int f) {
             if (f == 7) r.Press(10, 10);
         },
         7},
        {"other keys and the right button", 0.5f,
         [](test::SceneRunner& r, int f) {
             if (f == 3) r.KeyDown(plat::VK_SPACE);
             if (f == 4) r.KeyUp(plat::VK_SPACE);
             if (f == 5) r.RightPress(10, 10);
             if (f == 6) r.RightRelease(10, 10);
         },
         33},
        // Start offset -50 - 60 - 200 = -310; past the 64 rows when trunc(frames x 25 / 64) is
        // 375.
        {"page out", 100.0f, {}, 960},
    };
    for (const auto& c : cases) {
        Restart();
        WriteTitleSprite(dir, c.seconds);
        SceneTitle* title = Start();
        const int ended = RunToEnd(*title, 2000, [&](int f) {
            if (c.input) c.input(*run, f);
        });
        EXPECT_EQ(ended, c.frame) << c.name;
        EXPECT_EQ(title->GetPageOffset().y, -310) << c.name; // back at the start
        EXPECT_STREQ(title->GetNextScene().GetBuffer(), "SCENE_SELECT_PROFILE") << c.name;
    }
}

TEST_F(TitleRun, LeadsToTheMainMenuOnlyForAPlayerWhoseProfileIsListed) {
    WriteTitleSprite(dir, 0.0f);
    const struct {
        const char* name;
        const char* player;
        std::function<void(const test::ScratchDir&)> folders;
        const char* next;
    } cases[] = {
        {"no profile folder", "Ace", [](const test::ScratchDir&) {}, "SCENE_SELECT_PROFILE"},
        {"only files", "Ace", [](const test::ScratchDir& d) { d.Write("profile/Ace", "x"); },
         "SCENE_SELECT_PROFILE"},
        {"the player's folder", "Ace",
         [](const test::ScratchDir& d) { d.Write("profile/Ace/save.dat", "x"); },
         "SCENE_MAIN_MENU"},
        {"a hidden folder", ".Ace",
         [](const test::ScratchDir& d) { d.Write("profile/.Ace/save.dat", "x"); },
         "SCENE_SELECT_PROFILE"},
        {"no player", "", [](const test::ScratchDir& d) { d.Write("profile/Ace/save.dat", "x"); },
         "SCENE_SELECT_PROFILE"},
        {"another player's folder", "Bo",
         [](const test::ScratchDir& d) { d.Write("profile/Ace/save.dat", "x"); },
         "SCENE_SELECT_PROFILE"},
        {"a link to a folder", "Ace",
         [](const test::ScratchDir& d) {
             d.Write("elsewhere/save.dat", "x");
             fs::create_directories(d.Path() / "profile");
             fs::create_directory_symlink("../elsewhere", d.Path() / "profile" / "Ace");
         },
         "SCENE_SELECT_PROFILE"},
        {"a read-only folder", "Ace",
         [](const test::ScratchDir& d) {
             d.Write("profile/Ace/save.dat", "x");
             fs::permissions(d.Path() / "profile" / "Ace", fs::perms::owner_write,
                             fs::perm_options::remove);
         },
         "SCENE_SELECT_PROFILE"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir.Path() / "profile");
        fs::remove_all(dir.Path() / "elsewhere");
        c.folders(dir);
        plat::ForgetListings();
        Restart();
        run->GetGameRun().m_PlayerName = c.player;
        SceneTitle* title = Start();
        ASSERT_EQ(RunToEnd(*title, 2), 1) << c.name; // no action: over in the first frame
        EXPECT_STREQ(title->GetNextScene().GetBuffer(), c.next) << c.name;
        if (fs::exists(dir.Path() / "profile" / "Ace")) {
            fs::permissions(dir.Path() / "profile" / "Ace", fs::perms::owner_all,
                            fs::perm_options::add);
        }
    }
}

TEST_F(TitleRun, ThePageRisesAtTwelveAndAHalfRowsASecondIntoTheWindow) {
    WriteTitleSprite(dir, 100.0f);
    WriteTitleText(dir);
    SceneTitle* title = Start();
    // Page row 0 reaches the window's bottom row (259) after 51 rows of scroll: 4.08 s, so in
    // the frame at 131 / 32 s, not the one before.
    int first = 0;
    for (int frame = 1; frame <= 140 && !first; ++frame) {
        run->Frame(kStep);
        const uint16_t bottom = run->Frames().back()[259 * 640 + 110];
        if (bottom != 0) first = frame;
        if (frame == 130) {
            EXPECT_EQ(title->GetPageOffset().y, -310 + 50);
        }
    }
    EXPECT_EQ(first, 131);
    EXPECT_EQ(title->GetPageOffset().y, -310 + 51);
    EXPECT_EQ(title->GetTextRect().GetLeft(), 100);
    EXPECT_EQ(title->GetTextRect().GetBottom(), 259);
    EXPECT_EQ(title->GetPage().GetWidth(), 40);
    EXPECT_EQ(title->GetPage().GetHeight(), 64);
    // The title's picture is drawn under the page.
    EXPECT_EQ(run->Frames().back()[4 * 640 + 4], Color(240, 140, 20).ToRGB565());
}

TEST_F(TitleRun, WithoutItsDataTheTitleIsOverInItsFirstFrameWithAnEmptyPage) {
    SceneTitle* title = Start();
    EXPECT_EQ(RunToEnd(*title, 5), 1);
    EXPECT_EQ(title->GetTextRect().GetWidth(), 1);
    EXPECT_EQ(title->GetTextRect().GetHeight(), 1);
    EXPECT_EQ(title->GetPage().GetHeight(), 8); // no text: one line height
    EXPECT_STREQ(title->GetNextScene().GetBuffer(), "SCENE_SELECT_PROFILE");
}

TEST_F(TitleRun, LoadReadsTheSoundSwitchAndPlaysTheOpeningOnlyWhenItIsOn) {
    WriteTitleSprite(dir, 100.0f);
    dir.Write("Data/Music/Opening.wav", test::MakeWav(500));
    for (const int on : {0, 1}) {
        ShutdownSoundDevice();
        Restart();
        ASSERT_EQ(InitSoundDevice(), 1); // on this application's back end
        GameRun& game = run->GetGameRun();
        ASSERT_EQ(game.m_Music[MUSIC_OPENING].Load("Data\\Music\\Opening.wav"), 1);
        dir.Write("Data/Sound.dat", std::string(on ? "\1\0\0\0" : "\0\0\0\0", 4));
        game.m_bSoundOn = 1 - on;
        Start();
        run->Frame(kStep);
        EXPECT_EQ(game.m_bSoundOn, on);
        EXPECT_EQ(game.m_Music[MUSIC_OPENING].IsPlaying(), on);
        run->Press(10, 10);
        run->Frame(kStep); // ends the title
        run->Frame(kStep); // the switch: the title is unloaded, its music stopped
        EXPECT_EQ(game.m_Music[MUSIC_OPENING].IsPlaying(), 0);
        game.m_Music[MUSIC_OPENING].Unload();
    }
}

} // namespace
