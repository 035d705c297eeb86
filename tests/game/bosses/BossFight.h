// A boss fight through the real play scene: a campaign mission over the placeholder set whose
// boss rows are boxes of a boss's size (so that the hero's shots find them), its open water
// cut to nothing unless asked for, so that the warning and the boss come at once. A scripted player
// aims at the boss (at its standing parts in turn while its body is shut to damage), fires without
// pause and strafes up and down and from side to side; he cannot die.
//
//     test::BossFight fight(8);
//     En* boss = fight.Arrive(1234);         // the generator's counter as the boss comes in
//     fight.Frames(600, [&](int frame) { ... });
#pragma once

#include "game/play/ScenePlay.h"
#include "tests/game/support/PlayRunner.h"

#include <cstdint>
#include <functional>
#include <memory>

class En;

namespace test {

// The look of the ship rows: each boss body a box of its own size, each part and each enemy kind
// a 40 x 30 box, every row ten actions lasting 0.5 + 0.1 x action seconds (so that a wrong action
// number shows as a wrong time).
PlayDataSpec BossBoxSpec();
// The boxes' picture, once the runner has written its set.
void WriteBossBoxes(const std::filesystem::path& folder);
// The bosses' box sizes, and the types of their parts (40 x 30 boxes).
struct BossBoxSize {
    int type, w, h;
};
extern const BossBoxSize kBossBoxes[11];
extern const int kBossPartTypes[17];
// Action a of the boss rows lasts this long.
constexpr float BossBoxActionSeconds(int a) {
    return 0.5f + 0.1f * static_cast<float>(a);
}

class BossFight {
public:
    // openWater: the mission's own open water first (the final mission has one second of
    // it); otherwise none.
    explicit BossFight(int mission, bool openWater = false);
    // The same over a game folder of the game's own data (the generated set, copied), whose
    // ships have their real art: what the hero's shots find is what the player's would.
    BossFight(const std::filesystem::path& gameFolder, int mission, bool openWater);
    ~BossFight();

    // Runs the intro, the open water if any and the warning with the scripted player; the
    // counter is set as the fight begins, then the frame in which the boss enters runs. The
    // boss (the first ship of the list); Frame() counts from 0 again.
    En* Arrive(uint32_t counter);
    // Frames of the scripted player and the scene; each(frame) after each. The frames run.
    int Frames(int n, const std::function<void(int)>& each = {});
    // Whether Frames draws: by default not, since long runs look at what happens, not at the
    // screen, and take a third of the time undrawn.
    void Drawn(bool on) { m_bDrawn = on; }
    // The boss is still in the ship list.
    bool Listed();

    ScenePlay& Scene() { return m_Play->Scene(); }
    PlayRunner& Play() { return *m_Play; }
    En* Boss() const { return m_pBoss; }
    int Frame() const { return m_nFrame; }

private:
    void Begin(int mission, bool openWater);
    void Script();

    std::unique_ptr<PlayRunner> m_Play;
    En* m_pBoss = nullptr;
    int m_nBossId = 0;
    int m_nFrame = 0;
    uint8_t m_nStrafeKey = 0;
    uint8_t m_nSideKey = 0;
    bool m_bDrawn = false;
};

} // namespace test
