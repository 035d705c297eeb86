// The real play scene in a test: the placeholder data set (or the generated one) as the game
// folder, a scene runner whose shared object has the keyboard, the controllers, the key bindings
// and the interface sounds as the game sets them up, the (silent) audio device open, and
// ScenePlay registered as "STD_GAMEPLAY". One runner at a time: each installs its own headless
// back end.
//
//     test::PlayRunner play;
//     play.StartMission(1);                  // the first frame loads the mission and draws it
//     play.Hold(plat::DIK_SPACE);            // fire, through the polled keyboard
//     play.Frames(60);
//     EXPECT_EQ(play.Scene().GetMission()->m_nState, MSS_FIGHTENEMY);
#pragma once

#include "game/play/ScenePlay.h"
#include "tests/game/support/PlayData.h"
#include "tests/support/SceneRunner.h"

#include <cstdint>
#include <optional>
#include <string>

namespace test {

// What the scene's AddShip builds: the kinds themselves, or stand-ins of the requested type,
// difficulty and pattern that enter from no side and do nothing (for tests of the mission and
// the scene that must not depend on what the kinds do).
enum class ShipKinds { Real, StandIns };

// The play scene with stand-in ships.
class StandInPlay : public ScenePlay {
public:
    Ship* AddShip(int type, int difficulty, int pattern) override;
};

class PlayRunner {
public:
    // The placeholder set written into a scratch game folder.
    explicit PlayRunner(const PlayDataSpec& spec = {}, ShipKinds kinds = ShipKinds::StandIns);
    // An existing game folder (the generated data set), copied into a scratch folder so that
    // what play writes (the profile, the high scores) stays there.
    explicit PlayRunner(const std::filesystem::path& gameFolder, ShipKinds kinds = ShipKinds::Real);
    ~PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;

    // Enters play: a campaign mission (the profile's mission number) or a survival game, for
    // the player of the data folder; runs the frame that loads the scene and the one whose
    // drawing loads the mission.
    void StartMission(int mission);
    void StartSurvival();

    // Frames of dt seconds; the number run.
    int Frame(float dt = 1.0f / 60.0f);
    int Frames(int n, float dt = 1.0f / 60.0f);
    // Runs frames until done() holds after one, at most maxFrames: the frames run, or -1.
    template <class Done>
    int FramesUntil(Done&& done, int maxFrames, float dt = 1.0f / 60.0f) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame(dt);
            if (done()) return i;
        }
        return -1;
    }

    // A key of the polled keyboard by its position code, with the virtual-key code the window
    // would give (Escape reaches the scene by its virtual key).
    void Hold(uint8_t position, uint32_t vk = 0);
    void Let(uint8_t position, uint32_t vk = 0);
    // A left click at the point: the press in one frame, the release in the next (two frames
    // of dt run).
    void Click(int x, int y, float dt = 1.0f / 60.0f);

    // How many times the sound was started since the runner was made.
    int PlaysOf(const Sound* sound) const;

    ScenePlay& Scene() { return *m_pPlay; }
    SceneRunner& Runner() { return *m_pRunner; }
    GameRun& Run() { return m_pRunner->GetGameRun(); }
    const std::filesystem::path& Folder() const { return m_Dir.Path(); }
    ScratchDir& Dir() { return m_Dir; }

private:
    void Begin(ShipKinds kinds);

    ScratchDir m_Dir{"play"};
    std::unique_ptr<SceneRunner> m_pRunner;
    ScenePlay* m_pPlay = nullptr; // owned by the runner's framework
    std::string m_Player;
};

} // namespace test
