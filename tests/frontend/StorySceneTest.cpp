// The story between the chapters: its table of chapters by mission, its timed states, the lines
// fading in, input that changes nothing, a mission without a chapter or without data that still
// leads on to the shop, and the music that the story and the ending play.
#include "engine/app/GameRun.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "frontend/SceneEnding.h"
#include "frontend/SceneStory.h"
#include "gui/Dialog.h"
#include "platform/VirtualKeys.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 32;
const writers::Rgba kGrey{90, 90, 110, 255};

TEST(StoryChapters, OneChapterBeforeEachFifthOfTheCampaignInShortLines) {
    const struct {
        int mission;
        const char* sprite;
        int lines;
    } rows[] = {{5, "BG_STORY1", 4},
                {9, "BG_STORY2", 4},
                {13, "BG_STORY3", 5},
                {17, "BG_STORY4", 4},
                {21, "BG_STORY5", 5}};
    for (const auto& r : rows) {
        const StoryChapter* c = FindStoryChapter(r.mission);
        ASSERT_NE(c, nullptr) << r.mission;
        EXPECT_STREQ(c->sprite, r.sprite);
        EXPECT_EQ(c->lineCount, r.lines) << r.mission;
        for (int i = 0; i < c->lineCount; ++i) {
            ASSERT_NE(c->lines[i], nullptr);
            EXPECT_GT(std::strlen(c->lines[i]), 0u);
            EXPECT_LE(std::strlen(c->lines[i]), 63u) << c->lines[i];
            for (const char* p = c->lines[i]; *p; ++p)
                EXPECT_TRUE(*p >= 0x20 && *p < 0x7F) << c->lines[i];
        }
    }
    for (int other : {-1, 0, 1, 4, 6, 20, 22, 1000}) EXPECT_EQ(FindStoryChapter(other), nullptr);
}

// "data\Story.gan": fades of 0.25 s, each chapter's picture 300 x 200 lasting 0.5 s, placed at
// (170, 60).
void WriteStory(const test::ScratchDir& dir) {
    writers::GanCollection gan;
    gan.sprites.push_back(fetest::TimedSprite(dir, "FADE_IN", "IN", 640, 480, kGrey, 0.25f));
    gan.sprites.push_back(fetest::TimedSprite(dir, "FADE_OUT", "OUT", 640, 480, kGrey, 0.25f));
    for (int k = 1; k <= 5; ++k)
        gan.sprites.push_back(
            fetest::TimedSprite(dir, "BG_STORY" + std::to_string(k), "BG", 300, 200, kGrey, 0.5f));
    writers::SprAction pos{"BACKGROUND_POS", {}};
    pos.layers.push_back(fetest::SolidLayer(dir, "layout", 300, 200, kGrey, 170, 60));
    gan.sprites.push_back(writers::SprSprite{"DIALOGSTD_POS", {pos}});
    fetest::WriteGan(dir, "data/Story.gan", gan);
}

class Story : public testing::Test {
protected:
    void SetUp() override { dir.Enter(); }
    void TearDown() override { ShutdownSoundDevice(); }
    SceneStory* Start(int mission) {
        run.GetGameRun().m_PlayerData.m_nMission = mission;
        SceneStory* story = run.Add(std::make_unique<SceneStory>(), "SCENE_STORY");
        run.Start("SCENE_STORY");
        return story;
    }
    // Frames until the story asks for the next scene (at most `limit`); the number of frames.
    int RunToEnd(SceneStory& story, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            run.Frame(kStep);
            if (!story.GetNextScene().IsEmpty()) return frame;
        }
        return 0;
    }

    test::ScratchDir dir{"story"};
    test::SceneRunner run;
};

TEST_F(Story, FadesInTellsTheChapterWithItsLinesFadingInThenFadesOutToTheShop) {
    WriteStory(dir);
    fetest::WriteBlockFont(dir, 4, 8, {"GXT/Data/NewFont_Red.gif"});
    SceneStory* story = Start(13);
    // 8 frames of fade-in, 16 of story, 8 of fade-out; clicks and keys change nothing.
    std::vector<int> states;
    std::vector<float> opacity;
    for (int i = 1; i <= 31; ++i) {
        if (i % 5 == 0) {
            run.Press(320, 160);
            run.Release(320, 160);
            run.KeyDown(plat::VK_RETURN);
            run.KeyUp(plat::VK_RETURN);
            run.KeyDown(plat::VK_ESCAPE);
        }
        run.Frame(kStep);
        states.push_back(story->GetState());
        if (story->GetState() == SceneStory::STATE_STORY)
            opacity.push_back(story->GetTextOpacity());
        ASSERT_STREQ(story->GetNextScene().GetBuffer(), "") << i;
    }
    std::vector<int> expected;
    for (int i = 1; i <= 31; ++i) expected.push_back(i < 8 ? 0 : i < 24 ? 2 : 1);
    EXPECT_EQ(states, expected);
    ASSERT_EQ(opacity.size(), 16u);
    EXPECT_EQ(opacity.front(), 0.0f); // the state starts with the lines transparent
    EXPECT_FLOAT_EQ(opacity.back(), 15 * kStep / 2);
    run.Frame(kStep);
    EXPECT_STREQ(story->GetNextScene().GetBuffer(), SceneStory::kNextScene);

    // The picture is the chapter's, where the layout puts it.
    ASSERT_EQ(story->GetChildCount(), 1);
    const Dialog* picture = dynamic_cast<const Dialog*>(story->GetChild(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPos(), Vector2(170, 60));
    ASSERT_NE(picture->GetFrameSprite(), nullptr);
    EXPECT_STREQ(picture->GetFrameSprite()->GetName().GetBuffer(), "BG_STORY3");
}

TEST_F(Story, TheLinesAreFullyDrawnFromTwoSecondsOnTheFirstAsAHeading) {
    // A long chapter picture, so that the story state lasts past two seconds.
    writers::GanCollection gan;
    gan.sprites.push_back(fetest::TimedSprite(dir, "BG_STORY5", "BG", 8, 8, kGrey, 5.0f));
    fetest::WriteGan(dir, "data/Story.gan", gan);
    fetest::WriteBlockFont(dir, 4, 8, {"GXT/Data/NewFont_Red.gif"});
    SceneStory* story = Start(21);
    run.Frame(kStep); // no fades: the story state from the first frame
    ASSERT_EQ(story->GetState(), SceneStory::STATE_STORY);
    for (int i = 0; i < 64; ++i) run.Frame(kStep);
    EXPECT_FLOAT_EQ(story->GetTextOpacity(), 1.0f);
    run.Frame(kStep);
    EXPECT_FLOAT_EQ(story->GetTextOpacity(), 1.0f);
    // The block font's cells are solid white: the first line starts at (40, 380), the second at
    // (30, 400) and the fifth at (30, 460); nothing is drawn left of them or below the last.
    const std::vector<uint16_t>& f = run.Frames().back();
    const auto at = [&](int x, int y) { return f[static_cast<size_t>(y * 640 + x)]; };
    const uint16_t white = Color(255, 255, 255).ToRGB565();
    EXPECT_EQ(at(40, 380), white);
    EXPECT_NE(at(39, 380), white);
    EXPECT_EQ(at(30, 400), white);
    EXPECT_EQ(at(30, 460), white);
    EXPECT_NE(at(30, 470), white);
}

TEST_F(Story, WithoutDataOrWithoutAChapterTheStoryStillGoesOnToTheShop) {
    // Without data every wait lasts a frame; with it, a mission without a chapter has no picture
    // to wait for (the fades, 8 frames each, and one frame between).
    const struct {
        int mission;
        bool data;
        int frames;
    } rows[] = {{5, false, 3}, {7, false, 3}, {0, true, 17}, {99, true, 17}};
    for (const auto& [mission, data, frames] : rows) {
        SCOPED_TRACE(mission);
        if (data) WriteStory(dir);
        std::vector<std::string> lines;
        SetLogSink([&](const String& line) { lines.push_back(line.GetBuffer()); });
        run.GetGameRun().m_PlayerData.m_nMission = mission;
        SceneStory* story = run.Add(std::make_unique<SceneStory>(), "SCENE_STORY");
        if (!story) story = dynamic_cast<SceneStory*>(run.GetGameRun().FindScene("SCENE_STORY"));
        run.Start("SCENE_STORY");
        EXPECT_EQ(RunToEnd(*story, 40), frames);
        EXPECT_EQ(story->GetChildCount(), 1); // a picture dialog without a picture
        SetLogSink(nullptr);
        const bool chapter = FindStoryChapter(mission) != nullptr;
        bool logged = false;
        for (const std::string& l : lines)
            logged = logged || l.find("No story") != std::string::npos;
        EXPECT_EQ(logged, !chapter);
        story->Unload(); // as the manager would before entering the shop
        story->m_NextScene.Empty();
    }
}

TEST_F(Story, TheStoryAndTheEndingPlayTheOpeningThemeWhileTheSoundIsOn) {
    // The game has no piece of its own for them: the opening theme plays rather than nothing.
    dir.Write("Data/Music/Opening.wav", test::MakeWav(500));
    ASSERT_EQ(InitSoundDevice(), 1);
    GameRun& game = run.GetGameRun();
    Sound& music = game.m_Music[MUSIC_OPENING];
    ASSERT_EQ(music.Load("Data\\Music\\Opening.wav"), 1);
    game.m_PlayerData.m_nMission = 5;
    Scene* scenes[] = {run.Add(std::make_unique<SceneStory>(), "SCENE_STORY"),
                       run.Add(std::make_unique<SceneEnding>(), "SCENE_ENDING")};
    for (Scene* scene : scenes) {
        for (const int on : {0, 1}) {
            SCOPED_TRACE(scene->GetName().GetBuffer());
            game.m_bSoundOn = on;
            run.Start(scene->GetName().GetBuffer());
            run.Frame(kStep);
            EXPECT_EQ(music.IsPlaying(), on);
            scene->Unload(); // as the manager does on leaving
            EXPECT_EQ(music.IsPlaying(), 0);
        }
    }
    music.Unload();
}

} // namespace
