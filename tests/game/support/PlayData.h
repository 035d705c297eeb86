// A small play data set for tests: a placeholder for every file the play scene loads (every row
// of the sprite table, every background, every sound and piece of music, the two fonts and the
// four dialog layouts), written with the writers into a scratch game folder, so that the real
// play scene loads headless before the real data set holds the play rows.
//
// The placeholders are simple and known:
//   - every sprite row has kPlaceholderActions actions ("A0" .. "A9"), each one layer with one
//     kPlaceholderSize x kPlaceholderSize picture that holds for kPlaceholderFrameSeconds (the
//     action's duration), in a colour of its own (PlaceholderColour); object rows centre it on
//     the position, the screen rows (105 to 113) put its top-left at the position;
//   - every background has one action of 12 layers; layer k scrolls its picture from x 0 to
//     x -640 over PlaceholderBgPeriod(k / 2) seconds, looping, so background layer n moves at
//     -640 / PlaceholderBgPeriod(n) pixels per second;
//   - sounds are short tones (the interface's click and mouse-over sounds too); each piece of
//     music is a tone of its own length (PlaceholderMusicMs), so that tests can tell them apart;
//   - the layouts hold every sprite, action and layer the in-game dialogs look up, at the
//     places given below.
// A test can put its own sprite in place of any row's or background's placeholder.
#pragma once

#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace test {

constexpr int kPlaceholderActions = 10;
constexpr int kPlaceholderSize = 16;
constexpr float kPlaceholderFrameSeconds = 0.5f;
constexpr int kPlaceholderBgLayers = 12;

// The seconds background layer n (0..5) takes to scroll by -640 pixels: 8 (n + 1).
constexpr float PlaceholderBgPeriod(int n) {
    return 8.0f * static_cast<float>(n + 1);
}

// The length of the placeholder of a music row (1..8), in milliseconds: 200 + 10 row.
constexpr int PlaceholderMusicMs(int row) {
    return 200 + 10 * row;
}

// The RGB565 colour of the placeholder picture of a sprite row's action; distinct for every row
// and action, never black (the key colour).
uint16_t PlaceholderColour(int row, int action);
// The colour of a background's layer (mission type 1..21, layer 0..11).
uint16_t PlaceholderBgColour(int missionType, int layer);

// The placeholder picture of a row's action (its cell of the set's atlas), for tests that build
// sprites of their own from the set's pictures; and one pixel of it.
writers::SprPicture PlaceholderPicture(int row, int action);
writers::SprPicture PlaceholderPixel(int row, int action);

// The places of the placeholder layouts, in screen pixels (the dialogs at their layout places,
// the buttons at their layout places inside them). Every button is kLayoutButtonW x
// kLayoutButtonH.
constexpr int kLayoutButtonW = 64;
constexpr int kLayoutButtonH = 24;
struct LayoutPoint {
    int x, y;
};
// Game over and mission complete: full-screen dialogs at (0, 0).
constexpr LayoutPoint kGameOverContinue{200, 400};
constexpr LayoutPoint kGameOverExit{376, 400};
constexpr LayoutPoint kMissionCompleteContinue{288, 420};
// Pause: at (0, 0), its frame 240 x 160; its buttons in its own coordinates.
constexpr LayoutPoint kPauseContinue{20, 20};
constexpr LayoutPoint kPauseMainMenu{20, 60};
constexpr LayoutPoint kPauseExit{20, 100};
// Both confirmations: at (200, 180), their frame 240 x 120; OK and cancel inside.
constexpr LayoutPoint kConfirmDialog{200, 180};
constexpr LayoutPoint kConfirmOk{20, 80};
constexpr LayoutPoint kConfirmCancel{150, 80};

struct PlayDataSpec {
    // Sprites written in place of a row's placeholder, by row of the sprite table.
    std::map<int, writers::SprSprite> sprites;
    // Sprites written in place of a background's placeholder, by mission type 1..21.
    std::map<int, writers::SprSprite> backgrounds;
    // The four dialog layouts ("data\GameOver.gan" and the others).
    bool layouts = true;
    // A player whose profile folder ("profile\<name>") is made, so that saving the profile works;
    // empty for none.
    std::string player = "Tester";
};

// Writes the set into folder (made when missing).
void WritePlayData(const std::filesystem::path& folder, const PlayDataSpec& spec = {});

// A scratch game folder holding the set, entered (the working folder) while it lives.
class PlayDataFolder {
public:
    explicit PlayDataFolder(const PlayDataSpec& spec = {});
    const std::filesystem::path& Path() const { return m_Dir.Path(); }
    ScratchDir& Dir() { return m_Dir; }

private:
    ScratchDir m_Dir{"playdata"};
};

// A file below a game folder as a game path names it ('\' separators).
std::filesystem::path GameFile(const std::filesystem::path& folder, const std::string& gamePath);
// Writes the file a game path names below the folder, making its folders; throws when it cannot.
void SaveGameFile(const std::filesystem::path& folder, const std::string& gamePath,
                  const writers::Bytes& bytes);

} // namespace test
