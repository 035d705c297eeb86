// The logo scene run frame by frame: its three timed states, what each presents, and the end of
// the run after it while the title scene does not exist.
#include "frontend/SceneLogo.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const writers::Rgba kLogo{240, 200, 40, 255};
const writers::Rgba kFadeIn{40, 40, 200, 255};
const writers::Rgba kFadeOut{200, 40, 40, 255};

using fetest::Pixel;

// "data\Logo.gan": the logo over the whole screen for 0.5 s, and fades over the left half of it
// for 0.25 s each.
void WriteLogoCollection(const test::ScratchDir& dir) {
    writers::GanCollection gan;
    gan.sprites.push_back(fetest::TimedSprite(dir, "LOGO", "0", 640, 480, kLogo, 0.5f));
    gan.sprites.push_back(fetest::TimedSprite(dir, "FADE_IN", "IN", 320, 480, kFadeIn, 0.25f));
    gan.sprites.push_back(fetest::TimedSprite(dir, "FADE_OUT", "OUT", 320, 480, kFadeOut, 0.25f));
    fetest::WriteGan(dir, "data/Logo.gan", gan);
}

constexpr float kStep = 1.0f / 32; // exact in float, so the sums of steps are too

std::string Next(const Scene& scene) {
    return scene.GetNextScene().GetBuffer();
}

class LogoRun : public testing::Test {
protected:
    void SetUp() override { dir.Enter(); }
    // Registers the logo as the game does and starts it.
    SceneLogo* Start() {
        SceneLogo* logo = run->Add(std::make_unique<SceneLogo>(), "SCENE_LOGO");
        run->Start("SCENE_LOGO");
        return logo;
    }
    uint16_t At(size_t frame, int x, int y) const {
        return run->Frames().at(frame)[static_cast<size_t>(y) * 640 + x];
    }

    test::ScratchDir dir{"logo"};
    std::unique_ptr<test::SceneRunner> run = std::make_unique<test::SceneRunner>();
};

TEST_F(LogoRun, FadesInShowsTheLogoFadesOutAndEndsTheRun) {
    WriteLogoCollection(dir);
    SceneLogo* logo = Start();
    // Steps of 1/32 s: the fade-in ends when its time reaches 0.25 s exactly (the 8th frame), the
    // logo at 0.5 s (16 frames later), the fade-out at 0.25 s (8 more), which asks for the title.
    std::vector<int> states;
    for (int i = 1; i <= 31; ++i) states.push_back(i < 8 ? 0 : i < 24 ? 2 : 1);
    for (size_t i = 0; i < states.size(); ++i) {
        ASSERT_EQ(run->Frame(kStep), 1) << i;
        EXPECT_EQ(logo->GetState(), states[i]) << i;
        EXPECT_EQ(Next(*logo), "") << i;
    }
    ASSERT_EQ(run->Frame(kStep), 1);
    EXPECT_EQ(Next(*logo), "SCENE_TITLE");
    // The title is not registered: the next update ends the run.
    EXPECT_EQ(run->Frame(kStep), 0);

    // The frame of the request presents nothing: one frame per state frame.
    ASSERT_EQ(run->Frames().size(), states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        switch (states[i]) {
        case 0: // the fade-in over the logo
            EXPECT_EQ(At(i, 100, 240), Pixel(kFadeIn));
            EXPECT_EQ(At(i, 500, 240), Pixel(kLogo));
            break;
        case 2: // the logo alone
            EXPECT_EQ(At(i, 100, 240), Pixel(kLogo));
            EXPECT_EQ(At(i, 639, 479), Pixel(kLogo));
            break;
        default: // the fade-out alone over black
            EXPECT_EQ(At(i, 100, 240), Pixel(kFadeOut));
            EXPECT_EQ(At(i, 500, 240), 0);
        }
    }
}

TEST_F(LogoRun, WithoutItsCollectionTheLogoPassesInThreeFramesOverBlack) {
    SceneLogo* logo = Start();
    EXPECT_EQ(run->Frame(), 1);
    EXPECT_EQ(logo->GetState(), SceneLogo::STATE_LOGO);
    EXPECT_EQ(run->Frame(), 1);
    EXPECT_EQ(logo->GetState(), SceneLogo::STATE_FADE_OUT);
    EXPECT_EQ(run->Frame(), 1);
    EXPECT_EQ(Next(*logo), "SCENE_TITLE");
    EXPECT_EQ(run->Frame(), 0);
    ASSERT_EQ(run->Frames().size(), 2u);
    for (const std::vector<uint16_t>& frame : run->Frames())
        EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), 640 * 480);
}

TEST_F(LogoRun, EnteringAgainStartsOverAtTheFadeIn) {
    WriteLogoCollection(dir);
    SceneLogo* logo = Start();
    run->Add(std::make_unique<SceneLogo>(), "SCENE_TITLE"); // a stand-in that leads nowhere
    for (int i = 0; i < 32; ++i) run->Frame(kStep);
    ASSERT_EQ(Next(*logo), "SCENE_TITLE");
    auto* title = static_cast<SceneLogo*>(run->GetGameRun().FindScene("SCENE_TITLE"));
    run->Frame(kStep); // the logo unloads, the stand-in loads
    EXPECT_EQ(run->GetGameRun().GetCurrent(), title);
    title->m_NextScene = "SCENE_LOGO";
    run->Frame(kStep); // back to the logo, which runs this frame with no time
    EXPECT_EQ(run->GetGameRun().GetCurrent(), logo);
    EXPECT_EQ(logo->GetState(), SceneLogo::STATE_FADE_IN);
    EXPECT_EQ(logo->GetStateTime(), 0.0f);
}

} // namespace
