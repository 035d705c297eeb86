// Replays of play: the real program (the game's application and scene table) over the headless
// back end, entered straight into the play scene, fed an input script (platform/EventScript.h:
// keys by virtual-key code and position, the mouse, Escape) at a fixed time step, from a given
// value of the random counter. Every so many frames it writes a line that sums up the state of
// play: the counter, the mission's state and timers, the submarine, the sizes of the four lists
// and a digest of every object's position and hit points (ship ids left out: they depend on
// what ran before). Two runs of one script at one step give the same lines; any change of the
// simulation, its data or its time step changes them.
#pragma once

#include "engine/app/PlayerData.h"
#include "platform/EventScript.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ScenePlay;

namespace replay {

struct Options {
    int mode = 1;                  // GPLAY_MISSION (1) or GPLAY_SURVIVAL (2)
    int mission = 1;               // the profile's mission number for a campaign mission
    int fps = 60;                  // the fixed step is 1 / fps seconds
    uint32_t counter = 0;          // the random counter as the scene is entered
    int frames = 3600;             // frames run after the one that loads the scene
    int every = 60;                // a summary line every this many frames
    int drawEvery = 1;             // frames drawn: every one, as the game does, or every n-th
    std::string player = "Replay"; // the profile played (its folder is made when missing)
    // The profile's upgrade levels (0 to 3), by upgrade item 1..12: what the player has bought.
    std::array<int, kUpgradeItemCount> upgrades{};
    std::string shots; // when set, a folder (of the system) for a BMP file of the
                       // frame at every summary, for a person to look at
};

// The summary line of the play scene's state after a frame.
std::string Summarise(int frame, const ScenePlay& play);

// Runs the replay in the working folder, which must be a game folder the run may write into (the
// log, the profile, the high scores): a summary line every so many frames and, when play ends
// before the last frame, a last line that tells where it led ("<frame> left play for <scene>")
// or that the program ended. False with the reason in error when the game cannot start
// or the play scene is not in the table; a fatal error of the game ends the process as it would
// end the game.
bool Run(const Options& options, const std::vector<plat::TimedEvent>& script,
         std::vector<std::string>& lines, std::string& error);

} // namespace replay
