// The game as it starts: with the generated data set, the logo fades in, shows and fades out in
// the frames the real program presents; the title follows it, and closing the window ends the
// run.
#include "engine/app/Application.h"
#include "engine/app/GameApp.h"
#include "engine/app/MainLoop.h"
#include "engine/sprite/SpriteCollection.h"
#include "tests/program/GameWalk.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Mean brightness of a frame, 0 (black) to 1 (white).
double Brightness(const std::vector<uint16_t>& frame) {
    double sum = 0;
    for (const uint16_t p : frame)
        sum += ((p >> 11) / 31.0 + ((p >> 5) & 63) / 63.0 + (p & 31) / 31.0) / 3;
    return frame.empty() ? 0 : sum / static_cast<double>(frame.size());
}

float Duration(const SpriteCollection& logo, const char* sprite, const char* action) {
    const Sprite* s = logo.FindSprite(sprite);
    const SpriteAction* a = s ? s->FindAction(action) : nullptr;
    return a ? a->GetDuration() : 0.0f;
}

TEST(LogoRun, TheGeneratedLogoFadesInShowsAndFadesOutThenTheTitleFollows) {
    const fs::path data = walk::GeneratedData("Data/Logo.gan");
    if (data.empty()) GTEST_SKIP() << "the data set holds no data\\Logo.gan yet";
    test::ScratchDir dir("logorun");
    // Without its sounds: the logo has none.
    test::Mirror(data, dir.Path(), [](const fs::path& f) { return f.extension() != ".wav"; });
    dir.Enter();

    SpriteCollection logo;
    ASSERT_EQ(logo.LoadFromFile("data\\Logo.gan"), 1);
    const float fadeIn = Duration(logo, "FADE_IN", "IN");
    const float shown = Duration(logo, "LOGO", "0");
    const float fadeOut = Duration(logo, "FADE_OUT", "OUT");
    ASSERT_GT(fadeIn, 0.0f);
    ASSERT_GT(shown, 0.0f);
    ASSERT_GT(fadeOut, 0.0f);
    logo.Clear();

    constexpr int kStepMs = 16;
    constexpr int kMaxPasses = 5000;
    plat::HeadlessBackend& sys = test::InstallHeadless();
    sys.SetAutoIdle(kStepMs, kMaxPasses);
    // The logo's frames, then a few of the title's, then the window is closed.
    const int passes = static_cast<int>((fadeIn + shown + fadeOut) * 1000 / kStepMs) + 30;
    for (int i = 0; i < passes; ++i) sys.PushIdle(kStepMs);
    sys.Push(plat::Closed{});
    std::vector<std::vector<uint16_t>> frames;
    std::vector<std::string> scenes;
    sys.SetFrameHook([&](const uint16_t*, int) {
        const Scene* current = g_pApp->GetFramework()->GetCurrent();
        const std::string name = current ? current->GetName().GetBuffer() : "";
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
        if (name == "SCENE_LOGO") frames.push_back(sys.LastFrame());
    });
    EXPECT_EQ(RunGame(CreateApp), 0);
    sys.SetFrameHook(nullptr);
    EXPECT_LT(sys.IdlePassesTaken(), kMaxPasses); // closing the window ended it
    EXPECT_EQ(scenes, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE"}));

    // One presented frame per 16 ms of the three states; each state ends in the first frame that
    // reaches its length, and the start and the switches add a frame or two.
    const double step = kStepMs / 1000.0;
    const double expected = (fadeIn + shown + fadeOut) / step;
    ASSERT_GE(static_cast<double>(frames.size()), expected - 1);
    ASSERT_LE(static_cast<double>(frames.size()), expected + 6);
    const size_t inEnd = static_cast<size_t>(fadeIn / step);
    const size_t middle = inEnd + static_cast<size_t>(shown / step / 2);
    const size_t outStart = static_cast<size_t>((fadeIn + shown) / step) + 1;
    ASSERT_LT(outStart, frames.size());

    // The logo shows in the middle; the fades start and end at black and move towards it.
    const double logoLevel = Brightness(frames[middle]);
    ASSERT_GT(logoLevel, 0.05);
    EXPECT_LT(Brightness(frames.front()), logoLevel * 0.2);
    EXPECT_LT(Brightness(frames.back()), logoLevel * 0.2);
    EXPECT_LT(Brightness(frames[inEnd / 3]), Brightness(frames[2 * inEnd / 3]));
    const size_t outLength = frames.size() - outStart;
    EXPECT_GT(Brightness(frames[outStart + outLength / 3]),
              Brightness(frames[outStart + 2 * outLength / 3]));
    EXPECT_NEAR(Brightness(frames[inEnd + 2]), logoLevel, logoLevel * 0.05);
    EXPECT_NEAR(Brightness(frames[outStart - 2]), logoLevel, logoLevel * 0.05);
}

} // namespace
