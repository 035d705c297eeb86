// The real play scene driven through a walk of the whole program: a scripted player who cannot
// die aims at each ship of the list in turn and fires without pause, the open water is cut to
// nothing so that the boss's warning follows the intro, and the boss and its parts are left a few
// hit points once it has come, so that the player's own shots end the mission soon. Or the
// player is lost, and the game-over dialog's exit is clicked. The scene's frames run at 1/60 s,
// as the game runs them; one in thirty is drawn (and the one that loads the mission), since what
// a walk checks happens in the updates and drawing is most of a frame's cost.
#pragma once

#include "tests/support/SceneRunner.h"

#include <functional>
#include <string>

class ScenePlay;
struct MissionInfo;

namespace walk {

// What the mission or game brought, as play counted it.
struct PlayResult {
    int score = 0, money = 0, kills = 0, spawned = 0;
};

class PlayDriver {
public:
    // frame() runs one frame of dt seconds, drawn or not, and says whether the run goes on.
    PlayDriver(test::SceneRunner& runner, std::function<bool(float dt, bool drawn)> frame)
        : m_Runner(runner), m_Frame(std::move(frame)) {}

    // The current scene when it is play (its mission loaded by its first drawn frame), or null.
    ScenePlay* Play() const;
    // Frames of play for the seconds, the player kept alive; false once the run has ended.
    bool Run(float seconds);
    // Plays the current campaign mission to its summary and clicks the dialog's continue: true
    // once play has asked for its next scene.
    bool WinMission();
    // Loses the current game and clicks the game-over dialog's exit: true once play has asked
    // for its next scene.
    bool LoseAndExit();
    // What the last mission won or game lost brought.
    const PlayResult& Result() const { return m_Result; }
    // Where the last of them stopped short, or empty.
    const std::string& Failure() const { return m_Failure; }

private:
    bool Step();
    void Note(const MissionInfo& m);
    bool Fail(const std::string& why);
    bool ClickButton(int dialog, int id);
    bool Until(const std::function<bool()>& done, int maxFrames);

    test::SceneRunner& m_Runner;
    std::function<bool(float, bool)> m_Frame;
    PlayResult m_Result;
    std::string m_Failure;
    int m_nSteps = 0;
};

} // namespace walk
