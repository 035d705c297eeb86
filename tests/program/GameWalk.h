// What the walks of the whole program share: a copy of the generated data set as a game folder
// with a player in it, and the points and times of the title and main menu read from the
// generated layouts through the game's own readers.
#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <string>

class Window;

namespace walk {

// The complete data set the build generated (tests/support/GeneratedSet.h) when it holds the
// file (a path below it, in the case the generator wrote); empty otherwise.
std::filesystem::path GeneratedData(const std::string& file);

// The data set mirrored into the folder, and the player "Tester": its profile folder and
// "profile\nplay.dat".
void PrepareGameFolder(const std::filesystem::path& data, const std::filesystem::path& to);
inline constexpr const char* kPlayer = "Tester";

// The screen point in the middle of a window: where a click on it lands.
Point MiddleOf(const Window& w);

// The bytes of a file, or "(none)" when it cannot be read: what a walk left behind.
std::string Contents(const std::filesystem::path& file);

// The middle of each control a walk clicks, in screen coordinates, and the times it waits for.
// Read with the game folder as the working folder; false when a layout or sprite is missing.
struct MenuLayout {
    Point exit, yes, options, soundOn, soundOff, optionBack;
    Point play, highScores, credits, changePlayer;
    Point newGame, survival, help; // the play-mode dialog
    Point resume, newCampaign;     // the continue dialog
    float logoSeconds = 0;         // the logo's three states
    float menuOpens = 0;           // the main menu's fade-in and fade-down
    float menuCloses = 0;          // its fade-out
};
bool ReadMenuLayout(MenuLayout& out);

// The same for the first player's name dialog, the shop's way on to the map, the help page, the
// high-score page with its reset question, and play's pause dialog with its exit question.
struct PageLayout {
    Point nameField, nameYes;
    Point shopMission;
    Point helpBack;
    Point scoresBack, campaignTab, survivalTab, reset, resetOk;
    Point pauseExit, exitOk;
};
bool ReadPageLayout(PageLayout& out);

} // namespace walk
