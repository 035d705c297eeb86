// Replays of play over the placeholder data set: a script and a step give one run; another step,
// another counter or other input give another.
#include "tools/replay/Replay.h"

#include "engine/app/PlayerData.h"
#include "tests/game/support/PlayData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Long enough to reach the fight; whole games are the golden replays' (goldens.txt).
constexpr int kFrames = 280;

std::vector<std::string> Replay(replay::Options options, const std::string& scriptText) {
    std::vector<plat::TimedEvent> script;
    std::string error;
    EXPECT_TRUE(plat::ParseEventScript(scriptText, script, error)) << error;
    test::PlayDataFolder data;
    std::vector<std::string> lines;
    EXPECT_TRUE(replay::Run(options, script, lines, error)) << error;
    return lines;
}

replay::Options Mission1() {
    replay::Options o;
    o.frames = kFrames;
    o.every = 20;
    return o;
}

// Up (its position code too, for the polled keyboard) from the fight's start on.
const char* const kClimb = "4100 key down 38 200\n";

TEST(Replay, OneScriptAtOneStepIsOneRun) {
    const std::vector<std::string> first = Replay(Mission1(), kClimb);
    const std::vector<std::string> again = Replay(Mission1(), kClimb);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames / 20 + 1));
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.front().rfind("0 counter=", 0), 0u) << first.front();
    EXPECT_NE(first.front().find("state=0 "), std::string::npos) << first.front();
    EXPECT_NE(first.back().find("state=1 "), std::string::npos) << first.back();
}

TEST(Replay, AnotherStepCounterOrInputIsAnotherRun) {
    const std::vector<std::string> run = Replay(Mission1(), kClimb);
    replay::Options faster = Mission1();
    faster.fps = 85;
    faster.frames = kFrames * 85 / 60;
    faster.every = 20 * 85 / 60;
    EXPECT_NE(Replay(faster, kClimb), run);
    replay::Options counted = Mission1();
    counted.counter = 12345;
    EXPECT_NE(Replay(counted, kClimb), run);
    // Without the climb the submarine stays on its line: the last summary differs.
    const std::vector<std::string> idle = Replay(Mission1(), "");
    ASSERT_EQ(idle.size(), run.size());
    EXPECT_EQ(idle[10], run[10]); // still the intro
    EXPECT_NE(idle.back(), run.back());
}

TEST(Replay, DrawingFewerFramesOrBuyingUpgradesChangesWhatItShould) {
    const std::vector<std::string> run = Replay(Mission1(), kClimb);
    replay::Options sparse = Mission1();
    sparse.drawEvery = 7; // the first draw still loads the mission
    EXPECT_EQ(Replay(sparse, kClimb), run);
    replay::Options bought = Mission1();
    bought.upgrades[UPG_SHIELD - 1] = 2;
    const std::vector<std::string> shielded = Replay(bought, kClimb);
    ASSERT_EQ(shielded.size(), run.size());
    EXPECT_NE(shielded.front().find(" hp=1250 "), std::string::npos) << shielded.front();
}

TEST(Replay, LeavingPlayEndsTheRunAndSaysSo) {
    // Escape pauses; the pause dialog's exit button and its question's OK end the program
    // (the placeholder layouts' places, the middle of each button).
    const std::string script = "4100 key down 27 1\n4200 key up 27 1\n"
                               "4500 mouse left down 52 112\n4600 mouse left up 52 112\n"
                               "5000 mouse left down 252 272\n5100 mouse left up 252 272\n";
    replay::Options o = Mission1();
    o.frames = 400;
    const std::vector<std::string> lines = Replay(o, script);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "307 the program ended"); // the frame after the OK at 5.1 s
    EXPECT_NE(lines[lines.size() - 2].find("state=1 "), std::string::npos) << lines.back();
}

TEST(Replay, SurvivalAndBadOptionsAreTold) {
    replay::Options survival = Mission1();
    survival.mode = 2;
    const std::vector<std::string> lines = Replay(survival, "");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("state=1 "), std::string::npos);

    test::PlayDataFolder data;
    std::vector<std::string> out;
    std::string error;
    replay::Options bad = Mission1();
    bad.fps = 10;
    EXPECT_FALSE(replay::Run(bad, {}, out, error));
    bad = Mission1();
    bad.player = "..\\elsewhere";
    EXPECT_FALSE(replay::Run(bad, {}, out, error));
    bad = Mission1();
    bad.drawEvery = 0;
    EXPECT_FALSE(replay::Run(bad, {}, out, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
